// The about page: the logo, the legal lines with their links and the version.
#pragma once

#include "settings/controls/controls-panel-base.h"

class AboutPanel : public Base4Panels {
public:
    AboutPanel() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(AboutPanel);
};
