/*
 * Decides per page which catalogue rows are monitored and applies that to the device's network
 * variables through the service's monitor, which startMonitor creates once per session. MonitorAn
 * first fetches the variables, reads the poll interval and starts the monitor. It then switches
 * each Nvi and Nvo row on when it belongs to the page's set, or off when it is monitored but not
 * wanted. Each step runs under a recovery offering Abort, Retry or Ignore, and Abort resets the
 * pointer, startup windows, panel and chkMonitor.
 */
#include "features/monitoring/monitor_an.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "editor/forms.h"
#include "editor/monitor_hook.h"
#include "editor/status_panels.h"
#include "features/monitoring/monitor_events.h"
#include "platform/core/error.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/monitoring.h"
#include "platform/netdb/network_variable.h"
#include "platform/netdb/object_server.h"
#include "platform/ui/ui.h"
#include "text/texts.h"

namespace features {
namespace {

constexpr int kMonitoringMode = 3;

bool contains(const std::vector<int>& rows, int row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

}  // namespace

MonitoredRows monitoredRows(int tab) {
    // Nvo row 0 is in every set, and tab 0 adds Nvi row 0. Channel tabs start at 2: tab 3 gives
    // k=1, Nvi rows 3 and 4 and Nvo rows 5 to 8. Tab 1 and tabs from kTabs up add nothing more.
    MonitoredRows rows{{}, {0}};
    if (tab == 0) rows.nvi.push_back(0);
    if (tab >= 2 && tab < editor::kTabs) {
        const int k = tab - 2;
        rows.nvi = {2 * k + 1, 2 * k + 2};
        for (int j = 1; j <= 4; ++j) rows.nvo.push_back(4 * k + j);
    }
    return rows;
}

int pollTenths(const std::string& seconds) {
    const char* begin = seconds.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // The whole text must be one finite number. "5" gives 50 and "2.5" gives 25, while "", "5s" or
    // "inf" throw. Rounding turns "0.04" into 0.
    if (seconds.empty() || end != begin + seconds.size() || !std::isfinite(value))
        throw platform::Error(13, "mbx_features", "Type mismatch");
    return static_cast<int>(std::lround(value * 10));
}

void switchOnMonitoring(netdb::NetworkVariable& nv, int tenths, int32_t tag, bool secondOption) {
    auto& m = nv.monitor;
    m.hold = true;
    m.pollInterval = tenths;
    m.enabled = true;
    m.option1 = true;
    if (secondOption) m.option2 = true;
    m.mode = kMonitoringMode;
    m.hold = false;
    m.tag = tag;
}

void startMonitor(editor::fMain& form, editor::Session& session) {
    // An existing monitor is reused, so its events are connected only once. The session takes the
    // monitor only after start returns, so if start throws, session.monitoring stays empty and the
    // next call tries again.
    if (session.monitoring) return;
    std::shared_ptr<netdb::Monitoring> monitoring = form.wcxOS().CreateMonitoring();
    if (auto* events = MonitorEvents::current()) events->receive(*monitoring);
    monitoring->start();
    session.monitoring = std::move(monitoring);
}

void MonitorAn(editor::fMain& form, editor::Session& session, bool on) {
    auto& screen = ui::screen();
    auto setPanel = [&form](bool monitoring) {
        form.PlugInStatus.setPanelText(
            editor::kPanelMonitor,
            text::MainTexts[monitoring ? text::main::kMonitoringOn : text::main::kMonitoringOff]);
    };
    ui::Recovery rec(
        {.title = "fMain",
         .text = [](const platform::Error& e) { return e.description + " Monitor_An(fmain)"; },
         .icon = ui::vbCritical});
    rec.onAbort([&](const platform::Error&) {
        screen.setMousePointer(ui::vbDefault);
        editor::unloadStartupWindows();
        setPanel(false);
        form.chkMonitor.setValue(ui::vbUnchecked);
    });
    ui::recoverable([&] {
        std::optional<netdb::NetworkVariables> variables;
        rec.step([&] {
            if (!session.CurrentDevice)
                throw platform::Error(platform::errc::kState, "mbx_features", "No device is open");
            variables = session.CurrentDevice->Interface().NetworkVariables();
        });
        // When fetching the variables was ignored, nothing else happens and the panel keeps its
        // text.
        if (!variables) return;
        const MonitoredRows set = monitoredRows(form.tabData.tab());
        int tenths = 0;
        // With on false, tenths stays 0 and no monitor is started; only switching off takes place.
        if (on) rec.step([&] { tenths = pollTenths(form.txtPoll.text()); });
        if (on) rec.step([&] { startMonitor(form, session); });
        auto& c = session.catalogue;
        auto apply = [&](int16_t index, bool wanted, int32_t tag, bool input) {
            rec.step([&] {
                const auto nv = variables->Item(index);
                // A variable outside the set is switched off only when its monitoring is enabled,
                // so unmonitored variables are left untouched.
                if (on && wanted)
                    switchOnMonitoring(*nv, tenths, tag, input);
                else if (nv->monitor.enabled)
                    editor::switchOffMonitoring(*nv);
            });
        };
        for (int r = 0; r < c.NviCount; ++r)
            apply(c.NviTable[r].NviIndex, contains(set.nvi, r), c.NviTable[r].MonitorTag, true);
        for (int r = 0; r < c.NvoCount; ++r)
            apply(c.NvoTable[r].NvoIndex, contains(set.nvo, r), c.NvoTable[r].MonitorTag, false);
        // The panel shows monitoring on only when it was asked for and chkMonitor is still ticked.
        setPanel(on && form.chkMonitor.value() == ui::vbChecked);
    });
}

}  // namespace features
