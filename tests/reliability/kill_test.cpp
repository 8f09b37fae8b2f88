// A save killed at any moment leaves the old content or the new one, whole, and the file or
// database opens cleanly afterwards. Each kind below saves one of two versions again and again
// in a forked child, which is killed with SIGKILL at a random point of a save; the parent then
// opens what is left with a fresh reader and compares it with the two versions.
//
// 200 kills per kind; with QBX_STRESS=1 (`make stress`) 1000. The counts are printed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "devctrls/log_file.h"
#include "model/par_format.h"
#include "platform/core/paths.h"
#include "platform/core/sqlite_db.h"
#include "platform/netdb/netdb.h"
#include "platform/registry/registry.h"
#include "tests/reliability/own_service.h"
#include "tests/reliability/stress.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_home.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Opens what a save writes and returns a saver of version 0 or 1. Called once in each child
// (connections must not cross a fork) and once in the parent to write the two versions.
using Saver = std::function<void(int version)>;

struct SaveKind {
    const char* name;
    std::function<Saver()> open;
    // What a fresh reader finds; throws when it does not open cleanly.
    std::function<std::string()> read;
};

int killCount() { return test_support::stressRun() ? 1000 : 200; }

// "ok" when SQLite finds the database file sound.
std::string integrity(const fs::path& file) {
    platform::SqliteDb db(file);
    auto st = db.prepare("PRAGMA integrity_check");
    return st.step() ? st.text(0) : "no answer";
}

struct Counts {
    int kills = 0, old = 0, fresh = 0, torn = 0;
};

Counts killDuringSaves(const SaveKind& kind) {
    std::array<std::string, 2> versions;
    Clock::duration perSave{};
    {
        Saver save = kind.open();
        for (int v : {0, 1}) {
            save(v);
            versions[v] = kind.read();
        }
        const auto start = Clock::now();
        for (int i = 0; i < 4; ++i) save(i % 2);
        perSave = (Clock::now() - start) / 4;
    }
    EXPECT_NE(versions[0], versions[1]) << kind.name;
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(perSave * 3);

    std::mt19937 random(26);
    Counts counts;
    for (int round = 0; round < killCount(); ++round) {
        int ready[2];
        if (::pipe(ready) != 0) ADD_FAILURE() << "pipe";
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            try {
                Saver save = kind.open();
                (void)!::write(ready[1], "r", 1);
                for (int v = round % 2;; v = 1 - v) save(v);  // until killed
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s: the save failed: %s\n", kind.name, e.what());
            }
            ::_exit(3);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool started = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        std::uniform_int_distribution<int64_t> delay(0, std::max<int64_t>(window.count(), 100));
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!started || !WIFSIGNALED(status)) {
            ADD_FAILURE() << kind.name << ": the child ended on its own, round " << round;
            break;
        }
        ++counts.kills;
        std::string left;
        try {
            left = kind.read();
        } catch (const std::exception& e) {
            left = std::string("does not open: ") + e.what();
        }
        if (left == versions[0])
            ++counts.old;
        else if (left == versions[1])
            ++counts.fresh;
        else {
            ++counts.torn;
            ADD_FAILURE() << kind.name << ", round " << round << ": " << left.substr(0, 200);
        }
    }
    std::printf("kills of %s: %d, old content %d, new content %d, torn %d\n", kind.name,
                counts.kills, counts.old, counts.fresh, counts.torn);
    return counts;
}

void expectWholeAfterEveryKill(const SaveKind& kind) {
    const Counts c = killDuringSaves(kind);
    EXPECT_EQ(c.kills, killCount()) << kind.name;
    EXPECT_EQ(c.torn, 0) << kind.name;
}

// Versions long enough that a save takes a while.
std::string longText(int version, size_t size) {
    return std::string(size, static_cast<char>('a' + version));
}

TEST(KilledSave, ParameterFile) {
    const test_support::TempFolder dir("kill_par");
    const fs::path file = dir / "device.par";
    const auto values = [](int version) {
        parfile::Values v;
        for (int row = 0; row < model::kCpRows; ++row) v.rows[row] = longText(version, 600);
        for (auto& e : v.elements) e = longText(version, 600);
        return v;
    };
    expectWholeAfterEveryKill({"parameter file",
                               [&] { return [&](int v) { parfile::save(file, values(v)); }; },
                               [&] { return platform::readFile(file); }});
}

TEST(KilledSave, LogFile) {
    const test_support::TempFolder dir("kill_log");
    const fs::path file = dir / "log.txt";
    const auto text = [](int version) {
        std::vector<devctrls::LogLine> lines;
        for (int i = 0; i < 2000; ++i)
            lines.push_back({"12:00:0" + std::to_string(version), longText(version, 40)});
        return devctrls::formatLogFile(lines, "Sunday, December 13, 2026");
    };
    expectWholeAfterEveryKill(
        {"log file", [&] { return [&](int v) { platform::writeFileAtomically(file, text(v)); }; },
         [&] { return platform::readFile(file); }});
}

TEST(KilledSave, RegistryWrite) {
    const test_support::TempFolder dir("kill_registry");
    const fs::path file = dir / "registry.db";
    const char* key = "SOFTWARE\\Fieldara\\WCX\\Plug-Ins\\Test";
    expectWholeAfterEveryKill(
        {"registry write",
         [&] {
             auto reg = std::make_shared<platform::Registry>(file);
             return [reg, key](int v) {
                 reg->setString(platform::Hive::Machine, key, "Path", longText(v, 8000));
             };
         },
         [&] {
             const std::string sound = integrity(file);
             return sound + "|" +
                    platform::Registry(file).getString(platform::Hive::Machine, key, "Path");
         }});
}

// The property values an apply writes to a device, two versions of each; one transaction
// writes all of them.
struct Written {
    const char* reference;
    const char* versions[2];
};
const Written kApplied[] = {
    {"F:0/C:3:40", {"-3,0", "-1,5"}},       {"F:0/C:3:71", {"1,0;2,0;2,0;2,0", "3,0;3,5;4,0;4,5"}},
    {"F:1/C:3:39", {"1,2,3,4", "a,b,c,d"}}, {"F:2/C:3:39", {"1,2,3,4", "e,f,0,1"}},
    {"N:5/C:0:23", {"0,0", "10,5"}},
};

TEST(KilledSave, NetworkDatabaseTransactionOfAnApply) {
    netdb::testing::TestHome home;
    home.addDevice("Net", "Sub", "Dev", netdb::testing::TestHome::miniXif());
    const fs::path homePath = home.path();
    expectWholeAfterEveryKill(
        {"network database transaction of an apply",
         [&] {
             auto opened = std::make_shared<reliability::OwnService>(homePath);
             return [opened](int v) {
                 opened->server.store()->db().transaction([&] {
                     for (const auto& w : kApplied)
                         opened->property(w.reference)->SetValue(w.versions[v]);
                 });
             };
         },
         [&] {
             std::string state = integrity(netdb::Store::databaseFile(homePath));
             const reliability::OwnService fresh(homePath);
             for (const auto& w : kApplied) state += "|" + fresh.property(w.reference)->Value();
             return state;
         }});
}

}  // namespace
