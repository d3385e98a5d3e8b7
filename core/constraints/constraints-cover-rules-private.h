// Rule bodies of the cover trays, the printed-cover flags and the covers
// inserted after printing. Declared here so that the setter instantiation
// sees every specialisation.
#pragma once

#include "constraints/constraints-private.h"

namespace constraints_detail {

// No back cover clears its printed flag; a back cover from a paper tray
// drops the multi letter fold, group collation, printed perfect-binding
// covers (and the binder's cover tray other than PBTray for blank covers),
// the bound and 2-in-1 layouts and the sheet folds.
void RunRules(RulesOf<tCDBackCoverTray>, const SetterContext& ctx, const SetValues& values);

// A printed back cover needs a tray: no tray becomes Tray1.
void RunRules(RulesOf<tCDBackCoverPrinted>, const SetterContext& ctx, const SetValues& values);

// As the back cover, except that a front cover turns an inside multi letter
// fold outward instead of dropping it.
void RunRules(RulesOf<tCDFrontCoverTray>, const SetterContext& ctx, const SetValues& values);

// A printed front cover needs a tray: no tray becomes Tray1.
void RunRules(RulesOf<tCDFrontCoverPrinted>, const SetterContext& ctx, const SetValues& values);

// An inserted front cover drops the sheet folds, an inside multi letter
// fold, the bound layout, N-to-1 output and printed perfect-binding covers;
// no inserted cover resets its sheet count to 1. Then the paper size and
// target size of the inserter or feeder tray.
void RunRules(RulesOf<tCDPIFrontCoverTray>, const SetterContext& ctx, const SetValues& values);

// As the inserted front cover, except that any multi letter fold goes.
void RunRules(RulesOf<tCDPIBackCoverTray>, const SetterContext& ctx, const SetValues& values);

}  // namespace constraints_detail
