// The options page: the units installed on the printer, set by hand or
// asked of the printer (at a press of its button and on every showing of
// the page), and the application's own options: enhanced security, the
// Keychain and the interface language.
#pragma once

#include <vector>

#include "settings/panels/panels-base.h"

class wxButton;
class wxCommandEvent;
class wxStaticText;

class OptionsPanel : public Base4Panels {
public:
    OptionsPanel() = default;

    const wxString& GetPrefix() const override;
    void BindControls(PrinterDriverApp& app) override;
    // Clears the result and asks the printer for its units.
    void OnShowPanel() override;

    // Asks the printer for its installed units; every unit that differs
    // from the application's goes through its setter. The result label says
    // "Success" or "Failure". Nothing in a read-only application.
    void OnGatherOptions(wxCommandEvent& event);
    void GatherOptions();
    // The unit controls show the installed units, or no value while the
    // units are not known (neither the printer answered nor the user set one).
    void ShowWhetherUnitsKnown();

    // A unit's control and what it shows.
    struct UnitControl {
        wxWindow* control;
        const uint8_t* byte;
        const PDLFeature* descriptor;
    };

private:
    std::vector<UnitControl> unitControls_;

    wxButton* gather_ = nullptr;
    wxStaticText* result_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(OptionsPanel);
};
