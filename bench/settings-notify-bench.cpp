// One setter call of the settings application through the notification
// pass, in a dialog with thousands of registered listeners: 4,070 field
// listeners (22 on each of the 185 fields) and 400 group listeners over the
// page-size fields, as the panels, their controls and previews register
// them. The budget is one frame (16 ms); each benchmark reports the
// percentiles of its single calls, measured in this run, and the baseline is
// the same setter with no listener at all.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench-percentiles.h"
#include "settings-support.h"

namespace {

using settings_test::FakePrinter;
using settings_test::TestState;

constexpr int kListenersPerField = 22;
constexpr int kGroupListeners = 400;

// A listener that only counts (controls do their own work on top).
struct Counter {
    long heard = 0;
    static void Hear(void* target, PDVCallbackData*, uint32_t, uint32_t) { ++static_cast<Counter*>(target)->heard; }
};

struct Dialog {
    FakePrinter printer;
    TestState state{printer};
    std::vector<std::unique_ptr<Counter>> counters;

    explicit Dialog(bool withListeners) {
        settings_test::FreshConfig();
        state.InstalledUnits().configured = 1;
        state.InstalledUnits().Stapler = 1;  // so stapling runs the engine, not the refusal
        if (!withListeners) return;
        std::vector<const void*> fields;
        PDForEachFeature([&](auto tag) {
            using T = typename decltype(tag)::type;
            fields.push_back(&T::In(state.CoreData()));
        });
        for (int i = 0; i < kListenersPerField; ++i)
            for (const void* field : fields) state.AddFieldListener(field, Add());
        std::vector<const void*> pageSize;
        PrinterDriverState::GetPageSizeFeatures(state.CoreData(), pageSize);
        for (int i = 0; i < kGroupListeners; ++i) state.AddGroupListener(pageSize, Add());
    }
    ListenerCallback Add() {
        counters.push_back(std::make_unique<Counter>());
        return ListenerCallback{counters.back().get(), &Counter::Hear, nullptr, nullptr};
    }
};

void BM_Baseline_SetStapleWithoutListeners(benchmark::State& bench) {
    Dialog dialog(false);
    uint8_t value = 0;
    TimeCalls(bench, [&] { dialog.state.SetFeature<tCDStaple>(static_cast<uint8_t>(value++ % 3)); });
}
BENCHMARK(BM_Baseline_SetStapleWithoutListeners);

void BM_SetStaple_ThousandsOfListeners(benchmark::State& bench) {
    Dialog dialog(true);
    uint8_t value = 0;
    TimeCalls(bench, [&] { dialog.state.SetFeature<tCDStaple>(static_cast<uint8_t>(value++ % 3)); });
}
BENCHMARK(BM_SetStaple_ThousandsOfListeners);

// The heaviest pass: a whole new record reports all 185 fields.
void BM_SetCoreData_ThousandsOfListeners(benchmark::State& bench) {
    Dialog dialog(true);
    PDCoreData record = dialog.state.CoreData();
    TimeCalls(bench, [&] { dialog.state.SetCoreData(record, true); });
}
BENCHMARK(BM_SetCoreData_ThousandsOfListeners);

}  // namespace
