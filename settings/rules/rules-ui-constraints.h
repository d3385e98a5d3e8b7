// The lists of features and values that the interface rules enable,
// disable, show or hide after every change, and the two marks that fill a
// pair of them.
#pragma once

#include <cstdint>
#include <vector>

#include "constraints/constraints-setters.h"

// One field with a list of its values; an empty list means the whole
// feature, also once its last value has been removed.
struct UIConstraint {
    const CDTrait* field;
    std::vector<uint32_t> values;
};

// At most one entry per field, in the order the fields were first marked.
using UIConstraintList = std::vector<UIConstraint>;

// Marks the whole feature at field into second (toSecond) or first. A
// negative mark wins: the whole feature in second leaves first for good,
// and no positive mark brings back what second holds whole.
void MarkFeatureConstraint(const CDTrait* field, bool toSecond, UIConstraintList& first, UIConstraintList& second);

// Marks one value of the feature at field into second (toSecond) or
// first, the value in second winning over the same value in first.
void MarkFeatureValueConstraint(const CDTrait* field, bool toSecond, uint32_t value, UIConstraintList& first,
                                UIConstraintList& second);

// Fills the four lists from record and units: whole features and single
// values to enable, disable, show or hide. The disabled list may arrive
// holding whole features (the page setup), which the rules treat as any
// other negative mark.
void EvaluateUIConstraints(const PDCoreData& record, const PDInstallableOptions& units,
                           UIConstraintList& enabled, UIConstraintList& disabled, UIConstraintList& shown,
                           UIConstraintList& hidden);

// True when list holds value of the feature at field as a single value (a
// whole-feature entry holds no single value).
bool ConstraintListHoldsValue(const UIConstraintList& list, const void* field, uint32_t value);

// True when list holds any single value of the feature at field.
bool ConstraintListHoldsAnyValue(const UIConstraintList& list, const void* field);
