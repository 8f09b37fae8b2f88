#include "editor/button_functions.h"

#include <exception>
#include <string>

#include "editor/behaviour.h"
#include "editor/change_marks.h"
#include "model/button_codes.h"
#include "model/catalogue.h"
#include "model/change_set.h"
#include "model/value_text.h"
#include "platform/core/error.h"
#include "platform/core/scoped_value.h"
#include "platform/core/steps.h"
#include "platform/netdb/config_property.h"
#include "platform/netdb/values/value_types.h"

namespace editor {

void showButtonCodes(fMain& form, int c) {
    for (int b = 0; b < model::kButtonCount; ++b) {
        const auto code = model::HexByteRead(form.txtNcielement[c].text(), b);
        if (!code)
            throw platform::Error(platform::errc::kInvalidValue, "mbx_editor",
                                  "The element has no byte " + std::to_string(b));
        auto& functionList = form.cmb_display[model::functionListIndex(c, b)];
        functionList.clear();
        const auto decoding = model::decodeCode(*code);
        // Code 100 or more: no function, and the mode list stays as it is.
        if (decoding.kind == model::ButtonDecoding::Kind::Unassigned) continue;
        for (const auto& text : model::functionListTexts(decoding.mode)) functionList.addItem(text);
        form.cmb_display[model::modeListIndex(c, b)].setListIndex(decoding.mode);
        // A code beyond its mode's functions has no position in the list.
        if (decoding.kind == model::ButtonDecoding::Kind::OutsideMode)
            throw platform::Error(platform::errc::kInvalidValue, "mbx_editor",
                                  "Button code " + std::to_string(*code) + " has no function");
        functionList.setListIndex(decoding.function);
    }
}

void ButtonFunctions::connect(fMain& form, Session& session) {
    auto& b = attachBehaviour<ButtonFunctions>(form, session);
    form.cmb_display.on(&ui::Control::onClick, [&b](int index) { b.cmb_display_Click(index); });
    form.cmb_display.on(&ui::Control::onGotFocus,
                        [&b](int index) { b.cmb_display_GotFocus(index); });
    form.txtNcielement.on(&ui::TextBox::onChange,
                          [&b](int index) { b.txtNcielement_Change(index); });
}

void ButtonFunctions::cmb_display_Click(int index) {
    const auto list = model::buttonListOf(index);
    if (!list) return;
    try {
        if (list->functionList)
            functionSelected(list->channel, list->button);
        else
            modeSelected(list->channel, list->button);
    } catch (const std::exception& e) {
        platform::logSkipped("cmb_display_Click (button)", e);
        // Mode and function selection end silently; what was written stays.
    }
}

void ButtonFunctions::cmb_display_GotFocus(int index) {
    const auto list = model::buttonListOf(index);
    if (list && !list->functionList)
        rememberedMode_[list->button] = static_cast<int16_t>(form_.cmb_display[index].listIndex());
}

std::optional<std::string> ButtonFunctions::deviceElement(int channel) {
    // The device's value as this opening or the last apply read it: it cannot differ before the
    // next write, so the element is not read from the device again.
    const auto known =
        netdb::values::splitArray(session_.catalogue.CpTable[model::kCpDiConfigRow].CpValue);
    if (known.size() == static_cast<std::size_t>(model::kChannelCount))
        return known[static_cast<std::size_t>(channel)];
    try {
        const auto cp =
            session_.GetCpByTypeIndex(session_.catalogue.CpTable[model::kCpDiConfigRow].CpRef);
        if (cp) return cp->Element(channel);
    } catch (const std::exception& e) {
        platform::logSkipped("cmb_display_GotFocus (button)", e);
    }
    return std::nullopt;  // the marking steps are skipped
}

void ButtonFunctions::markElement(int channel, const std::optional<std::string>& device) {
    if (device)
        session_.changes.setMark(model::txtNcielement(channel),
                                 form_.txtNcielement[channel].text() != *device);
    session_.changes.markDiConfigFromElements();
}

void ButtonFunctions::markListsLikeElement(int channel) {
    const bool marked = session_.changes.isMarked(model::txtNcielement(channel));
    for (int b = 0; b < model::kButtonCount; ++b) markLists(channel, b, marked);
}

void ButtonFunctions::markLists(int channel, int button, bool marked) {
    session_.changes.setMark(model::cmb_display(model::modeListIndex(channel, button)), marked);
    session_.changes.setMark(model::cmb_display(model::functionListIndex(channel, button)), marked);
}

void ButtonFunctions::functionSelected(int c, int b) {
    // While the element itself is decoded, the lists only show it.
    if (c == decoding_) return;
    const auto device = deviceElement(c);
    const int mode = form_.cmb_display[model::modeListIndex(c, b)].listIndex();
    if (mode < 0 || mode >= static_cast<int>(model::kButtonModes.size())) return;
    auto& element = form_.txtNcielement[c];
    const auto encoded = model::encodeButton(
        element.text(), b, mode, form_.cmb_display[model::functionListIndex(c, b)].listIndex());
    if (!encoded) return;
    element.setText(*encoded);  // runs the element decoding
    if (device) {
        const bool marked = element.text() != *device;
        session_.changes.setMark(model::txtNcielement(c), marked);
        markLists(c, b, marked);
    }
    session_.changes.markDiConfigFromElements();
}

void ButtonFunctions::modeSelected(int c, int b) {
    auto& modeList = form_.cmb_display[model::modeListIndex(c, b)];
    auto& functionList = form_.cmb_display[model::functionListIndex(c, b)];
    const int mode = modeList.listIndex();
    if (c == decoding_) {
        rememberedMode_[b] = static_cast<int16_t>(mode);
        return;
    }
    if (mode != rememberedMode_[b]) {
        // A changed mode offers its codes and starts at its first one, which the function
        // selection writes into the element.
        functionList.clear();
        for (const auto& text : model::functionListTexts(mode)) functionList.addItem(text);
        functionList.setListIndex(0);
        rememberedMode_[b] = static_cast<int16_t>(mode);
    } else if (functionList.listIndex() < 0) {
        // The same mode again: show the device's function of the button.
        if (const auto device = deviceElement(c))
            if (const auto code = model::HexByteRead(*device, b))
                functionList.setListIndex(static_cast<int>(*code) -
                                          model::kButtonModes.at(mode).baseCode);
    }
    const auto device = deviceElement(c);
    if (device) {
        const auto mine = model::HexByteRead(form_.txtNcielement[c].text(), b);
        const auto theirs = model::HexByteRead(*device, b);
        if (mine != theirs) {
            session_.changes.setMark(model::txtNcielement(c), true);
            markLists(c, b, true);
        } else {
            markLists(c, b, false);
        }
    }
    markElement(c, device);
}

void ButtonFunctions::txtNcielement_Change(int index) {
    if (index < 0 || index >= model::kChannelCount) return;  // sun blind and long press: editing
    const int c = index;
    // The selections below show the element's codes; they must not write a code of their own
    // into the element (a mode's first code, the device's code) while it is being decoded.
    platform::ScopedValue<int> decoding(decoding_, c);
    try {
        showButtonCodes(form_, c);
        markElement(c, deviceElement(c));
        // The selections made while decoding did not mark; the lists take the element's mark.
        markListsLikeElement(c);
        showApplyState(form_, session_);
    } catch (const std::exception& e) {
        platform::logSkipped("txtNcielement_Change (button)", e);
        // The element decoding ends silently; what it set stays.
    }
}

}  // namespace editor
