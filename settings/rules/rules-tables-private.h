// The table shape the interface rules share: a feature read from the
// record, a set of its values, a target feature with some of its values (or
// none: the whole feature), and the mark that one row makes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "settings/rules/rules-ui-constraints.h"

namespace rules_detail {

// One feature of the record as a table entry.
struct Feature {
    const CDTrait& (*field)(const PDCoreData&);
    int64_t (*get)(const PDCoreData&);
};

template <class T>
const CDTrait& FieldOf(const PDCoreData& r) {
    return T::In(r);
}
// The stored number; 0 for texts and lists, which rules only name as
// targets.
template <class T>
int64_t ValueOf(const PDCoreData& r) {
    if constexpr (std::is_arithmetic_v<typename T::tConstParameter>) {
        return static_cast<int64_t>(T::In(r).Get());
    } else {
        (void)r;
        return 0;
    }
}
template <class T>
inline constexpr Feature kFeature{&FieldOf<T>, &ValueOf<T>};

// A set of small values (every list a rule reads has fewer than 64).
using ValueSet = uint64_t;

constexpr ValueSet Is(std::initializer_list<int> values) {
    ValueSet s = 0;
    for (int v : values) s |= ValueSet{1} << v;
    return s;
}

constexpr bool In(ValueSet set, int64_t v) { return v >= 0 && v < 64 && ((set >> v) & 1); }

// The values a row marks, in the order it marks them; none: the whole
// feature.
struct Values {
    uint8_t list[12] = {};
    uint8_t count = 0;

    constexpr Values() = default;
    constexpr Values(std::initializer_list<int> values) {
        for (int v : values) list[count++] = static_cast<uint8_t>(v);
    }
    // first to last, ascending.
    static constexpr Values Range(int first, int last) {
        Values made;
        for (int v = first; v <= last; ++v) made.list[made.count++] = static_cast<uint8_t>(v);
        return made;
    }
};

constexpr Values kWhole{};

// Marks the target (each value, or the whole feature) into the negative
// list of the pair when holds, else into the positive one.
inline void Mark(const CDTrait& field, const Values& values, bool holds, UIConstraintList& positive,
                 UIConstraintList& negative) {
    if (values.count == 0) {
        MarkFeatureConstraint(&field, holds, positive, negative);
        return;
    }
    for (uint8_t i = 0; i < values.count; ++i)
        MarkFeatureValueConstraint(&field, holds, values.list[i], positive, negative);
}

// "When `when` holds one of `is`, disable (or hide) `target`'s values."
struct RecordRule {
    Feature when;
    ValueSet is;
    Feature target;
    Values values;
};

template <std::size_t N>
void RunRecordRules(const PDCoreData& r, const RecordRule (&rows)[N], UIConstraintList& positive,
                    UIConstraintList& negative) {
    for (const RecordRule& row : rows)
        Mark(row.target.field(r), row.values, In(row.is, row.when.get(r)), positive, negative);
}

}  // namespace rules_detail
