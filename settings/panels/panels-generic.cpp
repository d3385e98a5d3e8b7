#include "settings/panels/panels-generic.h"

wxIMPLEMENT_DYNAMIC_CLASS(GenericPanel, Base4Panels);

void GenericPanel::FocusMatchingQuickPrintButton() {}
