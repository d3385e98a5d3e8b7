// The settings application's work per change over the whole sweep: every
// feature to every value a user can give it through the application's
// setter, then the interface rules on the result, under every accepted
// finisher combination. Reports the percentiles and the worst of one change
// with its rules; the baseline is a plain copy of the record, which every
// change starts from.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "rules-sweep.h"
#include "settings/rules/rules-app-setters.h"
#include "settings/rules/rules-ui-constraints.h"

namespace {

void BM_Baseline_RecordCopy(benchmark::State& state) {
    const PDCoreData start = SweepAllFinishingOn();
    for (auto _ : state) {
        PDCoreData r = start;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Baseline_RecordCopy);

// Each change's time is the fastest of all iterations, so that a page fault
// or a preempted thread does not pass for the worst case.
void BM_SetterAndRules_Sweep(benchmark::State& state) {
    std::vector<PDInstallableOptions> units;
    std::vector<PDCoreData> starts;
    for (int row = -1; row < kInstallableOptionsCombinationCount; ++row) {
        units.push_back(RowUnits(row));
        starts.push_back(StartUnder(SweepAllFinishingOn(), units.back()));
    }
    std::vector<double> fastest;
    for (auto _ : state) {
        std::size_t change = 0;
        for (std::size_t u = 0; u < units.size(); ++u) {
            ForEachApplicationValue([&](auto tag, auto value) {
                using T = typename decltype(tag)::type;
                PDCoreData r = starts[u];
                ConstrainedChanges changes;
                UIConstraintList enabled, disabled, shown, hidden;
                const auto t0 = std::chrono::steady_clock::now();
                SetFeatureUnderUnits<T>(r, units[u], value, changes);
                EvaluateUIConstraints(r, units[u], enabled, disabled, shown, hidden);
                const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - t0;
                if (change == fastest.size()) fastest.push_back(took.count());
                fastest[change] = std::min(fastest[change], took.count());
                ++change;
                benchmark::DoNotOptimize(r);
                benchmark::DoNotOptimize(disabled);
            });
        }
    }
    std::vector<double> sorted = fastest;
    std::sort(sorted.begin(), sorted.end());
    auto percentile = [&](double p) { return sorted[static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1))]; };
    state.counters["changes_per_sweep"] = static_cast<double>(sorted.size());
    state.counters["p50_us"] = percentile(0.50);
    state.counters["p90_us"] = percentile(0.90);
    state.counters["p99_us"] = percentile(0.99);
    state.counters["worst_us"] = sorted.back();
}
BENCHMARK(BM_SetterAndRules_Sweep)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
