// Rule bodies of resolution, print quality and screening.
//
// The record keeps two screening sets: the one in use and the one kept for
// the resolution not selected. Changing the resolution swaps them, the set
// in use through its own bodies (so its rules run and it is reported), the
// kept set written directly (it is never shown, so never reported).
#include <cstring>

#include "constraints/constraints-quality-rules-private.h"

namespace constraints_detail {

namespace {

// ---------------------------------------------------------------------------
// Value sets shared by the tables.
// ---------------------------------------------------------------------------

constexpr ValueSet kSmoothingOn = Is({ePDLSmoothing_Dark, ePDLSmoothing_Medium, ePDLSmoothing_Light});
constexpr ValueSet kReducedQuality = Is({ePDLPrintQuality_Draft, ePDLPrintQuality_TonerSave});
constexpr ValueSet kImageProcessingNotNormal =
    Is({ePDLImageProcessing_Level1, ePDLImageProcessing_Level2, ePDLImageProcessing_Level3,
        ePDLImageProcessing_Level4, ePDLImageProcessing_Level5, ePDLImageProcessing_Heavy});
constexpr ValueSet kThinningOn = Between(ePDLThinning_Level1, ePDLThinning_Level4);
// Every screen angle but 45 degrees.
constexpr ValueSet kAngleNot45 = Between(0, ePDLScreenAngle_Count - 1) & ~Is({ePDLScreenAngle_45});

// ---------------------------------------------------------------------------
// The tables.
// ---------------------------------------------------------------------------

constexpr RuleRow kResolutionRows[] = {
    Row(Is({ePDLResolution_1200dpi}), kField<tCDSmoothing>, OneOf(kSmoothingOn), ePDLSmoothing_None),
    Row(Is({ePDLResolution_600dpi}), kField<tCDCopyProtection>, OneOf(Is({ePDLCopyProtection_True})),
        ePDLCopyProtection_False),
};

constexpr RuleRow kSmoothingRows[] = {
    Row(kSmoothingOn, kField<tCDResolution>, OneOf(Is({ePDLResolution_1200dpi})), ePDLResolution_600dpi),
};

constexpr RuleRow kCopyProtectionRows[] = {
    Row(Is({ePDLCopyProtection_True}), kField<tCDResolution>, OneOf(Is({ePDLResolution_600dpi})),
        ePDLResolution_1200dpi),
};

constexpr RuleRow kPrintQualityRows[] = {
    Row(kReducedQuality, kField<tCDImageProcessing>, OneOf(kImageProcessingNotNormal),
        ePDLImageProcessing_Normal),
};

constexpr RuleRow kImageProcessingRows[] = {
    Row(kImageProcessingNotNormal, kField<tCDPrintQuality>, OneOf(kReducedQuality), ePDLPrintQuality_Normal),
};

constexpr RuleRow kThinningRows[] = {
    Row(kThinningOn, kField<tCDScreenAngle>, OneOf(kAngleNot45), ePDLScreenAngle_45),
};

constexpr RuleRow kScreenAngleRows[] = {
    Row(kAngleNot45, kField<tCDThinning>, OneOf(kThinningOn), ePDLThinning_None),
};

// ---------------------------------------------------------------------------
// The exchange of the two screening sets.
// ---------------------------------------------------------------------------

// One one-byte pair: the value in use takes the kept one through its body,
// with no origin test; the kept one takes the old value directly.
template <class InUse, class Kept>
void ExchangeByte(const SetterContext& ctx) {
    const auto previous = InUse::In(ctx.record).Get();
    SetEx<InUse>(ctx, Kept::In(ctx.record).Get());
    Kept::In(ctx.record).Set(previous);
}

// The tone curves: texts of one size, the old one cut as every text store
// cuts it.
void ExchangeToneCurves(const SetterContext& ctx) {
    char previous[sizeof(tCDToneCurve)];
    std::memcpy(previous, ctx.record.ToneCurve.text, sizeof previous);
    previous[sizeof previous - 1] = '\0';
    SetEx<tCDToneCurve>(ctx, ctx.record.OtherToneCurve.text);
    char* kept = ctx.record.OtherToneCurve.text;
    const std::size_t n = ::strnlen(previous, sizeof(tCDOtherToneCurve) - 1);
    std::memcpy(kept, previous, n);
    std::memset(kept + n, 0, sizeof(tCDOtherToneCurve) - n);
}

}  // namespace

void RunRules(RulesOf<tCDResolution>, const SetterContext& ctx, const SetValues& values) {
    // The screening for the other resolution comes into use.
    if (values.requested != values.previous) {
        ExchangeByte<tCDScreening, tCDOtherScreening>(ctx);
        ExchangeByte<tCDScreenFreq, tCDOtherScreenFreq>(ctx);
        ExchangeByte<tCDScreenAngle, tCDOtherScreenAngle>(ctx);
        ExchangeByte<tCDScreenDot, tCDOtherScreenDot>(ctx);
        ExchangeToneCurves(ctx);
    }
    RunRows(ctx, kField<tCDResolution>, kResolutionRows);
}

void RunRules(RulesOf<tCDSmoothing>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDSmoothing>, kSmoothingRows);
}

void RunRules(RulesOf<tCDCopyProtection>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDCopyProtection>, kCopyProtectionRows);
}

void RunRules(RulesOf<tCDPrintQuality>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDPrintQuality>, kPrintQualityRows);
}

void RunRules(RulesOf<tCDImageProcessing>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDImageProcessing>, kImageProcessingRows);
}

void RunRules(RulesOf<tCDThinning>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDThinning>, kThinningRows);
}

void RunRules(RulesOf<tCDScreenAngle>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDScreenAngle>, kScreenAngleRows);
}

}  // namespace constraints_detail
