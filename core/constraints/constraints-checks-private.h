// The checks of constraints-checks.h as the rule bodies call them: inside a
// cascade, with the cascade's origin, change list and installed units.
#pragma once

#include "constraints/constraints-checks.h"
#include "constraints/constraints-private.h"

namespace constraints_detail {

void CheckFullBleedConstraints(const SetterContext& ctx);
void CheckPageSizeConstraints(bool noBindingChange, const SetterContext& ctx);
void CheckMediaDataConstraints(const SetterContext& ctx);
void CheckTabFontConstraint(const SetterContext& ctx);

}  // namespace constraints_detail
