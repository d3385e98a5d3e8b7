#include "settings/panels/panels-tab-settings.h"

wxIMPLEMENT_DYNAMIC_CLASS(TabSettingsPanel, Base4Panels);
