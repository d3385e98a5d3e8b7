#include "settings/panels/panels-options.h"

wxIMPLEMENT_DYNAMIC_CLASS(OptionsPanel, Base4Panels);
