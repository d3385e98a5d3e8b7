// Stapling and punching: what each change drops, the binding edge a staple
// asks for, and the paper and media checks that follow.
#include <gtest/gtest.h>

#include <vector>

#include "constraints-cases.h"

namespace {

using namespace constraints_test;

// Each case starts from the default record; a case with an origin runs the
// setter body as though the whole change began at that field.
std::vector<RuleCase> Cases() {
    // A row reads: description, starting values, the field to set, the values expected afterwards,
    // the expected change list and the origin. The last two may be left out, and an empty list
    // only fills the place before an origin; it cannot mean that nothing changed, since given
    // lists start with the field being set. Starting values can include the old value of that same
    // field, because the rules use it: at a top binding, 1Staple moves the binding to Right after
    // 1StapleRight, but to Left after None, 1StapleLeft, 2Staple or 1Staple itself.
    return {
        // Binding edge of a staple.
        {"a corner staple turns a left binding to the top",
         {{Binding, ePDLBinding_Left}},
         {Staple, ePDLStaple_1StapleLeft},
         {{Binding, ePDLBinding_Top}},
         {Staple, Binding}},
        {"a corner staple leaves the binding that started the change",
         {{Binding, ePDLBinding_Left}},
         {Staple, ePDLStaple_1StapleLeft},
         {{Binding, ePDLBinding_Left}},
         {Staple},
         Binding},
        {"a right corner staple turns a right binding to the top",
         {{Binding, ePDLBinding_Right}},
         {Staple, ePDLStaple_1StapleRight},
         {{Binding, ePDLBinding_Top}}},
        {"a single staple at the top goes right after a right corner staple",
         {{Binding, ePDLBinding_Top}, {Staple, ePDLStaple_1StapleRight}},
         {Staple, ePDLStaple_1Staple},
         {{Binding, ePDLBinding_Right}}},
        {"a single staple at the top goes left after no staple",
         {{Binding, ePDLBinding_Top}},
         {Staple, ePDLStaple_1Staple},
         {{Binding, ePDLBinding_Left}}},
        {"a single staple at the top goes left after a left corner staple",
         {{Binding, ePDLBinding_Top}, {Staple, ePDLStaple_1StapleLeft}},
         {Staple, ePDLStaple_1Staple},
         {{Binding, ePDLBinding_Left}}},
        {"a single staple at the top goes left after itself",
         {{Binding, ePDLBinding_Top}, {Staple, ePDLStaple_1Staple}},
         {Staple, ePDLStaple_1Staple},
         {{Binding, ePDLBinding_Left}}},
        {"a single staple at the top goes left after two staples",
         {{Binding, ePDLBinding_Top}, {Staple, ePDLStaple_2Staple}},
         {Staple, ePDLStaple_1Staple},
         {{Binding, ePDLBinding_Left}}},
        {"a single staple keeps a top binding that started the change",
         {{Binding, ePDLBinding_Top}, {Staple, ePDLStaple_1StapleRight}},
         {Staple, ePDLStaple_1Staple},
         {{Binding, ePDLBinding_Top}},
         {},
         Binding},

        // No stapling ends divided output.
        {"no staple ends divided output and resets its page count",
         {{Staple, ePDLStaple_2Staple}, {DivideOutput, ePDLDivideOutput_True}, {DivideOutputPages, 25}},
         {Staple, ePDLStaple_None},
         {{DivideOutput, ePDLDivideOutput_False}, {DivideOutputPages, 1}},
         {Staple, DivideOutput, DivideOutputPages}},
        {"no staple leaves a page count of one alone",
         {{DivideOutput, ePDLDivideOutput_True}, {DivideOutputPages, 1}},
         {Staple, ePDLStaple_None},
         {{DivideOutput, ePDLDivideOutput_False}, {DivideOutputPages, 1}},
         {Staple, DivideOutput}},

        // What stapling drops.
        {"stapling keeps the stapler's main tray",
         {{OutputBin, ePDLOutputBin_StaplerMain}},
         {Staple, ePDLStaple_2Staple},
         {{OutputBin, ePDLOutputBin_StaplerMain}},
         {Staple}},
        {"stapling leaves the stapler's sub tray",
         {{OutputBin, ePDLOutputBin_StaplerSub}},
         {Staple, ePDLStaple_2Staple},
         {{OutputBin, ePDLOutputBin_Auto}}},
        {"a left corner staple keeps a Z-fold",
         {{Fold, ePDLFold_ZFold1}},
         {Staple, ePDLStaple_1StapleLeft},
         {{Fold, ePDLFold_ZFold1}}},
        {"a right corner staple keeps a Z-fold",
         {{Fold, ePDLFold_ZFold1}},
         {Staple, ePDLStaple_1StapleRight},
         {{Fold, ePDLFold_ZFold1}}},
        {"a single staple keeps a Z-fold",
         {{Fold, ePDLFold_ZFold1}},
         {Staple, ePDLStaple_1Staple},
         {{Fold, ePDLFold_ZFold1}},
         {Staple}},
        {"two staples keep a Z-fold",
         {{Fold, ePDLFold_ZFold1}},
         {Staple, ePDLStaple_2Staple},
         {{Fold, ePDLFold_ZFold1}},
         {Staple}},
        {"stapling drops a centre fold",
         {{Fold, ePDLFold_CenterFold}},
         {Staple, ePDLStaple_1Staple},
         {{Fold, ePDLFold_None}},
         {Staple, Fold}},
        {"stapling drops stream punching, saddle finishing and a booklet",
         {{Punch, ePDLPunch_GBCStreampunch},
          {Stitch, ePDLStitch_True},
          {Trim, ePDLTrim_True},
          {Layout, ePDLLayout_Booklet},
          {FaceUp, ePDLFaceUp_True},
          {PerfectBindMode, ePDLPerfectBindMode_Blank}},
         {Staple, ePDLStaple_1StapleLeft},
         {{Punch, ePDLPunch_None},
          {Stitch, ePDLStitch_False},
          {Trim, ePDLTrim_False},
          {Layout, ePDLLayout_None},
          {FaceUp, ePDLFaceUp_False},
          {PerfectBindMode, ePDLPerfectBindMode_None}}},
        {"stapling keeps hole punching",
         {{Punch, ePDLPunch_2holes}},
         {Staple, ePDLStaple_2Staple},
         {{Punch, ePDLPunch_2holes}},
         {Staple}},

        // Punching against stapling and folds.
        {"hole punching keeps stapling",
         {{Staple, ePDLStaple_2Staple}},
         {Punch, ePDLPunch_2holes},
         {{Staple, ePDLStaple_2Staple}},
         {Punch}},
        {"stream punching drops stapling",
         {{Staple, ePDLStaple_2Staple}},
         {Punch, ePDLPunch_GBCStreampunch},
         {{Staple, ePDLStaple_None}},
         {Punch, Staple}},
        {"stream punching drops a Z-fold",
         {{Fold, ePDLFold_ZFold2}},
         {Punch, ePDLPunch_GBCStreampunch},
         {{Fold, ePDLFold_None}}},
        {"four holes keep a Z-fold",
         {{Fold, ePDLFold_ZFold2}},
         {Punch, ePDLPunch_4holes},
         {{Fold, ePDLFold_ZFold2}},
         {Punch}},
        {"hole punching drops a letter fold and reverse order",
         {{Fold, ePDLFold_LetterFold}, {Nto1, ePDLNto1_True}, {FaceUp, ePDLFaceUp_True}},
         {Punch, ePDLPunch_3holes},
         {{Fold, ePDLFold_None}, {Nto1, ePDLNto1_False}}},
        {"no punching runs nothing",
         {{Fold, ePDLFold_CenterFold}},
         {Punch, ePDLPunch_None},
         {{Fold, ePDLFold_CenterFold}},
         {Punch}},

        // Paper-size checks: three holes cannot be punched along the feed of
        // a top-bound portrait sheet, two holes can.
        {"three holes turn a top binding to the side",
         {{PageSize, ePDLPageSize_A4}, {Binding, ePDLBinding_Top}},
         {Punch, ePDLPunch_3holes},
         {{Binding, ePDLBinding_Left}, {TargetPaperSize, ePDLTargetPaperSize_Auto}},
         {Punch, Binding}},
        {"two holes keep a top binding",
         {{PageSize, ePDLPageSize_A4}, {Binding, ePDLBinding_Top}},
         {Punch, ePDLPunch_2holes},
         {{Binding, ePDLBinding_Top}},
         {Punch}},

        // Tray media checks: heavy paper in the chosen tray.
        {"punching on heavy paper from a newly chosen tray falls back to none",
         {{InputSlot, ePDLInputSlot_Tray1}, {MediaWeightTray1, ePDLMediaWeight_Thick5}},
         {Punch, ePDLPunch_2holes},
         {{Punch, ePDLPunch_None}, {InputSlot, ePDLInputSlot_Tray1}},
         {Punch, Punch},
         InputSlot},
        {"punching on heavy paper moves the job to the automatic tray",
         {{InputSlot, ePDLInputSlot_Tray1}, {MediaWeightTray1, ePDLMediaWeight_Thick5}},
         {Punch, ePDLPunch_2holes},
         {{Punch, ePDLPunch_2holes}, {InputSlot, ePDLInputSlot_Auto}}},
        {"stapling takes the fifth thick weight",
         {{InputSlot, ePDLInputSlot_Tray1}, {MediaWeightTray1, ePDLMediaWeight_Thick5}},
         {Staple, ePDLStaple_2Staple},
         {{Staple, ePDLStaple_2Staple}, {InputSlot, ePDLInputSlot_Tray1}},
         {Staple},
         InputSlot},
    };
}

// The fixture has no members, so nothing passes from one case to the next and the cases may run in
// any order or singly. All that a test needs comes from its RuleCase parameter. A rule that
// depends on an earlier state, such as the previous staple, must therefore have that state written
// into the row's starting values; it cannot rely on the row above having run. The same holds for
// rows that look like a sequence, such as the divided output pair, where each sets DivideOutput
// and its page count afresh.
class StapleAndPunchRules : public ::testing::TestWithParam<RuleCase> {};

// Each case gets a new default record. Some rows differ only in their origin, which shows who must
// yield. With Tray1 holding Thick5 paper, setting 2holes moves InputSlot to Auto and keeps the
// punching. If InputSlot is the origin it may not move, so Punch falls back to None and is listed
// twice, once for the request and once for the fallback. 2Staple in the same position stays, as
// that weight can be stapled. In the same way a Left binding turns to Top for 1StapleLeft unless
// Binding began the change.
TEST_P(StapleAndPunchRules, LeavesTheRecordConsistent) { ExpectRuleCase(GetParam(), Defaults()); }

// A row added to the table becomes a test of its own with no edit here. CaseName supplies the last
// part of each test name, and GoogleTest accepts only letters, digits and underscores there and
// requires every name within the suite to be different. The descriptions contain spaces, hyphens
// and apostrophes, as in "stapling keeps the stapler's main tray", so they cannot be used
// unchanged. ValuesIn keeps its own copy of the rows, so the vector returned by Cases may be a
// temporary.
INSTANTIATE_TEST_SUITE_P(Cases, StapleAndPunchRules, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
