/*
 * Shows the help of whatever field of the main window gets the focus, through UpdateView.
 * Selection lists and element fields first translate their control index into a CpTable row with
 * helpRowOfDisplayList or helpRowOfElement, and an index without a row shows nothing. Value fields
 * and their spinners use their index directly as the CpTable row, and the NV fields use it as the
 * variable row. A std::exception raised while showing is logged with a suffix naming the handler
 * instead of leaving the focus handler.
 */
#include "editor/help_on_focus.h"

#include <exception>
#include <string>

#include "editor/behaviour.h"
#include "editor/help_display.h"
#include "editor/main_log.h"
#include "editor/update_view.h"
#include "model/catalogue.h"

namespace editor {
namespace {

// The log texts of a failed help display, after the error's description.
constexpr std::string_view kNciFocusFailed = " txtNci_GotFocus";
constexpr std::string_view kNviFocusFailed = " txtNvi_GotFocus";
constexpr std::string_view kNvoFocusFailed = "  txtNvo_GotFocus(fMain)";

}  // namespace

int helpRowOfDisplayList(int index) {
    using model::channelCpRow;
    // All push-button lists from 0 to 71 share the help of the one UCPTdiConfig row.
    if (index >= 0 && index < kDeviceTypeList) return model::kCpDiConfigRow;
    // The channel is the offset into the range: index 75 lies in 72 to 80, so channel 75 - 72 = 3
    // and the row is channelCpRow(3, kChannelDeviceType).
    if (index >= kDeviceTypeList && index < kNvType1List)
        return channelCpRow(index - kDeviceTypeList, model::kChannelDeviceType);
    if (index >= kNvType1List && index < kNvType2List)
        return channelCpRow(index - kNvType1List, model::kChannelNvType1);
    if (index >= kNvType2List && index < kFanStageList)
        return channelCpRow(index - kNvType2List, model::kChannelNvType2);
    if (index == kFanStageList) return model::kCpFanStagesRow;
    if (index == kReceiveLedList) return model::kCpReceiveLedRow;
    return -1;
}

int helpRowOfElement(int element) {
    auto sunblindRow = [](int row) {
        return row >= model::kCpFirstSunblindRow && row <= model::kCpLastSunblindRow;
    };
    // The setting check comes first, so an element that is itself a sun-blind row is never treated
    // as a rotation.
    if (sunblindRow(element)) return element;  // the setting
    // A rotation element is its row plus kRotationElementOffset: element 20 gives 20 - 8 = 12,
    // which is used when row 12 lies in the sun-blind range.
    if (sunblindRow(element - kRotationElementOffset)) return element - kRotationElementOffset;
    // Four long-press elements, 16 to 19, all show the one long-press row.
    if (element >= kFirstLongPressElement && element < kFirstLongPressElement + 4)
        return model::kCpLongPressRow;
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
    if (row >= 0) show(kHelpCp, row, kNciFocusFailed);
}

void HelpOnFocus::cmb_basic_nci_GotFocus(int index) { show(kHelpCp, index, kNciFocusFailed); }

void HelpOnFocus::txtnci_GotFocus(int index) { show(kHelpCp, index, kNciFocusFailed); }
void HelpOnFocus::UpD_nci_GotFocus(int index) { show(kHelpCp, index, kNciFocusFailed); }

void HelpOnFocus::txtNcielement_GotFocus(int index) {
    const int row = helpRowOfElement(index);
    if (row >= 0) show(kHelpCp, row, kNciFocusFailed);
}

void HelpOnFocus::txtNvi_GotFocus(int index) { show(kHelpNvi, index, kNviFocusFailed); }
void HelpOnFocus::txtNvo_GotFocus(int index) { show(kHelpNvo, index, kNvoFocusFailed); }

void HelpOnFocus::show(std::string_view kind, int index, std::string_view logSuffix) {
    // Only std::exception is caught here; the index is narrowed to int16_t for UpdateView.
    try {
        UpdateView(form_, session_, 100, false, kind, static_cast<int16_t>(index));
    } catch (const std::exception& e) {
        LogError(form_, e.what() + std::string(logSuffix));
    }
}

}  // namespace editor
