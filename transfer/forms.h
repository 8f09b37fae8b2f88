#pragma once
// The transfer's windows as single instances, created anew after an unload: the device
// selection, the progress window and the wait after a type change.

#include "editor/fmain.h"
#include "editor/session.h"

namespace transfer {

class fGeräteauswahl;
class fStatus;
class frm_snvt_wait;

// The window and session the transfer's windows work with (transfer::connect sets them).
void useMainWindow(editor::fMain& main, editor::Session& session);

fGeräteauswahl& selectionForm();
fStatus& statusForm();
frm_snvt_wait& snvtWaitForm();

// Whether the selection window is loaded (it keeps its tree and marks while it is).
bool selectionLoaded();
// Unloads each of the windows that is loaded, without creating it.
void unloadSelectionForm();
void unloadStatusForm();
void unloadTransferWindows();

// Forgets every instance (tests start each case with fresh windows).
void resetForms();

}  // namespace transfer
