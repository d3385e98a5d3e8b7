// Rule bodies of page layout and imposition.
//
// Each body is its rule rows (data, read by RunRows) and the few steps a row
// cannot say, in the order the rows and steps must run: a later step sees
// whatever an earlier row's cascade changed.
#include "constraints/constraints-blocks-private.h"
#include "constraints/constraints-checks-private.h"
#include "constraints/constraints-layout-rules-private.h"
#include "constraints/constraints-value-sets-private.h"
#include "record/record-trays.h"

namespace constraints_detail {

namespace {

// ---------------------------------------------------------------------------
// Value sets of this file's tables (constraints-value-sets-private.h holds
// the shared ones).
// ---------------------------------------------------------------------------

constexpr ValueSet kNUpAboveOne =
    Is({ePDLNUpCount_2, ePDLNUpCount_4, ePDLNUpCount_6, ePDLNUpCount_8, ePDLNUpCount_9, ePDLNUpCount_16});

// Prepend and Append hold this when no stored job or form is attached.
constexpr uint32_t kNoStoredJob = 0xFFFFFFFFu;

// ---------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------

constexpr RuleRow kLayoutNoneBookletRows[] = {
    Row(Is({ePDLLayout_None}), kField<tCDBookletSplitting>, OneOf(Is({ePDLBookletSplitting_True})),
        ePDLBookletSplitting_False),
    Row(Is({ePDLLayout_None}), kField<tCDGutter>, AnyBut(0), 0),
    Row(Is({ePDLLayout_None}), kField<tCDCreep>, AnyBut(0), 0),
    Row(Is({ePDLLayout_Booklet}), kField<tCDNUpCount>, OneOf(kNUpAboveOne), ePDLNUpCount_1),
    Row(Is({ePDLLayout_Booklet}), kField<tCDDuplex>, OneOf(Is({ePDLDuplex_False})), ePDLDuplex_True),
    Row(Is({ePDLLayout_Booklet}), kField<tCDFold>,
        OneOf(Is({ePDLFold_DoubleParallel, ePDLFold_GateFold, ePDLFold_LetterFold, ePDLFold_ZigZag,
                  ePDLFold_ZFold1, ePDLFold_ZFold2, ePDLFold_MultiLetterFold})),
        ePDLFold_None),
    Row(Is({ePDLLayout_Booklet}), kField<tCDPunch>, OneOf(kAnyPunch), ePDLPunch_None),
    Row(Is({ePDLLayout_Booklet}), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Is({ePDLLayout_Booklet}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),
};

// Adhesive binding drops more than a booklet does. MultiCenterFold is in its fold list, and
// stitching and trimming have rows of their own, while a booklet keeps all three; covers from
// trays and from the inserter go as well. Creep returns to 0, but the gutter is kept, since only
// layout None clears it. Duplex is set first because one-sided printing in turn drops bound
// layouts.
constexpr RuleRow kLayoutAdhBindingRows[] = {
    Row(Is({ePDLLayout_AdhBinding}), kField<tCDDuplex>, OneOf(Is({ePDLDuplex_False})), ePDLDuplex_True),
    Row(Is({ePDLLayout_AdhBinding}), kField<tCDBackCoverTray>, OneOf(kBackCoverFromTray),
        ePDLBackCoverTray_None),
    Row(Is({ePDLLayout_AdhBinding}), kField<tCDPIBackCoverTray>, OneOf(kBackCoverInserted),
        ePDLPIBackCoverTray_None),
    Row(Is({ePDLLayout_AdhBinding}), kField<tCDFrontCoverTray>, OneOf(kFrontCoverFromTray),
        ePDLFrontCoverTray_None),
    Row(Is({ePDLLayout_AdhBinding}), kField<tCDPIFrontCoverTray>, OneOf(kFrontCoverInserted),
        ePDLPIFrontCoverTray_None),
    Row(Is({ePDLLayout_AdhBinding}), kField<tCDFold>,
        OneOf(Is({ePDLFold_DoubleParallel, ePDLFold_GateFold, ePDLFold_LetterFold, ePDLFold_ZigZag,
                  ePDLFold_MultiLetterFold, ePDLFold_ZFold1, ePDLFold_ZFold2, ePDLFold_MultiCenterFold})),
        ePDLFold_None),
    Row(Is({ePDLLayout_AdhBinding}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(Is({ePDLLayout_AdhBinding}), kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLLayout_AdhBinding}), kField<tCDPunch>, OneOf(kAnyPunch), ePDLPunch_None),
    Row(Is({ePDLLayout_AdhBinding}), kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(Is({ePDLLayout_AdhBinding}), kField<tCDNUpCount>, OneOf(kNUpAboveOne), ePDLNUpCount_1),
    Row(Is({ePDLLayout_AdhBinding}), kField<tCDBookletSplitting>, OneOf(Is({ePDLBookletSplitting_True})),
        ePDLBookletSplitting_False),
    Row(Is({ePDLLayout_AdhBinding}), kField<tCDCreep>, AnyBut(0), 0),
    Row(Is({ePDLLayout_AdhBinding}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),
};

// The three layouts differ in small ways. 2in1 drops covers fed from trays but has no row for
// inserted ones, and the two repeats leave all covers alone. None of them forces two-sided
// printing. The closing chapter row also serves adhesive binding and booklets, whose own tables
// lack it; the repeats may keep chapters, as kChapterModeRows agrees.
constexpr RuleRow kLayoutTwoUpRows[] = {
    Row(Is({ePDLLayout_2in1}), kField<tCDBackCoverTray>, OneOf(kBackCoverFromTray), ePDLBackCoverTray_None),
    Row(Is({ePDLLayout_2in1}), kField<tCDFrontCoverTray>, OneOf(kFrontCoverFromTray),
        ePDLFrontCoverTray_None),
    Row(Is({ePDLLayout_2in1}), kField<tCDFold>, OneOf(Is({ePDLFold_MultiLetterFold})), ePDLFold_None),
    Row(Is({ePDLLayout_2in1}), kField<tCDNUpCount>, OneOf(kNUpAboveOne), ePDLNUpCount_1),
    Row(Is({ePDLLayout_2in1}), kField<tCDBookletSplitting>, OneOf(Is({ePDLBookletSplitting_True})),
        ePDLBookletSplitting_False),
    Row(Is({ePDLLayout_2in1}), kField<tCDCreep>, AnyBut(0), 0),
    Row(Is({ePDLLayout_2in1}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind), ePDLPerfectBindMode_None),

    Row(Is({ePDLLayout_2Repeat}), kField<tCDNUpCount>, OneOf(kNUpAboveOne), ePDLNUpCount_1),
    Row(Is({ePDLLayout_2Repeat}), kField<tCDFold>, OneOf(Is({ePDLFold_MultiLetterFold})), ePDLFold_None),
    Row(Is({ePDLLayout_2Repeat}), kField<tCDBookletSplitting>, OneOf(Is({ePDLBookletSplitting_True})),
        ePDLBookletSplitting_False),
    Row(Is({ePDLLayout_2Repeat}), kField<tCDCreep>, AnyBut(0), 0),
    Row(Is({ePDLLayout_2Repeat}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    Row(Is({ePDLLayout_2RepeatReverse}), kField<tCDNUpCount>, OneOf(kNUpAboveOne), ePDLNUpCount_1),
    Row(Is({ePDLLayout_2RepeatReverse}), kField<tCDFold>, OneOf(Is({ePDLFold_MultiLetterFold})),
        ePDLFold_None),
    Row(Is({ePDLLayout_2RepeatReverse}), kField<tCDBookletSplitting>, OneOf(Is({ePDLBookletSplitting_True})),
        ePDLBookletSplitting_False),
    Row(Is({ePDLLayout_2RepeatReverse}), kField<tCDCreep>, AnyBut(0), 0),
    Row(Is({ePDLLayout_2RepeatReverse}), kField<tCDPerfectBindMode>, OneOf(kAnyPerfectBind),
        ePDLPerfectBindMode_None),

    Row(Is({ePDLLayout_AdhBinding, ePDLLayout_2in1, ePDLLayout_Booklet}), kField<tCDChapterMode>,
        OneOf(Is({ePDLChapterMode_True})), ePDLChapterMode_False),
};

// ---------------------------------------------------------------------------
// Duplex, NUpCount, BookletSplitting
// ---------------------------------------------------------------------------

constexpr RuleRow kDuplexRows[] = {
    Row(Is({ePDLDuplex_False}), kField<tCDLayout>, OneOf(kBoundLayouts), ePDLLayout_None),
    Row(Is({ePDLDuplex_False}), kField<tCDShiftFrontBack>, OneOf(Is({ePDLShiftFrontBack_True})),
        ePDLShiftFrontBack_False),
    Row(Is({ePDLDuplex_False}), kField<tCDChapterMode>, OneOf(Is({ePDLChapterMode_True})),
        ePDLChapterMode_False),
};

// This is the counterpart of the N-up rows in the layout tables. Setting 4-up on a booklet drops
// the layout to None, whose rows then clear splitting, gutter and creep; choosing the booklet on a
// 4-up job returns the count to 1. A count of 1 matches nothing here.
constexpr RuleRow kNUpCountRows[] = {
    Row(kNUpAboveOne, kField<tCDLayout>,
        OneOf(Is({ePDLLayout_Booklet, ePDLLayout_AdhBinding, ePDLLayout_2in1, ePDLLayout_2Repeat,
                  ePDLLayout_2RepeatReverse})),
        ePDLLayout_None),
};

// The layout row lists each layout named in these tables except Booklet. The fold row follows it
// because the booklet layout still permits MultiCenterFold, which splitting does not; losing that
// fold also ends stitching and trimming. AnyBut(1) matches every other page count, so 5 becomes 1
// when splitting goes off, and 1 is left untouched.
constexpr RuleRow kBookletSplittingRows[] = {
    Row(Is({ePDLBookletSplitting_True}), kField<tCDLayout>,
        OneOf(Is({ePDLLayout_None, ePDLLayout_AdhBinding, ePDLLayout_2in1, ePDLLayout_2Repeat,
                  ePDLLayout_2RepeatReverse})),
        ePDLLayout_Booklet),
    Row(Is({ePDLBookletSplitting_True}), kField<tCDFold>,
        OneOf(Is({ePDLFold_ZFold1, ePDLFold_ZFold2, ePDLFold_LetterFold, ePDLFold_ZigZag,
                  ePDLFold_DoubleParallel, ePDLFold_MultiLetterFold, ePDLFold_MultiCenterFold})),
        ePDLFold_None),
    Row(Is({ePDLBookletSplitting_False}), kField<tCDBookletSplittingPages>, AnyBut(1), 1),
};

// ---------------------------------------------------------------------------
// Orientation, RevSide2RR
// ---------------------------------------------------------------------------

constexpr RuleRow kOrientationRows[] = {
    Row(Is({ePDLOrientation_Port}), kField<tCDRevSide2RR>, OneOf(Is({ePDLRevSide2RR_Top})),
        ePDLRevSide2RR_Left),
    Row(Is({ePDLOrientation_Port}), kField<tCDRevSide2RR>, OneOf(Is({ePDLRevSide2RR_Bottom})),
        ePDLRevSide2RR_Right),
    Row(Is({ePDLOrientation_Land}), kField<tCDRevSide2RR>, OneOf(Is({ePDLRevSide2RR_Left})),
        ePDLRevSide2RR_Top),
    Row(Is({ePDLOrientation_Land}), kField<tCDRevSide2RR>, OneOf(Is({ePDLRevSide2RR_Right})),
        ePDLRevSide2RR_Bottom),
};

// These rows and kOrientationRows must describe the same pairing, Top and Bottom with landscape,
// Left and Right with portrait. Then the cascade comes to rest: setting Top on a portrait job
// gives landscape, and the landscape rows find neither Left nor Right to change.
constexpr RuleRow kRevSide2RRRows[] = {
    Row(Is({ePDLRevSide2RR_Top, ePDLRevSide2RR_Bottom}), kField<tCDOrientation>,
        OneOf(Is({ePDLOrientation_Port})), ePDLOrientation_Land),
    Row(Is({ePDLRevSide2RR_Left, ePDLRevSide2RR_Right}), kField<tCDOrientation>,
        OneOf(Is({ePDLOrientation_Land})), ePDLOrientation_Port),
};

// ---------------------------------------------------------------------------
// ChapterMode, ShiftFrontBack
// ---------------------------------------------------------------------------

constexpr RuleRow kChapterModeRows[] = {
    Row(Is({ePDLChapterMode_True}), kField<tCDLayout>,
        OneOf(Is({ePDLLayout_AdhBinding, ePDLLayout_2in1, ePDLLayout_Booklet})), ePDLLayout_None),
    Row(Is({ePDLChapterMode_True}), kField<tCDDuplex>, OneOf(Is({ePDLDuplex_False})), ePDLDuplex_True),
    Row(Is({ePDLChapterMode_True}), kField<tCDFold>,
        OneOf(Is({ePDLFold_CenterFold, ePDLFold_LetterFold, ePDLFold_ZigZag, ePDLFold_DoubleParallel,
                  ePDLFold_GateFold})),
        ePDLFold_None),
};

// On and off act on different fields. Turning the shift on only ensures two-sided printing and
// leaves both distances alone; turning it off sets each nonzero distance to 0. One-sided printing
// reaches the same end by switching the shift off in kDuplexRows.
constexpr RuleRow kShiftFrontBackRows[] = {
    Row(Is({ePDLShiftFrontBack_True}), kField<tCDDuplex>, OneOf(Is({ePDLDuplex_False})), ePDLDuplex_True),
    Row(Is({ePDLShiftFrontBack_False}), kField<tCDHorizontalShiftBack>, AnyBut(0), 0),
    Row(Is({ePDLShiftFrontBack_False}), kField<tCDVerticalShiftBack>, AnyBut(0), 0),
};

// ---------------------------------------------------------------------------
// InputSlot
// ---------------------------------------------------------------------------

constexpr RuleRow kInputSlotRows[] = {
    Row(Is({ePDLInputSlot_Tray1}), kField<tCDMediaWeightAuto>,
        OneOf(Is({ePDLMediaWeight_Thick6, ePDLMediaWeight_Thick7})), ePDLMediaWeight_NoSet),
    Row(Is({ePDLInputSlot_Tray2}), kField<tCDMediaWeightAuto>,
        OneOf(Is({ePDLMediaWeight_Thick6, ePDLMediaWeight_Thick7})), ePDLMediaWeight_NoSet),
    Row(Is({ePDLInputSlot_Tray3}), kField<tCDMediaWeightAuto>, OneOf(Is({ePDLMediaWeight_Thick7})),
        ePDLMediaWeight_NoSet),
    Row(Is({ePDLInputSlot_Tray5}), kField<tCDMediaWeightAuto>, OneOf(Is({ePDLMediaWeight_Thick7})),
        ePDLMediaWeight_NoSet),
    Row(Is({ePDLInputSlot_Tray6}), kField<tCDMediaWeightAuto>, OneOf(Is({ePDLMediaWeight_Thick7})),
        ePDLMediaWeight_NoSet),
    Row(Is({ePDLInputSlot_Tray8}), kField<tCDMediaWeightAuto>, OneOf(Is({ePDLMediaWeight_Thick7})),
        ePDLMediaWeight_NoSet),
};

// ---------------------------------------------------------------------------
// Binding: the corner-staple row, then (after the hand-written staple step)
// the orientation rows of booklets and adhesive binding.
// ---------------------------------------------------------------------------

constexpr RuleRow kBindingStapleRows[] = {
    Row(Is({ePDLBinding_Left, ePDLBinding_Right}), kField<tCDStaple>,
        OneOf(Is({ePDLStaple_1StapleLeft, ePDLStaple_1StapleRight})), ePDLStaple_1Staple),
};

// The table states the same pairing as BindingEdgeMismatch, seen from the binding: Top asks for
// landscape, Left and Right for portrait. Change both together, or setting the binding and setting
// the orientation would lead to different results. Other layouts keep their orientation whatever
// the edge.
constexpr RuleRow kBindingOrientationRows[] = {
    RowWhile(Is({ePDLBinding_Top}), kField<tCDLayout>, Is({ePDLLayout_Booklet}), kField<tCDOrientation>,
             OneOf(Is({ePDLOrientation_Port})), ePDLOrientation_Land),
    RowWhile(Is({ePDLBinding_Top}), kField<tCDLayout>, Is({ePDLLayout_AdhBinding}), kField<tCDOrientation>,
             OneOf(Is({ePDLOrientation_Port})), ePDLOrientation_Land),
    RowWhile(Is({ePDLBinding_Left}), kField<tCDLayout>, Is({ePDLLayout_Booklet}), kField<tCDOrientation>,
             OneOf(Is({ePDLOrientation_Land})), ePDLOrientation_Port),
    RowWhile(Is({ePDLBinding_Left}), kField<tCDLayout>, Is({ePDLLayout_AdhBinding}), kField<tCDOrientation>,
             OneOf(Is({ePDLOrientation_Land})), ePDLOrientation_Port),
    RowWhile(Is({ePDLBinding_Right}), kField<tCDLayout>, Is({ePDLLayout_Booklet}), kField<tCDOrientation>,
             OneOf(Is({ePDLOrientation_Land})), ePDLOrientation_Port),
    RowWhile(Is({ePDLBinding_Right}), kField<tCDLayout>, Is({ePDLLayout_AdhBinding}), kField<tCDOrientation>,
             OneOf(Is({ePDLOrientation_Land})), ePDLOrientation_Port),
};

// ---------------------------------------------------------------------------
// Hand-written steps.
// ---------------------------------------------------------------------------

// True for the layouts whose sheets are bound at one edge.
bool IsBoundLayout(int64_t layout) { return layout == ePDLLayout_AdhBinding || layout == ePDLLayout_Booklet; }

// True when a bound layout's binding edge does not suit the orientation:
// portrait binds at a side, landscape at the top.
bool BindingEdgeMismatch(int64_t orientation, unsigned binding) {
    // Left and Right both suit portrait, so only Top counts as a mismatch.
    if (orientation == ePDLOrientation_Port) return binding == ePDLBinding_Top;
    // Landscape accepts Top alone; every other binding value, Left and Right included, is reported
    // as a mismatch.
    if (orientation == ePDLOrientation_Land) return binding != ePDLBinding_Top;
    // An orientation that is neither portrait nor landscape gives no verdict, and the binding
    // stays where it is.
    return false;
}

// Moves the binding to the best other side, without asking whether the
// paper allows it: the orientation decides here, the page-size check after.
void TurnBindingToOtherSide(const SetterContext& ctx) {
    const PDCoreData& r = ctx.record;
    // The new side is worked out from the current binding, the staple position and the imposition
    // direction together, so all three must already hold their final values when this is called.
    const ePDLBinding side = PDGetBestOtherBindingSide(static_cast<ePDLBinding>(r.Binding.Get()),
                                                       static_cast<ePDLStaple>(r.Staple.Get()),
                                                       static_cast<ePDLImposDir>(r.ImposDir.Get()));
    SetUnlessOrigin<tCDBinding>(ctx, side);
}

// An imposed job cannot carry a stored job or form before or after it.
void DetachStoredJobs(const SetterContext& ctx) {
    const PDCoreData& r = ctx.record;
    // The comparison is with the marker and not with zero: a value of 0 counts as an attached job
    // and is detached. A field that already holds the marker is not set again, so it starts no
    // cascade.
    if (r.Prepend.Get() != kNoStoredJob) SetUnlessOrigin<tCDPrepend>(ctx, kNoStoredJob);
    // Tested apart from Prepend, so a job with only something appended loses just that.
    if (r.Append.Get() != kNoStoredJob) SetUnlessOrigin<tCDAppend>(ctx, kNoStoredJob);
}

}  // namespace

// ---------------------------------------------------------------------------
// The bodies.
// ---------------------------------------------------------------------------

void RunRules(RulesOf<tCDLayout>, const SetterContext& ctx, const SetValues& values) {
    // A reference to the live record, not a copy: the orientation and binding read at the end
    // include what the rows and checks have changed by then.
    const PDCoreData& r = ctx.record;

    // Booklet: its rows, then the media of the tray.
    RunRows(ctx, kField<tCDLayout>, kLayoutNoneBookletRows);
    // The second argument limits this call to the booklet's media rows. They run before the
    // adhesive binding table so that each layout's rules finish as one group.
    RunMediaChecks<tCDLayout>(ctx, ePDLLayout_Booklet);

    // Adhesive binding: its rows, then the media of the tray.
    RunRows(ctx, kField<tCDLayout>, kLayoutAdhBindingRows);
    RunMediaChecks<tCDLayout>(ctx, ePDLLayout_AdhBinding);

    // Two pages per sheet and the repeats, then chapters.
    RunRows(ctx, kField<tCDLayout>, kLayoutTwoUpRows);

    // The value asked for decides the rest, whatever the cascade did to the field.
    if (values.requested != ePDLLayout_None) DetachStoredJobs(ctx);
    // The flag is false here and true in the binding rules, where the check must not move the
    // binding back. A layout change makes no such claim on the binding edge.
    CheckPageSizeConstraints(false, ctx);
    // The layout comes from the request, but orientation and binding come from the record as it
    // now stands. A booklet requested in portrait with the binding at Top is a mismatch; 2in1 with
    // the same settings is not tested, as it is not bound.
    if (IsBoundLayout(values.requested) && BindingEdgeMismatch(r.Orientation.Get(), r.Binding.Get())) {
        // The binding yields and the orientation stays. Only when the binding itself is set does
        // the orientation give way, through kBindingOrientationRows.
        TurnBindingToOtherSide(ctx);
    }
}

void RunRules(RulesOf<tCDDuplex>, const SetterContext& ctx, const SetValues&) {
    // All rows are keyed on one-sided printing: a bound layout, the back-side shift and chapters
    // are dropped. Those three settings each switch Duplex back on when they are chosen, so the
    // latest choice prevails.
    RunRows(ctx, kField<tCDDuplex>, kDuplexRows);

    // Two-sided printing: the paper, the target paper and the tray media.
    RunPaperChecks<tCDDuplex>(ctx);
    RunMediaChecks<tCDDuplex>(ctx);
}

void RunRules(RulesOf<tCDNUpCount>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDNUpCount>, kNUpCountRows);
    // The row above may just have removed the imposing layout, so the page size is judged against
    // the layout that remains.
    CheckPageSizeConstraints(false, ctx);
}

void RunRules(RulesOf<tCDBookletSplitting>, const SetterContext& ctx, const SetValues&) {
    // Turning splitting on may change the layout and the fold, whose own rules then bring in their
    // checks; this body calls none itself.
    RunRows(ctx, kField<tCDBookletSplitting>, kBookletSplittingRows);
}

void RunRules(RulesOf<tCDOrientation>, const SetterContext& ctx, const SetValues& values) {
    const PDCoreData& r = ctx.record;
    // The edge keeps its relative place: with landscape set, Left becomes Top and Right becomes
    // Bottom, and portrait reverses this. A replaced value matches no later row for the same
    // orientation, so the edge moves at most once.
    RunRows(ctx, kField<tCDOrientation>, kOrientationRows);

    // A bound layout's binding edge follows the orientation asked for.
    if (IsBoundLayout(r.Layout.Get()) && BindingEdgeMismatch(values.requested, r.Binding.Get())) {
        // Landscape requested for a booklet bound at Left arrives here; the same request with the
        // binding at Top does not.
        TurnBindingToOtherSide(ctx);
    }
    // The check follows the turn, so it judges the page with the binding edge that suits the new
    // orientation.
    CheckPageSizeConstraints(false, ctx);
}

void RunRules(RulesOf<tCDRevSide2RR>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDRevSide2RR>, kRevSide2RRRows);
}

void RunRules(RulesOf<tCDChapterMode>, const SetterContext& ctx, const SetValues&) {
    // Only chapters switched on match a row. The five listed folds go, while the Z folds and the
    // two multi-sheet folds have no row here and stay. Switching chapters off restores nothing
    // that was dropped earlier.
    RunRows(ctx, kField<tCDChapterMode>, kChapterModeRows);
}

void RunRules(RulesOf<tCDShiftFrontBack>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDShiftFrontBack>, kShiftFrontBackRows);
}

void RunRules(RulesOf<tCDInputSlot>, const SetterContext& ctx, const SetValues&) {
    // This check takes no feature or value, unlike RunMediaChecks, and runs first for whichever
    // tray was chosen.
    CheckMediaDataConstraints(ctx);

    // The automatic tray: the paper, then the target paper.
    RunPaperChecks<tCDInputSlot>(ctx);

    // The rows act on the automatic tray's weight, not on the chosen tray's own. Tray1 and Tray2
    // clear Thick6 and Thick7 to NoSet; trays 3, 5, 6 and 8 clear only Thick7. With Thick6 set,
    // choosing Tray3 keeps it and choosing Tray1 clears it.
    RunRows(ctx, kField<tCDInputSlot>, kInputSlotRows);
}

// This body needs the value the binding had before the change as well as the new one, since the
// record alone no longer tells which side a staple at the top came from.
void RunRules(RulesOf<tCDBinding>, const SetterContext& ctx, const SetValues& values) {
    const PDCoreData& r = ctx.record;
    // A corner staple has meaning only for a top binding, so at Left or Right it becomes the plain
    // single staple. Other staple settings match no row.
    RunRows(ctx, kField<tCDBinding>, kBindingStapleRows);

    // A single staple at the top goes to the corner of the side bound before.
    if (r.Binding.Get() == ePDLBinding_Top && r.Staple.Get() == ePDLStaple_1Staple) {
        // Anything but Right counts as left, including a previous binding that was already Top.
        const bool wasRight = values.previous == ePDLBinding_Right;
        // Going from Right to Top turns 1Staple into 1StapleRight, and going on to Left turns that
        // back into 1Staple through kBindingStapleRows.
        SetUnlessOrigin<tCDStaple>(ctx, wasRight ? ePDLStaple_1StapleRight : ePDLStaple_1StapleLeft);
    }

    // Run after the staple step, so an orientation change set off here meets a staple that already
    // fits the new edge.
    RunRows(ctx, kField<tCDBinding>, kBindingOrientationRows);
    // True marks the binding as the setting to keep: a paper size that does not suit the new edge
    // must be resolved some other way than by moving the edge back.
    CheckPageSizeConstraints(true, ctx);
}

}  // namespace constraints_detail
