#pragma once
// The behaviours of transfer/ on the main window: apply and cancel, the device selection. The
// plug-in adds this connector to the editor's list once at start-up (editor::addConnector).

#include "editor/fmain.h"
#include "editor/session.h"

namespace transfer {

void connect(editor::fMain& form, editor::Session& session);

}  // namespace transfer
