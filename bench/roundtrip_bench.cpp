// The automation round trip from a director: a property read ("get Name") of the plug-in's object
// in the real plug-in process (headless), from 1 and from 8 directors at once, each on its own
// connection; beside it a bare Unix-socket echo of a line of the same length, served by a
// single-threaded poll() loop in a process of its own, from as many directors.
//
// Each director makes kWarmUp unmeasured calls, then all directors at once kCalls in all; every
// call is timed. The time shown is the mean call; the counters are the median and the 99th
// percentile of all calls of all directors (median_us, p99_us), the calls per second, and the
// server's processor time per call (server_cpu_us, its main thread's schedstat): the figure that
// the load of a shared machine disturbs least. The label
// names the baseline (bench-report.py pairs the two by it); goal_median_us and goal_p99_us are the
// goals of the 8-director run.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_home.h"
#include "platform/automation/activation.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/connection.h"
#include "platform/automation/run_files.h"
#include "platform/automation/wire.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr const char* kProgId = "Korvane_MBX_440.QBXPlugInAPI";
constexpr int kWarmUp = 200;
constexpr int kCalls = 4000;  // per director with one director; split among several

// The request line a director sends for "get Name", as the echo's line of the same length.
std::string requestLine() {
    return automation::wire::toLine(
        automation::Value{{"id", 1}, {"op", "get"}, {"object", 1}, {"member", "Name"}});
}

// The processor time a process's main thread has used, in nanoseconds.
double cpuNs(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = 0;
    schedstat >> ns;
    return ns;
}

// A single-threaded echo server in a child process: every line it reads goes back unchanged.
class EchoServer {
  public:
    explicit EchoServer(fs::path socket) : socket_(std::move(socket)) {
        const int listener = automation::listenUnix(socket_);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            serve(listener);
            ::_exit(0);
        }
        ::close(listener);
    }
    ~EchoServer() {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        fs::remove(socket_);
    }
    const fs::path& socket() const { return socket_; }
    pid_t pid() const { return pid_; }

  private:
    [[noreturn]] static void serve(int listener) {
        std::vector<pollfd> fds{{listener, POLLIN, 0}};
        std::map<int, std::string> buffers;
        for (;;) {
            if (::poll(fds.data(), fds.size(), -1) < 0) continue;
            for (size_t i = fds.size(); i-- > 0;) {
                if (!fds[i].revents) continue;
                if (fds[i].fd == listener) {
                    const int c = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                    if (c >= 0) fds.push_back({c, POLLIN, 0});
                    continue;
                }
                char buf[4096];
                const ssize_t n = ::recv(fds[i].fd, buf, sizeof buf, 0);
                if (n <= 0) {
                    ::close(fds[i].fd);
                    buffers.erase(fds[i].fd);
                    fds.erase(fds.begin() + long(i));
                    continue;
                }
                std::string& b = buffers[fds[i].fd];
                b.append(buf, size_t(n));
                for (size_t nl; (nl = b.find('\n')) != std::string::npos; b.erase(0, nl + 1))
                    automation::sendLine(fds[i].fd, std::string_view(b).substr(0, nl));
            }
        }
    }

    fs::path socket_;
    pid_t pid_ = -1;
};

// The bench home with the plug-in registered as the local server of its class.
struct Bench {
    Bench() {
        home = makeBenchHome("roundtrip").home;
        ::setenv("QBX_HEADLESS", "1", 1);
        automation::registerLocalServer(kProgId, KORVANE_EXE);
        echo = std::make_unique<EchoServer>(home / "echo.sock");
        // Keeps the plug-in running between the runs (it ends with its last object).
        keeper = automation::activate(kProgId, KORVANE_EXE)->createObject(kProgId);
    }
    ~Bench() {
        keeper.reset();
        echo.reset();
        fs::remove_all(home);
    }
    fs::path home;
    std::unique_ptr<EchoServer> echo;
    automation::ObjectPtr keeper;
};

Bench& bench() {
    static Bench b;
    return b;
}

// Runs `directors` threads that warm up, then each time kCalls / directors calls of
// `call(director)` at once; sets the run's time to the mean call and the counters from the times
// of every call.
template <typename Call>
void measure(benchmark::State& st, int directors, pid_t server, Call call) {
    const int calls = kCalls / directors;
    std::vector<std::vector<int64_t>> times(size_t(directors),
                                            std::vector<int64_t>(size_t(calls), 0));
    for (auto _ : st) {
        std::barrier warm(directors + 1);
        std::vector<std::thread> threads;
        for (int d = 0; d < directors; ++d)
            threads.emplace_back([&, d] {
                for (int i = 0; i < kWarmUp; ++i) call(d);
                warm.arrive_and_wait();
                for (int i = 0; i < calls; ++i) {
                    const auto t0 = Clock::now();
                    call(d);
                    times[size_t(d)][size_t(i)] =
                        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0)
                            .count();
                }
            });
        warm.arrive_and_wait();
        const auto start = Clock::now();
        const double cpuBefore = cpuNs(server);
        for (auto& t : threads) t.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        st.counters["calls_per_s"] = double(calls * directors) / seconds;
        st.counters["server_cpu_us"] =
            (cpuNs(server) - cpuBefore) / 1000.0 / double(calls * directors);
        std::vector<int64_t> all;
        for (const auto& t : times) all.insert(all.end(), t.begin(), t.end());
        std::sort(all.begin(), all.end());
        double sum = 0;
        for (int64_t t : all) sum += double(t);
        st.SetIterationTime(sum / double(all.size()) / 1e9);
        st.counters["median_us"] = double(all[all.size() / 2]) / 1000.0;
        st.counters["p99_us"] = double(all[all.size() * 99 / 100]) / 1000.0;
    }
    st.counters["directors"] = directors;
}

void BM_AutomationRoundTrip(benchmark::State& st) {
    bench();
    const int directors = int(st.range(0));
    // One connection and one object per director, as separate director processes have.
    std::vector<std::shared_ptr<automation::Connection>> connections;
    std::vector<automation::ObjectPtr> objects;
    for (int d = 0; d < directors; ++d) {
        connections.push_back(automation::activate(kProgId, KORVANE_EXE));
        objects.push_back(connections.back()->createObject(kProgId));
    }
    const pid_t server =
        std::stoi(automation::FileLock::read(automation::runFile(kProgId, ".pid")));
    measure(st, directors, server,
            [&](int d) { benchmark::DoNotOptimize(objects[size_t(d)]->get("Name")); });
    st.SetLabel("baseline=BM_UnixEchoRoundTrip figures=median_us,p99_us,server_cpu_us");
    st.counters["goal_median_us"] = 50;
    st.counters["goal_p99_us"] = 500;
}

void BM_UnixEchoRoundTrip(benchmark::State& st) {
    auto& b = bench();
    const int directors = int(st.range(0));
    std::vector<std::shared_ptr<automation::Connection>> connections;
    for (int d = 0; d < directors; ++d)
        connections.push_back(automation::Connection::open(b.echo->socket()));
    const std::string line = requestLine();
    measure(st, directors, b.echo->pid(), [&](int d) {
        connections[size_t(d)]->sendRaw(line);
        benchmark::DoNotOptimize(connections[size_t(d)]->receiveLine());
    });
}

}  // namespace

// Three runs each; the report takes their median (a loaded machine stalls single runs).
void directors(benchmark::internal::Benchmark* b) {
    b->ArgName("directors")
        ->Arg(1)
        ->Arg(8)
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_AutomationRoundTrip)->Apply(directors);
BENCHMARK(BM_UnixEchoRoundTrip)->Apply(directors);

BENCHMARK_MAIN();
