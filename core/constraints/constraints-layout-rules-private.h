// Rule bodies of page layout and imposition: layout, two-sided printing,
// N-up, booklet splitting, orientation, the edge of side 2, chapters, the
// back-side image shift, the input tray and the binding side. Declared here
// so that the setter instantiation sees every specialisation.
#pragma once

#include "constraints/constraints-private.h"

namespace constraints_detail {

// Imposition excludes finishing and covers that cannot be combined with it,
// then checks the tray media, the page size and the binding edge.
void RunRules(RulesOf<tCDLayout>, const SetterContext&, const SetValues&);

// One-sided printing drops the two-sided-only choices; two-sided printing
// checks the page size, the target size and the tray media.
void RunRules(RulesOf<tCDDuplex>, const SetterContext&, const SetValues&);

// N-up excludes every imposing layout; then the page-size check.
void RunRules(RulesOf<tCDNUpCount>, const SetterContext&, const SetValues&);

// Booklet splitting needs the booklet layout; off, its page count resets.
void RunRules(RulesOf<tCDBookletSplitting>, const SetterContext&, const SetValues&);

// The edge of side 2 follows the orientation; a booklet's binding edge too.
void RunRules(RulesOf<tCDOrientation>, const SetterContext&, const SetValues&);

// The orientation follows the edge of side 2.
void RunRules(RulesOf<tCDRevSide2RR>, const SetterContext&, const SetValues&);

// Chapters need two-sided printing without imposition or folding.
void RunRules(RulesOf<tCDChapterMode>, const SetterContext&, const SetValues&);

// A back-side shift needs two-sided printing; off, the shift is cleared.
void RunRules(RulesOf<tCDShiftFrontBack>, const SetterContext&, const SetValues&);

// The tray's media against the finishing; the automatic tray refuses
// custom sizes; a tray that cannot take the heaviest weights clears them
// from the automatic tray's media.
void RunRules(RulesOf<tCDInputSlot>, const SetterContext&, const SetValues&);

// The staple corner and a booklet's orientation follow the binding side;
// then the page-size check, which never moves the binding back.
void RunRules(RulesOf<tCDBinding>, const SetterContext&, const SetValues&);

}  // namespace constraints_detail
