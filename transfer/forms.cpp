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

template <class F>
void unloadIfLoaded(ui::FormInstance<F>& instance) {
    if (instance.exists() && instance->isLoaded()) instance->unload();
}

}  // namespace

void useMainWindow(editor::fMain& main, editor::Session& session) {
    instances().main = &main;
    instances().session = &session;
}

fGeräteauswahl& selectionForm() { return instances().selection.get(); }
fStatus& statusForm() { return instances().status.get(); }
frm_snvt_wait& snvtWaitForm() { return instances().snvtWait.get(); }

bool selectionLoaded() {
    auto& i = instances().selection;
    return i.exists() && i->isLoaded();
}

void unloadSelectionForm() { unloadIfLoaded(instances().selection); }
void unloadStatusForm() { unloadIfLoaded(instances().status); }

void unloadTransferWindows() {
    unloadSelectionForm();
    unloadStatusForm();
    unloadIfLoaded(instances().snvtWait);
}

void resetForms() {
    auto& i = instances();
    i.selection.reset();
    i.status.reset();
    i.snvtWait.reset();
    i.main = nullptr;
    i.session = nullptr;
}

}  // namespace transfer
