// Rule bodies of stapling and punching.
//
// Each body is its rule rows (data, read by RunRows), the one step a row
// cannot say, and its feature's rows of the check tables, in the order they
// must run: a later step sees whatever an earlier row's cascade changed.
#include <cstddef>

#include "constraints/constraints-blocks-private.h"
#include "constraints/constraints-staple-rules-private.h"
#include "constraints/constraints-value-sets-private.h"

namespace constraints_detail {

namespace {

// ---------------------------------------------------------------------------
// Value sets of this file's tables (constraints-value-sets-private.h holds
// the shared ones).
// ---------------------------------------------------------------------------

// The output trays a stapled job cannot reach (all but Auto and StaplerMain).
constexpr ValueSet kTraysWithoutStapler = Is(
    {ePDLOutputBin_MultiFoldMain, ePDLOutputBin_PunchFoldSub, ePDLOutputBin_StackerAuto,
     ePDLOutputBin_Stacker1Main, ePDLOutputBin_Stacker1Sub, ePDLOutputBin_Stacker2Main,
     ePDLOutputBin_Stacker2Sub, ePDLOutputBin_SaddleSub, ePDLOutputBin_BinderSub, ePDLOutputBin_StaplerSub});

// ---------------------------------------------------------------------------
// Staple
// ---------------------------------------------------------------------------

// The rows before the single-staple step.
constexpr RuleRow kStapleSideRows[] = {
    Row(Is({ePDLStaple_None}), kField<tCDDivideOutput>, OneOf(Is({ePDLDivideOutput_True})),
        ePDLDivideOutput_False),
    Row(Is({ePDLStaple_None}), kField<tCDDivideOutputPages>, AnyBut(1), 1),
    Row(Is({ePDLStaple_1StapleLeft, ePDLStaple_1StapleRight}), kField<tCDBinding>,
        OneOf(Is({ePDLBinding_Left, ePDLBinding_Right})), ePDLBinding_Top),
};

// The rows after it, one block per stapling value. A single staple tests
// the punching later than the others do.
constexpr RuleRow kStapleFinishingRows[] = {
    Row(Is({ePDLStaple_1StapleLeft}), kField<tCDOutputBin>, OneOf(kTraysWithoutStapler), ePDLOutputBin_Auto),
    Row(Is({ePDLStaple_1StapleLeft}), kField<tCDPunch>, OneOf(Is({ePDLPunch_GBCStreampunch})),
        ePDLPunch_None),
    Row(Is({ePDLStaple_1StapleLeft}), kField<tCDFold>, OneOf(kFoldsButZFolds), ePDLFold_None),
    Row(Is({ePDLStaple_1StapleLeft}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLStaple_1StapleLeft}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLStaple_1StapleLeft}), kField<tCDLayout>, OneOf(kBoundLayouts), ePDLLayout_None),
    Row(Is({ePDLStaple_1StapleLeft}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(Is({ePDLStaple_1StapleLeft}), kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLStaple_1StapleLeft}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    Row(Is({ePDLStaple_1StapleRight}), kField<tCDOutputBin>, OneOf(kTraysWithoutStapler), ePDLOutputBin_Auto),
    Row(Is({ePDLStaple_1StapleRight}), kField<tCDPunch>, OneOf(Is({ePDLPunch_GBCStreampunch})),
        ePDLPunch_None),
    Row(Is({ePDLStaple_1StapleRight}), kField<tCDFold>, OneOf(kFoldsButZFolds), ePDLFold_None),
    Row(Is({ePDLStaple_1StapleRight}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLStaple_1StapleRight}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLStaple_1StapleRight}), kField<tCDLayout>, OneOf(kBoundLayouts), ePDLLayout_None),
    Row(Is({ePDLStaple_1StapleRight}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(Is({ePDLStaple_1StapleRight}), kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLStaple_1StapleRight}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    Row(Is({ePDLStaple_1Staple}), kField<tCDOutputBin>, OneOf(kTraysWithoutStapler), ePDLOutputBin_Auto),
    Row(Is({ePDLStaple_1Staple}), kField<tCDFold>, OneOf(kFoldsButZFolds), ePDLFold_None),
    Row(Is({ePDLStaple_1Staple}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLStaple_1Staple}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLStaple_1Staple}), kField<tCDPunch>, OneOf(Is({ePDLPunch_GBCStreampunch})), ePDLPunch_None),
    Row(Is({ePDLStaple_1Staple}), kField<tCDLayout>, OneOf(kBoundLayouts), ePDLLayout_None),
    Row(Is({ePDLStaple_1Staple}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(Is({ePDLStaple_1Staple}), kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLStaple_1Staple}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    Row(Is({ePDLStaple_2Staple}), kField<tCDOutputBin>, OneOf(kTraysWithoutStapler), ePDLOutputBin_Auto),
    Row(Is({ePDLStaple_2Staple}), kField<tCDPunch>, OneOf(Is({ePDLPunch_GBCStreampunch})), ePDLPunch_None),
    Row(Is({ePDLStaple_2Staple}), kField<tCDFold>, OneOf(kFoldsButZFolds), ePDLFold_None),
    Row(Is({ePDLStaple_2Staple}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLStaple_2Staple}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLStaple_2Staple}), kField<tCDLayout>, OneOf(kBoundLayouts), ePDLLayout_None),
    Row(Is({ePDLStaple_2Staple}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(Is({ePDLStaple_2Staple}), kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLStaple_2Staple}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),
};

// A single staple cannot sit at the top edge: it goes to the corner of the
// side the stapling came from, the right only when it was a right corner.
void MoveSingleStapleOffTop(const SetterContext& ctx, int64_t previousStaple) {
    // This reference is the live record, so the tests below see what kStapleSideRows and the
    // cascades it started have just stored. The setter has stored the new stapling too by this
    // point, so the record can no longer say what the stapling was before.
    const PDCoreData& r = ctx.record;
    // Both conditions must hold at this moment. With a corner staple, two staples or no stapling
    // nothing moves, and a single staple already bound left or right keeps its side, so running
    // this step again on its own result changes nothing.
    if (r.Staple.Get() != ePDLStaple_1Staple || r.Binding.Get() != ePDLBinding_Top) return;
    // The record does not keep the side the job was bound on before a corner staple turned it to
    // the top, so the corner itself is the only hint left. Coming from ePDLStaple_1StapleRight
    // gives right. Coming from ePDLStaple_1StapleLeft, ePDLStaple_2Staple or ePDLStaple_None gives
    // left. A job bound left, then given a right corner staple and then a single staple therefore
    // ends bound right.
    const bool wasRight = previousStaple == ePDLStaple_1StapleRight;
    // The binding is set through its own setter body, so its rules run and the change is reported.
    // If the whole change began at the binding, that field is the origin and stays at the top,
    // because a rule may not overrule the choice that started the cascade.
    SetUnlessOrigin<tCDBinding>(ctx, wasRight ? ePDLBinding_Right : ePDLBinding_Left);
}

// ---------------------------------------------------------------------------
// Punch
// ---------------------------------------------------------------------------

constexpr RuleRow kPunchRows[] = {
    Row(Is({ePDLPunch_2holes}), kField<tCDFold>, OneOf(kFoldsButZFolds), ePDLFold_None),
    Row(Is({ePDLPunch_2holes}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLPunch_2holes}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLPunch_2holes}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(Is({ePDLPunch_2holes}), kField<tCDLayout>, OneOf(kBoundLayouts), ePDLLayout_None),
    Row(Is({ePDLPunch_2holes}), kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLPunch_2holes}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind), ePDLPerfectBindMode_None),

    Row(Is({ePDLPunch_3holes}), kField<tCDFold>, OneOf(kFoldsButZFolds), ePDLFold_None),
    Row(Is({ePDLPunch_3holes}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLPunch_3holes}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLPunch_3holes}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(Is({ePDLPunch_3holes}), kField<tCDLayout>, OneOf(kBoundLayouts), ePDLLayout_None),
    Row(Is({ePDLPunch_3holes}), kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLPunch_3holes}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind), ePDLPerfectBindMode_None),

    Row(Is({ePDLPunch_4holes}), kField<tCDFold>, OneOf(kFoldsButZFolds), ePDLFold_None),
    Row(Is({ePDLPunch_4holes}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLPunch_4holes}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLPunch_4holes}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(Is({ePDLPunch_4holes}), kField<tCDLayout>, OneOf(kBoundLayouts), ePDLLayout_None),
    Row(Is({ePDLPunch_4holes}), kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLPunch_4holes}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind), ePDLPerfectBindMode_None),

    Row(Is({ePDLPunch_GBCStreampunch}), kField<tCDFold>, OneOf(kAnyFold), ePDLFold_None),
    Row(Is({ePDLPunch_GBCStreampunch}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLPunch_GBCStreampunch}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLPunch_GBCStreampunch}), kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(Is({ePDLPunch_GBCStreampunch}), kField<tCDLayout>, OneOf(kBoundLayouts), ePDLLayout_None),
    Row(Is({ePDLPunch_GBCStreampunch}), kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(Is({ePDLPunch_GBCStreampunch}), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Is({ePDLPunch_GBCStreampunch}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),
};

}  // namespace

// ---------------------------------------------------------------------------
// The bodies.
// ---------------------------------------------------------------------------

void RunRules(RulesOf<tCDStaple>, const SetterContext& ctx, const SetValues& values) {
    // Divided output, then the binding edge of a corner staple.
    RunRows(ctx, kField<tCDStaple>, kStapleSideRows);
    // The previous stapling has to come from values, since the record already holds the new one.
    // Take a job bound right. Choosing ePDLStaple_1StapleRight makes the side rows turn the
    // binding to the top, and this step does nothing because the stapling is not
    // ePDLStaple_1Staple. Choosing ePDLStaple_1Staple next fires no side row, and this step finds
    // the top binding with a right corner as previous and turns it back to the right. The edge is
    // settled before the finishing rows and the checks run.
    MoveSingleStapleOffTop(ctx, values.previous);

    // The finishing and trays that stapling excludes, then the checks.
    RunRows(ctx, kField<tCDStaple>, kStapleFinishingRows);
    // The checks run for every stapling value, including ePDLStaple_None, for which no finishing
    // row fires. They come after the rows because those may have cleared the fold, the layout or
    // the perfect binding, and a check made earlier would judge a job that is about to change.
    RunPaperChecks<tCDStaple>(ctx);
    // The media checks follow the paper checks so that they judge the tray media against the paper
    // as the step before left it. Swapping the two calls would test the media against a size that
    // could still change.
    RunMediaChecks<tCDStaple>(ctx);
}

// The previous punching is not needed here, so the values go unnamed: each punch row depends only
// on what the record holds now, unlike the single staple step of the stapling body.
void RunRules(RulesOf<tCDPunch>, const SetterContext& ctx, const SetValues&) {
    // RunRows reads the punching afresh for each row, so only the block of the current value
    // fires, and none does for ePDLPunch_None. This is what ends the exchange with stapling.
    // Choosing two staples on a stream punched job sets the punching to ePDLPunch_None, this body
    // then finds no matching row, and the new stapling stays. In the other direction, stream
    // punching clears the staples, and the stapling rows for ePDLStaple_None do not touch the
    // punching.
    RunRows(ctx, kField<tCDPunch>, kPunchRows);
    // As with stapling, the checks wait until the rows and their cascades are done, and they run
    // even when the punching was just switched off. The template argument picks the check rows
    // that belong to punching.
    RunPaperChecks<tCDPunch>(ctx);
    // The media come last here too, after any change the paper checks made.
    RunMediaChecks<tCDPunch>(ctx);
}

}  // namespace constraints_detail
