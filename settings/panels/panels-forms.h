// The forms page: archived jobs as form, prepended or appended job, and the
// page-specific forms.
#pragma once

#include "settings/controls/controls-panel-base.h"

class FormsPanel : public Base4Panels {
public:
    FormsPanel() = default;
    bool WantsEarlyBind() const override { return true; }

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(FormsPanel);
};
