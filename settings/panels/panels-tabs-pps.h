// The page-specific tabs page: tab sheets placed at pages of the job, with
// their texts.
#pragma once

#include "settings/controls/controls-panel-base.h"

class TabsPPSPanel : public Base4Panels {
public:
    TabsPPSPanel() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TabsPPSPanel);
};
