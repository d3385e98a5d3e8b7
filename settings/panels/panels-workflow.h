// The workflow page: notifications, authentication, account tracking, held
// and secure printing, output method.
#pragma once

#include "settings/controls/controls-panel-base.h"

class WorkflowPanel : public Base4Panels {
public:
    WorkflowPanel() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(WorkflowPanel);
};
