// The shifting page: image shift and print position with their pictures.
#pragma once

#include "settings/controls/controls-panel-base.h"

class ShiftingPanel : public Base4Panels {
public:
    ShiftingPanel() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ShiftingPanel);
};
