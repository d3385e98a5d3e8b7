#include "settings/panels/panels-layout.h"

wxIMPLEMENT_DYNAMIC_CLASS(LayoutPanel, Base4Panels);
