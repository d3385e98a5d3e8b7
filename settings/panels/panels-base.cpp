/*
 * Gives the settings pages their common machinery: finding controls by composed names, listening
 * to settings fields and turning notifications into enabled, shown or repainted windows. A
 * Register method packs the windows, and a rule if there is one, into PanelCallbackData and passes
 * it to the application; OnRefresh, OnState or OnRule receives such data later, and the last two
 * end in ApplyControlFlags. Registration needs an owner, since without one GetApp returns null and
 * nothing is registered. Each panel also waits through idle events until its window exists and
 * then prepares itself once.
 */
#include "settings/panels/panels-base.h"

#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "settings/device/device-snmp.h"
#include "settings/ui/ui-app.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/controls/controls-list-ctrl.h"
#include "settings/controls/controls-state-bits.h"

wxIMPLEMENT_DYNAMIC_CLASS(Base4Panels, wxPanel);

// ---------------------------------------------------------------------------
// Callback data and the state decision.
// ---------------------------------------------------------------------------

PanelCallbackData::PanelCallbackData(wxWindow* window, PanelRule* panelRule) : rule(panelRule) {
    // A null window leaves the list empty, and the handlers then have nothing to act on.
    if (window) controls.Append(window);
}

PanelCallbackData::PanelCallbackData(const wxWindowList& windows, PanelRule* panelRule)
    : controls(windows), rule(panelRule) {}

PDVCallbackData* PanelCallbackData::Clone() const {
    // Each copy gets a rule of its own, while the windows are only pointed to and shared between
    // the copies.
    return new PanelCallbackData(controls, rule ? rule->Clone() : nullptr);
}

void ApplyControlFlags(const PanelCallbackData* data, uint32_t bits) {
    if (!data || data->controls.empty()) return;
    const ControlStateDecision decision = DecideControlState(bits);
    // A decision equal to a default-constructed one asks for no change, so the windows are not
    // visited at all.
    if (decision == ControlStateDecision{}) return;
    for (wxWindow* window : data->controls) {
        if (!window || window->IsBeingDeleted()) continue;
        if (decision.enable != StateChange::kLeave) SetWindowEnabled(window, decision.enable == StateChange::kOn);
        const bool show = decision.show == StateChange::kOn;
        // Visibility is compared first, so that a repeated notification does not lay the window
        // out again.
        if (decision.show != StateChange::kLeave && window->IsShown() != show) {
            window->Show(show);
            RelayoutWindow(window);
        }
    }
}

void ExplainGatherFailure(wxWindow* label, const wxString& host) {
    if (label == nullptr || host.empty()) return;
    const std::string& problem = SnmpLibraryProblem();
    if (problem.empty()) return;
    // The reason is added to the text the label has now, so the label's own text must be set
    // before this call; setting it later would remove the reason.
    label->SetLabel(label->GetLabel() + " (" + wxString::FromUTF8(problem) + ")");
}

// Searches depth first through all levels, including below a window that matched. The root itself
// is not tested, and matches are added to whatever found already holds.
void FindControlsByClass(wxWindow* root, const wxClassInfo* classInfo, wxWindowList& found) {
    if (!root || !classInfo) return;
    for (wxWindow* child : root->GetChildren()) {
        if (child->IsKindOf(classInfo)) found.Append(child);
        FindControlsByClass(child, classInfo, found);
    }
}

wxString FeatureControlName(const char* featureName) { return wxString(featureName).Upper(); }

// ---------------------------------------------------------------------------
// The panel's hooks.
// ---------------------------------------------------------------------------

Base4Panels::Base4Panels() { Bind(wxEVT_IDLE, &Base4Panels::OnIdlePrepare, this); }

void Base4Panels::OnIdlePrepare(wxIdleEvent& event) {
    event.Skip();
    if (!GetHandle()) return;  // the layout has not made the panel yet
    // The idle time after the one that made the panel: input waiting is
    // handled in between.
    if (!madeSeen_) {
        madeSeen_ = true;
        // Without this request no further idle event need come until some input arrives, and the
        // preparation would wait for it.
        event.RequestMore();
        return;
    }
    // Unbinding comes before the preparation, so that an idle event handled during it cannot start
    // it a second time.
    Unbind(wxEVT_IDLE, &Base4Panels::OnIdlePrepare, this);
    PrepareWhileHidden();
}

bool Base4Panels::LayOutHiddenAtParentSize() {
    // A panel on show keeps its present layout. The false result tells the caller that no size was
    // set, and AboutPanel then does not enlarge its logo early.
    if (IsShown() || !GetParent()) return false;
    SetSize(GetParent()->GetClientSize());
    Layout();
    return true;
}

PrinterDriverApp* Base4Panels::GetApp() const { return owner_ ? owner_->GetApp() : nullptr; }

const wxString& Base4Panels::GetPrefix() const {
    // The method returns a reference, so the empty string has to outlive the call.
    static const wxString none;
    return none;
}

void Base4Panels::BindControls(PrinterDriverApp& /*app*/) {}

void Base4Panels::DeactivatePanel() {
    // List edits end first, so the focus read next is the one that remains after them.
    EndListEdits();
    wxWindow* focused = wxWindow::FindFocus();
    if (!dynamic_cast<wxTextCtrl*>(focused)) return;
    wxWindowList texts;
    FindControlsByClass(this, wxCLASSINFO(wxTextCtrl), texts);
    // The focus is released only when the text control lies inside this panel; one focused
    // elsewhere keeps it.
    if (texts.Find(focused)) ReleaseControlKeyboardFocus(focused);
}

void Base4Panels::OnShowPanel() { EndListEdits(); }
void Base4Panels::RefreshControls() { EndListEdits(); }
void Base4Panels::OnDialogEnd() { EndListEdits(); }

void Base4Panels::EndListEdits() {
    wxWindowList lists;
    FindControlsByClass(this, wxCLASSINFO(PDVListCtrlEx), lists);
    // The cast relies on the search above, which collects only windows of this class.
    for (wxWindow* list : lists) static_cast<PDVListCtrlEx*>(list)->EndEdit(kListEndDefault);
}

// ---------------------------------------------------------------------------
// Names.
// ---------------------------------------------------------------------------

wxString Base4Panels::MakeControlName(const wxString& feature, const wxString& kind) const {
    static const wxString separator = "_";
    // With prefix "ABOUT", kind "LBL" and feature "VERSION" this gives "ABOUT_LBL_VERSION". A
    // panel that does not override GetPrefix gets names beginning with the separator.
    return GetPrefix() + separator + kind + separator + feature;
}

wxString Base4Panels::MakeLabelName(const wxString& feature) const { return MakeControlName(feature, "LBL"); }

// "UNIT" follows without a separator, so a label "X_LBL_WIDTH" has the unit label
// "X_LBL_WIDTHUNIT".
wxString Base4Panels::MakeUnitLabelName(const wxString& feature) const { return MakeLabelName(feature) + "UNIT"; }

wxStaticText* Base4Panels::FindLabel(const wxString& feature) {
    return static_cast<wxStaticText*>(
        FindOptionalChildWindow(MakeLabelName(feature), this, wxCLASSINFO(wxStaticText)));
}

wxStaticText* Base4Panels::FindUnitLabel(const wxString& feature) {
    return static_cast<wxStaticText*>(
        FindOptionalChildWindow(MakeUnitLabelName(feature), this, wxCLASSINFO(wxStaticText)));
}

// ---------------------------------------------------------------------------
// Panel-level listeners.
// ---------------------------------------------------------------------------

void Base4Panels::RegisterPanelListener(const std::vector<const void*>& fields, const PanelCallbackData& data,
                                        ListenerFunction handler) {
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    // The address of data is good only during this call, because the Register methods below pass a
    // temporary.
    app->AddGroupListener(fields, ListenerCallback{static_cast<wxWindow*>(this), nullptr, handler, &data});
}

void Base4Panels::RegisterRefreshListener(const std::vector<const void*>& fields, wxWindow* window) {
    RegisterPanelListener(fields, PanelCallbackData(window), &ListenerMember<Base4Panels, &Base4Panels::OnRefresh>);
}

void Base4Panels::RegisterRefreshListener(const std::vector<const void*>& fields, const wxWindowList& windows) {
    RegisterPanelListener(fields, PanelCallbackData(windows), &ListenerMember<Base4Panels, &Base4Panels::OnRefresh>);
}

void Base4Panels::RegisterRefreshListenerForFields(void (*collector)(PDCoreData*, std::vector<const void*>&),
                                                   wxWindow* window) {
    PrinterDriverApp* app = GetApp();
    if (!app || !collector) return;
    std::vector<const void*> fields;
    // Fields are told apart by their address, so the collector must be given this application's
    // own record and not a copy.
    collector(&app->CoreData(), fields);
    RegisterRefreshListener(fields, window);
}

void Base4Panels::RegisterStateListener(const std::vector<const void*>& fields, wxWindow* window) {
    RegisterPanelListener(fields, PanelCallbackData(window), &ListenerMember<Base4Panels, &Base4Panels::OnState>);
}

void Base4Panels::RegisterStateListener(const std::vector<const void*>& fields, const wxWindowList& windows) {
    RegisterPanelListener(fields, PanelCallbackData(windows), &ListenerMember<Base4Panels, &Base4Panels::OnState>);
}

void Base4Panels::RegisterRuleListener(const std::vector<const void*>& fields, wxWindow* window, PanelRule* rule) {
    // Without a rule OnRule would have nothing to evaluate, so no listener is added.
    if (!rule) return;
    RegisterPanelListener(fields, PanelCallbackData(window, rule), &ListenerMember<Base4Panels, &Base4Panels::OnRule>);
}

void Base4Panels::RegisterRuleListener(const std::vector<const void*>& fields, const wxWindowList& windows,
                                       PanelRule* rule) {
    if (!rule) return;
    RegisterPanelListener(fields, PanelCallbackData(windows, rule),
                          &ListenerMember<Base4Panels, &Base4Panels::OnRule>);
}

void Base4Panels::OnRefresh(PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    auto* panelData = dynamic_cast<PanelCallbackData*>(data);
    // One bit is tested here, so a notification that combines a change with other bits still
    // repaints.
    if (!panelData || !(bits & kSettingChanged)) return;
    for (wxWindow* window : panelData->controls)
        if (window && !window->IsBeingDeleted()) window->Refresh(true);
}

void Base4Panels::OnState(PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    // Data of another class becomes null in the cast, which ApplyControlFlags accepts and ignores.
    ApplyControlFlags(dynamic_cast<PanelCallbackData*>(data), bits);
}

void Base4Panels::OnRule(PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    auto* panelData = dynamic_cast<PanelCallbackData*>(data);
    PrinterDriverApp* app = GetApp();
    if (!panelData || !panelData->rule || panelData->controls.empty() || !app) return;
    // The rule reads the record as it stands at this notification and returns bits of the same
    // kind that OnState receives, so both take the same path to the windows.
    ApplyControlFlags(panelData, panelData->rule->Evaluate(app->CoreData(), app->OfferedUnits(), app, bits));
}

// ---------------------------------------------------------------------------
// Pictures.
// ---------------------------------------------------------------------------

void Base4Panels::OnEraseNothing(wxEraseEvent& /*event*/) {}

wxWindow* Base4Panels::ConnectPaintHandlers(wxWindow* window, wxObjectEventFunction paint,
                                            wxObjectEventFunction click) {
    if (!window || !paint) return nullptr;
    // The panel is the event sink, so the handlers run as its methods and learn from the event
    // object which window is meant. The empty erase handler keeps the background from being
    // painted before the picture, which would flicker.
    window->Connect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(Base4Panels::OnEraseNothing), nullptr,
                    this);
    window->Connect(wxID_ANY, wxEVT_PAINT, paint, nullptr, this);
    if (click) {
        window->Connect(wxID_ANY, wxEVT_LEFT_DOWN, click, nullptr, this);
        // The second press of a quick pair arrives as a double click instead of a button press, so
        // without this line it would be lost.
        window->Connect(wxID_ANY, wxEVT_LEFT_DCLICK, click, nullptr, this);
    }
    return window;
}
