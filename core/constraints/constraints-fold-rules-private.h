// Rule bodies of folding, the fold direction, saddle stitching and
// trimming. Declared here so that the setter instantiation sees every
// specialisation.
#pragma once

#include "constraints/constraints-private.h"

namespace constraints_detail {

// Each fold kind drops the trays, layouts, covers, finishing and offsets it
// cannot be combined with and sets face-up output (and, for the multi
// letter fold, reverse order) by the fold direction; no fold drops saddle
// stitching and trimming. With a stacker, saddle stitcher or stapler
// installed, a single fold leaves the binder tray. Then the paper size,
// target size and tray media of the fold kind.
void RunRules(RulesOf<tCDFold>, const SetterContext& ctx, const SetValues& values);

// The direction drops the folds that cannot take it and sets face-up output
// and reverse order for the fold in place.
void RunRules(RulesOf<tCDFoldDirection>, const SetterContext& ctx, const SetValues& values);

// Saddle stitching needs the multi centre fold: on, it folds the job that
// way, sends it to the automatic tray and drops what cannot be stitched;
// then the paper size, target size and tray media.
void RunRules(RulesOf<tCDStitch>, const SetterContext& ctx, const SetValues& values);

// Trimming: the same rules as saddle stitching.
void RunRules(RulesOf<tCDTrim>, const SetterContext& ctx, const SetValues& values);

}  // namespace constraints_detail
