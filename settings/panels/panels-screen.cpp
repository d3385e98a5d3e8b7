#include "settings/panels/panels-screen.h"

wxIMPLEMENT_DYNAMIC_CLASS(ScreenPanel, Base4Panels);
