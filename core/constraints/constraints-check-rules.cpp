// Rule bodies of the setters that belong to the checks: FullBleed, the tab
// fonts and orientations, and PrintPosition.
#include "constraints/constraints-blocks-private.h"
#include "constraints/constraints-check-rules-private.h"
#include "constraints/constraints-checks-private.h"

namespace constraints_detail {

void RunRules(RulesOf<tCDFullBleed>, const SetterContext& ctx, const SetValues&) {
    CheckFullBleedConstraints(ctx);
}

#define TAVEL_TAB_FONT_RULES(Set)                                                               \
    void RunRules(RulesOf<tCD##Set##FontName>, const SetterContext& ctx, const SetValues&) {    \
        CheckTabFontConstraint(ctx);                                                            \
    }                                                                                           \
    void RunRules(RulesOf<tCD##Set##Orientation>, const SetterContext& ctx, const SetValues&) { \
        CheckTabFontConstraint(ctx);                                                            \
    }
TAVEL_TAB_SETS(TAVEL_TAB_FONT_RULES)
#undef TAVEL_TAB_FONT_RULES

void RunRules(RulesOf<tCDPrintPosition>, const SetterContext& ctx, const SetValues&) {
    // Middle, then Right, each on the value the field holds when reached;
    // the refit follows the test whatever the test did to the field.
    ForEachCheckOf<tCDPrintPosition>(kPaperSizeChecks, [&](const PaperSizeCheck& c) {
        if (ctx.record.PrintPosition.Get() != c.value) return;
        PaperSizeTest(ctx, c.list);
        TargetSizeRefit(ctx, c.list, eBestSizeFlags_Wide);
    });
}

}  // namespace constraints_detail
