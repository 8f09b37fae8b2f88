#pragma once
// A live device in the main window: an MBX-440 of the simulated network opened as a director
// does, the simulator running on the virtual clock, and what the tests of monitoring and learn-in
// look at: the variables the service monitors, the log's lines and the sensor's telegrams.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "editor/fmain.h"
#include "model/catalogue.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/network_variable.h"
#include "platform/netdb/sim/device_simulator.h"
#include "platform/netdb/sim/sim_settings.h"
#include "platform/ui/input.h"
#include "platform/ui/list_view.h"
#include "plugin/api/qbx_plugin_api.h"
#include "plugin/registration/resource_folder.h"
#include "tests/support/plugin_session.h"

namespace features::testing {

class LiveDeviceTest : public test_support::PlugInSession {
  protected:
    explicit LiveDeviceTest(int variant = 9, const std::string& language = "english")
        : PlugInSession(language) {
        plugin::AddUserTypesToCatalogue();
        device = addDevice("Office", variant);
        director = std::make_unique<plugin::QBXPlugInAPI>();
        director->setNetworkName("Demo");
        startSimulator();
    }

    // Opens the device and keeps its variables of the plug-in's service, whose monitoring
    // settings the service polls by, so that they can be counted after the plug-in let go.
    void open(const std::string& name = "Office") {
        openDevice(name);
        form = &main();
        form->show();
        auto all = session().CurrentDevice->Interface().NetworkVariables().All();
        held.insert(held.end(), all.begin(), all.end());
    }

    // The device indices of the held variables that the service monitors.
    std::set<int> monitored() const {
        std::set<int> indices;
        for (const auto& nv : held)
            if (nv->monitor.enabled) indices.insert(nv->Index());
        return indices;
    }
    // Counted on the settings alone: after EndPlugIn the service is closed.
    int registrations() const {
        std::set<const netdb::NetworkVariable*> enabled;
        for (const auto& nv : held)
            if (nv->monitor.enabled) enabled.insert(nv.get());
        return static_cast<int>(enabled.size());
    }
    std::shared_ptr<netdb::NetworkVariable> variable(int deviceIndex) const {
        for (const auto& nv : held)
            if (nv->Index() == deviceIndex) return nv;
        return nullptr;
    }
    // The device indices of the page's set: NviTable and NvoTable rows.
    std::set<int> indicesOf(const std::vector<int>& nviRows, const std::vector<int>& nvoRows) {
        std::set<int> indices;
        for (int r : nviRows) indices.insert(session().catalogue.NviTable[r].NviIndex);
        for (int r : nvoRows) indices.insert(session().catalogue.NvoTable[r].NvoIndex);
        return indices;
    }

    void showChannel(int channel) { ui::selectTab(form->tabData, 2 + channel); }
    std::string panel(int n) { return form->PlugInStatus.panel(n).text; }

    std::vector<std::string> logLines() {
        auto& log = main().controlAs<ui::ListView>("lstLog");
        std::vector<std::string> lines;
        for (int i = 1; i <= log.itemCount(); ++i) lines.push_back(log.item(i).text);
        return lines;
    }
    bool logged(const std::string& line) {
        const auto lines = logLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    netdb::sim::SimSettings settings() {
        return netdb::sim::SimSettings(home.server().store()->db());
    }
    void changeDevice(const std::function<void(netdb::sim::DeviceSettings&)>& change) {
        auto s = settings();
        auto d = s.device(device->id());
        change(d);
        s.setDevice(device->id(), d);
    }

    std::shared_ptr<netdb::AppDevice> device;
    editor::fMain* form = nullptr;
    std::vector<std::shared_ptr<netdb::NetworkVariable>> held;
};

}  // namespace features::testing
