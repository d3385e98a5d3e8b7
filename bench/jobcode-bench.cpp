// The whole job code of the worst-case record: 30 chapter ranges reaching
// page 9999, a page-specific list filled to its last byte with overlapping
// entries and tab sheets, and every tab option. The filter makes this code
// once per job (the page pieces once per page); it must stay well under
// 50 ms. The baseline is a plain copy of the record.
#include <benchmark/benchmark.h>

#include <string>

#include "jobcode/jobcode-page.h"
#include "jobcode/jobcode-pjl.h"
#include "jobcode/jobcode-setup.h"
#include "ps-records.h"

namespace {

void BM_Baseline_RecordCopy(benchmark::State& state) {
    const PDCoreData start = ps_test::WorstCaseRecord();
    for (auto _ : state) {
        PDCoreData r = start;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Baseline_RecordCopy);

// The document setup code, with the engine duplex list.
void BM_BeginSetupCode(benchmark::State& state) {
    const PDCoreData record = ps_test::WorstCaseRecord();
    for (auto _ : state) benchmark::DoNotOptimize(PDGetBeginSetupCode(record));
}
BENCHMARK(BM_BeginSetupCode)->Unit(benchmark::kMillisecond);

// The end-setup code, with the tab-sheet procedure set.
void BM_EndSetupCode(benchmark::State& state) {
    const PDCoreData record = ps_test::WorstCaseRecord();
    for (auto _ : state) benchmark::DoNotOptimize(PDGetEndSetupCode(record));
}
BENCHMARK(BM_EndSetupCode)->Unit(benchmark::kMillisecond);

// Everything the filter asks for one job of one page: the PJL header
// (without a key file, so without passwords) and the five PostScript pieces.
void BM_WholeJobCode(benchmark::State& state) {
    const PDCoreData record = ps_test::WorstCaseRecord();
    for (auto _ : state) {
        std::string code = PDGetPJLCode(record, "job", "user", ePDLType_Job, nullptr, nullptr);
        code += PDGetCommentsCode(record);
        code += PDGetBeginSetupCode(record);
        code += PDGetEndSetupCode(record);
        code += PDGetBeginPageSetupCode(record, 1);
        code += PDGetPageTrailerCode(record, 1);
        code += PDGetTrailerCode(record, 1);
        benchmark::DoNotOptimize(code);
    }
}
BENCHMARK(BM_WholeJobCode)->Unit(benchmark::kMillisecond);

}  // namespace
