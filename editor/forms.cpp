/*
 * Keeps one lazily created instance each of the splash, progress and main windows, together with
 * the session pointer and the list of dependent windows, in a single function-local static. The
 * main window's creation hook connects its behaviours to the session stored by useSession, so
 * useSession has to run before mainForm() first creates the window. When the main window unloads,
 * unloadDependentWindows takes down the start-up windows and then each declared dependent in
 * declaration order, and resetForms forgets all of it.
 */
#include "editor/forms.h"

#include <utility>
#include <vector>

#include "editor/behaviour.h"
#include "editor/fmain.h"
#include "editor/fprogress.h"
#include "editor/fstartbild.h"
#include "platform/core/error.h"

namespace editor {
namespace {

struct Instances {
    Instances() {
        // Runs when the main window instance is created, so a window created anew after an unload
        // also gets its behaviours connected to the current session.
        main.setOnCreate([this](fMain& form) {
            if (!session)
                throw platform::Error(platform::errc::kState, "mbx_editor",
                                      "The main window has no session to work on");
            connect(form, *session);
        });
    }
    ui::FormInstance<fStartbild> splash;
    ui::FormInstance<fProgress> progress;
    ui::FormInstance<fMain> main;
    Session* session = nullptr;
    // The declared dependent windows of the main window, in the order they were declared.
    std::vector<std::pair<std::string, std::function<void()>>> dependents;
};

Instances& instances() {
    static Instances i;
    return i;
}

}  // namespace

void useSession(Session& session) { instances().session = &session; }

fMain& mainForm() { return instances().main.get(); }
fProgress& progressForm() { return instances().progress.get(); }
fStartbild& splashForm() { return instances().splash.get(); }

void unloadProgressForm() { instances().progress.unloadIfLoaded(); }
void unloadSplashForm() { instances().splash.unloadIfLoaded(); }

void unloadStartupWindows() {
    unloadProgressForm();
    unloadSplashForm();
}

void addDependentWindow(const std::string& name, std::function<void()> unloadIfLoaded) {
    auto& dependents = instances().dependents;
    // The search is by name; a repeated name replaces the function in place, so the entry keeps
    // its first position in the unload order.
    for (auto& [known, unload] : dependents)
        if (known == name) {
            unload = std::move(unloadIfLoaded);
            return;
        }
    dependents.emplace_back(name, std::move(unloadIfLoaded));
}

void unloadDependentWindows() {
    unloadStartupWindows();
    // A copy: unloading a window may declare or replace others.
    const auto dependents = instances().dependents;
    for (const auto& entry : dependents) entry.second();
}

void setProgressStatus(const std::string& text) { progressForm().lblStatus.setCaption(text); }

void resetForms() {
    auto& i = instances();
    i.main.reset();
    i.progress.reset();
    i.splash.reset();
    i.dependents.clear();
}

}  // namespace editor
