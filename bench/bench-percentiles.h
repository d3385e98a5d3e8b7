// Times each call of a benchmark's step and reports the percentiles of the
// single calls, measured in this run, in milliseconds, with the 99th
// percentile as a share of one frame (16 ms).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

template <class Step>
void TimeCalls(benchmark::State& bench, Step step) {
    std::vector<double> ms;
    for (auto _ : bench) {
        const auto t0 = std::chrono::steady_clock::now();
        step();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))]; };
    bench.counters["p50_ms"] = at(0.50);
    bench.counters["p90_ms"] = at(0.90);
    bench.counters["p99_ms"] = at(0.99);
    bench.counters["max_ms"] = ms.back();
    bench.counters["p99_of_16ms"] = at(0.99) / 16.0;
}
