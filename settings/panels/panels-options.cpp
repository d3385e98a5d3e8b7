/*
 * Binds the page's controls from tables of rows, each joining a control name to a byte of the
 * application, its setter and its descriptor, and keeps the unit controls blank while the
 * installed units are unknown. BindControls collects the unit controls it finds in unitControls_
 * and sets one listener on their bytes, so a changed unit leads back to ShowWhetherUnitsKnown. A
 * query hands the printer's answer to the application through a sink, then refreshes the unit
 * controls and writes the outcome into the result label. Until BindControls has run there is no
 * button, label or unit list for the later steps to work on.
 */
#include "settings/panels/panels-options.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "settings/model/model-config-file.h"
#include "settings/model/model-device-sink.h"
#include "settings/ui/ui-app.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/controls/controls-check-box.h"
#include "settings/controls/controls-choice.h"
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
    // A function instead of a pointer, because the tables are built before there is an
    // application; the address is worked out when the row is bound.
    uint8_t* (*byte)(PrinterDriverApp& app);
    void (PrinterDriverState::*set)(uint8_t);
    const PDLFeature& descriptor;
};

// The member is a template argument, so each unit gets a plain function of its own that fits
// OptionRow::byte without carrying any data.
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

// Kept out of kUnitRows because the loop over that table takes every row except the Keychain's for
// an installed unit, which would blank the language while the units are unknown.
const OptionRow kLanguageRow = {"LANGUAGE", ControlKind::Choice, &LanguageByte, &PrinterDriverState::SetLanguage,
                                sPDLLanguage};

// The control bound, or null.
wxWindow* BindRow(Base4Panels& panel, PrinterDriverApp& app, const OptionRow& row) {
    const AppSetting setting{row.byte(app), row.set, &row.descriptor};
    if (row.kind == ControlKind::Choice) return FindAndBindAppSettingChoice(panel, app, row.name, setting);
    return FindAndBindAppSettingCheckBox(panel, app, row.name, setting);
}

// One answer for the whole record, not one for each unit: the unit controls all show values or all
// show none.
bool UnitsKnown(PrinterDriverApp& app) { return PDAreInstallableOptionsKnown(app.InstalledUnits()); }

// While the units are not known, a unit control claims no value: its
// choice selects nothing, its box is neither ticked nor clear.
bool UnitChoiceShows(wxWindow& control, const PDVCallbackData& data) {
    auto* choice = dynamic_cast<PDVChoice*>(&control);
    auto* binder = dynamic_cast<const AppSettingBinder*>(&data);
    if (!choice || !binder || !binder->app) return false;
    // wxNOT_FOUND is also what GetSelection returns for an empty selection, so one comparison
    // covers both cases: with unknown units only an unselected choice passes.
    const int shown = UnitsKnown(*binder->app) ? choice->FindItemByValue(*binder->setting.byte) : wxNOT_FOUND;
    return choice->GetSelection() == shown;
}

bool UnitCheckBoxShows(wxWindow& control, const PDVCallbackData& data) {
    auto* box = dynamic_cast<PDVCheckBox*>(&control);
    auto* binder = dynamic_cast<const AppSettingBinder*>(&data);
    if (!box || !binder || !binder->app) return false;
    if (!UnitsKnown(*binder->app)) return box->Get3StateValue() == wxCHK_UNDETERMINED;
    // The third state is ruled out first because GetValue can only say yes or no and would pass
    // off an undetermined box as one of the two.
    return box->Get3StateValue() != wxCHK_UNDETERMINED &&
           box->GetValue() == box->IsCheckedValue(*binder->setting.byte, binder->setting.descriptor);
}

void UnitTexts(void* target, PDVCallbackData* /*data*/, uint32_t bits, uint32_t /*value*/) {
    // Notifications without the kSettingChanged bit are ignored.
    if (auto* panel = ListenerControl<OptionsPanel>(target); panel && (bits & kSettingChanged))
        panel->ShowWhetherUnitsKnown();
}

// Gives a unit's control the look of units not known yet, and the check
// that knows it.
OptionsPanel::UnitControl BindUnitControl(PrinterDriverApp& app, const OptionRow& row, wxWindow& control) {
    const AppSettingBinder binder(AppSetting{row.byte(app), row.set, &row.descriptor}, &app);
    if (auto* box = dynamic_cast<PDVCheckBox*>(&control)) {
        // A wxCheckBox takes wxCHK_UNDETERMINED only with this style. The style that lets the user
        // click into the third state is not added, so only code puts the box there.
        box->SetWindowStyleFlag(box->GetWindowStyleFlag() | wxCHK_3STATE);
        box->SetShownCheck(&UnitCheckBoxShows, binder);
    } else if (auto* choice = dynamic_cast<PDVChoice*>(&control)) {
        choice->SetShownCheck(&UnitChoiceShows, binder);
    }
    // The address of the byte is kept, not its value, so later refreshes read the current unit;
    // the application's record must stay in place as long as the panel uses it.
    return {&control, row.byte(app), &row.descriptor};
}

}  // namespace

const wxString& OptionsPanel::GetPrefix() const {
    static const wxString prefix("OPTIONS");
    return prefix;
}

void OptionsPanel::BindControls(PrinterDriverApp& app) {
    Base4Panels::BindControls(app);

    for (const OptionRow& row : kUnitRows) {
        wxWindow* control = BindRow(*this, app, row);
        // The Keychain shares the table but is an application option with a value of its own at
        // all times, so it is bound like the units yet left out of the blank state. Comparing the
        // byte functions tells it apart.
        if (control && row.byte != &KeyChainByte) unitControls_.push_back(BindUnitControl(app, row, *control));
    }
    std::vector<const void*> unitBytes;
    for (const auto& unit : unitControls_) unitBytes.push_back(unit.byte);
    app.AddGroupListener(unitBytes, ListenerCallback{static_cast<wxWindow*>(this), &UnitTexts, nullptr, nullptr});
    // The listener acts on later changes only, so the state at opening is shown by hand, after the
    // rows are bound and the list is filled.
    ShowWhetherUnitsKnown();
    FindAndBindCheckBox<tCDEnhancedSecurity>();
    BindRow(*this, app, kLanguageRow);

    app.RegisterLabel(FindChildWindow("OPTIONS_GRP_INSTALLABLEOPTIONS", this), kDeviceGroupText);
    app.RegisterLabel(FindChildWindow("OPTIONS_GRP_GENERICOPTIONS", this), kMiscellaneousGroupText);

    gather_ = dynamic_cast<wxButton*>(FindChildWindow("OPTIONS_BTN_GATHER", this, wxCLASSINFO(wxButton)));
    if (gather_) {
        app.RegisterLabel(gather_, kGatherText);
        gather_->Bind(wxEVT_BUTTON, &OptionsPanel::OnGatherOptions, this);
        // GatherOptions makes the same test itself, since it also runs without the button, on
        // every showing of the page.
        gather_->Enable(!app.IsReadOnly());
    }
    result_ = dynamic_cast<wxStaticText*>(FindChildWindow("OPTIONS_LBL_RESULT", this, wxCLASSINFO(wxStaticText)));
    if (result_) SetWindowFontBold(result_, true);
}


void OptionsPanel::ShowWhetherUnitsKnown() {
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    const bool known = UnitsKnown(*app);
    for (const UnitControl& unit : unitControls_) {
        if (auto* box = dynamic_cast<PDVCheckBox*>(unit.control)) {
            // A box that already shows a definite state is left alone once the units are known;
            // only one still undetermined is given its value from the byte.
            if (!known)
                box->Set3StateValue(wxCHK_UNDETERMINED);
            else if (box->Get3StateValue() == wxCHK_UNDETERMINED)
                box->Set3StateValue(box->IsCheckedValue(*unit.byte, unit.descriptor) ? wxCHK_CHECKED : wxCHK_UNCHECKED);
        } else if (auto* choice = dynamic_cast<PDVChoice*>(unit.control)) {
            const int shown = known ? choice->FindItemByValue(*unit.byte) : wxNOT_FOUND;
            if (choice->GetSelection() != shown) choice->SetSelection(shown);
        }
    }
}

void OptionsPanel::OnShowPanel() {
    Base4Panels::OnShowPanel();
    PrinterDriverApp* app = GetApp();
    // The old result is cleared before the query starts, so an earlier success or failure does not
    // stand there while the new query runs.
    if (app && result_) app->RegisterLabel(result_, kNoText);
    GatherOptions();
}

void OptionsPanel::OnGatherOptions(wxCommandEvent& /*event*/) { GatherOptions(); }

void OptionsPanel::GatherOptions() {
    PrinterDriverApp* app = GetApp();
    // This return also protects the end of the method, which enables the button without asking
    // again whether the application is read-only.
    if (!app || app->IsReadOnly()) return;

    // The query blocks the dialog: the disabled button and the busy cursor
    // are all the user sees meanwhile.
    bool answered = false;
    {
        if (gather_) gather_->Disable();
        wxBusyCursor busy;
        AppDeviceSink sink(*app);
        // The std::string objects copy the text out of the temporary UTF-8 buffers and live until
        // the call has returned.
        answered = QueryInstallableOptions(std::string(app->PrinterHost().utf8_str()), app->QueryMode(),
                                           std::string(app->PrinterName().utf8_str()), &sink, nullptr,
                                           SnmpReadCommunity());
    }
    // Called directly because only units that differ go through their setters: an answer equal to
    // the values already held may give the listener nothing to report. The block above has closed
    // by now, so the normal cursor is back.
    ShowWhetherUnitsKnown();
    if (result_) {
        app->RegisterLabel(result_, answered ? kSuccessText : kFailureText);
        if (!answered) ExplainGatherFailure(result_, app->PrinterHost());
        result_->SetForegroundColour(answered ? kSuccessColour : *wxRED);
        // The texts for success and failure differ in length, so the label needs its room worked
        // out again.
        RelayoutWindow(result_);
    }
    if (gather_) gather_->Enable();
}
