// The screen page: resolution, screening, tone curve and image quality.
#pragma once

#include "settings/controls/controls-panel-base.h"

class ScreenPanel : public Base4Panels {
public:
    ScreenPanel() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ScreenPanel);
};
