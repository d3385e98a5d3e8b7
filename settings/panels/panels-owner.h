// PanelOwner: what a settings panel asks of the window that holds it.
//
// The main dialog implements it; a test implements it over a bare frame,
// so a page is built and driven without the dialog.
#pragma once

class Base4Panels;
class PrinterDriverApp;

class PanelOwner {
public:
    // The application whose settings the panels edit; null without one.
    virtual PrinterDriverApp* GetApp() const = 0;
    // The panel the user sees now; null when none is shown.
    virtual Base4Panels* GetActivePanel() const = 0;
    // Accepts and closes as OK when the windows validate and transfer.
    virtual void CloseDialog() = 0;

protected:
    ~PanelOwner() = default;
};
