/*
 * Runs the screen page: it binds the controls, fetches the printer's screens and shows whether the
 * record still agrees with them. The flag defaultsGathered_ divides the page's life in two. While
 * it is false, a control change is copied to the twin field and a change of resolution moves the
 * standard frequency; once it is true, both handlers stand back and the twins keep what the fetch
 * wrote. Control changes, fetches, refreshes and showing the page all end in UpdateDefaultsState,
 * which derives the state label afresh from the record.
 */
#include "settings/panels/panels-screen.h"

#include <wx/utils.h>

#include <string>

#include "settings/model/model-config-file.h"
#include "settings/ui/ui-app.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/controls/controls-device-choices.h"
#include "settings/panels/panels-screen-sets.h"
#include "settings/panels/panels-texts.h"

wxIMPLEMENT_DYNAMIC_CLASS(ScreenPanel, Base4Panels);

namespace {

// Texts and colours of the fetch result and of the comparison.
constexpr int32_t kTextSuccess = 357;
constexpr int32_t kTextFailure = 358;
constexpr int32_t kTextMatch = 582;
constexpr int32_t kTextNoMatch = 583;
const wxColour kGreen(0, 211, 0);
const wxColour kRed(255, 0, 0);
const wxColour kOrange(255, 128, 0);

// Connects handler to control's change event (every radio button of a
// radio panel), with the page as receiver; nothing for a missing control.
void ConnectToControl(wxWindow* control, BindingEventFunction handler, wxEvtHandler* page) {
    // A radio panel is handled first and returns, so it is connected through its buttons and not a
    // second time as a PDVBinding. A null control fails both casts and is passed over.
    if (auto* radios = dynamic_cast<PDVRadioPanel*>(control)) {
        radios->ConnectButtons(handler, nullptr, page);
        return;
    }
    if (auto* bound = dynamic_cast<PDVBinding*>(control)) bound->ConnectChanged(handler, nullptr, page);
}

}  // namespace

// Both entries start out invalid, so the comparison stays hidden until a fetch reports a screen.
ScreenPanel::ScreenPanel() : printerDefaults_(InitialPrinterScreens()) {}

ScreenPanel::~ScreenPanel() = default;

const wxString& ScreenPanel::GetPrefix() const {
    static const wxString prefix = "SCREEN";
    return prefix;
}

void ScreenPanel::BindControls(PrinterDriverApp& app) {
    Base4Panels::BindControls(app);

    // The controls, in the order of the page.
    PDVRadioPanel* resolution = FindAndBindRadioPanel<tCDResolution>();
    PDVChoice* screening = FindAndBindChoice<tCDScreening>();
    PDVSlider* frequency = FindAndBindSlider<tCDScreenFreq>();
    PDVSlider* angle = FindAndBindSlider<tCDScreenAngle>();
    PDVChoice* dot = FindAndBindChoice<tCDScreenDot>();
    FindAndBindRadioPanel<tCDPrintQuality>();
    FindAndBindSlider<tCDImageProcessing>();
    PDVChoice* toneCurve = FindAndBindChoice<tCDToneCurve>();
    FindAndBindChoice<tCDSmoothing>();
    FindAndBindChoice<tCDThinning>();
    FindAndBindRadioPanel<tCDThinObject>();
    FindAndBindCheckBox<tCDUseCIEColor>();

    // The printer's tone curves after the descriptor's "Off".
    PDCoreData& record = app.CoreData();
    BindToneCurveChoice(&app, toneCurve, &record.ToneCurve, &tCDToneCurve::Descriptor(),
                        record.ToneCurve.Get());

    // The page's handlers run after each control's setter, so they see the
    // record as the rules left it.
    for (wxWindow* control : {static_cast<wxWindow*>(resolution), static_cast<wxWindow*>(screening),
                              static_cast<wxWindow*>(frequency), static_cast<wxWindow*>(angle),
                              static_cast<wxWindow*>(dot), static_cast<wxWindow*>(toneCurve)})
        ConnectToControl(control, &ScreenPanel::OnScreenControlChanged, this);
    // Resolution gets two handlers, the comparison above and this frequency rule. It has no twin
    // field, so it is missing from the copies below.
    ConnectToControl(resolution, &ScreenPanel::OnResolutionChanged, this);
    ConnectToControl(screening, &ScreenPanel::CopyToOtherSet<tCDScreening, tCDOtherScreening>, this);
    ConnectToControl(frequency, &ScreenPanel::CopyToOtherSet<tCDScreenFreq, tCDOtherScreenFreq>, this);
    ConnectToControl(angle, &ScreenPanel::CopyToOtherSet<tCDScreenAngle, tCDOtherScreenAngle>, this);
    ConnectToControl(dot, &ScreenPanel::CopyToOtherSet<tCDScreenDot, tCDOtherScreenDot>, this);
    ConnectToControl(toneCurve, &ScreenPanel::CopyToOtherSet<tCDToneCurve, tCDOtherToneCurve>, this);

    // The fixed texts and the fetch button.
    RegisterPanelTexts(*this, app, {{"SCREEN_GRP_SCREEN", 326}, {"SCREEN_GRP_SCREENING", 394}});
    gather_ = static_cast<wxButton*>(FindChildWindow("SCREEN_BTN_GATHER", this, wxCLASSINFO(wxButton)));
    if (gather_) {
        app.RegisterLabel(gather_, 395);
        gather_->Bind(wxEVT_BUTTON, &ScreenPanel::OnGather, this);
        gather_->Enable();
    }

    // The two state labels, bold.
    result_ =
        static_cast<wxStaticText*>(FindChildWindow("SCREEN_LBL_RESULT", this, wxCLASSINFO(wxStaticText)));
    defaultsState_ = static_cast<wxStaticText*>(
        FindChildWindow("SCREEN_LBL_DEFAULTSSTATE", this, wxCLASSINFO(wxStaticText)));
    SetWindowFontBold(result_, true);
    SetWindowFontBold(defaultsState_, true);
}

void ScreenPanel::OnShowPanel() {
    Base4Panels::OnShowPanel();
    if (PrinterDriverApp* app = GetApp()) app->RegisterLabel(result_, -1);
    UpdateDefaultsState();
}

void ScreenPanel::RefreshControls() {
    Base4Panels::RefreshControls();
    // The fetched entries stay in printerDefaults_ but no longer count: the state label hides, and
    // changes are copied to the twins again until the next successful fetch.
    defaultsGathered_ = false;
    UpdateDefaultsState();
}

void ScreenPanel::OnGather(wxCommandEvent& /*event*/) {
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    // The button stays disabled and the wait cursor on until both queries and the update are done;
    // the last lines of the method undo both.
    if (gather_) gather_->Disable();
    SetCursor(wxCursor(wxCURSOR_WAIT));

    // Both questions go to the printer; the screens replace what an earlier
    // fetch found only where the printer reports them.
    const bool curves = app->QueryToneCurves();
    // The flag takes the outcome of this fetch, so a failure after an earlier success sets it back
    // to false and hides the comparison.
    defaultsGathered_ = QueryDeviceScreenTable(std::string(app->PrinterHost().utf8_str()), printerDefaults_,
                                               SnmpReadCommunity());
    if (result_) {
        // One answer is enough for success. If the tone curves arrive but the screen table does
        // not, the label shows text 357 in green, yet no screens are applied below.
        app->RegisterLabel(result_, curves || defaultsGathered_ ? kTextSuccess : kTextFailure);
        if (!curves && !defaultsGathered_) ExplainGatherFailure(result_, app->PrinterHost());
        result_->SetForegroundColour(curves || defaultsGathered_ ? kGreen : kRed);
        RelayoutWindow(result_);
    }
    // The flag is already true at this point, so a copy handler that runs during these setters
    // returns early and cannot overwrite the twins with the chosen set.
    if (defaultsGathered_) ApplyPrinterScreens(*app, printerDefaults_);
    // Needed after a failed fetch too, since the label may still show the state of an earlier one.
    UpdateDefaultsState();

    if (gather_) gather_->Enable();
    SetCursor(wxCursor(wxCURSOR_ARROW));
}

void ScreenPanel::UpdateDefaultsState() {
    PrinterDriverApp* app = GetApp();
    if (!defaultsState_ || !app) return;
    const ScreenDefaultsState state =
        CompareWithPrinterScreens(app->CoreData(), printerDefaults_, defaultsGathered_);
    const bool visible = state != ScreenDefaultsState::kHidden;
    // Showing or hiding changes the space the label takes, so the layout is redone, but only when
    // the visibility really changes.
    if (defaultsState_->IsShown() != visible) {
        defaultsState_->Show(visible);
        RelayoutWindow(defaultsState_);
    }
    if (!visible) return;
    const bool match = state == ScreenDefaultsState::kMatch;
    // The text follows the state on each call, and the second relayout makes room for its new
    // length.
    app->RegisterLabel(defaultsState_, match ? kTextMatch : kTextNoMatch);
    defaultsState_->SetForegroundColour(match ? kGreen : kOrange);
    RelayoutWindow(defaultsState_);
}

void ScreenPanel::OnScreenControlChanged(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* /*data*/) {
    // Skip lets the event go on to other handlers; without it the first handler of a control would
    // end the processing, and the others, such as the twin copy, would not run.
    event.Skip();
    if (auto* page = dynamic_cast<ScreenPanel*>(receiver)) page->UpdateDefaultsState();
}

void ScreenPanel::OnResolutionChanged(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* /*data*/) {
    event.Skip();
    auto* page = dynamic_cast<ScreenPanel*>(receiver);
    // After a fetch each set holds the printer's own frequency, so the standard values must not be
    // swapped in. Before it, going from 1200 to 600 dpi with frequency 20 leaves 18 in the chosen
    // set and 20 in the twin.
    if (!page || page->defaultsGathered_) return;
    if (PrinterDriverApp* app = page->GetApp()) ApplyFrequencyForResolution(*app);
}

// Until the printer's screens are fetched, the other resolution's set
// follows the user's choice.
template <class ScreenField, class TwinField>
void ScreenPanel::CopyToOtherSet(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* /*data*/) {
    event.Skip();
    auto* page = dynamic_cast<ScreenPanel*>(receiver);
    if (!page || page->defaultsGathered_) return;
    // The value is read back from the record, not from the event, so the twin receives what the
    // record holds after the setter and its rules.
    if (PrinterDriverApp* app = page->GetApp()) CopyScreenFieldToTwin<ScreenField, TwinField>(*app);
}
