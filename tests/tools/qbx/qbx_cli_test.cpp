// The qbx executable end to end, in a temporary home: init, networks, devices of every variant,
// values, registry, and errors that print one line and change nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/paths.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {
// `status` is the exit code, or -1 when the process did not exit normally; `out` and `err` hold
// its captured stdout and stderr.
struct Result {
    int status;
    std::string out, err;
};

class QbxCli : public ::testing::Test {
  protected:
    // Runs qbx with --home and the arguments (each quoted for the shell).
    Result qbx(const std::vector<std::string>& args) {
        // QBX_DATA_DIR points the executable at the data folder in the source tree, and `--home`
        // points it at a folder inside the temporary folder, so no test touches a real home.
        std::string cmd = std::string("QBX_DATA_DIR='") + QBX_TEST_SOURCE_DIR + "/data' '" +
                          QBX_EXE + "' --home '" + (home / "h").string() + "'";
        for (const auto& a : args) cmd += " '" + a + "'";
        // Both streams go to files that each call overwrites, so the returned text belongs to this
        // call only.
        cmd += " >'" + (home / "out").string() + "' 2>'" + (home / "err").string() + "'";
        // `std::system` returns a wait status, and WIFEXITED/WEXITSTATUS turn it into the exit
        // code the tests compare.
        int rc = std::system(cmd.c_str());
        return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, platform::readFile(home / "out"),
                platform::readFile(home / "err")};
    }
    // Expects exit status 0 and parses stdout as JSON; output that is not JSON makes `parse`
    // throw, which fails the test.
    nlohmann::json json(const std::vector<std::string>& args) {
        auto r = qbx(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out);
    }
    // Declared before `home`, so it is initialised first and `home` can take its path.
    test_support::TempFolder folder{"cli"};
    const fs::path home = folder.path();
};

// Counts newline characters, so a one-line message ending in "\n" gives 1.
size_t lines(const std::string& s) {
    return static_cast<size_t>(std::count(s.begin(), s.end(), '\n'));
}
}  // namespace

TEST_F(QbxCli, InitNetworkAndDevicesOfEveryVariant) {
    // Sets "." as the decimal separator; the registry read below must return it after the second
    // `init`.
    ASSERT_EQ(qbx({"init", "--decimal-separator", "."}).status, 0);
    auto again = json({"init", "--json"});  // idempotent, keeps the separator
    // The test expects three XIF entries reported as installed.
    EXPECT_EQ(again["xifInstalled"].size(), 3u);
    EXPECT_EQ(qbx({"registry", "get", "user", "Control Panel\\International", "sDecimal"}).out,
              ".\n");
    // The machine key must point at the platform folder inside this test's home.
    EXPECT_EQ(qbx({"registry", "get", "machine", "SOFTWARE\\Fieldara", "Fieldara Path"}).out,
              (home / "h" / "platform").string() + "\n");
    EXPECT_TRUE(fs::exists(home / "h/platform/Import/Korvane/MBX-440/mbxn_9_1_02/mbxn_9_1_02.XIF"));
    EXPECT_TRUE(fs::is_directory(home / "h/platform/Types"));

    ASSERT_EQ(qbx({"network", "create", "Demo"}).status, 0);
    // One device of each of the variants 8, 9 and 13 is added on Floor 1.
    for (const char* v : {"8", "9", "13"})
        ASSERT_EQ(qbx({"device", "add", "Demo", "Floor 1", std::string("MBX ") + v, "--variant", v})
                      .status,
                  0);
    // A fourth device on another subsystem with state 6 and not commissioned; the list below is
    // expected to show it last.
    ASSERT_EQ(qbx({"device", "add", "Demo", "Floor 2", "Off", "--variant", "9", "--state", "6",
                   "--uncommissioned"})
                  .status,
              0);
    auto list = json({"device", "list", "Demo", "--json"});
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3]["stateCode"], 6);
    EXPECT_EQ(list[3]["commissioned"], false);
    EXPECT_EQ(json({"network", "list", "--json"})[0]["devices"], 4);

    // Every variant has 98 properties, and the first one has the same reference; variant 8 has 59
    // network variables and variants 9 and 13 have 60.
    for (auto [name, nvs] : {std::pair{"MBX 8", 59}, {"MBX 9", 60}, {"MBX 13", 60}}) {
        auto dev = json({"device", "show", std::string("Demo/Floor 1/") + name, "--json"});
        EXPECT_EQ(dev["properties"].size(), 98u) << name;
        EXPECT_EQ(dev["variables"].size(), static_cast<size_t>(nvs)) << name;
        EXPECT_EQ(dev["properties"][0]["reference"], "F:0/C:3:40");
    }
}

TEST_F(QbxCli, ValuesAndErrorsThatChangeNothing) {
    ASSERT_EQ(qbx({"init"}).status, 0);
    ASSERT_EQ(qbx({"network", "create", "Demo"}).status, 0);
    ASSERT_EQ(qbx({"device", "add", "Demo", "Sub", "Dev", "--variant", "9"}).status, 0);
    const std::string dev = "Demo/Sub/Dev";

    // Without `--decimal-separator`, values use a comma; "18,5" is echoed with two decimals as
    // "18,50".
    EXPECT_EQ(qbx({"cp", "set", dev, "F:0/C:3:40", "18,5"}).out, "18,50\n");
    EXPECT_EQ(qbx({"cp", "set", dev, "F:0/C:3:71", "2,5", "--element", "3"}).status, 0);
    EXPECT_EQ(qbx({"cp", "get", dev, "F:0/C:3:71", "--element", "3"}).out, "2,5\n");
    // Binding variable 23 gives one connection, and unbinding brings the count back to 0.
    EXPECT_EQ(json({"nv", "bind", dev, "23", "--json"})["connections"], 1);
    EXPECT_EQ(json({"nv", "unbind", dev, "23", "--json"})["connections"], 0);

    // `status` is 1 for a refused operation and 2 for a wrong command line; `mentions` is text
    // that stderr must contain.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string mentions;
    } cases[] = {
        {{"cp", "set", dev, "F:0/C:3:40", "warm"}, 1, "SNVT_temp_p"},
        {{"cp", "set", dev, "F:0/C:3:40", "500"}, 1, "500"},
        {{"cp", "get", dev, "F:0/C:9:40"}, 1, "F:0/C:9:40"},
        {{"cp", "get", "Demo/Sub", "F:0/C:3:40"}, 2, "NETWORK/SUBSYSTEM/DEVICE"},
        {{"nv", "get", "Demo/Sub/Nobody", "5"}, 1, "\"Nobody\""},
        {{"device", "add", "Demo", "Sub", "Dev", "--variant", "9"}, 1, "already exists"},
        {{"device", "add", "Demo", "Other", "X", "--variant", "7"}, 2, "--variant"},
        {{"network", "create", "Demo"}, 1, "already exists"},
        {{"registry", "get", "users", "X"}, 2, "\"users\""},
        {{"device", "list", "Demo", "--colour"}, 2, "--colour"},
    };
    for (const auto& c : cases) {
        auto r = qbx(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args[1] << ": " << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        // A refused operation must report on exactly one stderr line.
        if (c.status == 1) {
            EXPECT_EQ(lines(r.err), 1u) << r.err;
        }
    }
    // "18,50" is the value set before the cases, so neither the "warm" nor the "500" write changed
    // it.
    EXPECT_EQ(qbx({"cp", "get", dev, "F:0/C:3:40"}).out, "18,50\n")
        << "refused writes changed nothing";
    EXPECT_EQ(json({"device", "list", "Demo", "--json"}).size(), 1u);
    // 60 variables is the variant 9 count, so the device is the one added before the cases and not
    // the refused "X".
    EXPECT_EQ(json({"device", "show", dev, "--json"})["variables"].size(), 60u)
        << "no subsystem or device was left behind";

    // Creates the nested key A\B\C, then deletes only A.
    ASSERT_EQ(qbx({"registry", "set", "machine", "A\\B\\C", "v", "1"}).status, 0);
    ASSERT_EQ(qbx({"registry", "delete", "machine", "A"}).status, 0);
    EXPECT_EQ(qbx({"registry", "get", "machine", "A\\B"}).status, 1) << "subkeys went with it";
}

// A director script creates the status bar by identifier, obtains a device object from the
// network database service and hands it over; the block's in-exception answer that
// `qbx sim status` set in another process shows in the status bar.
TEST_F(QbxCli, ScriptHandsADeviceObjectToTheStatusBar) {
    ASSERT_EQ(qbx({"init"}).status, 0);
    ASSERT_EQ(qbx({"network", "create", "Demo"}).status, 0);
    ASSERT_EQ(qbx({"device", "add", "Demo", "Floor 1", "Room 1", "--variant", "9"}).status, 0);
    // Sets the device's NodeObject to in exception, which the status bar must show below.
    ASSERT_EQ(
        qbx({"sim", "status", "Demo/Floor 1/Room 1", "NodeObject", "--exception", "on"}).status, 0);
    fs::path script = home / "bar.qbx";
    // Eleven commands, one output line each; out[3] answers `get dev Name`, out[5] to out[7]
    // answer the three lines that follow, and out[8] to out[10] answer the last three, which are
    // expected to fail.
    std::ofstream(script) << "create bar WcxDevCtrs.ArvStsBar\n"
                             "create os QBX.ObjectServer\n"
                             "set dev call os AppDevice \"Demo/Floor 1/Room 1\"\n"
                             "get dev Name\n"
                             "put bar DeviceState \"Cnfg Online\"\n"
                             "put bar TheAppDevice @dev\n"
                             "get bar TheAppDevice\n"
                             "ui get ArvStsBar stsBar Panels\n"
                             "put bar TheAppDevice 5\n"
                             "put bar TheAppDevice @nobody\n"
                             "set x get dev Name\n";
    auto r = qbx({"script", script.string()});
    // The expected exit status is 3, as three of the script's lines fail.
    EXPECT_EQ(r.status, 3) << r.out << r.err;
    std::vector<std::string> out;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    ASSERT_EQ(out.size(), 11u) << r.out;
    EXPECT_EQ(out[3], "ok \"Room 1\"");
    EXPECT_EQ(out[5], "ok");
    EXPECT_EQ(out[6], "ok object");
    ASSERT_EQ(out[7].rfind("ok ", 0), 0u) << out[7];
    // `substr(3)` skips "ok ", leaving the panels as a JSON array of objects with "key" and
    // "text".
    auto panels = nlohmann::json::parse(out[7].substr(3));
    std::map<std::string, std::string> text;
    for (const auto& p : panels) text[p["key"]] = p["text"];
    EXPECT_EQ(text["Device"], "Room 1");
    EXPECT_EQ(text["UnifexObject"], "NodeObject");
    // The status panel text carries four leading spaces.
    EXPECT_EQ(text["Status"], "    In Exception");
    // Only the start of each error line is checked: the code, then the source, then "|".
    EXPECT_EQ(out[8].rfind("error 13 WcxDevCtrs.ArvStsBar|", 0), 0u) << out[8];
    EXPECT_EQ(out[9].rfind("error 1001 qbx|", 0), 0u) << out[9];
    EXPECT_EQ(out[10].rfind("error 13 qbx|", 0), 0u) << out[10];
}

// The fleet commands through the executable: their exit statuses (0 equal or all written, 1
// different or failed, 2 a wrong command line) on the demo network.
TEST_F(QbxCli, ConfigVerbsAnswerWithTheirExitStatus) {
    ASSERT_EQ(qbx({"init"}).status, 0);
    ASSERT_EQ(qbx({"demo-network"}).status, 0);
    const std::string office1 = "Demo/Ground floor/Office 0.01";
    const std::string office2 = "Demo/Ground floor/Office 0.02";
    const std::string set = (home / "office.json").string();
    ASSERT_EQ(qbx({"config", "export", office2, set}).status, 0);
    // The set was just exported from `office2`, so comparing them gives status 0.
    EXPECT_EQ(qbx({"config", "diff", set, office2}).status, 0);
    auto differ = qbx({"config", "diff", office1, set, "--json"});
    EXPECT_EQ(differ.status, 1) << differ.err;
    // A difference gives status 1, and `--json` prints a non-empty list of differences.
    EXPECT_GT(nlohmann::json::parse(differ.out).size(), 0u);

    // A set with a new setpoint limit, applied to one device; then to one that does not answer.
    auto doc = nlohmann::json::parse(platform::readFile(set));
    // Changes the first row's value; the read back below shows that this row is F:0/C:3:40.
    doc["rows"][0]["value"] = "-2,00";
    std::ofstream(set) << doc.dump();
    EXPECT_EQ(qbx({"config", "apply", set, office2}).status, 0);
    EXPECT_EQ(qbx({"cp", "get", office2, "F:0/C:3:40"}).out, "-2,00\n");
    // `check` over the whole network against the set gives status 1, and its output must contain
    // `office2` followed by two spaces.
    auto check = qbx({"config", "check", "Demo", "--against", set});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find(office2 + "  "), std::string::npos) << check.out;

    // With answers off, `office1` fails, while `office2` already holds the set's values and is
    // reported unchanged.
    ASSERT_EQ(qbx({"sim", "fault", office1, "--answer", "off"}).status, 0);
    auto failed = qbx({"config", "apply", set, office1, office2});
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.out.find(office1 + ": failed"), std::string::npos) << failed.out;
    EXPECT_NE(failed.out.find(office2 + ": unchanged"), std::string::npos) << failed.out;
    ASSERT_EQ(qbx({"sim", "fault", office1, "--reset", "--answer", "on"}).status, 0);
    // `--retry-failed` takes its devices from the failed list, so only `office1` is written this
    // time.
    auto retried = qbx({"config", "apply", set, "--retry-failed", "--json"});
    EXPECT_EQ(retried.status, 0) << retried.err;
    auto results = nlohmann::json::parse(retried.out);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["device"], office1);
    EXPECT_EQ(results[0]["result"], "written");

    // Every case is a wrong command line, giving status 2, and stderr must name the offending
    // part.
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    } usage[] = {
        {{"config", "apply", set, office1, "--bogus"}, "--bogus"},
        {{"config", "diff", set}, "B"},
        {{"config", "check", "Demo"}, "--against"},
        {{"config", "export", office1, set, "--format", "xml"}, "xml"},
        {{"config", "diff", (home / "none.par").string(), office1}, "none.par"},
    };
    for (const auto& c : usage) {
        auto r = qbx(c.args);
        EXPECT_EQ(r.status, 2) << c.mentions << ": " << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
    // `--help` exits with 0 and lists these options on stdout.
    auto help = qbx({"config", "apply", "--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--dry-run", "--retry-failed", "--all", "--template"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

// Ctrl-C during an apply: the device being written stops after its current value, the others
// are not reached, and the list for --retry-failed holds all of them.
TEST_F(QbxCli, AnInterruptStopsTheApplyAndSaysWhatWasNotWritten) {
    ASSERT_EQ(qbx({"init"}).status, 0);
    ASSERT_EQ(qbx({"demo-network"}).status, 0);
    const std::string office1 = "Demo/Ground floor/Office 0.01";
    const std::string set = (home / "office.par").string();
    ASSERT_EQ(qbx({"config", "export", "Demo/Ground floor/Office 0.02", set}).status, 0);
    // Slow devices: reading one takes about two seconds.
    for (const char* dev : {"Office 0.01", "Reception"})
        ASSERT_EQ(qbx({"sim", "fault", std::string("Demo/Ground floor/") + dev, "--latency", "20"})
                      .status,
                  0);
    // Runs qbx in the background, sends SIGINT after one second while the first device is still
    // being read, then waits; `2>&1` puts both streams in one file.
    const std::string cmd = std::string("'") + QBX_EXE + "' --home '" + (home / "h").string() +
                            "' config apply '" + set + "' '" + office1 +
                            "' 'Demo/Ground floor/Reception' >'" + (home / "out").string() +
                            "' 2>&1 & pid=$!; sleep 1; kill -INT $pid; wait $pid";
    const int rc = std::system(cmd.c_str());
    const std::string out = platform::readFile(home / "out");
    EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 1) << out;
    // "0 of" means the interrupt came before the first value was written.
    EXPECT_NE(out.find(office1 + ": stopped after 0 of "), std::string::npos) << out;
    EXPECT_NE(out.find("Reception: not reached"), std::string::npos) << out;
    // The failed list holds both devices, one per line, the interrupted one first.
    EXPECT_EQ(platform::readFile(home / "h/fleet/apply-failed.txt"),
              office1 + "\nDemo/Ground floor/Reception\n");
}
