#include "editor/monitor_hook.h"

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

}  // namespace editor
