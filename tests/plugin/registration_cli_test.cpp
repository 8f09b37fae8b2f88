// The registration command line through the real executable: every row of the table, the
// refused newer version, and the registration window that an unknown command line opens, which
// ends cleanly on SIGTERM.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/automation/class_registry.h"
#include "platform/core/paths.h"
#include "platform/netdb/netdb.h"
#include "platform/registry/registry.h"
#include "tests/support/test_home.h"

// environ is passed to posix_spawn, so the child inherits QBX_HEADLESS and the rest of the test
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr const char* kKey = "SOFTWARE\\Fieldara\\WCX\\Plug-Ins\\Korvane_MBX-440";
constexpr const char* kProgId = "Korvane_MBX_440.QBXPlugInAPI";

class RegistrationCommandLineTest : public ::testing::Test {
  protected:
    RegistrationCommandLineTest() {
        // Set before any spawn, so every started program runs headless.
        setenv("QBX_HEADLESS", "1", 1);
        // One variant-9 device gives registration and command 50 a template to work on in "Demo".
        home.addVariantDevice("Demo", "Floor 1", "MBX 1", 9);
    }

    // Starts the program with the arguments, its stderr going to a file; returns its pid.
    pid_t start(const std::vector<std::string>& args) {
        // argv[0] is the executable path. The argument words outlive the posix_spawn call, which
        // keeps the data() pointers valid.
        std::vector<std::string> words{KORVANE_EXE};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptor 2 is reopened onto stderr.txt and truncated on each start, so errors() only
        // shows the latest run.
        posix_spawn_file_actions_addopen(&actions, 2, errFile().c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = -1;
        // EXPECT rather than ASSERT, because this function must return the pid. If the spawn
        // fails, pid stays -1.
        EXPECT_EQ(posix_spawn(&pid, KORVANE_EXE, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
    static int exitStatus(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A normal exit gives its status, and a signal gives 128 plus its number. For example,
        // SIGTERM (15) gives 143.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    int run(const std::vector<std::string>& args) { return exitStatus(start(args)); }
    fs::path errFile() const { return home.path() / "stderr.txt"; }
    std::string errors() const {
        return fs::exists(errFile()) ? platform::readFile(errFile()) : std::string();
    }
    static std::string value(const char* name) {
        return platform::Registry::instance().getString(platform::Hive::Machine, kKey, name);
    }

    netdb::testing::TestHome home;
};

// Language is preset to "x" before each row, so every row must overwrite it. "/regplugin" alone
// writes "", because a fresh process has no language set. Every row leaves eleven values.
TEST_F(RegistrationCommandLineTest, RegisterRowsWriteTheKeyInTheirLanguage) {
    const std::pair<std::vector<std::string>, const char*> rows[] = {
        {{"/regplugin"}, ""},
        {{"/regplugin", "/german"}, "german"},
        {{"  /REGPLUGIN /ENGLISH  "}, "english"},
    };
    for (const auto& [args, language] : rows) {
        platform::Registry::instance().setString(platform::Hive::Machine, kKey, "Language", "x");
        EXPECT_EQ(run(args), 0) << args[0] << errors();
        EXPECT_EQ(value(""), kProgId);
        EXPECT_EQ(value("Language"), language) << args[0];
        EXPECT_EQ(platform::Registry::instance().values(platform::Hive::Machine, kKey).size(), 11u);
    }
    // The program started itself with /regserver, without waiting for it.
    bool registered = false;
    for (int i = 0; i < 200 && !registered; ++i) {
        registered = automation::lookupClass(kProgId).has_value();
        if (!registered) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(registered);

    // A newer registered version is kept, and the exit status says the registration failed.
    platform::Registry::instance().setString(platform::Hive::Machine, kKey, "Version", "2.0");
    EXPECT_EQ(run({"/regplugin", "/english"}), 1);
    EXPECT_EQ(value("Version"), "2.0");
}

// Each mode, none and -1 included, starts from a fresh registration plus a hand-added Configure
// entry. Each one must end with that list empty, the key gone and the success line on stderr.
TEST_F(RegistrationCommandLineTest, DeregisterRowsRemoveTheCommandsAndTheKey) {
    for (const char* mode : {"", "/deregmode:-1", "/deregmode:0", "/deregmode:1"}) {
        ASSERT_EQ(run({"/regplugin", "/english"}), 0);
        auto list = home.system("Demo")
                        ->TemplateLibrary()
                        .deviceTemplates()
                        .Item("9FFF3C4600860409")
                        ->CommandList();
        list.Add("Configure", kProgId, 7)->SetCommandCode(13);
        std::vector<std::string> args{"/deregplugin"};
        if (*mode) args.push_back(mode);
        EXPECT_EQ(run(args), 0) << mode << errors();
        EXPECT_EQ(list.Count(), 0) << mode;
        EXPECT_FALSE(platform::Registry::instance().keyExists(platform::Hive::Machine, kKey));
        EXPECT_NE(errors().find("Plug-in Korvane_MBX-440 deregistered"), std::string::npos)
            << errors();
    }
    // The last loop already removed the key, so another deregistration exits with 1 and writes the
    // missing-key message.
    EXPECT_EQ(run({"/deregplugin"}), 1);
    EXPECT_NE(errors().find("does not exisit in the Windows registery"), std::string::npos);
}

TEST_F(RegistrationCommandLineTest, AnUnknownCommandLineOpensTheWindowUntilSigterm) {
    const pid_t pid = start({"/help"});
    bool open = false;
    // The window's opening line on stderr is polled for up to 400 × 50 ms, twenty seconds. That
    // line also quotes the unknown command line.
    for (int i = 0; i < 400 && !open; ++i) {
        open =
            errors().find("the registration window fRegisterPlugIn is open") != std::string::npos;
        if (!open) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(open) << errors();
    EXPECT_NE(errors().find("\"/help\""), std::string::npos);
    kill(pid, SIGTERM);
    // The program handles SIGTERM itself: it exits with status 0 rather than 143 and logs the
    // signal number.
    EXPECT_EQ(exitStatus(pid), 0);
    EXPECT_NE(errors().find("ended by signal 15"), std::string::npos) << errors();
}

}  // namespace
