// The binding-edge rule on chosen records: which edge a change suggests,
// and when the edge stays because no rule applies, it is set already, or
// setting it would undo the user's change.
#include "settings/panels/panels-binding-edge.h"

#include <gtest/gtest.h>

#include "record-support.h"
#include "record/record-defaults.h"
#include "settings/model/model-binding-side.h"

namespace {

// Checks the choice of a binding edge in its stages: the trigger selects a lookup mode, the table
// gives an edge for the record, and the suggestion is dropped when it is already set or would
// disturb what the user chose. The parameterised cases compare SuggestBindingEdge with fixed edges
// on one base record. The last test compares it with TableBindingEdge and the raw table lookup on
// a booklet. Every unit is installed throughout, so a missing one is never the reason that an edge
// stays.
const PDInstallableOptions kEveryUnit{1, 4, 1, 1, 1, 1, 1, 1, 1};

TEST(BindingLookupMode, EachTriggerAsksItsTable) {
    // Page size and output size share mode 1, and reversed side and imposition direction share
    // mode 5. The cases named "TheSame" below rely on this: either trigger of a pair leads to the
    // same edge.
    EXPECT_EQ(BindingLookupMode(BindingTrigger::kPageSize), 1);
    EXPECT_EQ(BindingLookupMode(BindingTrigger::kOutputSize), 1);
    EXPECT_EQ(BindingLookupMode(BindingTrigger::kOrientation), 2);
    EXPECT_EQ(BindingLookupMode(BindingTrigger::kPagesPerSheet), 3);
    EXPECT_EQ(BindingLookupMode(BindingTrigger::kLayout), 4);
    EXPECT_EQ(BindingLookupMode(BindingTrigger::kReversedSide), 5);
    EXPECT_EQ(BindingLookupMode(BindingTrigger::kImpositionDirection), 5);
}

// On the metric defaults with A3 pages in portrait: the settings a case
// changes, the control the user changed, and the edge to set (the edge
// stays when setting it would undo the user's change).
struct Case {
    // Becomes the last part of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there, which rules out spaces.
    const char* name;
    // All five have the same type, so values swapped in a row of the table would still compile;
    // keep to this order.
    uint8_t layout, nUp, binding, staple, target;
    BindingTrigger trigger;
    // Either an edge or kKeepBinding, which stands for no change.
    uint32_t expected;
};

// Several rows differ from another in little, which isolates the rule at work. Adhesive binding
// with the edge at the right moves to the left without a staple, but keeps its edge under
// ePDLStaple_1StapleLeft. A page size change moves left to top, yet not with a staple and postcard
// as target paper. An orientation change suggests the top without a layout, and is held back under
// adhesive binding, which the top edge would turn to landscape.
const Case kCases[] = {
    {"NoLayoutNoEdge", ePDLLayout_None, ePDLNUpCount_1, ePDLBinding_Left, ePDLStaple_None,
     ePDLTargetPaperSize_Auto, BindingTrigger::kLayout, kKeepBinding},
    {"OnePagePerSheetNoEdge", ePDLLayout_None, ePDLNUpCount_1, ePDLBinding_Left, ePDLStaple_None,
     ePDLTargetPaperSize_Auto, BindingTrigger::kPagesPerSheet, kKeepBinding},
    {"EdgeSetAlready", ePDLLayout_None, ePDLNUpCount_1, ePDLBinding_Top, ePDLStaple_None,
     ePDLTargetPaperSize_Auto, BindingTrigger::kPageSize, kKeepBinding},
    {"PortraitA3PageBindsAtTheTop", ePDLLayout_None, ePDLNUpCount_1, ePDLBinding_Left, ePDLStaple_None,
     ePDLTargetPaperSize_Auto, BindingTrigger::kPageSize, ePDLBinding_Top},
    {"OutputSizeTheSame", ePDLLayout_None, ePDLNUpCount_1, ePDLBinding_Right, ePDLStaple_None,
     ePDLTargetPaperSize_Auto, BindingTrigger::kOutputSize, ePDLBinding_Top},
    {"OrientationTheSame", ePDLLayout_None, ePDLNUpCount_1, ePDLBinding_Left, ePDLStaple_None,
     ePDLTargetPaperSize_Auto, BindingTrigger::kOrientation, ePDLBinding_Top},
    {"TwoPagesPerPortraitA3SheetBindLeft", ePDLLayout_None, ePDLNUpCount_2, ePDLBinding_Right,
     ePDLStaple_None, ePDLTargetPaperSize_Auto, BindingTrigger::kPagesPerSheet, ePDLBinding_Left},
    {"AdhesiveBindingInPortraitBindsLeft", ePDLLayout_AdhBinding, ePDLNUpCount_1, ePDLBinding_Right,
     ePDLStaple_None, ePDLTargetPaperSize_Auto, BindingTrigger::kLayout, ePDLBinding_Left},
    {"ImpositionDirectionTheSame", ePDLLayout_AdhBinding, ePDLNUpCount_1, ePDLBinding_Right, ePDLStaple_None,
     ePDLTargetPaperSize_Auto, BindingTrigger::kImpositionDirection, ePDLBinding_Left},
    {"ReversedSideTheSame", ePDLLayout_AdhBinding, ePDLNUpCount_1, ePDLBinding_Top, ePDLStaple_None,
     ePDLTargetPaperSize_Auto, BindingTrigger::kReversedSide, ePDLBinding_Left},
    {"TopEdgeWouldTurnAdhesiveBindingToLandscape", ePDLLayout_AdhBinding, ePDLNUpCount_1, ePDLBinding_Left,
     ePDLStaple_None, ePDLTargetPaperSize_Auto, BindingTrigger::kOrientation, kKeepBinding},
    {"TopEdgeWouldChangeTheFinalPaperOfAStapledPostcardJob", ePDLLayout_None, ePDLNUpCount_1,
     ePDLBinding_Left, ePDLStaple_1Staple, ePDLTargetPaperSize_Postcard, BindingTrigger::kPageSize,
     kKeepBinding},
    {"OutputSizeOfAStapledPostcardJobTheSame", ePDLLayout_None, ePDLNUpCount_1, ePDLBinding_Right,
     ePDLStaple_1Staple, ePDLTargetPaperSize_Postcard, BindingTrigger::kOutputSize, kKeepBinding},
    {"LeftEdgeWouldEndAdhesiveBindingUnderALeftStaple", ePDLLayout_AdhBinding, ePDLNUpCount_1,
     ePDLBinding_Right, ePDLStaple_1StapleLeft, ePDLTargetPaperSize_Auto, BindingTrigger::kLayout,
     kKeepBinding},
};

class SuggestBindingEdgeTest : public ::testing::TestWithParam<Case> {};

// Builds the record afresh for each case, so no case sees the settings of another.
TEST_P(SuggestBindingEdgeTest, SuggestsOrKeeps) {
    const Case& c = GetParam();
    PDCoreData record = MetricDefaults();
    // A3 and portrait are fixed for all cases; the edges expected in the table hold for this page
    // only.
    record.PageSize.Set(ePDLPageSize_A3);
    record.Orientation.Set(ePDLOrientation_Port);
    record.Layout.Set(c.layout);
    record.NUpCount.Set(c.nUp);
    record.Binding.Set(c.binding);
    record.Staple.Set(c.staple);
    record.TargetPaperSize.Set(c.target);
    // Taken after the last setter, so the comparison below covers the whole record and also
    // catches a change to a field that no case sets.
    const PDCoreData before = record;

    EXPECT_EQ(SuggestBindingEdge(record, kEveryUnit, c.trigger), c.expected);
    EXPECT_TRUE(SameBytes(record, before)) << "the trial runs on a copy: " << FirstDifference(record, before);
}

// The generator names each test after its case, so a failure shows the rule concerned instead of
// an index.
INSTANTIATE_TEST_SUITE_P(Cases, SuggestBindingEdgeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

// On the defaults of a new record: a landscape booklet's orientation moves
// the edge to the table's once, and nothing without a rule.
TEST(SuggestBindingEdge, MovesOnlyWithARuleAndAnEdgeThatDiffers) {
    PDCoreData record;
    PDGetCoreDefaults(record);
    // With the defaults there is no rule for a layout change, and both functions must say so: the
    // table lookup alone and the full suggestion.
    EXPECT_EQ(SuggestBindingEdge(record, kEveryUnit, BindingTrigger::kLayout), kKeepBinding);
    EXPECT_EQ(TableBindingEdge(record, BindingTrigger::kLayout), kKeepBinding);

    tCDLayout::In(record).Set(ePDLLayout_Booklet);
    tCDOrientation::In(record).Set(ePDLOrientation_Land);
    // Edge 0 is the starting point that the table's answer has to differ from; the assertion below
    // that the answer is not 0 makes sure of it.
    tCDBinding::In(record).Set(0);
    // The expected edge is read from the table itself, so this test checks how the functions pass
    // it on, not which edge it is.
    const uint32_t suggested = GetPreviewIndex(record, BindingLookupMode(BindingTrigger::kOrientation));
    // Without these two assertions the test could not tell a missing rule, or an edge set already,
    // from a wrong result.
    ASSERT_NE(suggested, kKeepBinding);
    ASSERT_NE(suggested, 0u);
    EXPECT_EQ(TableBindingEdge(record, BindingTrigger::kOrientation), suggested);
    // Equal to the table's edge, so here the trial finds nothing that speaks against the move.
    EXPECT_EQ(SuggestBindingEdge(record, kEveryUnit, BindingTrigger::kOrientation), suggested);

    // Already there: nothing.
    tCDBinding::In(record).Set(static_cast<uint8_t>(suggested));
    // The lookup would still name this edge, but it now equals the record's. Applying a suggestion
    // therefore settles after one step and does not ask for the same move again.
    EXPECT_EQ(TableBindingEdge(record, BindingTrigger::kOrientation), kKeepBinding);
    EXPECT_EQ(SuggestBindingEdge(record, kEveryUnit, BindingTrigger::kOrientation), kKeepBinding);
}

}  // namespace
