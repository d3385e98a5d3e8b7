// Rule bodies of perfect binding, and the cover-tray media test.
//
// Each body is its rule rows (data, read by RunRows), its feature's rows of
// the check tables and the few steps a row cannot say, in the order they
// must run: a later step sees whatever an earlier row's cascade changed.
#include <cstddef>

#include "constraints/constraints-blocks-private.h"
#include "constraints/constraints-checks.h"
#include "constraints/constraints-perfect-bind-rules-private.h"
#include "constraints/constraints-value-sets-private.h"
#include "record/record-groups.h"

namespace constraints_detail {

namespace {

// ---------------------------------------------------------------------------
// Value sets of this file's tables (constraints-value-sets-private.h holds
// the shared ones).
// ---------------------------------------------------------------------------

// Cover trays that are no paper tray: the inserter and feeder trays and the
// binder's own tray.
constexpr ValueSet kTraysButPaperTrays = Between(ePDLPerfectBindTray_PITray1, ePDLPerfectBindTray_PBTray);

// Every fold but the first Z-fold, which the binder can take.
constexpr ValueSet kFoldsButZFold1 = kAnyFold & ~Is({ePDLFold_ZFold1});
constexpr ValueSet kLayoutsButNone = Between(ePDLLayout_AdhBinding, ePDLLayout_2RepeatReverse);

// The spine width the binder assumes when the mode leaves it no choice:
// one inch, in micrometres.
constexpr int64_t kStandardSpine = 25400;

// The answer of GetBestNormalPerfectBindTray when no paper tray can feed
// the cover, one past PBTray; never stored.
constexpr int64_t kNoCoverTray = ePDLPerfectBindTray_Count;

// ---------------------------------------------------------------------------
// The cover-tray media test.
// ---------------------------------------------------------------------------

// Clears the four media fields of paper tray `Tray`, type first.
template <class Tray>
void ClearTrayMedia(const SetterContext& ctx) {
    SetUnlessOrigin<typename Tray::Type>(ctx, ePDLMediaType_NoSet);
    SetUnlessOrigin<typename Tray::Weight>(ctx, ePDLMediaWeight_NoSet);
    SetUnlessOrigin<typename Tray::Color>(ctx, ePDLMediaColor_NoSet);
    SetUnlessOrigin<typename Tray::Prepunched>(ctx, ePDLMediaPrepunched_False);
}

// The cover-tray media test of Tray1 to Tray8 in turn.
void CoverTrayMediaTests(const SetterContext& ctx) {
    PDForEachPaperTray([&](auto tray) { CoverTrayMediaTest(ctx, decltype(tray)::kNumber); });
}

// ---------------------------------------------------------------------------
// PerfectBindMode
// ---------------------------------------------------------------------------

// Three of the last rows repeat rows of the first two; they run again where
// they stand.
constexpr RuleRow kModeRows[] = {
    Row(Is({ePDLPerfectBindMode_Blank, ePDLPerfectBindMode_1In1}), kField<tCDPerfectBindTrimSpine>,
        AnyBut(kStandardSpine), kStandardSpine),
    Row(Is({ePDLPerfectBindMode_Blank}), kField<tCDPerfectBindDuplex>,
        OneOf(Is({ePDLPerfectBindDuplex_True})), ePDLPerfectBindDuplex_False),
    Row(kAnyPerfectBind, kField<tCDOutputBin>, OneOf(kOutputBinsButAuto), ePDLOutputBin_Auto),
    Row(kPrintedPerfectBind, kField<tCDPerfectBindTray>, OneOf(kTraysButPaperTrays),
        ePDLPerfectBindTray_Tray1),

    // A blank cover comes from the binder's tray when another cover is on;
    // a printed cover is the only cover.
    RowWhile(Is({ePDLPerfectBindMode_Blank}), kField<tCDFrontCoverTray>, kFrontCoverFromTray,
             kField<tCDPerfectBindTray>, OneOf(kPerfectBindTraysButBinderTray), ePDLPerfectBindTray_PBTray),
    Row(kPrintedPerfectBind, kField<tCDFrontCoverTray>, OneOf(kFrontCoverFromTray), ePDLFrontCoverTray_None),
    RowWhile(Is({ePDLPerfectBindMode_Blank}), kField<tCDPIFrontCoverTray>, kFrontCoverInserted,
             kField<tCDPerfectBindTray>, OneOf(kPerfectBindTraysButBinderTray), ePDLPerfectBindTray_PBTray),
    Row(kPrintedPerfectBind, kField<tCDPIFrontCoverTray>, OneOf(kFrontCoverInserted),
        ePDLPIFrontCoverTray_None),
    RowWhile(Is({ePDLPerfectBindMode_Blank}), kField<tCDBackCoverTray>, kBackCoverFromTray,
             kField<tCDPerfectBindTray>, OneOf(kPerfectBindTraysButBinderTray), ePDLPerfectBindTray_PBTray),
    Row(kPrintedPerfectBind, kField<tCDBackCoverTray>, OneOf(kBackCoverFromTray), ePDLBackCoverTray_None),
    RowWhile(Is({ePDLPerfectBindMode_Blank}), kField<tCDPIBackCoverTray>, kBackCoverInserted,
             kField<tCDPerfectBindTray>, OneOf(kPerfectBindTraysButBinderTray), ePDLPerfectBindTray_PBTray),
    Row(kPrintedPerfectBind, kField<tCDPIBackCoverTray>, OneOf(kBackCoverInserted), ePDLPIBackCoverTray_None),

    // The finishing and output choices a bound book cannot have.
    Row(kAnyPerfectBind, kField<tCDCollate>, OneOf(Is({ePDLCollate_Group})), ePDLCollate_Sort),
    Row(kAnyPerfectBind, kField<tCDFold>, OneOf(kFoldsButZFold1), ePDLFold_None),
    Row(kAnyPerfectBind, kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    Row(kAnyPerfectBind, kField<tCDTrim>, OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(kAnyPerfectBind, kField<tCDLayout>, OneOf(kLayoutsButNone), ePDLLayout_None),
    Row(kAnyPerfectBind, kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(kAnyPerfectBind, kField<tCDOffsetPages>, OneOf(Is({ePDLOffsetPages_True})), ePDLOffsetPages_False),
    Row(kAnyPerfectBind, kField<tCDOffsetCopies>, OneOf(Is({ePDLOffsetCopies_True})), ePDLOffsetCopies_False),
    Row(kAnyPerfectBind, kField<tCDFaceUp>, OneOf(Is({ePDLFaceUp_True})), ePDLFaceUp_False),
    Row(kAnyPerfectBind, kField<tCDStaple>, OneOf(kAnyStaple), ePDLStaple_None),
    Row(kAnyPerfectBind, kField<tCDPunch>, OneOf(kAnyPunch), ePDLPunch_None),

    // What each mode leaves no choice about.
    Row(Is({ePDLPerfectBindMode_None}), kField<tCDPerfectBindTrim>, OneOf(Is({ePDLPerfectBindTrim_True})),
        ePDLPerfectBindTrim_False),
    Row(Is({ePDLPerfectBindMode_None}), kField<tCDPerfectBindTrimSpine>, AnyBut(kStandardSpine),
        kStandardSpine),
    Row(Is({ePDLPerfectBindMode_None}), kField<tCDPerfectBindDuplex>, OneOf(Is({ePDLPerfectBindDuplex_True})),
        ePDLPerfectBindDuplex_False),
    Row(Is({ePDLPerfectBindMode_Blank}), kField<tCDPerfectBindTrimSpine>, AnyBut(kStandardSpine),
        kStandardSpine),
    Row(Is({ePDLPerfectBindMode_Blank}), kField<tCDPerfectBindDuplex>,
        OneOf(Is({ePDLPerfectBindDuplex_True})), ePDLPerfectBindDuplex_False),
    Row(Is({ePDLPerfectBindMode_1In1}), kField<tCDPerfectBindTrimSpine>, AnyBut(kStandardSpine),
        kStandardSpine),
};

// ---------------------------------------------------------------------------
// PerfectBindTray
// ---------------------------------------------------------------------------

// A cover from elsewhere than a paper tray cannot be printed; a blank cover
// from elsewhere than the binder's tray is the only cover.
constexpr RuleRow kTrayRows[] = {
    Row(kTraysButPaperTrays, kField<tCDPerfectBindMode>, OneOf(kPrintedPerfectBind),
        ePDLPerfectBindMode_Blank),
    RowWhile(kPerfectBindTraysButBinderTray, kField<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_Blank}),
             kField<tCDFrontCoverTray>, OneOf(kFrontCoverFromTray), ePDLFrontCoverTray_None),
    RowWhile(kPerfectBindTraysButBinderTray, kField<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_Blank}),
             kField<tCDBackCoverTray>, OneOf(kBackCoverFromTray), ePDLBackCoverTray_None),
    RowWhile(kPerfectBindTraysButBinderTray, kField<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_Blank}),
             kField<tCDPIFrontCoverTray>, OneOf(kFrontCoverInserted), ePDLPIFrontCoverTray_None),
    RowWhile(kPerfectBindTraysButBinderTray, kField<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_Blank}),
             kField<tCDPIBackCoverTray>, OneOf(kBackCoverInserted), ePDLPIBackCoverTray_None),
};

bool IsPaperTray(int64_t tray) {
    return tray >= ePDLPerfectBindTray_Tray1 && tray <= ePDLPerfectBindTray_Tray8;
}

// A paper tray asked for by another rule becomes the paper tray that suits
// the cover best; "no tray" is kept as the binder's tray. Only the binder
// tray's own field changes, so the value just stored is overwritten in
// place: the field is already in the change list, and the choice reads
// the media and the mode, not this field.
void StoreTrayForCover(const SetterContext& ctx, int64_t requested) {
    int64_t tray = requested;
    if (!ctx.IsOrigin<tCDPerfectBindTray>() && IsPaperTray(requested)) {
        tray =
            GetBestNormalPerfectBindTray(ctx.record, ctx.opts, static_cast<ePDLPerfectBindTray>(requested));
    }
    if (tray == kNoCoverTray) tray = ePDLPerfectBindTray_PBTray;
    if (tray != requested) ctx.record.PerfectBindTray.Set(static_cast<uint8_t>(tray));
}

// ---------------------------------------------------------------------------
// PerfectBindPaperName
// ---------------------------------------------------------------------------

// A name field counts as empty only when its first and its last byte are
// zero: a field without its terminator holds a name.
bool IsPaperNameEmpty(const PDCoreData& r) {
    const char* name = r.PerfectBindPaperName.Get();
    return name[0] == '\0' && name[tCDPerfectBindPaperName::kWidth - 1] == '\0';
}

// A tray asked for as something other than a paper tray loses the name of
// the paper in it.
void ClearPaperNameOffPaperTrays(const SetterContext& ctx, int64_t requested) {
    if (requested < ePDLPerfectBindTray_PITray1 || requested > ePDLPerfectBindTray_PBTray) return;
    if (IsPaperNameEmpty(ctx.record)) return;
    SetUnlessOrigin<tCDPerfectBindPaperName>(ctx, "");
}

// ---------------------------------------------------------------------------
// PerfectBindDuplex, PerfectBindTrim
// ---------------------------------------------------------------------------

constexpr RuleRow kDuplexRows[] = {
    Row(Is({ePDLPerfectBindDuplex_True}), kField<tCDPerfectBindMode>,
        OneOf(Is({ePDLPerfectBindMode_None, ePDLPerfectBindMode_Blank})), ePDLPerfectBindMode_1In1),
};

constexpr RuleRow kTrimRows[] = {
    Row(Is({ePDLPerfectBindTrim_True}), kField<tCDPerfectBindMode>, OneOf(Is({ePDLPerfectBindMode_None})),
        ePDLPerfectBindMode_Blank),
};

}  // namespace

// ---------------------------------------------------------------------------
// The shared step.
// ---------------------------------------------------------------------------

void CoverTrayMediaTest(const SetterContext& ctx, int tray) {
    PDCoreData& r = ctx.record;
    if (tray < 1 || tray > static_cast<int>(kPDPaperTrayCount)) return;
    if (r.PerfectBindMode.Get() == ePDLPerfectBindMode_None) return;
    if (r.PerfectBindTray.Get() != tray - 1) return;
    if (IsMediaDataAllowed(PDGetMediaData(static_cast<ePDLInputSlot>(tray), r),
                           eMediaDataConstraintList_PerfectBindCover))
        return;

    // The user's own choice of tray stays; the paper in it goes instead.
    if (ctx.IsOrigin<tCDPerfectBindTray>()) {
        PDVisitMediaTray(tray, [&](auto group) { ClearTrayMedia<decltype(group)>(ctx); });
        return;
    }
    SetEx<tCDPerfectBindTray>(ctx, tray == 1 ? ePDLPerfectBindTray_Tray2 : ePDLPerfectBindTray_Tray1);
}

// ---------------------------------------------------------------------------
// The bodies.
// ---------------------------------------------------------------------------

void RunRules(RulesOf<tCDPerfectBindMode>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDPerfectBindMode>, kModeRows);
    RunPaperChecks<tCDPerfectBindMode>(ctx);
    RunMediaChecks<tCDPerfectBindMode>(ctx);
    CoverTrayMediaTests(ctx);
}

void RunRules(RulesOf<tCDPerfectBindTray>, const SetterContext& ctx, const SetValues& values) {
    // The tray really stored, then the paper of the inserter and feeder trays.
    StoreTrayForCover(ctx, values.requested);
    RunPaperChecks<tCDPerfectBindTray>(ctx);

    // The mode and the other covers, the paper name, the cover tray's media.
    RunRows(ctx, kField<tCDPerfectBindTray>, kTrayRows);
    ClearPaperNameOffPaperTrays(ctx, values.requested);
    CoverTrayMediaTests(ctx);
}

void RunRules(RulesOf<tCDPerfectBindDuplex>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDPerfectBindDuplex>, kDuplexRows);
}

void RunRules(RulesOf<tCDPerfectBindTrim>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDPerfectBindTrim>, kTrimRows);
}

void RunRules(RulesOf<tCDPerfectBindPaperName>, const SetterContext& ctx, const SetValues&) {
    const PDCoreData& r = ctx.record;
    if (IsPaperNameEmpty(r)) return;
    const int64_t tray = r.PerfectBindTray.Get();
    if (tray < ePDLPerfectBindTray_PITray1 || tray > ePDLPerfectBindTray_PBTray) return;
    SetUnlessOrigin<tCDPerfectBindTray>(ctx, ePDLPerfectBindTray_Tray1);
}

}  // namespace constraints_detail
