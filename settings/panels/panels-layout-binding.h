// The layout page's binding-edge rule: after the user changed the layout,
// the reversed side of the 2-repeat layouts, the page or output size, the
// pages per sheet, the orientation or the imposition direction, the binding
// edge that suits the new settings is suggested, tried on a copy of the
// record and set only when the binding rules accept it there and it keeps
// the setting the user just changed.
#pragma once

#include <cstdint>

#include "constraints/constraints-setters.h"
#include "record/record-layout.h"

// The layout setting whose change asks for a binding edge.
enum class BindingTrigger {
    kLayout,
    kReversedSide,
    kPageSize,
    kOutputSize,
    kPagesPerSheet,
    kOrientation,
    kImpositionDirection,
};

// The answer when the binding edge stays as it is.
constexpr uint32_t kKeepBinding = 3;

// The lookup mode of GetPreviewIndex for a trigger.
int BindingLookupMode(BindingTrigger trigger);

// The Binding value (0 Left, 1 Right, 2 Top) to set after trigger's setting
// changed in record, under the installed units; kKeepBinding when no edge
// suits, the edge is already set, the binding rules refuse it, or setting it
// would change the trigger's setting (for the two sizes: the final page
// size) again.
uint32_t SuggestBindingEdge(const PDCoreData& record, const PDInstallableOptions& units,
                            BindingTrigger trigger);
