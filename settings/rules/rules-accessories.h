// Two steps of the interface rules: the finishing values the paper cannot
// take, and the features and values the installed units hide.
#pragma once

#include "settings/rules/rules-ui-constraints.h"

// Disables a finishing value while its feature is off when neither the
// current tray's paper nor the automatic tray's passes the value's media
// list; enables it otherwise.
void EvaluateMediaUIConstraints(const PDCoreData& record, UIConstraintList& enabled, UIConstraintList& disabled);

// Hides what needs a unit that units lack, shows the rest. The answer
// depends on the unit bytes alone; record only locates the fields that the
// entries name (listeners know a feature by its address in that record).
void EvaluateAccessoryVisibility(const PDCoreData& record, const PDInstallableOptions& units,
                                 UIConstraintList& shown, UIConstraintList& hidden);
