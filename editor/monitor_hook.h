#pragma once
// Monitor_An(on): starts monitoring the variables of the page shown (on) or stops all
// monitoring of the plug-in's variables. The monitoring lives above the editor and sets the
// routine once with setMonitorAn; until then Monitor_An does nothing.

#include <functional>

#include "editor/fmain.h"
#include "editor/session.h"

namespace netdb {
class NetworkVariable;
}

namespace editor {

using MonitorAnRoutine = std::function<void(fMain& form, Session& session, bool on)>;
void setMonitorAn(MonitorAnRoutine routine);

void Monitor_An(fMain& form, Session& session, bool on);

// Switches a variable's monitoring off in the service's order: held, untagged, disabled,
// released. Shared by Monitor_An and the session's stop.
void switchOffMonitoring(netdb::NetworkVariable& nv);

}  // namespace editor
