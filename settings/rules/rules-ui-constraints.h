// The lists of features and values that the interface rules enable, disable,
// show or hide after every change.
#pragma once

#include <cstdint>
#include <vector>

#include "constraints/constraints-setters.h"

// One field with a list of its values; an empty list means the whole
// feature.
struct UIConstraint {
    const CDTrait* field;
    std::vector<uint32_t> values;
};

using UIConstraintList = std::vector<UIConstraint>;

// Fills the four lists from record and units: whole features and single
// values to enable, disable, show or hide. The disabled list arrives holding
// the six page-setup features, which the rules never name.
//
// The generated interface rules are not built yet: until they are, no rule
// adds an entry and the lists stay as they arrive.
void EvaluateUIConstraints(const PDCoreData& record, const PDInstallableOptions& units,
                           UIConstraintList& enabled, UIConstraintList& disabled, UIConstraintList& shown,
                           UIConstraintList& hidden);
