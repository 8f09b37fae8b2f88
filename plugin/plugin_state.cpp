#include "plugin/plugin_state.h"

#include "editor/behaviour.h"
#include "editor/forms.h"
#include "features/connect.h"
#include "platform/netdb/object_server.h"
#include "plugin/shutdown/main_window_exit.h"
#include "transfer/connect.h"

namespace plugin {

PlugInState::PlugInState() {
    editor::useSession(session);
    // The behaviours above the editor join the main window's list before it is first used.
    editor::addConnector(transfer::connect);
    editor::addConnector(features::connect);
    editor::addConnector(connectPlugInBehaviours);
}

void PlugInState::reset() {
    static_cast<ProcessFields&>(*this) = ProcessFields{};
    view = model::ViewSettings{};
    session.reset();
}

PlugInState& state() {
    static PlugInState s;
    return s;
}

}  // namespace plugin
