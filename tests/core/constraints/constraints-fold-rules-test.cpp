// Folding, the fold direction, saddle stitching and trimming: what each
// change drops, what the fold direction decides, the binder tray with other
// finishers installed, and the media checks of the fold kinds.
#include <gtest/gtest.h>

#include <vector>

#include "constraints-cases.h"

namespace {

using namespace constraints_test;

// Installed units with only the stapling finisher.
constexpr PDInstallableOptions kStaplerOnly{1, 0, 0, 0, 0, 0, 1, 0, 0};

// Each case starts from the default record; a case with an origin runs the
// setter body as though the whole change began at that field.
std::vector<RuleCase> Cases() {
    // The slots are filled by position: name, start values, the one change, expected values,
    // change list, origin and installed units. A case that gives units must therefore fill the
    // origin slot too, and {} holds the place of the change list on the way there. The first two
    // cases show what an origin does. Both set Stitch on an unfolded job whose direction is
    // inward. Without an origin the job gets a multi centre fold turned outward, listed as Stitch,
    // Fold, FoldDirection. With Fold as the origin, fold and direction stay as they were and
    // Stitch is the whole list.
    return {
        // Saddle stitching and trimming need the multi centre fold.
        {"stitching folds an unfolded job outward",
         {{FoldDirection, ePDLFoldDirection_Inside}},
         {Stitch, ePDLStitch_True},
         {{Fold, ePDLFold_MultiCenterFold}, {FoldDirection, ePDLFoldDirection_Outside}},
         {Stitch, Fold, FoldDirection}},
        {"stitching leaves the fold that started the change",
         {{FoldDirection, ePDLFoldDirection_Inside}},
         {Stitch, ePDLStitch_True},
         {{Fold, ePDLFold_None}, {FoldDirection, ePDLFoldDirection_Inside}},
         {Stitch},
         Fold},
        {"trimming sends the job from the saddle tray to the automatic one",
         {{OutputBin, ePDLOutputBin_SaddleSub}},
         {Trim, ePDLTrim_True},
         {{OutputBin, ePDLOutputBin_Auto}, {Fold, ePDLFold_MultiCenterFold}}},
        {"trimming keeps stitching",
         {{Stitch, ePDLStitch_True}},
         {Trim, ePDLTrim_True},
         {{Stitch, ePDLStitch_True}}},
        {"trimming drops stapling, punching and group collation",
         {{Staple, ePDLStaple_2Staple},
          {Punch, ePDLPunch_2holes},
          {Collate, ePDLCollate_Group},
          {OffsetCopies, ePDLOffsetCopies_True}},
         {Trim, ePDLTrim_True},
         {{Staple, ePDLStaple_None},
          {Punch, ePDLPunch_None},
          {Collate, ePDLCollate_Sort},
          {OffsetCopies, ePDLOffsetCopies_False}}},
        {"stitching off runs nothing",
         {{Fold, ePDLFold_CenterFold}},
         {Stitch, ePDLStitch_False},
         {{Fold, ePDLFold_CenterFold}},
         {Stitch}},

        // No fold ends saddle finishing.
        {"no fold ends stitching and trimming and leaves the punch-fold tray",
         {{Fold, ePDLFold_MultiCenterFold},
          {Stitch, ePDLStitch_True},
          {Trim, ePDLTrim_True},
          {OutputBin, ePDLOutputBin_PunchFoldSub}},
         {Fold, ePDLFold_None},
         {{Stitch, ePDLStitch_False}, {Trim, ePDLTrim_False}, {OutputBin, ePDLOutputBin_Auto}}},

        // The fold direction decides face-up output.
        {"an inward centre fold turns face-up output on",
         {{FoldDirection, ePDLFoldDirection_Inside}},
         {Fold, ePDLFold_CenterFold},
         {{FaceUp, ePDLFaceUp_True}},
         {Fold, FaceUp}},
        {"an outward centre fold turns face-up output off",
         {{FoldDirection, ePDLFoldDirection_Outside}, {FaceUp, ePDLFaceUp_True}},
         {Fold, ePDLFold_CenterFold},
         {{FaceUp, ePDLFaceUp_False}}},
        {"a Z-fold turns the direction inward",
         {{FoldDirection, ePDLFoldDirection_Outside}},
         {Fold, ePDLFold_ZFold1},
         {{FoldDirection, ePDLFoldDirection_Inside}},
         {Fold, FoldDirection}},
        {"an inward multi letter fold drops the front covers and reverses the order",
         {{FoldDirection, ePDLFoldDirection_Inside},
          {FrontCoverTray, ePDLFrontCoverTray_Tray1},
          {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1}},
         {Fold, ePDLFold_MultiLetterFold},
         {{FrontCoverTray, ePDLFrontCoverTray_None},
          {PIFrontCoverTray, ePDLPIFrontCoverTray_None},
          {Nto1, ePDLNto1_True},
          {FaceUp, ePDLFaceUp_True}}},
        {"an outward multi letter fold keeps the front covers in order",
         {{FoldDirection, ePDLFoldDirection_Outside},
          {FrontCoverTray, ePDLFrontCoverTray_Tray1},
          {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1},
          {Nto1, ePDLNto1_True},
          {FaceUp, ePDLFaceUp_True}},
         {Fold, ePDLFold_MultiLetterFold},
         {{FrontCoverTray, ePDLFrontCoverTray_Tray1},
          {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1},
          {Nto1, ePDLNto1_False},
          {FaceUp, ePDLFaceUp_False}}},

        // What the fold kinds drop.
        {"a letter fold leaves the stapler's main tray and drops booklet splitting",
         {{OutputBin, ePDLOutputBin_StaplerMain}, {BookletSplitting, ePDLBookletSplitting_True}},
         {Fold, ePDLFold_LetterFold},
         {{OutputBin, ePDLOutputBin_Auto}, {BookletSplitting, ePDLBookletSplitting_False}}},
        {"a centre fold keeps booklet splitting and the stapler's main tray",
         {{OutputBin, ePDLOutputBin_StaplerMain}, {BookletSplitting, ePDLBookletSplitting_True}},
         {Fold, ePDLFold_CenterFold},
         {{OutputBin, ePDLOutputBin_StaplerMain}, {BookletSplitting, ePDLBookletSplitting_True}}},
        {"the second Z-fold drops perfect binding",
         {{PerfectBindMode, ePDLPerfectBindMode_1In1}},
         {Fold, ePDLFold_ZFold2},
         {{PerfectBindMode, ePDLPerfectBindMode_None}}},
        {"the first Z-fold keeps perfect binding and hole punching",
         {{PerfectBindMode, ePDLPerfectBindMode_1In1}, {Punch, ePDLPunch_2holes}},
         {Fold, ePDLFold_ZFold1},
         {{PerfectBindMode, ePDLPerfectBindMode_1In1}, {Punch, ePDLPunch_2holes}},
         {Fold}},
        {"a gate fold drops chapters, offsets and the post-inserter covers",
         {{ChapterMode, ePDLChapterMode_True},
          {OffsetPages, ePDLOffsetPages_True},
          {OffsetCopies, ePDLOffsetCopies_True},
          {PIBackCoverTray, ePDLPIBackCoverTray_PFUTray3},
          {BackCoverTray, ePDLBackCoverTray_Tray8}},
         {Fold, ePDLFold_GateFold},
         {{ChapterMode, ePDLChapterMode_False},
          {OffsetPages, ePDLOffsetPages_False},
          {OffsetCopies, ePDLOffsetCopies_False},
          {PIBackCoverTray, ePDLPIBackCoverTray_None},
          {BackCoverTray, ePDLBackCoverTray_None}}},

        // The binder tray, by the installed units.
        {"a gate fold keeps the binder tray without a units record",
         {{OutputBin, ePDLOutputBin_BinderSub}},
         {Fold, ePDLFold_GateFold},
         {{OutputBin, ePDLOutputBin_BinderSub}}},
        // The setter body with the fold as its own origin: the public setter
        // would refuse a gate fold without the folding unit before any rule.
        {"a gate fold leaves the binder tray when a stapler is installed",
         {{OutputBin, ePDLOutputBin_BinderSub}},
         {Fold, ePDLFold_GateFold},
         {{OutputBin, ePDLOutputBin_Auto}},
         {},
         Fold,
         &kStaplerOnly},
        {"a multi letter fold leaves the binder tray without a units record",
         {{OutputBin, ePDLOutputBin_BinderSub}},
         {Fold, ePDLFold_MultiLetterFold},
         {{OutputBin, ePDLOutputBin_Auto}}},

        // The fold direction against the fold.
        {"an outward direction drops a Z-fold",
         {{Fold, ePDLFold_ZFold2}},
         {FoldDirection, ePDLFoldDirection_Outside},
         {{Fold, ePDLFold_None}},
         {FoldDirection, Fold}},
        {"an inward direction drops a multi centre fold",
         {{Fold, ePDLFold_MultiCenterFold}, {FoldDirection, ePDLFoldDirection_Outside}},
         {FoldDirection, ePDLFoldDirection_Inside},
         {{Fold, ePDLFold_None}}},
        {"an inward direction drops a multi letter fold behind a post-inserter cover",
         {{Fold, ePDLFold_MultiLetterFold},
          {FoldDirection, ePDLFoldDirection_Outside},
          {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray2}},
         {FoldDirection, ePDLFoldDirection_Inside},
         {{Fold, ePDLFold_None}, {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray2}}},
        {"an inward direction drops the front cover of a multi letter fold",
         {{Fold, ePDLFold_MultiLetterFold},
          {FoldDirection, ePDLFoldDirection_Outside},
          {FrontCoverTray, ePDLFrontCoverTray_Tray3}},
         {FoldDirection, ePDLFoldDirection_Inside},
         {{Fold, ePDLFold_MultiLetterFold},
          {FrontCoverTray, ePDLFrontCoverTray_None},
          {Nto1, ePDLNto1_True},
          {FaceUp, ePDLFaceUp_True}}},
        {"an outward direction turns face-up output off under a zigzag fold",
         {{Fold, ePDLFold_ZigZag}, {FaceUp, ePDLFaceUp_True}},
         {FoldDirection, ePDLFoldDirection_Outside},
         {{FaceUp, ePDLFaceUp_False}, {Fold, ePDLFold_ZigZag}}},

        // Tray media: the Z-folds test their media against a stricter list
        // than their paper, the multi centre fold against the stitcher's.
        {"a Z-fold on the third thick weight of a newly chosen tray falls back to none",
         {{InputSlot, ePDLInputSlot_Tray1}, {MediaWeightTray1, ePDLMediaWeight_Thick3}},
         {Fold, ePDLFold_ZFold1},
         {{Fold, ePDLFold_None}, {InputSlot, ePDLInputSlot_Tray1}},
         {},
         InputSlot},
        {"a multi centre fold takes the third thick weight",
         {{InputSlot, ePDLInputSlot_Tray1}, {MediaWeightTray1, ePDLMediaWeight_Thick3}},
         {Fold, ePDLFold_MultiCenterFold},
         {{Fold, ePDLFold_MultiCenterFold}, {InputSlot, ePDLInputSlot_Tray1}},
         {},
         InputSlot},
        {"stitching on the sixth thick weight moves the job to the automatic tray",
         {{InputSlot, ePDLInputSlot_Tray1}, {MediaWeightTray1, ePDLMediaWeight_Thick6}},
         {Stitch, ePDLStitch_True},
         {{Stitch, ePDLStitch_True}, {InputSlot, ePDLInputSlot_Auto}}},
    };
}

// The fixture holds no state; everything a test needs comes with its RuleCase. Many cases come in
// pairs because fold and direction constrain each other both ways, and the later choice wins.
// Choosing a Z-fold on an outward job turns the direction inward, but choosing outward on a job
// with a Z-fold drops the fold to none. A multi letter fold accepts both directions: inward
// removes the front covers and turns Nto1 and FaceUp on, outward keeps the covers and turns both
// off. Setting the direction inward behind a post-inserter front cover is different: the fold goes
// and the cover stays.
class FoldStitchTrimRules : public ::testing::TestWithParam<RuleCase> {};

// Defaults() is evaluated again for each case, and a case lists just its departures from that
// record. The stitching cases, for example, never set Fold and rely on the default being no fold,
// so a changed default can alter what a case tests. The media cases depend on the origin as well.
// With InputSlot as the origin the tray may not move, so a Z-fold on Thick3 falls back to none
// while a multi centre fold on the same tray stays. Without an origin, stitching on Thick6 stays
// on and the job moves to the automatic tray.
TEST_P(FoldStitchTrimRules, LeavesTheRecordConsistent) { ExpectRuleCase(GetParam(), Defaults()); }

// The case texts hold spaces, commas, hyphens and apostrophes, but gtest accepts just letters,
// digits and underscores in a parameter name and wants each name once per suite. CaseName has to
// deliver such names, so avoid two texts that differ in punctuation alone. ValuesIn copies the
// cases, yet the units pointer inside a case is copied as a pointer: it must refer to an object
// with static storage, such as kStaplerOnly, and not to a local of Cases().
INSTANTIATE_TEST_SUITE_P(Cases, FoldStitchTrimRules, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
