// Every rule body's declaration, for the one file that instantiates the
// setters: a feature with rules whose body is not declared here does not
// compile (see RulesOf).
#pragma once

#include "constraints/constraints-private.h"
#include "record/record-groups.h"

namespace constraints_detail {

// Bodies of the setters without rule tables (constraints-setters.cpp).
void RunRules(RulesOf<tCDCustomPageSizeWidth>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDTargetPaperSize>, const SetterContext&, const SetValues&);
void RunRules(RulesOf<tCDPageSize>, const SetterContext&, const SetValues&);
// Every paper source's prepunched state: the media check of the current tray.
#define TAVEL_PREPUNCHED_RULES(Tray) \
    void RunRules(RulesOf<tCDMediaPrepunched##Tray>, const SetterContext&, const SetValues&);
TAVEL_MEDIA_TRAYS(TAVEL_PREPUNCHED_RULES)
#undef TAVEL_PREPUNCHED_RULES

}  // namespace constraints_detail

#include "constraints/constraints-check-rules-private.h"
#include "constraints/constraints-cover-rules-private.h"
#include "constraints/constraints-fold-rules-private.h"
#include "constraints/constraints-layout-rules-private.h"
#include "constraints/constraints-media-rules-private.h"
#include "constraints/constraints-output-rules-private.h"
#include "constraints/constraints-perfect-bind-rules-private.h"
#include "constraints/constraints-quality-rules-private.h"
#include "constraints/constraints-staple-rules-private.h"
#include "constraints/constraints-workflow-rules-private.h"
