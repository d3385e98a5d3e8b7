// Rule bodies of the job's security, numbering and image-shift switches,
// the custom target width and the page-specific trays.
#include <cstring>

#include "constraints/constraints-checks-private.h"
#include "constraints/constraints-workflow-rules-private.h"
#include "record/record-page-lists.h"
#include "record/record-trays.h"

namespace constraints_detail {

namespace {

// ---------------------------------------------------------------------------
// Numbering and image shift: tables.
// ---------------------------------------------------------------------------

constexpr RuleRow kPageNumberingModeRows[] = {
    Row(Is({ePDLPageNumberingMode_Off}), kField<tCDPageNumberingStartPage>, AnyBut(1), 1),
    Row(Is({ePDLPageNumberingMode_Off}), kField<tCDPageNumberingStartingNumber>, AnyBut(1), 1),
};

constexpr RuleRow kSetNumberingModeRows[] = {
    Row(Is({ePDLSetNumberingMode_Off}), kField<tCDSetNumberingStartingNumber>, AnyBut(1), 1),
};

// ---------------------------------------------------------------------------
// Job passwords.
// ---------------------------------------------------------------------------

// A password counts as empty when its first and last bytes are both zero:
// a field whose last byte is set holds something, whatever its first.
template <class T>
bool IsEmptyPassword(const PDCoreData& r) {
    // Only the two end bytes are read, so a zero first byte with a set last byte counts as filled,
    // and bytes between them are never looked at.
    const char* text = T::In(r).text;
    return text[0] == '\0' && text[T::kWidth - 1] == '\0';
}

// Empties a password that holds something; no origin test.
template <class T>
void EmptyPassword(const SetterContext& ctx) {
    // A field that is already empty is left alone, so the setter runs only when there is something
    // to remove.
    if (!IsEmptyPassword<T>(ctx.record)) SetEx<T>(ctx, "");
}

// Gives an empty password the default text; no origin test.
template <class T>
void RefillPassword(const SetterContext& ctx) {
    if (!IsEmptyPassword<T>(ctx.record)) return;
    // A descriptor may have no default text; the null pointer is swapped for an empty string
    // before it reaches SetEx.
    const char* text = T::Descriptor().defaultText;
    SetEx<T>(ctx, text ? text : "");
}

// ---------------------------------------------------------------------------
// Image shift: the signed shifts.
// ---------------------------------------------------------------------------

template <class T>
void ResetShift(const SetterContext& ctx) {
    // Shifts are signed, so the test is for any value but 0: -5 is reset just as 5 is.
    if (T::In(ctx.record).Get() != 0) SetUnlessOrigin<T>(ctx, 0);
}

// ---------------------------------------------------------------------------
// Page-specific trays: one entry's rules.
// ---------------------------------------------------------------------------

bool IsInserterTray(uint8_t source) { return source >= ePDLPPSSource_PITray1 && source <= ePDLPPSSource_PFUTray3; }

// The same five folds as kSingleFolds in constraints-value-sets-private.h, but defined separately:
// a change to one set does not reach the other.
constexpr ValueSet kSheetFolds = Is(
    {ePDLFold_CenterFold, ePDLFold_LetterFold, ePDLFold_ZigZag, ePDLFold_DoubleParallel, ePDLFold_GateFold});
constexpr ValueSet kFoldsAnInserterKeeps =
    Is({ePDLFold_None, ePDLFold_ZFold1, ePDLFold_ZFold2, ePDLFold_MultiCenterFold});
// Narrower than the inserter set by ePDLFold_MultiCenterFold: that fold survives an entry fed from
// an inserter, but not one with its own punch or staple setting.
constexpr ValueSet kFoldsAFinishKeeps = Is({ePDLFold_None, ePDLFold_ZFold1, ePDLFold_ZFold2});

// A ValueSet holds one bit per enumeration value: a fold of value 3 is in the set when bit 3 is
// set. The value must stay below the width of ValueSet for the shift to be valid.
bool FoldIn(const PDCoreData& r, ValueSet set) { return (set >> r.Fold.Get()) & 1; }

// Each test reads the fold from the record again, so it sees what the tests before it left. Once
// the fold is None no later test matches, because None is in both keep sets and outside
// kSheetFolds.
void ApplyFoldRules(const SetterContext& ctx, const PDTrayData& e) {
    if (ctx.IsOrigin<tCDFold>()) return;
    const PDCoreData& r = ctx.record;
    const bool inserter = IsInserterTray(e.Source);
    // When the page-specific trays are themselves the origin, all five sheet folds go, whatever
    // the source. The stitch and trim exception below therefore matters only for other origins.
    if (ctx.IsOrigin<tCDPageSpecificTrays>() && FoldIn(r, kSheetFolds)) SetEx<tCDFold>(ctx, ePDLFold_None);
    if (inserter && !FoldIn(r, kFoldsAnInserterKeeps)) SetEx<tCDFold>(ctx, ePDLFold_None);
    if (!inserter && r.Fold.Get() != ePDLFold_None) {
        // A center fold may stay beside a paper-tray entry if the job is stitched or trimmed;
        // either one is enough.
        const bool unboundCenterFold = r.Fold.Get() == ePDLFold_CenterFold &&
                                       r.Stitch.Get() != ePDLStitch_True && r.Trim.Get() != ePDLTrim_True;
        // Center fold is left out because the line above decides it. A letter fold goes even when
        // the job is stitched, while Z-folds and the multi center fold match neither condition.
        const bool otherSheetFold = FoldIn(r, kSheetFolds) && r.Fold.Get() != ePDLFold_CenterFold;
        if (unboundCenterFold || otherSheetFold) SetEx<tCDFold>(ctx, ePDLFold_None);
    }
    // Every value but SameAsBody counts here, not just those from 2holes upwards as in the face-up
    // rules.
    if (e.Punch != ePDLPPSPunch_SameAsBody && !FoldIn(r, kFoldsAFinishKeeps)) SetEx<tCDFold>(ctx, ePDLFold_None);
    if (e.Staple != ePDLPPSStaple_SameAsBody && !FoldIn(r, kFoldsAFinishKeeps)) SetEx<tCDFold>(ctx, ePDLFold_None);
}

void ApplyNto1Rules(const SetterContext& ctx, const PDTrayData& e) {
    if (ctx.IsOrigin<tCDNto1>()) return;
    const bool conflicts[] = {IsInserterTray(e.Source), e.Punch != ePDLPPSPunch_SameAsBody,
                              e.Staple != ePDLPPSStaple_SameAsBody};
    // N-to-1 is read again for each conflict, so an entry with both an inserter source and its own
    // staple setting switches it off once, not twice.
    for (bool conflict : conflicts) {
        if (conflict && ctx.record.Nto1.Get() == ePDLNto1_True) SetEx<tCDNto1>(ctx, ePDLNto1_False);
    }
}

// The job punches as the entry does, when the job punches at all.
void ApplyPunchRules(const SetterContext& ctx, const PDTrayData& e) {
    if (ctx.IsOrigin<tCDPunch>() || ctx.record.Punch.Get() == ePDLPunch_None) return;
    // Values outside the punching range have no job counterpart and leave the job's punch as it
    // is.
    if (e.Punch < ePDLPPSPunch_2holes || e.Punch > ePDLPPSPunch_GBCStreampunch) return;
    // Maps by distance from 2holes: an entry value two above ePDLPPSPunch_2holes becomes
    // ePDLPunch_2holes + 2. Both enumerations must therefore list the punch kinds in the same
    // order without gaps.
    const auto punch = static_cast<uint8_t>(ePDLPunch_2holes + (e.Punch - ePDLPPSPunch_2holes));
    if (ctx.record.Punch.Get() != punch) SetEx<tCDPunch>(ctx, punch);
}

void ApplyPerfectBindRules(const SetterContext& ctx, const PDTrayData& e) {
    const PDCoreData& r = ctx.record;
    if (ctx.IsOrigin<tCDPerfectBindMode>() || r.PerfectBindMode.Get() == ePDLPerfectBindMode_None) return;
    // The two trays come from different enumerations, so both are converted to a common one before
    // they are compared.
    const bool sameTray = PDConvertTray(static_cast<ePDLPerfectBindTray>(r.PerfectBindTray.Get())) ==
                          PDConvertTray(static_cast<ePDLPPSSource>(e.Source));
    if (sameTray) SetEx<tCDPerfectBindMode>(ctx, ePDLPerfectBindMode_None);
    // An entry set to SameAsBody takes over the job's punch, so it conflicts with binding only
    // when the job punches. The staple test below works the same way.
    const bool punches = e.Punch >= ePDLPPSPunch_2holes ||
                         (e.Punch == ePDLPPSPunch_SameAsBody && r.Punch.Get() != ePDLPunch_None);
    if (punches) SetEx<tCDPerfectBindMode>(ctx, ePDLPerfectBindMode_None);
    const bool staples = e.Staple >= ePDLPPSStaple_1StapleLeft ||
                         (e.Staple == ePDLPPSStaple_SameAsBody && r.Staple.Get() != ePDLStaple_None);
    if (staples) SetEx<tCDPerfectBindMode>(ctx, ePDLPerfectBindMode_None);
}

// Only the entry's own punch and staple are tested; the job's settings are not consulted, unlike
// in the perfect-binding rules.
void ApplyFaceUpRules(const SetterContext& ctx, const PDTrayData& e) {
    if (ctx.IsOrigin<tCDFaceUp>() || ctx.record.FaceUp.Get() == ePDLFaceUp_False) return;
    if (e.Punch >= ePDLPPSPunch_2holes) SetEx<tCDFaceUp>(ctx, ePDLFaceUp_False);
    if (e.Staple >= ePDLPPSStaple_1StapleLeft) SetEx<tCDFaceUp>(ctx, ePDLFaceUp_False);
}

void ApplyEntryRules(const SetterContext& ctx, const PDTrayData& e) {
    PDCoreData& r = ctx.record;
    // Used for both kinds of cover: the paper-tray cover yields whatever the entry's source, the
    // inserted cover only when the entry is fed from an inserter too.
    const bool blankBeforeFirst = e.PrintType == ePDLPPSPrintType_InsertBlankBeforeFstPage;

    // A blank sheet before the first page takes the front cover's place.
    if (blankBeforeFirst && r.FrontCoverTray.Get() != ePDLFrontCoverTray_None)
        SetUnlessOrigin<tCDFrontCoverTray>(ctx, ePDLFrontCoverTray_None);
    ApplyFoldRules(ctx, e);
    ApplyNto1Rules(ctx, e);
    // Group becomes Sort only when the trays are the origin; rules started by another setting
    // leave collation alone.
    if (ctx.IsOrigin<tCDPageSpecificTrays>() && r.Collate.Get() == ePDLCollate_Group)
        SetUnlessOrigin<tCDCollate>(ctx, ePDLCollate_Sort);
    ApplyPunchRules(ctx, e);
    ApplyPerfectBindRules(ctx, e);
    if (r.PIFrontCoverTray.Get() != ePDLPIFrontCoverTray_None && blankBeforeFirst && IsInserterTray(e.Source))
        SetUnlessOrigin<tCDPIFrontCoverTray>(ctx, ePDLPIFrontCoverTray_None);
    ApplyFaceUpRules(ctx, e);
}

}  // namespace

// The mode is read from the record and the values argument is ignored, so the new mode must be
// stored before these rules run.
void RunRules(RulesOf<tCDEnhancedSecurity>, const SetterContext& ctx, const SetValues&) {
    switch (ctx.record.EnhancedSecurity.Get()) {
        case ePDLEnhancedSecurity_On:
            EmptyPassword<tCDWaitModePassword>(ctx);
            EmptyPassword<tCDUserAuthentificationPassword>(ctx);
            return;
        case ePDLEnhancedSecurity_Off:
            RefillPassword<tCDWaitModePassword>(ctx);
            // On does not empty this password, but Off still refills it if it is empty.
            RefillPassword<tCDAccountTrackPassword>(ctx);
            RefillPassword<tCDUserAuthentificationPassword>(ctx);
            return;
        default:
            return;
    }
}

void RunRules(RulesOf<tCDPageNumberingMode>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDPageNumberingMode>, kPageNumberingModeRows);
}

void RunRules(RulesOf<tCDSetNumberingMode>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDSetNumberingMode>, kSetNumberingModeRows);
}

void RunRules(RulesOf<tCDImageShiftType>, const SetterContext& ctx, const SetValues&) {
    if (ctx.record.ImageShiftType.Get() != ePDLImageShiftType_Off) return;
    ResetShift<tCDHorizontalShift>(ctx);
    ResetShift<tCDVerticalShift>(ctx);
    ResetShift<tCDHorizontalShiftBack>(ctx);
    ResetShift<tCDVerticalShiftBack>(ctx);
    if (ctx.record.ShiftFrontBack.Get() == ePDLShiftFrontBack_True)
        SetUnlessOrigin<tCDShiftFrontBack>(ctx, ePDLShiftFrontBack_False);
}

void RunRules(RulesOf<tCDCustomTargetPaperSizeWidth>, const SetterContext& ctx, const SetValues&) {
    CheckPageSizeConstraints(false, ctx);
    CheckFullBleedConstraints(ctx);
}

void RunRules(RulesOf<tCDPageSpecificTrays>, const SetterContext& ctx, const SetValues&) {
    PDTraysList entries;
    PDDecodeToList(ctx.record.PageSpecificTrays.bytes, sizeof(tCDPageSpecificTrays), entries, false);
    // Entries run in list order on the one job record, each seeing what earlier ones changed. If
    // two entries punch differently, the later one is applied last and decides the job's punch.
    for (const PDTraysEntry& entry : entries) ApplyEntryRules(ctx, entry.Data);
}

}  // namespace constraints_detail
