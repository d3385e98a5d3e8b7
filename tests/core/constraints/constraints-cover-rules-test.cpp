// The rules of the cover trays, the printed-cover flags and the inserted
// covers, as one table of cases: a start record, one feature set to one
// value, and what the record and the change list look like afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "constraints-cases.h"
#include "record/record-defaults.h"
#include "record/record-paper.h"

namespace {

using namespace constraints_test;

// The target size a refit picks for a page of no paper region: the first
// candidate of the locale's region.
int64_t LocaleTarget() {
    // The postcard rows that refit compare against this value instead of a fixed constant, because
    // the default page size is asked for at run time and need not be the same on two machines. The
    // result also passes through the page-size-to-target conversion, so it is a TargetPaperSize
    // value and not a PageSize one; comparing the raw page size would mix two enumerations. The
    // table stores the resulting number, not the call. It therefore has to be built under the same
    // locale as the one in which the cases run, or the expected target would no longer be the one
    // the refit picks.
    return PDPageSizeToTargetPaperSize(PDGetDefaultPageSize(ePDLDefaultRequester_Core));
}

// Each case starts from the default record on A4 paper.
std::vector<RuleCase> Cases() {
    // A row gives the name, the values put over the start record, the feature set, the values
    // expected afterwards, the expected change list and the origin of the change; the last two may
    // be left out. A change list starts with the feature that was set, followed by the
    // corrections. The origin protects its own field: BackCoverNoneClearsPrintedFlag and
    // BackCoverNoneKeepsPrintedFlagThatIsTheOrigin start alike and both set the tray to None. The
    // first expects the flag to become False and two changes, while the second names
    // BackCoverPrinted as origin and expects it to stay True, with one change.
    return {
        // ---- Printed covers ----
        {"BackCoverPrintedWithoutTrayPicksTray1",
         {},
         {BackCoverPrinted, ePDLBackCoverPrinted_True},
         {{BackCoverPrinted, ePDLBackCoverPrinted_True}, {BackCoverTray, ePDLBackCoverTray_Tray1}},
         {BackCoverPrinted, BackCoverTray}},
        {"BackCoverPrintedTurnsGroupIntoSortAndPrintedBindingBlank",
         {{Collate, ePDLCollate_Group}, {PerfectBindMode, ePDLPerfectBindMode_2In1}},
         {BackCoverPrinted, ePDLBackCoverPrinted_True},
         {{BackCoverPrinted, ePDLBackCoverPrinted_True},
          {BackCoverTray, ePDLBackCoverTray_Tray1},
          {Collate, ePDLCollate_Sort},
          {PerfectBindMode, ePDLPerfectBindMode_Blank},
          {PerfectBindTray, ePDLPerfectBindTray_PBTray}}},
        {"BackCoverPrintedKeepsChosenTray",
         {{BackCoverTray, ePDLBackCoverTray_Tray5}},
         {BackCoverPrinted, ePDLBackCoverPrinted_True},
         {{BackCoverTray, ePDLBackCoverTray_Tray5}},
         {BackCoverPrinted}},
        {"FrontCoverPrintedWithoutTrayPicksTray1AndSortsGroup",
         {{Collate, ePDLCollate_Group}},
         {FrontCoverPrinted, ePDLFrontCoverPrinted_True},
         {{FrontCoverPrinted, ePDLFrontCoverPrinted_True},
          {FrontCoverTray, ePDLFrontCoverTray_Tray1},
          {Collate, ePDLCollate_Sort}}},
        {"FrontCoverPrintedOffChangesNothing",
         {{FrontCoverTray, ePDLFrontCoverTray_Tray2}, {FrontCoverPrinted, ePDLFrontCoverPrinted_True}},
         {FrontCoverPrinted, ePDLFrontCoverPrinted_False},
         {{FrontCoverTray, ePDLFrontCoverTray_Tray2}},
         {FrontCoverPrinted}},

        // ---- Covers from the paper trays ----
        {"BackCoverNoneClearsPrintedFlag",
         {{BackCoverTray, ePDLBackCoverTray_Tray2}, {BackCoverPrinted, ePDLBackCoverPrinted_True}},
         {BackCoverTray, ePDLBackCoverTray_None},
         {{BackCoverPrinted, ePDLBackCoverPrinted_False}},
         {BackCoverTray, BackCoverPrinted}},
        {"BackCoverNoneKeepsPrintedFlagThatIsTheOrigin",
         {{BackCoverTray, ePDLBackCoverTray_Tray2}, {BackCoverPrinted, ePDLBackCoverPrinted_True}},
         {BackCoverTray, ePDLBackCoverTray_None},
         {{BackCoverPrinted, ePDLBackCoverPrinted_True}},
         {BackCoverTray},
         BackCoverPrinted},
        {"FrontCoverNoneClearsPrintedFlag",
         {{FrontCoverTray, ePDLFrontCoverTray_Tray8}, {FrontCoverPrinted, ePDLFrontCoverPrinted_True}},
         {FrontCoverTray, ePDLFrontCoverTray_None},
         {{FrontCoverPrinted, ePDLFrontCoverPrinted_False}},
         {FrontCoverTray, FrontCoverPrinted}},
        {"FrontCoverTurnsInsideMultiLetterFoldOutward",
         {{Fold, ePDLFold_MultiLetterFold}, {FoldDirection, ePDLFoldDirection_Inside}},
         {FrontCoverTray, ePDLFrontCoverTray_Tray3},
         {{Fold, ePDLFold_MultiLetterFold}, {FoldDirection, ePDLFoldDirection_Outside}}},
        {"BackCoverDropsMultiLetterFold",
         {{Fold, ePDLFold_MultiLetterFold}, {FoldDirection, ePDLFoldDirection_Inside}},
         {BackCoverTray, ePDLBackCoverTray_Tray3},
         {{Fold, ePDLFold_None}}},
        {"FrontCoverDropsSheetFold",
         {{Fold, ePDLFold_GateFold}},
         {FrontCoverTray, ePDLFrontCoverTray_Tray1},
         {{Fold, ePDLFold_None}}},
        {"BackCoverKeepsZFoldAndMultiCenterFold",
         {{Fold, ePDLFold_ZFold2}},
         {BackCoverTray, ePDLBackCoverTray_Tray1},
         {{Fold, ePDLFold_ZFold2}},
         {BackCoverTray}},
        {"BackCoverDropsBoundAndTwoUpLayouts",
         {{Layout, ePDLLayout_2in1}},
         {BackCoverTray, ePDLBackCoverTray_Tray4},
         {{Layout, ePDLLayout_None}}},
        {"FrontCoverKeepsBooklet",
         {{Layout, ePDLLayout_Booklet}, {Duplex, ePDLDuplex_True}},
         {FrontCoverTray, ePDLFrontCoverTray_Tray4},
         {{Layout, ePDLLayout_Booklet}},
         {FrontCoverTray}},
        {"FrontCoverTurnsPrintedBindingBlank",
         {{PerfectBindMode, ePDLPerfectBindMode_3In1}},
         {FrontCoverTray, ePDLFrontCoverTray_Tray6},
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_PBTray}}},
        {"BackCoverKeepsGroupCollationThatIsTheOrigin",
         {{Collate, ePDLCollate_Group}},
         {BackCoverTray, ePDLBackCoverTray_Tray2},
         {{Collate, ePDLCollate_Group}, {BackCoverTray, ePDLBackCoverTray_Tray2}},
         {BackCoverTray},
         Collate},
        {"NoBackCoverKeepsGroupCollation",
         {{Collate, ePDLCollate_Group}},
         {BackCoverTray, ePDLBackCoverTray_None},
         {{Collate, ePDLCollate_Group}},
         {BackCoverTray}},

        // ---- A blank perfect-binding cover comes from the binder's tray ----
        {"FrontCoverMovesBlankBindingCoverToBinderTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray3}},
         {FrontCoverTray, ePDLFrontCoverTray_Tray2},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}, {PerfectBindMode, ePDLPerfectBindMode_Blank}}},
        {"BackCoverMovesBlankBindingCoverToBinderTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray3}},
         {BackCoverTray, ePDLBackCoverTray_Tray2},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}}},
        {"InsertedFrontCoverMovesBlankBindingCoverToBinderTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray3}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PFUTray2},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}}},
        {"InsertedBackCoverMovesBlankBindingCoverToBinderTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray3}},
         {PIBackCoverTray, ePDLPIBackCoverTray_PITray1},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}}},
        {"CoverWithBinderTrayAlreadySetChangesNothing",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_PBTray}},
         {FrontCoverTray, ePDLFrontCoverTray_Tray2},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}},
         {FrontCoverTray}},

        // ---- Inserted covers ----
        {"NoInsertedFrontCoverResetsSheetCount",
         {{PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1}, {PIFrontSheets, 5}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_None},
         {{PIFrontSheets, 1}},
         {PIFrontCoverTray, PIFrontSheets}},
        {"NoInsertedFrontCoverWithOneSheetChangesNothing",
         {{PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_None},
         {{PIFrontSheets, 1}},
         {PIFrontCoverTray}},
        {"NoInsertedBackCoverResetsSheetCount",
         {{PIBackCoverTray, ePDLPIBackCoverTray_PFUTray3}, {PIBackSheets, 20}},
         {PIBackCoverTray, ePDLPIBackCoverTray_None},
         {{PIBackSheets, 1}},
         {PIBackCoverTray, PIBackSheets}},
        {"InsertedFrontCoverKeepsSheetCount",
         {{PIFrontSheets, 5}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray2},
         {{PIFrontSheets, 5}},
         {PIFrontCoverTray}},
        {"InsertedFrontCoverDropsNto1AndAdhBinding",
         {{Nto1, ePDLNto1_True}, {Layout, ePDLLayout_AdhBinding}, {Duplex, ePDLDuplex_True}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1},
         {{Nto1, ePDLNto1_False}, {Layout, ePDLLayout_None}}},
        {"InsertedFrontCoverKeepsBooklet",
         {{Layout, ePDLLayout_Booklet}, {Duplex, ePDLDuplex_True}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1},
         {{Layout, ePDLLayout_Booklet}},
         {PIFrontCoverTray}},
        {"InsertedFrontCoverDropsInsideMultiLetterFold",
         {{Fold, ePDLFold_MultiLetterFold}, {FoldDirection, ePDLFoldDirection_Inside}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PFUTray1},
         {{Fold, ePDLFold_None}}},
        {"InsertedFrontCoverKeepsOutsideMultiLetterFold",
         {{Fold, ePDLFold_MultiLetterFold}, {FoldDirection, ePDLFoldDirection_Outside}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PFUTray1},
         {{Fold, ePDLFold_MultiLetterFold}},
         {PIFrontCoverTray}},
        {"InsertedBackCoverDropsOutsideMultiLetterFold",
         {{Fold, ePDLFold_MultiLetterFold}, {FoldDirection, ePDLFoldDirection_Outside}},
         {PIBackCoverTray, ePDLPIBackCoverTray_PITray2},
         {{Fold, ePDLFold_None}}},
        {"InsertedBackCoverFromFeederDropsNto1AndSheetFold",
         {{Nto1, ePDLNto1_True}, {Fold, ePDLFold_LetterFold}},
         {PIBackCoverTray, ePDLPIBackCoverTray_PFUTray2},
         {{Nto1, ePDLNto1_False}, {Fold, ePDLFold_None}}},
        {"InsertedBackCoverTurnsPrintedBindingBlank",
         {{PerfectBindMode, ePDLPerfectBindMode_1In1}},
         {PIBackCoverTray, ePDLPIBackCoverTray_PITray2},
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_PBTray}}},

        // ---- Paper of the inserter and feeder trays ----
        {"InsertedCoverOnPostcardRefitsTarget",
         {{PageSize, ePDLPageSize_Postcard}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1},
         {{TargetPaperSize, LocaleTarget()}, {Binding, ePDLBinding_Left}}},
        {"FeederCoverOnPostcardRefitsTarget",
         {{PageSize, ePDLPageSize_Postcard}},
         {PIBackCoverTray, ePDLPIBackCoverTray_PFUTray3},
         {{TargetPaperSize, LocaleTarget()}, {Binding, ePDLBinding_Left}}},
        {"InsertedCoverOnA4KeepsTarget",
         {},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray2},
         {{TargetPaperSize, ePDLTargetPaperSize_Auto}},
         {PIFrontCoverTray}},
        {"InsertedCoverKeepsTargetWhenChangeBeganAtPageSize",
         {{PageSize, ePDLPageSize_Postcard}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1},
         {{PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1}, {TargetPaperSize, ePDLTargetPaperSize_Auto}},
         {PIFrontCoverTray},
         PageSize},
    };
}

// An empty fixture is enough because the parameter carries what differs between the cases; without
// members or a SetUp, no state passes from one case to the next through this class. A new rule of
// the same shape needs only a row in Cases(), not another test body. Rows often come as contrasts,
// and an edit to one should be checked against its counterpart: FrontCoverKeepsBooklet expects the
// booklet layout to survive a front cover from Tray4, while BackCoverDropsBoundAndTwoUpLayouts
// expects the 2in1 layout to become None when the back cover comes from the tray of the same
// number.
class CoverRules : public ::testing::TestWithParam<RuleCase> {};

// The body runs once per row and calls A4Defaults() again each time, so every row begins with the
// result of its own call. Rows with an empty start list depend on that base:
// InsertedCoverOnA4KeepsTarget expects TargetPaperSize to stay Auto, whereas
// InsertedCoverOnPostcardRefitsTarget puts Postcard over the page size and expects the value of
// LocaleTarget() and left binding. Another base record would change what such rows mean without
// any edit to the table. InsertedCoverKeepsTargetWhenChangeBeganAtPageSize repeats the postcard
// start with PageSize as origin, and there the target must stay Auto.
TEST_P(CoverRules, LeavesTheRecordConsistent) { ExpectRuleCase(GetParam(), A4Defaults()); }

// GoogleTest evaluates Cases() while it registers the tests, before the first one runs, so
// LocaleTarget() is called at that moment too and nothing done inside a test can influence the
// table. ValuesIn copies the rows, so the temporary vector may go afterwards. CaseName supplies
// the last part of the full test name, after Cases/CoverRules.LeavesTheRecordConsistent/, which
// lets one rule be picked with --gtest_filter. GoogleTest accepts only letters, digits and
// underscores in that part and refuses duplicates, so CaseName has to return a different name of
// that form for each row.
INSTANTIATE_TEST_SUITE_P(Cases, CoverRules, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
