// Two directors and qbx working on one network at the same time, each in a process of its own:
// the directors write property values and add devices in a tight loop for as long as qbx sets
// values and adds devices from the command line. Every write that succeeded is in the database
// afterwards, and nobody is told that the database is locked.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/reliability/own_service.h"
#include "tests/support/test_home.h"

namespace {
namespace fs = std::filesystem;

constexpr const char* kRef = "F:0/C:3:40";
constexpr int kQbxRounds = 12;

std::string roundValue(int round) { return std::to_string(round % 90) + ",5"; }
std::string stored(int round) { return std::to_string(round % 90) + ",50"; }

// One director: its own service on the home; writes its device's value each round and adds a
// device every tenth round, until the parent closes the other end of `stop` (`stopWriter`, which
// the director closes here). Reports "NAME ROUNDS\n" to `report`,
// or its failure; exits 0 when all succeeded.
pid_t startDirector(const fs::path& home, const std::string& name, int stop, int stopWriter,
                    int report) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::close(stopWriter);
    int rc = 0;
    std::string line;
    int round = 0;
    try {
        reliability::OwnService service(home);
        auto sub = service.system->Subsystems().Item("Sub");
        auto mine = sub->AppDevices().Item(name);
        auto tmpl = service.system->TemplateLibrary().deviceTemplates().Item("mini");
        for (pollfd p{stop, POLLIN, 0}; ::poll(&p, 1, 0) == 0; ++round) {
            netdb::propertyByReference(*mine, kRef)->SetValue(roundValue(round));
            if (round % 10 == 0)
                sub->AppDevices().Add(name + " added " + std::to_string(round), tmpl);
        }
        line = name + " " + std::to_string(round) + "\n";
    } catch (const std::exception& e) {
        line = name + " failed: " + e.what() + "\n";
        rc = 1;
    }
    (void)!::write(report, line.data(), line.size());
    ::_exit(rc);
}

struct QbxRun {
    int status;
    std::string output;
};

QbxRun qbx(const fs::path& home, const std::string& args) {
    const std::string cmd = std::string("QBX_DATA_DIR='") + QBX_TEST_SOURCE_DIR + "/data' '" +
                            QBX_EXE + "' --home '" + home.string() + "' " + args + " 2>&1";
    QbxRun r{-1, {}};
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[512];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.output.append(buf, n);
        const int rc = ::pclose(p);
        r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    return r;
}

TEST(SharedNetwork, TwoDirectorsAndQbxAtOnceLoseNoWriteAndNeverSeeALockedDatabase) {
    netdb::testing::TestHome home;
    for (const char* name : {"Dev", "Director 1", "Director 2", "Command line"})
        home.addDevice("Net", "Sub", name, netdb::testing::TestHome::miniXif());
    const int before = home.system("Net")->Subsystems().Item("Sub")->AppDevices().Count();

    int stop[2], report[2];
    ASSERT_EQ(::pipe(stop), 0);
    ASSERT_EQ(::pipe(report), 0);
    const pid_t directors[] = {
        startDirector(home.path(), "Director 1", stop[0], stop[1], report[1]),
        startDirector(home.path(), "Director 2", stop[0], stop[1], report[1])};
    ::close(report[1]);
    std::vector<std::string> qbxFailures;
    for (int round = 0; round < kQbxRounds; ++round) {
        std::vector<QbxRun> runs = {qbx(
            home.path(),
            "cp set 'Net/Sub/Command line' " + std::string(kRef) + " '" + roundValue(round) + "'")};
        if (round % 4 == 0)
            runs.push_back(qbx(home.path(), "device add Net Sub 'qbx added " +
                                                std::to_string(round) + "' --variant 9"));
        for (const auto& r : runs)
            if (r.status != 0 || r.output.find("locked") != std::string::npos)
                qbxFailures.push_back(r.output);
    }
    ::close(stop[1]);  // the directors stop
    for (pid_t d : directors) {
        int status = 0;
        ::waitpid(d, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a director failed";
    }
    std::string reports;
    char buf[512];
    for (ssize_t n; (n = ::read(report[0], buf, sizeof buf)) > 0;) reports.append(buf, n);
    ::close(report[0]);
    ::close(stop[0]);
    EXPECT_TRUE(qbxFailures.empty()) << qbxFailures.front();

    // Every write is there: the last value of each writer and every device added.
    reliability::OwnService after(home.path());
    auto devices = after.system->Subsystems().Item("Sub")->AppDevices();
    int expectedDevices = before + (kQbxRounds + 3) / 4;
    for (const char* name : {"Director 1", "Director 2"}) {
        const size_t at = reports.find(std::string(name) + " ");
        ASSERT_NE(at, std::string::npos) << reports;
        const int rounds = std::atoi(reports.c_str() + at + std::strlen(name) + 1);
        ASSERT_GT(rounds, 0) << reports;
        EXPECT_EQ(netdb::propertyByReference(*devices.Item(name), kRef)->Value(),
                  stored(rounds - 1))
            << name;
        expectedDevices += (rounds + 9) / 10;
        std::printf("%s wrote %d values and added %d devices beside qbx\n", name, rounds,
                    (rounds + 9) / 10);
    }
    EXPECT_EQ(netdb::propertyByReference(*devices.Item("Command line"), kRef)->Value(),
              stored(kQbxRounds - 1));
    EXPECT_EQ(devices.Count(), expectedDevices);
}

}  // namespace
