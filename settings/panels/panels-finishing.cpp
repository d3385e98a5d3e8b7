#include "settings/panels/panels-finishing.h"

wxIMPLEMENT_DYNAMIC_CLASS(FinishingPanel, Base4Panels);
