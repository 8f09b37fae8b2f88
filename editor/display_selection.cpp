#include "editor/display_selection.h"

#include "editor/behaviour.h"
#include "model/display_selection.h"
#include "model/value_text.h"

namespace editor {
namespace {

constexpr int cpRow(int channel, int offset) { return 17 + 9 * channel + offset; }
constexpr int kDeviceTypeOffset = 6;  // UCPTdeviceType, 23 + 9c
constexpr int kNvType1Offset = 3;     // SCPTnvType of nvoMultiOut_1, 20 + 9c
constexpr int kNvType2Offset = 4;     // SCPTnvType of nvoMultiOut_2, 21 + 9c
constexpr int kFanStagesRow = 2;
constexpr int kReceiveLedRow = 11;

}  // namespace

void DisplaySelection::connect(fMain& form, Session& session) {
    auto& b = attachBehaviour<DisplaySelection>(form, session);
    form.cmb_display.on(&ui::Control::onClick, [&b](int index) { b.cmb_display_Click(index); });
}

void DisplaySelection::cmb_display_Click(int index) {
    try {
        if (index >= 72 && index < 81)
            deviceType(index - 72);
        else if (index >= 81 && index < 90)
            nvType(index - 81, false);
        else if (index >= 90 && index < 99)
            nvType(index - 90, true);
        else if (index == 99)
            fanStages();
        else if (index == 100)
            receiveLed();
    } catch (const std::exception&) {
        // The selection handling ends silently on an error; what it wrote stays.
    }
}

void DisplaySelection::deviceType(int c) {
    const int row = cpRow(c, kDeviceTypeOffset);
    if (auto line = model::deviceTypeLine(form_.cmb_display[72 + c].listIndex())) {
        form_.txtnci[row].setText(std::to_string(line->code));
        form_.frm_temp[c].setVisible(line->temperature);
        form_.frm_button[c].setVisible(line->buttons);
        // Setting a type list runs its own selection handling, which writes the type.
        auto& type1 = form_.cmb_display[81 + c];
        type1.setListIndex(model::applyTypeChoice(line->type1, type1.listIndex()));
        auto& type2 = form_.cmb_display[90 + c];
        type2.setListIndex(model::applyTypeChoice(line->type2, type2.listIndex()));
        form_.lblNc[200 + c].setVisible(line->type1Shown);
        type1.setVisible(line->type1Shown);
        form_.lblNc[209 + c].setVisible(line->type2Shown);
        type2.setVisible(line->type2Shown);
    }
    mark(row);
}

void DisplaySelection::nvType(int c, bool second) {
    const int row = cpRow(c, second ? kNvType2Offset : kNvType1Offset);
    const auto& list = form_.cmb_display[(second ? 90 : 81) + c];
    if (auto type = model::nvType(list.listIndex() < 0 ? std::string() : list.text()))
        form_.txtnci[row].setText(std::string(type->descriptor));
    mark(row);
}

void DisplaySelection::fanStages() {
    // The mark follows from the field's own change handling.
    if (auto value = model::fanStageValue(form_.cmb_display[99].listIndex()))
        form_.txtnci[kFanStagesRow].setText(std::string(*value));
}

void DisplaySelection::receiveLed() {
    auto& field = form_.txtnci[kReceiveLedRow];
    std::string state = field.text();
    if (auto bits = model::receiveLedBits(form_.cmb_display[100].listIndex())) {
        state = model::StateBit(state, true, 0, bits->bit0);
        state = model::StateBit(state, true, 1, bits->bit1);
    }
    field.setText(state);
}

void DisplaySelection::mark(int row) {
    session_.changes.check(model::txtnci(row), form_.txtnci[row].text());
}

void check_SNVT(Session& session, std::string_view typeName) {
    if (auto type = model::nvType(typeName)) session.SelectedSnvtIndex = type->index;
}

}  // namespace editor
