// Times each call of a benchmark's step and reports the percentiles of the
// single calls, measured in this run, in milliseconds, with the 99th
// percentile as a share of one frame (16 ms).
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

// Reports the percentiles of the times ms (milliseconds, one per call) as
// the benchmark's counters; returns the 99th percentile (0 without times).
inline double ReportPercentiles(benchmark::State& bench, std::vector<double> ms) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))]; };
    bench.counters["p50_ms"] = at(0.50);
    bench.counters["p90_ms"] = at(0.90);
    bench.counters["p99_ms"] = at(0.99);
    bench.counters["max_ms"] = ms.back();
    bench.counters["p99_of_16ms"] = at(0.99) / 16.0;
    return at(0.99);
}

// Times step() once per iteration; returns the 99th percentile.
template <class Step>
double TimeCalls(benchmark::State& bench, Step step) {
    std::vector<double> ms;
    for (auto _ : bench) {
        const auto t0 = std::chrono::steady_clock::now();
        step();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return ReportPercentiles(bench, std::move(ms));
}

// The processor time this thread has used, in milliseconds.
inline double ThreadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Runs prepare(i) outside the timing (the benchmark's own and ours), then
// times step(i), for the i-th iteration; returns the 99th percentile. For
// steps of a millisecond and more: besides the times, the percentiles of
// the processor time each step used (cpu_p50_ms, cpu_p99_ms), which a
// loaded machine changes less.
template <class Prepare, class Step>
double TimeCalls(benchmark::State& bench, Prepare prepare, Step step) {
    std::vector<double> ms, cpu;
    for (auto _ : bench) {
        bench.PauseTiming();
        prepare(ms.size());
        bench.ResumeTiming();
        const double cpu0 = ThreadCpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        step(ms.size());
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        cpu.push_back(ThreadCpuMs() - cpu0);
    }
    std::sort(cpu.begin(), cpu.end());
    if (!cpu.empty()) {
        bench.counters["cpu_p50_ms"] = cpu[cpu.size() / 2];
        bench.counters["cpu_p99_ms"] = cpu[std::min(cpu.size() - 1, cpu.size() * 99 / 100)];
    }
    return ReportPercentiles(bench, std::move(ms));
}
