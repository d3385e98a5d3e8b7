// The layout page: orientation, imposition, two-sided printing, pages per
// sheet, gutter, creep, zoom and booklets.
#pragma once

#include "settings/controls/controls-panel-base.h"

class LayoutPanel : public Base4Panels {
public:
    LayoutPanel() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(LayoutPanel);
};
