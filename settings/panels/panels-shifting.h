// The shifting page: where the printed image moves on the sheet (front and,
// separately, back side) and the sheet's print position, with a picture of
// each. The page has no rules of its own: the record's rules clear the
// shifts when the shift type is Off, make the job two-sided for a separate
// back-side shift and clear the back-side shifts without it.
#pragma once

#include "settings/panels/panels-base.h"

class ShiftingPanel : public Base4Panels {
public:
    ShiftingPanel() = default;

    // "SHIFTING".
    const wxString& GetPrefix() const override;
    // Binds the controls (the four shifts as lengths in millimetres or
    // inches), sets the fixed texts and ties the two pictures to their
    // fields.
    void BindControls(PrinterDriverApp& app) override;

    // Paint handlers of the two pictures.
    void PaintShiftPreview(wxPaintEvent& event);
    void PaintPrintPositionPreview(wxPaintEvent& event);

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ShiftingPanel);
};
