#include "settings/panels/panels-trays-pps.h"

wxIMPLEMENT_DYNAMIC_CLASS(TraysPPSPanel, Base4Panels);
