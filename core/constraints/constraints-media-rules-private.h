// Rule bodies of the media type and media weight of the automatic tray and
// of Tray1 to Tray8. Declared here so that the setter instantiation sees
// every specialisation.
//
// Every body first holds the finishing in force against the media of the
// current tray, then keeps the heaviest weights off book and rough paper of
// the same tray. A paper tray's weight then makes sure the perfect-binding
// cover can still come from that tray; the automatic tray's heaviest weights
// move a paper-tray selection to Tray4.
#pragma once

#include "constraints/constraints-private.h"

namespace constraints_detail {

// The automatic tray: book or rough paper clears the heaviest weights; the
// heaviest weights clear book or rough paper and move the job off the paper
// trays that cannot feed them.
void RunRules(RulesOf<tCDMediaTypeAuto>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaWeightAuto>, const SetterContext& ctx, const SetValues& values);

// A paper tray's media type: book or rough paper clears the heaviest
// weights of the same tray.
void RunRules(RulesOf<tCDMediaTypeTray1>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaTypeTray2>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaTypeTray3>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaTypeTray4>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaTypeTray5>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaTypeTray6>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaTypeTray7>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaTypeTray8>, const SetterContext& ctx, const SetValues& values);

// A paper tray's media weight: the heaviest weights clear book or rough
// paper of the same tray; then the cover-tray media test of that tray.
void RunRules(RulesOf<tCDMediaWeightTray1>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaWeightTray2>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaWeightTray3>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaWeightTray4>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaWeightTray5>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaWeightTray6>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaWeightTray7>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaWeightTray8>, const SetterContext& ctx, const SetValues& values);

}  // namespace constraints_detail
