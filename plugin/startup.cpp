/*
 * Registers, once per process, the session and the three behaviour connectors that the main window
 * applies when it is created.
 */
#include "plugin/startup.h"

#include "editor/behaviour.h"
#include "editor/forms.h"
#include "features/connect.h"
#include "plugin/plugin_state.h"
#include "plugin/shutdown/main_window_exit.h"
#include "transfer/connect.h"

namespace plugin {

void connectMainWindow() {
    editor::useSession(state().session);
    // The connectors are added in this order, transfer, then features, then the plug-in's own.
    editor::addConnector(transfer::connect);
    editor::addConnector(features::connect);
    editor::addConnector(connectPlugInBehaviours);
}

}  // namespace plugin
