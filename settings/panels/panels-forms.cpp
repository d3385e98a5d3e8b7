#include "settings/panels/panels-forms.h"

wxIMPLEMENT_DYNAMIC_CLASS(FormsPanel, Base4Panels);
