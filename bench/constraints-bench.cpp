// The constraint engine over the whole sweep: every enumerated feature to
// every value, from the record with every finishing option on. Reports the
// mean and the worst single ConstrainedSet; the baseline is a plain copy of
// the record, which every call starts from.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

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

// Each call's time is the fastest of all iterations, so that a page fault
// or a preempted thread does not pass for the engine's worst case.
void BM_ConstrainedSet_Sweep(benchmark::State& state) {
    const PDCoreData start = SweepAllFinishingOn();
    std::vector<double> fastest;
    for (auto _ : state) {
        std::size_t call = 0;
        ForEachSweptValue([&](auto tag, uint8_t value) {
            using T = typename decltype(tag)::type;
            PDCoreData r = start;
            ConstrainedChanges changes;
            const auto t0 = std::chrono::steady_clock::now();
            ConstrainedSet<T>(r, value, &changes, nullptr);
            const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - t0;
            if (call == fastest.size()) fastest.push_back(took.count());
            fastest[call] = std::min(fastest[call], took.count());
            ++call;
            benchmark::DoNotOptimize(r);
        });
    }
    double total = 0;
    for (double t : fastest) total += t;
    state.counters["calls_per_sweep"] = static_cast<double>(fastest.size());
    state.counters["mean_call_us"] = total / static_cast<double>(fastest.size());
    state.counters["worst_call_us"] = *std::max_element(fastest.begin(), fastest.end());
}
BENCHMARK(BM_ConstrainedSet_Sweep)->Unit(benchmark::kMillisecond);

}  // namespace
