// The frame every setter body shares, the setters whose bodies hold no rule
// table, and the instantiation of both setters for every feature.
#include "constraints/constraints-setters.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "constraints/constraints-checks-private.h"
#include "constraints/constraints-private.h"
#include "constraints/constraints-rules-private.h"
#include "record/record-paper.h"

const CDTrait EmptyCDTrait{};

namespace constraints_detail {

namespace {

// Stores value into feature T's field in the record's byte order. A text
// or list whose source is the field itself is left as it is.
template <class T>
void Store(PDCoreData& record, typename T::tConstParameter value) {
    auto& field = T::In(record);
    if constexpr (T::kKind == PDFieldKind::Text || T::kKind == PDFieldKind::NamedText) {
        if (value == field.text) return;
        const std::size_t n = value ? ::strnlen(value, T::kWidth - 1) : 0;
        if (n) std::memmove(field.text, value, n);
        std::memset(field.text + n, 0, T::kWidth - n);
    } else if constexpr (T::kKind == PDFieldKind::List) {
        if (value == field.bytes) return;
        if (value)
            std::memmove(field.bytes, value, T::kWidth);
        else
            std::memset(field.bytes, 0, T::kWidth);
    } else {
        field.Set(value);
    }
}

// The field's value as a number, for bodies that keep it; 0 for texts.
template <class T>
int64_t NumberOf(const PDCoreData& record) {
    if constexpr (std::is_arithmetic_v<typename T::tConstParameter>) {
        return static_cast<int64_t>(T::In(record).Get());
    } else {
        (void)record;
        return 0;
    }
}

template <class T>
int64_t NumberOf(typename T::tConstParameter value) {
    if constexpr (std::is_arithmetic_v<typename T::tConstParameter>) {
        return static_cast<int64_t>(value);
    } else {
        (void)value;
        return 0;
    }
}

// The frame: keep the previous value, record the field, store, run rules.
template <class T>
void RunBody(const SetterContext& ctx, typename T::tConstParameter value) {
#ifndef NDEBUG
    if (ctx.depth > kMaxCascadeDepth) {
        std::fprintf(stderr, "constraint cascade deeper than %d at %s: the rule tables have a cycle\n",
                     kMaxCascadeDepth, T::kName);
        std::abort();
    }
#endif
    // A number that a body further up this cascade stores into the same
    // field means the rules have come full circle (the page size sends the
    // job from the automatic tray to Tray1, Tray1's media send it back):
    // storing it again would only start the same round once more.
    const CDTrait& field = T::In(ctx.record);
    if constexpr (std::is_arithmetic_v<typename T::tConstParameter>) {
        for (const CascadeStep* step = ctx.steps; step != nullptr; step = step->caller) {
            if (step->field == &field && step->value == NumberOf<T>(value)) return;
        }
    }

    const SetValues values{NumberOf<T>(value), NumberOf<T>(ctx.record)};
    if (ctx.changes) ctx.changes->push_back(ConstrainedData{&field});
    Store<T>(ctx.record, value);
    const CascadeStep step{&field, values.requested, ctx.steps};
    const SetterContext body{ctx.record, ctx.origin, ctx.changes, ctx.opts, ctx.depth, &step};
    RunRulesOf<T>(body, values);
}

}  // namespace

template <class T>
void SetEx(const SetterContext& ctx, typename T::tConstParameter value) {
    const SetterContext inner{ctx.record, ctx.origin, ctx.changes, ctx.opts, ctx.depth + 1, ctx.steps};
    RunBody<T>(inner, value);
}

void RunRows(const SetterContext& ctx, const FieldRef& self, const RuleRow* rows, std::size_t count) {
    const PDCoreData& r = ctx.record;
    for (std::size_t i = 0; i < count; ++i) {
        const RuleRow& row = rows[i];
        if (!row.when.Fires(self.get(r))) continue;
        if (row.whileField && !row.whileValues.Fires(row.whileField->get(r))) continue;
        if (ctx.IsOrigin(row.target->field(r))) continue;
        if (!row.fires.Fires(row.target->get(r))) continue;
        row.target->set(ctx, row.result);
    }
}

// ---------------------------------------------------------------------------
// Setters without rule tables: a check or two after the store.
// ---------------------------------------------------------------------------

namespace {

void PageSizeChecks(const SetterContext& ctx) {
    CheckPageSizeConstraints(false, ctx);
    CheckFullBleedConstraints(ctx);
}

}  // namespace

void RunRules(RulesOf<tCDCustomPageSizeWidth>, const SetterContext& ctx, const SetValues&) {
    PageSizeChecks(ctx);
}

void RunRules(RulesOf<tCDTargetPaperSize>, const SetterContext& ctx, const SetValues&) {
    PageSizeChecks(ctx);
}

void RunRules(RulesOf<tCDPageSize>, const SetterContext& ctx, const SetValues&) {
    PageSizeChecks(ctx);

    // A standard page on a wide target paper loses the target.
    const PDCoreData& r = ctx.record;
    const auto page = static_cast<ePDLPageSize>(r.PageSize.Get());
    const auto target = static_cast<ePDLTargetPaperSize>(r.TargetPaperSize.Get());
    if (PDIsWidePaper(page) || page == ePDLPageSize_Custom) return;
    if (!PDIsWidePaper(PDTargetPaperSizeToPageSize(target))) return;
    SetUnlessOrigin<tCDTargetPaperSize>(ctx, ePDLTargetPaperSize_Auto);
}

#define TAVEL_PREPUNCHED_CHECK(Tray)                                                               \
    void RunRules(RulesOf<tCDMediaPrepunched##Tray>, const SetterContext& ctx, const SetValues&) { \
        CheckMediaDataConstraints(ctx);                                                            \
    }
TAVEL_MEDIA_TRAYS(TAVEL_PREPUNCHED_CHECK)
#undef TAVEL_PREPUNCHED_CHECK

}  // namespace constraints_detail

// ---------------------------------------------------------------------------
// The public setter body, for every feature of the record.
// ---------------------------------------------------------------------------

template <class T>
void ConstrainedSetEx(PDCoreData& record, typename T::tConstParameter value, const CDTrait& origin,
                      ConstrainedChanges* changes, const PDInstallableOptions* opts) {
    const constraints_detail::SetterContext ctx{record, origin, changes, opts, 0};
    constraints_detail::RunBody<T>(ctx, value);
}

#define TAVEL_FEATURE(Name, Kind, Offset, Width)                                                       \
    template void ConstrainedSetEx<tCD##Name>(PDCoreData&, tCD##Name::tConstParameter, const CDTrait&, \
                                              ConstrainedChanges*, const PDInstallableOptions*);       \
    template void constraints_detail::SetEx<tCD##Name>(const constraints_detail::SetterContext&,       \
                                                       tCD##Name::tConstParameter);
#include "record/record-features.def"
#undef TAVEL_FEATURE
