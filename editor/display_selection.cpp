/*
 * Turns a click on a cmb_display list into a write of the hidden txtnci value field it stands for.
 * The index range picks the device type, the first or second network-variable type, the fan stages
 * or the receive LED, and the device and type handlers then check their row against the change set
 * through mark. Indexes outside these ranges do nothing here. check_SNVT is a separate helper that
 * records a type's standard index in the session.
 */
#include "editor/display_selection.h"

#include "editor/behaviour.h"
#include "model/catalogue.h"
#include "model/display_tables.h"
#include "model/value_text.h"
#include "platform/core/steps.h"

namespace editor {
void DisplaySelection::connect(fMain& form, Session& session) {
    auto& b = attachBehaviour<DisplaySelection>(form, session);
    form.cmb_display.on(&ui::Control::onClick, [&b](int index) { b.cmb_display_Click(index); });
}

void DisplaySelection::cmb_display_Click(int index) {
    try {
        // The ranges are half-open: for example, kNvType2List + 3 reaches nvType(3, true), and
        // kDeviceTypeList + c is channel c's device type.
        if (index >= kDeviceTypeList && index < kNvType1List)
            deviceType(index - kDeviceTypeList);
        else if (index >= kNvType1List && index < kNvType2List)
            nvType(index - kNvType1List, false);
        else if (index >= kNvType2List && index < kFanStageList)
            nvType(index - kNvType2List, true);
        else if (index == kFanStageList)
            fanStages();
        else if (index == kReceiveLedList)
            receiveLed();
    } catch (const std::exception& e) {
        platform::logSkipped("cmb_display_Click", e);
        // The selection handling ends silently on an error; what it wrote stays.
    }
}

void DisplaySelection::deviceType(int c) {
    const int row = model::channelCpRow(c, model::kChannelDeviceType);
    // An unknown list position writes nothing, but mark still checks the row as it stands.
    if (auto line = model::deviceTypeLine(form_.cmb_display[kDeviceTypeList + c].listIndex())) {
        form_.txtnci[row].setText(std::to_string(line->code));
        form_.frm_temp[c].setVisible(line->temperature);
        form_.frm_button[c].setVisible(line->buttons);
        // Setting a type list runs its own selection handling, which writes the type.
        auto& type1 = form_.cmb_display[kNvType1List + c];
        // applyTypeChoice gets the line's type choice and the list's current position, and returns
        // the position to set.
        type1.setListIndex(model::applyTypeChoice(line->type1, type1.listIndex()));
        auto& type2 = form_.cmb_display[kNvType2List + c];
        type2.setListIndex(model::applyTypeChoice(line->type2, type2.listIndex()));
        form_.lblNc[200 + c].setVisible(line->type1Shown);
        type1.setVisible(line->type1Shown);
        form_.lblNc[209 + c].setVisible(line->type2Shown);
        type2.setVisible(line->type2Shown);
    }
    mark(row);
}

void DisplaySelection::nvType(int c, bool second) {
    const int row =
        model::channelCpRow(c, second ? model::kChannelNvType2 : model::kChannelNvType1);
    const auto& list = form_.cmb_display[(second ? kNvType2List : kNvType1List) + c];
    // With no selection (-1) an empty name is looked up; when nvType finds nothing the field keeps
    // its text and is still checked.
    if (auto type = model::nvType(list.listIndex() < 0 ? std::string() : list.text()))
        form_.txtnci[row].setText(std::string(type->descriptor));
    mark(row);
}

void DisplaySelection::fanStages() {
    // The mark follows from the field's own change handling.
    if (auto value = model::fanStageValue(form_.cmb_display[kFanStageList].listIndex()))
        form_.txtnci[model::kCpFanStagesRow].setText(std::string(*value));
}

void DisplaySelection::receiveLed() {
    auto& field = form_.txtnci[model::kCpReceiveLedRow];
    std::string state = field.text();
    // Only bits 0 and 1 of the state text are rewritten; without a known position the text is
    // written back unchanged.
    if (auto bits = model::receiveLedBits(form_.cmb_display[kReceiveLedList].listIndex())) {
        state = model::StateBit(state, true, 0, bits->bit0);
        state = model::StateBit(state, true, 1, bits->bit1);
    }
    field.setText(state);
}

void DisplaySelection::mark(int row) {
    // Hands the field's current text to the change set's check for this row, which decides the
    // mark.
    session_.changes.check(model::txtnci(row), form_.txtnci[row].text());
}

void check_SNVT(Session& session, std::string_view typeName) {
    if (auto type = model::nvType(typeName)) session.SelectedSnvtIndex = type->index;
}

}  // namespace editor
