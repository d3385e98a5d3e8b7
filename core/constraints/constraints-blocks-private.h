// The three check blocks that rule bodies share (the paper-size test, the
// target-size refit and the tray media test) and what they ask of the
// current tray.
#pragma once

#include "constraints/constraints-check-table-private.h"
#include "constraints/constraints-lists.h"
#include "constraints/constraints-private.h"
#include "record/record-trays.h"

// The media of the tray that InputSlot selects.
PDMediaData PDGetCurrentMediaData(const PDCoreData& record);

// True when field is, by address, one of the four media fields of the tray
// that InputSlot selects (the automatic tray's for Auto).
bool MediaDataForCurrentTrayChanged(const CDTrait& field, const PDCoreData& record);

namespace constraints_detail {

// Paper-size test with `list`: when the final page size fails it, turn the
// binding to the best other side if that side passes; else leave it.
void PaperSizeTest(const SetterContext& ctx, ePaperSizeConstraintListType list);

// Target-size refit with `list`: when the final page size fails it, choose
// the best matching target paper size. Skipped for page-size origins.
void TargetSizeRefit(const SetterContext& ctx, ePaperSizeConstraintListType list,
                     eBestSizeFlags flags = eBestSizeFlags_FourStandard);

// The common part of the tray media test: returns true when feature X must
// fall back because the change began at the tray or its media; otherwise
// it has moved the job to the automatic tray (clearing the automatic
// tray's failing media) or found nothing to do, and returns false.
bool TrayMediaTestMustFallBack(const SetterContext& ctx, eMediaDataConstraintListType list);

// Tray media test with `list`, feature X falling back to `fallback`.
template <class X>
void TrayMediaTest(const SetterContext& ctx, eMediaDataConstraintListType list,
                   typename X::tConstParameter fallback) {
    if (TrayMediaTestMustFallBack(ctx, list)) SetUnlessOrigin<X>(ctx, fallback);
}

// ---------------------------------------------------------------------------
// A feature's own rows of the check tables (constraints-check-table-private.h).
// ---------------------------------------------------------------------------

// Runs the paper-size test and then the target-size refit of each
// paper-size row of feature X, each only while X holds the row's value.
template <class X>
void RunPaperChecks(const SetterContext& ctx, eBestSizeFlags flags = eBestSizeFlags_FourStandard) {
    ForEachCheckOf<X>(kPaperSizeChecks, [&](const PaperSizeCheck& c) {
        if (X::In(ctx.record).Get() == c.value) PaperSizeTest(ctx, c.list);
        if (X::In(ctx.record).Get() == c.value) TargetSizeRefit(ctx, c.list, flags);
    });
}

// Runs the tray media test of each media row of feature X, falling back to
// the row's reset value, each only while X holds the row's value.
template <class X>
void RunMediaChecks(const SetterContext& ctx) {
    ForEachCheckOf<X>(kMediaChecks, [&](const MediaCheck& c) {
        if (X::In(ctx.record).Get() != c.value) return;
        TrayMediaTest<X>(ctx, c.list, static_cast<typename X::tConstParameter>(c.reset));
    });
}

// The same for the media rows of X whose value is `value` alone.
template <class X>
void RunMediaChecks(const SetterContext& ctx, int64_t value) {
    ForEachCheckOf<X>(kMediaChecks, [&](const MediaCheck& c) {
        if (c.value != value || X::In(ctx.record).Get() != c.value) return;
        TrayMediaTest<X>(ctx, c.list, static_cast<typename X::tConstParameter>(c.reset));
    });
}

}  // namespace constraints_detail
