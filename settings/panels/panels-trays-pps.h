// The page-specific trays page: trays, papers, inserted sheets and finishing
// per page range, and chapter pages.
#pragma once

#include "settings/controls/controls-panel-base.h"

class TraysPPSPanel : public Base4Panels {
public:
    TraysPPSPanel() = default;
    bool WantsEarlyBind() const override { return true; }

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TraysPPSPanel);
};
