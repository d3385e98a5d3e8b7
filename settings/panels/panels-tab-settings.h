// The tab settings page: the two tab sets, their fonts and the tab pictures.
#pragma once

#include "settings/controls/controls-panel-base.h"

class TabSettingsPanel : public Base4Panels {
public:
    TabSettingsPanel() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TabSettingsPanel);
};
