// The finishing page: trays, output, binding, stapling, punching, folding and
// collation, with their pictures.
#pragma once

#include "settings/controls/controls-panel-base.h"

class FinishingPanel : public Base4Panels {
public:
    FinishingPanel() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(FinishingPanel);
};
