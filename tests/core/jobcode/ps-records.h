// Records for the PostScript job-code tests and benchmark: chapters,
// page-specific entries and tab sheets, a record with every finishing and
// tab option on, and the worst case for the job code's running time.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "record-support.h"
#include "record/record-page-lists.h"
#include "record/record-page-ranges.h"

namespace ps_test {

// Ranges with their ends as given.
inline PDPageRangeList Pages(std::initializer_list<std::pair<int, int>> ends) {
    PDPageRangeList list;
    for (const auto& e : ends)
        list.emplace_back(static_cast<uint16_t>(e.first), static_cast<uint16_t>(e.second));
    return list;
}

// A page-specific entry of print type and source for pages.
inline PDTraysEntry Entry(uint8_t printType, uint8_t source, const PDPageRangeList& pages) {
    PDTraysEntry entry;
    entry.Data.PrintType = printType;
    entry.Data.Source = source;
    entry.Pages = pages;
    return entry;
}

// A tab sheet on page of tab kind (0 or 1) at position (0: the next one)
// with text.
inline PDTraysEntry TabSheet(int page, uint8_t kind, uint8_t position, const std::string& text) {
    PDTraysEntry entry = Entry(ePDLPPSPrintType_Tab, ePDLPPSSource_Auto, Pages({{page, page}}));
    entry.Data.TabSub.PageMode = ePDLTPPSPageMode_Tab;
    entry.Data.TabSub.TabType = kind;
    entry.Data.TabSub.TabPosition = position;
    entry.Data.TabSub.SetText(text.c_str());
    return entry;
}

// A tab sheet of kind on page with sheets inserted before (insert Before)
// or after (After) it, each with its own text.
inline PDTraysEntry TabWithInsertions(int page, uint8_t kind, uint8_t insert, int sheets,
                                      const std::string& text) {
    PDTraysEntry entry = TabSheet(page, kind, 0, text);
    entry.Data.TabSub.Insert = insert;
    for (int i = 0; i < sheets; ++i) {
        PDTabSubData sheet = entry.Data.TabSub;
        sheet.SetText((text + " " + std::to_string(i + 1)).c_str());
        entry.Data.Insertions.push_back(sheet);
    }
    return entry;
}

// Stores as many page-specific entries in record as fit; true when all did.
inline bool StoreTrays(PDCoreData& record, const PDTraysList& entries) {
    return PDEncodeFromList(entries, record.PageSpecificTrays.bytes, tCDPageSpecificTrays::kWidth, nullptr);
}

// Stores the chapter start pages in record and turns chapters on; true
// when they fitted.
inline bool StoreChapters(PDCoreData& record, const PDPageRangeList& pages) {
    unsigned long position = 0;
    record.ChapterPages.Set(nullptr);
    record.ChapterMode.Set(ePDLChapterMode_True);
    return PDWriteRangeToBuffer(pages, record.ChapterPages.bytes, tCDChapterPages::kWidth, position);
}

// The metric default record with layout 2RepeatReverse and duplex as given.
inline PDCoreData RepeatReverse(bool duplex) {
    PDCoreData record = MetricDefaults();
    record.Layout.Set(ePDLLayout_2RepeatReverse);
    record.Duplex.Set(duplex ? ePDLDuplex_True : ePDLDuplex_False);
    return record;
}

// A record with every finishing option on, both tab kinds changed from
// their defaults, chapters, page-specific entries of every kind and tab
// texts holding what PostScript strings must not carry raw.
inline PDCoreData EveryOptionRecord() {
    // Layout, page and scaling
    PDCoreData r = RepeatReverse(true);
    r.PageSize.Set(ePDLPageSize_Custom);
    r.CustomPageSizeWidth.Set(324000);
    r.CustomPageSizeHeight.Set(463200);
    r.Orientation.Set(ePDLOrientation_Land);
    r.Resolution.Set(ePDLResolution_600dpi);
    r.Screening.Set(ePDLScreening_Dot);
    r.Gutter.Set(-1270);
    r.Creep.Set(12700);
    r.Zoom.Set(150);
    r.TargetPaperSize.Set(ePDLTargetPaperSize_Custom);
    r.CustomTargetPaperSizeWidth.Set(210050);
    r.CustomTargetPaperSizeHeight.Set(297000);
    r.ImageShiftType.Set(ePDLImageShiftType_DriverSettings);

    // Finishing
    r.ImposDir.Set(ePDLImposDir_Reverse);
    r.FaceUp.Set(ePDLFaceUp_True);
    r.FullBleed.Set(ePDLFullBleed_True);
    r.Staple.Set(ePDLStaple_2Staple);
    r.Punch.Set(ePDLPunch_4holes);
    r.Fold.Set(ePDLFold_ZFold1);
    r.FoldDirection.Set(1);
    r.Stitch.Set(ePDLStitch_True);
    r.Trim.Set(ePDLTrim_True);
    r.DivideOutput.Set(ePDLDivideOutput_True);
    r.OffsetCopies.Set(ePDLOffsetCopies_True);
    r.OffsetPages.Set(ePDLOffsetPages_True);

    // Tray media
    r.MediaTypeTray1.Set(ePDLMediaType_Coated2);
    r.MediaWeightTray2.Set(ePDLMediaWeight_Thick7);
    r.MediaColorTray3.Set(ePDLMediaColor_Green);
    r.MediaPrepunchedTray4.Set(ePDLMediaPrepunched_True);
    r.MediaTypeTray8.Set(ePDLMediaType_Interleaved);

    // Both tab kinds
    r.Tab2PageSize.Set(ePDLTabPageSize_JVLetterTab);
    r.Tab1FontBold.Set(ePDLTabFontBold_True);
    r.Tab1FontItalic.Set(ePDLTabFontItalic_True);
    r.Tab2FontName.Set("AlbertusMT-Light");
    r.Tab2FontBold.Set(ePDLTabFontBold_True);
    r.Tab2Orientation.Set(ePDLTabOrientation_Vertical);
    r.Tab2Position.Set(ePDLTabPosition_Bottom);
    r.Tab1TextPosition.Set(-25400);
    r.Tab2TextPosition.Set(25400);

    // Chapters, page-specific entries and tab sheets
    StoreChapters(r, Pages({{3, 3}, {8, 10}, {30, 30}}));
    StoreTrays(r, {
                      Entry(ePDLPPSPrintType_PrintSingleSided, ePDLPPSSource_Tray2, Pages({{4, 6}})),
                      Entry(ePDLPPSPrintType_PrintDoubleSided, ePDLPPSSource_Tray3, Pages({{12, 20}})),
                      Entry(ePDLPPSPrintType_InsertBlankSheet, ePDLPPSSource_Tray1, Pages({{14, 16}})),
                      Entry(ePDLPPSPrintType_SameAsBody, ePDLPPSSource_Tray4, Pages({{22, 23}})),
                      TabSheet(1, ePDLTPPSTabType_Tab1, 1, "Intro (part 1)\r\nback\\slash"),
                      TabSheet(25, ePDLTPPSTabType_Tab2, 3,
                               "\xc3\x89t\xc3\xa9 \xe2\x82\xac \x1b%%EOF\n) showpage ("),
                      TabWithInsertions(40, ePDLTPPSTabType_Tab1, ePDLTPPSInsert_Before, 2, "Before"),
                      TabWithInsertions(45, ePDLTPPSTabType_Tab2, ePDLTPPSInsert_After, 2, "After"),
                  });
    return r;
}

// The worst case for the job code: 30 chapter ranges reaching page 9999, a
// page-specific list filled to the last byte with overlapping two-sided,
// one-sided, blank-sheet and tab entries, and every tab option.
inline PDCoreData WorstCaseRecord() {
    PDCoreData r = EveryOptionRecord();

    // Thirty chapter ranges, every page from 1 to 9999 a chapter start
    PDPageRangeList chapters;
    for (int i = 0; i < 30; ++i)
        chapters.emplace_back(static_cast<uint16_t>(i * 334 + 1),
                              static_cast<uint16_t>(i == 29 ? 9999 : i * 334 + 334));
    StoreChapters(r, chapters);

    // As many overlapping entries as the list holds
    PDTraysList entries;
    for (int i = 0; i < 4000; ++i) {
        const int first = (i * 37) % 9900 + 1;
        const PDPageRangeList pages = Pages({{first, first + 60}, {first + 70, first + 95}});
        switch (i % 5) {
            case 0:
                entries.push_back(Entry(ePDLPPSPrintType_PrintDoubleSided, ePDLPPSSource_Tray2, pages));
                break;
            case 1:
                entries.push_back(Entry(ePDLPPSPrintType_PrintSingleSided, ePDLPPSSource_Tray3, pages));
                break;
            case 2:
                entries.push_back(Entry(ePDLPPSPrintType_InsertBlankSheet, ePDLPPSSource_Auto, pages));
                break;
            case 3:
                entries.push_back(TabSheet(first, static_cast<uint8_t>(i % 2), 0,
                                           "Tab (" + std::to_string(i) + ")\r\n\xc3\xa9"));
                break;
            default:
                entries.push_back(
                    TabWithInsertions(first, static_cast<uint8_t>(i % 2), ePDLTPPSInsert_Before, 2, "In"));
                break;
        }
    }
    StoreTrays(r, entries);
    return r;
}

}  // namespace ps_test
