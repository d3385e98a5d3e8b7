// The rules of output and job handling: each case starts from the default
// record with a few fields set, sets one feature through its public setter
// (or its setter body with another origin) and checks the fields the rules
// must change or keep, the head of the change list and, where no other
// group's rules take part, that nothing else moved.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "constraints-cases.h"
#include "record/record-page-lists.h"

namespace {

using namespace constraints_test;

// PageSpecificForms holding `entries` forms, one page each.
using FormsBytes = std::array<unsigned char, tCDPageSpecificForms::kWidth>;

// Builds a small form list by count: form 10 on page 1, form 11 on page 2 and so on, so
// EncodedForms(2) yields two entries on different pages. The form numbers play no part in the
// results, because the field defined below reads back just how many forms are held. Encoding is
// needed because the setters of this field take raw bytes, not a list.
FormsBytes EncodedForms(int64_t entries) {
    // The braces zero the buffer, so bytes that the encoder does not write hold 0 and not
    // leftovers from the stack.
    FormsBytes bytes{};
    // For no entries the zeroed buffer is the result and the encoder is not called.
    // EmptyPageSpecificFormsKeepForm sends exactly these bytes through the setter, and the rule
    // must read them as no forms and leave the output method at Form.
    if (entries == 0) return bytes;
    PDFormsList list;
    for (int64_t i = 0; i < entries; ++i) {
        // Pages count from 1 while i counts from 0. The cast to 16 bits would wrap the page number
        // beyond 65535 entries; the table uses at most 2.
        const auto page = static_cast<uint16_t>(i + 1);
        // A range whose first and last page are equal covers one page, so no two entries claim the
        // same page. The form number needs its explicit cast, since a 64-bit value may not narrow
        // silently inside braces.
        list.push_back(PDFormsEntry{static_cast<unsigned int>(10 + i), {PDPageRange(page, page)}});
    }
    // The buffer has the full width of the field, tCDPageSpecificForms::kWidth, because the
    // setters below receive a bare pointer with no length beside it.
    PDEncodeFromList(list, bytes.data(), bytes.size(), nullptr);
    // Returned by value: a caller that passes EncodedForms(n).data() straight to a call relies on
    // the temporary array living to the end of that statement, and must not keep the pointer
    // longer.
    return bytes;
}

// The form list as a number field: its count of forms, written as that
// many forms.
const Field kFormsCount{
    tCDPageSpecificForms::kName,
    [](const PDCoreData& r) -> const CDTrait& { return r.PageSpecificForms; },
    [](const PDCoreData& r) { return static_cast<int64_t>(PDGetCount(r.PageSpecificForms)); },
    [](PDCoreData& r, int64_t n) { r.PageSpecificForms.Set(EncodedForms(n).data()); },
    [](PDCoreData& r, int64_t n, const CDTrait* origin, ConstrainedChanges* changes,
       const PDInstallableOptions* opts) {
        // A named local, because the pointer from data() goes into one of the two calls below and
        // must stay valid through the rules that run inside it.
        const FormsBytes bytes = EncodedForms(n);
        // With an origin the setter body runs directly, and the origin names the field that the
        // rules have to leave as it is; without one the public setter is called. A case can so act
        // as if the change had itself been caused by another field.
        // FormKeepsJobFormAndCountWhenJobFormIsOrigin shows the effect: JobForm stays 12 although
        // Form output would otherwise clear it.
        if (origin)
            ConstrainedSetEx<tCDPageSpecificForms>(r, bytes.data(), *origin, changes, opts);
        else
            ConstrainedSet<tCDPageSpecificForms>(r, bytes.data(), changes, opts);
    },
    nullptr,
    nullptr,
    nullptr};

// PageSpecificForms holding `entries` forms.
Value Forms(int64_t entries) {
    // Pairs the count with the field above, so a form list can serve as start value, change or
    // expected value like a plain number. FormEmptiesPageSpecificForms starts with Forms(2) and
    // expects Forms(0). The address of kFormsCount stays good for the whole run, as it is a
    // namespace-scope object. Because the field reads back a count, Forms(1) as an expected value
    // does not tell which form or page is left.
    return {&kFormsCount, entries};
}

// All 32 bits set stand for no stored job or form in Prepend, Append and JobForm. Zero cannot play
// that part: AppendZeroDropsForm sets Append to 0 and expects Form output to give way, while
// JobFormNoneKeepsForm shows that this value leaves it alone. Being unsigned, it widens to
// 4294967295 in a 64-bit value, whereas a signed -1 would stay -1 and not compare equal.
constexpr uint32_t kNone = 0xFFFFFFFFu;

// Installed units: configured flag, then PaperSources, MultiFolder, Stacker,
// SaddleStitcher, Binder, Stapler, MultiHolePunch, PostInserter.
constexpr PDInstallableOptions kStaplerInstalled{1, 0, 0, 0, 0, 0, 1, 0, 0};
// The fourth value is Stacker. Together with the stapler set above it shows that either unit alone
// makes the BinderSub bin drop a fold: CenterFold goes with the stapler and ZigZag with the
// stacker.
constexpr PDInstallableOptions kStackerInstalled{1, 0, 0, 1, 0, 0, 0, 0, 0};
// The sixth value is Binder. This set separates options that are configured from units that
// matter: on BinderSub, CenterFold stays with the binder alone, just as it does when no options
// are passed, so the configured flag by itself must not trigger the rule.
constexpr PDInstallableOptions kBinderOnly{1, 0, 0, 0, 0, 1, 0, 0, 0};

// Each case starts from the default record. A whole change list also
// says that no other group's rules run, so nothing but the expected
// fields moves; a list that only begins so leaves other groups' rules room.
std::vector<RuleCase> Cases() {
    // A case reads name, start values, change, expected values, change list, origin and installed
    // units; a nullptr origin fills the place when just units are given. The change list follows
    // the order in which the rules write. FormClearsStoredJobsAfterThenBefore pins Append before
    // Prepend, so swapping two rules can fail a case even when the final record is the same. A
    // field named twice was set and then put back: OffsetPages on a heavy tray gives OffsetPages,
    // OffsetCopies, OffsetCopies, OffsetPages, because the inner change falls back first and the
    // outer one follows.
    return {
        // OutputBin
        {"PunchFoldSubFoldsAnUnfoldedJob",
         {{Fold, ePDLFold_None}},
         {OutputBin, ePDLOutputBin_PunchFoldSub},
         {{Fold, ePDLFold_CenterFold}},
         Begins({OutputBin, Fold})},
        {"PunchFoldSubDropsMultiLetterFold",
         {{Fold, ePDLFold_MultiLetterFold}},
         {OutputBin, ePDLOutputBin_PunchFoldSub},
         {{Fold, ePDLFold_None}},
         Begins({OutputBin, Fold})},
        {"PunchFoldSubLeavesFoldWhenFoldIsOrigin",
         {{Fold, ePDLFold_None}},
         {OutputBin, ePDLOutputBin_PunchFoldSub},
         {{Fold, ePDLFold_None}},
         {OutputBin},
         Fold},
        {"BinderSubKeepsCenterFoldWithoutUnits",
         {{Fold, ePDLFold_CenterFold}},
         {OutputBin, ePDLOutputBin_BinderSub},
         {{Fold, ePDLFold_CenterFold}},
         {OutputBin}},
        {"BinderSubKeepsCenterFoldWithBinderOnly",
         {{Fold, ePDLFold_CenterFold}},
         {OutputBin, ePDLOutputBin_BinderSub},
         {{Fold, ePDLFold_CenterFold}},
         {OutputBin},
         nullptr,
         &kBinderOnly},
        {"BinderSubDropsCenterFoldWithStapler",
         {{Fold, ePDLFold_CenterFold}},
         {OutputBin, ePDLOutputBin_BinderSub},
         {{Fold, ePDLFold_None}},
         Begins({OutputBin, Fold}),
         nullptr,
         &kStaplerInstalled},
        {"BinderSubDropsZigZagWithStacker",
         {{Fold, ePDLFold_ZigZag}},
         {OutputBin, ePDLOutputBin_BinderSub},
         {{Fold, ePDLFold_None}},
         Begins({OutputBin, Fold}),
         nullptr,
         &kStackerInstalled},
        {"BinderSubKeepsFoldWithStaplerWhenFoldIsOrigin",
         {{Fold, ePDLFold_CenterFold}},
         {OutputBin, ePDLOutputBin_BinderSub},
         {{Fold, ePDLFold_CenterFold}},
         {OutputBin},
         Fold,
         &kStaplerInstalled},
        {"BinderSubDropsPerfectBindingAfterUnitsRule",
         {{PerfectBindMode, ePDLPerfectBindMode_2In1}},
         {OutputBin, ePDLOutputBin_BinderSub},
         {{PerfectBindMode, ePDLPerfectBindMode_None}},
         Begins({OutputBin, PerfectBindMode}),
         nullptr,
         &kStaplerInstalled},
        {"StaplerMainKeepsStapleAndOffset",
         {{Staple, ePDLStaple_2Staple}, {OffsetCopies, ePDLOffsetCopies_True}},
         {OutputBin, ePDLOutputBin_StaplerMain},
         {{Staple, ePDLStaple_2Staple}, {OffsetCopies, ePDLOffsetCopies_True}},
         {OutputBin}},
        {"StaplerSubClearsStapleAndOffset",
         {{Staple, ePDLStaple_2Staple}, {OffsetCopies, ePDLOffsetCopies_True}},
         {OutputBin, ePDLOutputBin_StaplerSub},
         {{Staple, ePDLStaple_None}, {OffsetCopies, ePDLOffsetCopies_False}},
         Begins({OutputBin, Staple})},
        {"Stacker1MainDropsEveryFold",
         {{Fold, ePDLFold_ZFold1}},
         {OutputBin, ePDLOutputBin_Stacker1Main},
         {{Fold, ePDLFold_None}},
         Begins({OutputBin, Fold})},
        {"StackerAutoKeepsCenterFold",
         {{Fold, ePDLFold_CenterFold}},
         {OutputBin, ePDLOutputBin_StackerAuto},
         {{Fold, ePDLFold_CenterFold}},
         {OutputBin}},
        {"AutoTrayKeepsAllFinishing",
         {{Trim, ePDLTrim_True},
          {Stitch, ePDLStitch_True},
          {Staple, ePDLStaple_1Staple},
          {Fold, ePDLFold_MultiCenterFold},
          {PerfectBindMode, ePDLPerfectBindMode_Blank},
          {OutputBin, ePDLOutputBin_SaddleSub}},
         {OutputBin, ePDLOutputBin_Auto},
         {},
         {OutputBin}},

        {"Stacker1MainRefitsStatementToLetter",
         {{PageSize, ePDLPageSize_Statement}},
         {OutputBin, ePDLOutputBin_Stacker1Main},
         {{TargetPaperSize, ePDLTargetPaperSize_Letter}},
         Begins({OutputBin, TargetPaperSize})},
        {"StaplerMainKeepsStatement",
         {{PageSize, ePDLPageSize_Statement}},
         {OutputBin, ePDLOutputBin_StaplerMain},
         {{TargetPaperSize, ePDLTargetPaperSize_Auto}},
         {OutputBin}},

        // FaceUp
        {"FaceUpTurnsCenterFoldInside",
         {{Fold, ePDLFold_CenterFold}, {FoldDirection, ePDLFoldDirection_Outside}},
         {FaceUp, ePDLFaceUp_True},
         {{FoldDirection, ePDLFoldDirection_Inside}},
         Begins({FaceUp, FoldDirection})},
        {"FaceDownTurnsGateFoldOutside",
         {{Fold, ePDLFold_GateFold}, {FoldDirection, ePDLFoldDirection_Inside}, {FaceUp, ePDLFaceUp_True}},
         {FaceUp, ePDLFaceUp_False},
         {{FoldDirection, ePDLFoldDirection_Outside}},
         Begins({FaceUp, FoldDirection})},
        {"FaceUpLeavesDirectionWithoutFold",
         {{FoldDirection, ePDLFoldDirection_Outside}},
         {FaceUp, ePDLFaceUp_True},
         {{FoldDirection, ePDLFoldDirection_Outside}},
         {FaceUp}},
        {"FaceDownDropsReverseOrder",
         {{Nto1, ePDLNto1_True}, {FaceUp, ePDLFaceUp_True}},
         {FaceUp, ePDLFaceUp_False},
         {{Nto1, ePDLNto1_False}},
         {FaceUp, Nto1}},
        {"FaceUpDropsZFoldAndFinishing",
         {{Fold, ePDLFold_ZFold1},
          {Punch, ePDLPunch_2holes},
          {Staple, ePDLStaple_1StapleLeft},
          {PerfectBindMode, ePDLPerfectBindMode_Blank},
          {Stitch, ePDLStitch_True},
          {Trim, ePDLTrim_True}},
         {FaceUp, ePDLFaceUp_True},
         {{Fold, ePDLFold_None},
          {Punch, ePDLPunch_None},
          {Staple, ePDLStaple_None},
          {PerfectBindMode, ePDLPerfectBindMode_None},
          {Stitch, ePDLStitch_False},
          {Trim, ePDLTrim_False}},
         Begins({FaceUp, Fold})},

        {"FaceDownFallsBackWhenTrayMediaIsOrigin",
         {{InputSlot, ePDLInputSlot_Tray1},
          {MediaWeightTray1, ePDLMediaWeight_Thick7},
          {FaceUp, ePDLFaceUp_True}},
         {FaceUp, ePDLFaceUp_False},
         {{FaceUp, ePDLFaceUp_True}},
         {FaceUp, FaceUp},
         MediaWeightTray1},

        // Nto1
        {"ReverseOrderNeedsFaceUp",
         {{FaceUp, ePDLFaceUp_False}},
         {Nto1, ePDLNto1_True},
         {{FaceUp, ePDLFaceUp_True}},
         {Nto1, FaceUp}},
        {"ReverseOrderDropsInserterCovers",
         {{FaceUp, ePDLFaceUp_True},
          {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1},
          {PIBackCoverTray, ePDLPIBackCoverTray_PFUTray3}},
         {Nto1, ePDLNto1_True},
         {{PIFrontCoverTray, ePDLPIFrontCoverTray_None}, {PIBackCoverTray, ePDLPIBackCoverTray_None}},
         Begins({Nto1, PIBackCoverTray})},
        {"NormalOrderTurnsMultiLetterFoldOutside",
         {{Nto1, ePDLNto1_True}, {Fold, ePDLFold_MultiLetterFold}, {FoldDirection, ePDLFoldDirection_Inside}},
         {Nto1, ePDLNto1_False},
         {{FoldDirection, ePDLFoldDirection_Outside}},
         Begins({Nto1, FoldDirection})},

        // Offset stacking and its counts
        {"OffsetCopiesOffTakesOffsetPagesAndCount",
         {{OffsetCopies, ePDLOffsetCopies_True}, {OffsetPages, ePDLOffsetPages_True}, {OffsetCopiesCount, 5}},
         {OffsetCopies, ePDLOffsetCopies_False},
         {{OffsetPages, ePDLOffsetPages_False}, {OffsetCopiesCount, 1}},
         {OffsetCopies, OffsetPages, OffsetCopiesCount}},
        {"OffsetCopiesOnLeavesSaddleTray",
         {{OutputBin, ePDLOutputBin_SaddleSub}},
         {OffsetCopies, ePDLOffsetCopies_True},
         {{OutputBin, ePDLOutputBin_Auto}},
         {OffsetCopies, OutputBin}},
        {"OffsetCopiesOnKeepsStaplerMainTray",
         {{OutputBin, ePDLOutputBin_StaplerMain}},
         {OffsetCopies, ePDLOffsetCopies_True},
         {{OutputBin, ePDLOutputBin_StaplerMain}},
         {OffsetCopies}},
        {"OffsetPagesOnTurnsOffsetCopiesOnThenCountToOne",
         {{OffsetCopies, ePDLOffsetCopies_False}, {OffsetCopiesCount, 3}},
         {OffsetPages, ePDLOffsetPages_True},
         {{OffsetCopies, ePDLOffsetCopies_True}, {OffsetCopiesCount, 1}},
         {OffsetPages, OffsetCopies, OffsetCopiesCount}},
        {"OffsetPagesOffResetsItsCount",
         {{OffsetPages, ePDLOffsetPages_True}, {OffsetPagesCount, 7}},
         {OffsetPages, ePDLOffsetPages_False},
         {{OffsetPagesCount, 1}},
         {OffsetPages, OffsetPagesCount}},
        {"OffsetCopiesCountOneChangesNothing",
         {{OffsetCopies, ePDLOffsetCopies_True}, {OffsetPages, ePDLOffsetPages_True}},
         {OffsetCopiesCount, 1},
         {{OffsetPages, ePDLOffsetPages_True}},
         {OffsetCopiesCount}},
        {"OffsetCopiesCountTwoClearsOffsetPages",
         {{OffsetCopies, ePDLOffsetCopies_True}, {OffsetPages, ePDLOffsetPages_True}},
         {OffsetCopiesCount, 2},
         {{OffsetPages, ePDLOffsetPages_False}},
         {OffsetCopiesCount, OffsetPages}},
        {"OffsetPagesCountTwoResetsCopiesCount",
         {{OffsetCopiesCount, 4}},
         {OffsetPagesCount, 2},
         {{OffsetCopiesCount, 1}},
         {OffsetPagesCount, OffsetCopiesCount}},
        {"OffsetPagesCountOneKeepsCopiesCount",
         {{OffsetCopiesCount, 4}},
         {OffsetPagesCount, 1},
         {{OffsetCopiesCount, 4}},
         {OffsetPagesCount}},

        {"OffsetPagesOnHeavyTrayFallsBackWithOffsetCopies",
         {{InputSlot, ePDLInputSlot_Tray1}, {MediaWeightTray1, ePDLMediaWeight_Thick6}},
         {OffsetPages, ePDLOffsetPages_True},
         {{OffsetPages, ePDLOffsetPages_False}, {OffsetCopies, ePDLOffsetCopies_False}},
         {OffsetPages, OffsetCopies, OffsetCopies, OffsetPages},
         InputSlot},

        // Collation and divided output
        {"GroupDropsCoverTraysAndDividedOutput",
         {{FrontCoverTray, ePDLFrontCoverTray_Tray2},
          {BackCoverTray, ePDLBackCoverTray_Tray8},
          {DivideOutput, ePDLDivideOutput_True}},
         {Collate, ePDLCollate_Group},
         {{FrontCoverTray, ePDLFrontCoverTray_None},
          {BackCoverTray, ePDLBackCoverTray_None},
          {DivideOutput, ePDLDivideOutput_False}},
         Begins({Collate, BackCoverTray})},
        {"GroupMovesJobOffHeavyTray",
         {{InputSlot, ePDLInputSlot_Tray1}, {MediaWeightTray1, ePDLMediaWeight_Thick6}},
         {Collate, ePDLCollate_Group},
         {{InputSlot, ePDLInputSlot_Auto}},
         Begins({Collate, InputSlot})},
        {"GroupFallsBackToSortWhenTrayIsOrigin",
         {{InputSlot, ePDLInputSlot_Tray1}, {MediaWeightTray1, ePDLMediaWeight_Thick6}},
         {Collate, ePDLCollate_Group},
         {{Collate, ePDLCollate_Sort}, {InputSlot, ePDLInputSlot_Tray1}},
         {Collate, Collate},
         InputSlot},
        {"SortKeepsDividedOutput",
         {{DivideOutput, ePDLDivideOutput_True}, {Collate, ePDLCollate_Group}},
         {Collate, ePDLCollate_Sort},
         {{DivideOutput, ePDLDivideOutput_True}},
         {Collate}},
        {"DividedOutputStaplesAndSorts",
         {{Staple, ePDLStaple_None}, {Collate, ePDLCollate_Group}},
         {DivideOutput, ePDLDivideOutput_True},
         {{Staple, ePDLStaple_2Staple}, {Collate, ePDLCollate_Sort}},
         Begins({DivideOutput, Staple})},

        // Wait modes and output method
        {"SecurePrintDropsSaveAndPrint",
         {{OutputMethod, ePDLOutputMethod_SaveInUBAndP}},
         {WaitMode, ePDLWaitMode_SecurePrint},
         {{OutputMethod, ePDLOutputMethod_Print}},
         {WaitMode, OutputMethod}},
        {"HoldPrintKeepsSaveAndPrint",
         {{OutputMethod, ePDLOutputMethod_SaveInUBAndP}},
         {WaitMode, ePDLWaitMode_HoldPrint},
         {{OutputMethod, ePDLOutputMethod_SaveInUBAndP}},
         {WaitMode}},
        {"ProofModeDropsForm",
         {{OutputMethod, ePDLOutputMethod_Form}},
         {WaitMode, ePDLWaitMode_ProofMode},
         {{OutputMethod, ePDLOutputMethod_Print}},
         {WaitMode, OutputMethod}},
        {"SaveInUserBoxDropsWaitMode",
         {{WaitMode, ePDLWaitMode_HoldPrint}},
         {OutputMethod, ePDLOutputMethod_SaveInUB},
         {{WaitMode, ePDLWaitMode_None}},
         {OutputMethod, WaitMode}},
        {"SaveAndPrintKeepsHoldPrint",
         {{WaitMode, ePDLWaitMode_HoldPrint}},
         {OutputMethod, ePDLOutputMethod_SaveInUBAndP},
         {{WaitMode, ePDLWaitMode_HoldPrint}},
         {OutputMethod}},
        {"FormClearsJobFormAndItsPageCount",
         {{JobForm, 12}, {JobFormPageCount, 4}},
         {OutputMethod, ePDLOutputMethod_Form},
         {{JobForm, kNone}, {JobFormPageCount, 0}},
         {OutputMethod, JobForm, JobFormPageCount}},
        {"FormWithoutJobFormKeepsPageCount",
         {{JobFormPageCount, 4}},
         {OutputMethod, ePDLOutputMethod_Form},
         {{JobFormPageCount, 4}},
         {OutputMethod}},
        {"FormKeepsJobFormAndCountWhenJobFormIsOrigin",
         {{JobForm, 12}, {JobFormPageCount, 4}},
         {OutputMethod, ePDLOutputMethod_Form},
         {{JobForm, 12}, {JobFormPageCount, 4}},
         {OutputMethod},
         JobForm},
        {"FormClearsStoredJobsAfterThenBefore",
         {{Prepend, 3}, {Append, 5}},
         {OutputMethod, ePDLOutputMethod_Form},
         {{Prepend, kNone}, {Append, kNone}},
         {OutputMethod, Append, Prepend}},
        {"FormEmptiesPageSpecificForms",
         {Forms(2)},
         {OutputMethod, ePDLOutputMethod_Form},
         {Forms(0)},
         {OutputMethod, PageSpecificForms}},
        {"FormWithEmptyPageSpecificFormsBuildsNothing",
         {},
         {OutputMethod, ePDLOutputMethod_Form},
         {Forms(0)},
         {OutputMethod}},
        {"PrintKeepsJobFormAndStoredJobs",
         {{JobForm, 12}, {Prepend, 3}, Forms(1)},
         {OutputMethod, ePDLOutputMethod_Print},
         {{JobForm, 12}, {Prepend, 3}, Forms(1)},
         {OutputMethod}},

        // Stored jobs before and after, the job's form
        {"PrependNoneChangesNothing",
         {{Layout, ePDLLayout_Booklet}, {OutputMethod, ePDLOutputMethod_Form}},
         {Prepend, kNone},
         {},
         {Prepend}},
        {"PrependDropsBooklet",
         {{Layout, ePDLLayout_Booklet}},
         {Prepend, 3},
         {{Layout, ePDLLayout_None}},
         Begins({Prepend, Layout})},
        {"PrependDropsForm",
         {{OutputMethod, ePDLOutputMethod_Form}},
         {Prepend, 3},
         {{OutputMethod, ePDLOutputMethod_Print}},
         {Prepend, OutputMethod}},
        {"AppendZeroDropsForm",
         {{OutputMethod, ePDLOutputMethod_Form}},
         {Append, 0},
         {{OutputMethod, ePDLOutputMethod_Print}},
         {Append, OutputMethod}},
        {"JobFormDropsForm",
         {{OutputMethod, ePDLOutputMethod_Form}},
         {JobForm, 12},
         {{OutputMethod, ePDLOutputMethod_Print}},
         {JobForm, OutputMethod}},
        {"JobFormNoneKeepsForm",
         {{OutputMethod, ePDLOutputMethod_Form}},
         {JobForm, kNone},
         {{OutputMethod, ePDLOutputMethod_Form}},
         {JobForm}},

        // Print pattern and page count of the form
        {"ThreePageFormIsPrintedOnce",
         {{FormPrintPattern, ePDLFormPrintPattern_Repeated}},
         {JobFormPageCount, 3},
         {{FormPrintPattern, ePDLFormPrintPattern_Once}},
         {JobFormPageCount, FormPrintPattern}},
        {"TwoPageFormKeepsRepeated",
         {{FormPrintPattern, ePDLFormPrintPattern_Repeated}},
         {JobFormPageCount, 2},
         {{FormPrintPattern, ePDLFormPrintPattern_Repeated}},
         {JobFormPageCount}},
        {"RepeatedClearsThreePageForm",
         {{JobForm, 12}, {JobFormPageCount, 3}, {FormPrintPattern, ePDLFormPrintPattern_Once}},
         {FormPrintPattern, ePDLFormPrintPattern_Repeated},
         {{JobForm, kNone}},
         {FormPrintPattern, JobForm}},
        {"RepeatedKeepsTwoPageForm",
         {{JobForm, 12}, {JobFormPageCount, 2}},
         {FormPrintPattern, ePDLFormPrintPattern_Repeated},
         {{JobForm, 12}},
         {FormPrintPattern}},

        // Page-specific forms
        {"EmptyPageSpecificFormsKeepForm",
         {{OutputMethod, ePDLOutputMethod_Form}},
         Forms(0),
         {{OutputMethod, ePDLOutputMethod_Form}},
         {PageSpecificForms}},
        {"PageSpecificFormsDropForm",
         {{OutputMethod, ePDLOutputMethod_Form}},
         Forms(2),
         {{OutputMethod, ePDLOutputMethod_Print}},
         {PageSpecificForms, OutputMethod}},
    };
}

// The fixture stays empty because a case holds its own start values and expectations. Many cases
// come in pairs around a limit. A form of 2 pages may be Repeated while one of 3 pages is printed
// Once; a copies count of 1 leaves OffsetPages on while 2 turns it off. When such a limit moves,
// both cases of the pair have to move with it.
class OutputRules : public ::testing::TestWithParam<RuleCase> {};

// Defaults() is called anew for each test, so one case does not build on what another left. Heavy
// paper shows a rule with and without an origin: with Thick6 in tray 1, setting Collate to Group
// moves the job to the automatic tray. If InputSlot is the origin, the slot may not move, so
// Collate itself goes back to Sort and stands twice in the change list.
TEST_P(OutputRules, SetsAndKeepsTheExpectedFields) {
    ExpectRuleCase(GetParam(), Defaults());
}

// Cases() runs when GoogleTest registers the suite, and its cases are read after it has returned.
// Pointers inside a case, such as &kFormsCount or &kStaplerInstalled, must therefore outlive the
// function, which they do as addresses of namespace-scope objects; a set of options declared
// inside Cases() would not. A new case also needs a name that no other case in the table has.
INSTANTIATE_TEST_SUITE_P(Table, OutputRules, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
