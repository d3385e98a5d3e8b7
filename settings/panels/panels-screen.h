// The screen page: print resolution, the halftone screen (screening,
// frequency, angle, dot shape, tone curve) and image quality. It can fetch
// the printer's own screens and tone curves and then says whether the
// record still matches them (panels-screen-sets.h holds the decisions).
#pragma once

#include <wx/button.h>
#include <wx/stattext.h>

#include "settings/panels/panels-base.h"
#include "settings/device/device-tables.h"

class ScreenPanel : public Base4Panels {
public:
    ScreenPanel();
    ~ScreenPanel() override;

    // "SCREEN".
    const wxString& GetPrefix() const override;
    // Binds the twelve controls, connects the page's handlers to the screen
    // controls and sets up the fetch button and the two state labels.
    void BindControls(PrinterDriverApp& app) override;
    // Empties the fetch result and shows whether the record matches the
    // printer's screens.
    void OnShowPanel() override;
    // Forgets that the printer's screens were fetched.
    void RefreshControls() override;

    // The fetch button: tone curves and screens from the printer, the
    // screens into the record.
    void OnGather(wxCommandEvent& event);
    // Shows, hides and words the label that compares the record with the
    // printer's screens.
    void UpdateDefaultsState();

    bool DefaultsGathered() const { return defaultsGathered_; }
    const DeviceScreenSettings& PrinterDefaults() const { return printerDefaults_; }

private:
    // Change handlers of the screen controls (receiver: the page).
    static void OnScreenControlChanged(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* data);
    static void OnResolutionChanged(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* data);
    template <class ScreenField, class TwinField>
    static void CopyToOtherSet(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* data);

    wxButton* gather_ = nullptr;
    wxStaticText* result_ = nullptr;
    wxStaticText* defaultsState_ = nullptr;
    DeviceScreenSettings printerDefaults_;
    bool defaultsGathered_ = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ScreenPanel);
};
