// The fleet commands over 1000 devices at zero bus latency on the virtual clock: a compliance
// check (every device read and compared with a set) and an apply (every device read, three
// general rows written by the write rules and read back, one of them a type change), each beside
// the same reads, or reads and writes, done directly with SQLite on the same database in the
// same run. The five-second wait after a type change is counted (`type_waits`), not slept.
//
// The template has 1000 devices, 20 in each of 50 subsystems; the simulator answers for them.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_home.h"
#include "bench/direct_values.h"
#include "bench/ratio_reporter.h"
#include "features/fleet/apply_set.h"
#include "model/display_tables.h"
#include "platform/core/event_loop.h"
#include "platform/netdb/netdb.h"
#include "platform/netdb/sim/device_simulator.h"

namespace {

namespace fs = std::filesystem;
constexpr int kDevices = 1000;
constexpr int kSubsystems = 50;
constexpr int kRowsApplied = 3;

struct Bench {
    Bench() : home(makeBenchHome("fleet-bench", kDevices, kSubsystems).home) {
        platform::EventLoop::reset(true);
        server = std::make_unique<netdb::ObjectServer>(home);
        server->Open();
        sim = netdb::sim::DeviceSimulator::start(*server);
        devices = fleet::networkDevices(*server, "Bench", std::nullopt);
        platform::FailWithError fail;
        approved = fleet::readDevice(devices.front().device, fail);
    }
    ~Bench() {
        sim->stop();
        server.reset();
        fs::remove_all(home);
    }
    // The approved set with new setpoint limits and nvoMultiOut_1_1 as a switch, or back.
    fleet::Set changed(bool back) const {
        fleet::Set s = approved;
        if (back) return s;
        s.rows[0] = "-2,50";
        s.rows[1] = "2,50";
        s.rows[20] = std::string(model::nvType("SNVT_switch")->descriptor);
        return s;
    }

    fs::path home;
    std::unique_ptr<netdb::ObjectServer> server;
    std::shared_ptr<netdb::sim::DeviceSimulator> sim;
    std::vector<fleet::Device> devices;
    fleet::Set approved;
};

Bench& bench() {
    static Bench b;
    return b;
}

std::map<std::string, double> timesMs;

void BM_Check(benchmark::State& st) {
    auto& b = bench();
    size_t deviating = 0;
    for (auto _ : st)
        for (const auto& c : fleet::check(*b.server, "Bench", std::nullopt, b.approved))
            deviating += c.deviating.size();
    st.counters["devices"] = double(b.devices.size());
    st.counters["deviating"] = double(deviating) / double(st.iterations());
}

void BM_Apply(benchmark::State& st) {
    auto& b = bench();
    int64_t writes = 0, waits = 0, iteration = 0;
    fleet::ApplyHooks hooks;
    hooks.waitForTypeChange = [&] { ++waits; };
    for (auto _ : st) {
        // Every run changes the rows on every device: the set and its opposite take turns.
        const auto set = b.changed(iteration++ % 2 == 1);
        for (const auto& r : fleet::applySet(set, b.devices, {}, hooks)) writes += r.rowsWritten;
    }
    st.counters["writes"] = double(writes) / double(st.iterations());
    st.counters["type_waits"] = double(waits) / double(st.iterations());
}

// The baselines: per device one read transaction with one statement for all its property
// values; for the apply also `kRowsApplied` updates, each read back.
void BM_CheckDirectSqlite(benchmark::State& st) {
    DirectValues direct(bench().home / "netdb.db");
    for (auto _ : st)
        for (const auto& d : bench().devices) benchmark::DoNotOptimize(direct.read(d.device->id()));
}

void BM_ApplyDirectSqlite(benchmark::State& st) {
    DirectValues direct(bench().home / "netdb.db");
    for (auto _ : st)
        for (const auto& d : bench().devices)
            for (const auto& [id, value] : direct.read(d.device->id(), kRowsApplied))
                direct.writeAndReadBack(id, value);
}

}  // namespace

BENCHMARK(BM_Check)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckDirectSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Apply)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyDirectSqlite)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runWithRatios(
        argc, argv, {{"BM_Check", "BM_CheckDirectSqlite"}, {"BM_Apply", "BM_ApplyDirectSqlite"}});
}
