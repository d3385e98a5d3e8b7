#include "settings/panels/panels-workflow.h"

wxIMPLEMENT_DYNAMIC_CLASS(WorkflowPanel, Base4Panels);
