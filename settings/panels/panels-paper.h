// The paper page: the media of every tray, the paper sizes and the printer's
// paper names.
#pragma once

#include "settings/controls/controls-panel-base.h"

class PaperPanel : public Base4Panels {
public:
    PaperPanel() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PaperPanel);
};
