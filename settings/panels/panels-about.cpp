#include "settings/panels/panels-about.h"

wxIMPLEMENT_DYNAMIC_CLASS(AboutPanel, Base4Panels);
