// Rule bodies of folding, the fold direction, saddle stitching and
// trimming.
//
// Each body is its rule rows (data, read by RunRows), the one step that
// depends on the installed units, and its feature's rows of the check
// tables, in the order they must run: a later step sees whatever an earlier
// row's cascade changed.
#include <cstddef>

#include "constraints/constraints-blocks-private.h"
#include "constraints/constraints-fold-rules-private.h"
#include "constraints/constraints-value-sets-private.h"

namespace constraints_detail {

namespace {

// ---------------------------------------------------------------------------
// Value sets of this file's tables (constraints-value-sets-private.h holds
// the shared ones).
// ---------------------------------------------------------------------------

constexpr ValueSet kFoldsWithoutOffset =
    kSingleFolds | Is({ePDLFold_MultiCenterFold, ePDLFold_MultiLetterFold});
// Splitting a booklet and these seven folds exclude each other. The last row of kFoldRows turns
// splitting off when one of them is chosen, and kBookletSplittingRows drops the same seven to no
// fold when splitting is turned on, so a change to this set has to be made there as well. For
// example, choosing ZigZag with splitting on ends with ZigZag and no splitting, while turning
// splitting on with ZigZag in place ends with no fold. CenterFold, GateFold and None are not
// listed, and this row leaves splitting as it is for them.
constexpr ValueSet kFoldsWithoutSplitting =
    Is({ePDLFold_ZFold1, ePDLFold_ZFold2, ePDLFold_LetterFold, ePDLFold_ZigZag, ePDLFold_DoubleParallel,
        ePDLFold_MultiLetterFold, ePDLFold_MultiCenterFold});

// The trays a single fold cannot reach (all but Auto, MultiFoldMain,
// PunchFoldSub and BinderSub).
constexpr ValueSet kTraysWithoutFolder =
    Is({ePDLOutputBin_Stacker1Main, ePDLOutputBin_StackerAuto, ePDLOutputBin_Stacker1Sub,
        ePDLOutputBin_Stacker2Main, ePDLOutputBin_Stacker2Sub, ePDLOutputBin_SaddleSub,
        ePDLOutputBin_StaplerMain, ePDLOutputBin_StaplerSub});
// The narrow tray set, used by the rows of CenterFold, ZFold1 and ZFold2. The other single folds
// with tray rows use kTraysWithoutFolder, which holds these two trays and six more. With the
// output at Stacker1Sub, choosing CenterFold therefore keeps the tray, while choosing LetterFold
// moves it to Auto. Adding a tray here changes three fold kinds; adding it to the wider set
// changes the other five table sections that use that one: no CenterFold or Z fold row reads it.
constexpr ValueSet kMainStackers = Is({ePDLOutputBin_Stacker1Main, ePDLOutputBin_Stacker2Main});

// ---------------------------------------------------------------------------
// Fold
// ---------------------------------------------------------------------------

// The rows of every fold kind, in the order they run; face-up output and
// reverse order follow the fold direction through while-rows.
constexpr RuleRow kFoldRows[] = {
    // Offsets and chapters; no fold drops saddle finishing.
    Row(kSingleFolds, kField<tCDChapterMode>, OneOf(Is({ePDLChapterMode_True})), ePDLChapterMode_False),
    Row(kFoldsWithoutOffset, kField<tCDOffsetPages>, OneOf(Is({ePDLOffsetPages_True})),
        ePDLOffsetPages_False),
    Row(kFoldsWithoutOffset, kField<tCDOffsetCopies>, OneOf(Is({ePDLOffsetCopies_True})),
        ePDLOffsetCopies_False),
    Row(Is({ePDLFold_None}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLFold_None}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLFold_None}), kField<tCDOutputBin>, OneOf(Is({ePDLOutputBin_PunchFoldSub})),
        ePDLOutputBin_Auto),

    // CenterFold
    Row(Is({ePDLFold_CenterFold}), kField<tCDPIFrontCoverTray>, OneOf(kFrontCoverInserted),
        ePDLPIFrontCoverTray_None),
    Row(Is({ePDLFold_CenterFold}), kField<tCDPIBackCoverTray>, OneOf(kBackCoverInserted),
        ePDLPIBackCoverTray_None),
    Row(Is({ePDLFold_CenterFold}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLFold_CenterFold}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLFold_CenterFold}), kField<tCDOutputBin>, OneOf(kMainStackers), ePDLOutputBin_Auto),
    Row(Is({ePDLFold_CenterFold}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    RowWhile(Is({ePDLFold_CenterFold}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Inside}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_False})), ePDLFaceUp_True),
    RowWhile(Is({ePDLFold_CenterFold}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Outside}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLFold_CenterFold}), kField<tCDPunch>, OneOf(kAnyPunch), ePDLPunch_None),
    Row(Is({ePDLFold_CenterFold}), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Is({ePDLFold_CenterFold}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    // ZFold1
    Row(Is({ePDLFold_ZFold1}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLFold_ZFold1}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLFold_ZFold1}), kField<tCDOutputBin>, OneOf(kMainStackers), ePDLOutputBin_Auto),
    Row(Is({ePDLFold_ZFold1}), kField<tCDLayout>, OneOf(kBoundLayouts), ePDLLayout_None),
    Row(Is({ePDLFold_ZFold1}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(Is({ePDLFold_ZFold1}), kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLFold_ZFold1}), kField<tCDFoldDirection>, OneOf(Is({ePDLFoldDirection_Outside})),
        ePDLFoldDirection_Inside),
    Row(Is({ePDLFold_ZFold1}), kField<tCDPunch>, OneOf(Is({ePDLPunch_GBCStreampunch})), ePDLPunch_None),

    // ZFold2
    Row(Is({ePDLFold_ZFold2}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLFold_ZFold2}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLFold_ZFold2}), kField<tCDOutputBin>, OneOf(kMainStackers), ePDLOutputBin_Auto),
    Row(Is({ePDLFold_ZFold2}), kField<tCDLayout>, OneOf(kBoundLayouts), ePDLLayout_None),
    Row(Is({ePDLFold_ZFold2}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(Is({ePDLFold_ZFold2}), kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLFold_ZFold2}), kField<tCDFoldDirection>, OneOf(Is({ePDLFoldDirection_Outside})),
        ePDLFoldDirection_Inside),
    Row(Is({ePDLFold_ZFold2}), kField<tCDPunch>, OneOf(Is({ePDLPunch_GBCStreampunch})), ePDLPunch_None),
    Row(Is({ePDLFold_ZFold2}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind), ePDLPerfectBindMode_None),

    // LetterFold
    Row(Is({ePDLFold_LetterFold}), kField<tCDPIFrontCoverTray>, OneOf(kFrontCoverInserted),
        ePDLPIFrontCoverTray_None),
    Row(Is({ePDLFold_LetterFold}), kField<tCDPIBackCoverTray>, OneOf(kBackCoverInserted),
        ePDLPIBackCoverTray_None),
    Row(Is({ePDLFold_LetterFold}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLFold_LetterFold}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLFold_LetterFold}), kField<tCDOutputBin>, OneOf(kTraysWithoutFolder), ePDLOutputBin_Auto),
    Row(Is({ePDLFold_LetterFold}), kField<tCDLayout>, OneOf(kBoundLayouts), ePDLLayout_None),
    Row(Is({ePDLFold_LetterFold}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    RowWhile(Is({ePDLFold_LetterFold}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Inside}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_False})), ePDLFaceUp_True),
    RowWhile(Is({ePDLFold_LetterFold}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Outside}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLFold_LetterFold}), kField<tCDPunch>, OneOf(kAnyPunch), ePDLPunch_None),
    Row(Is({ePDLFold_LetterFold}), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Is({ePDLFold_LetterFold}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    // ZigZag
    Row(Is({ePDLFold_ZigZag}), kField<tCDPIFrontCoverTray>, OneOf(kFrontCoverInserted),
        ePDLPIFrontCoverTray_None),
    Row(Is({ePDLFold_ZigZag}), kField<tCDPIBackCoverTray>, OneOf(kBackCoverInserted),
        ePDLPIBackCoverTray_None),
    Row(Is({ePDLFold_ZigZag}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLFold_ZigZag}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLFold_ZigZag}), kField<tCDOutputBin>, OneOf(kTraysWithoutFolder), ePDLOutputBin_Auto),
    Row(Is({ePDLFold_ZigZag}), kField<tCDLayout>, OneOf(kBoundLayouts), ePDLLayout_None),
    Row(Is({ePDLFold_ZigZag}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    RowWhile(Is({ePDLFold_ZigZag}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Inside}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_False})), ePDLFaceUp_True),
    RowWhile(Is({ePDLFold_ZigZag}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Outside}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLFold_ZigZag}), kField<tCDPunch>, OneOf(kAnyPunch), ePDLPunch_None),
    Row(Is({ePDLFold_ZigZag}), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Is({ePDLFold_ZigZag}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind), ePDLPerfectBindMode_None),

    // DoubleParallel
    Row(Is({ePDLFold_DoubleParallel}), kField<tCDPIFrontCoverTray>, OneOf(kFrontCoverInserted),
        ePDLPIFrontCoverTray_None),
    Row(Is({ePDLFold_DoubleParallel}), kField<tCDPIBackCoverTray>, OneOf(kBackCoverInserted),
        ePDLPIBackCoverTray_None),
    Row(Is({ePDLFold_DoubleParallel}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLFold_DoubleParallel}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLFold_DoubleParallel}), kField<tCDOutputBin>, OneOf(kTraysWithoutFolder), ePDLOutputBin_Auto),
    Row(Is({ePDLFold_DoubleParallel}), kField<tCDLayout>, OneOf(kBoundLayouts), ePDLLayout_None),
    Row(Is({ePDLFold_DoubleParallel}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    RowWhile(Is({ePDLFold_DoubleParallel}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Inside}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_False})), ePDLFaceUp_True),
    RowWhile(Is({ePDLFold_DoubleParallel}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Outside}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLFold_DoubleParallel}), kField<tCDPunch>, OneOf(kAnyPunch), ePDLPunch_None),
    Row(Is({ePDLFold_DoubleParallel}), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Is({ePDLFold_DoubleParallel}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    // GateFold
    Row(Is({ePDLFold_GateFold}), kField<tCDPIFrontCoverTray>, OneOf(kFrontCoverInserted),
        ePDLPIFrontCoverTray_None),
    Row(Is({ePDLFold_GateFold}), kField<tCDPIBackCoverTray>, OneOf(kBackCoverInserted),
        ePDLPIBackCoverTray_None),
    Row(Is({ePDLFold_GateFold}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLFold_GateFold}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLFold_GateFold}), kField<tCDOutputBin>, OneOf(kTraysWithoutFolder), ePDLOutputBin_Auto),
    Row(Is({ePDLFold_GateFold}), kField<tCDLayout>, OneOf(kBoundLayouts), ePDLLayout_None),
    Row(Is({ePDLFold_GateFold}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    RowWhile(Is({ePDLFold_GateFold}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Inside}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_False})), ePDLFaceUp_True),
    RowWhile(Is({ePDLFold_GateFold}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Outside}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLFold_GateFold}), kField<tCDPunch>, OneOf(kAnyPunch), ePDLPunch_None),
    Row(Is({ePDLFold_GateFold}), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Is({ePDLFold_GateFold}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    // MultiLetterFold, with the cover-tray rows that the single folds share
    Row(Is({ePDLFold_MultiLetterFold}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLFold_MultiLetterFold}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLFold_MultiLetterFold}), kField<tCDOutputBin>, OneOf(kOutputBinsButAuto), ePDLOutputBin_Auto),
    Row(kSingleFolds | Is({ePDLFold_MultiLetterFold}), kField<tCDBackCoverTray>, OneOf(kBackCoverFromTray),
        ePDLBackCoverTray_None),
    Row(Is({ePDLFold_MultiLetterFold}), kField<tCDPIBackCoverTray>, OneOf(kBackCoverInserted),
        ePDLPIBackCoverTray_None),
    Row(kSingleFolds, kField<tCDFrontCoverTray>, OneOf(kFrontCoverFromTray), ePDLFrontCoverTray_None),
    RowWhile(Is({ePDLFold_MultiLetterFold}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Inside}),
             kField<tCDFrontCoverTray>, OneOf(kFrontCoverFromTray), ePDLFrontCoverTray_None),
    RowWhile(Is({ePDLFold_MultiLetterFold}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Inside}),
             kField<tCDPIFrontCoverTray>, OneOf(kFrontCoverInserted), ePDLPIFrontCoverTray_None),
    Row(Is({ePDLFold_MultiLetterFold}), kField<tCDCollate>, OneOf(Is({ePDLCollate_Group})), ePDLCollate_Sort),
    Row(Is({ePDLFold_MultiLetterFold}), kField<tCDLayout>,
        OneOf(Is({ePDLLayout_2Repeat, ePDLLayout_2RepeatReverse, ePDLLayout_2in1, ePDLLayout_AdhBinding,
                  ePDLLayout_Booklet})),
        ePDLLayout_None),
    RowWhile(Is({ePDLFold_MultiLetterFold}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Inside}),
             kField<tCDNto1>, OneOf(Is({ePDLNto1_False})), ePDLNto1_True),
    RowWhile(Is({ePDLFold_MultiLetterFold}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Outside}),
             kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    RowWhile(Is({ePDLFold_MultiLetterFold}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Inside}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_False})), ePDLFaceUp_True),
    RowWhile(Is({ePDLFold_MultiLetterFold}), kField<tCDFoldDirection>, Is({ePDLFoldDirection_Outside}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLFold_MultiLetterFold}), kField<tCDPunch>, OneOf(kAnyPunch), ePDLPunch_None),
    Row(Is({ePDLFold_MultiLetterFold}), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Is({ePDLFold_MultiLetterFold}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    // MultiCenterFold
    Row(Is({ePDLFold_MultiCenterFold}), kField<tCDOutputBin>, OneOf(kOutputBinsButAuto), ePDLOutputBin_Auto),
    Row(Is({ePDLFold_MultiCenterFold}), kField<tCDCollate>, OneOf(Is({ePDLCollate_Group})), ePDLCollate_Sort),
    Row(Is({ePDLFold_MultiCenterFold}), kField<tCDLayout>, OneOf(Is({ePDLLayout_AdhBinding})),
        ePDLLayout_None),
    Row(Is({ePDLFold_MultiCenterFold}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(Is({ePDLFold_MultiCenterFold}), kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLFold_MultiCenterFold}), kField<tCDPunch>, OneOf(kAnyPunch), ePDLPunch_None),
    Row(Is({ePDLFold_MultiCenterFold}), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Is({ePDLFold_MultiCenterFold}), kField<tCDFoldDirection>, OneOf(Is({ePDLFoldDirection_Inside})),
        ePDLFoldDirection_Outside),
    Row(Is({ePDLFold_MultiCenterFold}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    // Booklet splitting
    Row(kFoldsWithoutSplitting, kField<tCDBookletSplitting>, OneOf(Is({ePDLBookletSplitting_True})),
        ePDLBookletSplitting_False),
};

// With another finisher installed, a single fold cannot go to the binder
// tray.
constexpr RuleRow kFoldBinderTrayRows[] = {
    Row(Is({ePDLFold_CenterFold}), kField<tCDOutputBin>, OneOf(Is({ePDLOutputBin_BinderSub})),
        ePDLOutputBin_Auto),
    Row(Is({ePDLFold_DoubleParallel}), kField<tCDOutputBin>, OneOf(Is({ePDLOutputBin_BinderSub})),
        ePDLOutputBin_Auto),
    Row(Is({ePDLFold_GateFold}), kField<tCDOutputBin>, OneOf(Is({ePDLOutputBin_BinderSub})),
        ePDLOutputBin_Auto),
    Row(Is({ePDLFold_LetterFold}), kField<tCDOutputBin>, OneOf(Is({ePDLOutputBin_BinderSub})),
        ePDLOutputBin_Auto),
    Row(Is({ePDLFold_ZigZag}), kField<tCDOutputBin>, OneOf(Is({ePDLOutputBin_BinderSub})),
        ePDLOutputBin_Auto),
};

// True when units are given and one of the finishers that share the
// output path with the binder tray is installed.
bool HasFinisherBesideBinder(const PDInstallableOptions* opts) {
    // The pointer is tested first, so a caller without unit data gets false and
    // kFoldBinderTrayRows does not run. A fold such as LetterFold then keeps BinderSub, because
    // kTraysWithoutFolder does not list that tray. Any nonzero count is enough: Stacker 0,
    // SaddleStitcher 0 and Stapler 1 give true, three zeros give false. The binder itself is not
    // asked about here.
    return opts && (opts->Stacker != 0 || opts->SaddleStitcher != 0 || opts->Stapler != 0);
}

// ---------------------------------------------------------------------------
// FoldDirection
// ---------------------------------------------------------------------------

constexpr RuleRow kFoldDirectionRows[] = {
    Row(Is({ePDLFoldDirection_Outside}), kField<tCDFold>, OneOf(Is({ePDLFold_ZFold1, ePDLFold_ZFold2})),
        ePDLFold_None),
    Row(Is({ePDLFoldDirection_Inside}), kField<tCDFold>, OneOf(Is({ePDLFold_MultiCenterFold})),
        ePDLFold_None),
    RowWhile(Is({ePDLFoldDirection_Inside}), kField<tCDFold>, Is({ePDLFold_MultiLetterFold}),
             kField<tCDFrontCoverTray>, OneOf(kFrontCoverFromTray), ePDLFrontCoverTray_None),
    // A post-inserter front cover rules out the inside multi letter fold.
    RowWhile(Is({ePDLFoldDirection_Inside}), kField<tCDPIFrontCoverTray>, kFrontCoverInserted,
             kField<tCDFold>, OneOf(Is({ePDLFold_MultiLetterFold})), ePDLFold_None),

    RowWhile(Is({ePDLFoldDirection_Outside}), kField<tCDFold>, Is({ePDLFold_CenterFold}), kField<tCDFaceUp>,
             OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    RowWhile(Is({ePDLFoldDirection_Inside}), kField<tCDFold>, Is({ePDLFold_CenterFold}), kField<tCDFaceUp>,
             OneOf(Is({ePDLFaceUp_False})), ePDLFaceUp_True),
    RowWhile(Is({ePDLFoldDirection_Outside}), kField<tCDFold>, Is({ePDLFold_DoubleParallel}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    RowWhile(Is({ePDLFoldDirection_Inside}), kField<tCDFold>, Is({ePDLFold_DoubleParallel}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_False})), ePDLFaceUp_True),
    RowWhile(Is({ePDLFoldDirection_Outside}), kField<tCDFold>, Is({ePDLFold_GateFold}), kField<tCDFaceUp>,
             OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    RowWhile(Is({ePDLFoldDirection_Inside}), kField<tCDFold>, Is({ePDLFold_GateFold}), kField<tCDFaceUp>,
             OneOf(Is({ePDLFaceUp_False})), ePDLFaceUp_True),
    RowWhile(Is({ePDLFoldDirection_Outside}), kField<tCDFold>, Is({ePDLFold_LetterFold}), kField<tCDFaceUp>,
             OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    RowWhile(Is({ePDLFoldDirection_Inside}), kField<tCDFold>, Is({ePDLFold_LetterFold}), kField<tCDFaceUp>,
             OneOf(Is({ePDLFaceUp_False})), ePDLFaceUp_True),
    RowWhile(Is({ePDLFoldDirection_Outside}), kField<tCDFold>, Is({ePDLFold_ZigZag}), kField<tCDFaceUp>,
             OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    RowWhile(Is({ePDLFoldDirection_Inside}), kField<tCDFold>, Is({ePDLFold_ZigZag}), kField<tCDFaceUp>,
             OneOf(Is({ePDLFaceUp_False})), ePDLFaceUp_True),
    RowWhile(Is({ePDLFoldDirection_Outside}), kField<tCDFold>, Is({ePDLFold_MultiLetterFold}),
             kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    RowWhile(Is({ePDLFoldDirection_Inside}), kField<tCDFold>, Is({ePDLFold_MultiLetterFold}), kField<tCDNto1>,
             OneOf(Is({ePDLNto1_False})), ePDLNto1_True),
    RowWhile(Is({ePDLFoldDirection_Outside}), kField<tCDFold>, Is({ePDLFold_MultiLetterFold}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    RowWhile(Is({ePDLFoldDirection_Inside}), kField<tCDFold>, Is({ePDLFold_MultiLetterFold}),
             kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_False})), ePDLFaceUp_True),
};

// ---------------------------------------------------------------------------
// Stitch and Trim: one table read for either feature, whose True is 1.
// ---------------------------------------------------------------------------

static_assert(int{ePDLStitch_True} == int{ePDLTrim_True} && int{ePDLStitch_False} == int{ePDLTrim_False},
              "saddle stitching and trimming share one table");

// Every row is keyed on True, so switching the feature off changes nothing through this table. The
// fold row names a range, which makes it depend on the numeric order of the fold enumeration: a
// value added between None and MultiLetterFold is replaced by MultiCenterFold too. Changing the
// fold cascades into the MultiCenterFold rows of kFoldRows, which repeat much of what follows, but
// the later rows are still needed for a job that already had that fold, where no fold change takes
// place. Fold direction and booklet splitting are absent here and are handled only by the fold's
// own rows.
constexpr RuleRow kSaddleFinishingRows[] = {
    Row(Is({ePDLStitch_True}), kField<tCDOffsetPages>, OneOf(Is({ePDLOffsetPages_True})),
        ePDLOffsetPages_False),
    Row(Is({ePDLStitch_True}), kField<tCDOffsetCopies>, OneOf(Is({ePDLOffsetCopies_True})),
        ePDLOffsetCopies_False),
    Row(Is({ePDLStitch_True}), kField<tCDFold>, OneOf(Between(ePDLFold_None, ePDLFold_MultiLetterFold)),
        ePDLFold_MultiCenterFold),
    Row(Is({ePDLStitch_True}), kField<tCDOutputBin>, OneOf(kOutputBinsButAuto), ePDLOutputBin_Auto),
    Row(Is({ePDLStitch_True}), kField<tCDCollate>, OneOf(Is({ePDLCollate_Group})), ePDLCollate_Sort),
    Row(Is({ePDLStitch_True}), kField<tCDLayout>, OneOf(Is({ePDLLayout_AdhBinding})), ePDLLayout_None),
    Row(Is({ePDLStitch_True}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(Is({ePDLStitch_True}), kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLStitch_True}), kField<tCDPunch>, OneOf(kAnyPunch), ePDLPunch_None),
    Row(Is({ePDLStitch_True}), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Is({ePDLStitch_True}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind), ePDLPerfectBindMode_None),
};

// The body of Stitch and of Trim.
template <class X>
void RunSaddleFinishingRules(const SetterContext& ctx) {
    // The field given by X supplies the value that is compared with the rows, so for tCDTrim the
    // constant written as ePDLStitch_True is matched against the trim setting; the equal numbers
    // asserted above make this work. With trimming set on, a LetterFold job printed face up
    // becomes a MultiCenterFold job printed face down. No row names Stitch or Trim, so one feature
    // does not switch the other on or off here, and a row added to the table acts for both.
    RunRows(ctx, kField<X>, kSaddleFinishingRows);
    // The sizes are checked once the rows have settled the fold, the output tray and the layout.
    // Run earlier, the check would judge a job that still had, for instance, LetterFold or
    // adhesive binding, both of which the rows replace. X also selects the feature whose rows of
    // the check tables are read, so stitching and trimming can have different size limits although
    // they share their rule rows.
    RunPaperChecks<X>(ctx);
    // The media of the tray come last, after the paper and target sizes, in the order shared with
    // the fold rules. As with the sizes, X picks the rows of the check table, so a media limit for
    // trimming alone belongs in that table and not in kSaddleFinishingRows, where it would also
    // bind stitching.
    RunMediaChecks<X>(ctx);
}

}  // namespace

// ---------------------------------------------------------------------------
// The bodies.
// ---------------------------------------------------------------------------

void RunRules(RulesOf<tCDFold>, const SetterContext& ctx, const SetValues&) {
    // The while-rows read the direction at the moment they run. For MultiLetterFold folded Inside,
    // the rows drop front covers and set Nto1 and FaceUp to True; folded Outside, they leave the
    // front covers and set both to False. ZFold1, ZFold2 and MultiCenterFold work the other way
    // round: they set FaceUp and the direction themselves, and kFoldDirectionRows has no face-up
    // row for them, so their FaceUp rows cannot be left to the direction's cascade.
    // MultiCenterFold is also the one section without rows that clear Stitch and Trim.
    RunRows(ctx, kField<tCDFold>, kFoldRows);

    // The binder tray shares its path with the other finishers.
    if (HasFinisherBesideBinder(ctx.opts)) RunRows(ctx, kField<tCDFold>, kFoldBinderTrayRows);

    // The sizes are checked after both tray tables, so that the check sees the output tray the
    // fold ends with. A CenterFold job sent to BinderSub on a machine with a stapler, for example,
    // is already at Auto when this runs. The check is called for all fold values, None included;
    // which of them have limits is decided by the check table's rows for tCDFold.
    RunPaperChecks<tCDFold>(ctx);
    // The media are checked last and without naming one fold value, unlike the layout rules, which
    // pass the layout whose media rows are wanted. One call therefore serves all fold kinds, and a
    // new fold kind needs rows in the table but no further call here.
    RunMediaChecks<tCDFold>(ctx);
}

// When the direction is set and the fold cannot take it, the fold yields; when the fold is set,
// kFoldRows makes the direction yield instead. The setting just made is thus the one that stays.
// ZFold1 set to Outside loses the fold, while choosing ZFold1 on an Outside job turns the
// direction to Inside. There are no size or media checks for the direction itself; a fold it drops
// brings in the fold's own rules through the cascade.
void RunRules(RulesOf<tCDFoldDirection>, const SetterContext& ctx, const SetValues&) {
    // The rows that drop a fold stand first, so the face-up and Nto1 rows after them act only on a
    // fold that survived. With Inside set, MultiLetterFold in place and an inserted front cover,
    // the fold becomes None and the later MultiLetterFold rows no longer match. Setting Inside on
    // a MultiCenterFold job reaches further: the fold becomes None, and the None rows of kFoldRows
    // then clear stitching and trimming. The face-up pairs must agree with the while-rows of
    // kFoldRows, or the result would depend on which of the two fields was set last.
    RunRows(ctx, kField<tCDFoldDirection>, kFoldDirectionRows);
}

// Stitching and MultiCenterFold hold each other in place from two sides. Turning stitching on
// brings in the fold through kSaddleFinishingRows, and changing the fold afterwards, say to
// GateFold or None, clears stitching through kFoldRows. Adhesive binding is excluded in the same
// two-sided way: stitching drops that layout, and choosing that layout drops stitching.
void RunRules(RulesOf<tCDStitch>, const SetterContext& ctx, const SetValues&) {
    // The template argument has to match the tag in the signature, as it decides both which
    // field's value is compared and which check rows apply. With stitching off, no rule row
    // matches and only the two check calls remain.
    RunSaddleFinishingRules<tCDStitch>(ctx);
}

// Trimming on its own is a valid state: it brings in MultiCenterFold but leaves stitching off.
// Both features depend on the same fold, however, so dropping the fold clears both. A stitched and
// trimmed job whose fold is set to LetterFold loses the two settings together.
void RunRules(RulesOf<tCDTrim>, const SetterContext& ctx, const SetValues&) {
    // The ban on a null or special case is absent because nothing here depends on the installed
    // units: unlike the fold body, this one never reads ctx.opts, so trimming is handled alike
    // whether or not unit data were given.
    RunSaddleFinishingRules<tCDTrim>(ctx);
}

}  // namespace constraints_detail
