// Rule bodies of the small setters that belong to the page-size, media,
// full-bleed and tab-font checks.
#pragma once

#include "constraints/constraints-private.h"

namespace constraints_detail {

// FullBleed: follow the margin hint again (it never undoes FullBleed itself
// when FullBleed started the change).
void RunRules(RulesOf<tCDFullBleed>, const SetterContext&, const SetValues&);

// The tab fonts and tab orientations: a vertical tab text keeps a font that
// can print vertically.
void RunRules(RulesOf<tCDTab1FontName>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDTab2FontName>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDTab1Orientation>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDTab2Orientation>, const SetterContext&, const SetValues&);

// PrintPosition Middle and Right need a wide sheet: turn the binding side
// or choose a wide target paper size when the page does not pass.
void RunRules(RulesOf<tCDPrintPosition>, const SetterContext&, const SetValues&);

}  // namespace constraints_detail
