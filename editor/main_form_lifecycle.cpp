/*
 * Hooks the main window's load, unload and resize events. Loading sets the caption, centres the
 * window, applies the language's captions, shows the splash, and then places the progress window
 * modeless over the main window. Unloading takes the dependent windows down with it, and resizing
 * switches the caption according to the window state.
 */
#include "editor/main_form_lifecycle.h"

#include <cmath>

#include "editor/apply_captions.h"
#include "editor/behaviour.h"
#include "editor/forms.h"
#include "editor/fprogress.h"
#include "editor/fstartbild.h"
#include "platform/core/steps.h"
#include "platform/netdb/app_device.h"
#include "text/apply_language.h"

namespace editor {

void MainFormLifecycle::connect(fMain& form, Session& session) {
    auto& b = attachBehaviour<MainFormLifecycle>(form, session);
    form.onLoad = [&b] { b.Form_Load(); };
    form.onUnload = [&b](int& cancel) { b.Form_Unload(cancel); };
    form.onResize = [&b] { b.Form_Resize(); };
}

void MainFormLifecycle::Form_Load() {
    const auto& s = ui::screen();
    form_.setCaption(kMainCaption);
    form_.centerOnScreen();
    applyCaptions(form_, text::kMainWindowSelector, text::ApplyLanguage(text::kMainWindowSelector));

    auto& splash = splashForm();
    splash.show();

    auto& progress = progressForm();
    const double splashHeight = splash.height();
    // Worked example: with a screen of 1920 by 1080, a form of 800 by 600 and a splash height of
    // 210, x = (1920 - (800 + 100)) / 2 = 510. For y, 210 / 1.1 ≈ 190.9, so (1080 - (600 - 190.9))
    // / 2 ≈ 335.
    progress.move(
        static_cast<int>(std::lround((s.width() - (form_.width() + splashHeight / 2.1)) / 2)),
        static_cast<int>(std::lround((s.height() - (form_.height() - splashHeight / 1.1)) / 2)));
    progress.show(ui::vbModeless, &form_);
}

void MainFormLifecycle::Form_Resize() {
    // Runs through ignoreStep, so a failure while captioning, such as reading the device name,
    // does not escape the resize event.
    platform::ignoreStep([&] {
        if (form_.windowState() != ui::vbMinimized)
            form_.setCaption(kMainCaption);
        else if (session_.CurrentDevice)  // without a device the caption stays
            form_.setCaption(session_.CurrentDevice->Name());
    });
}

void MainFormLifecycle::Form_Unload(int&) {
    // The windows that depend on the main window go with it; others stay with their owners.
    unloadDependentWindows();
}

}  // namespace editor
