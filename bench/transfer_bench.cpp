// The transfer to devices at zero bus latency on the virtual clock: one device with every
// catalogue row written by the write rules and read back, a synchronisation of one template to
// 100 and to 1000 devices, each beside the same number of writes and read-backs done directly
// with SQLite on the same database; and the tree of the device selection built for 1000 devices
// in 50 subsystems.
//
// The plug-in opens "Office" (variant 9, online) as a director does, in this process with the
// headless toolkit; the template has 1000 devices, 20 in each of 50 subsystems. The rules write
// the values "Office" holds, as a synchronisation from its window does. The five-second wait
// after a type change is counted (counter `type_waits`), neither slept nor run on the clock.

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
#include "editor/fmain.h"
#include "editor/forms.h"
#include "model/cp_lookup.h"
#include "model/display_tables.h"
#include "platform/netdb/netdb.h"
#include "platform/netdb/network_variable.h"
#include "platform/netdb/sim/device_simulator.h"
#include "plugin/api/qbx_plugin_api.h"
#include "plugin/plugin_state.h"
#include "transfer/fgeraeteauswahl.h"
#include "transfer/rules/apply_retry.h"
#include "transfer/rules/row_kinds.h"
#include "transfer/rules/write_rules.h"

namespace {

namespace fs = std::filesystem;
using namespace transfer::rules;
constexpr int kDevices = 1000;
constexpr int kSubsystems = 50;

struct Bench {
    Bench() {
        home = makeBenchHome("transfer-bench", kDevices, kSubsystems).home;
        auto opened = openOffice();
        director = std::move(opened.director);
        sim = std::move(opened.sim);
        counter = std::make_shared<CountingBehaviour>(sim);
        plugin::state().Server->SetDeviceBehaviour(counter);
        auto& session = plugin::state().session;
        devices = session.CurrentDevice->Template()->AppDevices().All();
        // The values to write: what "Office" holds, and the types of its multi outputs.
        const auto& catalogue = session.catalogue;
        for (int row = 0; row < catalogue.CpCount; ++row)
            fields[row] = catalogue.CpTable[row].CpValue;
        auto variables = targetOf(session.CurrentDevice).variables;
        for (int channel = 0; multiOutNvoRow(channel, true) < catalogue.NvoCount; ++channel)
            for (bool second : {false, true}) {
                const int nvo = catalogue.NvoTable[multiOutNvoRow(channel, second)].NvoIndex;
                types[{channel, second}] = variables->Item(nvo)->TypeName();
            }
    }
    ~Bench() {
        sim->stop();
        director.reset();
        fs::remove_all(home);
    }

    std::shared_ptr<netdb::ConfigProperty> property(const std::shared_ptr<netdb::AppDevice>& d,
                                                    const std::string& reference) {
        return model::GetCpByTypeIndex(reference, d, transferState, fail);
    }
    // The write rules as a transfer uses them, writing to `d`.
    WriteRules rules(const std::shared_ptr<netdb::AppDevice>& d) {
        RowSource source{
            .fieldText = [this](int row) { return fields.at(row); },
            .typeName =
                [this](int channel, bool second) {
                    return types.at({channel, second});
                },
            .buttonElement = [](int element) { return std::to_string(element % 4) + ",0,0,0"; }};
        WriteHooks hooks{
            .property = [this, d](const std::string& ref) { return property(d, ref); },
            .snvtIndex = [](const std::string& name) { return model::nvType(name).value().index; },
            .waitForTypeChange = [this] { ++waits; }};
        return WriteRules(plugin::state().session.catalogue, source, hooks, retry);
    }

    fs::path home;
    std::unique_ptr<plugin::QBXPlugInAPI> director;
    std::shared_ptr<netdb::sim::DeviceSimulator> sim;
    std::shared_ptr<CountingBehaviour> counter;
    std::vector<std::shared_ptr<netdb::AppDevice>> devices;
    std::map<int, std::string> fields;
    std::map<std::pair<int, bool>, std::string> types;
    model::TransferState transferState;
    platform::FailWithError fail;
    TransferLog log{.command = [](const std::string&) {}, .error = [](const std::string&) {}};
    ApplyRetry retry{log, [] { return true; }, fail};
    int64_t waits = 0;
};

Bench& bench() {
    static Bench b;
    return b;
}

// Per benchmark name, the mean time per iteration; the ratios are printed after the runs.
std::map<std::string, double> timesMs;

// Per iteration: the rows written, the type-change waits counted and, for a pass of the rules,
// the device accesses (each write and each read-back).
void report(benchmark::State& st, int64_t writes, int64_t waits, int64_t accesses = -1) {
    st.counters["writes"] = double(writes) / double(st.iterations());
    st.counters["type_waits"] = double(waits) / double(st.iterations());
    if (accesses >= 0) st.counters["accesses"] = double(accesses) / double(st.iterations());
}

// The rows the rules write to `count` devices: every row in use with one device, the
// synchronisable rows with several.
int64_t writeDevices(int count, Pass pass, int64_t& waits) {
    auto& b = bench();
    const auto& catalogue = plugin::state().session.catalogue;
    const int64_t before = b.waits;
    int64_t writes = 0;
    for (int n = 0; n < count; ++n) {
        const auto& device = b.devices[static_cast<std::size_t>(n)];
        auto writer = b.rules(device);
        const Target target = targetOf(device);
        for (int row = 0; row < catalogue.CpCount; ++row) {
            const auto& entry = catalogue.CpTable[row];
            const bool write =
                pass == Pass::OneDevice ? entry.CpInUse : syncAction(entry) == SyncAction::Write;
            if (!write) continue;
            benchmark::DoNotOptimize(writer.writeRow(target, row, pass));
            ++writes;
        }
    }
    waits += b.waits - before;
    return writes;
}

// The baseline: as many writes, each with its read-back, of the first property values of each
// of `count` devices, with prepared statements on the same database.
void writeDirectly(DirectValues& direct, int count, int64_t perDevice) {
    auto& b = bench();
    for (int n = 0; n < count; ++n)
        for (const auto& [id, value] : direct.read(b.devices[static_cast<std::size_t>(n)]->id(),
                                                   static_cast<size_t>(perDevice)))
            direct.writeAndReadBack(id, value);
}

int64_t writesPerDevice(Pass pass) {
    int64_t waits = 0;
    static std::map<Pass, int64_t> known;
    if (!known.contains(pass)) known[pass] = writeDevices(1, pass, waits);
    return known[pass];
}

// One device: every row in use written and read back, as a transfer to the opened device.
void BM_OneDevice(benchmark::State& st) {
    auto& b = bench();  // the home of 1000 devices is made before the clock runs
    int64_t writes = 0, waits = 0;
    const int64_t before = b.counter->accesses;
    for (auto _ : st) writes += writeDevices(1, Pass::OneDevice, waits);
    report(st, writes, waits, b.counter->accesses - before);
}

// A synchronisation of the template to the first `range(0)` devices.
void BM_Synchronise(benchmark::State& st) {
    const int count = static_cast<int>(st.range(0));
    auto& b = bench();
    int64_t writes = 0, waits = 0;
    const int64_t before = b.counter->accesses;
    for (auto _ : st) writes += writeDevices(count, Pass::SeveralDevices, waits);
    report(st, writes, waits, b.counter->accesses - before);
}

void directBaseline(benchmark::State& st, int count, Pass pass) {
    const int64_t perDevice = writesPerDevice(pass);
    DirectValues direct(bench().home / "netdb.db");
    for (auto _ : st) writeDirectly(direct, count, perDevice);
    report(st, int64_t(st.iterations()) * perDevice * count, 0);
}

void BM_OneDeviceDirectSqlite(benchmark::State& st) { directBaseline(st, 1, Pass::OneDevice); }
void BM_SynchroniseDirectSqlite(benchmark::State& st) {
    directBaseline(st, static_cast<int>(st.range(0)), Pass::SeveralDevices);
}

// The device selection's tree for the whole template, built anew each time.
void BM_SelectionTree(benchmark::State& st) {
    auto& b = bench();
    auto& session = plugin::state().session;
    transfer::fGeräteauswahl selection;
    selection.bind(editor::mainForm(), session);
    for (auto _ : st) {
        selection.TreeView1.clearNodes();
        selection.Gerätefinden();
    }
    st.counters["nodes"] = selection.TreeView1.nodeCount();
    benchmark::DoNotOptimize(b.devices.size());
}

}  // namespace

BENCHMARK(BM_OneDevice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneDeviceDirectSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Synchronise)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SynchroniseDirectSqlite)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionTree)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runWithRatios(argc, argv,
                         {{"BM_OneDevice", "BM_OneDeviceDirectSqlite"},
                          {"BM_Synchronise/10", "BM_SynchroniseDirectSqlite/10"},
                          {"BM_Synchronise/100", "BM_SynchroniseDirectSqlite/100"},
                          {"BM_Synchronise/1000", "BM_SynchroniseDirectSqlite/1000"}});
}
