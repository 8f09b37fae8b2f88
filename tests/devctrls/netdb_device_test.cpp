// The status bar on an application device of the network database: blocks, state, and the
// status and alarm that the simulator's command line (`qbx sim status`, another process) sets
// on a block, read through the service.

#include "devctrls/netdb_device.h"

#include <cstdlib>

#include "devctrls/arv_sts_bar.h"
#include "platform/netdb/netdb.h"
#include "tests/devctrls/fixture.h"
#include "tests/support/test_home.h"

namespace devctrls_test {
namespace {

// `qbx sim status "Demo/Floor 1/MBX 1" ARGS` on the home.
void simStatus(const netdb::testing::TestHome& db, const std::string& args) {
    std::string cmd = std::string("'") + QBX_EXE + "' --home '" + db.path().string() +
                      "' sim status 'Demo/Floor 1/MBX 1' " + args + " >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

TEST_F(ControlsTest, StatusBarFollowsTheServicesAnswers) {
    netdb::testing::TestHome db;
    auto device = db.addVariantDevice("Demo", "Floor 1", "MBX 1", 9);

    devctrls::ArvStsBar bar(*host);
    bar.setDeviceState("Cnfg Online");
    bar.setTheAppDevice(devctrls::statusBarDeviceOf(device));
    auto panel = [&](const char* key) { return bar.stsBar().panel(key).text; };
    EXPECT_EQ(panel("Device"), "MBX 1");
    EXPECT_EQ(panel("UnifexObject"), "NodeObject");
    EXPECT_EQ(panel("Status"), "    Normal");

    auto blocks = devctrls::statusBarDeviceOf(device)->blockNames();
    ASSERT_EQ(blocks.size(), 10u);
    EXPECT_EQ(blocks[9], "Sensor[8]");

    // In exception is the service's answer: no flag needed, and a flag alone does not make it.
    bar.setMonitorEnabled(true);
    simStatus(db, "NodeObject --exception on");
    platform::EventLoop::instance().advance(5000);
    EXPECT_EQ(panel("State"), "Online") << "state code 4 read from the device";
    EXPECT_EQ(panel("Status"), "    In Exception");
    simStatus(db, "NodeObject --exception off --set comm_failure");
    platform::EventLoop::instance().advance(5000);
    EXPECT_EQ(panel("Status"), "    Normal");

    // So is alarm present, whatever the in_alarm flag says; every read asks again.
    auto status = devctrls::statusBarDeviceOf(device)->blockStatus("Sensor[0]");
    simStatus(db, "Sensor[0] --set in_alarm");
    auto flags = status->read();
    EXPECT_TRUE(flags[devctrls::in_alarm]);
    EXPECT_FALSE(flags.alarmPresent);
    EXPECT_EQ(flags.objectId, 1);
    simStatus(db,
              "Sensor[0] --clear in_alarm --exception on --alarm-present on --alarm-type 9 "
              "--alarm-priority 2 --alarm-value 31.20");
    flags = status->read();
    EXPECT_FALSE(flags[devctrls::in_alarm]);
    EXPECT_TRUE(flags.inException);
    EXPECT_TRUE(flags.alarmPresent);

    auto fields = devctrls::statusBarDeviceOf(device)->blockAlarm("Sensor[0]")->read();
    EXPECT_EQ(fields.alarmType, 9);
    EXPECT_EQ(fields.priorityLevel, 2);
    EXPECT_EQ(fields.value, "31.20");
    bar.smnuObjects()[1].click();
    EXPECT_EQ(panel("Status"), "    In Exception");
    EXPECT_TRUE(bar.smnuView()[1].enabled());

    EXPECT_THROW(devctrls::statusBarDeviceOf(device)->blockStatus("Sensor[9]"), platform::Error);
}

}  // namespace
}  // namespace devctrls_test
