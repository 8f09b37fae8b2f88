// End to end through the real executables: a director script against the demo network changes a
// value of one device, selects the other devices of its template and applies; `qbx cp get` then
// reads the new value on all three.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/core/paths.h"
#include "platform/registry/registry.h"
#include "tests/support/test_home.h"
#include "text/apply_language.h"

namespace {

class TransferScriptTest : public ::testing::Test {
  protected:
    TransferScriptTest() {
        setenv("QBX_HEADLESS", "1", 1);
        platform::Registry::instance().setString(platform::Hive::Machine, text::kPlugInKey,
                                                 "Language", "english");
        EXPECT_EQ(std::system((std::string("'") + KORVANE_EXE + "' /regserver").c_str()), 0);
    }

    // Runs qbx with the arguments; returns its output, with the exit status in `status`.
    std::string qbx(const std::string& args, int& status) {
        const auto out = home.path() / "qbx.out";
        const std::string cmd = std::string("QBX_DATA_DIR='") + QBX_TEST_SOURCE_DIR + "/data' '" +
                                QBX_EXE + "' " + args + " >'" + out.string() + "' 2>&1";
        const int rc = std::system(cmd.c_str());
        status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        return platform::readFile(out);
    }

    netdb::testing::TestHome home;
};

TEST_F(TransferScriptTest, AValueAppliedToTheSelectedDevicesIsReadBackOnAll) {
    int status = 0;
    qbx("demo-network", status);
    ASSERT_EQ(status, 0);
    const auto script = home.writeFile("apply.qbx",
                                       "create p Korvane_MBX_440.QBXPlugInAPI\n"
                                       "put p networkName \"Demo\"\n"
                                       "call p SendCommand 13 7 \"Demo/Ground floor/Office 0.01\"\n"
                                       "put p Visible true\n"
                                       "ui set fMain txtnci(9) Text 7\n"
                                       "ui click fMain cmdGerAuswahl\n"
                                       "ui check fGeräteauswahl TreeView1 Ground floor\n"
                                       "ui check fGeräteauswahl TreeView1 Meeting rooms\n"
                                       "ui click fGeräteauswahl cmdFertig\n"
                                       "ui click fMain cmdApply\n"
                                       "ui get fMain txtnci(9) Text\n"
                                       "put p Visible false\n"
                                       "release p\n");
    const std::string out = qbx("script '" + script.string() + "'", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("ok \"7\""), std::string::npos) << out;
    // The devices of the opened device's template (variant 9), in two subsystems.
    for (const char* device : {"Demo/Ground floor/Office 0.01", "Demo/Ground floor/Office 0.02",
                               "Demo/Meeting rooms/Meeting A"}) {
        const std::string value = qbx(std::string("cp get '") + device + "' F:0/C:3:14", status);
        EXPECT_EQ(status, 0) << value;
        EXPECT_EQ(value, "7\n") << device;
    }
}

}  // namespace
