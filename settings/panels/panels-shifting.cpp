#include "settings/panels/panels-shifting.h"

wxIMPLEMENT_DYNAMIC_CLASS(ShiftingPanel, Base4Panels);
