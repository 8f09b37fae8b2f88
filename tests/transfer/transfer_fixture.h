#pragma once
// Three simulated MBX-440 of one template in "Floor 1", the first opened as a director opens it
// and its window shown; helpers that edit a field, choose devices in the selection as a user
// does, let every type-change wait pass on the virtual clock, and read the window's log.

#include <algorithm>
#include <string>
#include <vector>

#include "editor/fmain.h"
#include "editor/monitor_hook.h"
#include "model/cp_lookup.h"
#include "platform/netdb/netdb.h"
#include "platform/netdb/sim/sim_settings.h"
#include "platform/ui/headless.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"
#include "plugin/api/qbx_plugin_api.h"
#include "tests/support/plugin_session.h"
#include "tests/transfer/select_devices.h"
#include "transfer/frm_snvt_wait.h"

namespace transfer::testing {

class TransferTest : public test_support::PlugInSession {
  protected:
    TransferTest() {
        for (const char* name : {"MBX 1", "MBX 2", "MBX 3"}) devices.push_back(addDevice(name));
        // The simulator joins the service the director opens.
        director = std::make_unique<plugin::QBXPlugInAPI>();
        director->setNetworkName("Demo");
        startSimulator();
        editor::setMonitorAn(
            [this](editor::fMain&, editor::Session&, bool on) { monitorCalls.push_back(on); });
        openDevice("MBX 1");
        form = &main();
        form->show();
        monitorCalls.clear();
        ui::headless().clear();  // the opening's question about the missing resource files
    }
    ~TransferTest() override { editor::setMonitorAn(nullptr); }

    // The device's value of a catalogue row, read from the database as a command line does.
    std::string value(int device, int row) {
        platform::FailWithError fail;
        return model::GetCpByTypeIndex(session().catalogue.CpTable[row].CpRef,
                                       devices[static_cast<std::size_t>(device)],
                                       model::TransferState{}, fail)
            ->Value();
    }
    void faults(int device, const netdb::sim::Faults& f) {
        netdb::sim::SimSettings settings(home.server().store()->db());
        const auto id = devices[static_cast<std::size_t>(device)]->id();
        auto s = settings.device(id);
        s.faults = f;
        settings.setDevice(id, s);
    }
    bool marked(int row) { return session().changes.isMarked(model::txtnci(row)); }

    // Ticks the nodes (keys such as "MBX 2(2)"), sets the option and confirms with Done.
    void selectDevices(std::vector<std::string> keys, bool synchronise) {
        testing::selectDevices(*form, std::move(keys), synchronise);
    }

    // Every type-change wait passes its five seconds on the virtual clock; each wait's
    // duration is recorded.
    void letTypeChangesWait() {
        ui::whenShown("frm_snvt_wait", [this](ui::Form&) {
            const auto start = loop.nowMs();
            loop.advance(frm_snvt_wait::kWaitMs);
            waits.push_back(loop.nowMs() - start);
            letTypeChangesWait();
        });
    }

    // The lines of the window's log, oldest first.
    std::vector<std::string> logLines() {
        auto& log = dynamic_cast<ui::ListView&>(ui::findControl("fMain", "lstLog"));
        std::vector<std::string> lines;
        for (int i = 1; i <= log.itemCount(); ++i) lines.push_back(log.item(i).text);
        return lines;
    }
    std::vector<std::string> newLogLines() {
        auto all = logLines();
        std::vector<std::string> fresh(all.begin() + static_cast<long>(seenLines_), all.end());
        seenLines_ = all.size();
        return fresh;
    }
    void forgetLog() { seenLines_ = logLines().size(); }
    std::size_t count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }

    const std::vector<ui::ShownMessageBox>& boxes() { return ui::headless().boxes(); }

    std::vector<std::shared_ptr<netdb::AppDevice>> devices;
    editor::fMain* form = nullptr;
    std::vector<bool> monitorCalls;
    std::vector<int64_t> waits;

  private:
    std::size_t seenLines_ = 0;
};

}  // namespace transfer::testing
