// Decoding and correcting a full page-specific trays list, as the job code
// does once per job for the header and once for the tab-sheet procedures.
#include <benchmark/benchmark.h>

#include <string>

#include "record/record-page-lists.h"

namespace {

// A tab sheet of the first kind with a short text.
PDTabSubData Sheet(uint8_t insert, const std::string& text) {
    PDTabSubData sheet;
    sheet.Insert = insert;
    sheet.SetText(text.c_str());
    return sheet;
}

// A realistic mix: paper changes, tab pages, tabs with sheets inserted
// before and after, one entry every other page.
PDTraysEntry MixedEntry(int i) {
    PDTraysEntry entry;
    const auto page = static_cast<uint16_t>(1 + 2 * i);
    entry.Pages.emplace_back(page, page);
    switch (i % 4) {
        case 0:
            entry.Data.PrintType = ePDLPPSPrintType_PrintDoubleSided;
            entry.Data.Source = ePDLPPSSource_Tray2;
            entry.Data.PaperName = "Coated 120";
            break;
        case 1:
            entry.Data.PrintType = ePDLPPSPrintType_Tab;
            entry.Data.TabSub = Sheet(ePDLTPPSInsert_Off, "Chapter " + std::to_string(i));
            break;
        case 2:
            entry.Data.PrintType = ePDLPPSPrintType_Tab;
            entry.Data.TabSub = Sheet(ePDLTPPSInsert_Before, "Section " + std::to_string(i));
            for (int k = 0; k < 3; ++k) entry.Data.Insertions.push_back(Sheet(ePDLTPPSInsert_Off, "Sheet"));
            break;
        default:
            entry.Data.PrintType = ePDLPPSPrintType_Tab;
            entry.Data.TabSub = Sheet(ePDLTPPSInsert_After, "Appendix");
            for (int k = 0; k < 2; ++k) entry.Data.Insertions.push_back(Sheet(ePDLTPPSInsert_Off, "Sheet"));
            break;
    }
    return entry;
}

// The smallest entries, as many as fit, all with equal settings so that the
// merging of the job header joins every one of them.
PDTraysEntry SmallEntry(int i) {
    PDTraysEntry entry;
    const auto page = static_cast<uint16_t>(1 + 2 * i);
    entry.Pages.emplace_back(page, page);
    entry.Data.PrintType = ePDLPPSPrintType_PrintSingleSided;
    return entry;
}

// A record whose trays list is filled to the end of its 21,202 bytes.
template <class MakeEntry>
PDCoreData FullRecord(MakeEntry make) {
    PDTraysList list;
    for (int i = 0; i < 4000; ++i) list.push_back(make(i));
    PDCoreData record;
    record.Tab1NumOfTabs.Set(5);
    PDEncodeFromList(list, record.PageSpecificTrays.bytes, tCDPageSpecificTrays::kWidth, nullptr);
    return record;
}

template <class MakeEntry>
void CorrectFullList(benchmark::State& state, MakeEntry make) {
    const PDCoreData record = FullRecord(make);
    const auto type = static_cast<ePPSCorrectionType>(state.range(0));
    for (auto _ : state) {
        PDTraysList list;
        PDDecodeToCorrectedList(record, list, type);
        benchmark::DoNotOptimize(list);
    }
    state.counters["stored"] = static_cast<double>(PDGetCount(record.PageSpecificTrays));
}

void BM_CorrectMixedTraysList(benchmark::State& state) { CorrectFullList(state, MixedEntry); }

void BM_CorrectSmallestEntriesTraysList(benchmark::State& state) { CorrectFullList(state, SmallEntry); }

void BM_DecodeMixedTraysList(benchmark::State& state) {
    const PDCoreData record = FullRecord(MixedEntry);
    for (auto _ : state) {
        PDTraysList list;
        PDDecodeToList(record.PageSpecificTrays.Get(), tCDPageSpecificTrays::kWidth, list, false);
        benchmark::DoNotOptimize(list);
    }
}

}  // namespace

BENCHMARK(BM_DecodeMixedTraysList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CorrectMixedTraysList)
    ->Arg(ePPSCorrectionType_OutputMerged)
    ->Arg(ePPSCorrectionType_Document)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CorrectSmallestEntriesTraysList)
    ->Arg(ePPSCorrectionType_OutputMerged)
    ->Arg(ePPSCorrectionType_Document)
    ->Unit(benchmark::kMicrosecond);
