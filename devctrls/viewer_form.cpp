/*
 * Sets up a fixed tool window with a report-view list that Escape closes. Its timer reruns the
 * repeat function once firstParse has run the first read, and guarded turns a failed refresh into
 * an error box.
 */
#include "devctrls/viewer_form.h"

#include <exception>

#include "platform/core/error.h"
#include "platform/ui/recovery.h"
#include "platform/ui/services.h"

namespace devctrls {

ViewerForm::ViewerForm(const std::string& name, const std::string& caption,
                       const std::string& listName)
    : ui::Form(name), list_(this, listName) {
    setCaption(caption);
    setBorderStyle(ui::vbFixedToolWindow);
    setKeyPreview(true);  // Escape in the list reaches the window first
    list_.setView(ui::lvwReport);
    list_.setFullRowSelect(true);
    onKeyDown = [this](int& keyCode, int) {
        if (keyCode != ui::vbKeyEscape) return;
        // Clearing keyCode swallows the Escape before the window unloads.
        keyCode = 0;
        unload();
    };
    // Stopping the timer on unload keeps the refresh from running on a closed window.
    onUnload = [this](int&) { Timer1.setInterval(0); };
    Timer1.onTimer = [this] {
        if (repeat_) repeat_();
    };
}

bool ViewerForm::guarded(const char* routine, const std::function<void()>& refresh) {
    try {
        refresh();
        return true;
    } catch (const std::exception& e) {
        ui::msgBox(ui::asError(e).description + "\r\n" + name() + " " + routine, ui::vbCritical);
        return false;
    }
}

bool ViewerForm::firstParse(const std::function<bool()>& repeat) {
    repeat_ = repeat;
    bool ok = repeat_();
    // The timer starts even when the first read failed, so later ticks keep retrying. The return
    // value reports only the first result.
    Timer1.setInterval(kRefreshMs);
    Timer1.setEnabled(true);
    return ok;
}

}  // namespace devctrls
