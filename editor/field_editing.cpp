#include "editor/field_editing.h"

#include <exception>

#include "editor/behaviour.h"
#include "editor/change_marks.h"
#include "editor/reset_once.h"
#include "editor/row_controls.h"
#include "model/composites.h"
#include "model/field_rules.h"
#include "model/key_filter.h"
#include "model/number_text.h"
#include "model/spinner_step.h"
#include "platform/core/scoped_value.h"
#include "platform/core/steps.h"

namespace editor {
namespace {

bool isSettingElement(int element) {
    return element >= model::kCpFirstSunblindRow && element <= model::kCpLastSunblindRow;
}
bool isRotationElement(int element) { return isSettingElement(element - kRotationElementOffset); }
bool isLongPressElement(int element) {
    return element >= kFirstLongPressElement && element < kFirstLongPressElement + 4;
}

}  // namespace

void FieldEditing::connect(fMain& form, Session& session) {
    auto& b = attachBehaviour<FieldEditing>(form, session);
    form.txtnci.on(&ui::Control::onKeyPress,
                   [&b](int index, int& key) { b.txtnci_KeyPress(index, key); });
    form.txtnci.on(&ui::TextBox::onChange, [&b](int index) { b.txtnci_Change(index); });
    form.txtnci.on(&ui::Control::onLostFocus, [&b](int index) { b.txtnci_LostFocus(index); });
    form.txtNcielement.on(&ui::TextBox::onChange,
                          [&b](int index) { b.txtNcielement_Change(index); });
    form.txtNcielement.on(&ui::Control::onLostFocus,
                          [&b](int index) { b.txtNcielement_LostFocus(index); });
    form.cmb_basic_nci.on(&ui::Control::onClick, [&b](int index) { b.cmb_basic_nci_Click(index); });
}

const std::string& FieldEditing::separator() const {
    return session_.view.environment.DecimalSeparator;
}

void FieldEditing::txtnci_KeyPress(int index, int& keyAscii) {
    try {
        auto& field = form_.txtnci[index];
        const std::string before = field.text();
        const auto group = model::nciKeyGroup(index);
        if (model::marksEarly(group, keyAscii, before, separator())) {
            field.setMaxLength(model::kNciMaxLength);
            session_.changes.check(model::txtnci(index), before);
        }
        const auto outcome = model::filterKey(group, keyAscii, before, separator(),
                                              session_.changes.isMarked(model::txtnci(index)));
        keyAscii = outcome.keyAscii;
        if (outcome.focus == model::FocusMove::ToDeviceSelection) form_.cmdGerAuswahl.setFocus();
    } catch (const std::exception& e) {
        platform::logSkipped("txtnci_KeyPress", e);
        // The key filter ends silently; the key stays as the steps left it.
    }
}

void FieldEditing::txtnci_Change(int index) {
    // While the window is hidden (opening, reading) values are taken without row handling and
    // without marks.
    if (form_.visible()) {
        try {
            rowHandling(index);
        } catch (const std::exception&) {
            // A text or device value that does not fit: the field gets the device's value back,
            // which runs the handling again, once.
            resetOnce(resetting_, index, [&] {
                form_.txtnci[index].setText(session_.catalogue.CpTable[index].CpValue);
            });
        }
    }
    showApplyState(form_, session_);
}

void FieldEditing::rowHandling(int row) {
    auto& field = form_.txtnci[row];
    const std::string text = field.text();
    const int channel = (row - model::kFirstChannelCpRow) / model::kCpRowsPerChannel;
    switch (model::rowKind(row)) {
        case model::RowKind::FanStages:
            showFanStages(form_, text, separator());
            break;
        case model::RowKind::LongPress:
            showLongPressTimes(form_, text);
            break;
        case model::RowKind::DiConfig:
            // The row carries only the mark of the button elements as a whole.
            session_.changes.markDiConfigFromElements();
            return;
        case model::RowKind::ReceiveLed:
            showReceiveLed(form_, text);
            break;
        case model::RowKind::Sunblind:
            // The element the user is typing into keeps its text until it is left.
            showSunblind(form_, row, text, typing_);
            break;
        case model::RowKind::NvType1:
        case model::RowKind::NvType2:
            showNvType(form_, channel, model::rowKind(row) == model::RowKind::NvType2, text);
            break;
        case model::RowKind::SensorId:
            form_.lbl_sensorID[row].setCaption(text);
            break;
        case model::RowKind::DeviceType:
            showDeviceType(form_, channel, text, separator());
            break;
        case model::RowKind::Plain:
            if (text.empty()) {
                field.setText("0");  // runs this handling again with the "0"
                return;
            }
            field.setMaxLength(model::kNciMaxLength);
            if (text == "-") {
                // The sign of a negative number being typed: a change, not a failed number,
                // which would put the device's value back under the user's fingers.
                session_.changes.setRowMark(model::txtnci(row), true);
                return;
            }
            break;
    }
    mark(row);
}

void FieldEditing::mark(int row) {
    session_.changes.check(model::txtnci(row), form_.txtnci[row].text());
}

void FieldEditing::txtnci_LostFocus(int index) {
    try {
        const auto spinner = model::nciSpinner(index);
        if (!spinner) return;
        auto& field = form_.txtnci[index];
        if (auto clamped = model::clampText(field.text(), *spinner, separator()))
            field.setText(*clamped);
    } catch (const std::exception& e) {
        platform::logSkipped("txtnci_LostFocus", e);
        // Clamping ends silently.
    }
}

void FieldEditing::txtNcielement_Change(int index) {
    if (!isSettingElement(index) && !isRotationElement(index) && !isLongPressElement(index))
        return;  // the push-button elements belong to the button functions
    // While the window is hidden the elements are being filled from their row (the refresh
    // after reading): composing the row again from half-filled elements would rewrite the
    // device's value that the row shows.
    if (!form_.visible()) return;
    try {
        auto& element = form_.txtNcielement[index];
        if (element.text().empty()) {
            element.setText("0");  // runs this handling again with the "0"
            return;
        }
        element.setMaxLength(model::elementMaxLength(index));
        // While the user types, the element's text is not rewritten under the caret: its form
        // with the decimal separator is written when the element is left.
        const bool typing = form_.activeControl() == &element;
        if (isLongPressElement(index)) {
            longPressElementChanged(index, typing);
        } else {
            platform::ScopedValue<int> typingInto(typing_, typing ? index : -1);
            sunblindElementChanged(index);
        }
    } catch (const std::exception& e) {
        platform::logSkipped("txtNcielement_Change", e);
        // The element handling ends silently; what it wrote stays.
    }
    showApplyState(form_, session_);
}

void FieldEditing::sunblindElementChanged(int element) {
    // The composite's own row handling writes its parts back into both elements.
    const bool setting = isSettingElement(element);
    const int row = setting ? element : element - kRotationElementOffset;
    form_.txtnci[row].setText(model::sunblindComposite(
        form_.cmb_basic_nci[row].text(), form_.txtNcielement[row].text(),
        form_.txtNcielement[row + kRotationElementOffset].text(), separator(),
        setting ? model::SunblindPart::Setting : model::SunblindPart::Rotation));
}

void FieldEditing::txtNcielement_LostFocus(int index) {
    try {
        if (isLongPressElement(index))
            longPressElementChanged(index, false);
        else if (isSettingElement(index) || isRotationElement(index)) {
            const int row = isSettingElement(index) ? index : index - kRotationElementOffset;
            showSunblind(form_, row, form_.txtnci[row].text());
        }
    } catch (const std::exception& e) {
        platform::logSkipped("txtNcielement_LostFocus", e);
        // The element handling ends silently.
    }
}

void FieldEditing::longPressElementChanged(int element, bool typing) {
    auto& field = form_.txtNcielement[element];
    if (model::numberFromText(field.text(), separator()) > model::kLongPressMax) {
        field.setText(model::numberToText(model::kLongPressMax, separator()));
        return;  // the new text ran this handling
    }
    if (!typing && field.text().find(separator()) == std::string::npos) {
        field.setText(field.text() + separator() + "0");
        return;
    }
    std::array<std::string, 4> times;
    for (int i = 0; i < 4; ++i) times[i] = form_.txtNcielement[kFirstLongPressElement + i].text();
    form_.txtnci[model::kCpLongPressRow].setText(model::longPressComposite(times));
}

void FieldEditing::cmb_basic_nci_Click(int index) {
    try {
        const int position = form_.cmb_basic_nci[index].listIndex();
        if (position < 0) return;
        form_.txtnci[index].setText(std::string(model::kSunblindFunctions[position]) + " " +
                                    form_.txtNcielement[index].text() + " " +
                                    form_.txtNcielement[index + kRotationElementOffset].text());
    } catch (const std::exception& e) {
        platform::logSkipped("cmb_basic_nci_Click", e);
        // The function list ends silently.
    }
}

}  // namespace editor
