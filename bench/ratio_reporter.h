#pragma once
// The console report of a benchmark program, then each benchmark's time beside its direct
// baseline's, with their ratio. Names are compared without the options Google Benchmark appends
// ("BM_Check/iterations:1" is "BM_Check"; "BM_Synchronise/100/iterations:1" is
// "BM_Synchronise/100").

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

struct RatioPair {
    std::string name;      // the benchmark, e.g. "BM_Synchronise/100"
    std::string baseline;  // its direct baseline, e.g. "BM_SynchroniseDirectSqlite/100"
};

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(std::vector<RatioPair> pairs) : pairs_(std::move(pairs)) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration)
                timesMs_[withoutOptions(r.benchmark_name())] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, baseline] : pairs_) {
            const auto a = timesMs_.find(name), b = timesMs_.find(baseline);
            if (a == timesMs_.end() || b == timesMs_.end() || b->second <= 0) continue;
            GetOutputStream() << name << ": " << a->second << " ms, direct SQLite " << b->second
                              << " ms, ratio " << a->second / b->second << "\n";
        }
    }

  private:
    static std::string withoutOptions(std::string name) {
        for (const char* option : {"/iterations:", "/manual_time", "/real_time"})
            if (const auto at = name.find(option); at != std::string::npos) name.resize(at);
        return name;
    }
    std::vector<RatioPair> pairs_;
    std::map<std::string, double> timesMs_;  // the last repetition's time per benchmark
};

// main() of a benchmark program that prints its ratios after the runs.
inline int runWithRatios(int argc, char** argv, std::vector<RatioPair> pairs) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
