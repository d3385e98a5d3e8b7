// Rule bodies of the small setters that belong to the page-size, media,
// full-bleed and tab-font checks.
#pragma once

#include "constraints/constraints-private.h"
#include "record/record-groups.def"

namespace constraints_detail {

// FullBleed: follow the margin hint again (it never undoes FullBleed itself
// when FullBleed started the change).
void RunRules(RulesOf<tCDFullBleed>, const SetterContext&, const SetValues&);

// The tab fonts and tab orientations: a vertical tab text keeps a font that
// can print vertically.
#define TAVEL_TAB_FONT_RULES(Set)                                                       \
    void RunRules(RulesOf<tCD##Set##FontName>, const SetterContext&, const SetValues&); \
    void RunRules(RulesOf<tCD##Set##Orientation>, const SetterContext&, const SetValues&);
TAVEL_TAB_SETS(TAVEL_TAB_FONT_RULES)
#undef TAVEL_TAB_FONT_RULES

// PrintPosition Middle and Right need a wide sheet: turn the binding side
// or choose a wide target paper size when the page does not pass.
void RunRules(RulesOf<tCDPrintPosition>, const SetterContext&, const SetValues&);

}  // namespace constraints_detail
