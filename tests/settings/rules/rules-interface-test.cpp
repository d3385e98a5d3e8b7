// The interface rules on chosen records and unit configurations.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "record-support.h"
#include "record/record-groups.h"
#include "settings/rules/rules-accessories.h"
#include "settings/rules/rules-ui-constraints.h"

namespace {

// Checks which features and values the interface rules mark for chosen records and installed
// units. A test takes the default record, or a changed copy of it, has the rules fill the lists,
// and asks about single fields through Entry, Whole, HasValue and Covers. An entry names its field
// by address, so a query must use the same record object the lists were made from, and that object
// must outlive them. An entry without values speaks for the whole feature, one with values only
// for those.
struct Lists {
    UIConstraintList enabled, disabled, shown, hidden;
};

Lists Evaluate(const PDCoreData& r, const PDInstallableOptions& units, bool pageSetupDisabled = false) {
    Lists l;
    // The page setup mark is a whole-feature entry and goes in before the rules run, so that they
    // meet it as an existing mark.
    if (pageSetupDisabled) l.disabled.push_back({&r.PageSize, {}});
    EvaluateUIConstraints(r, units, l.enabled, l.disabled, l.shown, l.hidden);
    return l;
}

// Returns a pointer into list, good only while that list lives unchanged. Null means the field has
// no entry at all, neither whole nor by value.
const UIConstraint* Entry(const UIConstraintList& list, const CDTrait& field) {
    for (const UIConstraint& e : list)
        if (e.field == &field) return &e;
    return nullptr;
}
// A missing entry and an entry with values both give false.
bool Whole(const UIConstraintList& list, const CDTrait& field) {
    const UIConstraint* e = Entry(list, field);
    return e && e->values.empty();
}
// Gives false for a whole-feature entry, because its values are empty; Covers accepts both forms.
bool HasValue(const UIConstraintList& list, const CDTrait& field, uint32_t v) {
    const UIConstraint* e = Entry(list, field);
    return e && std::find(e->values.begin(), e->values.end(), v) != e->values.end();
}
// True when the list holds the value or its whole feature: a positive whole
// mark after value marks stands for every value.
bool Covers(const UIConstraintList& list, const CDTrait& field, uint32_t v) {
    // With an entry {2, 4} the value 4 is covered and 3 is not; with an entry {} both are.
    return Whole(list, field) || HasValue(list, field, v);
}

// The numbers go by position: the tests below use the third for the folder, the fourth for the
// number of stackers and the seventh for the stapler. The first is 1 even in the set that counts
// as no units.
const PDInstallableOptions kNoUnits{1, 0, 0, 0, 0, 0, 0, 0, 0};
const PDInstallableOptions kEveryUnit{1, 4, 1, 1, 1, 1, 1, 1, 1};

TEST(InterfaceRules, DefaultRecord) {
    const PDCoreData& r = Defaults();
    const Lists l = Evaluate(r, kEveryUnit, true);
    for (const CDTrait* f : std::vector<const CDTrait*>{&r.RevSide2RR, &r.Gutter, &r.Creep, &r.DivideOutput,
                                                         &r.DivideOutputPages, &r.ImposDir, &r.BookletSplitting,
                                                         &r.BookletSplittingPages, &r.ChapterPages, &r.PrintPosition,
                                                         &r.FormPrintPattern, &r.PageSize})
        EXPECT_TRUE(Whole(l.disabled, *f)) << FieldNameIn(r, f);
    for (const CDTrait* f : std::vector<const CDTrait*>{&r.Prepend, &r.Append, &r.ChapterMode})
        EXPECT_TRUE(Whole(l.enabled, *f)) << FieldNameIn(r, f);
    // Asking for the entry itself rules out a mark by value as well as a whole one.
    EXPECT_EQ(Entry(l.enabled, r.PageSize), nullptr) << "the page setup never becomes enabled";
}

TEST(InterfaceRules, RecordsOfTheCases) {
    const struct {
        const char* what;
        std::function<void(PDCoreData&)> prepare;
        std::function<void(const PDCoreData&, const Lists&)> expect;
    } cases[] = {
        {"booklet", [](PDCoreData& r) { r.Layout.Set(ePDLLayout_Booklet); },
         [](const PDCoreData& r, const Lists& l) {
             // HasValue demands single marks here: a whole-feature entry for Fold would fail,
             // because value 9 has to stay available.
             for (uint32_t v = 2; v <= 8; ++v) EXPECT_TRUE(HasValue(l.disabled, r.Fold, v)) << v;
             EXPECT_TRUE(Covers(l.enabled, r.Fold, 9));
             EXPECT_TRUE(Whole(l.disabled, r.Staple));
         }},
        {"landscape", [](PDCoreData& r) { r.Orientation.Set(ePDLOrientation_Land); },
         [](const PDCoreData& r, const Lists& l) {
             EXPECT_TRUE(HasValue(l.hidden, r.RevSide2RR, 0));
             EXPECT_TRUE(HasValue(l.hidden, r.RevSide2RR, 1));
             EXPECT_TRUE(Covers(l.shown, r.RevSide2RR, 2));
             EXPECT_TRUE(Covers(l.shown, r.RevSide2RR, 3));
         }},
        {"top binding", [](PDCoreData& r) { r.Binding.Set(ePDLBinding_Top); },
         [](const PDCoreData& r, const Lists& l) {
             EXPECT_TRUE(HasValue(l.hidden, r.Staple, 3));
             EXPECT_TRUE(Covers(l.shown, r.Staple, 1));
             EXPECT_TRUE(Covers(l.shown, r.Staple, 2));
         }},
        {"secure print with enhanced security",
         [](PDCoreData& r) {
             r.WaitMode.Set(ePDLWaitMode_SecurePrint);
             r.EnhancedSecurity.Set(ePDLEnhancedSecurity_On);
         },
         [](const PDCoreData& r, const Lists& l) {
             EXPECT_TRUE(Whole(l.enabled, r.WaitModeSecurePrintID));
             EXPECT_TRUE(Whole(l.disabled, r.WaitModePassword));
         }},
        {"one tab without tab image shift", [](PDCoreData& r) { r.Tab1NumOfTabs.Set(1); },
         [](const PDCoreData& r, const Lists& l) {
             EXPECT_TRUE(Whole(l.disabled, r.Tab1Height));
             EXPECT_TRUE(Whole(l.enabled, r.Tab1SpaceAbove));
             EXPECT_TRUE(Whole(l.enabled, r.Tab1FontName));
         }},
        {"a form of three pages",
         [](PDCoreData& r) {
             r.JobForm.Set(4);
             r.JobFormPageCount.Set(3);
         },
         [](const PDCoreData& r, const Lists& l) {
             // Both lists hold this feature at once: the whole entry turns it on, and the value
             // entry takes the repeated pattern out of it. In the default record the feature is
             // disabled whole.
             EXPECT_TRUE(Whole(l.enabled, r.FormPrintPattern));
             EXPECT_TRUE(HasValue(l.disabled, r.FormPrintPattern, ePDLFormPrintPattern_Repeated));
         }},
        {"no tray with set media",
         [](PDCoreData& r) {
// The macro pastes each tray's name onto MediaType and uses r from the surrounding lambda, so that
// parameter must keep its name.
#define TAVEL_ANY_TYPE(Tray) r.MediaType##Tray.Set(ePDLMediaType_Any);
             TAVEL_PAPER_TRAYS(TAVEL_ANY_TYPE)
#undef TAVEL_ANY_TYPE
         },
         [](const PDCoreData& r, const Lists& l) {
             for (uint32_t v = 2; v <= 4; ++v) EXPECT_TRUE(HasValue(l.disabled, r.PerfectBindMode, v)) << v;
             // A whole-feature entry would also pass this check, but the loop above has already
             // shown that the entry lists values.
             EXPECT_FALSE(HasValue(l.disabled, r.PerfectBindMode, ePDLPerfectBindMode_Blank));
         }},
        {"duplex refused by both trays' paper",
         [](PDCoreData& r) {
             r.MediaWeightAuto.Set(ePDLMediaWeight_Thick7);
             // Type, colour and prepunched are set as well, so the case does not depend on what
             // the defaults hold for them.
             r.MediaTypeAuto.Set(0);
             r.MediaColorAuto.Set(0);
             r.MediaPrepunchedAuto.Set(0);
         },
         [](const PDCoreData& r, const Lists& l) { EXPECT_TRUE(HasValue(l.disabled, r.Duplex, ePDLDuplex_True)); }},
        {"face up refused by both trays' paper",
         [](PDCoreData& r) {
             r.FaceUp.Set(ePDLFaceUp_True);
             r.MediaWeightAuto.Set(ePDLMediaWeight_Thick7);
             r.MediaTypeAuto.Set(0);
             r.MediaColorAuto.Set(0);
             r.MediaPrepunchedAuto.Set(0);
         },
         [](const PDCoreData& r, const Lists& l) { EXPECT_TRUE(HasValue(l.disabled, r.FaceUp, ePDLFaceUp_False)); }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one case's changes out of the next. It is declared
        // outside the Evaluate call because the entries point into it while expect runs.
        PDCoreData r = Defaults();
        c.prepare(r);
        SCOPED_TRACE(c.what);
        c.expect(r, Evaluate(r, kEveryUnit));
    }
}

TEST(InterfaceRules, NoValueIsBothEnabledAndDisabled) {
    PDCoreData r = Defaults();
    r.Layout.Set(ePDLLayout_AdhBinding);
    const Lists l = Evaluate(r, kNoUnits, true);
    for (const UIConstraint& e : l.enabled) {
        // A whole disabled entry rules out any enabled entry of the same feature. The reverse is
        // allowed: a whole enabled entry has no values, so the loop below checks nothing for it.
        EXPECT_FALSE(Whole(l.disabled, *e.field));
        for (uint32_t v : e.values) EXPECT_FALSE(HasValue(l.disabled, *e.field, v));
    }
}

TEST(AccessoryVisibility, ByInstalledUnits) {
    const PDCoreData& r = Defaults();
    // Runs the visibility rules alone, so only shown and hidden are filled. Capturing r by
    // reference keeps the field addresses equal to those queried below.
    auto visibility = [&](const PDInstallableOptions& units) {
        Lists l;
        EvaluateAccessoryVisibility(r, units, l.shown, l.hidden);
        return l;
    };

    // No units: every finishing feature hidden whole, the trays by value.
    const Lists none = visibility(kNoUnits);
    for (const CDTrait* f : std::vector<const CDTrait*>{
             &r.Fold, &r.Stitch, &r.Trim, &r.FoldDirection, &r.OutputBin, &r.PerfectBindTray, &r.PIBackCoverTray,
             &r.PIBackSheets, &r.PIFrontCoverTray, &r.PIFrontSheets, &r.Pile, &r.Punch, &r.Staple, &r.DivideOutput,
             &r.DivideOutputPages, &r.PerfectBindMode, &r.PerfectBindTrim, &r.PerfectBindTrimSpine,
             &r.PerfectBindDuplex, &r.PerfectBindPaperName, &r.BookletSplitting, &r.BookletSplittingPages})
        EXPECT_TRUE(Whole(none.hidden, *f)) << FieldNameIn(r, f);
    // One loop serves three numberings: v from 3 to 8 stands for header page values 4 to 9 and tab
    // tray values 2 to 7.
    for (uint32_t v = 3; v <= 8; ++v) {
        EXPECT_TRUE(HasValue(none.hidden, r.InputSlot, v));
        EXPECT_TRUE(HasValue(none.hidden, r.FrontCoverTray, v));
        EXPECT_TRUE(HasValue(none.hidden, r.HeaderPage, v + 1));
        EXPECT_TRUE(HasValue(none.hidden, r.Tab1Tray, v - 1));
    }

    // The 3-hole folder alone.
    const Lists folder = visibility(PDInstallableOptions{1, 0, 1, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(Covers(folder.shown, r.Punch, ePDLPunch_2holes));
    EXPECT_TRUE(Covers(folder.shown, r.Punch, ePDLPunch_3holes));
    EXPECT_TRUE(HasValue(folder.hidden, r.Punch, ePDLPunch_4holes));
    EXPECT_TRUE(HasValue(folder.hidden, r.Punch, ePDLPunch_GBCStreampunch));
    for (uint32_t v = 1; v <= 7; ++v) EXPECT_TRUE(Covers(folder.shown, r.Fold, v)) << v;
    EXPECT_TRUE(HasValue(folder.hidden, r.Fold, 8));
    EXPECT_TRUE(HasValue(folder.hidden, r.Fold, 9));
    // Compares two truths: for v = 6 or 7 the right side is false, so the value must not be
    // hidden; for the other nine it must be.
    for (uint32_t v = 1; v <= 11; ++v)
        EXPECT_EQ(HasValue(folder.hidden, r.OutputBin, v), v != 6 && v != 7) << v;

    // Two stackers and the stapler (row 16): every output tray shown.
    const Lists row16 = visibility(PDInstallableOptions{1, 0, 0, 2, 0, 0, 1, 0, 0});
    for (uint32_t v = 1; v <= 11; ++v) EXPECT_TRUE(Covers(row16.shown, r.OutputBin, v)) << v;

    // A combination no row holds: no output tray hidden.
    const Lists noRow = visibility(PDInstallableOptions{1, 0, 0, 0, 1, 0, 0, 1, 0});
    // No entry at all is expected, so neither a whole mark nor a single value may hide a tray.
    EXPECT_EQ(Entry(noRow.hidden, r.OutputBin), nullptr);

    // Booklet splitting is hidden whatever the units.
    EXPECT_TRUE(Whole(visibility(kEveryUnit).hidden, r.BookletSplitting));
}

}  // namespace
