/*
 * Builds the progress window, fills its texts from the text tables on load, turns its unload into
 * a cancel request on the attached transfer, and updates the remaining time each time the device
 * label changes. The time of day comes from the event loop's clock, converted to local time.
 */
#include "transfer/fstatus.h"

#include <algorithm>
#include <ctime>

#include "platform/core/event_loop.h"
#include "text/captions.h"
#include "text/texts.h"

namespace transfer {

namespace {

// The time of day in seconds (hours, minutes, seconds) on the loop's clock.
int64_t secondsOfDay() {
    const std::time_t t = static_cast<std::time_t>(platform::EventLoop::instance().nowMs() / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    // A time of 10:02:05 gives 36125; after midnight the value starts again from 0.
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

void place(ui::Control& c, int left, int top, int width, int height) {
    c.move(left, top, width, height);
}

}  // namespace

int64_t remainingSeconds(int selectedCount, int devicesDone, int64_t lastSeconds,
                         int64_t nowSeconds) {
    // A negative or zero difference, as across midnight, counts as 1 second. For example, count 5,
    // done 2, last 36100 and now 36130 give elapsed 30 and remaining (5 + 1 - 2) x 30 = 120.
    const int64_t elapsed = std::max<int64_t>(nowSeconds - lastSeconds, 1);
    return (selectedCount + 1 - devicesDone) * elapsed;
}

fStatus::fStatus() : ui::Form("fStatus") {
    setBorderStyle(ui::vbFixedToolWindow);
    setCaption("Status");
    setWidth(5400);
    setHeight(2900);
    place(lbl_St_Device, 120, 120, 1800, 285);
    place(Lbl_Devices, 2040, 120, 1200, 285);
    place(Progr_Devices, 120, 420, 5040, 255);
    place(lbl_St_Parameter, 120, 840, 1800, 285);
    place(Lbl_Parameters, 2040, 840, 1200, 285);
    place(Progr_Parameter, 120, 1140, 5040, 255);
    place(lbl_Zeit, 120, 1560, 1800, 285);
    place(lbl_time, 2040, 1560, 1200, 285);
    place(lblclose, 120, 1920, 5040, 480);
    lblclose.setWordWrap(true);
    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
    Lbl_Devices.onChange = [this] { Lbl_Devices_Change(); };
}

void fStatus::Form_Load() {
    using namespace text::main;
    lbl_St_Device.setCaption(text::MainTexts[kDevices]);
    lbl_St_Parameter.setCaption(text::MainTexts[kParameters]);
    lbl_Zeit.setCaption(text::MainTexts[kRemainingTime]);
    lblclose.setCaption(text::MainTexts[kCancelTransferHint]);
    // The window's title in the language the tables were filled in.
    for (const auto& entry : text::captionTexts())
        if (entry.form == name() && entry.control.empty()) {
            // For any table language other than these two, the caption stays "Status".
            if (text::tableLanguage() == text::Language::English) setCaption(entry.english);
            if (text::tableLanguage() == text::Language::German) setCaption(entry.german);
        }
}

void fStatus::Form_Unload(int&) {
    // The unload is never cancelled; it only sets the flag that the transfer loops honour.
    if (transfer_) transfer_->TransferCancelRequested = true;
}

void fStatus::Lbl_Devices_Change() {
    // With no transfer attached, the count is 0.
    const int count = transfer_ ? transfer_->SelectedDeviceCount : 0;
    const int64_t now = secondsOfDay();
    // The first change only stores the time, so the label shows nothing until the second device.
    if (lastUpdateSeconds_) {
        // severalDevicesPass sets the bar before the label, so the bar's value here is the current
        // device number.
        const int64_t remaining = remainingSeconds(count, static_cast<int>(Progr_Devices.value()),
                                                   *lastUpdateSeconds_, now);
        lbl_time.setCaption(std::to_string(remaining) + " sec");
    }
    lastUpdateSeconds_ = now;
}

}  // namespace transfer
