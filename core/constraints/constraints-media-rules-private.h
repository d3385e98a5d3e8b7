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
#include "record/record-groups.h"

namespace constraints_detail {

// The automatic tray: book or rough paper clears the heaviest weights; the
// heaviest weights clear book or rough paper and move the job off the paper
// trays that cannot feed them.
void RunRules(RulesOf<tCDMediaTypeAuto>, const SetterContext& ctx, const SetValues& values);
void RunRules(RulesOf<tCDMediaWeightAuto>, const SetterContext& ctx, const SetValues& values);

// A paper tray's media type: book or rough paper clears the heaviest
// weights of the same tray. A paper tray's media weight: the heaviest
// weights clear book or rough paper of the same tray; then the cover-tray
// media test of that tray.
#define TAVEL_PAPER_TRAY_MEDIA_RULES(Tray)                                                         \
    void RunRules(RulesOf<tCDMediaType##Tray>, const SetterContext& ctx, const SetValues& values); \
    void RunRules(RulesOf<tCDMediaWeight##Tray>, const SetterContext& ctx, const SetValues& values);
TAVEL_PAPER_TRAYS(TAVEL_PAPER_TRAY_MEDIA_RULES)
#undef TAVEL_PAPER_TRAY_MEDIA_RULES

}  // namespace constraints_detail
