// Rule bodies of output and job handling: the output tray, face-up output,
// reverse order, offset stacking and its counts, collation, divided output,
// the wait modes, the output method, stored jobs before and after the job,
// the job's form and the page-specific forms. Declared here so that the
// setter instantiation sees every specialisation.
#pragma once

#include "constraints/constraints-private.h"

namespace constraints_detail {

// Each output tray drops the finishing it cannot deliver (PunchFoldSub
// folds an unfolded job); a binder tray with other finishers installed
// drops the single folds; the main trays check the page size.
void RunRules(RulesOf<tCDOutputBin>, const SetterContext&, const SetValues&);

// Face-up output turns the fold to the inside and drops the finishing it
// cannot carry; face-down drops reverse order and checks the tray media.
void RunRules(RulesOf<tCDFaceUp>, const SetterContext&, const SetValues&);

// Reverse order needs face-up output and drops covers, folds and finishing.
void RunRules(RulesOf<tCDNto1>, const SetterContext&, const SetValues&);

// Offset copies drop folding and finishing and leave the finishing trays;
// off, they take offset pages and the count with them.
void RunRules(RulesOf<tCDOffsetCopies>, const SetterContext&, const SetValues&);

// Offset pages need offset copies of one copy each; off, the count resets.
void RunRules(RulesOf<tCDOffsetPages>, const SetterContext&, const SetValues&);

// More than one offset copy excludes offset pages.
void RunRules(RulesOf<tCDOffsetCopiesCount>, const SetterContext&, const SetValues&);

// More than one offset page resets the offset copies' count.
void RunRules(RulesOf<tCDOffsetPagesCount>, const SetterContext&, const SetValues&);

// Grouped output drops covers from the trays, binding and divided output.
void RunRules(RulesOf<tCDCollate>, const SetterContext&, const SetValues&);

// Divided output staples each set and sorts.
void RunRules(RulesOf<tCDDivideOutput>, const SetterContext&, const SetValues&);

// A wait mode excludes the output methods that store the job.
void RunRules(RulesOf<tCDWaitMode>, const SetterContext&, const SetValues&);

// An output method that stores the job excludes the wait modes; a form
// drops the stored jobs, the job's form and the page-specific forms.
void RunRules(RulesOf<tCDOutputMethod>, const SetterContext&, const SetValues&);

// A stored job printed before or after excludes imposition and forms.
void RunRules(RulesOf<tCDPrepend>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDAppend>, const SetterContext&, const SetValues&);

// A job form excludes the output method Form.
void RunRules(RulesOf<tCDJobForm>, const SetterContext&, const SetValues&);

// A form of more than two pages is never repeated.
void RunRules(RulesOf<tCDFormPrintPattern>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDJobFormPageCount>, const SetterContext&, const SetValues&);

// Page-specific forms exclude the output method Form.
void RunRules(RulesOf<tCDPageSpecificForms>, const SetterContext&, const SetValues&);

}  // namespace constraints_detail
