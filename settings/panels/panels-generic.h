// The basic page: orientation, copies, two-sided printing and the quick-print
// buttons.
#pragma once

#include "settings/controls/controls-panel-base.h"

class GenericPanel : public Base4Panels {
public:
    GenericPanel() = default;
    // Gives the focus to the quick-print button whose preset the settings
    // match.
    void FocusMatchingQuickPrintButton();

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(GenericPanel);
};
