/*
 * Holds the three transfer windows as single instances inside one function-local static, together
 * with the main window and session they serve. A new selection window is bound to these and throws
 * if useMainWindow has not run. A new progress window is attached to the session's transfer state.
 * The accessors create a window on demand, while loaded() and the unload helpers never do.
 */
#include "transfer/forms.h"

#include "platform/core/error.h"
#include "transfer/fgeraeteauswahl.h"
#include "transfer/frm_snvt_wait.h"
#include "transfer/fstatus.h"

namespace transfer {
namespace {

struct Instances {
    Instances() {
        selection.setOnCreate([this](fGeräteauswahl& form) {
            if (!main || !session)
                throw platform::Error(platform::errc::kState, "mbx_transfer",
                                      "The device selection has no main window to work for");
            form.bind(*main, *session);
        });
        status.setOnCreate([this](fStatus& form) {
            // Without a session the progress window has no transfer, so closing it requests no
            // cancel.
            if (session) form.attachTransfer(session->transfer);
        });
    }
    ui::FormInstance<fGeräteauswahl> selection;
    ui::FormInstance<fStatus> status;
    ui::FormInstance<frm_snvt_wait> snvtWait;
    editor::fMain* main = nullptr;
    editor::Session* session = nullptr;
};

Instances& instances() {
    static Instances i;
    return i;
}

}  // namespace

void useMainWindow(editor::fMain& main, editor::Session& session) {
    instances().main = &main;
    instances().session = &session;
}

fGeräteauswahl& selectionForm() { return instances().selection.get(); }
fStatus& statusForm() { return instances().status.get(); }
frm_snvt_wait& snvtWaitForm() { return instances().snvtWait.get(); }

bool selectionLoaded() { return instances().selection.loaded(); }

void unloadSelectionForm() { instances().selection.unloadIfLoaded(); }
void unloadStatusForm() { instances().status.unloadIfLoaded(); }

void unloadTransferWindows() {
    unloadSelectionForm();
    unloadStatusForm();
    instances().snvtWait.unloadIfLoaded();
}

void resetForms() {
    auto& i = instances();
    i.selection.reset();
    i.status.reset();
    i.snvtWait.reset();
    // With the pointers cleared, creating the selection window throws until useMainWindow runs
    // again.
    i.main = nullptr;
    i.session = nullptr;
}

}  // namespace transfer
