/*
 * Builds the type-change wait window. Loading centres it and starts its timer, and the first tick
 * stops the timer and unloads the window, so it closes kWaitMs after loading.
 */
#include "transfer/frm_snvt_wait.h"

namespace transfer {

frm_snvt_wait::frm_snvt_wait() : ui::Form("frm_snvt_wait") {
    setBorderStyle(ui::vbFixedToolWindow);
    setCaption("SNVT_change");
    setWidth(3000);
    setHeight(1200);
    Label1.setCaption("SNVT-UPDATE");
    Label1.move(240, 240, 2400, 330);
    Label1.setFontBold(true);
    Label1.setAlignment(2);
    Timer1.setEnabled(false);
    Timer1.setInterval(kWaitMs);
    onLoad = [this] { Form_Load(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void frm_snvt_wait::Form_Load() {
    centerOnScreen();
    Timer1.setEnabled(true);
}

void frm_snvt_wait::Timer1_Timer() {
    // The timer is stopped first so that it cannot fire again while the window unloads.
    Timer1.setEnabled(false);
    unload();
}

}  // namespace transfer
