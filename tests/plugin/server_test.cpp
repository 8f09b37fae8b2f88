// The plug-in through the real executable and socket: a director script configures a device,
// two directors share one process, and the last release with the window hidden ends it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/automation/activation.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/connection.h"
#include "platform/automation/run_files.h"
#include "platform/automation/script_runner.h"
#include "platform/registry/registry.h"
#include "tests/support/test_home.h"
#include "text/apply_language.h"

namespace {

// Names the class for the registration lookups and, through automation::runFile, the server's run
// files: its ".pid" lock file and its ".sock" socket.
constexpr const char* kProgId = "Korvane_MBX_440.QBXPlugInAPI";

// Ends every entry with a newline, so a script or an expected answer of n entries is n lines; for
// example lines({"ok", "ok false"}) gives "ok\nok false\n".
std::string lines(std::initializer_list<const char*> ls) {
    std::string s;
    for (const char* l : ls) s += std::string(l) + "\n";
    return s;
}

// Gives each test a fresh TestHome holding the device "Demo/Floor 1/MBX 1", an english language
// setting under the plug-in key, and the executable registered as the class's server.
class PlugInServerTest : public ::testing::Test {
  protected:
    PlugInServerTest() {
        // Set in this process so that processes started from it afterwards inherit them; this has
        // to happen before the first script or createObject.
        setenv("QBX_VIRTUAL_CLOCK", "1", 1);
        setenv("QBX_HEADLESS", "1", 1);
        home.addVariantDevice("Demo", "Floor 1", "MBX 1", 9);
        // The language a registration with "/english" writes.
        platform::Registry::instance().setString(platform::Hive::Machine, text::kPlugInKey,
                                                 "Language", "english");
        // The executable registers itself as the class's server.
        const std::string command = std::string("'") + KORVANE_EXE + "' /regserver";
        // The quotes keep an executable path with spaces as one shell word; 0 means the
        // registration command exited with status 0.
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    // tryLock fails only while another holder has the pid lock, which is the case while a server
    // runs.
    ~PlugInServerTest() override {
        // A server left running by a failed test is stopped by its process id.
        const auto pidFile = automation::runFile(kProgId, ".pid");
        automation::FileLock lock(pidFile);
        if (!lock.tryLock()) {
            const int pid = std::atoi(automation::FileLock::read(pidFile).c_str());
            // The pid > 0 check skips an empty or unreadable pid file, where atoi gives 0; kill
            // with pid 0 would signal this test's own process group.
            if (pid > 0) kill(pid, SIGTERM);
        }
    }

    // True once the server process has ended (it holds its pid lock while it runs).
    static bool serverEnded() {
        // Waits a bounded time, passing 20000 to lockWithin; the lock is gained only once the
        // server has let go of it, so false means the process was still alive.
        automation::FileLock lock(automation::runFile(kProgId, ".pid"));
        return lock.lockWithin(20000);
    }
    // Unlike serverEnded this does not wait, so it can check that a step just taken left the
    // process alive.
    static bool serverRunning() {
        automation::FileLock lock(automation::runFile(kProgId, ".pid"));
        return !lock.tryLock();
    }

    // runScript writes one answer line per command to out; failures takes its return value, which
    // the tests compare with the number of "error" lines.
    std::string run(const std::string& script, int& failures) {
        std::istringstream in(script);
        std::ostringstream out;
        failures = automation::runScript(in, out);
        return out.str();
    }

    netdb::testing::TestHome home;
};

TEST_F(PlugInServerTest, ADirectorScriptConfiguresADeviceAndTheLastReleaseEndsTheRun) {
    // The class is found because the fixture's constructor ran /regserver.
    EXPECT_TRUE(automation::lookupClass(kProgId).has_value());
    int failures = 0;
    const std::string out = run(lines({
                                    "create p Korvane_MBX_440.QBXPlugInAPI",
                                    "get p Name",
                                    "put p networkName \"Demo\"",
                                    "call p SendCommand 13 7 \"Demo/Floor 1/MBX 1\"",
                                    "get p networkName",
                                    "get p Visible",
                                    "put p Height 300",
                                    "get p Height",
                                    "put p DevelopmentProgramId \"ABC\"",
                                    "get p DevelopmentProgramId",
                                    "call p SendCommand 14 7 \"Demo/Floor 1/MBX 1\"",
                                    "call p SendCommand 13 5 \"Demo/Floor 1/MBX 1\"",
                                    "call p SendCommand 13 7 \"Demo/MBX 1\"",
                                    "put p networkName \"Nowhere\"",
                                    "put p Version \"2.0\"",
                                    "ui get fMain Me Caption",
                                    "ui get fMain txtnci(97) Visible",
                                    "release p",
                                }),
                                failures);
    // One answer per command, in order. A new object reports Visible false; the "error" lines come
    // from the unsupported command 14, the object type 5, the path without a floor, the unknown
    // network and the read-only Version. The ui gets still answer while the window is hidden.
    EXPECT_EQ(out, lines({
                       "ok",
                       "ok \"Korvane_MBX-440\"",
                       "ok",
                       "ok",
                       "ok \"Demo\"",
                       "ok false",
                       "ok",
                       "ok 300",
                       "ok",
                       "ok \"\"",
                       "error 20003 Korvane_MBX-440|Command not supported",
                       "error 20004 Korvane_MBX-440|Object type not supported for this command",
                       "error 20005 Korvane_MBX-440|Object not found",
                       "error 20006 Korvane_MBX-440|Cannot open the network Nowhere",
                       "error 20002 Korvane_MBX-440|Attempt to write to read-only property",
                       "ok \"Korvane Controls Ltd    \"",
                       "ok true",
                       "ok",
                   }));
    // Five of the answers are errors, so failures counts exactly those five.
    EXPECT_EQ(failures, 5);
    // Releasing the only object, with its window hidden, ends the server process.
    EXPECT_TRUE(serverEnded());
}

// A script shows a channel page and picks the push-button sensor as its device type: the
// button functions replace the temperature range and nvoMultiOut_1 becomes SNVT_setting, whose
// descriptor lands in the hidden field of the row.
TEST_F(PlugInServerTest, AScriptSelectsAChannelPageAndItsDeviceType) {
    int failures = 0;
    const std::string out = run(lines({
                                    "create p Korvane_MBX_440.QBXPlugInAPI",
                                    "put p networkName \"Demo\"",
                                    "call p SendCommand 13 7 \"Demo/Floor 1/MBX 1\"",
                                    "ui tab fMain tabData 2",
                                    "put p Visible true",
                                    "ui tab fMain tabData \"Sensor 1\"",
                                    "ui set fMain cmb_display(72) ListIndex 7",
                                    "ui get fMain frm_temp(0) Visible",
                                    "ui get fMain frm_button(0) Visible",
                                    "ui get fMain cmb_display(81) Text",
                                    "ui get fMain txtnci(20) Text",
                                    "ui get fMain txtnci(23) Text",
                                    "put p Visible false",
                                    "release p",
                                }),
                                failures);
    // The first ui tab fails with 1004 because fMain is not yet shown; once Visible is true, a tab
    // can be chosen by its caption as well as by its number.
    EXPECT_EQ(out, lines({
                       "ok",
                       "ok",
                       "ok",
                       "error 1004 ui|fMain.tabData is on a form that is not shown",
                       "ok",
                       "ok",
                       "ok",
                       "ok false",
                       "ok true",
                       "ok \"SNVT_setting\"",
                       "ok \"PID 0:0:0:0:0:0:0:0, Scope 0, Index 117, NVT_CAT_STRUCT, 4 bytes, "
                       "A=1, B=0, C=0\"",
                       "ok \"5\"",
                       "ok",
                       "ok",
                   }));
    // Only the tab request sent before the window was shown counts as a failure.
    EXPECT_EQ(failures, 1);
    // Hiding the window before the release lets the process end, as in the first test.
    EXPECT_TRUE(serverEnded());
}

// Live values headless: the plug-in's process runs the simulated device on the virtual clock;
// channel 0's sensor sends every 10 s, channel 1's was silenced with `qbx sim silence` and
// shows its alarm once the receive time (one minute) has passed.
TEST_F(PlugInServerTest, AScriptWatchesValuesChangeAndASilencedSensorsAlarm) {
    const std::string path = "Demo/Floor 1/MBX 1";
    // Runs the QBX command line with its output discarded and returns std::system's status, so 0
    // means success.
    auto qbx = [](const std::string& args) {
        const std::string command = std::string("'") + QBX_EXE + "' " + args + " >/dev/null";
        return std::system(command.c_str());
    };
    // These device settings are made before the plug-in opens the device, so the first SendCommand
    // 13 already reads them.
    ASSERT_EQ(qbx("cp set '" + path + "' F:0/C:3:43 1"), 0);
    ASSERT_EQ(qbx("cp set '" + path + "' F:1/C:3:39 01,02,03,04"), 0);
    ASSERT_EQ(qbx("cp set '" + path + "' F:1/C:3:42 7"), 0);  // a temperature sensor
    ASSERT_EQ(qbx("cp set '" + path + "' F:2/C:3:39 01,02,03,05"), 0);
    ASSERT_EQ(qbx("sim fault '" + path + "' --telegram-period 10000"), 0);
    // Silences channel 1's sensor, so no telegrams reach that channel while the later ui advance
    // steps run.
    ASSERT_EQ(qbx("sim silence '" + path + "' 1"), 0);
    int failures = 0;
    const std::string out = run(lines({
                                    "create p Korvane_MBX_440.QBXPlugInAPI",
                                    "put p networkName \"Demo\"",
                                    "call p SendCommand 13 7 \"Demo/Floor 1/MBX 1\"",
                                    "put p Visible true",
                                    "ui tab fMain tabData 2",
                                    "ui advance 6000",
                                    "ui get fMain txtNvo(1) Text",
                                    "ui advance 70000",
                                    "ui get fMain txtNvo(1) Text",
                                    "ui get fMain lbl_alarm(0) Caption",
                                    "ui get fMain lbl_alarm(1) Caption",
                                    "ui get fMain pic_alarm(1) Visible",
                                    "put p Visible false",
                                    "release p",
                                }),
                                failures);
    // The script's whole output goes into the failure message, so a failed command can be read off
    // directly.
    EXPECT_EQ(failures, 0) << out;
    std::istringstream in(out);
    std::vector<std::string> got;
    // Splits the answers into lines. The 14 commands give got[6] as the field after 6000, got[8]
    // after 70000 more, and got[9] to got[11] as the two alarm captions and the alarm picture.
    for (std::string l; std::getline(in, l);) got.push_back(l);
    ASSERT_EQ(got.size(), 14u) << out;
    EXPECT_NE(got[6], "ok \"\"") << "the first poll shows the sensor's value";
    EXPECT_NE(got[8], got[6]) << "the value changes with the sensor's telegrams";
    EXPECT_EQ(got[9], "ok \"Sensor sends\"");
    // 70000 is more than the one-minute receive time, so only the silenced channel 1 shows its
    // alarm.
    EXPECT_EQ(got[10], "ok \"Sensor doesn't send\"");
    EXPECT_EQ(got[11], "ok true");
    EXPECT_TRUE(serverEnded());
}

// Both directors reach one process: a value put through one connection is read back through the
// other.
TEST_F(PlugInServerTest, TwoDirectorsShareOneProcessUntilBothAreGone) {
    auto first = automation::createObject(kProgId);
    first->put("networkName", "Demo");
    // A second director with its own connection, which it drops without releasing.
    auto second = automation::Connection::open(automation::runFile(kProgId, ".sock"));
    auto other = second->createObject(kProgId);
    EXPECT_EQ(other->get("networkName"), "Demo");
    other.reset();
    // Dropping the connection with its object still unreleased must not end the process while
    // first still holds an object.
    second.reset();
    EXPECT_TRUE(serverRunning());
    EXPECT_EQ(first->get("networkName"), "Demo");

    // A visible window keeps the process after the last release...
    first->put("Visible", true);
    // Releasing the last object while its window is visible keeps the process running.
    first.reset();
    EXPECT_TRUE(serverRunning());
    // ...until a director hides it and lets go again.
    auto last = automation::createObject(kProgId);
    // The new object attaches to the same process, so it sees the window that first left visible.
    EXPECT_EQ(last->get("Visible"), true);
    last->put("Visible", false);
    last.reset();
    // With the window hidden, this release is the last one and the process ends.
    EXPECT_TRUE(serverEnded());
}

TEST_F(PlugInServerTest, CommandLineRegistersAndRemovesTheServer) {
    const std::string exe = std::string("'") + KORVANE_EXE + "'";
    // /unregserver removes the class, so lookupClass finds nothing until /regserver writes it
    // again.
    EXPECT_EQ(std::system((exe + " /unregserver").c_str()), 0);
    EXPECT_FALSE(automation::lookupClass(kProgId).has_value());
    EXPECT_EQ(std::system((exe + " /regserver").c_str()), 0);
    // canonical resolves the executable's path to an absolute form without symbolic links, which
    // is the form the registration stores as localServer.
    EXPECT_EQ(automation::lookupClass(kProgId)->localServer,
              std::filesystem::canonical(KORVANE_EXE).string());
    EXPECT_EQ(automation::lookupClass(kProgId)->description, "Korvane_MBX-440 QBX Plug-in");
}

}  // namespace
