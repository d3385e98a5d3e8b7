/*
 * Default panel behaviour: the application is reached through the owning dialog, and binding and
 * showing do nothing unless overridden.
 */
#include "settings/controls/controls-panel-base.h"

#include <wx/textctrl.h>

#include "settings/app/app-window-utils.h"
#include "settings/app/main-dialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(Base4Panels, wxPanel);

PrinterDriverApp* Base4Panels::GetApp() const { return mainDialog_ ? mainDialog_->GetApp() : nullptr; }

void Base4Panels::BindControls(PrinterDriverApp& /*app*/) {}

void Base4Panels::DeactivatePanel() {
    wxWindow* focused = wxWindow::FindFocus();
    // The cast also rejects a null focus, so IsDescendantOf gets a real window.
    if (dynamic_cast<wxTextCtrl*>(focused) && IsDescendantOf(this, focused)) ReleaseControlKeyboardFocus(focused);
}

void Base4Panels::OnShowPanel() {}
