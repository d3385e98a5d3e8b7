// Folding, the fold direction, saddle stitching and trimming: what each
// change drops, what the fold direction decides, the binder tray with other
// finishers installed, and the media checks of the fold kinds.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "constraints-sweep.h"
#include "constraints/constraints-private.h"
#include "constraints/constraints-setters.h"

namespace {

using namespace constraints_detail;

// Where the whole change began: the feature being set, or a field whose
// own change led to it.
enum class From { Self, Fold, InputSlot };

// The installed units of a case: none given, or only the stapling finisher.
enum class Units { None, StaplerOnly };

template <class T>
void Apply(PDCoreData& r, uint8_t value, From from, ConstrainedChanges* changes, Units units) {
    const CDTrait* origin = &T::In(r);
    if (from == From::Fold) origin = &r.Fold;
    if (from == From::InputSlot) origin = &r.InputSlot;
    PDInstallableOptions staplerOnly{};
    staplerOnly.configured = 1;
    staplerOnly.Stapler = 1;
    ConstrainedSetEx<T>(r, value, *origin, changes, units == Units::StaplerOnly ? &staplerOnly : nullptr);
}

struct Expect {
    const FieldRef* field;
    int64_t value;
};

struct Case {
    const char* what;
    void (*prepare)(PDCoreData&);
    void (*set)(PDCoreData&, uint8_t, From, ConstrainedChanges*, Units);
    uint8_t value;
    From from;
    Units units;
    std::vector<Expect> expect;
    // The whole change list in order; empty when only its head matters.
    std::vector<const FieldRef*> changes;
};

constexpr auto kFold = &Apply<tCDFold>;
constexpr auto kFoldDirection = &Apply<tCDFoldDirection>;
constexpr auto kStitch = &Apply<tCDStitch>;
constexpr auto kTrim = &Apply<tCDTrim>;
constexpr const FieldRef* kFoldField = &kField<tCDFold>;

void RunCase(const Case& c) {
    SCOPED_TRACE(c.what);
    PDCoreData r = SweepDefaults();
    c.prepare(r);
    ConstrainedChanges changes;
    c.set(r, c.value, c.from, &changes, c.units);

    for (const Expect& e : c.expect) EXPECT_EQ(e.field->get(r), e.value) << e.field->name;

    ASSERT_FALSE(changes.empty());
    if (c.changes.empty()) return;
    std::vector<const CDTrait*> expected, actual;
    for (const FieldRef* f : c.changes) expected.push_back(&f->field(r));
    for (const ConstrainedData& d : changes) actual.push_back(d.field);
    EXPECT_EQ(actual, expected);
}

TEST(FoldStitchTrimRules, Table) {
    const Case cases[] = {
        // Saddle stitching and trimming need the multi centre fold.
        {"stitching folds an unfolded job outward",
         [](PDCoreData& r) { r.FoldDirection.Set(ePDLFoldDirection_Inside); },
         kStitch,
         ePDLStitch_True,
         From::Self,
         Units::None,
         {{&kField<tCDFold>, ePDLFold_MultiCenterFold},
          {&kField<tCDFoldDirection>, ePDLFoldDirection_Outside}},
         {&kField<tCDStitch>, kFoldField, &kField<tCDFoldDirection>}},
        {"stitching leaves the fold that started the change",
         [](PDCoreData& r) { r.FoldDirection.Set(ePDLFoldDirection_Inside); },
         kStitch,
         ePDLStitch_True,
         From::Fold,
         Units::None,
         {{&kField<tCDFold>, ePDLFold_None}, {&kField<tCDFoldDirection>, ePDLFoldDirection_Inside}},
         {&kField<tCDStitch>}},
        {"trimming sends the job from the saddle tray to the automatic one",
         [](PDCoreData& r) { r.OutputBin.Set(ePDLOutputBin_SaddleSub); },
         kTrim,
         ePDLTrim_True,
         From::Self,
         Units::None,
         {{&kField<tCDOutputBin>, ePDLOutputBin_Auto}, {&kField<tCDFold>, ePDLFold_MultiCenterFold}},
         {}},
        {"trimming keeps stitching",
         [](PDCoreData& r) { r.Stitch.Set(ePDLStitch_True); },
         kTrim,
         ePDLTrim_True,
         From::Self,
         Units::None,
         {{&kField<tCDStitch>, ePDLStitch_True}},
         {}},
        {"trimming drops stapling, punching and group collation",
         [](PDCoreData& r) {
             r.Staple.Set(ePDLStaple_2Staple);
             r.Punch.Set(ePDLPunch_2holes);
             r.Collate.Set(ePDLCollate_Group);
             r.OffsetCopies.Set(ePDLOffsetCopies_True);
         },
         kTrim,
         ePDLTrim_True,
         From::Self,
         Units::None,
         {{&kField<tCDStaple>, ePDLStaple_None},
          {&kField<tCDPunch>, ePDLPunch_None},
          {&kField<tCDCollate>, ePDLCollate_Sort},
          {&kField<tCDOffsetCopies>, ePDLOffsetCopies_False}},
         {}},
        {"stitching off runs nothing",
         [](PDCoreData& r) { r.Fold.Set(ePDLFold_CenterFold); },
         kStitch,
         ePDLStitch_False,
         From::Self,
         Units::None,
         {{&kField<tCDFold>, ePDLFold_CenterFold}},
         {&kField<tCDStitch>}},

        // No fold ends saddle finishing.
        {"no fold ends stitching and trimming and leaves the punch-fold tray",
         [](PDCoreData& r) {
             r.Fold.Set(ePDLFold_MultiCenterFold);
             r.Stitch.Set(ePDLStitch_True);
             r.Trim.Set(ePDLTrim_True);
             r.OutputBin.Set(ePDLOutputBin_PunchFoldSub);
         },
         kFold,
         ePDLFold_None,
         From::Self,
         Units::None,
         {{&kField<tCDStitch>, ePDLStitch_False},
          {&kField<tCDTrim>, ePDLTrim_False},
          {&kField<tCDOutputBin>, ePDLOutputBin_Auto}},
         {}},

        // The fold direction decides face-up output.
        {"an inward centre fold turns face-up output on",
         [](PDCoreData& r) { r.FoldDirection.Set(ePDLFoldDirection_Inside); },
         kFold,
         ePDLFold_CenterFold,
         From::Self,
         Units::None,
         {{&kField<tCDFaceUp>, ePDLFaceUp_True}},
         {kFoldField, &kField<tCDFaceUp>}},
        {"an outward centre fold turns face-up output off",
         [](PDCoreData& r) {
             r.FoldDirection.Set(ePDLFoldDirection_Outside);
             r.FaceUp.Set(ePDLFaceUp_True);
         },
         kFold,
         ePDLFold_CenterFold,
         From::Self,
         Units::None,
         {{&kField<tCDFaceUp>, ePDLFaceUp_False}},
         {}},
        {"a Z-fold turns the direction inward",
         [](PDCoreData& r) { r.FoldDirection.Set(ePDLFoldDirection_Outside); },
         kFold,
         ePDLFold_ZFold1,
         From::Self,
         Units::None,
         {{&kField<tCDFoldDirection>, ePDLFoldDirection_Inside}},
         {kFoldField, &kField<tCDFoldDirection>}},
        {"an inward multi letter fold drops the front covers and reverses the order",
         [](PDCoreData& r) {
             r.FoldDirection.Set(ePDLFoldDirection_Inside);
             r.FrontCoverTray.Set(ePDLFrontCoverTray_Tray1);
             r.PIFrontCoverTray.Set(ePDLPIFrontCoverTray_PITray1);
         },
         kFold,
         ePDLFold_MultiLetterFold,
         From::Self,
         Units::None,
         {{&kField<tCDFrontCoverTray>, ePDLFrontCoverTray_None},
          {&kField<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_None},
          {&kField<tCDNto1>, ePDLNto1_True},
          {&kField<tCDFaceUp>, ePDLFaceUp_True}},
         {}},
        {"an outward multi letter fold keeps the front covers in order",
         [](PDCoreData& r) {
             r.FoldDirection.Set(ePDLFoldDirection_Outside);
             r.FrontCoverTray.Set(ePDLFrontCoverTray_Tray1);
             r.PIFrontCoverTray.Set(ePDLPIFrontCoverTray_PITray1);
             r.Nto1.Set(ePDLNto1_True);
             r.FaceUp.Set(ePDLFaceUp_True);
         },
         kFold,
         ePDLFold_MultiLetterFold,
         From::Self,
         Units::None,
         {{&kField<tCDFrontCoverTray>, ePDLFrontCoverTray_Tray1},
          {&kField<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_PITray1},
          {&kField<tCDNto1>, ePDLNto1_False},
          {&kField<tCDFaceUp>, ePDLFaceUp_False}},
         {}},

        // What the fold kinds drop.
        {"a letter fold leaves the stapler's main tray and drops booklet splitting",
         [](PDCoreData& r) {
             r.OutputBin.Set(ePDLOutputBin_StaplerMain);
             r.BookletSplitting.Set(ePDLBookletSplitting_True);
         },
         kFold,
         ePDLFold_LetterFold,
         From::Self,
         Units::None,
         {{&kField<tCDOutputBin>, ePDLOutputBin_Auto},
          {&kField<tCDBookletSplitting>, ePDLBookletSplitting_False}},
         {}},
        {"a centre fold keeps booklet splitting and the stapler's main tray",
         [](PDCoreData& r) {
             r.OutputBin.Set(ePDLOutputBin_StaplerMain);
             r.BookletSplitting.Set(ePDLBookletSplitting_True);
         },
         kFold,
         ePDLFold_CenterFold,
         From::Self,
         Units::None,
         {{&kField<tCDOutputBin>, ePDLOutputBin_StaplerMain},
          {&kField<tCDBookletSplitting>, ePDLBookletSplitting_True}},
         {}},
        {"the second Z-fold drops perfect binding",
         [](PDCoreData& r) { r.PerfectBindMode.Set(ePDLPerfectBindMode_1In1); },
         kFold,
         ePDLFold_ZFold2,
         From::Self,
         Units::None,
         {{&kField<tCDPerfectBindMode>, ePDLPerfectBindMode_None}},
         {}},
        {"the first Z-fold keeps perfect binding and hole punching",
         [](PDCoreData& r) {
             r.PerfectBindMode.Set(ePDLPerfectBindMode_1In1);
             r.Punch.Set(ePDLPunch_2holes);
         },
         kFold,
         ePDLFold_ZFold1,
         From::Self,
         Units::None,
         {{&kField<tCDPerfectBindMode>, ePDLPerfectBindMode_1In1}, {&kField<tCDPunch>, ePDLPunch_2holes}},
         {kFoldField}},
        {"a gate fold drops chapters, offsets and the post-inserter covers",
         [](PDCoreData& r) {
             r.ChapterMode.Set(ePDLChapterMode_True);
             r.OffsetPages.Set(ePDLOffsetPages_True);
             r.OffsetCopies.Set(ePDLOffsetCopies_True);
             r.PIBackCoverTray.Set(ePDLPIBackCoverTray_PFUTray3);
             r.BackCoverTray.Set(ePDLBackCoverTray_Tray8);
         },
         kFold,
         ePDLFold_GateFold,
         From::Self,
         Units::None,
         {{&kField<tCDChapterMode>, ePDLChapterMode_False},
          {&kField<tCDOffsetPages>, ePDLOffsetPages_False},
          {&kField<tCDOffsetCopies>, ePDLOffsetCopies_False},
          {&kField<tCDPIBackCoverTray>, ePDLPIBackCoverTray_None},
          {&kField<tCDBackCoverTray>, ePDLBackCoverTray_None}},
         {}},

        // The binder tray, by the installed units.
        {"a gate fold keeps the binder tray without a units record",
         [](PDCoreData& r) { r.OutputBin.Set(ePDLOutputBin_BinderSub); },
         kFold,
         ePDLFold_GateFold,
         From::Self,
         Units::None,
         {{&kField<tCDOutputBin>, ePDLOutputBin_BinderSub}},
         {}},
        {"a gate fold leaves the binder tray when a stapler is installed",
         [](PDCoreData& r) { r.OutputBin.Set(ePDLOutputBin_BinderSub); },
         kFold,
         ePDLFold_GateFold,
         From::Self,
         Units::StaplerOnly,
         {{&kField<tCDOutputBin>, ePDLOutputBin_Auto}},
         {}},
        {"a multi letter fold leaves the binder tray without a units record",
         [](PDCoreData& r) { r.OutputBin.Set(ePDLOutputBin_BinderSub); },
         kFold,
         ePDLFold_MultiLetterFold,
         From::Self,
         Units::None,
         {{&kField<tCDOutputBin>, ePDLOutputBin_Auto}},
         {}},

        // The fold direction against the fold.
        {"an outward direction drops a Z-fold",
         [](PDCoreData& r) { r.Fold.Set(ePDLFold_ZFold2); },
         kFoldDirection,
         ePDLFoldDirection_Outside,
         From::Self,
         Units::None,
         {{&kField<tCDFold>, ePDLFold_None}},
         {&kField<tCDFoldDirection>, kFoldField}},
        {"an inward direction drops a multi centre fold",
         [](PDCoreData& r) {
             r.Fold.Set(ePDLFold_MultiCenterFold);
             r.FoldDirection.Set(ePDLFoldDirection_Outside);
         },
         kFoldDirection,
         ePDLFoldDirection_Inside,
         From::Self,
         Units::None,
         {{&kField<tCDFold>, ePDLFold_None}},
         {}},
        {"an inward direction drops a multi letter fold behind a post-inserter cover",
         [](PDCoreData& r) {
             r.Fold.Set(ePDLFold_MultiLetterFold);
             r.FoldDirection.Set(ePDLFoldDirection_Outside);
             r.PIFrontCoverTray.Set(ePDLPIFrontCoverTray_PITray2);
         },
         kFoldDirection,
         ePDLFoldDirection_Inside,
         From::Self,
         Units::None,
         {{&kField<tCDFold>, ePDLFold_None}, {&kField<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_PITray2}},
         {}},
        {"an inward direction drops the front cover of a multi letter fold",
         [](PDCoreData& r) {
             r.Fold.Set(ePDLFold_MultiLetterFold);
             r.FoldDirection.Set(ePDLFoldDirection_Outside);
             r.FrontCoverTray.Set(ePDLFrontCoverTray_Tray3);
         },
         kFoldDirection,
         ePDLFoldDirection_Inside,
         From::Self,
         Units::None,
         {{&kField<tCDFold>, ePDLFold_MultiLetterFold},
          {&kField<tCDFrontCoverTray>, ePDLFrontCoverTray_None},
          {&kField<tCDNto1>, ePDLNto1_True},
          {&kField<tCDFaceUp>, ePDLFaceUp_True}},
         {}},
        {"an outward direction turns face-up output off under a zigzag fold",
         [](PDCoreData& r) {
             r.Fold.Set(ePDLFold_ZigZag);
             r.FaceUp.Set(ePDLFaceUp_True);
         },
         kFoldDirection,
         ePDLFoldDirection_Outside,
         From::Self,
         Units::None,
         {{&kField<tCDFaceUp>, ePDLFaceUp_False}, {&kField<tCDFold>, ePDLFold_ZigZag}},
         {}},

        // Tray media: the Z-folds test their media against a stricter list
        // than their paper, the multi centre fold against the stitcher's.
        {"a Z-fold on the third thick weight of a newly chosen tray falls back to none",
         [](PDCoreData& r) {
             r.InputSlot.Set(ePDLInputSlot_Tray1);
             r.MediaWeightTray1.Set(ePDLMediaWeight_Thick3);
         },
         kFold,
         ePDLFold_ZFold1,
         From::InputSlot,
         Units::None,
         {{&kField<tCDFold>, ePDLFold_None}, {&kField<tCDInputSlot>, ePDLInputSlot_Tray1}},
         {}},
        {"a multi centre fold takes the third thick weight",
         [](PDCoreData& r) {
             r.InputSlot.Set(ePDLInputSlot_Tray1);
             r.MediaWeightTray1.Set(ePDLMediaWeight_Thick3);
         },
         kFold,
         ePDLFold_MultiCenterFold,
         From::InputSlot,
         Units::None,
         {{&kField<tCDFold>, ePDLFold_MultiCenterFold}, {&kField<tCDInputSlot>, ePDLInputSlot_Tray1}},
         {}},
        {"stitching on the sixth thick weight moves the job to the automatic tray",
         [](PDCoreData& r) {
             r.InputSlot.Set(ePDLInputSlot_Tray1);
             r.MediaWeightTray1.Set(ePDLMediaWeight_Thick6);
         },
         kStitch,
         ePDLStitch_True,
         From::Self,
         Units::None,
         {{&kField<tCDStitch>, ePDLStitch_True}, {&kField<tCDInputSlot>, ePDLInputSlot_Auto}},
         {}},
    };
    for (const Case& c : cases) RunCase(c);
}

}  // namespace
