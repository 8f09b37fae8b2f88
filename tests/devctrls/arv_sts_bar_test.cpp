/*
 * Tests ArvStsBar against a DeviceRecord fake, driving the virtual clock in steps of the 5000 ms
 * timer interval. It checks the five panels and their images, state codes shown as text while
 * monitoring, and the status panel following the block's in-exception answer. It also checks block
 * choice through the objects pop-up, the modal status and alarm viewers and when they are refused,
 * the error boxes, and access by automation member names. Most cases need the device state "Cnfg
 * Online" before any block status is read.
 */
#include "devctrls/arv_sts_bar.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/core/event_loop.h"
#include "platform/ui/headless.h"
#include "platform/ui/input.h"

using devctrls::ArvStsBar;
using devctrls::DeviceRecord;
using devctrls_test::ControlsTest;
using devctrls_test::statusWith;

namespace {

// Status texts in the statusWith format: object id 0 followed by one 0/1 field per flag.
const std::string kNormal = statusWith({});
const std::string kFault = statusWith({devctrls::comm_failure});
const std::string kAlarm = statusWith({devctrls::in_alarm});

class ArvStsBarTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        bar = std::make_unique<ArvStsBar>(*host);
        bar->move(0, 5500, 8400, 375);
        device = std::make_shared<DeviceRecord>();
        device->deviceName = "MBX-440 Room 12";
        // NodeObject is normal. Sensor[0] carries alarm fields and starts in exception with no
        // alarm present, which the block and alarm-viewer tests rely on.
        device->blocks = {
            {"NodeObject", kNormal, {}},
            {"Sensor[0]", kFault, {11, "30.00", "Room 12", 1, 9, "t", "31.20"}, true, false}};
    }
    void TearDown() override {
        bar.reset();
        ControlsTest::TearDown();
    }
    std::string panel(const char* key) { return bar->stsBar().panel(key).text; }
    int panelIndex(const char* key) { return bar->stsBar().panelIndex(key); }
    // One tick is exactly one timer interval.
    void tick() { platform::EventLoop::instance().advance(5000); }
    void online() {
        // The state is set first, since status is read only while it is "Cnfg Online" (see
        // StatusStaysWhileTheDeviceIsNotConfiguredOnline).
        bar->setDeviceState("Cnfg Online");
        bar->setTheAppDevice(device);
    }

    std::unique_ptr<ArvStsBar> bar;
    std::shared_ptr<DeviceRecord> device;
};

TEST_F(ArvStsBarTest, CreatedEmptyAndStopped) {
    std::vector<std::string> keys;
    // Panels are indexed from 1, and their keys must come in exactly this order.
    for (int i = 1; i <= bar->stsBar().panelCount(); ++i) {
        keys.push_back(bar->stsBar().panel(i).key);
        EXPECT_EQ(bar->stsBar().panel(i).text, "");
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Device", "State", "MonitorEnabled", "UnifexObject",
                                              "Status"}));
    EXPECT_FALSE(bar->timer().running());
    EXPECT_FALSE(bar->MonitorEnabled());
    const ui::Panel& monitor = bar->stsBar().panel("MonitorEnabled");
    // The monitor image sits 40 units inside its panel and 60 from the bar's top.
    EXPECT_EQ(bar->imgMonitor().left(), monitor.left + 40);
    EXPECT_EQ(bar->imgMonitor().top(), 60);
    EXPECT_EQ(bar->imgStatus().width(), 180);
}

TEST_F(ArvStsBarTest, DeviceWithoutBlocksShowsItsNameOnly) {
    device->blocks.clear();
    bar->setCommandObjectName("Net/Sub/MBX-440 Room 12");
    online();
    // The panel shows the device's own name, while the tooltip holds the full command object name.
    EXPECT_EQ(panel("Device"), "MBX-440 Room 12");
    EXPECT_EQ(bar->stsBar().panel("Device").toolTipText, "Net/Sub/MBX-440 Room 12");
    EXPECT_EQ(panel("UnifexObject"), "");
    EXPECT_FALSE(bar->timer().running());
    ui::clickPanel(bar->stsBar(), panelIndex("UnifexObject"));
    ui::clickPanel(bar->stsBar(), panelIndex("Status"));
    // Without blocks, neither the object panel nor the status panel opens a pop-up.
    EXPECT_EQ(host->lastPopupMenu(), nullptr);
}

TEST_F(ArvStsBarTest, DeviceWithBlocksShowsTheFirstAndPollsWhileMonitoring) {
    online();
    EXPECT_EQ(panel("UnifexObject"), "NodeObject");
    // The status text is padded with four spaces, which leaves room for the status image drawn
    // over the panel's left end.
    EXPECT_EQ(panel("Status"), "    Normal");
    EXPECT_EQ(bar->imgStatus().picture(), "imglst:InNormal");
    // The objects menu is 0-based, so [1] is the second block.
    EXPECT_EQ(bar->smnuObjects()[1].caption(), "Sensor[0]");
    EXPECT_EQ(bar->timer().interval(), 5000);

    tick();  // monitoring off: the tick does nothing
    EXPECT_EQ(panel("State"), "Cnfg Online");
    bar->setMonitorEnabled(true);
    EXPECT_EQ(panel("MonitorEnabled"), "M");
    EXPECT_EQ(bar->imgMonitor().picture(), "imglst:MonitorEnabled");
    struct Case {
        int code;
        const char* text;
    };
    // Each state code read on a tick maps to its text; code 5 shows "?", like an unreadable state.
    for (Case c : {Case{2, "Uncnfg"}, Case{3, "App'less"}, Case{4, "Online"}, Case{5, "?"},
                   Case{6, "Offline"}, Case{12, "Soft Offline"}, Case{140, "CnfgBypass"}}) {
        device->state = c.code;
        tick();
        EXPECT_EQ(panel("State"), c.text) << c.code;
    }
    // The DeviceState property keeps the value that was set, and only the panel follows the
    // device.
    EXPECT_EQ(bar->DeviceState(), "Cnfg Online");  // the tick writes the panel only
    device->stateReadable = false;
    tick();
    EXPECT_EQ(panel("State"), "?");

    // The panel follows the device's in-exception answer, not the flags.
    device->block("NodeObject").statusText = kFault;
    tick();
    EXPECT_EQ(panel("Status"), "    Normal");
    device->block("NodeObject").inException = true;
    device->block("NodeObject").statusText = kNormal;
    tick();
    EXPECT_EQ(panel("Status"), "    In Exception");
    // Turning monitoring off stops the timer and clears the "M" text and its image.
    bar->setMonitorEnabled(false);
    EXPECT_FALSE(bar->timer().running());
    EXPECT_EQ(panel("MonitorEnabled"), "");
    EXPECT_EQ(bar->imgMonitor().picture(), "");
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ArvStsBarTest, StatusStaysWhileTheDeviceIsNotConfiguredOnline) {
    bar->setDeviceState("Offline");
    bar->setTheAppDevice(device);
    bar->setMonitorEnabled(true);
    device->block("NodeObject").inException = true;
    // Two ticks with monitoring on still read nothing while the state is "Offline", so no status
    // object is created.
    tick();
    tick();
    EXPECT_EQ(panel("Status"), "");
    EXPECT_EQ(bar->imgStatus().picture(), "");
    EXPECT_EQ(bar->objectStatus(), nullptr);
}

TEST_F(ArvStsBarTest, ChoosingABlockAndTheAlarmViewer) {
    online();
    ui::clickPanel(bar->stsBar(), panelIndex("UnifexObject"));
    EXPECT_EQ(host->lastPopupMenu(), &bar->mnuObject());
    // Items of a popped-up menu are chosen as the renderer delivers them: the input API refuses
    // items whose (hidden) pop-up parent is not a visible menu-bar entry.
    bar->smnuObjects()[1].click();
    // Choosing Sensor[0] reads its status at once, without waiting for a tick.
    EXPECT_EQ(panel("UnifexObject"), "Sensor[0]");
    EXPECT_EQ(panel("Status"), "    In Exception");
    EXPECT_EQ(bar->imgStatus().picture(), "imglst:InException");
    // In exception without an alarm: the alarm view is refused.
    EXPECT_FALSE(bar->smnuView()[1].enabled());
    EXPECT_EQ(bar->objectAlarm(), nullptr);
    bar->smnuView()[1].click();
    EXPECT_EQ(ui::findForm("frmAlarms"), nullptr);

    device->block("Sensor[0]").statusText = kAlarm;
    device->block("Sensor[0]").alarmPresent = true;
    // UpdateObjectStatus reports success with true; the asserts stop the test if a read fails.
    ASSERT_TRUE(bar->UpdateObjectStatus());
    EXPECT_TRUE(bar->smnuView()[1].enabled());
    ui::clickPanel(bar->stsBar(), panelIndex("Status"));
    EXPECT_EQ(host->lastPopupMenu(), &bar->mnuView());
    const ui::Panel& status = bar->stsBar().panel("Status");
    std::string caption, type;
    int left = 0, bottom = 0;
    bool modal = false;
    // The handler runs while the modal viewer is shown: it records the viewer's caption and
    // position, then closes it with ESC so that the click below returns.
    ui::whenShown("frmAlarms", [&](ui::Form& f) {
        caption = f.caption();
        left = f.left();
        bottom = f.top() + f.height();
        modal = f.isModal();
        auto& list = static_cast<ui::ListView&>(f.control("lstAlarms"));
        type = list.subItem(1, 1);
        ui::typeKeys(list, "{ESC}");
    });
    bar->smnuView()[1].click();
    EXPECT_EQ(caption, "Unifex Alarm [Sensor[0]]");
    EXPECT_EQ(type, "Alarm high limit alarm 1");
    EXPECT_TRUE(modal);
    // The viewer's left edge lines up with the status panel, and its bottom with the host's bottom
    // edge.
    EXPECT_EQ(left, host->left() + status.left);
    EXPECT_EQ(bottom, host->top() + host->height());
    // After the click returns, the viewer is no longer loaded.
    EXPECT_FALSE(bar->alarmViewer()->isLoaded());
    EXPECT_TRUE(boxes().empty());

    // The alarm goes while the block stays in exception: the menu item is disabled, the alarm
    // object stays; back to normal, it goes too.
    auto alarm = bar->objectAlarm();
    device->block("Sensor[0]").alarmPresent = false;
    ASSERT_TRUE(bar->UpdateObjectStatus());
    EXPECT_FALSE(bar->smnuView()[1].enabled());
    EXPECT_EQ(bar->objectAlarm(), alarm);
    EXPECT_NE(alarm, nullptr);
    device->block("Sensor[0]").inException = false;
    ASSERT_TRUE(bar->UpdateObjectStatus());
    // Once the block leaves exception, the alarm object is released.
    EXPECT_EQ(bar->objectAlarm(), nullptr);
}

TEST_F(ArvStsBarTest, StatusViewerOpensAndAFailedFirstParseClosesIt) {
    online();
    ui::clickPanel(bar->stsBar(), panelIndex("Status"));
    std::string caption;
    ui::whenShown("frmStatus", [&](ui::Form& f) {
        caption = f.caption();
        f.unload();
    });
    // View item 0 opens the status viewer, which the handler unloads at once.
    bar->smnuView()[0].click();
    EXPECT_EQ(caption, "Unifex Status [NodeObject]");

    device->block("NodeObject").statusText = "garbled";
    // When the first parse of the garbled text fails, a box naming the step appears. The viewer is
    // unloaded with its refresh timer stopped, and no step stays queued.
    bar->smnuView()[0].click();  // the window is not shown and stops refreshing
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].request.text.find("frmStatus RepeatParseStatus"), std::string::npos);
    EXPECT_FALSE(bar->statusViewer()->isLoaded());
    EXPECT_FALSE(bar->statusViewer()->Timer1.running());
    EXPECT_EQ(ui::headless().pendingSteps("frmStatus"), 0u);
}

TEST_F(ArvStsBarTest, UnreadableBlockStatusShowsTheBoxAndKeepsTheTimerStopped) {
    // "7" holds an id with no flag fields, so reading it fails when the device is set.
    device->block("NodeObject").statusText = "7";
    online();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].request.title, "Status Bar Unifex Status");
    EXPECT_EQ(boxes()[0].request.icon, ui::vbCritical);
    // The failed read leaves the timer stopped.
    EXPECT_FALSE(bar->timer().running());
}

TEST_F(ArvStsBarTest, DevicePanelShowsTheCommandObjectName) {
    // With an empty name, clicking the panel shows nothing.
    ui::clickPanel(bar->stsBar(), panelIndex("Device"));  // empty name: nothing
    EXPECT_TRUE(boxes().empty());
    bar->setCommandObjectName("Net/Sub/Dev");
    EXPECT_EQ(panel("Device"), "Net/Sub/Dev");
    ui::clickPanel(bar->stsBar(), panelIndex("Device"));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].request.text, "Net/Sub/Dev");
    EXPECT_EQ(boxes()[0].request.title, "Device Name");
    EXPECT_EQ(boxes()[0].request.icon, ui::vbInformation);
}

TEST_F(ControlsTest, ArvStsBarByIdentifierAndMemberNames) {
    auto bar = create("WcxDevCtrs.ArvStsBar");
    ASSERT_NE(bar, nullptr);
    bar->put("Container", "fMain");
    bar->put("DeviceState", "Cnfg Online");
    bar->put("CommandObjectName", "Dev");
    bar->put("MonitorEnabled", true);
    EXPECT_EQ(bar->get("DeviceState"), "Cnfg Online");
    // Member names are matched without regard to case.
    EXPECT_EQ(bar->get("monitorenabled"), true);
    auto& sts = static_cast<ui::StatusBar&>(host->control("stsBar"));
    EXPECT_EQ(sts.panel("Device").text, "Dev");
    EXPECT_EQ(sts.panel("MonitorEnabled").text, "M");
}

}  // namespace
