// The machinery behind the constrained setters, shared by the rule files:
// the cascade context, fields as table entries, rule rows and their
// interpreter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "constraints/constraints-setters.h"

namespace constraints_detail {

// ---------------------------------------------------------------------------
// Cascade context: what every setter body passes on unchanged, plus the
// depth of the cascade for the guard of debug builds and the bodies in
// progress, which end a cascade that comes full circle.
// ---------------------------------------------------------------------------

// A setter body in progress: the field it stored into and the number it
// stored (0 for texts and lists), and the body whose rules called it.
struct CascadeStep {
    const CDTrait* field;
    int64_t value;
    const CascadeStep* caller;
};

struct SetterContext {
    PDCoreData& record;
    const CDTrait& origin;
    ConstrainedChanges* changes;
    const PDInstallableOptions* opts;
    int depth;
    const CascadeStep* steps = nullptr;  // innermost first; null outside any body

    // True when field is the origin of the whole change.
    bool IsOrigin(const CDTrait& field) const { return &field == &origin; }
    // True when feature T's field is the origin.
    template <class T>
    bool IsOrigin() const {
        return IsOrigin(T::In(record));
    }
};

// Deepest cascade the rule tables produce is far below this. Setting a
// field to a number the cascade is already storing into it ends that
// branch (see RunBody), so a cycle of the rules ends after one round;
// debug and test builds still refuse a cascade this deep loudly.
constexpr int kMaxCascadeDepth = 64;

// Values a body may need besides the record: the value passed in and the
// field's value before the store. Texts and lists carry 0.
struct SetValues {
    int64_t requested;
    int64_t previous;
};

// The setter body of T within a cascade: ConstrainedSetEx<T> with the
// context's origin, changes and units, one level deeper.
template <class T>
void SetEx(const SetterContext& ctx, typename T::tConstParameter value);

// True for the features whose setters run no rules after the store, those
// of constraints-features-without-rules.def.
template <class T>
inline constexpr bool kHasNoRules = false;
#define TAVEL_NO_RULES(Name) \
    template <>              \
    inline constexpr bool kHasNoRules<tCD##Name> = true;
#include "constraints/constraints-features-without-rules.def"
#undef TAVEL_NO_RULES

// The name of feature T's rule body, which runs after the store:
//   void RunRules(RulesOf<T>, const SetterContext& ctx, const SetValues& values);
// Each rule file declares the bodies of its features in its private header,
// which constraints-setters.cpp includes. There is no default body: the tag
// exists only for features with rules, so a body for a feature without
// rules does not compile, and the setters do not compile while a feature
// with rules has no declared body.
template <class T, class = std::enable_if_t<!kHasNoRules<T>>>
struct RulesOf {};

// True when a rule body of feature T is declared.
template <class T, class = void>
inline constexpr bool kHasRuleBody = false;
template <class T>
inline constexpr bool
    kHasRuleBody<T, std::void_t<decltype(RunRules(RulesOf<T>{}, std::declval<const SetterContext&>(),
                                                  std::declval<const SetValues&>()))>> = true;

// Runs the rule body of feature T, when T has rules.
template <class T>
void RunRulesOf(const SetterContext& ctx, const SetValues& values) {
    if constexpr (!kHasNoRules<T>) {
        static_assert(kHasRuleBody<T>,
                      "a feature with rules needs a RunRules body declared in a rule file's private header; "
                      "a feature without rules belongs in constraints-features-without-rules.def");
        RunRules(RulesOf<T>{}, ctx, values);
    }
}

// ---------------------------------------------------------------------------
// Fields as table entries.
// ---------------------------------------------------------------------------

// One numeric or enumerated field, usable from a table row.
struct FieldRef {
    const CDTrait& (*field)(const PDCoreData&);
    int64_t (*get)(const PDCoreData&);
    void (*set)(const SetterContext&, int64_t);
    const char* name;
};

template <class T>
const CDTrait& FieldOf(const PDCoreData& r) {
    return T::In(r);
}
template <class T>
int64_t ValueOf(const PDCoreData& r) {
    return static_cast<int64_t>(T::In(r).Get());
}
template <class T>
void SetValueOf(const SetterContext& ctx, int64_t v) {
    SetEx<T>(ctx, static_cast<typename T::tConstParameter>(v));
}

// The table entry of feature T.
template <class T>
inline constexpr FieldRef kField{&FieldOf<T>, &ValueOf<T>, &SetValueOf<T>, T::kName};

// ---------------------------------------------------------------------------
// Rule rows: "when the feature being set is one of `when` (while a third
// field is one of `whileValues`), and `target` is one of `fires`, set
// `target` to `result`" — skipped when target is the origin.
// ---------------------------------------------------------------------------

// A set of enumerated values (every list has fewer than 64).
using ValueSet = uint64_t;

// The set of the given values.
constexpr ValueSet Is(std::initializer_list<int> values) {
    ValueSet s = 0;
    for (int v : values) s |= ValueSet{1} << v;
    return s;
}

// The values first to last, in list order.
constexpr ValueSet Between(int first, int last) {
    ValueSet s = 0;
    for (int v = first; v <= last; ++v) s |= ValueSet{1} << v;
    return s;
}

// Which values of a field make a row fire.
struct Match {
    ValueSet values;  // one of these (enumerated fields)
    bool allBut;      // or: any value but `except` (numeric fields)
    int64_t except;
    bool above = false;  // or: any value above `except` (numeric fields)

    constexpr bool Fires(int64_t v) const {
        if (above) return v > except;
        if (allBut) return v != except;
        return v >= 0 && v < 64 && (values >> v) & 1;
    }
};
constexpr Match OneOf(ValueSet s) { return {s, false, 0}; }
constexpr Match AnyBut(int64_t v) { return {0, true, v}; }
constexpr Match Above(int64_t v) { return {0, false, v, true}; }
// Any value at all (stored numbers are never negative).
constexpr Match AnyValue() { return Above(-1); }

struct RuleRow {
    Match when;
    const FieldRef* whileField;  // null: no third condition
    Match whileValues;
    const FieldRef* target;
    Match fires;
    int64_t result;
};

// A row without a third condition.
constexpr RuleRow Row(ValueSet when, const FieldRef& target, Match fires, int64_t result) {
    return {OneOf(when), nullptr, OneOf(0), &target, fires, result};
}

// A row without a third condition, for a numeric feature being set.
constexpr RuleRow Row(Match when, const FieldRef& target, Match fires, int64_t result) {
    return {when, nullptr, OneOf(0), &target, fires, result};
}

// A row that also needs `whileField` to hold one of `whileValues`.
constexpr RuleRow RowWhile(ValueSet when, const FieldRef& whileField, ValueSet whileValues,
                           const FieldRef& target, Match fires, int64_t result) {
    return {OneOf(when), &whileField, OneOf(whileValues), &target, fires, result};
}

// A row that also needs the numeric `whileField` to match `whileValues`.
constexpr RuleRow RowWhile(ValueSet when, const FieldRef& whileField, Match whileValues,
                           const FieldRef& target, Match fires, int64_t result) {
    return {OneOf(when), &whileField, whileValues, &target, fires, result};
}

// Runs rows in order for the feature `self`, each reading the record when
// it is reached.
template <std::size_t N>
void RunRows(const SetterContext& ctx, const FieldRef& self, const RuleRow (&rows)[N]);
void RunRows(const SetterContext& ctx, const FieldRef& self, const RuleRow* rows, std::size_t count);

template <std::size_t N>
void RunRows(const SetterContext& ctx, const FieldRef& self, const RuleRow (&rows)[N]) {
    RunRows(ctx, self, rows, N);
}

// Sets feature T to value unless T is the origin; the form of nearly every
// hand-written rule step.
template <class T>
void SetUnlessOrigin(const SetterContext& ctx, typename T::tConstParameter value) {
    if (ctx.IsOrigin<T>()) return;
    SetEx<T>(ctx, value);
}

}  // namespace constraints_detail
