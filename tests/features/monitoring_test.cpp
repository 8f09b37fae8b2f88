// Monitoring of the opened device: the set of the page shown, chkMonitor, the poll interval,
// updates into catalogue and fields (not into a field the user edits), the alarm display, and
// that every way of stopping leaves the service with no variable of the plug-in monitored.

#include <gtest/gtest.h>

#include "editor/forms.h"
#include "editor/monitor_hook.h"
#include "editor/status_panels.h"
#include "features/monitoring/monitor_an.h"
#include "features/monitoring/monitor_events.h"
#include "platform/netdb/config_property.h"
#include "platform/netdb/property_reference.h"
#include "plugin/shutdown/end_plugin.h"
#include "tests/features/live_device.h"

namespace features {
namespace {

using testing::LiveDeviceTest;
constexpr int kPollMs = 5000 + 200;  // the interval and the monitor's tick
const std::string kNoAlarm = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

class MonitoringTest : public LiveDeviceTest {
  protected:
    MonitoringTest() { open(); }
    // The rows of channel k that its page monitors.
    std::set<int> channelSet(int k) {
        return indicesOf({2 * k + 1, 2 * k + 2}, {0, 4 * k + 1, 4 * k + 2, 4 * k + 3, 4 * k + 4});
    }
};

TEST_F(MonitoringTest, ThePageShownDecidesTheSetAndChkMonitorSwitchesIt) {
    // The opening ticks chkMonitor: the general page watches the learn request and the alarm.
    EXPECT_EQ(form->chkMonitor.value(), ui::vbChecked);
    EXPECT_EQ(monitored(), indicesOf({0}, {0}));
    EXPECT_EQ(panel(editor::kPanelMonitor), "Monitoring On");
    ui::selectTab(form->tabData, 1);
    EXPECT_EQ(monitored(), indicesOf({}, {0}));

    // From channel 1 to channel 3: channel 1's variables go, the alarm stays.
    showChannel(1);
    EXPECT_EQ(monitored(), channelSet(1));
    showChannel(3);
    EXPECT_EQ(monitored(), channelSet(3));
    for (int index : channelSet(3)) {
        const auto& m = variable(index)->monitor;
        EXPECT_EQ(m.pollInterval, 50);
        EXPECT_FALSE(m.hold);
        EXPECT_EQ(m.mode, 3);
        EXPECT_NE(m.tag, 0);
    }
    EXPECT_TRUE(variable(session().catalogue.NviTable[7].NviIndex)->monitor.option2);
    EXPECT_FALSE(variable(session().catalogue.NvoTable[13].NvoIndex)->monitor.option2);

    // Unticked: nothing, and a tab change does not start it again.
    ui::click(form->chkMonitor);
    EXPECT_EQ(registrations(), 0);
    EXPECT_EQ(panel(editor::kPanelMonitor), "Monitoring Off");
    showChannel(4);
    EXPECT_EQ(registrations(), 0);
    ui::click(form->chkMonitor);
    EXPECT_EQ(monitored(), channelSet(4));
}

TEST_F(MonitoringTest, ThePollIntervalReachesEveryMonitoredVariableOnlyWithOk) {
    showChannel(0);
    EXPECT_FALSE(form->cmd_Poll_ok.visible());
    ui::focus(form->txtPoll);
    form->txtPoll.setSelStart(0);
    form->txtPoll.setSelLength(1);
    ui::typeKeys(form->txtPoll, "1.2x{ENTER}");
    EXPECT_EQ(form->txtPoll.text(), "12");
    EXPECT_TRUE(form->cmd_Poll_ok.visible());
    for (int index : channelSet(0)) EXPECT_EQ(variable(index)->monitor.pollInterval, 50);

    ui::click(form->cmd_Poll_ok);
    EXPECT_FALSE(form->cmd_Poll_ok.visible());
    EXPECT_EQ(monitored(), channelSet(0));
    for (int index : channelSet(0)) EXPECT_EQ(variable(index)->monitor.pollInterval, 120);

    // An emptied field becomes 5 when left; a text that is no number is logged and replaced.
    ui::focus(form->txtPoll);
    ui::typeKeys(form->txtPoll, "{BACKSPACE}{BACKSPACE}");
    ui::focus(form->chkMonitor);
    EXPECT_EQ(form->txtPoll.text(), "5");
    form->txtPoll.setText("2,5x");
    ui::click(form->cmd_Poll_ok);
    EXPECT_TRUE(logged("Error: not a number"));
    EXPECT_EQ(form->txtPoll.text(), "5");
    for (int index : channelSet(0)) EXPECT_EQ(variable(index)->monitor.pollInterval, 120);
}

TEST_F(MonitoringTest, UpdatesFillCatalogueAndFieldsButNeverAFieldTheUserEdits) {
    showChannel(0);
    const int temp = model::channelNvoRow(0, 0);
    netdb::sim::Telegram t;
    t.temperature = "23.5";
    sim->telegram(*device, 0, t);
    ui::advance(kPollMs);
    EXPECT_EQ(form->txtNvo[temp].text(), session().catalogue.NvoTable[temp].NvoValue);
    EXPECT_EQ(form->txtNvo[temp].text(), "23,50");
    t.temperature = "19";
    sim->telegram(*device, 0, t);
    ui::advance(kPollMs);
    EXPECT_EQ(form->txtNvo[temp].text(), "19,00");

    // The user types into a feedback input: the service holds its polls, and even released
    // the update does not overwrite the marked field.
    const int input = model::channelNviRow(0, 0);
    const std::string before = session().catalogue.NviTable[input].NviValue;
    auto nv = variable(session().catalogue.NviTable[input].NviIndex);
    ui::focus(form->txtNvi[input]);
    ui::typeKeys(form->txtNvi[input], "7");
    EXPECT_TRUE(nv->monitor.hold);
    nv->monitor.hold = false;
    ui::advance(2 * kPollMs);
    EXPECT_EQ(form->txtNvi[input].text(), before + "7");
    EXPECT_EQ(session().catalogue.NviTable[input].NviValue, before);
}

TEST_F(MonitoringTest, ASilencedSensorShowsItsAlarmWithinTheReceiveTimeAndTalkingClearsIt) {
    // Channel 0 gets a sensor; the device reports it silent after one minute without telegrams.
    session().GetCpByTypeIndex("F:0/C:3:43")->SetValue("1");
    auto id = session().GetCpByTypeIndex(session().catalogue.CpTable[22].CpRef);
    id->SetValue("01,02,03,04");
    changeDevice([](auto& d) { d.telegramMs = 10000; });
    ui::advance(2 * kPollMs);
    EXPECT_TRUE(form->pic_ok[0].visible());
    EXPECT_FALSE(form->pic_alarm[0].visible());
    EXPECT_EQ(form->lbl_alarm[0].caption(), "Sensor sends");

    settings().setSilenced(device->id(), 0, true);
    ui::advance(60000 + 2 * kPollMs);
    EXPECT_TRUE(form->pic_alarm[0].visible());
    EXPECT_FALSE(form->pic_ok[0].visible());
    EXPECT_EQ(form->lbl_alarm[0].caption(), "Sensor doesn't send");
    EXPECT_EQ(form->lbl_alarm[1].caption(), "Sensor sends");

    settings().setSilenced(device->id(), 0, false);
    ui::advance(2 * kPollMs);
    EXPECT_TRUE(form->pic_ok[0].visible());
    EXPECT_EQ(form->lbl_alarm[0].caption(), "Sensor sends");
}

TEST_F(MonitoringTest, EveryWayOfStoppingLeavesNoVariableMonitored) {
    auto check = [this](const char* way, const std::function<void()>& stop) {
        SCOPED_TRACE(way);
        showChannel(2);
        ASSERT_EQ(registrations(), 7);
        stop();
        EXPECT_EQ(registrations(), 0);
    };
    check("Monitor_An(false), as the transfer calls it",
          [this] { editor::Monitor_An(*form, session(), false); });
    editor::Monitor_An(*form, session(), true);
    // The variables held are the first device's; the second one's are counted from here on.
    addDevice("Office 2");
    check("opening another device", [this] { openDevice("Office 2"); });
    held = session().CurrentDevice->Interface().NetworkVariables().All();
    check("closing the window", [this] { form->unload(); });
}

TEST_F(MonitoringTest, EndPlugInLeavesNoVariableMonitored) {
    showChannel(2);
    ASSERT_EQ(registrations(), 7);
    plugin::EndPlugIn();
    EXPECT_EQ(registrations(), 0);
}

TEST_F(MonitoringTest, AFailedPollAddsOneErrorLine) {
    ui::selectTab(form->tabData, 1);  // only the alarm variable
    changeDevice([](auto& d) { d.faults.readEvery = 1; });
    ui::advance(kPollMs);
    changeDevice([](auto& d) { d.faults.readEvery = 0; });
    const auto lines = logLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Error: wcxOs_OnNvUpdateError  "), 1);
}

TEST_F(MonitoringTest, TickingWhileOfflineUnticksAndMonitorsNothing) {
    ui::click(form->chkMonitor);
    ASSERT_EQ(registrations(), 0);
    form->PlugInStatus.setPanelText(editor::kPanelState, "Cnfg Offline");
    ui::click(form->chkMonitor);
    EXPECT_EQ(form->chkMonitor.value(), ui::vbUnchecked);
    EXPECT_EQ(registrations(), 0);
}

// The alarm variable's bits as the captions and pictures of the channels, in both languages.
struct AlarmCase {
    const char* language;
    const char* sends;
    const char* silent;
};

class AlarmCaptionTest : public LiveDeviceTest, public ::testing::WithParamInterface<AlarmCase> {
  protected:
    AlarmCaptionTest() : LiveDeviceTest(9, GetParam().language) { open(); }
};

TEST_P(AlarmCaptionTest, BitsShowEachChannelsState) {
    auto* events = MonitorEvents::current();
    ASSERT_TRUE(events);
    const int32_t tag = session().catalogue.NvoTable[0].MonitorTag;
    events->wcxOs_OnNetworkVariableUpdate(tag, "1 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(session().catalogue.NvoTable[0].NvoValue, "1 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0");
    for (int k = 0; k < editor::kChannels; ++k) {
        const bool silent = k == 0 || k == 4;
        SCOPED_TRACE(k);
        EXPECT_EQ(form->pic_alarm[k].visible(), silent);
        EXPECT_EQ(form->pic_ok[k].visible(), !silent);
        EXPECT_EQ(form->lbl_alarm[k].caption(), silent ? GetParam().silent : GetParam().sends);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AlarmCaptionTest,
    ::testing::Values(AlarmCase{"english", "Sensor sends", "Sensor doesn't send"},
                      AlarmCase{"german", "Sensor sendet", "Sensor sendet nicht"}));

}  // namespace
}  // namespace features
