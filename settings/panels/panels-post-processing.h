// The post-processing page: anti-copy pattern, date stamp, page and set
// numbering.
#pragma once

#include "settings/controls/controls-panel-base.h"

class PostProcessingPanel : public Base4Panels {
public:
    PostProcessingPanel() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PostProcessingPanel);
};
