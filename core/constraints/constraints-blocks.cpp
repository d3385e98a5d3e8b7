// The check blocks that rule bodies share.
#include "constraints/constraints-blocks-private.h"
#include "constraints/constraints-checks.h"
#include "record/record-groups.h"
#include "record/record-paper.h"

namespace {

// Media data with one member taken from m and "any" in the other three.
PDMediaData OnlyMember(const PDMediaData& m, int member) {
    PDMediaData only{ePDLMediaType_Any, ePDLMediaWeight_Any, ePDLMediaColor_Any, ePDLMediaPrepunched_Any};
    switch (member) {
        case 0:
            only.type = m.type;
            break;
        case 1:
            only.weight = m.weight;
            break;
        case 2:
            only.color = m.color;
            break;
        default:
            only.prepunched = m.prepunched;
            break;
    }
    return only;
}

uint32_t Member(const PDMediaData& m, int member) {
    switch (member) {
        case 0:
            return m.type;
        case 1:
            return m.weight;
        case 2:
            return m.color;
        default:
            return m.prepunched;
    }
}

}  // namespace

PDMediaData PDGetCurrentMediaData(const PDCoreData& record) {
    return PDGetMediaData(static_cast<ePDLInputSlot>(record.InputSlot.Get()), record);
}

bool MediaDataForCurrentTrayChanged(const CDTrait& field, const PDCoreData& record) {
    bool changed = false;
    PDVisitMediaTray(record.InputSlot.Get(),
                     [&](auto tray) { changed = PDIsGroupField<decltype(tray)>(record, field); });
    return changed;
}

namespace constraints_detail {

void PaperSizeTest(const SetterContext& ctx, ePaperSizeConstraintListType list) {
    PDCoreData& r = ctx.record;
    if (ctx.IsOrigin<tCDBinding>()) return;
    if (IsPageSizeAllowed(PDGetFinalPageSize(r), list)) return;

    const ePDLBinding side = PDGetBestOtherBindingSide(static_cast<ePDLBinding>(r.Binding.Get()),
                                                       static_cast<ePDLStaple>(r.Staple.Get()),
                                                       static_cast<ePDLImposDir>(r.ImposDir.Get()));
    if (IsBindingAllowed(side, r, list)) SetEx<tCDBinding>(ctx, side);
}

void TargetSizeRefit(const SetterContext& ctx, ePaperSizeConstraintListType list, eBestSizeFlags flags) {
    PDCoreData& r = ctx.record;
    if (ctx.IsOrigin<tCDTargetPaperSize>() || IsLikePageSize(r, ctx.origin)) return;
    if (IsPageSizeAllowed(PDGetFinalPageSize(r), list)) return;
    SetEx<tCDTargetPaperSize>(ctx, GetBestMatchingTargetPaperSize(r, flags, list, ctx.origin));
}

bool TrayMediaTestMustFallBack(const SetterContext& ctx, eMediaDataConstraintListType list) {
    PDCoreData& r = ctx.record;
    if (IsMediaDataAllowed(PDGetCurrentMediaData(r), list)) return false;
    if (ctx.IsOrigin<tCDInputSlot>() || MediaDataForCurrentTrayChanged(ctx.origin, r)) return true;

    // Move the job to the automatic tray, judged on its media as they are now.
    const PDMediaData autoMedia = PDGetMediaData(ePDLInputSlot_Auto, r);
    const bool autoPasses = IsMediaDataAllowed(autoMedia, list);
    if (r.InputSlot.Get() != ePDLInputSlot_Auto) SetEx<tCDInputSlot>(ctx, ePDLInputSlot_Auto);
    if (autoPasses) return false;

    // Clear each set member of the automatic tray that fails on its own.
    // These four are not protected as origin: the origin is neither the
    // tray nor one of its media fields here.
    using Clear = void (*)(const SetterContext&);
    const Clear clear[] = {
        [](const SetterContext& c) { SetEx<PDAutoTray::Type>(c, ePDLMediaType_NoSet); },
        [](const SetterContext& c) { SetEx<PDAutoTray::Weight>(c, ePDLMediaWeight_NoSet); },
        [](const SetterContext& c) { SetEx<PDAutoTray::Color>(c, ePDLMediaColor_NoSet); },
        [](const SetterContext& c) { SetEx<PDAutoTray::Prepunched>(c, ePDLMediaPrepunched_False); },
    };
    for (int member = 0; member < 4; ++member) {
        if (Member(autoMedia, member) == 0) continue;
        if (!IsMediaDataAllowed(OnlyMember(autoMedia, member), list)) clear[member](ctx);
    }
    return false;
}

}  // namespace constraints_detail
