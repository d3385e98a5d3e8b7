#include "settings/panels/panels-cover.h"

wxIMPLEMENT_DYNAMIC_CLASS(CoverPanel, Base4Panels);
