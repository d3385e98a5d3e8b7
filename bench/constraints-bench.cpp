// The constraint engine over the whole sweep: every enumerated feature to
// every value, from the record with every finishing option on. Reports the
// mean and the worst single ConstrainedSet; the baseline is a plain copy of
// the record, which every call starts from.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "constraints-sweep.h"

namespace {

void BM_Baseline_RecordCopy(benchmark::State& state) {
    const PDCoreData start = SweepAllFinishingOn();
    for (auto _ : state) {
        PDCoreData r = start;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Baseline_RecordCopy);

void BM_ConstrainedSet_Sweep(benchmark::State& state) {
    const PDCoreData start = SweepAllFinishingOn();
    double worst = 0, total = 0;
    long calls = 0;
    for (auto _ : state) {
        ForEachSweptValue([&](auto tag, uint8_t value) {
            using T = typename decltype(tag)::type;
            PDCoreData r = start;
            ConstrainedChanges changes;
            const auto t0 = std::chrono::steady_clock::now();
            ConstrainedSet<T>(r, value, &changes, nullptr);
            const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - t0;
            worst = std::max(worst, took.count());
            total += took.count();
            ++calls;
            benchmark::DoNotOptimize(r);
        });
    }
    state.counters["calls_per_sweep"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
    state.counters["mean_call_us"] = total / static_cast<double>(calls);
    state.counters["worst_call_us"] = worst;
}
BENCHMARK(BM_ConstrainedSet_Sweep)->Unit(benchmark::kMillisecond);

}  // namespace
