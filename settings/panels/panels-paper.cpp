#include "settings/panels/panels-paper.h"

wxIMPLEMENT_DYNAMIC_CLASS(PaperPanel, Base4Panels);
