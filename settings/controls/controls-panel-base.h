// Base4Panels: the base of every settings panel of the main dialog.
//
// The dialog creates each panel by class name, tells it its dialog, loads
// the panel's XRC content into it and binds its controls on first showing.
// This is the frame of that base; binding itself is each panel's.
#pragma once

#include <wx/panel.h>

class MainDialog;
class PrinterDriverApp;

class Base4Panels : public wxPanel {
public:
    Base4Panels() = default;

    void SetMainDialog(MainDialog* dialog) { mainDialog_ = dialog; }
    MainDialog* GetMainDialog() const { return mainDialog_; }
    // The application, through the owning dialog; null without one.
    PrinterDriverApp* GetApp() const;

    // Finds the panel's controls and binds them to the settings record.
    virtual void BindControls(PrinterDriverApp& app);
    // The panel stops being the shown one (or the dialog ends): a focused
    // text field inside it gives up the focus, so it commits its text.
    virtual void DeactivatePanel();
    // After the panel was shown and laid out.
    virtual void OnShowPanel();
    // True for the panels that bind when the dialog is created.
    virtual bool WantsEarlyBind() const { return false; }

private:
    MainDialog* mainDialog_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(Base4Panels);
};
