// Resident memory of the plug-in per opened device and of qbx on networks of 1 to 1000 devices.
//
// BM_PlugInOpenDevices/devices:N: a fresh plug-in process (headless, started by a director as
// always) on a network of N devices opens its devices in turn with "Configure" (at most 100).
// The plug-in keeps one device open at a time (each opening replaces the last), so the figures
// are: its resident size (/proc/PID/status VmRSS) before the first opening (rss_before_kib, the
// baseline) and after the last (rss_kib); what the first opening added (first_opening_kib, split
// into heap and mapped files), against the goal of 256 KiB per open device; and
// per_further_device_kib = growth from the first to the last opening / (openings - 1), which
// stays near zero unless openings leak.
//
// BM_QbxDeviceList/devices:N: the peak resident size of `qbx device list` (getrusage of the
// child) on a network of N devices, beside `qbx network list` on the same home
// (BM_QbxNetworkList/devices:N, the baseline: the process without the devices).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_home.h"
#include "platform/automation/activation.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/run_files.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kProgId = "Korvane_MBX_440.QBXPlugInAPI";
constexpr int kPerSubsystem = 20;
// 1000 openings would take about 90 s and show the same flat line as 100.
constexpr int kMaxOpenings = 100;

// Devices of a bench home in the order makeBenchHome made them, 20 to a subsystem.
std::string devicePath(int n) {
    const int s = (n - 1) / kPerSubsystem + 1;
    return "Bench/" + (s == 1 ? std::string("Floor") : "Floor " + std::to_string(s)) + "/" +
           (n == 1 ? std::string("Office") : "Device " + std::to_string(n));
}

// Resident memory of a process in KiB: "VmRSS", or its parts "RssAnon" (heap and stacks) and
// "RssFile" (mapped files: the program and its libraries).
double residentKib(pid_t pid, const std::string& field = "VmRSS") {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1));
    return -1;
}

// One home per network size; the plug-in runs in the 1000-device one, made last so that it is
// this process's QBX_HOME.
struct Bench {
    Bench() {
        for (int n : {1, 10, 100, 1000}) {
            homes[n] = makeBenchHome("memory-" + std::to_string(n), n,
                                     (n + kPerSubsystem - 1) / kPerSubsystem)
                           .home;
            automation::registerLocalServer(kProgId, KORVANE_EXE);
        }
        ::setenv("QBX_HEADLESS", "1", 1);
    }
    ~Bench() {
        for (const auto& [n, home] : homes) fs::remove_all(home);
    }
    std::map<int, fs::path> homes;
};

Bench& bench() {
    static Bench b;
    return b;
}

// Waits until the process has ended (the plug-in is not this process's child).
void waitForEnd(pid_t pid) {
    for (int i = 0; i < 200 && ::kill(pid, 0) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

void BM_PlugInOpenDevices(benchmark::State& st) {
    const int network = int(st.range(0)), devices = std::min(network, kMaxOpenings);
    ::setenv("QBX_HOME", bench().homes.at(network).c_str(), 1);
    for (auto _ : st) {
        auto plugIn = automation::createObject(kProgId);
        plugIn->put("networkName", "Bench");
        const pid_t pid =
            std::stoi(automation::FileLock::read(automation::runFile(kProgId, ".pid")));
        const double before = residentKib(pid), heapBefore = residentKib(pid, "RssAnon"),
                     filesBefore = residentKib(pid, "RssFile");
        plugIn->call("SendCommand", 13, 7, devicePath(1));
        const double first = residentKib(pid);
        st.counters["first_opening_heap_kib"] = residentKib(pid, "RssAnon") - heapBefore;
        st.counters["first_opening_files_kib"] = residentKib(pid, "RssFile") - filesBefore;
        for (int n = 2; n <= devices; ++n) plugIn->call("SendCommand", 13, 7, devicePath(n));
        const double after = residentKib(pid);
        st.counters["rss_before_kib"] = before;
        st.counters["rss_kib"] = after;
        st.counters["first_opening_kib"] = first - before;
        if (devices > 1) st.counters["per_further_device_kib"] = (after - first) / (devices - 1);
        plugIn.reset();
        waitForEnd(pid);
    }
    st.counters["openings"] = devices;
    st.counters["goal_first_opening_kib"] = 256;
    st.SetLabel("figures=first_opening_kib,rss_kib,per_further_device_kib");
}

// Peak resident size in KiB of qbx with the arguments, on the home of `devices` devices.
double qbxPeakKib(int devices, const std::vector<std::string>& args) {
    const std::string home = bench().homes.at(devices).string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("QBX_HOME", home.c_str(), 1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        std::vector<char*> argv{const_cast<char*>(QBX_EXE)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(QBX_EXE, argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return double(usage.ru_maxrss);  // KiB on Linux
}

void qbxPeak(benchmark::State& st, const std::vector<std::string>& args) {
    const int devices = int(st.range(0));
    double kib = 0;
    for (auto _ : st) kib = qbxPeakKib(devices, args);
    if (kib < 0) st.SkipWithError("qbx failed");
    st.counters["peak_rss_kib"] = kib;
    st.counters["devices"] = devices;
}

void BM_QbxDeviceList(benchmark::State& st) {
    qbxPeak(st, {"device", "list", "Bench"});
    st.SetLabel("baseline=BM_QbxNetworkList figures=peak_rss_kib");
}

void BM_QbxNetworkList(benchmark::State& st) { qbxPeak(st, {"network", "list"}); }

}  // namespace

// Once per network size.
void networkSizes(benchmark::internal::Benchmark* b) {
    b->ArgName("devices")->Iterations(1)->Unit(benchmark::kMillisecond);
    for (int n = 1; n <= 1000; n *= 10) b->Arg(n);
}

BENCHMARK(BM_PlugInOpenDevices)->Apply(networkSizes);
BENCHMARK(BM_QbxDeviceList)->Apply(networkSizes);
BENCHMARK(BM_QbxNetworkList)->Apply(networkSizes);

BENCHMARK_MAIN();
