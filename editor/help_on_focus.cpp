#include "editor/help_on_focus.h"

#include "editor/behaviour.h"
#include "editor/update_view.h"
#include "model/help_display.h"

namespace editor {

int helpRowOfDisplayList(int index) {
    if (index >= 0 && index < 72) return 10;                      // UCPTdiConfig
    if (index >= 72 && index < 81) return 23 + 9 * (index - 72);  // UCPTdeviceType
    if (index >= 81 && index < 90) return 20 + 9 * (index - 81);  // type of nvoMultiOut_1
    if (index >= 90 && index < 99) return 21 + 9 * (index - 90);  // type of nvoMultiOut_2
    if (index == 99) return 2;                                    // UCPTfanSpdStages
    if (index == 100) return 11;                                  // UCPTgeneralCP1
    return -1;
}

void HelpOnFocus::connect(fMain& form, Session& session) {
    auto& b = attachBehaviour<HelpOnFocus>(form, session);
    form.cmb_display.on(&ui::Control::onGotFocus,
                        [&b](int index) { b.cmb_display_GotFocus(index); });
    form.cmb_basic_nci.on(&ui::Control::onGotFocus,
                          [&b](int index) { b.cmb_basic_nci_GotFocus(index); });
}

void HelpOnFocus::cmb_display_GotFocus(int index) {
    const int row = helpRowOfDisplayList(index);
    if (row >= 0) showCpHelp(row);
}

void HelpOnFocus::cmb_basic_nci_GotFocus(int index) { showCpHelp(index); }

void HelpOnFocus::showCpHelp(int row) {
    UpdateView(form_, session_, 100, false, model::kHelpCp, static_cast<int16_t>(row));
}

}  // namespace editor
