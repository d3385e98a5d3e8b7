// Rule bodies of output and job handling. The conflicts are tables of rows;
// only the checks, the installed-units rule of the binder tray and the
// clearing of a job's forms are written out.
#include <cstdint>
#include <memory>

#include "constraints/constraints-blocks-private.h"
#include "constraints/constraints-output-rules-private.h"
#include "constraints/constraints-value-sets-private.h"
#include "record/record-defaults.h"
#include "record/record-page-lists.h"

namespace constraints_detail {

namespace {

// ---------------------------------------------------------------------------
// Shorthands for the tables.
// ---------------------------------------------------------------------------

// JobForm, Prepend and Append hold this number when they name nothing.
constexpr uint32_t kNoNumber = 0xFFFFFFFFu;

// OneOf turns a value set into the test a row applies to the field it may change. The plain value
// sets below, such as Bin() and kTrue, stand in the first place of a row and test the feature
// being set.
constexpr Match kTrimOn = OneOf(Is({ePDLTrim_True}));
constexpr Match kStitchOn = OneOf(Is({ePDLStitch_True}));
constexpr Match kOffsetCopiesOn = OneOf(Is({ePDLOffsetCopies_True}));
constexpr Match kOffsetPagesOn = OneOf(Is({ePDLOffsetPages_True}));
// A subset of kSubTrayFolds. The trays and the group collation that use this shorter list lose
// only the two multi-sheet folds through it, so a letter or gate fold passes these rows unchanged.
constexpr Match kMultiFolds = OneOf(Is({ePDLFold_MultiLetterFold, ePDLFold_MultiCenterFold}));
// The folds that the sub trays cannot deliver.
constexpr Match kSubTrayFolds =
    OneOf(Is({ePDLFold_LetterFold, ePDLFold_ZigZag, ePDLFold_DoubleParallel, ePDLFold_GateFold,
              ePDLFold_MultiLetterFold, ePDLFold_MultiCenterFold}));
// ePDLFold_MultiLetterFold is left out on purpose: face-up output keeps that fold and only turns
// its direction, through the FoldInsideWhile and FoldOutsideWhile rows. Adding it here would make
// those rows pointless, because the fold would then be set to none.
constexpr Match kFoldsFaceUpCannotTake =
    OneOf(Is({ePDLFold_ZFold1, ePDLFold_ZFold2, ePDLFold_MultiCenterFold}));
// The trays that offset stacking cannot reach.
constexpr Match kTraysWithoutOffset = OneOf(Is(
    {ePDLOutputBin_MultiFoldMain, ePDLOutputBin_PunchFoldSub, ePDLOutputBin_Stacker1Sub,
     ePDLOutputBin_Stacker2Sub, ePDLOutputBin_SaddleSub, ePDLOutputBin_StaplerSub, ePDLOutputBin_BinderSub}));

constexpr ValueSet Bin(ePDLOutputBin bin) { return Is({bin}); }
// The two values of the on/off features.
constexpr ValueSet kTrue = Is({1});
// Rows that start with this fire when a feature is turned off. They undo what depends on it, for
// example resetting the offset counts to 1 or dropping Nto1 once FaceUp is false.
constexpr ValueSet kFalse = Is({0});

// ---------------------------------------------------------------------------
// OutputBin
// ---------------------------------------------------------------------------

// clang-format off
constexpr RuleRow kOutputBinRows[] = {
    Row(Bin(ePDLOutputBin_MultiFoldMain), kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(Bin(ePDLOutputBin_MultiFoldMain), kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(Bin(ePDLOutputBin_MultiFoldMain), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Bin(ePDLOutputBin_MultiFoldMain), kField<tCDOffsetCopies>, kOffsetCopiesOn, ePDLOffsetCopies_False),
    Row(Bin(ePDLOutputBin_MultiFoldMain), kField<tCDOffsetPages>, kOffsetPagesOn, ePDLOffsetPages_False),
    Row(Bin(ePDLOutputBin_MultiFoldMain), kField<tCDFold>, kMultiFolds, ePDLFold_None),
    Row(Bin(ePDLOutputBin_MultiFoldMain), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    Row(Bin(ePDLOutputBin_PunchFoldSub), kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(Bin(ePDLOutputBin_PunchFoldSub), kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(Bin(ePDLOutputBin_PunchFoldSub), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Bin(ePDLOutputBin_PunchFoldSub), kField<tCDOffsetCopies>, kOffsetCopiesOn, ePDLOffsetCopies_False),
    Row(Bin(ePDLOutputBin_PunchFoldSub), kField<tCDOffsetPages>, kOffsetPagesOn, ePDLOffsetPages_False),
    Row(Bin(ePDLOutputBin_PunchFoldSub), kField<tCDFold>, OneOf(Is({ePDLFold_None})), ePDLFold_CenterFold),
    Row(Bin(ePDLOutputBin_PunchFoldSub), kField<tCDFold>, kMultiFolds, ePDLFold_None),
    Row(Bin(ePDLOutputBin_PunchFoldSub), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    Row(Bin(ePDLOutputBin_Stacker1Main), kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(Bin(ePDLOutputBin_Stacker1Main), kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(Bin(ePDLOutputBin_Stacker1Main), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Bin(ePDLOutputBin_Stacker1Main), kField<tCDFold>, OneOf(kAnyFold), ePDLFold_None),
    Row(Bin(ePDLOutputBin_Stacker1Main), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    Row(Bin(ePDLOutputBin_StackerAuto), kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(Bin(ePDLOutputBin_StackerAuto), kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(Bin(ePDLOutputBin_StackerAuto), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Bin(ePDLOutputBin_StackerAuto), kField<tCDFold>, kSubTrayFolds, ePDLFold_None),
    Row(Bin(ePDLOutputBin_StackerAuto), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    Row(Bin(ePDLOutputBin_Stacker1Sub), kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(Bin(ePDLOutputBin_Stacker1Sub), kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(Bin(ePDLOutputBin_Stacker1Sub), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Bin(ePDLOutputBin_Stacker1Sub), kField<tCDOffsetCopies>, kOffsetCopiesOn, ePDLOffsetCopies_False),
    Row(Bin(ePDLOutputBin_Stacker1Sub), kField<tCDOffsetPages>, kOffsetPagesOn, ePDLOffsetPages_False),
    Row(Bin(ePDLOutputBin_Stacker1Sub), kField<tCDFold>, kSubTrayFolds, ePDLFold_None),
    Row(Bin(ePDLOutputBin_Stacker1Sub), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    Row(Bin(ePDLOutputBin_Stacker2Main), kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(Bin(ePDLOutputBin_Stacker2Main), kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(Bin(ePDLOutputBin_Stacker2Main), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Bin(ePDLOutputBin_Stacker2Main), kField<tCDFold>, OneOf(kAnyFold), ePDLFold_None),
    Row(Bin(ePDLOutputBin_Stacker2Main), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    Row(Bin(ePDLOutputBin_Stacker2Sub), kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(Bin(ePDLOutputBin_Stacker2Sub), kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(Bin(ePDLOutputBin_Stacker2Sub), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Bin(ePDLOutputBin_Stacker2Sub), kField<tCDOffsetCopies>, kOffsetCopiesOn, ePDLOffsetCopies_False),
    Row(Bin(ePDLOutputBin_Stacker2Sub), kField<tCDOffsetPages>, kOffsetPagesOn, ePDLOffsetPages_False),
    Row(Bin(ePDLOutputBin_Stacker2Sub), kField<tCDFold>, kSubTrayFolds, ePDLFold_None),
    Row(Bin(ePDLOutputBin_Stacker2Sub), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    Row(Bin(ePDLOutputBin_SaddleSub), kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(Bin(ePDLOutputBin_SaddleSub), kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(Bin(ePDLOutputBin_SaddleSub), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Bin(ePDLOutputBin_SaddleSub), kField<tCDOffsetCopies>, kOffsetCopiesOn, ePDLOffsetCopies_False),
    Row(Bin(ePDLOutputBin_SaddleSub), kField<tCDOffsetPages>, kOffsetPagesOn, ePDLOffsetPages_False),
    Row(Bin(ePDLOutputBin_SaddleSub), kField<tCDFold>, kSubTrayFolds, ePDLFold_None),
    Row(Bin(ePDLOutputBin_SaddleSub), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    Row(Bin(ePDLOutputBin_StaplerMain), kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(Bin(ePDLOutputBin_StaplerMain), kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(Bin(ePDLOutputBin_StaplerMain), kField<tCDFold>, kSubTrayFolds, ePDLFold_None),
    Row(Bin(ePDLOutputBin_StaplerMain), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    Row(Bin(ePDLOutputBin_StaplerSub), kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(Bin(ePDLOutputBin_StaplerSub), kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(Bin(ePDLOutputBin_StaplerSub), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Bin(ePDLOutputBin_StaplerSub), kField<tCDOffsetCopies>, kOffsetCopiesOn, ePDLOffsetCopies_False),
    Row(Bin(ePDLOutputBin_StaplerSub), kField<tCDOffsetPages>, kOffsetPagesOn, ePDLOffsetPages_False),
    Row(Bin(ePDLOutputBin_StaplerSub), kField<tCDFold>, kSubTrayFolds, ePDLFold_None),
    Row(Bin(ePDLOutputBin_StaplerSub), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    Row(Bin(ePDLOutputBin_BinderSub), kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(Bin(ePDLOutputBin_BinderSub), kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(Bin(ePDLOutputBin_BinderSub), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Bin(ePDLOutputBin_BinderSub), kField<tCDOffsetCopies>, kOffsetCopiesOn, ePDLOffsetCopies_False),
    Row(Bin(ePDLOutputBin_BinderSub), kField<tCDOffsetPages>, kOffsetPagesOn, ePDLOffsetPages_False),
    Row(Bin(ePDLOutputBin_BinderSub), kField<tCDFold>, kMultiFolds, ePDLFold_None),
};

// Run only when a stacker, saddle stitcher or stapler is installed, one
// row per fold in this order.
constexpr RuleRow kOutputBinBinderFoldRows[] = {
    Row(Bin(ePDLOutputBin_BinderSub), kField<tCDFold>, OneOf(Is({ePDLFold_CenterFold})), ePDLFold_None),
    Row(Bin(ePDLOutputBin_BinderSub), kField<tCDFold>, OneOf(Is({ePDLFold_DoubleParallel})), ePDLFold_None),
    Row(Bin(ePDLOutputBin_BinderSub), kField<tCDFold>, OneOf(Is({ePDLFold_GateFold})), ePDLFold_None),
    Row(Bin(ePDLOutputBin_BinderSub), kField<tCDFold>, OneOf(Is({ePDLFold_LetterFold})), ePDLFold_None),
    Row(Bin(ePDLOutputBin_BinderSub), kField<tCDFold>, OneOf(Is({ePDLFold_ZigZag})), ePDLFold_None),
};

// The other trays carry their perfect-binding row within kOutputBinRows. This one has a table of
// its own so that the conditional fold rows can run before it; merging it back would change the
// order in which the binder tray's conflicts are resolved.
constexpr RuleRow kOutputBinLastRows[] = {
    Row(Bin(ePDLOutputBin_BinderSub), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),
};
// clang-format on

// True when opts names a stacker, saddle stitcher or stapler.
bool BinderSharesItsPath(const PDInstallableOptions* opts) {
    // Without options no unit counts as installed, so the answer is false and the null pointer is
    // not read. A single nonzero unit is enough: Stacker 0, SaddleStitcher 0 and Stapler 1 give
    // true.
    return opts && (opts->Stacker != 0 || opts->SaddleStitcher != 0 || opts->Stapler != 0);
}

// ---------------------------------------------------------------------------
// FaceUp and Nto1
// ---------------------------------------------------------------------------

// When the feature being set holds `when` while Fold is `fold`, an outside
// fold direction turns inside, or an inside one outside.
constexpr RuleRow FoldInsideWhile(ValueSet when, ePDLFold fold) {
    // The first value set tests the feature being set, the field and set after it are a side
    // condition that is only read, and the last three arguments describe the change. With FaceUp
    // set to true, Fold at gate fold and the direction outside, the direction becomes inside; with
    // another fold, this row leaves the direction alone.
    return RowWhile(when, kField<tCDFold>, Is({fold}), kField<tCDFoldDirection>,
                    OneOf(Is({ePDLFoldDirection_Outside})), ePDLFoldDirection_Inside);
}
// The mirror of FoldInsideWhile, used with kFalse in the tables. The pair does not remember an
// earlier direction: a center fold that was already inside stays inside when FaceUp goes on, but
// becomes outside when FaceUp goes off.
constexpr RuleRow FoldOutsideWhile(ValueSet when, ePDLFold fold) {
    return RowWhile(when, kField<tCDFold>, Is({fold}), kField<tCDFoldDirection>,
                    OneOf(Is({ePDLFoldDirection_Inside})), ePDLFoldDirection_Outside);
}

// clang-format off
constexpr RuleRow kFaceUpRows[] = {
    FoldInsideWhile(kTrue, ePDLFold_CenterFold),
    FoldOutsideWhile(kFalse, ePDLFold_CenterFold),
    FoldInsideWhile(kTrue, ePDLFold_DoubleParallel),
    FoldOutsideWhile(kFalse, ePDLFold_DoubleParallel),
    FoldInsideWhile(kTrue, ePDLFold_GateFold),
    FoldOutsideWhile(kFalse, ePDLFold_GateFold),
    FoldInsideWhile(kTrue, ePDLFold_LetterFold),
    FoldOutsideWhile(kFalse, ePDLFold_LetterFold),
    FoldInsideWhile(kTrue, ePDLFold_ZigZag),
    FoldOutsideWhile(kFalse, ePDLFold_ZigZag),
    FoldInsideWhile(kTrue, ePDLFold_MultiLetterFold),
    FoldOutsideWhile(kFalse, ePDLFold_MultiLetterFold),
    Row(kTrue, kField<tCDFold>, kFoldsFaceUpCannotTake, ePDLFold_None),
    Row(kTrue, kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(kTrue, kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(kFalse, kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(kTrue, kField<tCDPunch>, OneOf(kAnyPunch), ePDLPunch_None),
    Row(kTrue, kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(kTrue, kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind), ePDLPerfectBindMode_None),
};

// The first row keeps the rule that Nto1 needs FaceUp; kFaceUpRows holds the other half by
// dropping Nto1 when FaceUp goes off, so change both together. Single folds are removed outright
// here, which is why only the multi letter fold has direction rows. Turning Nto1 off fires just
// the FoldOutsideWhile row and leaves FaceUp as it is.
constexpr RuleRow kNto1Rows[] = {
    Row(kTrue, kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_False})), ePDLFaceUp_True),
    Row(kTrue, kField<tCDPIBackCoverTray>, OneOf(kBackCoverInserted), ePDLPIBackCoverTray_None),
    Row(kTrue, kField<tCDPIFrontCoverTray>, OneOf(kFrontCoverInserted), ePDLPIFrontCoverTray_None),
    Row(kTrue, kField<tCDFold>, OneOf(kSingleFolds), ePDLFold_None),
    FoldInsideWhile(kTrue, ePDLFold_MultiLetterFold),
    FoldOutsideWhile(kFalse, ePDLFold_MultiLetterFold),
    Row(kTrue, kField<tCDFold>, kFoldsFaceUpCannotTake, ePDLFold_None),
    Row(kTrue, kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(kTrue, kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(kTrue, kField<tCDPunch>, OneOf(kAnyPunch), ePDLPunch_None),
    Row(kTrue, kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(kTrue, kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind), ePDLPerfectBindMode_None),
};

// ---------------------------------------------------------------------------
// Offset stacking
// ---------------------------------------------------------------------------

constexpr RuleRow kOffsetCopiesRows[] = {
    Row(kFalse, kField<tCDOffsetPages>, kOffsetPagesOn, ePDLOffsetPages_False),
    Row(kTrue, kField<tCDFold>, OneOf(kFoldsButZFolds), ePDLFold_None),
    Row(kTrue, kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(kTrue, kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(kTrue, kField<tCDOutputBin>, kTraysWithoutOffset, ePDLOutputBin_Auto),
    Row(kTrue, kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind), ePDLPerfectBindMode_None),
    Row(kFalse, kField<tCDOffsetCopiesCount>, AnyBut(1), 1),
};

// Offset pages require offset copies, so the first row turns those on, while kOffsetCopiesRows
// turns pages off when copies go off. For trays, the feature set last wins: turning this on with
// the saddle tray chosen moves the bin to Auto, whereas choosing the saddle tray with this on
// turns the offset off through kOutputBinRows.
constexpr RuleRow kOffsetPagesRows[] = {
    Row(kTrue, kField<tCDOffsetCopies>, OneOf(Is({ePDLOffsetCopies_False})), ePDLOffsetCopies_True),
    Row(kTrue, kField<tCDFold>, OneOf(kFoldsButZFolds), ePDLFold_None),
    Row(kTrue, kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(kTrue, kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(kTrue, kField<tCDOutputBin>, kTraysWithoutOffset, ePDLOutputBin_Auto),
    Row(kFalse, kField<tCDOffsetPagesCount>, AnyBut(1), 1),
    Row(kTrue, kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind), ePDLPerfectBindMode_None),
};

// After the checks: offset pages stack one copy at a time.
constexpr RuleRow kOffsetPagesLastRows[] = {
    Row(kTrue, kField<tCDOffsetCopiesCount>, Above(1), 1),
};

// The reverse of kOffsetPagesLastRows: here the new copy count stands and offset pages give way. A
// count of 1 is compatible with offset pages, so setting 1 changes nothing.
constexpr RuleRow kOffsetCopiesCountRows[] = {
    Row(Above(1), kField<tCDOffsetPages>, kOffsetPagesOn, ePDLOffsetPages_False),
};

// Only one of the two counts may exceed 1. Setting 10 pages while the copy count is 3 brings the
// copy count down to 1; setting 1 page leaves the 3 alone.
constexpr RuleRow kOffsetPagesCountRows[] = {
    Row(Above(1), kField<tCDOffsetCopiesCount>, Above(1), 1),
};

// ---------------------------------------------------------------------------
// Collation and divided output
// ---------------------------------------------------------------------------

constexpr ValueSet kGroup = Is({ePDLCollate_Group});

// All rows fire for group collation alone, so choosing another collation brings back nothing that
// an earlier group setting removed. The last row and the collate row of kDivideOutputRows guard
// the same conflict from both sides: whichever of the two features is set last stays.
constexpr RuleRow kCollateRows[] = {
    Row(kGroup, kField<tCDBackCoverTray>, OneOf(kBackCoverFromTray),
        ePDLBackCoverTray_None),
    Row(kGroup, kField<tCDFrontCoverTray>, OneOf(kFrontCoverFromTray),
        ePDLFrontCoverTray_None),
    Row(kGroup, kField<tCDFold>, kMultiFolds, ePDLFold_None),
    Row(kGroup, kField<tCDStitch>, kStitchOn, ePDLStitch_False),
    Row(kGroup, kField<tCDTrim>, kTrimOn, ePDLTrim_False),
    Row(kGroup, kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind), ePDLPerfectBindMode_None),
    Row(kGroup, kField<tCDDivideOutput>, OneOf(Is({ePDLDivideOutput_True})), ePDLDivideOutput_False),
};

// Divided output needs a staple, so none becomes two staples, while a staple already chosen is
// kept. There is no row for turning the feature off, so a staple added here remains afterwards.
constexpr RuleRow kDivideOutputRows[] = {
    Row(kTrue, kField<tCDStaple>, OneOf(Is({ePDLStaple_None})), ePDLStaple_2Staple),
    Row(kTrue, kField<tCDCollate>, OneOf(kGroup), ePDLCollate_Sort),
};

// ---------------------------------------------------------------------------
// Wait modes, output method and forms
// ---------------------------------------------------------------------------

constexpr ValueSet kHeldModes = Is({ePDLWaitMode_ProofMode, ePDLWaitMode_ProofMode1st, ePDLWaitMode_Wait,
                                    ePDLWaitMode_HoldPrint});
// Secure print is kept out of kHeldModes because it conflicts with one output method more: the
// held modes may go with ePDLOutputMethod_SaveInUBAndP, secure print may not.
constexpr ValueSet kAnyWaitMode = kHeldModes | Is({ePDLWaitMode_SecurePrint});
// Shared by the wait mode, stored job and job form rows. Each of them answers a form job by
// falling back to plain printing, because the feature being set cannot go with form output.
constexpr Match kFormMethod = OneOf(Is({ePDLOutputMethod_Form}));

// Here the wait mode stands and the output method gives way. With ePDLOutputMethod_SaveInUBAndP in
// the record, ePDLWaitMode_Wait changes nothing, but ePDLWaitMode_SecurePrint turns the method to
// print. ePDLWaitMode_None is in neither set, so it fires no row.
constexpr RuleRow kWaitModeRows[] = {
    Row(kHeldModes, kField<tCDOutputMethod>, OneOf(Is({ePDLOutputMethod_SaveInUB})),
        ePDLOutputMethod_Print),
    Row(Is({ePDLWaitMode_SecurePrint}), kField<tCDOutputMethod>,
        OneOf(Is({ePDLOutputMethod_SaveInUB, ePDLOutputMethod_SaveInUBAndP})), ePDLOutputMethod_Print),
    Row(kAnyWaitMode, kField<tCDOutputMethod>, kFormMethod, ePDLOutputMethod_Print),
};

// Covers the same conflicting pairs as kWaitModeRows, seen from the output method, with the wait
// mode giving way. A new wait mode or output method has to be entered in both tables, or the
// result would depend on which feature was set first.
constexpr RuleRow kOutputMethodRows[] = {
    Row(Is({ePDLOutputMethod_SaveInUB}), kField<tCDWaitMode>, OneOf(kAnyWaitMode), ePDLWaitMode_None),
    Row(Is({ePDLOutputMethod_SaveInUBAndP}), kField<tCDWaitMode>, OneOf(Is({ePDLWaitMode_SecurePrint})),
        ePDLWaitMode_None),
    Row(Is({ePDLOutputMethod_Form}), kField<tCDWaitMode>, OneOf(kAnyWaitMode), ePDLWaitMode_None),
};

// A form replaces the stored jobs printed before and after.
constexpr RuleRow kOutputMethodFormRows[] = {
    Row(Is({ePDLOutputMethod_Form}), kField<tCDAppend>, AnyBut(kNoNumber), kNoNumber),
    Row(Is({ePDLOutputMethod_Form}), kField<tCDPrepend>, AnyBut(kNoNumber), kNoNumber),
};

// Prepend and Append share their rows.
constexpr RuleRow kStoredJobRows[] = {
    Row(AnyBut(kNoNumber), kField<tCDLayout>,
        OneOf(Is({ePDLLayout_AdhBinding, ePDLLayout_Booklet, ePDLLayout_2in1, ePDLLayout_2Repeat,
                  ePDLLayout_2RepeatReverse})),
        ePDLLayout_None),
    Row(AnyBut(kNoNumber), kField<tCDOutputMethod>, kFormMethod, ePDLOutputMethod_Print),
};

// The opposite direction, where form output removes the job form, is handled by
// ClearJobFormForFormOutput, since it has to reset the page count as well.
constexpr RuleRow kJobFormRows[] = {
    Row(AnyBut(kNoNumber), kField<tCDOutputMethod>, kFormMethod, ePDLOutputMethod_Print),
};

// The repeated pattern takes forms of at most two pages. With a page count of 3 the form itself is
// dropped, whatever its number, while the pattern just chosen stays; with a count of 2 the row
// does not fire.
constexpr RuleRow kFormPrintPatternRows[] = {
    RowWhile(Is({ePDLFormPrintPattern_Repeated}), kField<tCDJobFormPageCount>, Above(2),
             kField<tCDJobForm>, AnyValue(), kNoNumber),
};

// The same limit seen from the page count, but here the form survives and the pattern gives way. A
// count of 4 arriving while the pattern is repeated switches it to once; choosing repeated while
// the count is 4 drops the form instead.
constexpr RuleRow kJobFormPageCountRows[] = {
    Row(Above(2), kField<tCDFormPrintPattern>, OneOf(Is({ePDLFormPrintPattern_Repeated})),
        ePDLFormPrintPattern_Once),
};
// clang-format on

// ---------------------------------------------------------------------------
// Hand-written steps
// ---------------------------------------------------------------------------

// A form job prints no job form: the form goes, and its page count with it
// (the count has no meaning without the form, so it is not protected as the
// origin).
void ClearJobFormForFormOutput(const SetterContext& ctx) {
    // RunRules calls this for every output method, so the test for a form job has to be made here;
    // the table rows carry theirs in their first argument.
    if (ctx.record.OutputMethod.Get() != ePDLOutputMethod_Form) return;
    // A job form that is itself the origin of the change must not be cleared by its own
    // consequences. When no form is named, the page count is left untouched too. Form number 0
    // counts as a real form, since only kNoNumber means none.
    if (ctx.IsOrigin<tCDJobForm>() || ctx.record.JobForm.Get() == kNoNumber) return;
    // kJobFormRows do not match kNoNumber, so clearing the form cannot push the output method back
    // to print through them.
    SetEx<tCDJobForm>(ctx, kNoNumber);
    // Zero lies below the limit of two pages, so neither kFormPrintPatternRows nor
    // kJobFormPageCountRows find a conflict in it.
    SetEx<tCDJobFormPageCount>(ctx, 0);
}

// A form job prints no page-specific forms: the list becomes the default
// (empty) one.
void ClearPageSpecificFormsForFormOutput(const SetterContext& ctx) {
    if (ctx.record.OutputMethod.Get() != ePDLOutputMethod_Form) return;
    // An empty list is already the wanted result, so the function leaves before it builds a record
    // of defaults.
    if (ctx.IsOrigin<tCDPageSpecificForms>() || PDGetCount(ctx.record.PageSpecificForms) == 0) return;
    // A whole default record is filled just to take one list from it. It must live until SetEx
    // returns, because the list passed on comes from it.
    const auto defaults = std::make_unique<PDCoreData>();
    PDGetCoreDefaults(*defaults);
    // The rules of PageSpecificForms return at once for an empty list, so this change cannot turn
    // the output method back to print.
    SetEx<tCDPageSpecificForms>(ctx, defaults->PageSpecificForms.Get());
}

}  // namespace

// ---------------------------------------------------------------------------
// The bodies
// ---------------------------------------------------------------------------

void RunRules(RulesOf<tCDOutputBin>, const SetterContext& ctx, const SetValues&) {
    // Finishing each tray cannot deliver, with the units rule of the binder
    // tray between its fold and perfect-binding rows.
    RunRows(ctx, kField<tCDOutputBin>, kOutputBinRows);
    // The rows themselves test for the binder tray, so for other trays this call changes nothing.
    // With none of the three units installed, the binder tray keeps center, double parallel, gate,
    // letter and zigzag folds and loses only the multi-sheet ones.
    if (BinderSharesItsPath(ctx.opts)) RunRows(ctx, kField<tCDOutputBin>, kOutputBinBinderFoldRows);
    RunRows(ctx, kField<tCDOutputBin>, kOutputBinLastRows);

    // The main trays take only some paper sizes.
    RunPaperChecks<tCDOutputBin>(ctx);
}

// Both values of FaceUp have work to do: on removes finishing and turns folds inside, off turns
// them outside and drops Nto1.
void RunRules(RulesOf<tCDFaceUp>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDFaceUp>, kFaceUpRows);
    // Placed after the rows, so the media are checked once the conflicting finishing has been
    // dealt with.
    RunMediaChecks<tCDFaceUp>(ctx);
}

// Unlike FaceUp, this calls no media check of its own; its conflicts are all in the table.
void RunRules(RulesOf<tCDNto1>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDNto1>, kNto1Rows);
}

void RunRules(RulesOf<tCDOffsetCopies>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDOffsetCopies>, kOffsetCopiesRows);
    // Collation passes this same flag, while offset pages pass eBestSizeFlags_Standard, so the
    // sizes offered in a refit differ between the two offset features.
    RunPaperChecks<tCDOffsetCopies>(ctx, eBestSizeFlags_FourStandard);
    RunMediaChecks<tCDOffsetCopies>(ctx);
}

void RunRules(RulesOf<tCDOffsetPages>, const SetterContext& ctx, const SetValues&) {
    // The only refit that offers the two common sizes alone (flags 0).
    RunRows(ctx, kField<tCDOffsetPages>, kOffsetPagesRows);
    RunPaperChecks<tCDOffsetPages>(ctx, eBestSizeFlags_Standard);
    RunMediaChecks<tCDOffsetPages>(ctx);
    // The first row of kOffsetPagesRows turns offset copies on, and kOffsetCopiesRows reset the
    // count only when copies go off. A copy count of 4 would therefore survive without this step,
    // which brings it to 1.
    RunRows(ctx, kField<tCDOffsetPages>, kOffsetPagesLastRows);
}

// Works as a pair with the rules of OffsetPages: a count above 1 ends offset pages, and offset
// pages bring the count back to 1.
void RunRules(RulesOf<tCDOffsetCopiesCount>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDOffsetCopiesCount>, kOffsetCopiesCountRows);
}

void RunRules(RulesOf<tCDOffsetPagesCount>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDOffsetPagesCount>, kOffsetPagesCountRows);
}

void RunRules(RulesOf<tCDCollate>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDCollate>, kCollateRows);
    // The rows fire for group collation alone, but this check and the next are called whatever
    // collation was set.
    RunPaperChecks<tCDCollate>(ctx, eBestSizeFlags_FourStandard);
    RunMediaChecks<tCDCollate>(ctx);
}

void RunRules(RulesOf<tCDDivideOutput>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDDivideOutput>, kDivideOutputRows);
}

void RunRules(RulesOf<tCDWaitMode>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDWaitMode>, kWaitModeRows);
}

// The rows settle the wait mode first, then the stored jobs, and last come the two written-out
// steps. These need code because one changes two fields together and the other tests the length of
// a list.
void RunRules(RulesOf<tCDOutputMethod>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDOutputMethod>, kOutputMethodRows);

    // A form job drops everything else that would print a stored job or form.
    RunRows(ctx, kField<tCDOutputMethod>, kOutputMethodFormRows);
    ClearJobFormForFormOutput(ctx);
    ClearPageSpecificFormsForFormOutput(ctx);
}

// Naming a stored job resets the listed layouts to none and a form job to print; with a booklet
// layout and job 7, the layout becomes none. Setting kNoNumber matches no row, which lets form
// output clear the number without a change coming back.
void RunRules(RulesOf<tCDPrepend>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDPrepend>, kStoredJobRows);
}

// Uses the table of Prepend, so a row added for one of the two applies to both.
void RunRules(RulesOf<tCDAppend>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDAppend>, kStoredJobRows);
}

void RunRules(RulesOf<tCDJobForm>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDJobForm>, kJobFormRows);
}

// Acts only for the repeated pattern; choosing another pattern leaves form and page count as they
// are.
void RunRules(RulesOf<tCDFormPrintPattern>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDFormPrintPattern>, kFormPrintPatternRows);
}

void RunRules(RulesOf<tCDJobFormPageCount>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDJobFormPageCount>, kJobFormPageCountRows);
}

// Written out because the condition is the number of entries in a list, not a single value that a
// row could match. It is the counterpart of ClearPageSpecificFormsForFormOutput: setting a filled
// list ends form output, and setting form output empties the list.
void RunRules(RulesOf<tCDPageSpecificForms>, const SetterContext& ctx, const SetValues&) {
    const PDCoreData& r = ctx.record;
    if (r.OutputMethod.Get() != ePDLOutputMethod_Form || PDGetCount(r.PageSpecificForms) == 0) return;
    // The output method is left alone when it is the origin of the change, so a user's choice of
    // method is not overturned by its own consequences.
    SetUnlessOrigin<tCDOutputMethod>(ctx, ePDLOutputMethod_Print);
}

}  // namespace constraints_detail
