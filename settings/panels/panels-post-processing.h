// The post-processing page: what the printer stamps onto the sheets (date
// and time, page numbers, set numbers) and the anti-copy background
// pattern. Every control is bound to one feature; the rules of the record
// do the rest (the numbering starts go back to 1 when their mode is Off,
// copy protection needs 1200 dpi).
#pragma once

#include "settings/panels/panels-base.h"

class PostProcessingPanel : public Base4Panels {
public:
    PostProcessingPanel() = default;

    // "POSTPROCESSING".
    const wxString& GetPrefix() const override;
    // Binds the nine controls and sets the four group captions.
    void BindControls(PrinterDriverApp& app) override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PostProcessingPanel);
};
