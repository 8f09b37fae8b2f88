#pragma once
// Monitor_An: which variables the service monitors for the page shown, and how a variable's
// monitoring is switched on. The page decides the set: always the node's sensor alarm
// (nvoAlarm_Sensor), the learn request on the general page, and on a channel's page that
// channel's two feedback inputs and four outputs.

#include <string>
#include <vector>

#include "editor/fmain.h"
#include "editor/session.h"

namespace netdb {
class NetworkVariable;
}

namespace features {

struct MonitoredRows {
    std::vector<int> nvi;  // NviTable rows
    std::vector<int> nvo;  // NvoTable rows
};
MonitoredRows monitoredRows(int tab);

// The poll interval in tenths of a second for the seconds in txtPoll ("5" gives 50); throws
// platform::Error for a text that is not a number.
int pollTenths(const std::string& seconds);

// Switches a variable's monitoring on in the service's order: held, interval, enabled, the
// options (the second one only for inputs), mode 3, released, tagged.
void switchOnMonitoring(netdb::NetworkVariable& nv, int pollTenths, int32_t tag, bool secondOption);

// The service's monitor of the session's device, created on first use with its events going
// to the main window's handlers (MonitorEvents) and started.
void startMonitor(editor::fMain& form, editor::Session& session);

// on: monitors exactly the set of the page shown at the interval of txtPoll; off: switches
// off every catalogued variable that is monitored. Panel 5 then says whether monitoring is on.
// A failure asks Abort/Retry/Ignore; Abort leaves monitoring off and chkMonitor unticked.
void MonitorAn(editor::fMain& form, editor::Session& session, bool on);

}  // namespace features
