// The main dialog: the panel table, the page buttons and their scrolling,
// panel switching, and the global settings read on opening and written on
// any ending but Cancel.
#include "settings/app/main-dialog.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/xrc/xmlres.h>

#include "settings/model/model-saved-settings.h"
#include "settings/ui/ui-app.h"
#include "settings/ui/ui-resources.h"
#include "settings/ui/ui-validators.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/controls/controls-binding-interface.h"
#include "settings/controls/controls-bitmap-button.h"
#include "settings/panels/panels-base.h"
#include "settings/controls/controls-tools-scroller.h"
#include "settings/panels/panels-registry.h"

wxIMPLEMENT_DYNAMIC_CLASS(MainDialog, wxDialog);

namespace {

// A new panel of the class named className, from the panel classes; null
// for a name that is none of them.
wxObject* CreatePanelObject(const wxString& className) {
    for (const wxClassInfo* info : SettingsPanelClasses()) {
        if (className == info->GetClassName()) return info->CreateObject();
    }
    return nullptr;
}

// The window called name at or below parent, when it is a T.
template <class T>
T* FindNamed(wxWindow* parent, const wxString& name) {
    return dynamic_cast<T*>(FindChildWindow(name, parent, wxCLASSINFO(T)));
}

// Text ids of the row of saved settings and of OK and Cancel.
constexpr int32_t kTextLoad = 333;
constexpr int32_t kTextSave = 334;
constexpr int32_t kTextCancel = 580;
constexpr int32_t kTextOk = 581;

// How much wider a page button is made than its layout size.
constexpr int kToolButtonExtraWidth = 17;

}  // namespace

const std::vector<PanelTableEntry>& MainDialogPanelTable() {
    static const std::vector<PanelTableEntry> table = {
        {"MAIN_BTN_GENERIC", "GenericFrame", "GenericPanel", 317},
        {"MAIN_BTN_LAYOUT", "LayoutFrame", "LayoutPanel", 318},
        {"MAIN_BTN_FINISHING", "FinishingFrame", "FinishingPanel", 319},
        {"MAIN_BTN_PAPER", "PaperFrame", "PaperPanel", 320},
        {"MAIN_BTN_COVER", "CoverFrame", "CoverPanel", 321},
        {"MAIN_BTN_TRAYSPPS", "TraysPPSFrame", "TraysPPSPanel", 322},
        {"MAIN_BTN_TABSPPS", "TabsPPSFrame", "TabsPPSPanel", 323},
        {"MAIN_BTN_TABSETTINGS", "TabSettingsFrame", "TabSettingsPanel", 324},
        {"MAIN_BTN_SCREEN", "ScreenFrame", "ScreenPanel", 326},
        {"MAIN_BTN_FORMS", "FormsFrame", "FormsPanel", 327},
        {"MAIN_BTN_SHIFTING", "ShiftingFrame", "ShiftingPanel", 328},
        {"MAIN_BTN_POSTPROCESSING", "PostProcessingFrame", "PostProcessingPanel", 330},
        {"MAIN_BTN_WORKFLOW", "WorkflowFrame", "WorkflowPanel", 331},
        {"MAIN_BTN_OPTIONS", "OptionsFrame", "OptionsPanel", 363},
        {"MAIN_BTN_ABOUT", "AboutFrame", "AboutPanel", 364},
    };
    return table;
}

std::size_t NextPanelToMake(const std::vector<PanelTableEntry>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].panel && !rows[i].tried) return i;
    return rows.size();
}

MainDialog::MainDialog(PrinterDriverApp* app, wxWindow* parent) : app_(app) { Create(parent); }

// ---------------------------------------------------------------------------
// Building the dialog.
// ---------------------------------------------------------------------------

bool MainDialog::Create(wxWindow* parent) {
    panels_ = MainDialogPanelTable();
    current_ = nullptr;
    if (!wxXmlResource::Get()->LoadDialog(this, parent, "MainDialogAsDialog")) return false;
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);

    tools_ = FindNamed<PDVToolsScroller>(this, "MAIN_PNL_TOOLSSCROLLER");
    client_ = FindNamed<wxPanel>(this, "MAIN_PNL_CLIENT4OTHERS");
    prev_ = FindNamed<PDVBitmapButton>(this, "MAIN_BTN_PREV");
    next_ = FindNamed<PDVBitmapButton>(this, "MAIN_BTN_NEXT");
    if (!tools_ || !client_ || !prev_ || !next_) return false;

    // Page buttons: labelled in the user's language and fitted to their
    // captions, again after every change of the language.
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* button = FindNamed<PDVBitmapButton>(tools_, panels_[i].toolButton);
        if (!button) continue;
        if (app_) app_->RegisterLabel(button, panels_[i].textId);
        button->Bind(wxEVT_BUTTON, &MainDialog::OnToolButton, this);
        pageButtonLayoutWidth_ = std::max(pageButtonLayoutWidth_, button->GetSize().x + kToolButtonExtraWidth);
    }
    FitPageButtons();
    if (app_)
        app_->AddGroupListener({&app_->Language}, ListenerCallback{static_cast<wxWindow*>(this), &PageCaptionsChanged,
                                                                   nullptr, nullptr});
    for (PDVBitmapButton* arrow : {prev_, next_})
        arrow->SetWindowStyleFlag(arrow->GetWindowStyleFlag() & ~static_cast<long>(wxBU_AUTODRAW));
    tools_->HideNativeScrollbars();
    prev_->Bind(wxEVT_BUTTON, &MainDialog::OnPrevButton, this);
    next_->Bind(wxEVT_BUTTON, &MainDialog::OnNextButton, this);
    prev_->Bind(wxEVT_UPDATE_UI, &MainDialog::OnUpdatePrevButton, this);
    next_->Bind(wxEVT_UPDATE_UI, &MainDialog::OnUpdateNextButton, this);

    TransferGlobalSettings(TransferDirection::Read, app_, UserSecretStore(), FitJobPasswordToField);
    CreatePanels();

    // The row of saved settings stays hidden: nothing fills it.
    wxWindow* load = FindNamed<wxButton>(this, "MAIN_BTN_LOADDEVMODE");
    wxWindow* save = FindNamed<wxButton>(this, "MAIN_BTN_SAVEDEVMODE");
    wxWindow* list = FindNamed<wxComboBox>(this, "MAIN_CB_DEVMODELIST");
    if (app_) {
        app_->RegisterLabel(load, kTextLoad);
        app_->RegisterLabel(save, kTextSave);
        // The layout names its stock buttons after their ids.
        app_->RegisterLabel(FindChildWindow("wxID_OK", this), kTextOk);
        app_->RegisterLabel(FindChildWindow("wxID_CANCEL", this), kTextCancel);
    }
    for (wxWindow* w : {load, save, list})
        if (w) w->Hide();

    // Return accepts the dialog, as on the platform this dialog was made
    // for, also while a page button has the keyboard focus.
    Bind(wxEVT_CHAR_HOOK, &MainDialog::OnCharHook, this);
    Bind(wxEVT_PAINT, &MainDialog::OnFirstPaint, this);

    ConnectMouseWheel(this);
    Layout();
    return true;
}

void MainDialog::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    if (!enter || event.HasAnyModifiers() || !dynamic_cast<PDVBitmapButton*>(wxWindow::FindFocus())) {
        event.Skip();
        return;
    }
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(this);
    ProcessWindowEvent(ok);
}

// Only the panels that bind early are made with the dialog: the others
// are made in idle time once the dialog shows, or when first shown before
// then, which nothing can tell apart, since an unbound panel has no
// listener and shows nothing.
void MainDialog::CreatePanels() {
    for (PanelTableEntry& row : panels_) {
        if (row.panel && row.sizerItem) continue;
        const std::unique_ptr<wxObject> probe(CreatePanelObject(row.className));
        const auto* panel = dynamic_cast<const Base4Panels*>(probe.get());
        if (panel && panel->WantsEarlyBind()) CreatePanel(row);
    }
}

// The dialog is drawn, so it is on the screen: the panels not made yet can
// be made now, in idle time.
void MainDialog::OnFirstPaint(wxPaintEvent& event) {
    event.Skip();
    Unbind(wxEVT_PAINT, &MainDialog::OnFirstPaint, this);
    Bind(wxEVT_IDLE, &MainDialog::OnIdleMakePanel, this);
}

// One panel per idle event, and only once the dialog is drawn on the
// screen: the start is not made longer, and input waiting is handled
// between two panels. Making a panel only loads its windows, hidden and unbound, so
// nothing a user or the record sees changes; binding stays with the first
// showing.
void MainDialog::OnIdleMakePanel(wxIdleEvent& event) {
    event.Skip();
    if (!IsShownOnScreen()) return;
    const std::size_t next = NextPanelToMake(panels_);
    // Loading a page's windows can move the keyboard focus into them (a
    // notebook hands it to its first page); a hidden page must not keep it.
    wxWindow* focus = FindFocus();
    if (next < panels_.size()) CreatePanel(panels_[next]);
    if (focus && FindFocus() != focus) focus->SetFocus();
    if (NextPanelToMake(panels_) < panels_.size())
        event.RequestMore();
    else
        Unbind(wxEVT_IDLE, &MainDialog::OnIdleMakePanel, this);
}

bool MainDialog::CreatePanel(PanelTableEntry& row) {
    if (row.panel && row.sizerItem) return true;
    if (row.tried || !client_ || !client_->GetSizer()) return false;
    row.tried = true;
    wxObject* made = CreatePanelObject(row.className);
    auto* panel = dynamic_cast<Base4Panels*>(made);
    if (!panel) {
        delete made;
        return false;
    }
    panel->SetOwner(this);
    if (!LoadWindowLayout(row.xrcPanel) || !wxXmlResource::Get()->LoadPanel(panel, client_, row.xrcPanel)) {
        delete panel;
        return false;
    }
    if (!panel->GetSizer() || panel->GetContainingSizer()) {
        panel->Hide();
        return false;
    }
    wxSizerItem* item = client_->GetSizer()->Add(panel, 0, 0, 0);
    if (!item || !panel->GetContainingSizer()) {
        panel->Hide();
        return false;
    }
    item->SetProportion(1);
    item->SetFlag(item->GetFlag() | wxEXPAND);
    panel->Hide();
    row.panel = panel;
    row.sizerItem = item;
    row.bound = panel->WantsEarlyBind();
    if (!row.bound) return true;
    if (app_) panel->BindControls(*app_);
    ConnectMouseWheel(panel);
    return true;
}

Base4Panels* MainDialog::MakePanel(const wxString& className) {
    for (PanelTableEntry& row : panels_)
        if (row.className == className) return CreatePanel(row) ? row.panel : nullptr;
    return nullptr;
}

wxSize MainDialog::DoGetBestSize() const { return wxSize(kMainDialogWidth, kMainDialogHeight); }

Base4Panels* MainDialog::GetActivePanel() const {
    return current_ && current_->panel && current_->panel->IsShown() ? current_->panel : nullptr;
}

// ---------------------------------------------------------------------------
// Running and ending.
// ---------------------------------------------------------------------------

int MainDialog::ShowModal() {
    TransferGlobalSettings(TransferDirection::Read, app_, UserSecretStore(), FitJobPasswordToField);
    if (!GetHandle()) return wxID_CANCEL;  // the layout could not be loaded: no window, no panel
    SetClientSize(DoGetBestSize());
    Centre(wxBOTH);
    UpdateLoadButton();
    if (!SelectFirstPanel()) return wxID_CANCEL;
    UpdateScrollButtons();
    if (!prev_ || !prev_->IsShown()) ScrollToolsTo(0);

    const int result = wxDialog::ShowModal();
    StoreGlobalSettings(result);
    return result;
}

// Any end but Cancel keeps what the user typed for next time.
void MainDialog::StoreGlobalSettings(int result) {
    if (result != wxID_CANCEL) TransferGlobalSettings(TransferDirection::Write, app_, UserSecretStore());
}

void MainDialog::EndModal(int code) {
    for (PanelTableEntry& row : panels_)
        if (row.bound && row.panel) row.panel->DeactivatePanel();
    wxDialog::EndModal(code);
}

void MainDialog::CloseDialog() {
    if (Validate() && TransferDataFromWindow()) EndDialog(GetAffirmativeId());
}

void MainDialog::UpdateLoadButton() {
    auto* load = FindNamed<wxButton>(this, "MAIN_BTN_LOADDEVMODE");
    auto* list = FindNamed<wxComboBox>(this, "MAIN_CB_DEVMODELIST");
    if (!load || !list || load->IsBeingDeleted()) {
        if (load) load->Disable();
        return;
    }
    const int selection = list->GetSelection();
    PDCoreData record;
    PDPlatformData pageSetup;
    load->Enable(selection == 0 || (selection > 0 && ReadSavedSetting(selection - 1, record, pageSetup)));
}

// ---------------------------------------------------------------------------
// Panels.
// ---------------------------------------------------------------------------

bool MainDialog::SelectPanel(PanelTableEntry* entry) {
    if (entry == current_) return true;
    if (!entry || !CreatePanel(*entry)) return false;

    // The page buttons: the old one back to normal, the new one selected.
    if (current_)
        if (auto* old = FindNamed<PDVBitmapButton>(tools_, current_->toolButton)) {
            old->ShowNormalBitmaps();
            old->SetSelected(false);
        }
    if (auto* button = FindNamed<PDVBitmapButton>(tools_, entry->toolButton)) {
        button->ShowSelectedBitmaps();
        button->SetSelected(true);
        button->SetFocus();
    }
    if (current_ && current_->panel) {
        current_->panel->Hide();
        current_->panel->DeactivatePanel();
    }

    // First showing: bind, and let every control take its state.
    current_ = entry;
    if (!entry->bound) {
        if (app_) entry->panel->BindControls(*app_);
        FitNotebookPages(entry->panel);
        ConnectMouseWheel(entry->panel);
        entry->bound = true;
        if (app_) app_->ApplyChangeList({});
    }

    // The page buttons are not painted here ahead of the page: that drew the
    // whole dialog twice per switch, the first time with an empty page area.
    // The new button and the new page now appear in the same frame.
    // The page area stays shown: hiding and showing it again unmapped every
    // control of the page and drew the whole dialog, not only the page and
    // its button. The page is laid out before its hook (which may read its
    // sizes) and once after it (which may show or hide some of its rows).
    entry->panel->Show();
    client_->Layout();
    entry->panel->OnShowPanel();
    client_->Layout();
    return true;
}

bool MainDialog::SelectFirstPanel() {
    for (PanelTableEntry& row : panels_) {
        if (!SelectPanel(&row)) continue;
        if (auto* generic = dynamic_cast<GenericPanel*>(row.panel)) generic->FocusMatchingQuickPrintButton();
        return true;
    }
    return false;
}

void MainDialog::OnToolButton(wxCommandEvent& event) {
    for (PanelTableEntry& row : panels_) {
        if (wxXmlResource::GetXRCID(row.toolButton) != event.GetId()) continue;
        SelectPanel(&row);
        return;
    }
    event.Skip();
}

// ---------------------------------------------------------------------------
// Scrolling the page buttons.
// ---------------------------------------------------------------------------

namespace {

// The arrows for the bar where it stands now, in the dialog's width.
ToolsArrows ArrowStates(const wxDialog& dialog, const PDVToolsScroller& bar) {
    int x = 0, y = 0;
    bar.GetViewStart(&x, &y);
    return ToolsArrowStates(bar.Row(), x, dialog.GetClientSize().x);
}

}  // namespace

void MainDialog::OnUpdatePrevButton(wxUpdateUIEvent& event) {
    if (!tools_) return;
    const ToolsArrows arrows = ArrowStates(*this, *tools_);
    event.Enable(arrows.prevEnabled);
    event.Show(arrows.shown);
}

void MainDialog::OnUpdateNextButton(wxUpdateUIEvent& event) {
    if (!tools_) return;
    const ToolsArrows arrows = ArrowStates(*this, *tools_);
    event.Enable(arrows.nextEnabled);
    event.Show(arrows.shown);
}

void MainDialog::UpdateScrollButtons() {
    const bool shownBefore = prev_ && prev_->IsShown();
    for (PDVBitmapButton* arrow : {prev_, next_}) {
        if (!arrow) continue;
        wxUpdateUIEvent update(arrow->GetId());
        update.SetEventObject(arrow);
        if (arrow == prev_)
            OnUpdatePrevButton(update);
        else
            OnUpdateNextButton(update);
        arrow->DoUpdateWindowUI(update);
    }
    if (prev_ && prev_->IsShown() != shownBefore) Layout();
}

std::vector<PDVBitmapButton*> MainDialog::PageButtons() const {
    std::vector<PDVBitmapButton*> buttons;
    for (const PanelTableEntry& row : panels_)
        if (auto* button = FindNamed<PDVBitmapButton>(tools_, row.toolButton)) buttons.push_back(button);
    return buttons;
}

// Wider than laid out and at least as wide as the longest caption, all
// alike, so that one scroll unit is one button and no caption is cut.
void MainDialog::FitPageButtons() {
    const std::vector<PDVBitmapButton*> buttons = PageButtons();
    int width = pageButtonLayoutWidth_;
    for (PDVBitmapButton* button : buttons) {
        button->InvalidateBestSize();
        width = std::max(width, button->GetBestSize().x);
    }
    for (PDVBitmapButton* button : buttons) {
        const wxSize size(width, button->GetSize().y);
        button->SetMinSize(size);
        button->SetSize(size);
    }
    // One scroll unit is one button with the space the row keeps around it,
    // so the row moves by whole buttons.
    wxSizerItem* first = buttons.empty() ? nullptr : tools_->GetSizer()->GetItem(buttons.front(), true);
    if (first) first->CalcMin();  // the item still holds the layout's size
    tools_->SetScrollRate(first ? first->GetMinSizeWithBorder().x : 1, 0);
}

void MainDialog::PageCaptionsChanged(void* target, PDVCallbackData* /*data*/, uint32_t bits, uint32_t /*value*/) {
    auto* dialog = ListenerControl<MainDialog>(target);
    if (!dialog || !(bits & kSettingChanged)) return;
    dialog->FitPageButtons();
    dialog->tools_->FitInside();
    dialog->tools_->Layout();
    dialog->ScrollToolsTo(0);
}

void MainDialog::ScrollToolsTo(int x) {
    if (!tools_) return;
    int vx = 0, vy = 0;
    tools_->GetViewStart(&vx, &vy);
    tools_->Scroll(x, vy);
    UpdateScrollButtons();
}

void MainDialog::ScrollToolsBy(int units) {
    if (tools_) tools_->ScrollByButtons(units);
}

void MainDialog::OnPrevButton(wxCommandEvent& /*event*/) {
    UpdateScrollButtons();
    ScrollToolsBy(-1);
    UpdateScrollButtons();
}

void MainDialog::OnNextButton(wxCommandEvent& /*event*/) {
    UpdateScrollButtons();
    ScrollToolsBy(1);
    UpdateScrollButtons();
}

// ---------------------------------------------------------------------------
// Mouse wheel: over the page buttons it scrolls them, from wherever it came.
// ---------------------------------------------------------------------------

bool MainDialog::IsToolBarWindow(const wxWindow* window) const {
    return window && (window == tools_ || window == prev_ || window == next_ || IsDescendantOf(tools_, window));
}

// Bound once per window: binding again, even after an unbind, leaves holes
// in the window's event table. A window that goes leaves the set, so one
// made later at its address is bound too.
void MainDialog::ConnectMouseWheel(wxWindow* window) {
    if (!window) return;
    for (wxWindow* child : window->GetChildren()) ConnectMouseWheel(child);
    if (IsToolBarWindow(window) || !wheelWindows_->insert(window).second) return;
    window->Bind(wxEVT_MOUSEWHEEL, &MainDialog::OnMouseWheel, this);
    window->Bind(wxEVT_DESTROY, [bound = wheelWindows_](wxWindowDestroyEvent& event) {
        event.Skip();
        bound->erase(event.GetWindow());
    });
}

void MainDialog::OnMouseWheel(wxMouseEvent& event) {
    event.Skip();
    auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!source || !tools_) return;
    const wxPoint screen = source->ClientToScreen(event.GetPosition());
    wxWindow* under = wxFindWindowAtPoint(screen);
    if (!IsToolBarWindow(under)) return;
    wxMouseEvent forwarded(event);
    forwarded.SetPosition(tools_->ScreenToClient(screen));
    forwarded.SetEventObject(tools_);
    tools_->GetEventHandler()->ProcessEvent(forwarded);
    event.Skip(false);
}
