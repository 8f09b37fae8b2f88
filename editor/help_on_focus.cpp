#include "editor/help_on_focus.h"

#include <exception>
#include <string>

#include "editor/behaviour.h"
#include "editor/main_log.h"
#include "editor/update_view.h"
#include "model/help_display.h"

namespace editor {
namespace {

// The log texts of a failed help display, after the error's description.
constexpr std::string_view kNciFocusFailed = " txtNci_GotFocus";
constexpr std::string_view kNviFocusFailed = " txtNvi_GotFocus";
constexpr std::string_view kNvoFocusFailed = "  txtNvo_GotFocus(fMain)";

}  // namespace

int helpRowOfDisplayList(int index) {
    if (index >= 0 && index < 72) return 10;                      // UCPTdiConfig
    if (index >= 72 && index < 81) return 23 + 9 * (index - 72);  // UCPTdeviceType
    if (index >= 81 && index < 90) return 20 + 9 * (index - 81);  // type of nvoMultiOut_1
    if (index >= 90 && index < 99) return 21 + 9 * (index - 90);  // type of nvoMultiOut_2
    if (index == 99) return 2;                                    // UCPTfanSpdStages
    if (index == 100) return 11;                                  // UCPTgeneralCP1
    return -1;
}

int helpRowOfElement(int element) {
    if (element >= 12 && element <= 15) return element;
    if (element >= 16 && element <= 19) return 6;
    if (element >= 20 && element <= 23) return element - 8;
    return -1;
}

void HelpOnFocus::connect(fMain& form, Session& session) {
    auto& b = attachBehaviour<HelpOnFocus>(form, session);
    form.cmb_display.on(&ui::Control::onGotFocus,
                        [&b](int index) { b.cmb_display_GotFocus(index); });
    form.cmb_basic_nci.on(&ui::Control::onGotFocus,
                          [&b](int index) { b.cmb_basic_nci_GotFocus(index); });
    form.txtnci.on(&ui::Control::onGotFocus, [&b](int index) { b.txtnci_GotFocus(index); });
    form.UpD_nci.on(&ui::Control::onGotFocus, [&b](int index) { b.UpD_nci_GotFocus(index); });
    form.txtNcielement.on(&ui::Control::onGotFocus,
                          [&b](int index) { b.txtNcielement_GotFocus(index); });
    form.txtNvi.on(&ui::Control::onGotFocus, [&b](int index) { b.txtNvi_GotFocus(index); });
    form.txtNvo.on(&ui::Control::onGotFocus, [&b](int index) { b.txtNvo_GotFocus(index); });
}

void HelpOnFocus::cmb_display_GotFocus(int index) {
    const int row = helpRowOfDisplayList(index);
    if (row >= 0) show(model::kHelpCp, row, kNciFocusFailed);
}

void HelpOnFocus::cmb_basic_nci_GotFocus(int index) {
    show(model::kHelpCp, index, kNciFocusFailed);
}

void HelpOnFocus::txtnci_GotFocus(int index) { show(model::kHelpCp, index, kNciFocusFailed); }
void HelpOnFocus::UpD_nci_GotFocus(int index) { show(model::kHelpCp, index, kNciFocusFailed); }

void HelpOnFocus::txtNcielement_GotFocus(int index) {
    const int row = helpRowOfElement(index);
    if (row >= 0) show(model::kHelpCp, row, kNciFocusFailed);
}

void HelpOnFocus::txtNvi_GotFocus(int index) { show(model::kHelpNvi, index, kNviFocusFailed); }
void HelpOnFocus::txtNvo_GotFocus(int index) { show(model::kHelpNvo, index, kNvoFocusFailed); }

void HelpOnFocus::show(std::string_view kind, int index, std::string_view logSuffix) {
    try {
        UpdateView(form_, session_, 100, false, kind, static_cast<int16_t>(index));
    } catch (const std::exception& e) {
        LogError(form_, e.what() + std::string(logSuffix));
    }
}

}  // namespace editor
