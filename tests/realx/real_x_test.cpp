// A person's path in a real X server. Xvfb is the display, the plug-in draws on Qt's xcb platform
// and xdotool types and clicks through the X server as a person does: `qbx configure` opens the
// demo device in the plug-in's window, a value is typed into a field, the field turns red, a
// click on Apply and one on the question's Yes button write it, and `qbx cp get` reads it back.
// The screenshots of the real window stay in the build folder (the test prints the path).
//
// Where no X server can start, the test fails and says why.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/automation/connection.h"
#include "platform/automation/run_files.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "tests/support/test_home.h"

namespace {

namespace fs = std::filesystem;
using automation::Value;
using Clock = std::chrono::steady_clock;

constexpr const char* kDevice = "Demo/Ground floor/Office 0.01";
constexpr const char* kPresenceKey = "F:0/C:0:34";  // txtnci(3) on the first page, preset 90
constexpr int kRed = 0x0000FF;                      // the change mark (OLE colour 0x00BBGGRR)

// A child process with extra environment variables; stopped when the object goes.
class Child {
  public:
    Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
          int keepFd = -1) {
        pid_ = ::fork();
        if (pid_ != 0) return;
        for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        if (keepFd < 0) ::dup2(null, STDOUT_FILENO);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ~Child() {
        if (running()) ::kill(pid_, SIGTERM);
        wait(5000);
        if (running()) {
            ::kill(pid_, SIGKILL);
            wait(-1);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool running() const { return pid_ > 0 && !status_; }
    // Waits up to ms (negative: for ever); the exit status once it ended.
    std::optional<int> wait(int ms) {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (running()) {
            int status = 0;
            const pid_t r = ::waitpid(pid_, &status, ms < 0 ? 0 : WNOHANG);
            if (r == pid_) status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            if (r < 0) status_ = -1;
            if (running() && ms >= 0) {
                if (Clock::now() >= end) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        return status_;
    }

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Xvfb on the first free display (it names it through -displayfd).
class XServer {
  public:
    XServer() {
        int fds[2];
        if (::pipe(fds) != 0) {
            failure_ = "cannot create a pipe for Xvfb";
            return;
        }
        ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        server_ = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     "1600x1200x24", "-nolisten", "tcp"},
            std::map<std::string, std::string>{}, fds[1]);
        ::close(fds[1]);
        std::string number;
        const auto end = Clock::now() + std::chrono::seconds(15);
        pollfd p{fds[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && Clock::now() < end && server_->running()) {
            if (::poll(&p, 1, 100) <= 0) continue;
            char buf[32];
            const ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, size_t(n));
        }
        ::close(fds[0]);
        if (number.find('\n') != std::string::npos) {
            display_ = ":" + number.substr(0, number.find('\n'));
            return;
        }
        const auto status = server_->wait(0);
        failure_ = status && *status == 127
                       ? "Xvfb cannot be started: it is not installed (Debian package xvfb)"
                   : status ? "Xvfb ended with status " + std::to_string(*status) +
                                  " before it named its display"
                            : "Xvfb named no display within 15 s";
    }

    const std::string& display() const { return display_; }
    const std::string& failure() const { return failure_; }

  private:
    std::unique_ptr<Child> server_;
    std::string display_, failure_;
};

std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

class RealXTest : public ::testing::Test {
  protected:
    // Runs a command line in a shell; its output, with the exit status in `status`.
    std::string run(const std::string& command, int& status) {
        const auto out = home.path() / "command.out";
        const int rc = std::system((command + " >" + shellQuote(out.string()) + " 2>&1").c_str());
        status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        return platform::readFile(out);
    }
    std::string qbx(const std::string& args, int& status) {
        return run("QBX_DATA_DIR=" + shellQuote(std::string(QBX_TEST_SOURCE_DIR) + "/data") + " " +
                       shellQuote(QBX_EXE) + " " + args,
                   status);
    }
    // xdotool on the test's display: real input through the X server.
    void xdotool(const std::string& args) {
        int status = 0;
        const std::string out = run("DISPLAY=" + x.display() + " xdotool " + args, status);
        ASSERT_EQ(status, 0) << "xdotool " << args << ": " << out;
    }
    void clickAt(const Value& widget) {
        const int cx = widget["x"].get<int>() + widget["width"].get<int>() / 2;
        const int cy = widget["y"].get<int>() + widget["height"].get<int>() / 2;
        xdotool("mousemove " + std::to_string(cx) + " " + std::to_string(cy) + " click 1");
    }

    // The plug-in's input requests over its automation socket, as a second director sends them.
    Value ui(const Value& request) {
        if (!plugIn)
            plugIn = automation::Connection::open(
                automation::runFile("Korvane_MBX_440.QBXPlugInAPI", ".sock"));
        return plugIn->ui(request);
    }
    Value field(const char* property) {
        return ui({{"op", "get"},
                   {"form", "fMain"},
                   {"control", "txtnci"},
                   {"index", 3},
                   {"property", property}});
    }
    // Polls `ready` (failures count as not yet) until it holds or `seconds` have passed.
    bool waitFor(const std::function<bool()>& ready, int seconds, std::string& last) {
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < end) {
            try {
                if (ready()) return true;
            } catch (const platform::Error& e) {
                last = e.description;
                plugIn.reset();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    std::vector<std::string> screenshot(const std::string& step) {
        const fs::path dir = fs::path(QBX_TEST_BINARY_DIR) / "realx-screenshots" / step;
        fs::remove_all(dir);
        std::vector<std::string> paths;
        for (const auto& p : ui({{"op", "screenshot"}, {"dir", dir.string()}}))
            paths.push_back(p.get<std::string>());
        std::cout << "Screenshots of the real window (" << step << "): " << dir.string() << "\n";
        return paths;
    }

    netdb::testing::TestHome home;
    XServer x;
    std::shared_ptr<automation::Connection> plugIn;
};

TEST_F(RealXTest, AValueTypedIntoTheRealWindowIsAppliedWithARealClick) {
    ASSERT_FALSE(x.display().empty()) << "No X server could start: " << x.failure();
    int status = 0;
    std::string out = qbx("demo-network", status);
    ASSERT_EQ(status, 0) << out;
    // Registered as the demo does it; the registration starts the server registration apart.
    out = run("QBX_HEADLESS=1 " + shellQuote(KORVANE_EXE) + " /regplugin /english", status);
    ASSERT_EQ(status, 0) << out;
    std::string last;
    ASSERT_TRUE(waitFor(
        [&] {
            qbx("registry get machine 'SOFTWARE\\Classes\\Korvane_MBX_440.QBXPlugInAPI' "
                "LocalServer",
                status);
            return status == 0;
        },
        20, last))
        << "The plug-in's server was not registered";

    Child configure({QBX_EXE, "configure", kDevice},
                    {{"DISPLAY", x.display()}, {"QT_QPA_PLATFORM", "xcb"}, {"QBX_HEADLESS", "0"}});
    Value window;
    ASSERT_TRUE(waitFor(
        [&] {
            window = ui({{"op", "widget"}, {"form", "fMain"}});
            return window["exposed"].get<bool>() && field("Text") == "90";
        },
        60, last))
        << "The main window did not appear on " << x.display() << ": " << last;

    // A click into the field, its text selected and replaced by keys.
    clickAt(ui({{"op", "widget"}, {"form", "fMain"}, {"control", "txtnci"}, {"index", 3}}));
    xdotool("key --delay 50 Home shift+End");
    xdotool("type --delay 50 45");
    ASSERT_TRUE(waitFor([&] { return field("Text") == "45"; }, 10, last))
        << "The typed value did not arrive: " << field("Text");
    EXPECT_EQ(field("ForeColor"), kRed);
    const Value typed =
        ui({{"op", "widget"}, {"form", "fMain"}, {"control", "txtnci"}, {"index", 3}});
    EXPECT_EQ(typed["textColour"], "#ff0000") << typed.dump();
    screenshot("typed");

    // Apply asks whether to write to this device alone; the person clicks Yes.
    clickAt(ui({{"op", "widget"}, {"form", "fMain"}, {"control", "cmdApply"}}));
    Value yes;
    ASSERT_TRUE(waitFor(
        [&] {
            yes = ui({{"op", "widget"}, {"box", "yes"}});
            return yes["exposed"].get<bool>();
        },
        20, last))
        << "The question did not appear: " << last;
    const auto question = screenshot("question");
    EXPECT_TRUE(std::find_if(question.begin(), question.end(), [](const std::string& p) {
                    return p.ends_with("screen.png");
                }) != question.end());
    clickAt(yes);
    ASSERT_TRUE(waitFor([&] { return field("ForeColor") != kRed; }, 30, last))
        << "The field kept its change mark after Yes";
    screenshot("applied");
    EXPECT_EQ(qbx(std::string("cp get '") + kDevice + "' " + kPresenceKey, status), "45\n");
    EXPECT_EQ(status, 0);

    // The person closes the window; qbx configure then ends.
    ui({{"op", "close"}, {"form", "fMain"}});
    EXPECT_EQ(configure.wait(30000), std::optional<int>(0));
}

}  // namespace
