// qbx sim and qbx demo-network as separate processes acting on the devices of a simulator that
// runs here, the way a second terminal acts on a running plug-in.

#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/paths.h"
#include "platform/netdb/sim/block_status.h"
#include "tests/platform/netdb/sim/sim_fixture.h"

namespace netdb::sim::testing {
namespace {

// Runs the real qbx executable as a child process with --home pointing at the fixture's temporary
// home, so each command acts on the same devices the test reads and drives through the virtual
// clock.
class SimCli : public SimTest {
  protected:
    // status is the child's exit code, or -1 when it did not exit normally; out holds its stdout
    // and stderr together.
    struct Result {
        int status;
        std::string out;
    };
    // Each argument is wrapped in single quotes so blanks in paths such as "Net/Floor/MBX 1" stay
    // one argument; both streams go to qbx.out in the home, which each call overwrites, so out
    // always belongs to the latest command.
    Result qbx(const std::vector<std::string>& args) {
        auto out = home.path() / "qbx.out";
        std::string cmd = std::string("'") + QBX_EXE + "' --home '" + home.path().string() + "'";
        for (const auto& a : args) cmd += " '" + a + "'";
        cmd += " >'" + out.string() + "' 2>&1";
        int rc = std::system(cmd.c_str());
        // The file is read only after std::system returns, when the child has finished writing it.
        return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, platform::readFile(out)};
    }
    // ASSERT_EQ returns only from this helper, so a failed command is reported with its output but
    // the calling test keeps going.
    void ok(const std::vector<std::string>& args) {
        auto r = qbx(args);
        ASSERT_EQ(r.status, 0) << r.out;
    }
};

// Each subcommand is followed by a check of its effect; where the simulator must react, the
// virtual clock is advanced first.
TEST_F(SimCli, ASecondProcessPlaysTheSensorsOfRunningDevices) {
    auto d = addDevice("MBX 1", 9);
    setCp(*d, sensorIdRef(4), "1,2,3,4");
    startSimulator();
    const std::string path = "Net/Floor/MBX 1";

    // The learn request on channel 3 is raised before the command, so the command answers a
    // pending request; afterwards the request bits are cleared and nvoLearnId holds the ID in
    // canonical hex, "0A,1B,2C,3D" becoming "a,1b,2c,3d".
    nv(*d, kNviLearn)->SetValue(stateText({3}));
    ok({"sim", "learn", path, "3", "0A,1B,2C,3D"});
    loop.advance(1000);
    EXPECT_EQ(value(*d, kNviLearn), stateText({}));
    EXPECT_EQ(value(*d, kNvoLearnId), "a,1b,2c,3d");

    setCp(*d, "F:0/C:3:43", "1");
    ok({"sim", "silence", path, "4"});
    // A silenced sensor shows up as bit 4 of the alarm-sensor variable only once enough virtual
    // time has passed; after talk it is cleared within 1000.
    loop.advance(60000);
    EXPECT_EQ(value(*d, kNvoAlarmSensor), stateText({4}));
    ok({"sim", "talk", path, "4"});
    loop.advance(1000);
    EXPECT_EQ(value(*d, kNvoAlarmSensor), stateText({}));

    // --fail-read-every 1 makes every read of a network variable throw platform::Error until
    // --reset clears the fault.
    ok({"sim", "fault", path, "--fail-read-every", "1"});
    EXPECT_THROW(value(*d, nvoHvacTemp(0)), platform::Error);
    ok({"sim", "fault", path, "--reset"});
    EXPECT_NO_THROW(value(*d, nvoHvacTemp(0)));

    ok({"sim", "state", path, "6", "--commissioned", "off"});
    EXPECT_EQ(d->StateCode(), 6);
    EXPECT_FALSE(d->Commissioned());

    // One status command sets several object status flags and the alarm fields of a single block
    // at once; each is read back from that block.
    ok({"sim", "status", path, "Sensor[1]", "--set", "in_alarm,locked_out", "--exception", "on",
        "--alarm-present", "on", "--alarm-type", "9", "--alarm-priority", "2"});
    auto block = d->Interface().UnifexObjects().Item("Sensor[1]");
    EXPECT_TRUE(statusOf(block).Flag("in_alarm"));
    EXPECT_TRUE(statusOf(block).Flag("locked_out"));
    EXPECT_TRUE(statusOf(block).InException());
    EXPECT_EQ(alarmOf(block).AlarmType(), 9);
    EXPECT_EQ(alarmOf(block).PriorityLevel(), 2);
}

// The simulator is not started: each bad command must exit non-zero with output containing the
// expected phrase, and afterwards the device's simulator settings must still equal the defaults,
// with no presses queued, so a rejected command writes nothing.
TEST_F(SimCli, BadArgumentsChangeNothingAndSayWhy) {
    auto d = addDevice("MBX 1", 9);
    const std::string path = "Net/Floor/MBX 1";
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    for (const Case& c : std::vector<Case>{
             {{"sim", "learn", path, "9", "1,2,3,4"}, "the channel is 0 to 8"},
             {{"sim", "learn", path, "1", "1,2,3"}, "UNVT_str_hex4"},
             {{"sim", "fault", path, "--fail-read-probability", "2"}, "from 0 to 1"},
             {{"sim", "status", path, "Sensor[0]", "--set", "bogus"}, "no object status flag"},
             {{"sim", "silence", "Net/Floor/Nobody", "1"}, "Nobody"},
         }) {
        auto r = qbx(c.args);
        // The subcommand name identifies the failing case.
        EXPECT_NE(r.status, 0) << c.args[1];
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    EXPECT_EQ(settings().device(d->id()), DeviceSettings{});
    EXPECT_TRUE(settings().takePresses(d->id()).empty());
}

// demo-network builds a system "Demo"; its JSON listing must show at least 8 devices across at
// least two subsystems, exactly three program IDs, and exactly one device each with state code 6
// and uncommissioned.
TEST_F(SimCli, DemoNetworkIsListed) {
    ok({"demo-network"});
    auto r = qbx({"device", "list", "Demo", "--json"});
    ASSERT_EQ(r.status, 0) << r.out;
    auto devices = nlohmann::json::parse(r.out);
    ASSERT_GE(devices.size(), 8u);
    std::set<std::string> subsystems, programs;
    int offline = 0, uncommissioned = 0;
    for (auto& dev : devices) {
        subsystems.insert(dev["subsystem"].get<std::string>());
        programs.insert(dev["programId"].get<std::string>());
        // Each comparison yields a bool that adds 0 or 1 to the count.
        offline += dev["stateCode"] == 6;
        uncommissioned += dev["commissioned"] == false;
    }
    EXPECT_GE(subsystems.size(), 2u);
    EXPECT_EQ(programs.size(), 3u) << "all three variants";
    EXPECT_EQ(offline, 1);
    EXPECT_EQ(uncommissioned, 1);

    // One device reports a sensor that stopped sending, and keeps reporting it under the simulator.
    startSimulator();
    loop.advance(20000);
    int silent = 0;
    // Counts devices in state 4 whose alarm-sensor variable is not all zeros after 20000 of
    // virtual time; exactly one must qualify.
    for (auto& dev : home.system("Demo")->AppDevices().All())
        if (dev->StateCode() == 4 && value(*dev, kNvoAlarmSensor) != stateText({})) ++silent;
    EXPECT_EQ(silent, 1);

    // Without --replace a second run must fail and keep the network; with --replace it must
    // succeed.
    EXPECT_NE(qbx({"demo-network"}).status, 0) << "an existing network is kept";
    ok({"demo-network", "--replace"});
}

}  // namespace
}  // namespace netdb::sim::testing
