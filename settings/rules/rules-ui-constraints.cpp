// The two marks of a pair of constraint lists. The lists are short (one
// entry per field at most), so they are searched front to back.
#include "settings/rules/rules-ui-constraints.h"

#include <algorithm>

namespace {

// Keeps a negative list (second) and a positive list (first) in step while rules mark fields one
// after another. Both marks look up the field's negative entry first, because it decides whether a
// positive mark may be stored; the two queries then read a single list. The caller owns the lists,
// and a pointer from the lookup holds only until its list grows or shrinks.
UIConstraint* Find(UIConstraintList& list, const CDTrait* field) {
    for (UIConstraint& entry : list) {
        if (entry.field == field) return &entry;
    }
    return nullptr;
}

bool Holds(const UIConstraint& entry, uint32_t value) {
    return std::find(entry.values.begin(), entry.values.end(), value) != entry.values.end();
}

}  // namespace

void MarkFeatureConstraint(const CDTrait* field, bool toSecond, UIConstraintList& first, UIConstraintList& second) {
    UIConstraint* negative = Find(second, field);
    if (toSecond) {
        if (negative)
            negative->values.clear();
        else
            second.push_back({field, {}});
        auto positive = std::find_if(first.begin(), first.end(),
                                     [field](const UIConstraint& e) { return e.field == field; });
        if (positive != first.end()) first.erase(positive);
        return;
    }

    // Positive: nothing against a whole negative entry.
    if (negative && negative->values.empty()) return;
    if (UIConstraint* positive = Find(first, field)) {
        // Widens an entry of single values to the whole feature: {2, 5} becomes {}. Single values
        // held in second stay there, so both lists can name the field.
        positive->values.clear();
        return;
    }
    first.push_back({field, {}});
}

void MarkFeatureValueConstraint(const CDTrait* field, bool toSecond, uint32_t value, UIConstraintList& first,
                                UIConstraintList& second) {
    UIConstraint* negative = Find(second, field);
    if (toSecond) {
        // A whole negative entry already covers the value; adding the value would narrow the entry
        // to it.
        if (!negative)
            second.push_back({field, {value}});
        else if (!negative->values.empty() && !Holds(*negative, value))
            negative->values.push_back(value);
        for (UIConstraint& positive : first) {
            if (positive.field != field) continue;
            // With first holding {3, 7}, a negative mark for 7 leaves {3}; a further one for 3
            // leaves {}, and the entry itself stays.
            positive.values.erase(std::remove(positive.values.begin(), positive.values.end(), value),
                                  positive.values.end());
        }
        return;
    }

    // Positive: nothing against the feature or the value held negative.
    if (negative && (negative->values.empty() || Holds(*negative, value))) return;
    if (UIConstraint* positive = Find(first, field)) {
        if (!positive->values.empty() && !Holds(*positive, value)) positive->values.push_back(value);
        return;
    }
    first.push_back({field, {value}});
}

bool ConstraintListHoldsValue(const UIConstraintList& list, const void* field, uint32_t value) {
    for (const UIConstraint& entry : list)
        if (entry.field == field) return Holds(entry, value);
    return false;
}

// The first match decides: {4} gives true, {} gives false, as does a field without an entry.
bool ConstraintListHoldsAnyValue(const UIConstraintList& list, const void* field) {
    for (const UIConstraint& entry : list)
        if (entry.field == field) return !entry.values.empty();
    return false;
}
