// Rule bodies of stapling and punching. Declared here so that the setter
// instantiation sees every specialisation.
#pragma once

#include "constraints/constraints-private.h"

namespace constraints_detail {

// Stapling drops the folds, saddle finishing, bound layouts, reverse order,
// face-up output, perfect binding, stream punching and the output trays it
// cannot deliver to, and turns a side binding to the top for a corner
// staple (a single staple at the top goes back to the side it came from,
// values.previous being the stapling before this change). No stapling
// ends divided output. Then the paper size, target size and tray media.
void RunRules(RulesOf<tCDStaple>, const SetterContext& ctx, const SetValues& values);

// Punching drops the folds, saddle finishing, bound layouts, reverse order,
// face-up output and perfect binding; stream punching also drops the
// Z-folds and any stapling. Then the paper size, target size and tray media.
void RunRules(RulesOf<tCDPunch>, const SetterContext& ctx, const SetValues& values);

}  // namespace constraints_detail
