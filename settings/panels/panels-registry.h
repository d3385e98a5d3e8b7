// The settings panels of the main dialog, each in its own files; the dialog
// creates them by class name.
#pragma once

#include <vector>

#include <wx/object.h>

#include "settings/panels/panels-about.h"
#include "settings/panels/panels-cover.h"
#include "settings/panels/panels-finishing.h"
#include "settings/panels/panels-forms.h"
#include "settings/panels/panels-generic.h"
#include "settings/panels/panels-layout.h"
#include "settings/panels/panels-options.h"
#include "settings/panels/panels-paper.h"
#include "settings/panels/panels-post-processing.h"
#include "settings/panels/panels-screen.h"
#include "settings/panels/panels-shifting.h"
#include "settings/panels/panels-tab-settings.h"
#include "settings/panels/panels-tabs-pps.h"
#include "settings/panels/panels-trays-pps.h"
#include "settings/panels/panels-workflow.h"

// The class information of every panel class. The dialog creates its panels
// through this list, which also keeps each panel's code in the program.
const std::vector<const wxClassInfo*>& SettingsPanelClasses();
