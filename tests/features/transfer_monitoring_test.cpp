// Monitoring beside a transfer to several devices. The transfer switches monitoring off before
// it writes, so while its pass lets the window's events run (and time passes) the service polls
// nothing of the device and no update reaches the fields; afterwards the page's set is
// monitored again and updates resume. Closing the progress window cancels the transfer and
// monitoring stays off.

#include <gtest/gtest.h>

#include <functional>

#include "editor/status_panels.h"
#include "features/monitoring/monitor_an.h"
#include "model/cp_lookup.h"
#include "tests/features/live_device.h"
#include "tests/transfer/select_devices.h"
#include "transfer/forms.h"
#include "transfer/fstatus.h"

namespace features {
namespace {

constexpr int kPollMs = 1000 + 100;  // the interval of txtPoll "1" and the monitor's tick

class TransferMonitoringTest : public testing::LiveDeviceTest {
  protected:
    TransferMonitoringTest() {
        addDevice("Office 2", 9);
        last = addDevice("Office 3", 9);
        open();
        showChannel(0);
        form->txtPoll.setText("1");
        ui::click(form->cmd_Poll_ok);
        transfer::testing::selectDevices(*form, {"Office 2(2)", "Office 3(3)"}, false);
    }

    // The device indices of the variables channel 0's page monitors.
    std::set<int> channelSet() {
        const MonitoredRows rows = monitoredRows(2);
        return indicesOf(rows.nvi, rows.nvo);
    }

    // Sends the channel's sensor temperature; the field shows it once it is polled.
    void sendTemperature(const std::string& celsius) {
        netdb::sim::Telegram t;
        t.temperature = celsius;
        sim->telegram(*device, 0, t);
    }
    std::string temperatureField() { return form->txtNvo[model::channelNvoRow(0, 0)].text(); }

    // Runs `inside` once from the pass, between two rows of the second selected device, while
    // the progress window is shown.
    void duringSecondDevice(std::function<void()> inside) {
        watch_ = [this, inside = std::move(inside)] {
            if (session().transfer.TransferDeviceNumber == 2 && transfer::statusForm().isLoaded())
                inside();
            else
                loop.post(watch_);
        };
        loop.post(watch_);
    }

    // The value of a catalogue row on the last selected device, read from the database.
    std::string lastDevicesValue(int row) {
        platform::FailWithError fail;
        return model::GetCpByTypeIndex(session().catalogue.CpTable[row].CpRef, last,
                                       model::TransferState{}, fail)
            ->Value();
    }

    std::shared_ptr<netdb::AppDevice> last;

  private:
    std::function<void()> watch_;
};

TEST_F(TransferMonitoringTest, MonitoringIsOffWhileThePassRunsAndOnAgainAfterIt) {
    ASSERT_EQ(monitored(), channelSet());
    sendTemperature("23.5");
    ui::advance(2 * kPollMs);
    ASSERT_EQ(temperatureField(), "23,50") << "the page's updates arrive before the transfer";

    // Inside the pass three poll intervals go by, with a new temperature to report.
    const std::string before = lastDevicesValue(0);
    form->txtnci[0].setText("-2,5");
    sendTemperature("19");
    bool inside = false;
    int registeredInside = -1;
    std::string fieldInside, panelInside;
    duringSecondDevice([&] {
        inside = session().transfer.TransferActive;
        loop.advance(3 * kPollMs);
        registeredInside = registrations();
        fieldInside = temperatureField();
        panelInside = panel(editor::kPanelMonitor);
    });
    ui::click(form->cmdApply);
    ASSERT_TRUE(inside) << "the hook ran inside the pass";
    EXPECT_EQ(registeredInside, 0);
    EXPECT_EQ(fieldInside, "23,50") << "no update reached the field";
    EXPECT_EQ(panelInside, "Monitoring Off");
    EXPECT_NE(lastDevicesValue(0), before);
    EXPECT_EQ(form->txtnci[0].text(), lastDevicesValue(0)) << "the last device was written";

    // After the apply the visible channel's set is monitored again at the interval of txtPoll.
    EXPECT_EQ(monitored(), channelSet());
    for (int index : channelSet()) EXPECT_EQ(variable(index)->monitor.pollInterval, 10);
    EXPECT_EQ(panel(editor::kPanelMonitor), "Monitoring On");
    ui::advance(2 * kPollMs);
    EXPECT_EQ(temperatureField(), "19,00");
}

TEST_F(TransferMonitoringTest, ACancelledTransferDoesNotRestartMonitoring) {
    const std::string shown = temperatureField();
    form->txtnci[0].setText("-2,5");
    duringSecondDevice([this] { ui::closeForm(transfer::statusForm()); });
    ui::click(form->cmdApply);
    EXPECT_FALSE(session().transfer.TransferActive);
    EXPECT_EQ(registrations(), 0);
    EXPECT_EQ(panel(editor::kPanelMonitor), "Monitoring Off");
    sendTemperature("19");
    ui::advance(3 * kPollMs);
    EXPECT_EQ(temperatureField(), shown);
}

}  // namespace
}  // namespace features
