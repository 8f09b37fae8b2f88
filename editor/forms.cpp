#include "editor/forms.h"

#include "editor/behaviour.h"
#include "editor/fmain.h"
#include "editor/fprogress.h"
#include "editor/fstartbild.h"
#include "platform/core/error.h"

namespace editor {
namespace {

struct Instances {
    Instances() {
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
};

Instances& instances() {
    static Instances i;
    return i;
}

template <class F>
void unloadIfLoaded(ui::FormInstance<F>& instance) {
    if (instance.exists() && instance->isLoaded()) instance->unload();
}

}  // namespace

void useSession(Session& session) { instances().session = &session; }

fMain& mainForm() { return instances().main.get(); }
fProgress& progressForm() { return instances().progress.get(); }
fStartbild& splashForm() { return instances().splash.get(); }

void unloadProgressForm() { unloadIfLoaded(instances().progress); }
void unloadSplashForm() { unloadIfLoaded(instances().splash); }

void unloadStartupWindows() {
    unloadProgressForm();
    unloadSplashForm();
}

void setProgressStatus(const std::string& text) { progressForm().lblStatus.setCaption(text); }

void resetForms() {
    auto& i = instances();
    i.main.reset();
    i.progress.reset();
    i.splash.reset();
}

}  // namespace editor
