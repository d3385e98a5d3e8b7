// The cover page: front and back covers, banner page, post-inserter sheets
// and perfect binding.
#pragma once

#include "settings/controls/controls-panel-base.h"

class CoverPanel : public Base4Panels {
public:
    CoverPanel() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CoverPanel);
};
