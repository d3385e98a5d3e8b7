// PDEPanel: the driver's panel in the print dialog. It builds the panel
// from the window description, runs the settings-UI library behind the
// "Settings" button, gives the dialog its summary, keeps the record in the
// print-settings ticket and keeps the C library's locale while it is open.
#pragma once

#include <memory>
#include <string>

#include "constraints/constraints-setters.h"
#include "pde/pde-passwords.h"
#include "pde/pde-plugin.h"
#include "pde/pde-settings-ui.h"

class PDEPanel : public PanelHeader {
public:
    explicit PDEPanel(const char* title);
    ~PDEPanel() override;

    OSStatus Terminate() override;
    OSStatus InitDialog(WindowRef nibWindow, ControlRef userPane) override;
    void SyncFromTicket(PPDDictionary* dictionary) override;
    void SyncToTicket(PPDDictionary* dictionary) override;
    OSStatus GetSummaries(TextArray& titles, TextArray& values) override;
    void InstallHandler() override;
    void RemoveHandler() override;
    OSStatus OpenPDialog() override;
    OSStatus ClosePDialog() override;

    // The "Settings" button: runs the settings dialog on the record and
    // writes the ticket; returns what the dialog returned.
    virtual bool ShowWxUI();
    // Brings a running settings dialog to the front.
    virtual void RaiseWxUI();
    virtual void InstallWindowHandler(WindowRef window);
    virtual void RemoveWindowHandler();

    // Loads the settings-UI library from the bundle's Resources folder and
    // binds its six functions; true when all are bound.
    bool LoadWX();

    static OSStatus HandleEvent(void* callRef, PlatformEvent* event, void* panel);
    static OSStatus HandleWindowEvent(void* callRef, PlatformEvent* event, void* panel);

    ControlRef Button() const { return button_; }

private:
    WindowRef panelWindow_ = nullptr;
    ControlRef button_ = nullptr;
    EventHandlerRef controlHandler_ = nullptr;
    EventHandlerRef windowHandler_ = nullptr;
    std::unique_ptr<PDInstallableOptions> installedUnits_;
    std::string savedLocale_;
    SettingsUILibrary library_;
    TicketPasswords passwords_;
};
