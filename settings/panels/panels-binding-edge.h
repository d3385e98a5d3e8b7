// The binding edge that follows a change of the page size, orientation or
// layout: the edge the record's layout tables suggest, set only when the
// binding rules accept it without undoing the change that asked for it.
#pragma once

#include <cstdint>

#include "constraints/constraints-setters.h"
#include "record/record-layout.h"

// Whether the setting a user just changed is the same in the record before
// and after the binding edge was tried on a copy.
using ChangeSurvives = bool (*)(const PDCoreData& before, const PDCoreData& after);

// The lookup modes of GetPreviewIndex: page or output size, orientation,
// layout.
constexpr int kBindingModePageSize = 1;
constexpr int kBindingModeOrientation = 2;
constexpr int kBindingModeLayout = 4;

// The edge the record's tables suggest for a control of lookup mode, when
// there is a rule and it differs from the record's Binding.
bool SuggestedBindingEdge(const PDCoreData& record, int mode, uint32_t& edge);

// The page-size index of the final page size, and the orientation.
bool FinalPageSizeSurvives(const PDCoreData& before, const PDCoreData& after);
bool OrientationSurvives(const PDCoreData& before, const PDCoreData& after);

// The edge (0 left, 1 right, 2 top) to give Binding after a change of a
// control of lookup mode (GetPreviewIndex): true with edge set when there is
// a rule, the edge differs from the record's, the binding rules keep it on
// a copy under units and survives holds for the copy.
bool BindingEdgeToSet(const PDCoreData& record, const PDInstallableOptions& units, int mode,
                      ChangeSurvives survives, uint32_t& edge);
