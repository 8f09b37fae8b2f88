/*
 * Keeps a replaceable routine behind Monitor_An, which does nothing until setMonitorAn installs
 * one, and switches monitoring off on a network variable.
 */
#include "editor/monitor_hook.h"

#include "platform/netdb/network_variable.h"

namespace editor {
namespace {
MonitorAnRoutine& routine() {
    static MonitorAnRoutine r;
    return r;
}
}  // namespace

void setMonitorAn(MonitorAnRoutine r) { routine() = std::move(r); }

void Monitor_An(fMain& form, Session& session, bool on) {
    if (routine()) routine()(form, session, on);
}

void switchOffMonitoring(netdb::NetworkVariable& nv) {
    // hold stays true while the tag and the enabled flag change, and is cleared only afterwards.
    nv.monitor.hold = true;
    nv.monitor.tag = 0;
    nv.monitor.enabled = false;
    nv.monitor.hold = false;
}

}  // namespace editor
