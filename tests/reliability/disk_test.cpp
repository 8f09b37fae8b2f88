// A full disk and a read-only home. Each case runs in a child process with a mount namespace of
// its own, where the home is a small tmpfs that is filled up or remounted read-only. Saving a
// parameter file or a log and writing or opening the network database fail with a message that
// names the file and the reason, and the old content stays.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "devctrls/log_file.h"
#include "model/par_format.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/core/sqlite_db.h"
#include "platform/netdb/netdb.h"
#include "tests/reliability/own_service.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_home.h"

namespace {
namespace fs = std::filesystem;

// What a child found wrong, one line each, read by the parent.
class Findings {
  public:
    explicit Findings(int fd) : fd_(fd) {}
    void fail(const std::string& what) {
        const std::string line = what + "\n";
        (void)!::write(fd_, line.data(), line.size());
    }
    void expect(bool ok, const std::string& what) {
        if (!ok) fail(what);
    }

  private:
    int fd_;
};

// Runs fn in a child whose `mountPoint` is a fresh tmpfs of `size` bytes seen by it alone;
// reports what the child found as test failures.
void onSmallDisk(const fs::path& mountPoint, size_t size,
                 const std::function<void(Findings&)>& fn) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        Findings findings(pipeFds[1]);
        const std::string options = "size=" + std::to_string(size);
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            findings.fail(std::string("cannot mount a small tmpfs (this test needs root): ") +
                          std::strerror(errno));
            ::_exit(1);
        }
        try {
            fn(findings);
        } catch (const std::exception& e) {
            findings.fail(std::string("unexpected: ") + e.what());
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string report;
    char buf[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) report.append(buf, n);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "the child died";
    EXPECT_EQ(report, "");
}

// Fills the file system of `dir` to the last byte.
void fill(const fs::path& dir) {
    std::ofstream filler(dir / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) {
    }
    filler.close();
    // The last bytes of a block that did not fit.
    for (std::ofstream tail(dir / "filler_tail", std::ios::binary); tail.put('f');) tail.flush();
}

void remountReadOnly(const fs::path& dir) {
    ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
}

// A save that must fail with `reason` in its message and leave the old file.
void expectRefusedKeepingOld(Findings& f, const char* what, const fs::path& file,
                             const std::function<void()>& save, const std::string& reason) {
    const std::string old = platform::readFile(file);
    try {
        save();
        f.fail(std::string(what) + ": saved although it cannot be");
    } catch (const platform::Error& e) {
        f.expect(e.description.find(file.string()) != std::string::npos &&
                     e.description.find(reason) != std::string::npos,
                 std::string(what) + ": the message does not name the file and \"" + reason +
                     "\": " + e.description);
    }
    f.expect(platform::readFile(file) == old, std::string(what) + ": the old content is lost");
}

// The two file saves: a parameter file and a log, each first saved small, then large.
struct FileSave {
    const char* what;
    const char* name;
    std::function<void(const fs::path&, size_t)> save;
};
const FileSave kFileSaves[] = {
    {"parameter file", "device.par",
     [](const fs::path& file, size_t size) {
         parfile::Values v;
         v.rows[0] = std::string(size, 'p');
         parfile::save(file, v);
     }},
    {"log", "log.txt",
     [](const fs::path& file, size_t size) {
         const std::vector<devctrls::LogLine> lines(size / 40 + 1, {"12:00:00", "a log line"});
         platform::writeFileAtomically(file,
                                       devctrls::formatLogFile(lines, "Sunday, December 13, 2026"));
     }},
};

// The two ways a disk refuses a save: full, and mounted read-only; and the reason its message
// gives.
struct DiskFault {
    const char* name;
    void (*apply)(const fs::path& dir);
    const char* reason;
};
const DiskFault kDiskFaults[] = {
    {"full disk", fill, "No space left on device"},
    {"read-only home", remountReadOnly, "Read-only file system"},
};

TEST(DiskFaults, SavingAFileOrTheLogKeepsTheOldFileAndSaysWhyItFailed) {
    for (const auto& fault : kDiskFaults) {
        const test_support::TempFolder dir("disk_fault");
        onSmallDisk(dir.path(), 256 * 1024, [&](Findings& f) {
            for (const auto& s : kFileSaves) s.save(dir / s.name, 1000);
            fault.apply(dir.path());
            for (const auto& s : kFileSaves) {
                const std::string what = std::string(fault.name) + ", " + s.what;
                expectRefusedKeepingOld(
                    f, what.c_str(), dir / s.name, [&] { s.save(dir / s.name, 60000); },
                    fault.reason);
                int left = 0;
                for (const auto& e : fs::directory_iterator(dir.path()))
                    left += e.path().filename().string().starts_with("." + std::string(s.name));
                f.expect(left == 0, what + ": a temporary file is left behind");
            }
        });
    }
}

// The value the database tests write.
constexpr const char* kWritten = "F:0/C:3:40";
std::string value(const fs::path& home) {
    return reliability::OwnService(home).property(kWritten)->Value();
}

// Builds the home on the small disk (TestHome places it under TMPDIR) and hands over its path.
void withNetworkHome(const fs::path& disk, const std::function<void(const fs::path&)>& fn) {
    ::setenv("TMPDIR", disk.c_str(), 1);
    netdb::testing::TestHome home;
    home.addDevice("Net", "Sub", "Dev", netdb::testing::TestHome::miniXif());
    reliability::OwnService(home.path()).property(kWritten)->SetValue("-2,5");
    home.server().Close();
    fn(home.path());
}

TEST(FullDisk, TheNetworkDatabaseSaysTheDiskIsFullAndKeepsItsValues) {
    const test_support::TempFolder dir("full_disk_db");
    onSmallDisk(dir.path(), 16 * 1024 * 1024, [&](Findings& f) {
        withNetworkHome(dir.path(), [&](const fs::path& home) {
            reliability::OwnService n(home);
            fill(dir.path());
            std::string last = "-2,50";
            try {
                // Enough to pass what the database keeps free.
                for (int i = 0; i < 2000; ++i) {
                    n.property(kWritten)->SetValue(std::to_string(i % 50) + ",5");
                    last = std::to_string(i % 50) + ",50";
                }
                f.fail("the database took every write on a full disk");
            } catch (const platform::Error& e) {
                f.expect(e.description.find("No space left on device") != std::string::npos,
                         "the database's message does not say the disk is full: " + e.description);
            }
            // Opened again while the disk is full: it opens, or says why not.
            try {
                f.expect(value(home) == last, "another service reads another value");
            } catch (const platform::Error& e) {
                f.expect(e.description.find("No space left on device") != std::string::npos,
                         "opening on a full disk fails without the reason: " + e.description);
            }
            fs::remove(dir / "filler");
            f.expect(value(home) == last, "the last value written is lost");
            platform::SqliteDb db(netdb::Store::databaseFile(home));
            auto st = db.prepare("PRAGMA integrity_check");
            f.expect(st.step() && st.text(0) == "ok", "the database is damaged");
        });
    });
}

TEST(ReadOnlyHome, TheNetworkDatabaseSaysTheHomeIsReadOnlyAndKeepsItsValues) {
    const test_support::TempFolder dir("read_only_db");
    onSmallDisk(dir.path(), 16 * 1024 * 1024, [&](Findings& f) {
        withNetworkHome(dir.path(), [&](const fs::path& home) {
            remountReadOnly(dir.path());
            try {
                reliability::OwnService(home).property(kWritten)->SetValue("4,0");
                f.fail("a write to a read-only home succeeded");
            } catch (const platform::Error& e) {
                f.expect(
                    e.description.find("netdb.db") != std::string::npos &&
                        e.description.find("cannot be written (Read-only file system)") !=
                            std::string::npos,
                    "the database's message does not say the home is read-only: " + e.description);
            }
            ::mount(nullptr, dir.path().c_str(), nullptr, MS_REMOUNT, nullptr);
            f.expect(value(home) == "-2,50", "the value is lost");
        });
    });
}

}  // namespace
