// The application object below the program: its printer and the watch over
// the windows that listen to the settings or switch units.
#include <wx/window.h>

#include "settings/ui/ui-app.h"
#include "settings/model/model-units.h"

PrinterDriverApp::PrinterDriverApp() : PrinterDriverState(printerQueries_) { ReadUserInterfaceSettings(); }

PrinterDriverApp::~PrinterDriverApp() = default;

void PrinterDriverApp::SetPrinter(const wxString& name, const wxString* host, const wxString* /*further*/) {
    printerName_ = name;
    printerHost_ = host ? *host : wxString();
    LoadInstalledUnits();
}

void PrinterDriverApp::WatchUnitControl(UnitControl* control) {
    auto* window = dynamic_cast<wxWindow*>(control);
    if (!window) return;
    window->Unbind(wxEVT_DESTROY, &PrinterDriverApp::OnUnitControlDestroy, this);
    window->Bind(wxEVT_DESTROY, &PrinterDriverApp::OnUnitControlDestroy, this);
}

void PrinterDriverApp::OnUnitControlDestroy(wxWindowDestroyEvent& event) {
    event.Skip();
    RemoveUnitControl(dynamic_cast<UnitControl*>(event.GetWindow()));
}

// Bound once per window: binding again, even after an unbind, leaves holes
// in the window's event table.
void PrinterDriverApp::WatchListenerTarget(void* target) {
    auto* window = static_cast<wxWindow*>(target);
    if (!window || !listenerWindows_.insert(window).second) return;
    window->Bind(wxEVT_DESTROY, &PrinterDriverApp::OnListenerTargetDestroy, this);
}

// The event also reaches the parents of the window that goes.
void PrinterDriverApp::OnListenerTargetDestroy(wxWindowDestroyEvent& event) {
    event.Skip();
    const wxWindow* gone = event.GetWindow();
    if (!listenerWindows_.erase(gone)) return;
    ForgetListenerTarget(gone);
}

bool PrinterDriverApp::IsTargetGoing(void* target) const {
    return static_cast<wxWindow*>(target)->IsBeingDeleted();
}

void PrinterDriverApp::FreezeTopWindow() {
    if (wxWindow* top = GetTopWindow()) top->Freeze();
}

void PrinterDriverApp::ThawTopWindow() {
    if (wxWindow* top = GetTopWindow()) top->Thaw();
}
