// Starting programs: a bare name is found beside the starting program before PATH, a program
// that does not exist is refused with its name, and the started program runs on its own.

#include "platform/shell/start_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/error.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class StartProgram : public ::testing::Test {
  protected:
    test_support::TempFolder folder{"shell"};
    const fs::path dir = folder.path();

    // A script in `dir` that writes its first argument into `out`.
    void writeScript(const std::string& name, const fs::path& out) {
        const fs::path p = dir / name;
        std::ofstream(p) << "#!/bin/sh\necho \"$1\" > " << out.string() << "\n";
        fs::permissions(p, fs::perms::owner_all);
    }
    static bool waitFor(const fs::path& p) {
        for (int i = 0; i < 200 && !fs::exists(p); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return fs::exists(p);
    }
};

TEST_F(StartProgram, ABareNameIsFoundBesideTheStartingProgram) {
    const fs::path out = dir / "out.txt";
    writeScript("qbx-shell-test-helper", out);
    shell::startProgram("qbx-shell-test-helper", {"/regserver"}, dir);
    ASSERT_TRUE(waitFor(out));
    std::string line;
    for (int i = 0; i < 100 && line.empty(); ++i) {
        std::ifstream in(out);
        std::getline(in, line);
        if (line.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(line, "/regserver");
}

TEST_F(StartProgram, AProgramThatDoesNotExistIsRefusedWithItsName) {
    try {
        shell::startProgram("no-such-program-anywhere", {}, dir);
        FAIL() << "started a program that does not exist";
    } catch (const platform::Error& e) {
        EXPECT_NE(e.description.find("no-such-program-anywhere"), std::string::npos)
            << e.description;
    }
}

}  // namespace
