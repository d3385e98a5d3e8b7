// Rule bodies of resolution, print quality and screening. Declared here so
// that the setter instantiation sees every specialisation.
#pragma once

#include "constraints/constraints-private.h"

namespace constraints_detail {

// A new resolution exchanges the screening in use with the one kept for
// the other resolution; then 1200dpi drops smoothing and 600dpi the
// anti-copy pattern, whether or not the resolution changed.
void RunRules(RulesOf<tCDResolution>, const SetterContext& ctx, const SetValues& values);

// Smoothing needs 600dpi.
void RunRules(RulesOf<tCDSmoothing>, const SetterContext& ctx, const SetValues& values);

// The anti-copy pattern needs 1200dpi.
void RunRules(RulesOf<tCDCopyProtection>, const SetterContext& ctx, const SetValues& values);

// Draft and toner-save printing allow only Normal image processing; each
// side gives way to the one just set.
void RunRules(RulesOf<tCDPrintQuality>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDImageProcessing>, const SetterContext& ctx, const SetValues& values);

// Line thinning needs the 45-degree screen; each side gives way to the one
// just set.
void RunRules(RulesOf<tCDThinning>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDScreenAngle>, const SetterContext& ctx, const SetValues& values);

}  // namespace constraints_detail
