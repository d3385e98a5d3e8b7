// The rules of the page-specific trays list on chosen entries, records and
// unit configurations.
#include "settings/panels/panels-trays-entry-rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "record-support.h"

// Row states print as their numbers.
void PrintTo(TraysRowState state, std::ostream* out) { *out << static_cast<int>(state); }

namespace {

// Unit configurations, in the field order configured, paper sources, multi
// folder, stacker, saddle stitcher, binder, stapler, multi-hole punch, post
// inserter.
const PDInstallableOptions kNoUnits{1, 0, 0, 0, 0, 0, 0, 0, 0};
// The multi folder has two kinds in these tests: 1 punches two or three holes and 2 punches two or
// four. Even with every unit present, the 4-hole punch therefore stays disallowed here.
const PDInstallableOptions kEveryUnit{1, 4, 1, 1, 1, 1, 1, 1, 1};
// The stapler and four paper sources are present as well, so trays and staples are not corrected
// for want of a unit when a case is about the folder.
const PDInstallableOptions kFolderOnly{1, 4, 1, 0, 0, 0, 1, 0, 0};
const PDInstallableOptions kFourHoleFolder{1, 4, 2, 0, 0, 0, 1, 0, 0};
// The multi-hole punch comes along with the post inserter. That is why punching counts as
// available here and punch 5 stays, while the 2-hole punch, which needs the folder, falls back to
// the body's setting.
const PDInstallableOptions kPostInserterOnly{1, 4, 0, 0, 0, 0, 1, 1, 1};
// With four paper sources, trays 3 to 8 are allowed too, so a tray that changes in a case with
// these units does so for another reason than the paper sources.
const PDInstallableOptions kStaplerOnly{1, 4, 0, 0, 0, 0, 1, 0, 0};

// The entry values a case names: print type, tray, sheets, paper name,
// punch, staple, finish stapling, pages.
struct Entry {
    // The brace lists in the case tables and in Read fill the members by position. Several
    // neighbours share one type, so a reordered member would shift values into the wrong field
    // without a compile error.
    uint8_t type = 0, tray = 0, sheets = 0;
    std::string paper;
    uint8_t punch = 0, staple = 0, finish = 0;
    std::string pages;
};

// Fields that Entry does not name keep the defaults of PDTraysEntry.
PDTraysEntry Make(const Entry& e) {
    PDTraysEntry entry;
    entry.Data.PrintType = e.type;
    entry.Data.Source = e.tray;
    entry.Data.MultipleInsertions = e.sheets;
    entry.Data.PaperName = e.paper;
    entry.Data.Punch = e.punch;
    entry.Data.Staple = e.staple;
    entry.Data.FinishStapling = e.finish;
    // The outcome of the parse is not looked at here, so a mistyped page text shows up only later
    // as a failed comparison. An empty text gives the entry without pages that several cases need.
    PDValidatePagesString(e.pages, &entry.Pages, kPDNoPageLimit);
    return entry;
}

// The way back from Make. Pages return in the form PDRangesToString writes, so expected texts must
// use it: neighbouring pages as a range such as 3-5, separate ones with a bare comma as in 3,5.
Entry Read(const PDTraysEntry& entry) {
    const PDTrayData& d = entry.Data;
    return {d.PrintType, d.Source, d.MultipleInsertions, d.PaperName,
            d.Punch,     d.Staple, d.FinishStapling,     PDRangesToString(entry.Pages, nullptr, nullptr)};
}

// Pages compare as text, not as sets: "3,4" and "3-4" would count as different. EXPECT_EQ on a
// whole vector of entries relies on this operator as well.
bool operator==(const Entry& a, const Entry& b) {
    return a.type == b.type && a.tray == b.tray && a.sheets == b.sheets && a.paper == b.paper &&
           a.punch == b.punch && a.staple == b.staple && a.finish == b.finish && a.pages == b.pages;
}
// GoogleTest prints both sides of a failed comparison through this operator. The casts to int are
// needed because a stream writes a uint8_t as a character, which for values such as 0 or 9 cannot
// be read.
std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << "{type " << int(e.type) << ", tray " << int(e.tray) << ", sheets " << int(e.sheets)
               << ", paper \"" << e.paper << "\", punch " << int(e.punch) << ", staple " << int(e.staple)
               << ", finish " << int(e.finish) << ", pages \"" << e.pages << "\"}";
}

// A record that allows per-page settings, with the binding edge given.
PDCoreData Record(ePDLBinding binding = ePDLBinding_Left) {
    // Collation and fold are set explicitly because the rules depend on both: group collation
    // makes the rows not allowed, and a multi-letter fold strips finishing. Tests that need those
    // copy this record and change one field.
    PDCoreData r = Defaults();
    r.Collate.Set(ePDLCollate_Sort);
    r.Fold.Set(ePDLFold_None);
    r.Binding.Set(binding);
    return r;
}

// Turns a getter that fills a vector into one that returns it, starting from an empty vector on
// each call. It suits the tray and punch getters; the staple getter also needs a record, and the
// inserter tray getter takes a pointer and returns a tray, so those two are called directly.
std::vector<uint8_t> Disallowed(void (*get)(const PDInstallableOptions&, std::vector<uint8_t>&),
                                const PDInstallableOptions& units) {
    std::vector<uint8_t> values;
    get(units, values);
    return values;
}

TEST(TraysEntryRules, WhatTheUnitsAllow) {
    EXPECT_FALSE(IsPunchAvailable(kNoUnits));
    EXPECT_TRUE(IsPunchAvailable(kFolderOnly));
    EXPECT_TRUE(IsPunchAvailable(kPostInserterOnly)) << "the multi-hole punch alone";
    EXPECT_FALSE(IsPunchAvailable(kStaplerOnly));
    EXPECT_FALSE(IsStapleAvailable(kNoUnits));
    EXPECT_TRUE(IsStapleAvailable(kStaplerOnly));
    EXPECT_FALSE(AreMultipleInsertionsAvailable(kNoUnits));
    EXPECT_TRUE(AreMultipleInsertionsAvailable(kFolderOnly));
    EXPECT_TRUE(AreMultipleInsertionsAvailable(kPostInserterOnly));

    using V = std::vector<uint8_t>;
    // Each pair gives the number of paper sources and the trays that are then disallowed. No
    // source leaves nothing above tray 2, one or two sources allow up to tray 5, and three or more
    // allow up to tray 8. The inserter trays from 9 on do not appear, as they have a getter of
    // their own.
    for (const auto& [sources, trays] : std::vector<std::pair<uint8_t, V>>{
             {0, {3, 4, 5, 6, 7, 8}}, {1, {6, 7, 8}}, {2, {6, 7, 8}}, {3, {}}, {4, {}}}) {
        // Starting from no units and changing one field ties the result to that field alone.
        PDInstallableOptions units = kNoUnits;
        units.PaperSources = sources;
        EXPECT_EQ(Disallowed(GetDisallowedTrays, units), trays) << "paper sources " << int(sources);
    }

    struct InserterCase {
        uint8_t folder, inserter;
        V excluded;
        // The tray the function returns as the replacement for a disallowed inserter tray: 9
        // whenever there is a folder, 11 with the post inserter alone, and 0, which is Auto, with
        // neither.
        uint8_t fallback;
    };
    // Trays 9 and 10 belong to the folder and 11 to 13 to the post inserter. Both folder kinds
    // count, which the case with folder 2 shows: it excludes 11 to 13 and still falls back to 9.
    for (const InserterCase& c : std::vector<InserterCase>{
             {1, 1, {}, 9}, {2, 0, {11, 12, 13}, 9}, {0, 1, {9, 10}, 11}, {0, 0, {9, 10, 11, 12, 13}, 0}}) {
        PDInstallableOptions units = kNoUnits;
        units.MultiFolder = c.folder;
        units.PostInserter = c.inserter;
        V excluded;
        EXPECT_EQ(GetDisallowedInserterTrays(units, &excluded), c.fallback);
        EXPECT_EQ(excluded, c.excluded) << "folder " << int(c.folder) << ", inserter " << int(c.inserter);
        // A caller that wants just the replacement tray may pass a null pointer; the returned tray
        // must be the same.
        EXPECT_EQ(GetDisallowedInserterTrays(units, nullptr), c.fallback);
    }

    // Values 0 (as the body) and 1 (no holes) need no unit and so are not in any of these lists.
    EXPECT_EQ(Disallowed(GetDisallowedPunches, kNoUnits), (V{2, 3, 4, 5}));
    EXPECT_EQ(Disallowed(GetDisallowedPunches, kFolderOnly), (V{4, 5})) << "the 3-hole folder";
    EXPECT_EQ(Disallowed(GetDisallowedPunches, kFourHoleFolder), (V{3, 5}));
    // The folder is of the 3-hole kind, which rules out 4, while the multi-hole punch brings in 5.
    EXPECT_EQ(Disallowed(GetDisallowedPunches, kEveryUnit), (V{4}));

    // Staple 5 is the plain corner, 2 and 3 are the left and right corners and 4 is two positions.
    // The vector is cleared between calls so that each comparison sees the values of one call.
    V staples;
    GetDisallowedStaples(Record(ePDLBinding_Left), kStaplerOnly, staples);
    EXPECT_EQ(staples, (V{2, 3})) << "a side binding takes the plain corner";
    staples.clear();
    GetDisallowedStaples(Record(ePDLBinding_Top), kStaplerOnly, staples);
    EXPECT_EQ(staples, (V{5})) << "a top binding takes the side corners";
    staples.clear();
    GetDisallowedStaples(Record(ePDLBinding_Right), kNoUnits, staples);
    // Values 2 and 3 appear twice, once from the list for the lack of a stapler and once from the
    // side binding. The comparison fixes order and duplicates, so a change that removes the
    // doubles must change this line too.
    EXPECT_EQ(staples, (V{5, 2, 3, 4, 2, 3})) << "without a stapler every kind, then the binding's";
}

// One correction: an entry, the change, the units and binding, the entry
// after and whether a field changed.
struct CorrectCase {
    // Becomes part of the test's name, so it must be unique in the table and hold nothing but
    // letters, digits and underscores.
    const char* name;
    Entry before;
    // Selects which rules run. The same sheet entry with tray 2 and five sheets shows the
    // difference: without an inserter, Sheets lowers the count to 1 and keeps tray 2, while All
    // also moves the tray to Auto.
    TraysEntryChange change;
    PDInstallableOptions units;
    ePDLBinding binding;
    Entry after;
    // False goes with an after that equals before, true with one that differs. A new case must
    // keep the two in step.
    bool changed;
};

// Chains of corrections are the point of many cases. Five sheets need an inserter tray, so tray 2
// becomes 9 with the folder or 11 with the post inserter alone, and the count stays 5. A staple
// moves to the nearest kind the binding takes: 2 becomes 5 for a left binding and 5 becomes 2 for
// a top one. Without a stapler it becomes 0, and finish stapling is cleared with it.
// OnlyTheChangedPartRuns keeps tray 9, punch 5 and staple 5 although no unit supports them,
// because just the pages changed.
const CorrectCase kCorrectCases[] = {
    {"InserterTrayMakesPrintEntryABlankSheetWithoutPaperName",
     {3, 9, 0, "Heavy", 0, 0, 0, "4"},
     TraysEntryChange::Tray,
     kEveryUnit,
     ePDLBinding_Left,
     {1, 9, 1, "", 0, 0, 0, "4"},
     true},
    {"PrintTypeOnInserterTrayResetsTrayAndSheets",
     {3, 10, 1, "", 0, 0, 0, "4"},
     TraysEntryChange::Type,
     kEveryUnit,
     ePDLBinding_Left,
     {3, 0, 0, "", 0, 0, 0, "4"},
     true},
    {"FiveSheetsMoveToTheFolderTray",
     {1, 2, 5, "", 0, 0, 0, "4"},
     TraysEntryChange::Sheets,
     kFolderOnly,
     ePDLBinding_Left,
     {1, 9, 5, "", 0, 0, 0, "4"},
     true},
    {"FiveSheetsMoveToThePostInserterTray",
     {1, 2, 5, "", 0, 0, 0, "4"},
     TraysEntryChange::Sheets,
     kPostInserterOnly,
     ePDLBinding_Left,
     {1, 11, 5, "", 0, 0, 0, "4"},
     true},
    {"FiveSheetsWithoutInserterBecomeOne",
     {1, 2, 5, "", 0, 0, 0, "4"},
     TraysEntryChange::Sheets,
     kStaplerOnly,
     ePDLBinding_Left,
     {1, 2, 1, "", 0, 0, 0, "4"},
     true},
    {"FiveSheetsWithoutInserterWholeEntryGoesToAuto",
     {1, 2, 5, "", 0, 0, 0, "4"},
     TraysEntryChange::All,
     kStaplerOnly,
     ePDLBinding_Left,
     {1, 0, 1, "", 0, 0, 0, "4"},
     true},
    {"SheetsMakePrintEntryABlankSheet",
     {0, 0, 1, "", 0, 0, 0, "4"},
     TraysEntryChange::Sheets,
     kEveryUnit,
     ePDLBinding_Left,
     {1, 0, 1, "", 0, 0, 0, "4"},
     true},
    {"NoSheetsMakeBlankSheetEntryPrint",
     {1, 0, 0, "", 0, 0, 0, "4"},
     TraysEntryChange::Sheets,
     kEveryUnit,
     ePDLBinding_Left,
     {0, 0, 0, "", 0, 0, 0, "4"},
     true},
    {"BlankSheetGetsOneSheet",
     {1, 0, 0, "", 0, 0, 0, "4"},
     TraysEntryChange::Type,
     kEveryUnit,
     ePDLBinding_Left,
     {1, 0, 1, "", 0, 0, 0, "4"},
     true},
    {"SheetsBeforeFirstPageLoseTheirPages",
     {2, 0, 1, "", 0, 0, 0, "3-5"},
     TraysEntryChange::Type,
     kEveryUnit,
     ePDLBinding_Left,
     {2, 0, 1, "", 0, 0, 0, ""},
     true},
    {"PagesTurnSheetsBeforeFirstPageIntoBlankSheet",
     {2, 0, 1, "", 0, 0, 0, "3-5"},
     TraysEntryChange::Pages,
     kEveryUnit,
     ePDLBinding_Left,
     {1, 0, 1, "", 0, 0, 0, "3-5"},
     true},
    {"PaperNameMovesInserterTrayToAuto",
     {1, 9, 1, "Heavy", 0, 0, 0, "4"},
     TraysEntryChange::PaperName,
     kEveryUnit,
     ePDLBinding_Left,
     {1, 0, 1, "Heavy", 0, 0, 0, "4"},
     true},
    {"MissingPaperTrayGoesToAuto",
     {3, 7, 0, "", 0, 0, 0, "4"},
     TraysEntryChange::Tray,
     {1, 1, 1, 0, 0, 0, 0, 0, 0},
     ePDLBinding_Left,
     {3, 0, 0, "", 0, 0, 0, "4"},
     true},
    {"MissingInserterTrayGoesToTheDefaultInserterTray",
     {1, 12, 1, "", 0, 0, 0, "4"},
     TraysEntryChange::Tray,
     kFolderOnly,
     ePDLBinding_Left,
     {1, 9, 1, "", 0, 0, 0, "4"},
     true},
    {"TrayOutsideTheListGoesToAuto",
     {3, 200, 0, "", 0, 0, 0, "4"},
     TraysEntryChange::All,
     kEveryUnit,
     ePDLBinding_Left,
     {3, 0, 0, "", 0, 0, 0, "4"},
     true},
    {"SideCornerBecomesCornerForSideBinding",
     {3, 0, 0, "", 0, 2, 1, "4"},
     TraysEntryChange::Staple,
     kStaplerOnly,
     ePDLBinding_Left,
     {3, 0, 0, "", 0, 5, 1, "4"},
     true},
    {"RightCornerBecomesCornerForRightBinding",
     {3, 0, 0, "", 0, 3, 0, "4"},
     TraysEntryChange::Staple,
     kStaplerOnly,
     ePDLBinding_Right,
     {3, 0, 0, "", 0, 5, 0, "4"},
     true},
    {"CornerBecomesLeftCornerForTopBinding",
     {3, 0, 0, "", 0, 5, 0, "4"},
     TraysEntryChange::Staple,
     kStaplerOnly,
     ePDLBinding_Top,
     {3, 0, 0, "", 0, 2, 0, "4"},
     true},
    {"CornerWithoutStaplerFollowsTheBody",
     {3, 0, 0, "", 0, 5, 1, "4"},
     TraysEntryChange::Staple,
     kNoUnits,
     ePDLBinding_Top,
     {3, 0, 0, "", 0, 0, 0, "4"},
     true},
    {"TwoPositionsStayForTopBinding",
     {3, 0, 0, "", 0, 4, 1, "4"},
     TraysEntryChange::Staple,
     kStaplerOnly,
     ePDLBinding_Top,
     {3, 0, 0, "", 0, 4, 1, "4"},
     false},
    {"FourHolesBecomeThreeOnTheThreeHoleFolder",
     {3, 0, 0, "", 4, 0, 0, "4"},
     TraysEntryChange::Punch,
     kFolderOnly,
     ePDLBinding_Left,
     {3, 0, 0, "", 3, 0, 0, "4"},
     true},
    {"ThreeHolesBecomeFourOnTheFourHoleFolder",
     {3, 0, 0, "", 3, 0, 0, "4"},
     TraysEntryChange::Punch,
     kFourHoleFolder,
     ePDLBinding_Left,
     {3, 0, 0, "", 4, 0, 0, "4"},
     true},
    {"MultiPunchWithItsUnitStays",
     {3, 0, 0, "", 5, 0, 0, "4"},
     TraysEntryChange::Punch,
     kPostInserterOnly,
     ePDLBinding_Left,
     {3, 0, 0, "", 5, 0, 0, "4"},
     false},
    {"TwoHolesWithoutFolderFollowTheBody",
     {3, 0, 0, "", 2, 0, 0, "4"},
     TraysEntryChange::Punch,
     kPostInserterOnly,
     ePDLBinding_Left,
     {3, 0, 0, "", 0, 0, 0, "4"},
     true},
    {"HolesWithoutPunchFollowTheBody",
     {3, 0, 0, "", 4, 1, 0, "4"},
     TraysEntryChange::Punch,
     kNoUnits,
     ePDLBinding_Left,
     {3, 0, 0, "", 0, 1, 0, "4"},
     true},
    {"NoHolesStaysWithoutPunch",
     {3, 0, 0, "", 1, 0, 0, "4"},
     TraysEntryChange::Punch,
     kNoUnits,
     ePDLBinding_Left,
     {3, 0, 0, "", 1, 0, 0, "4"},
     false},
    {"OnlyTheChangedPartRuns",
     {3, 9, 0, "", 5, 5, 0, "4"},
     TraysEntryChange::Pages,
     kNoUnits,
     ePDLBinding_Left,
     {3, 9, 0, "", 5, 5, 0, "4"},
     false},
    {"AllRunsEveryPart",
     {3, 9, 0, "", 5, 5, 1, "4"},
     TraysEntryChange::All,
     kNoUnits,
     ePDLBinding_Left,
     {3, 0, 0, "", 0, 0, 0, "4"},
     true},
    {"TabKeepsItsTypeOnAnInserterTray",
     {5, 9, 0, "", 0, 0, 0, "4"},
     TraysEntryChange::Tray,
     kEveryUnit,
     ePDLBinding_Left,
     {5, 9, 0, "", 0, 0, 0, "4"},
     false},
};

class CorrectEntryCases : public testing::TestWithParam<CorrectCase> {};

TEST_P(CorrectEntryCases, GivesTheNearestAllowedSetting) {
    const CorrectCase& c = GetParam();
    PDTraysEntry entry = Make(c.before);
    const bool changed = CorrectEntry(entry, c.change, Record(c.binding), c.units);
    // The whole entry is compared, so a correction that touches a field outside its own part fails
    // the case as well.
    EXPECT_EQ(Read(entry), c.after);
    EXPECT_EQ(changed, c.changed);
}

// The lambda names each instance after its case, so a failure reads as the case name instead of an
// index and a single case can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(TraysEntryRules, CorrectEntryCases, testing::ValuesIn(kCorrectCases),
                         [](const testing::TestParamInfo<CorrectCase>& p) { return p.param.name; });

// The edited entry wins its pages; the remainder is what the other entry keeps, and the result is
// true when the two do not conflict. For 4-8 against 1-5, pages 4 and 5 are taken, so 1-3 remains
// and the result is false. A sheet from an inserter tray can share a page with a printed entry, in
// either order, but not with another inserter sheet. A blank sheet from tray 2 does conflict and
// cuts 3-5 to 3,5.
TEST(TraysEntryRules, ConflictRemainder) {
    struct Case {
        const char* name;
        Entry edited, other;
        bool result;
        const char* remainder;
    };
    const Case cases[] = {
        {"overlapping prints", {4, 0, 0, "", 0, 0, 0, "4-8"}, {4, 0, 0, "", 0, 0, 0, "1-5"}, false, "1-3"},
        {"covered print", {4, 0, 0, "", 0, 0, 0, "1-8"}, {4, 0, 0, "", 0, 0, 0, "2-5"}, false, ""},
        {"apart", {4, 0, 0, "", 0, 0, 0, "6-8"}, {4, 0, 0, "", 0, 0, 0, "1-5"}, true, "1-5"},
        {"inserter sheet on a printed page",
         {1, 10, 1, "", 0, 0, 0, "4"},
         {4, 0, 0, "", 0, 0, 0, "1-5"},
         true,
         "1-5"},
        {"printed page under an inserter sheet",
         {4, 0, 0, "", 0, 0, 0, "1-5"},
         {1, 10, 1, "", 0, 0, 0, "4"},
         true,
         "4"},
        {"two inserter sheets", {1, 10, 1, "", 0, 0, 0, "4"}, {1, 9, 1, "", 0, 0, 0, "4"}, false, ""},
        {"printer-tray sheet on a printed page",
         {1, 2, 1, "", 0, 0, 0, "4"},
         {4, 0, 0, "", 0, 0, 0, "3-5"},
         false,
         "3,5"},
    };
    for (const Case& c : cases) {
        PDPageRangeList remainder;
        EXPECT_EQ(ConflictRemainder(Make(c.edited), Make(c.other), remainder), c.result) << c.name;
        EXPECT_EQ(PDRangesToString(remainder, nullptr, nullptr), c.remainder) << c.name;
    }
}

// The states of rows built from entries (a null pointer for a row without
// one), with the candidate given for editedRow.
std::vector<TraysRowState> States(const PDCoreData& record, const std::vector<Entry>& entries,
                                  const std::vector<bool>& present, std::size_t editedRow,
                                  const Entry* candidate) {
    // All entries are made before any address is taken. Filling both vectors in one loop would let
    // made reallocate and leave earlier pointers in rows dangling.
    std::vector<PDTraysEntry> made;
    for (const Entry& e : entries) made.push_back(Make(e));
    std::vector<const PDTraysEntry*> rows;
    // Rows past the end of present count as present, so an empty list means that every row has an
    // entry.
    for (std::size_t i = 0; i < made.size(); ++i)
        rows.push_back(i < present.size() && !present[i] ? nullptr : &made[i]);
    // Without a candidate the validation gets a null pointer, and callers then pass 99 as the
    // edited row, which lies beyond all rows of these tests.
    PDTraysEntry edited = candidate ? Make(*candidate) : PDTraysEntry{};
    return ValidateRows(record, kEveryUnit, rows, editedRow, candidate ? &edited : nullptr);
}

using S = TraysRowState;

// Covers the states one by one: what an edit does to the other rows, rows without pages or without
// an entry, and a record that rules out per-page settings.
TEST(TraysEntryRules, RowStatesWhileEditing) {
    const PDCoreData r = Record();
    const Entry first{4, 0, 0, "", 0, 0, 0, "1-5"};
    const Entry second{4, 0, 0, "", 0, 0, 0, "4-8"};
    const Entry inserter{1, 10, 1, "", 0, 0, 0, "4"};
    EXPECT_EQ(States(r, {first, second, inserter}, {}, 1, &second),
              (std::vector<S>{S::RowLosesPages, S::RowValid, S::RowValid}))
        << "the edited entry takes pages 4 and 5; the inserter sheet shares page 4";
    // Rows 1-5 and 4-8 overlap, yet all are valid: without an edited row, overlaps between rows
    // are not reported.
    EXPECT_EQ(States(r, {first, second, inserter}, {}, 99, nullptr),
              (std::vector<S>{S::RowValid, S::RowValid, S::RowValid}));

    const Entry wide{4, 0, 0, "", 0, 0, 0, "1-8"};
    // Pages 1-8 cover all of 1-5, so nothing remains for the first row and it counts as replaced,
    // not just as losing pages.
    EXPECT_EQ(States(r, {first, second}, {}, 1, &wide), (std::vector<S>{S::RowReplaced, S::RowValid}));

    const Entry pageless{3, 0, 0, "", 0, 0, 0, ""};
    const Entry beforeFirst{2, 0, 1, "", 0, 0, 0, ""};
    // Only the type 3 row is reported for its empty pages; sheets before the first page (type 2)
    // have none by their nature.
    EXPECT_EQ(States(r, {first, pageless, beforeFirst}, {true, true, true}, 99, nullptr),
              (std::vector<S>{S::RowValid, S::RowWithoutPages, S::RowValid}));
    EXPECT_EQ(States(r, {first, pageless}, {}, 1, &pageless),
              (std::vector<S>{S::RowValid, S::RowWithoutPages}));
    EXPECT_EQ(States(r, {first, second}, {true, false}, 99, nullptr),
              (std::vector<S>{S::RowValid, S::RowNotAllowed}))
        << "a row without an entry";

    // Type 2 with a page is a combination that the correction for changed pages resolves, as in
    // PagesTurnSheetsBeforeFirstPageIntoBlankSheet. Page 2 lies outside 4-8, so the second row
    // loses nothing.
    const Entry pagesBeforeFirst{2, 0, 1, "", 0, 0, 0, "2"};
    EXPECT_EQ(States(r, {first, second}, {}, 0, &pagesBeforeFirst),
              (std::vector<S>{S::RowValid, S::RowValid}))
        << "the candidate, corrected for its pages, becomes a blank sheet on page 2";

    PDCoreData grouped = r;
    grouped.Collate.Set(ePDLCollate_Group);
    // Group collation turns down rows that were valid with the same entries under sorting.
    EXPECT_EQ(States(grouped, {first, second}, {}, 99, nullptr),
              (std::vector<S>{S::RowNotAllowed, S::RowNotAllowed}));
}

TEST(TraysEntryRules, RowsBeyondTheFieldDoNotFit) {
    // Each entry takes a little over 3,500 bytes: six fit into 21,202, seven do not
    std::vector<Entry> entries;
    // A different letter per entry keeps the paper names apart. With 15 + 3,500 bytes each and 2
    // for the count, six entries take 21,092 bytes and a seventh would bring them to 24,607.
    for (int i = 0; i < 9; ++i)
        entries.push_back({3, 0, 0, std::string(3500, char('a' + i)), 0, 0, 0, std::to_string(i + 1)});
    const std::vector<S> states = States(Record(), entries, {}, 99, nullptr);
    const std::vector<S> expected{S::RowValid,      S::RowValid,      S::RowValid,
                                  S::RowValid,      S::RowValid,      S::RowValid,
                                  S::RowDoesNotFit, S::RowDoesNotFit, S::RowDoesNotFit};
    // Rows are marked from the first one that no longer fits; those before it stay valid.
    EXPECT_EQ(states, expected);
}

// The field holds 21,202 bytes: a count word, then per entry 15 bytes
// with an empty paper name and one page, one byte more per letter of its
// paper name.
TEST(TraysEntryRules, ListsThatFitTheFieldWholeAndListsOneEntryOver) {
    // Builds entries on pages 1, 2, 3 and so on and pads the last paper name to reach an exact
    // size: 1,413 entries of 15 bytes, 5 letters and the 2-byte count make 21,202. The number of
    // digits in a page does not matter to the size.
    const auto made = [](int entries, std::size_t lettersOfTheLast) {
        PDTraysList list;
        for (int i = 0; i < entries; ++i) list.push_back(Make({3, 0, 0, "", 0, 0, 0, std::to_string(i + 1)}));
        // The check for an empty list is needed because back() on one is undefined.
        if (!list.empty()) list.back().Data.PaperName.assign(lettersOfTheLast, 'p');
        return list;
    };
    const struct {
        const char* what;
        PDTraysList entries;
        bool fits;
    } cases[] = {
        {"no entry", {}, true},
        {"1,413 entries, the last named with 5 letters: 21,202 bytes", made(1413, 5), true},
        {"1,413 entries, the last named with 6 letters: one byte over", made(1413, 6), false},
        {"1,414 entries: one entry over", made(1414, 0), false},
        {"the 21,202 bytes full and one entry more", [&made] {
             // Starts from the list that fills the field to its last byte, so there is no room for
             // even the smallest further entry.
             PDTraysList full = made(1413, 5);
             full.push_back(Make({3, 0, 0, "", 0, 0, 0, "9999"}));
             return full;
         }(),
         false},
        {"one entry named with 21,185 letters: 21,202 bytes", made(1, 21185), true},
    };
    for (const auto& c : cases) EXPECT_EQ(FitsTraysField(c.entries), c.fits) << c.what;
}

// Typed pages with which the list would no longer fit are refused on commit:
// the edited row shows that it does not fit, the others as they stay.
TEST(TraysEntryRules, EditedRowThatWouldNotFitIsTheOneThatDoesNotFit) {
    // The two rows take 15 and 21,185 bytes, which with the 2-byte count fill the field exactly.
    // Any growth therefore decides the outcome: a second separate page adds 4 bytes and makes
    // 21,206. With pages 1 and 1000 the first row grows just as much, but the last row loses its
    // only page and its 21,185 bytes go with it.
    const PDCoreData r = Record();
    const Entry first{3, 0, 0, "", 0, 0, 0, "1"};                          // 15 bytes
    const Entry last{3, 0, 0, std::string(21170, 'p'), 0, 0, 0, "1000"};  // 21,185 bytes
    const struct {
        const char* what;
        Entry candidate;
        std::vector<S> states;
    } cases[] = {
        {"one page for another: the list stays at 21,202 bytes", {3, 0, 0, "", 0, 0, 0, "2"}, {S::RowValid, S::RowValid}},
        {"two pages: four bytes over", {3, 0, 0, "", 0, 0, 0, "1,3"}, {S::RowDoesNotFit, S::RowValid}},
        {"two pages, one the last row's only page: the last row goes and the list fits",
         {3, 0, 0, "", 0, 0, 0, "1,1000"},
         {S::RowValid, S::RowReplaced}},
    };
    for (const auto& c : cases) {
        // Confirms that the rows are valid before the edit, so the states that follow come from
        // the candidate alone.
        EXPECT_EQ(States(r, {first, last}, {}, 99, nullptr), (std::vector<S>{S::RowValid, S::RowValid})) << c.what;
        EXPECT_EQ(States(r, {first, last}, {}, 0, &c.candidate), c.states) << c.what;
    }
}

// A row without pages is stored with the others, so the room it takes
// counts when an edit is tried: one rule for the check and the store.
TEST(TraysEntryRules, RowsWithoutPagesTakeTheirRoomInTheFitCheck) {
    // The pageless row comes first and is not the edited one, so its room is easy to leave out of
    // the sum. The test is built so that leaving it out would change the result.
    const PDCoreData r = Record();
    const Entry pageless{3, 0, 0, std::string(10, 'n'), 0, 0, 0, ""};
    Entry last{3, 0, 0, std::string(21100, 'p'), 0, 0, 0, "1000"};
    while (FitsTraysField({Make(pageless), Make(last)})) last.paper += 'p';
    last.paper.pop_back();  // the two rows fill the field to its last byte
    Entry candidate = last;
    // Pages 1000 and 1002 are not adjacent and need two ranges; 1000 and 1001 would join into one
    // and take no more room.
    candidate.pages = "1000,1002";
    // These three checks make the test conclusive: the rows fit before the edit, do not fit after
    // it, and the edited entry would fit by itself. RowDoesNotFit can then come only from counting
    // the pageless row.
    ASSERT_TRUE(FitsTraysField({Make(pageless), Make(last)}));
    ASSERT_FALSE(FitsTraysField({Make(pageless), Make(candidate)}));
    ASSERT_TRUE(FitsTraysField({Make(candidate)}));
    EXPECT_EQ(States(r, {pageless, last}, {}, 1, &candidate), (std::vector<S>{S::RowWithoutPages, S::RowDoesNotFit}));
}

// count entries, each with twenty single four-digit pages, none adjacent,
// and a paper name of its own so that none merges with another.
std::vector<Entry> ScatteredEntries(int count) {
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) {
        std::string pages;
        // Steps of 2 keep the pages from joining into ranges, and steps of 100 per entry keep
        // entries apart: entry 0 has 1000 to 1038, entry 1 has 1100 to 1138. With 21 entries the
        // highest page is 3038, so all have four digits, which the count of groups relies on.
        for (int j = 0; j < 20; ++j) pages += (j ? "," : "") + std::to_string(1000 + i * 100 + 2 * j);
        entries.push_back({3, 0, 0, "P" + std::to_string(i), 0, 0, 0, pages});
    }
    return entries;
}

TEST(TraysEntryRules, TooManyRangeGroups) {
    // Four four-digit pages fit into a group of 20 characters, five do not
    const std::vector<S> hundred = States(Record(), ScatteredEntries(20), {}, 99, nullptr);
    EXPECT_EQ(hundred, std::vector<S>(20, S::RowValid)) << "100 groups are allowed";
    std::vector<Entry> entries = ScatteredEntries(21);
    entries.push_back({3, 0, 0, "", 0, 0, 0, ""});
    // The limit applies to the list as a whole, so all rows with pages are marked, not just the
    // one that goes over. The pageless row adds no group and keeps its own state.
    std::vector<S> expected(21, S::RowTooManyRanges);
    expected.push_back(S::RowWithoutPages);
    EXPECT_EQ(States(Record(), entries, {}, 99, nullptr), expected) << "105 groups";
}

TEST(TraysEntryRules, RowColours) {
    // With the window colour flag set, the red, green and blue values are not checked, as the
    // window's own colour is used.
    EXPECT_TRUE(TraysRowColourOf(S::RowValid).windowColour);
    for (const S orange : {S::RowLosesPages, S::RowWithoutPages}) {
        const TraysRowColour c = TraysRowColourOf(orange);
        EXPECT_FALSE(c.windowColour);
        // Comparing the three parts as one vector of int shows all of them as numbers when the
        // check fails.
        EXPECT_EQ((std::vector<int>{c.red, c.green, c.blue}), (std::vector<int>{255, 128, 0}));
    }
    for (const S red : {S::RowReplaced, S::RowNotAllowed, S::RowDoesNotFit, S::RowTooManyRanges}) {
        const TraysRowColour c = TraysRowColourOf(red);
        EXPECT_FALSE(c.windowColour);
        EXPECT_EQ((std::vector<int>{c.red, c.green, c.blue}), (std::vector<int>{255, 0, 0}));
    }
}

// record with entries stored in its list.
PDCoreData WithList(PDCoreData record, const std::vector<Entry>& entries) {
    // The record is taken by value, so the caller's copy stays as it was and one base record can
    // serve several tests.
    PDTraysList list;
    for (const Entry& e : entries) list.push_back(Make(e));
    // The field is cleared first so that no bytes of an earlier list remain behind the encoded
    // one.
    std::memset(record.PageSpecificTrays.bytes, 0, tCDPageSpecificTrays::kWidth);
    // Also fails the test if the list does not fit the field. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    EXPECT_TRUE(
        PDEncodeFromList(list, record.PageSpecificTrays.bytes, tCDPageSpecificTrays::kWidth, nullptr));
    return record;
}

// The corrected entries come back through the list; the record is const, so its stored bytes stay
// and the same record can be corrected again with other units.
std::vector<Entry> Corrected(const PDCoreData& record, const PDInstallableOptions& units, bool& changed) {
    PDTraysList list;
    changed = CorrectStoredList(record, units, list);
    std::vector<Entry> entries;
    for (const PDTraysEntry& entry : list) entries.push_back(Read(entry));
    return entries;
}

// The three entries each stand for one group of rules: finishing, a sheet from an inserter tray,
// and sheets before the first page. Each variant copies the plain record and changes one body
// setting, so a difference in the result comes from that setting.
TEST(TraysEntryRules, StoredListFollowsTheBody) {
    const Entry punched{3, 0, 0, "", 3, 4, 1, "2"};
    const Entry inserted{1, 9, 1, "", 0, 0, 0, "3"};
    const Entry beforeFirst{2, 10, 1, "", 0, 0, 0, ""};
    const PDCoreData plain = WithList(Record(), {punched, inserted, beforeFirst});
    // Starts as true so that the first EXPECT_FALSE proves the value was written.
    bool changed = true;

    EXPECT_EQ(Corrected(plain, kEveryUnit, changed), (std::vector<Entry>{punched, inserted, beforeFirst}));
    EXPECT_FALSE(changed) << "a list that keeps every rule stays as it is";

    PDCoreData folded = plain;
    folded.Fold.Set(ePDLFold_MultiLetterFold);
    // Punch, staple and finish stapling go to 0, and the inserter trays 9 and 10 go to Auto; the
    // sheet counts and pages stay.
    EXPECT_EQ(Corrected(folded, kEveryUnit, changed),
              (std::vector<Entry>{
                  {3, 0, 0, "", 0, 0, 0, "2"}, {1, 0, 1, "", 0, 0, 0, "3"}, {2, 0, 1, "", 0, 0, 0, ""}}));
    EXPECT_TRUE(changed) << "a multi-letter fold strips finishing and inserter trays";

    PDCoreData centre = plain;
    centre.Fold.Set(ePDLFold_CenterFold);
    EXPECT_EQ(Corrected(centre, kEveryUnit, changed), (std::vector<Entry>{punched, inserted, beforeFirst}));
    EXPECT_FALSE(changed) << "a fold without per-page settings leaves the list alone";

    PDCoreData faceUp = plain;
    faceUp.FaceUp.Set(ePDLFaceUp_True);
    // Face-up output takes away punch and staple but leaves finish stapling at 1, unlike the
    // multi-letter fold, which clears all three.
    EXPECT_EQ(Corrected(faceUp, kEveryUnit, changed)[0], (Entry{3, 0, 0, "", 0, 0, 1, "2"}));

    PDCoreData bodyPunch = plain;
    bodyPunch.Punch.Set(ePDLPunch_2holes);
    // The entry's three holes become the body's two, while its staple is kept.
    EXPECT_EQ(Corrected(bodyPunch, kEveryUnit, changed)[0], (Entry{3, 0, 0, "", 2, 4, 1, "2"}))
        << "holes follow the body's kind";

    PDCoreData piCover = plain;
    piCover.PIFrontCoverTray.Set(ePDLPIFrontCoverTray_PITray1);
    // With a front cover from the post inserter, the sheets before the first page stay but leave
    // their inserter tray 10 for Auto. An ordinary front cover, tested next, removes the entry
    // instead.
    EXPECT_EQ(Corrected(piCover, kEveryUnit, changed)[2], (Entry{2, 0, 1, "", 0, 0, 0, ""}));

    PDCoreData cover = plain;
    cover.FrontCoverTray.Set(ePDLFrontCoverTray_Tray1);
    EXPECT_EQ(Corrected(cover, kEveryUnit, changed), (std::vector<Entry>{punched, inserted}));
    EXPECT_TRUE(changed) << "a front cover replaces the sheets before the first page";

    // The body settings are unchanged here; the lack of units alone leads to the same result as
    // the multi-letter fold.
    EXPECT_EQ(Corrected(plain, kNoUnits, changed),
              (std::vector<Entry>{
                  {3, 0, 0, "", 0, 0, 0, "2"}, {1, 0, 1, "", 0, 0, 0, "3"}, {2, 0, 1, "", 0, 0, 0, ""}}))
        << "the units alone";
}

TEST(TraysEntryRules, StoredListUnderPerfectBinding) {
    // The first entry tests the tray, as it uses the one the cover is fed from. The second tests
    // finishing: its staple 4 must become 1, no staple, while the values that are 0 already follow
    // a body without finishing and stay 0.
    PDCoreData bound = WithList(Record(), {{3, 2, 0, "", 0, 0, 0, "2"}, {3, 0, 0, "", 0, 4, 0, "3"}});
    bound.PerfectBindMode.Set(ePDLPerfectBindMode_1In1);
    bound.PerfectBindTray.Set(ePDLPerfectBindTray_Tray2);
    bool changed = false;
    EXPECT_EQ(Corrected(bound, kEveryUnit, changed),
              (std::vector<Entry>{{3, 0, 0, "", 0, 0, 0, "2"}, {3, 0, 0, "", 0, 1, 0, "3"}}))
        << "the cover tray goes to Auto; punch and staple become None unless the body has none";
    EXPECT_TRUE(changed);
}

}  // namespace
