// Opening a device in the plug-in ("Configure" from a director: resources, catalogue, state, every
// read, the editor refresh) against the same reads done directly with SQLite, and the opening
// with the simulator's per-access latency against the sum of its accesses' latencies.
//
// The platform home is a fresh temporary folder with one MBX-440 (variant 9, "Configured
// online") in network "Bench"; the plug-in runs in this process on the real clock with the
// headless toolkit, as a director's process would serve it.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_home.h"
#include "bench/ratio_reporter.h"
#include "model/cp_lookup.h"
#include "model/device_reads.h"
#include "platform/core/event_loop.h"
#include "platform/core/failure_policy.h"
#include "platform/netdb/netdb.h"
#include "platform/netdb/platform_home.h"
#include "platform/netdb/sim/device_simulator.h"
#include "platform/netdb/sim/sim_settings.h"
#include "platform/ui/headless.h"
#include "plugin/api/qbx_plugin_api.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/resource_folder.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kPath = "Bench/Floor/Office";

// The platform home, the device, the plug-in with its director and the simulator.
struct Bench {
    Bench() {
        const BenchHome made = makeBenchHome("bench");
        home = made.home;
        deviceId = made.deviceId;
        platform::EventLoop::reset(false);
        ui::resetToolkit();
        plugin::AddUserTypesToCatalogue();
        director = std::make_unique<plugin::QBXPlugInAPI>();
        director->setNetworkName("Bench");
        auto& server = *plugin::state().Server;
        auto sim = netdb::sim::DeviceSimulator::start(server);
        counter = std::make_shared<CountingBehaviour>(sim);
        server.SetDeviceBehaviour(counter);
    }
    ~Bench() {
        director.reset();
        fs::remove_all(home);
    }
    void setLatency(int ms) {
        platform::SqliteDb db(home / "netdb.db");
        netdb::sim::SimSettings settings(db);
        auto s = settings.device(deviceId);
        s.latencyMs = ms;
        settings.setDevice(deviceId, s);
    }
    void open() { director->SendCommand(13, 7, kPath); }

    fs::path home;
    int64_t deviceId = 0;
    std::unique_ptr<plugin::QBXPlugInAPI> director;
    std::shared_ptr<CountingBehaviour> counter;
};

Bench& bench() {
    static Bench b;
    return b;
}

// Every variable and every property value of the device, read with one prepared statement each.
void readDirectly(sqlite3* db, int64_t deviceId, int64_t& values) {
    for (const char* sql : {"SELECT value FROM nv WHERE holder_kind = 2 AND holder_id = ?",
                            "SELECT value FROM cp WHERE holder_kind = 2 AND holder_id = ?"}) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        sqlite3_bind_int64(stmt, 1, deviceId);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 0));
            ++values;
        }
        sqlite3_finalize(stmt);
    }
}

// The catalogue's rows: every input and output variable and every property.
double catalogueRows() {
    const auto& c = plugin::state().session.catalogue;
    return double(c.NviCount + c.NvoCount + c.CpCount);
}

void BM_Opening(benchmark::State& st) {
    auto& b = bench();
    b.setLatency(0);
    b.open();  // warm: resources found once per process
    const int64_t before = b.counter->accesses;
    for (auto _ : st) b.open();
    st.counters["accesses"] = double(b.counter->accesses - before) / double(st.iterations());
    st.counters["rows"] = catalogueRows();
}

// The reads of the device without windows, as a command line checks one device: the catalogue
// with every variable, then every property the catalogue names, as one read of the service.
void BM_ModelReads(benchmark::State& st) {
    auto& b = bench();
    b.setLatency(0);
    b.open();
    const auto device = plugin::state().session.CurrentDevice;
    model::Catalogue catalogue;
    const model::TransferState noTransfer;
    platform::FailWithError fail;
    const int64_t before = b.counter->accesses;
    for (auto _ : st)
        model::readTogether(device, [&] {
            model::BuildCatalogue(catalogue, device);
            for (int row = 0; row < catalogue.CpCount; ++row)
                if (auto cp = model::GetCpByTypeIndex(catalogue.CpTable[row].CpRef, device,
                                                      noTransfer, fail))
                    benchmark::DoNotOptimize(cp->Value());
        });
    st.counters["accesses"] = double(b.counter->accesses - before) / double(st.iterations());
    st.counters["rows"] = catalogueRows();
}

void BM_DirectSqlite(benchmark::State& st) {
    auto& b = bench();
    sqlite3* db = nullptr;
    sqlite3_open_v2((b.home / "netdb.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    int64_t values = 0;
    for (auto _ : st) readDirectly(db, b.deviceId, values);
    sqlite3_close(db);
    st.counters["values"] = double(values) / double(st.iterations());
}

// With the latency set, one opening on the real clock against accesses x latency.
void BM_OpeningWithLatency(benchmark::State& st) {
    auto& b = bench();
    const int latency = static_cast<int>(st.range(0));
    b.setLatency(latency);
    for (auto _ : st) {
        const int64_t before = b.counter->accesses;
        const auto start = std::chrono::steady_clock::now();
        b.open();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        const double accesses = double(b.counter->accesses - before);
        st.counters["accesses"] = accesses;
        st.counters["ratio"] = ms / (accesses * latency);
        st.SetIterationTime(ms / 1000.0);
    }
    b.setLatency(0);
}

}  // namespace

BENCHMARK(BM_Opening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpeningWithLatency)
    ->Arg(20)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runWithRatios(argc, argv,
                         {{"BM_Opening", "BM_DirectSqlite"}, {"BM_ModelReads", "BM_DirectSqlite"}});
}
