// The settings dialog's list with the largest page-specific list that the
// record can hold: filling it row by row and sorting it by its page column,
// with the percentiles of single calls measured in this run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench-percentiles.h"
#include "core/record/record-layout.h"
#include "core/record/record-page-lists.h"
#include "core/record/record-page-ranges.h"
#include "settings/controls/controls-list-model.h"

namespace {

// As many of the smallest tray entries (one page each) as the record's
// trays list holds, read back from the record.
PDTraysList LargestTraysList() {
    PDTraysList list;
    for (int i = 0; i < 4000; ++i) {
        PDTraysEntry entry;
        const auto page = static_cast<uint16_t>(1 + 2 * i);
        entry.Pages.emplace_back(page, page);
        entry.Data.PrintType = ePDLPPSPrintType_PrintSingleSided;
        list.push_back(entry);
    }
    PDCoreData record;
    PDEncodeFromList(list, record.PageSpecificTrays.bytes, tCDPageSpecificTrays::kWidth, nullptr);
    PDTraysList stored;
    PDDecodeToList(record.PageSpecificTrays.Get(), tCDPageSpecificTrays::kWidth, stored, false);
    return stored;
}

int SevenPerByte(const std::string& text) { return 7 * static_cast<int>(text.size()); }

// The trays panel's columns: pages (sorted as page lists), tray, type, a
// check box.
void Fill(PDVListCtrlExModel& model, const std::vector<std::string>& pages) {
    model.DeleteAllRows();
    if (model.GetColumnCount() == 0) {
        model.AppendColumn("Pages", 0, -1);
        model.AppendColumn("Tray", 0, 80);
        model.AppendColumn("Type", 0, 80);
        model.AppendColumn("Duplex", 1, 40);
        model.SetColumnSortType(0, kListSortPages, nullptr);
        model.SetColumnCellType(1, kListCellChoice);
        model.SetColumnCellType(3, kListCellCheck);
    }
    for (const std::string& text : pages) {
        const int row = model.AppendTextRow(text, nullptr);
        model.SetCellText(row, 1, "Tray 3");
        model.SetCellText(row, 2, "Single sided");
        model.SetCellChecked(row, 3, row % 2 == 0);
    }
}

std::vector<std::string> PageTexts() {
    std::vector<std::string> texts;
    for (const PDTraysEntry& entry : LargestTraysList()) texts.push_back(PDRangesToString(entry.Pages, "-", ","));
    return texts;
}

void BM_FillLargestTraysList(benchmark::State& state) {
    const std::vector<std::string> pages = PageTexts();
    PDVListCtrlExModel model;
    model.SetTextMeasure(SevenPerByte);
    TimeCalls(state, [&] { Fill(model, pages); });
    state.counters["rows"] = static_cast<double>(pages.size());
}

// Each call turns the order round, so every call moves every row.
void BM_SortLargestTraysListByPages(benchmark::State& state) {
    const std::vector<std::string> pages = PageTexts();
    PDVListCtrlExModel model;
    model.SetTextMeasure(SevenPerByte);
    Fill(model, pages);
    model.SelectRange(0, 99, kListSelectCurrent);
    bool descending = false;
    TimeCalls(state, [&] {
        descending = !descending;
        model.Sort(0, descending, nullptr);
    });
    state.counters["rows"] = static_cast<double>(pages.size());
}

}  // namespace

BENCHMARK(BM_FillLargestTraysList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortLargestTraysListByPages)->Unit(benchmark::kMillisecond);
