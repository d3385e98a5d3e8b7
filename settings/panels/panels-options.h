// The options page: the installed units and the application's own options.
#pragma once

#include "settings/controls/controls-panel-base.h"

class OptionsPanel : public Base4Panels {
public:
    OptionsPanel() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(OptionsPanel);
};
