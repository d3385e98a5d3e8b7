#include "settings/panels/panels-tabs-pps.h"

wxIMPLEMENT_DYNAMIC_CLASS(TabsPPSPanel, Base4Panels);
