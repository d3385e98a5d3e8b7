// Window classes that the layout names only for their identity: the
// notebook of the tab settings and the picture areas that the surrounding
// panel paints. Panels find them by name with a check of their class.
#pragma once

// A program whose layouts name these classes says
// wxFORCE_LINK_MODULE(controls_containers) in one of its files (wx/link.h).

#include <wx/notebook.h>
#include <wx/panel.h>

class PDVNotebook : public wxNotebook {
public:
    PDVNotebook() = default;

    bool InsertPage(size_t index, wxWindow* page, const wxString& text, bool select = false,
                    int imageId = NO_IMAGE) override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVNotebook);
};

class PDVParentDrawnPanel : public wxPanel {
public:
    PDVParentDrawnPanel() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVParentDrawnPanel);
};
