// Every rule body's declaration, for the one file that instantiates the
// setters: a feature with rules whose body is not declared here does not
// compile (see RulesOf).
#pragma once

#include "constraints/constraints-private.h"

namespace constraints_detail {

// Bodies of the setters without rule tables (constraints-setters.cpp).
void RunRules(RulesOf<tCDCustomPageSizeWidth>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDTargetPaperSize>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDPageSize>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDMediaPrepunchedAuto>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDMediaPrepunchedTray1>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDMediaPrepunchedTray2>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDMediaPrepunchedTray3>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDMediaPrepunchedTray4>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDMediaPrepunchedTray5>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDMediaPrepunchedTray6>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDMediaPrepunchedTray7>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDMediaPrepunchedTray8>, const SetterContext&, const SetValues&);

}  // namespace constraints_detail

#include "constraints/constraints-check-rules-private.h"
#include "constraints/constraints-cover-rules-private.h"
#include "constraints/constraints-fold-rules-private.h"
#include "constraints/constraints-layout-rules-private.h"
#include "constraints/constraints-media-rules-private.h"
#include "constraints/constraints-output-rules-private.h"
#include "constraints/constraints-perfect-bind-rules-private.h"
#include "constraints/constraints-staple-rules-private.h"
