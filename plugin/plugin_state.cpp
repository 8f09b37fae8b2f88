/*
 * Keeps one process-wide PlugInState, created on the first call to state(). reset returns its
 * process fields, view and session to their defaults.
 */
#include "plugin/plugin_state.h"

#include "platform/netdb/object_server.h"

namespace plugin {

PlugInState::PlugInState() = default;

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
