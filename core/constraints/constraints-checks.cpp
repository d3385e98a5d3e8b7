// The checks that bring a record back in line after a change of the page,
// the paper or a tray's media, and the decisions they lean on: whether a
// binding side may be taken, which target paper size fits, which tray can
// hold a perfect-bind cover.
#include "constraints/constraints-checks.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <type_traits>

#include "constraints/constraints-blocks-private.h"
#include "constraints/constraints-check-table-private.h"
#include "constraints/constraints-checks-private.h"
#include "constraints/constraints-private.h"
#include "record/record-groups.h"
#include "record/record-tab-fonts.h"

namespace {

using constraints_detail::SetterContext;

// ---------------------------------------------------------------------------
// Local constants
// ---------------------------------------------------------------------------

// The value GetBestNormalPerfectBindTray returns when no tray qualifies.
constexpr ePDLPerfectBindTray kNoPerfectBindTray = ePDLPerfectBindTray_Count;

// Margin hints: the page must be printed full bleed, or cannot be.
constexpr uint32_t kMarginHintFullBleed = 1;
constexpr uint32_t kMarginHintNoFullBleed = 2;

// ---------------------------------------------------------------------------
// Small helpers
// ---------------------------------------------------------------------------

ePDLBinding BestOtherBindingSide(const PDCoreData& r) {
    return PDGetBestOtherBindingSide(static_cast<ePDLBinding>(r.Binding.Get()),
                                     static_cast<ePDLStaple>(r.Staple.Get()),
                                     static_cast<ePDLImposDir>(r.ImposDir.Get()));
}

// Page size of a final page size; anything beyond the list is custom.
ePDLPageSize PageSizeOf(const PDFinalPageSize& size) {
    if (size.pageSize >= ePDLPageSize_Count) return static_cast<ePDLPageSize>(ePDLPageSize_Custom);
    return static_cast<ePDLPageSize>(size.pageSize);
}

// True when feature T holds the same value in both records: numbers by
// value, texts as zero-terminated texts (a text of `a` without terminator
// differs from everything), lists as raw bytes.
template <class T>
bool SameField(const PDCoreData& a, const PDCoreData& b) {
    const T& fa = T::In(a);
    const T& fb = T::In(b);
    if constexpr (T::kKind == PDFieldKind::Text || T::kKind == PDFieldKind::NamedText) {
        if (fa.text[T::kWidth - 1] != 0) return false;
        return std::strncmp(fa.text, fb.text, T::kWidth) == 0;
    } else if constexpr (T::kKind == PDFieldKind::List) {
        return std::memcmp(fa.bytes, fb.bytes, T::kWidth) == 0;
    } else {
        return fa.Get() == fb.Get();
    }
}

// True when the two records differ in no feature but Binding.
bool OnlyBindingDiffers(const PDCoreData& a, const PDCoreData& b) {
    bool same = true;
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if constexpr (!std::is_same_v<T, tCDBinding>) {
            if (same) same = SameField<T>(a, b);
        }
    });
    return same;
}

// True when the record's page printed on target passes `list`, with the
// current binding side or, unless the change began at Binding, with the
// best other side tried on a scratch copy.
bool TargetPasses(const PDCoreData& r, ePaperSizeConstraintListType list, ePDLTargetPaperSize target,
                  const CDTrait& origin) {
    if (IsPageSizeAllowed(GetFinalPageSizeForTarget(r, target), list)) return true;
    if (PDIsField<tCDBinding>(r, origin)) return false;

    auto copy = std::make_unique<PDCoreData>(r);
    ConstrainedSet<tCDBinding>(*copy, BestOtherBindingSide(r), nullptr, nullptr);
    return IsPageSizeAllowed(GetFinalPageSizeForTarget(*copy, target), list);
}

// Auto, then each candidate in order; the first that passes, else fallback.
template <std::size_t N>
ePDLTargetPaperSize FirstPassing(const PDCoreData& r, ePaperSizeConstraintListType list,
                                 const ePDLTargetPaperSize (&candidates)[N], ePDLTargetPaperSize fallback,
                                 const CDTrait& origin) {
    if (TargetPasses(r, list, ePDLTargetPaperSize_Auto, origin)) return ePDLTargetPaperSize_Auto;
    for (ePDLTargetPaperSize candidate : candidates) {
        if (TargetPasses(r, list, candidate, origin)) return candidate;
    }
    return fallback;
}

// Paper region of the page: that of the final page size, else of PageSize,
// else of the locale's default page size.
uint32_t RegionOf(const PDCoreData& r) {
    uint32_t region = PDGetPaperRegion(PageSizeOf(PDGetFinalPageSize(r)));
    if (region == 0) region = PDGetPaperRegion(static_cast<ePDLPageSize>(r.PageSize.Get()));
    if (region == 0) region = PDGetPaperRegion(PDGetDefaultPageSize(ePDLDefaultRequester_Core));
    return region;
}

// The wide target sizes in the order they are tried, the wide form of the
// page size (or the region's base) first; that first one when none passes.
ePDLTargetPaperSize BestWideTargetPaperSize(const PDCoreData& r, ePaperSizeConstraintListType list,
                                            bool inchRegion, const CDTrait& origin) {
    const ePDLPageSize wide = PDPageSizeToWidePageSize(static_cast<ePDLPageSize>(r.PageSize.Get()));
    const ePDLPageSize base = inchRegion ? ePDLPageSize_JVLetterW : ePDLPageSize_JVA4W;
    const ePDLTargetPaperSize first = PDPageSizeToTargetPaperSize(PDIsWidePaper(wide) ? wide : base);

    const ePDLTargetPaperSize inch[] = {first,
                                        ePDLTargetPaperSize_JVLetterW,
                                        ePDLTargetPaperSize_JVTabloidW,
                                        ePDLTargetPaperSize_JVA4W,
                                        ePDLTargetPaperSize_JVA3W,
                                        ePDLTargetPaperSize_JVA5W,
                                        ePDLTargetPaperSize_JVB4W,
                                        ePDLTargetPaperSize_JVB5W,
                                        ePDLTargetPaperSize_JVISOB4W,
                                        ePDLTargetPaperSize_JVISOB5W,
                                        ePDLTargetPaperSize_JVStatementW};
    const ePDLTargetPaperSize metric[] = {first,
                                          ePDLTargetPaperSize_JVA4W,
                                          ePDLTargetPaperSize_JVA3W,
                                          ePDLTargetPaperSize_JVLetterW,
                                          ePDLTargetPaperSize_JVTabloidW,
                                          ePDLTargetPaperSize_JVA5W,
                                          ePDLTargetPaperSize_JVB4W,
                                          ePDLTargetPaperSize_JVB5W,
                                          ePDLTargetPaperSize_JVISOB4W,
                                          ePDLTargetPaperSize_JVISOB5W,
                                          ePDLTargetPaperSize_JVStatementW};
    return inchRegion ? FirstPassing(r, list, inch, first, origin)
                      : FirstPassing(r, list, metric, first, origin);
}

// True when tray n (1..8) can hold the cover of a perfect-bound job.
bool IsUsablePerfectBindTray(const PDCoreData& r, unsigned n, const PDInstallableOptions* opts) {
    const PDMediaData media = PDGetMediaData(static_cast<ePDLInputSlot>(n), r);
    if (media.type == ePDLMediaType_Any || media.weight == ePDLMediaWeight_Any ||
        media.color == ePDLMediaColor_Any || media.prepunched == ePDLMediaPrepunched_Any) {
        return false;
    }
    if (!IsMediaDataAllowed(media, eMediaDataConstraintList_PerfectBindCover)) return false;
    return opts == nullptr ||
           !IsConstrainedToInstallableOptions<tCDPerfectBindTray>(static_cast<uint8_t>(n - 1), *opts);
}

// The tab-font check for one tab set.
template <class Set>
void CheckOneTabFont(const SetterContext& ctx) {
    using Orientation = typename Set::Orientation;
    using Font = typename Set::FontName;
    const PDCoreData& r = ctx.record;
    if (Orientation::In(r).Get() != ePDLTabOrientation_Vertical) return;
    if (CanHandleVerticalOrientation(Font::In(r).Get())) return;

    // The orientation just asked for wins over the font, and the other way.
    if (ctx.IsOrigin<Orientation>()) {
        constraints_detail::SetUnlessOrigin<Font>(ctx, GetValidVerticalFont());
    } else {
        constraints_detail::SetUnlessOrigin<Orientation>(ctx, ePDLTabOrientation_Normal);
    }
}

}  // namespace


// ---------------------------------------------------------------------------
// Decisions
// ---------------------------------------------------------------------------

bool IsLikePageSize(const PDCoreData& record, const CDTrait& field) {
    return PDIsField<tCDPageSize>(record, field) || PDIsField<tCDTargetPaperSize>(record, field) ||
           PDIsField<tCDOrientation>(record, field) || PDIsField<tCDCustomPageSizeWidth>(record, field) ||
           PDIsField<tCDCustomPageSizeHeight>(record, field) ||
           PDIsField<tCDCustomTargetPaperSizeWidth>(record, field) ||
           PDIsField<tCDCustomTargetPaperSizeHeight>(record, field);
}

bool IsBindingAllowed(ePDLBinding side, const PDCoreData& record, ePaperSizeConstraintListType list) {
    // The binding rules run on a scratch copy; a side that moves anything
    // else is not taken.
    PDCoreData copy = record;
    ConstrainedSet<tCDBinding>(copy, side, nullptr, nullptr);
    if (!OnlyBindingDiffers(record, copy)) return false;
    return IsPageSizeAllowed(PDGetFinalPageSize(copy), list);
}

PDFinalPageSize GetFinalPageSizeForTarget(const PDCoreData& record, ePDLTargetPaperSize target) {
    const PDCoreData& r = record;
    return PDGetFinalPageSize(
        static_cast<ePDLPageSize>(r.PageSize.Get()), r.CustomPageSizeWidth.Get(),
        r.CustomPageSizeHeight.Get(), r.PageSizeName.Get(), target, 0, 0, nullptr,
        static_cast<ePDLLayout>(r.Layout.Get()), static_cast<ePDLNUpCount>(r.NUpCount.Get()),
        static_cast<ePDLOrientation>(r.Orientation.Get()), static_cast<ePDLBinding>(r.Binding.Get()));
}

ePDLTargetPaperSize GetBestOfTwoTargetPaperSizes(const PDCoreData& record, ePaperSizeConstraintListType list,
                                                 ePDLTargetPaperSize a, ePDLTargetPaperSize b,
                                                 const CDTrait& origin) {
    const ePDLTargetPaperSize candidates[] = {a, b};
    return FirstPassing(record, list, candidates, a, origin);
}

ePDLTargetPaperSize GetBestOfFourTargetPaperSizes(const PDCoreData& record, ePaperSizeConstraintListType list,
                                                  ePDLTargetPaperSize a, ePDLTargetPaperSize b,
                                                  ePDLTargetPaperSize c, ePDLTargetPaperSize d,
                                                  const CDTrait& origin) {
    const ePDLTargetPaperSize candidates[] = {a, b, c, d};
    return FirstPassing(record, list, candidates, a, origin);
}

ePDLTargetPaperSize GetBestMatchingTargetPaperSize(const PDCoreData& record, eBestSizeFlags flags,
                                                   ePaperSizeConstraintListType list, const CDTrait& origin) {
    const bool inch = RegionOf(record) == 1;
    switch (flags) {
        case eBestSizeFlags_Standard:
            return inch ? GetBestOfTwoTargetPaperSizes(record, list, ePDLTargetPaperSize_Letter,
                                                       ePDLTargetPaperSize_A4, origin)
                        : GetBestOfTwoTargetPaperSizes(record, list, ePDLTargetPaperSize_A4,
                                                       ePDLTargetPaperSize_Letter, origin);
        case eBestSizeFlags_FourStandard:
            return inch ? GetBestOfFourTargetPaperSizes(record, list, ePDLTargetPaperSize_Letter,
                                                        ePDLTargetPaperSize_Tabloid, ePDLTargetPaperSize_A4,
                                                        ePDLTargetPaperSize_A3, origin)
                        : GetBestOfFourTargetPaperSizes(record, list, ePDLTargetPaperSize_A4,
                                                        ePDLTargetPaperSize_A3, ePDLTargetPaperSize_Letter,
                                                        ePDLTargetPaperSize_Tabloid, origin);
        case eBestSizeFlags_Wide:
            return BestWideTargetPaperSize(record, list, inch, origin);
        case eBestSizeFlags_Tab:
            return inch ? GetBestOfTwoTargetPaperSizes(record, list, ePDLTargetPaperSize_JVLetterTab,
                                                       ePDLTargetPaperSize_JVA4Tab, origin)
                        : GetBestOfTwoTargetPaperSizes(record, list, ePDLTargetPaperSize_JVA4Tab,
                                                       ePDLTargetPaperSize_JVLetterTab, origin);
        default:
            return ePDLTargetPaperSize_Auto;
    }
}

ePDLPerfectBindTray GetBestNormalPerfectBindTray(const PDCoreData& record, const PDInstallableOptions* opts,
                                                 ePDLPerfectBindTray preferred) {
    // The preferred tray at once; otherwise the first usable one.
    ePDLPerfectBindTray best = kNoPerfectBindTray;
    for (unsigned n = 1; n <= 8; ++n) {
        if (!IsUsablePerfectBindTray(record, n, opts)) continue;
        const auto tray = static_cast<ePDLPerfectBindTray>(n - 1);
        if (tray == preferred || preferred == kNoPerfectBindTray) return tray;
        if (best == kNoPerfectBindTray) best = tray;
    }

    // Blank covers can come from the binder's own tray.
    if (best == kNoPerfectBindTray && record.PerfectBindMode.Get() == ePDLPerfectBindMode_Blank) {
        return ePDLPerfectBindTray_PBTray;
    }
    return best;
}

// ---------------------------------------------------------------------------
// Checks, public forms
// ---------------------------------------------------------------------------

void CheckFullBleedConstraints(PDCoreData& record, const CDTrait& origin, ConstrainedChanges* changes,
                               const PDInstallableOptions* opts) {
    constraints_detail::CheckFullBleedConstraints(SetterContext{record, origin, changes, opts, 0});
}

void CheckPageSizeConstraints(bool noBindingChange, PDCoreData& record, const CDTrait& origin,
                              ConstrainedChanges* changes, const PDInstallableOptions* opts) {
    constraints_detail::CheckPageSizeConstraints(noBindingChange,
                                                 SetterContext{record, origin, changes, opts, 0});
}

void CheckMediaDataConstraints(PDCoreData& record, const CDTrait& origin, ConstrainedChanges* changes,
                               const PDInstallableOptions* opts) {
    constraints_detail::CheckMediaDataConstraints(SetterContext{record, origin, changes, opts, 0});
}

void CheckTabFontConstraint(PDCoreData& record, const CDTrait& origin, ConstrainedChanges* changes,
                            const PDInstallableOptions* opts) {
    constraints_detail::CheckTabFontConstraint(SetterContext{record, origin, changes, opts, 0});
}

// ---------------------------------------------------------------------------
// Checks inside a cascade
// ---------------------------------------------------------------------------

namespace constraints_detail {

void CheckFullBleedConstraints(const SetterContext& ctx) {
    const PDCoreData& r = ctx.record;
    if (ctx.IsOrigin<tCDFullBleed>()) return;
    const uint32_t hint = PDGetMarginHint(static_cast<ePDLPageSize>(r.PageSize.Get()),
                                          static_cast<ePDLTargetPaperSize>(r.TargetPaperSize.Get()),
                                          ePDLGetMarginType_FullBleedCheck);
    const auto fullBleed = r.FullBleed.Get();
    if (hint == kMarginHintFullBleed && fullBleed == ePDLFullBleed_False) {
        SetEx<tCDFullBleed>(ctx, ePDLFullBleed_True);
    } else if (hint == kMarginHintNoFullBleed && fullBleed == ePDLFullBleed_True) {
        SetEx<tCDFullBleed>(ctx, ePDLFullBleed_False);
    }
}

void CheckPageSizeConstraints(bool noBindingChange, const SetterContext& ctx) {
    const PDCoreData& r = ctx.record;
    for (const PaperSizeCheck& e : kPaperSizeChecks) {
        // Each entry reads the record as the entries before it left it.
        if (e.feature->get(r) != e.value) continue;
        const ePaperSizeConstraintListType list = e.list;
        if (IsPageSizeAllowed(PDGetFinalPageSize(r), list)) continue;

        // Turning the binding side is the gentler way out.
        if (!noBindingChange && !ctx.IsOrigin<tCDBinding>()) {
            const ePDLBinding side = BestOtherBindingSide(r);
            if (IsBindingAllowed(side, r, list)) {
                SetEx<tCDBinding>(ctx, side);
                continue;
            }
        }
        if (!ctx.IsOrigin(e.feature->field(r))) e.feature->set(ctx, e.reset);
    }
}

void CheckMediaDataConstraints(const SetterContext& ctx) {
    const PDCoreData& r = ctx.record;
    for (const MediaCheck& e : kMediaChecks) {
        // Each entry reads the record as the entries before it left it.
        if (e.feature->get(r) != e.value) continue;
        const eMediaDataConstraintListType list = e.list;
        if (IsMediaDataAllowed(PDGetCurrentMediaData(r), list)) continue;

        // Moving the job to the automatic tray is the gentler way out.
        if (!ctx.IsOrigin<tCDInputSlot>() &&
            IsMediaDataAllowed(PDGetMediaData(ePDLInputSlot_Auto, r), list)) {
            SetEx<tCDInputSlot>(ctx, ePDLInputSlot_Auto);
            continue;
        }

        // The reset keeps the caller's origin, so that the field the change
        // began at stays protected through the reset's own cascade.
        if (!ctx.IsOrigin(e.feature->field(r))) e.feature->set(ctx, e.reset);
    }
}

void CheckTabFontConstraint(const SetterContext& ctx) {
    PDForEachTabSet([&](auto set) { CheckOneTabFont<decltype(set)>(ctx); });
}

}  // namespace constraints_detail
