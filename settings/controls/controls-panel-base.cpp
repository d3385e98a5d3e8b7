#include "settings/controls/controls-panel-base.h"

#include <wx/textctrl.h>

#include "settings/app/main-dialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(Base4Panels, wxPanel);

PrinterDriverApp* Base4Panels::GetApp() const { return mainDialog_ ? mainDialog_->GetApp() : nullptr; }

void Base4Panels::BindControls(PrinterDriverApp& /*app*/) {}

void Base4Panels::DeactivatePanel() {
    wxWindow* focused = wxWindow::FindFocus();
    if (!focused || !dynamic_cast<wxTextCtrl*>(focused)) return;
    for (wxWindow* w = focused; w; w = w->GetParent()) {
        if (w != this) continue;
        wxFocusEvent lost(wxEVT_KILL_FOCUS, focused->GetId());
        lost.SetEventObject(focused);
        focused->GetEventHandler()->ProcessEvent(lost);
        return;
    }
}

void Base4Panels::OnShowPanel() {}
