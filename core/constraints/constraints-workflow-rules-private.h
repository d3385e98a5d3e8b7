// Rule bodies of the job's security, numbering and image-shift switches,
// the custom target width and the page-specific trays. Declared here so
// that the setter instantiation sees every specialisation.
#pragma once

#include "constraints/constraints-private.h"

namespace constraints_detail {

// On empties the wait-mode and user-authentication passwords; Off gives
// every empty job password its default text back.
void RunRules(RulesOf<tCDEnhancedSecurity>, const SetterContext& ctx, const SetValues& values);

// Off returns the start page and starting number to 1.
void RunRules(RulesOf<tCDPageNumberingMode>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDSetNumberingMode>, const SetterContext& ctx, const SetValues& values);

// Off returns every shift to 0 and the separate back shift to False.
void RunRules(RulesOf<tCDImageShiftType>, const SetterContext& ctx, const SetValues& values);

// The custom target width changes the final page: the page-size and
// full-bleed checks.
void RunRules(RulesOf<tCDCustomTargetPaperSizeWidth>, const SetterContext& ctx, const SetValues& values);

// Each page-specific entry limits folding, N-to-1 output, collation,
// punching, perfect binding, the covers and face-up output.
void RunRules(RulesOf<tCDPageSpecificTrays>, const SetterContext& ctx, const SetValues& values);

}  // namespace constraints_detail
