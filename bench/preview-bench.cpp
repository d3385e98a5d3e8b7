// The previews' paint path: each preview kind composed for a changed
// record (cold: the picture is composed and fitted to the window's area)
// against a repaint whose key fields did not change (from the cache). The
// budget of a cold composition is one frame (16 ms); a cached repaint
// should stay well under 1 ms. Each benchmark reports the percentiles of
// its single calls measured in this run; the baseline is the cached repaint
// of the main print preview. The pictures are the generated stand-ins of
// the tests, at the compiled-in pictures' sizes.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench-percentiles.h"
#include "record-support.h"
#include "settings/preview/preview-cover.h"
#include "settings/preview/preview-finishing.h"
#include "settings/preview/preview-main.h"

namespace {

const wxSize kArea(320, 420);

// Records that differ in the main and image-shift preview's key fields:
// more than the caches hold, so cycling through them always misses.
std::vector<PDCoreData> ChangedRecords() {
    std::vector<PDCoreData> records;
    for (uint8_t nUp = 0; nUp < 7; ++nUp)
        for (uint8_t binding = 0; binding < 3; ++binding)
            for (uint8_t duplex = 0; duplex < 2; ++duplex) {
                PDCoreData r = Defaults();
                r.NUpCount.Set(nUp);
                r.Binding.Set(binding);
                r.Duplex.Set(duplex);
                r.Staple.Set(static_cast<uint8_t>(binding + 1));
                r.ImageShiftType.Set(ePDLImageShiftType_DriverSettings);
                r.HorizontalShift.Set(binding == 0 ? -100 : binding == 1 ? 0 : 100);
                r.VerticalShift.Set(duplex ? 100 : -100);
                records.push_back(r);
            }
    return records;
}

template <class Render>
void Cold(benchmark::State& bench, Render render) {
    const std::vector<PDCoreData> records = ChangedRecords();
    std::size_t next = 0;
    TimeCalls(bench, [&] { benchmark::DoNotOptimize(render(records[next++ % records.size()], kArea)); });
}

template <class Render>
void Cached(benchmark::State& bench, Render render) {
    const PDCoreData record = Defaults();
    render(record, kArea);
    TimeCalls(bench, [&] { benchmark::DoNotOptimize(render(record, kArea)); });
}

void BM_Baseline_MainPreviewCachedRepaint(benchmark::State& bench) { Cached(bench, RenderPrintPreview); }
BENCHMARK(BM_Baseline_MainPreviewCachedRepaint);

void BM_MainPreviewCold(benchmark::State& bench) { Cold(bench, RenderPrintPreview); }
BENCHMARK(BM_MainPreviewCold);

void BM_ShiftPreviewCold(benchmark::State& bench) { Cold(bench, RenderShiftPreview); }
BENCHMARK(BM_ShiftPreviewCold);

void BM_ShiftPreviewCachedRepaint(benchmark::State& bench) { Cached(bench, RenderShiftPreview); }
BENCHMARK(BM_ShiftPreviewCachedRepaint);

// The fixed-size kinds: the cover is composed; the others are one picture.
void BM_CoverPreviewCold(benchmark::State& bench) {
    const PDCoreData record = Defaults();
    TimeCalls(bench, [&] { benchmark::DoNotOptimize(PaintCoverPreview(PlanCoverPreview(record))); });
}
BENCHMARK(BM_CoverPreviewCold);

void BM_CoverPreviewCachedRepaint(benchmark::State& bench) { Cached(bench, RenderCoverPreview); }
BENCHMARK(BM_CoverPreviewCachedRepaint);

void BM_PrintPositionPreviewCachedRepaint(benchmark::State& bench) { Cached(bench, RenderPrintPositionPreview); }
BENCHMARK(BM_PrintPositionPreviewCachedRepaint);

void BM_FoldPreviewCachedRepaint(benchmark::State& bench) { Cached(bench, RenderFoldPreview); }
BENCHMARK(BM_FoldPreviewCachedRepaint);

void BM_FormsPreviewCachedRepaint(benchmark::State& bench) { Cached(bench, RenderFormsPreview); }
BENCHMARK(BM_FormsPreviewCachedRepaint);

void BM_PerfectBindingPreviewCachedRepaint(benchmark::State& bench) { Cached(bench, RenderPerfectBindingPreview); }
BENCHMARK(BM_PerfectBindingPreviewCachedRepaint);

}  // namespace
