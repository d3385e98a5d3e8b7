// The binding edge that follows a change of the layout, the reversed side
// of the 2-repeat layouts, the page or output size, the pages per sheet,
// the orientation or the imposition direction: the edge that the record's
// layout tables suggest for the new settings, tried on a copy of the record
// and set only when the binding rules accept it there and it keeps the
// setting the user just changed. The layout page and the basic page's page
// size and orientation ask the same question.
#pragma once

#include <cstdint>

#include "constraints/constraints-setters.h"
#include "record/record-layout.h"

class PrinterDriverState;

// The setting whose change asks for a binding edge.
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

// The edge the record's tables suggest after trigger's setting changed,
// when there is a rule and it differs from the record's Binding; otherwise
// kKeepBinding. Untried: the binding rules may still refuse it.
uint32_t TableBindingEdge(const PDCoreData& record, BindingTrigger trigger);

// The Binding value (0 Left, 1 Right, 2 Top) to set after trigger's setting
// changed in record, under the installed units; kKeepBinding when no edge
// suits, the edge is already set, the binding rules refuse it, or setting it
// would change the trigger's setting (for the two sizes: the final page
// size) again.
uint32_t SuggestBindingEdge(const PDCoreData& record, const PDInstallableOptions& units,
                            BindingTrigger trigger);

// The application's Binding set to the suggested edge, if there is one.
void ApplyBindingEdge(PrinterDriverState& app, BindingTrigger trigger);
