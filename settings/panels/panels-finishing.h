// The finishing page: where the paper comes from and goes to, binding side,
// stapling, punching, folding (with fold direction, saddle stitch and trim),
// face-up output, reverse order, collation, divided and offset output and
// pile permission, beside pictures of the sheet, the fold and the
// collation.
//
// Every control is bound to its feature by name; the page has no rules of
// its own beyond two state listeners that grey out or hide the fold group
// and the fold-details caption together with the fold features.
#pragma once

#include "settings/panels/panels-base.h"

class FinishingPanel : public Base4Panels {
public:
    FinishingPanel() = default;

    const wxString& GetPrefix() const override;
    void BindControls(PrinterDriverApp& app) override;

    // Paint handlers of the three pictures.
    void PaintMainPreview(wxPaintEvent& event);
    void PaintFoldPreview(wxPaintEvent& event);
    void PaintCollatePreview(wxPaintEvent& event);

private:
    void BindSettings(PrinterDriverApp& app);
    void BindPictures(PrinterDriverApp& app);
    void RegisterTexts(PrinterDriverApp& app);
    void RegisterFoldStates(PrinterDriverApp& app);

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(FinishingPanel);
};
