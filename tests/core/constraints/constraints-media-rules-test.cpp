// The rules of the tray media, as one table of cases: a start record, one
// media type or weight set to one value, and what the record and the change
// list look like afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "constraints-cases.h"

namespace {

using namespace constraints_test;

// Start values that leave no paper tray but tray 5 fit for the cover of a
// perfect-bound job: the others hold paper too thin for the binder.
std::vector<Value> OnlyTray5Suits(std::vector<Value> more) {
    // Tray 5 stays out of the array because the case itself sets its weight to Thin as the change
    // under test. Until then it is the one paper tray fit for the cover; afterwards none is left,
    // so the rule has to fall back to PBTray instead of moving to another paper tray. A paper tray
    // that the cover rule learns to use needs an entry here as well, or the cover could move
    // there.
    const Field* const weights[] = {MediaWeightTray1, MediaWeightTray2, MediaWeightTray3, MediaWeightTray4,
                                    MediaWeightTray6, MediaWeightTray7, MediaWeightTray8};
    // The weights go after the caller's own values, in a vector that is taken by value and
    // returned. If one of these trays were left at its start weight, the cover could land on it,
    // as it does on tray 1 when tray 5 turns Thin in the case that does not use this helper.
    for (const Field* w : weights) more.push_back({w, ePDLMediaWeight_Thin});
    return more;
}

// Each case starts from the default record on A4 paper.
std::vector<RuleCase> Cases() {
    // A case gives its name, start values, the one value to set, the values expected afterwards,
    // the expected change list led by the field that was set, and at times an origin, a field the
    // rules must not touch. When type and weight of one tray clash, the value just set stays and
    // the other goes to NoSet: Thick5 or heavier clears Rough or Book, while Thick4 keeps Book and
    // Coated keeps even Thick7. If that other field is the origin, both values stay.
    return {
        // ---- A paper tray's type and weight ----
        {"HeaviestWeightClearsRoughType",
         {{MediaTypeTray3, ePDLMediaType_Rough}},
         {MediaWeightTray3, ePDLMediaWeight_Thick6},
         {{MediaTypeTray3, ePDLMediaType_NoSet}},
         {MediaWeightTray3, MediaTypeTray3}},
        {"RoughTypeClearsHeaviestWeight",
         {{MediaWeightTray3, ePDLMediaWeight_Thick6}},
         {MediaTypeTray3, ePDLMediaType_Rough},
         {{MediaWeightTray3, ePDLMediaWeight_NoSet}},
         {MediaTypeTray3, MediaWeightTray3}},
        {"CoatedTypeKeepsHeaviestWeight",
         {{MediaWeightTray3, ePDLMediaWeight_Thick7}},
         {MediaTypeTray3, ePDLMediaType_Coated},
         {{MediaWeightTray3, ePDLMediaWeight_Thick7}},
         {MediaTypeTray3}},
        {"Thick4KeepsBookType",
         {{MediaTypeTray3, ePDLMediaType_Book}},
         {MediaWeightTray3, ePDLMediaWeight_Thick4},
         {{MediaTypeTray3, ePDLMediaType_Book}},
         {MediaWeightTray3}},
        {"HeaviestWeightKeepsTypeThatIsTheOrigin",
         {{MediaTypeTray3, ePDLMediaType_Book}},
         {MediaWeightTray3, ePDLMediaWeight_Thick5},
         {{MediaTypeTray3, ePDLMediaType_Book}, {MediaWeightTray3, ePDLMediaWeight_Thick5}},
         {MediaWeightTray3},
         MediaTypeTray3},
        {"Tray8WeightClearsOnlyTray8Type",
         {{MediaTypeTray8, ePDLMediaType_Book}, {MediaTypeTray7, ePDLMediaType_Book}},
         {MediaWeightTray8, ePDLMediaWeight_Thick7},
         {{MediaTypeTray8, ePDLMediaType_NoSet}, {MediaTypeTray7, ePDLMediaType_Book}},
         {MediaWeightTray8, MediaTypeTray8}},
        {"Tray1TypeClearsOnlyTray1Weight",
         {{MediaWeightTray1, ePDLMediaWeight_Thick5}, {MediaWeightTray3, ePDLMediaWeight_Thick5}},
         {MediaTypeTray1, ePDLMediaType_Book},
         {{MediaWeightTray1, ePDLMediaWeight_NoSet}, {MediaWeightTray3, ePDLMediaWeight_Thick5}},
         {MediaTypeTray1, MediaWeightTray1}},

        // ---- The automatic tray ----
        // The job on tray 2, so that the automatic tray is not the current
        // one: a rule that read the current tray's media would miss these.
        {"AutoHeaviestWeightClearsBookTypeWhileTheJobIsOnTray2",
         {{InputSlot, ePDLInputSlot_Tray2},
          {MediaTypeAuto, ePDLMediaType_Book},
          {MediaTypeTray2, ePDLMediaType_Book}},
         {MediaWeightAuto, ePDLMediaWeight_Thick5},
         {{InputSlot, ePDLInputSlot_Tray2},
          {MediaTypeAuto, ePDLMediaType_NoSet},
          {MediaTypeTray2, ePDLMediaType_Book}},
         {MediaWeightAuto, MediaTypeAuto}},
        {"AutoRoughTypeClearsHeaviestWeightWhileTheJobIsOnTray2",
         {{InputSlot, ePDLInputSlot_Tray2},
          {MediaWeightAuto, ePDLMediaWeight_Thick5},
          {MediaWeightTray2, ePDLMediaWeight_Thick5}},
         {MediaTypeAuto, ePDLMediaType_Rough},
         {{InputSlot, ePDLInputSlot_Tray2},
          {MediaWeightAuto, ePDLMediaWeight_NoSet},
          {MediaWeightTray2, ePDLMediaWeight_Thick5}},
         {MediaTypeAuto, MediaWeightAuto}},
        {"AutoThick6MovesTray2ToTray4",
         {{InputSlot, ePDLInputSlot_Tray2}},
         {MediaWeightAuto, ePDLMediaWeight_Thick6},
         {{InputSlot, ePDLInputSlot_Tray4}}},
        {"AutoThick6MovesTray1ToTray4",
         {{InputSlot, ePDLInputSlot_Tray1}},
         {MediaWeightAuto, ePDLMediaWeight_Thick6},
         {{InputSlot, ePDLInputSlot_Tray4}}},
        {"AutoThick6KeepsTray3",
         {{InputSlot, ePDLInputSlot_Tray3}},
         {MediaWeightAuto, ePDLMediaWeight_Thick6},
         {{InputSlot, ePDLInputSlot_Tray3}},
         {MediaWeightAuto}},
        {"AutoThick7MovesTray3ToTray4",
         {{InputSlot, ePDLInputSlot_Tray3}},
         {MediaWeightAuto, ePDLMediaWeight_Thick7},
         {{InputSlot, ePDLInputSlot_Tray4}}},
        {"AutoThick7MovesTray8ToTray4",
         {{InputSlot, ePDLInputSlot_Tray8}},
         {MediaWeightAuto, ePDLMediaWeight_Thick7},
         {{InputSlot, ePDLInputSlot_Tray4}}},
        {"AutoThick7KeepsTray7",
         {{InputSlot, ePDLInputSlot_Tray7}},
         {MediaWeightAuto, ePDLMediaWeight_Thick7},
         {{InputSlot, ePDLInputSlot_Tray7}},
         {MediaWeightAuto}},
        {"AutoThick7KeepsTray4",
         {{InputSlot, ePDLInputSlot_Tray4}},
         {MediaWeightAuto, ePDLMediaWeight_Thick7},
         {{InputSlot, ePDLInputSlot_Tray4}},
         {MediaWeightAuto}},
        {"AutoThick5KeepsTray2",
         {{InputSlot, ePDLInputSlot_Tray2}},
         {MediaWeightAuto, ePDLMediaWeight_Thick5},
         {{InputSlot, ePDLInputSlot_Tray2}},
         {MediaWeightAuto}},
        {"AutoThick7OnAutoTrayKeepsSlotAndTurnsOutputFaceUp",
         {},
         {MediaWeightAuto, ePDLMediaWeight_Thick7},
         {{InputSlot, ePDLInputSlot_Auto}, {FaceUp, ePDLFaceUp_True}}},
        {"AutoThick7KeepsSlotThatIsTheOrigin",
         {{InputSlot, ePDLInputSlot_Tray2}},
         {MediaWeightAuto, ePDLMediaWeight_Thick7},
         {{InputSlot, ePDLInputSlot_Tray2}},
         {MediaWeightAuto},
         InputSlot},

        // ---- The finishing check comes first ----
        {"FinishingCheckMovesJobToAutoTrayBeforeTheType",
         {{InputSlot, ePDLInputSlot_Tray3}, {Punch, ePDLPunch_2holes}, {MediaTypeTray3, ePDLMediaType_Rough}},
         {MediaWeightTray3, ePDLMediaWeight_Thick5},
         {{InputSlot, ePDLInputSlot_Auto}, {Punch, ePDLPunch_2holes}, {MediaTypeTray3, ePDLMediaType_NoSet}}},
        {"FinishingCheckDropsPunchingWhenAutoTrayFailsToo",
         {{InputSlot, ePDLInputSlot_Tray3},
          {Punch, ePDLPunch_2holes},
          {MediaWeightAuto, ePDLMediaWeight_Thick5}},
         {MediaWeightTray3, ePDLMediaWeight_Thick5},
         {{InputSlot, ePDLInputSlot_Tray3}, {Punch, ePDLPunch_None}}},

        // ---- The perfect-binding cover tray ----
        {"WeightUnfitForCoverMovesCoverOffTheTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray5, ePDLMediaWeight_Thin},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray1}},
         {MediaWeightTray5, PerfectBindTray}},
        {"WeightUnfitForCoverOnTray1MovesCoverToTray2",
         {{PerfectBindMode, ePDLPerfectBindMode_1In1}, {PerfectBindTray, ePDLPerfectBindTray_Tray1}},
         {MediaWeightTray1, ePDLMediaWeight_Normal},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray2}, {MediaWeightTray1, ePDLMediaWeight_Normal}}},
        {"WeightUnfitForCoverWithNoOtherTrayMovesBlankCoverToBinderTray",
         OnlyTray5Suits(
             {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray5}}),
         {MediaWeightTray5, ePDLMediaWeight_Thin},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}, {PerfectBindMode, ePDLPerfectBindMode_Blank}}},
        {"WeightUnfitForCoverWithoutBindingChangesNothing",
         {{PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray5, ePDLMediaWeight_Thin},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray5}},
        {"WeightFitForCoverKeepsCoverTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray5, ePDLMediaWeight_Thick4},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray5}},
        {"WeightOfAnotherTrayKeepsCoverTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray3, ePDLMediaWeight_Thin},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray3}},
        {"TypeOfCoverTrayRunsNoCoverTest",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank},
          {PerfectBindTray, ePDLPerfectBindTray_Tray5},
          {MediaWeightTray5, ePDLMediaWeight_Thin}},
         {MediaTypeTray5, ePDLMediaType_Plain},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaTypeTray5}},
        {"CoverTrayThatIsTheOriginKeepsItsTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray5, ePDLMediaWeight_Thin},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray5}, {MediaWeightTray5, ePDLMediaWeight_NoSet}},
         {},
         PerfectBindTray},
    };
}

// The class adds no state, as a case carries what it needs in its parameter. Several cases sit on
// either side of a limit. For the automatic tray's weight, Thick5 leaves a job on tray 2, Thick6
// moves it from tray 1 or 2 to tray 4 but leaves it on tray 3, and Thick7 moves it from tray 3 or
// 8 too, while trays 4 and 7 keep it. Moving such a limit means changing the cases on both sides.
class MediaRules : public ::testing::TestWithParam<RuleCase> {};

// The start values are laid over the A4 record and then the change runs through the rules, so the
// order of the rules shows in the result. With Punch on and the job on tray 3, setting that tray
// to Thick5 sends the job to the automatic tray, and the Rough type of tray 3 is still cleared, so
// the type rule must look at the tray that was set and not at the current slot. If the automatic
// tray holds Thick5 too, the slot stays and Punch is dropped.
TEST_P(MediaRules, LeavesTheRecordConsistent) { ExpectRuleCase(GetParam(), A4Defaults()); }

// ValuesIn copies the vector, so the temporary returned by Cases() may end with this statement.
// CaseName supplies the test name, which GoogleTest requires to be unique within the suite and
// made of letters, digits and underscores, so a new case needs a single unused word as its name. A
// failing case can then be run alone with a filter on that name.
INSTANTIATE_TEST_SUITE_P(Cases, MediaRules, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
