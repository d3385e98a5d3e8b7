// The three check blocks that rule bodies share (the paper-size test, the
// target-size refit and the tray media test) and what they ask of the
// current tray.
#pragma once

#include "constraints/constraints-lists.h"
#include "constraints/constraints-private.h"
#include "record/record-trays.h"

// The media of the tray that InputSlot selects.
PDMediaData PDGetCurrentMediaData(const PDCoreData& record);

// True when field is, by address, one of the four media fields of the tray
// that InputSlot selects (the automatic tray's for Auto).
bool MediaDataForCurrentTrayChanged(const CDTrait& field, const PDCoreData& record);

namespace constraints_detail {

// Paper-size test with list N: when the final page size fails N, turn the
// binding to the best other side if that side passes; else leave it.
void PaperSizeTest(const SetterContext& ctx, ePaperSizeConstraintListType list);

// Target-size refit with list N: when the final page size fails N, choose
// the best matching target paper size. Skipped for page-size origins.
void TargetSizeRefit(const SetterContext& ctx, ePaperSizeConstraintListType list,
                     eBestSizeFlags flags = static_cast<eBestSizeFlags>(1));

// The common part of the tray media test: returns true when feature X must
// fall back because the change began at the tray or its media; otherwise
// it has moved the job to the automatic tray (clearing the automatic
// tray's failing media) or found nothing to do, and returns false.
bool TrayMediaTestMustFallBack(const SetterContext& ctx, eMediaDataConstraintListType list);

// Tray media test with list N and fallback r for feature X.
template <class X>
void TrayMediaTest(const SetterContext& ctx, eMediaDataConstraintListType list,
                   typename X::tConstParameter fallback) {
    if (TrayMediaTestMustFallBack(ctx, list)) SetUnlessOrigin<X>(ctx, fallback);
}

// ---------------------------------------------------------------------------
// Checks as data: while the feature holds `value`, the paper-size test and
// the target-size refit run with a paper-size list, or the tray media test
// with a media list.
// ---------------------------------------------------------------------------

struct PaperCheck {
    int value;
    ePaperSizeConstraintListType list;
};

struct MediaCheck {
    int value;
    eMediaDataConstraintListType list;
};

// Runs the paper-size test and then the target-size refit of each entry in
// order, each only while feature X holds the entry's value.
template <class X, std::size_t N>
void RunPaperChecks(const SetterContext& ctx, const PaperCheck (&checks)[N]) {
    for (const PaperCheck& c : checks) {
        if (X::In(ctx.record).Get() == c.value) PaperSizeTest(ctx, c.list);
        if (X::In(ctx.record).Get() == c.value) TargetSizeRefit(ctx, c.list);
    }
}

// Runs the tray media test of each entry in order, falling back to
// `fallback`, each only while feature X holds the entry's value.
template <class X, std::size_t N>
void RunMediaChecks(const SetterContext& ctx, const MediaCheck (&checks)[N],
                    typename X::tConstParameter fallback) {
    for (const MediaCheck& c : checks) {
        if (X::In(ctx.record).Get() == c.value) TrayMediaTest<X>(ctx, c.list, fallback);
    }
}

}  // namespace constraints_detail
