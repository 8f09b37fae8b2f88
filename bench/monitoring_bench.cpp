// Monitoring in the plug-in: how many updates per second go from the service's monitor into
// the catalogue and the fields of the channel page shown, against the service's own polls of the
// same variables with a handler that only keeps the value; and the delay from a sensor's
// telegram to the field's new text at a poll interval of one second, against the delay of that
// bare handler on the same polls.
//
// The plug-in runs in this process on the virtual clock with the headless toolkit: one MBX-440
// (variant 9, online) opened by a director, channel 0's page shown, monitoring ticked. Moving
// the clock runs the monitor's polls and the simulator exactly as time would.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_home.h"
#include "editor/fmain.h"
#include "editor/forms.h"
#include "platform/core/event_loop.h"
#include "platform/netdb/monitoring.h"
#include "platform/netdb/netdb.h"
#include "platform/netdb/sim/device_simulator.h"
#include "plugin/api/qbx_plugin_api.h"
#include "plugin/plugin_state.h"

namespace {

namespace fs = std::filesystem;
constexpr int kTemperatureRow = 1;  // nvoHVACTemp_1 in txtNvo
constexpr int kTickMs = 100;        // the monitor's tick and the shortest poll interval

struct Bench {
    Bench() {
        home = makeBenchHome("mon-bench").home;
        auto opened = openOffice();
        director = std::move(opened.director);
        sim = std::move(opened.sim);
        device = plugin::state().session.CurrentDevice;
        form().show();
        form().tabData.setTab(2);  // channel 0: its inputs and outputs and the alarm
        // The service's bare monitor of the same variables: the baseline's handler.
        bare = plugin::state().Server->CreateMonitoring();
        const int32_t temperatureTag =
            plugin::state().session.catalogue.NvoTable[kTemperatureRow].MonitorTag;
        bare->onUpdate([this, temperatureTag](int32_t tag, const std::string& value, const auto&) {
            ++bareUpdates;
            if (tag == temperatureTag) bareValue = value;
        });
        bare->start();
    }
    ~Bench() {
        bare.reset();
        director.reset();
        fs::remove_all(home);
    }
    static editor::fMain& form() { return editor::mainForm(); }
    // Applies a poll interval as the user does: the text and Ok.
    void setPoll(const std::string& seconds) {
        form().txtPoll.setText(seconds);
        form().cmd_Poll_ok.onClick();
    }
    // A telegram of channel 0 with a temperature that differs from the last one.
    void telegram() {
        netdb::sim::Telegram t;
        t.temperature = std::to_string(15 + (++count % 20)) + ".5";
        sim->telegram(*device, 0, t);
    }

    fs::path home;
    std::unique_ptr<plugin::QBXPlugInAPI> director;
    std::shared_ptr<netdb::sim::DeviceSimulator> sim;
    std::shared_ptr<netdb::AppDevice> device;
    std::unique_ptr<netdb::Monitoring> bare;
    int64_t bareUpdates = 0;
    std::string bareValue;
    int count = 0;
};

Bench& bench() {
    static Bench b;
    return b;
}

// Every tick polls the seven variables of the page; the plug-in's monitor delivers them to the
// window, the bare monitor to its handler. Both run in each tick; the benchmark takes the time
// of the plug-in's part by switching the bare monitor off, and the baseline the other way.
void runTicks(benchmark::State& st, bool plugin) {
    auto& b = bench();
    b.setPoll("0.1");
    auto& monitoring = *plugin::state().session.monitoring;
    if (plugin)
        b.bare->stop();
    else
        monitoring.stop();
    auto& loop = platform::EventLoop::instance();
    loop.advance(2 * kTickMs);
    const int64_t bareBefore = b.bareUpdates;
    for (auto _ : st) {
        b.telegram();
        loop.advance(kTickMs);
    }
    const int64_t updates = plugin ? int64_t(st.iterations()) * 7 : b.bareUpdates - bareBefore;
    st.SetItemsProcessed(updates);
    st.counters["updates_per_tick"] = double(updates) / double(st.iterations());
    b.bare->start();
    monitoring.start();
}

void BM_PlugInUpdates(benchmark::State& st) { runTicks(st, true); }
void BM_ServiceUpdatesBare(benchmark::State& st) { runTicks(st, false); }

// One telegram at a phase of the poll interval, then the clock in steps of one millisecond until
// the field (and the bare handler) show the new value: the delay in virtual milliseconds.
void BM_TelegramToField(benchmark::State& st) {
    auto& b = bench();
    b.setPoll("1");
    auto& loop = platform::EventLoop::instance();
    loop.advance(2000);
    double fieldSum = 0, bareSum = 0, fieldMax = 0;
    int phase = 0;
    for (auto _ : st) {
        loop.advance(137 * (++phase % 7));  // a different phase of the interval each time
        const std::string before = Bench::form().txtNvo[kTemperatureRow].text();
        b.telegram();
        const int64_t start = loop.nowMs();
        int64_t field = -1, bare = -1;
        const std::string bareBefore = b.bareValue;
        while (field < 0 || bare < 0) {
            loop.advance(1);
            if (field < 0 && Bench::form().txtNvo[kTemperatureRow].text() != before)
                field = loop.nowMs() - start;
            if (bare < 0 && b.bareValue != bareBefore) bare = loop.nowMs() - start;
            if (loop.nowMs() - start > 5000) break;  // never: reported as a delay of 5 s
        }
        fieldSum += double(field < 0 ? 5000 : field);
        bareSum += double(bare < 0 ? 5000 : bare);
        fieldMax = std::max(fieldMax, double(field < 0 ? 5000 : field));
    }
    st.counters["field_delay_ms"] = fieldSum / double(st.iterations());
    st.counters["bare_delay_ms"] = bareSum / double(st.iterations());
    st.counters["field_delay_max_ms"] = fieldMax;
}

}  // namespace

BENCHMARK(BM_PlugInUpdates);
BENCHMARK(BM_ServiceUpdatesBare);
BENCHMARK(BM_TelegramToField)->Iterations(50)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
