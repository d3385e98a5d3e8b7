// The cover page: the header (banner) page tray, the front and back covers
// (tray, printed or not, paper name), the covers taken from the post
// inserter with their sheet counts, and the perfect-binding cover, with live
// pictures of the covers and of the perfect binding. Every control is bound
// to one feature; the page's one rule of its own disables or hides the
// perfect-binding group and its picture together with its features.
#pragma once

#include <wx/event.h>

#include "settings/panels/panels-base.h"

class CoverPanel : public Base4Panels {
public:
    CoverPanel() = default;

    // "COVER".
    const wxString& GetPrefix() const override;
    // Binds the seventeen controls, the two pictures, the fixed texts and
    // the perfect-binding group's state.
    void BindControls(PrinterDriverApp& app) override;

private:
    void BindPictures(PrinterDriverApp& app);
    void PaintCoverPreview(wxPaintEvent& event);
    void PaintPerfectBindingPreview(wxPaintEvent& event);

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CoverPanel);
};
