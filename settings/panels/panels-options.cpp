#include "settings/panels/panels-options.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "settings/model/model-config-file.h"
#include "settings/model/model-device-sink.h"
#include "settings/ui/ui-app.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/panels/panels-app-settings.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/device/device-units.h"

wxIMPLEMENT_DYNAMIC_CLASS(OptionsPanel, Base4Panels);

namespace {

// Texts of the page.
constexpr int32_t kDeviceGroupText = 359;
constexpr int32_t kMiscellaneousGroupText = 515;
constexpr int32_t kGatherText = 360;
constexpr int32_t kSuccessText = 357;
constexpr int32_t kFailureText = 358;
constexpr int32_t kNoText = -1;

const wxColour kSuccessColour(0, 211, 0);

enum class ControlKind { Choice, CheckBox };

// One installed unit or application option of the page.
struct OptionRow {
    const char* name;  // the control name's last part
    ControlKind kind;
    uint8_t* (*byte)(PrinterDriverApp& app);
    void (PrinterDriverState::*set)(uint8_t);
    const PDLFeature& descriptor;
};

template <uint8_t PDInstallableOptions::*Unit>
uint8_t* UnitByte(PrinterDriverApp& app) {
    return &(app.InstalledUnits().*Unit);
}

uint8_t* KeyChainByte(PrinterDriverApp& app) { return &app.KeyChain; }
uint8_t* LanguageByte(PrinterDriverApp& app) { return &app.Language; }

// The installed units in record order (the order the printer's answer goes
// through their setters), then the Keychain option.
const OptionRow kUnitRows[] = {
    {"PAPERSOURCES", ControlKind::Choice, &UnitByte<&PDInstallableOptions::PaperSources>,
     &PrinterDriverState::SetInstallablePaperSources, sPDLPaperSources},
    {"MULTIFOLDER", ControlKind::Choice, &UnitByte<&PDInstallableOptions::MultiFolder>,
     &PrinterDriverState::SetInstallableMultiFolder, sPDLMultiFolder},
    {"STACKER", ControlKind::Choice, &UnitByte<&PDInstallableOptions::Stacker>,
     &PrinterDriverState::SetInstallableStacker, sPDLStacker},
    {"SADDLESTITCHER", ControlKind::CheckBox, &UnitByte<&PDInstallableOptions::SaddleStitcher>,
     &PrinterDriverState::SetInstallableSaddleStitcher, sPDLSaddleStitcher},
    {"BINDER", ControlKind::CheckBox, &UnitByte<&PDInstallableOptions::Binder>,
     &PrinterDriverState::SetInstallableBinder, sPDLBinder},
    {"STAPLER", ControlKind::CheckBox, &UnitByte<&PDInstallableOptions::Stapler>,
     &PrinterDriverState::SetInstallableStapler, sPDLStapler},
    {"MULTIHOLEPUNCH", ControlKind::CheckBox, &UnitByte<&PDInstallableOptions::MultiHolePunch>,
     &PrinterDriverState::SetInstallableMultiHolePunch, sPDLMultiHolePunch},
    {"POSTINSERTER", ControlKind::CheckBox, &UnitByte<&PDInstallableOptions::PostInserter>,
     &PrinterDriverState::SetInstallablePostInserter, sPDLPostInserter},
    {"KEYCHAIN", ControlKind::CheckBox, &KeyChainByte, &PrinterDriverState::SetKeyChain, sPDLKeyChain},
};

const OptionRow kLanguageRow = {"LANGUAGE", ControlKind::Choice, &LanguageByte, &PrinterDriverState::SetLanguage,
                                sPDLLanguage};

void BindRow(Base4Panels& panel, PrinterDriverApp& app, const OptionRow& row) {
    const AppSetting setting{row.byte(app), row.set, &row.descriptor};
    if (row.kind == ControlKind::Choice)
        FindAndBindAppSettingChoice(panel, app, row.name, setting);
    else
        FindAndBindAppSettingCheckBox(panel, app, row.name, setting);
}

}  // namespace

const wxString& OptionsPanel::GetPrefix() const {
    static const wxString prefix("OPTIONS");
    return prefix;
}

void OptionsPanel::BindControls(PrinterDriverApp& app) {
    Base4Panels::BindControls(app);

    for (const OptionRow& row : kUnitRows) BindRow(*this, app, row);
    FindAndBindCheckBox<tCDEnhancedSecurity>();
    BindRow(*this, app, kLanguageRow);

    app.RegisterLabel(FindChildWindow("OPTIONS_GRP_INSTALLABLEOPTIONS", this), kDeviceGroupText);
    app.RegisterLabel(FindChildWindow("OPTIONS_GRP_GENERICOPTIONS", this), kMiscellaneousGroupText);

    gather_ = dynamic_cast<wxButton*>(FindChildWindow("OPTIONS_BTN_GATHER", this, wxCLASSINFO(wxButton)));
    if (gather_) {
        app.RegisterLabel(gather_, kGatherText);
        gather_->Bind(wxEVT_BUTTON, &OptionsPanel::OnGatherOptions, this);
        gather_->Enable(!app.IsReadOnly());
    }
    result_ = dynamic_cast<wxStaticText*>(FindChildWindow("OPTIONS_LBL_RESULT", this, wxCLASSINFO(wxStaticText)));
    if (result_) SetWindowFontBold(result_, true);
}

void OptionsPanel::OnShowPanel() {
    Base4Panels::OnShowPanel();
    PrinterDriverApp* app = GetApp();
    if (app && result_) app->RegisterLabel(result_, kNoText);
    GatherOptions();
}

void OptionsPanel::OnGatherOptions(wxCommandEvent& /*event*/) { GatherOptions(); }

void OptionsPanel::GatherOptions() {
    PrinterDriverApp* app = GetApp();
    if (!app || app->IsReadOnly()) return;

    // The query blocks the dialog: the disabled button and the busy cursor
    // are all the user sees meanwhile.
    bool answered = false;
    {
        if (gather_) gather_->Disable();
        wxBusyCursor busy;
        AppDeviceSink sink(*app);
        answered = QueryInstallableOptions(std::string(app->PrinterHost().utf8_str()), app->QueryMode(),
                                           std::string(app->PrinterName().utf8_str()), &sink, nullptr,
                                           SnmpReadCommunity());
    }
    if (result_) {
        app->RegisterLabel(result_, answered ? kSuccessText : kFailureText);
        if (!answered) ExplainGatherFailure(result_, app->PrinterHost());
        result_->SetForegroundColour(answered ? kSuccessColour : *wxRED);
        RelayoutWindow(result_);
    }
    if (gather_) gather_->Enable();
}
