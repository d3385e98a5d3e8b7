#include "settings/rules/rules-ui-constraints.h"

void EvaluateUIConstraints(const PDCoreData& /*record*/, const PDInstallableOptions& /*units*/,
                           UIConstraintList& /*enabled*/, UIConstraintList& /*disabled*/,
                           UIConstraintList& /*shown*/, UIConstraintList& /*hidden*/) {}
