// A page list that the tab image shift hides part of, shared by the tests
// that store it under the shift.
#pragma once

#include "record/record-page-lists.h"

// A tab entry on page 3 printed on its tab, with text, a tab position and
// one inserted tab after it; a tab entry on page 6 printed on the body,
// with one inserted tab before it; a double-sided entry on pages 1-2,
// punched with two holes.
inline PDTraysList ChapterTabsAndAPunchedEntry() {
    PDTraysEntry chapter;
    chapter.Data.PrintType = ePDLPPSPrintType_Tab;
    chapter.Pages = {PDPageRange(3, 3)};
    chapter.Data.TabSub.SetText("Chapter 1");
    chapter.Data.TabSub.TabPosition = 2;
    chapter.Data.TabSub.Insert = ePDLTPPSInsert_After;
    chapter.Data.Insertions.emplace_back();
    chapter.Data.Insertions.back().SetText("Inserted");

    PDTraysEntry onBody;
    onBody.Data.PrintType = ePDLPPSPrintType_Tab;
    onBody.Pages = {PDPageRange(6, 6)};
    onBody.Data.TabSub.PageMode = ePDLTPPSPageMode_NoTab;
    onBody.Data.TabSub.Insert = ePDLTPPSInsert_Before;
    onBody.Data.Insertions.emplace_back();

    PDTraysEntry punched;
    punched.Data.PrintType = ePDLPPSPrintType_PrintDoubleSided;
    punched.Data.Punch = ePDLPPSPunch_2holes;
    punched.Pages = {PDPageRange(1, 2)};
    return {chapter, onBody, punched};
}
