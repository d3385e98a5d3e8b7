// The password control: its two fields, the state bits, the display update
// and the layout handler.
#include "settings/controls/controls-password-ctrl.h"

#include <wx/sizer.h>

#include "settings/ui/ui-window-utils.h"

wxDEFINE_EVENT(wxEVT_PDVPASSWORDCTRL_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PDVPASSWORDCTRL_COMMITTED, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(PDVPasswordCtrl, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(PDVPasswordCtrlXmlHandler, wxXmlResourceHandler);

// ---------------------------------------------------------------------------
// The fields
// ---------------------------------------------------------------------------

PDVPasswordCtrlField::PDVPasswordCtrlField(PDVPasswordCtrl* owner, bool confirmation)
    : PDVTextCtrl(owner, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD | wxWANTS_CHARS,
                  wxDefaultValidator, "text"),
      owner_(owner), confirmation_(confirmation) {
    SetMinSize(wxDefaultSize);
    SetMaxSize(wxDefaultSize);
    wxTextCtrl::Bind(wxEVT_TEXT, &PDVPasswordCtrlField::OnText, this);
    wxTextCtrl::Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) { OnCommit(event); });
    wxTextCtrl::Bind(wxEVT_PDVPASSWORDCTRL_COMMITTED, [this](wxCommandEvent& event) { OnCommit(event); });
}

// Typing updates the display; only the first field's event goes on to the
// parents.
void PDVPasswordCtrlField::OnText(wxCommandEvent& event) {
    owner_->OnFieldChanged(false);
    if (!confirmation_) event.Skip();
    owner_->SendCommand(wxEVT_PDVPASSWORDCTRL_CHANGED);
}

void PDVPasswordCtrlField::OnCommit(wxEvent& event) {
    event.Skip();
    if (owner_->IsBeingDeleted()) return;
    owner_->OnFieldChanged(true);
    owner_->SendCommand(wxEVT_PDVPASSWORDCTRL_COMMITTED);
    owner_->SendCommand(wxEVT_PDVPASSWORDCTRL_CHANGED);
}

// ---------------------------------------------------------------------------
// Creation and layout
// ---------------------------------------------------------------------------

bool PDVPasswordCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                             const wxString& name, long style) {
    vertical_ = (style & PDV_PASSWORDCTRL_VERTICAL) != 0;
    showAlways_ = (style & PDV_PASSWORDCTRL_SHOWALWAYS) != 0;
    if (!wxPanel::Create(parent, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE | wxCLIP_CHILDREN, name))
        return false;

    password_ = new PDVPasswordCtrlField(this, false);
    label_ = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    confirmation_ = new PDVPasswordCtrlField(this, true);

    // The caption and the two fields, each in a sizer of its own.
    auto* labelSizer = new wxBoxSizer(wxVERTICAL);
    labelSizer->Add(label_, 0, vertical_ ? 0 : wxALIGN_CENTER_HORIZONTAL, 0);
    auto* passwordSizer = new wxBoxSizer(wxHORIZONTAL);
    passwordSizer->Add(password_, 1, wxALIGN_CENTER_VERTICAL, 0);
    auto* confirmationSizer = new wxBoxSizer(wxHORIZONTAL);
    confirmationSizer->Add(confirmation_, 1, wxALIGN_CENTER_VERTICAL, 0);

    // In a row: fields at 2, caption at 1, a trailing space at 3; in a
    // column: the caption between the fields with 10 pixels around it.
    auto* main = new wxBoxSizer(vertical_ ? wxVERTICAL : wxHORIZONTAL);
    if (vertical_) {
        main->Add(passwordSizer, 0, wxEXPAND, 0);
        main->Add(labelSizer, 1, wxEXPAND | wxTOP | wxBOTTOM, 10);
        main->Add(confirmationSizer, 0, wxEXPAND, 0);
        main->Add(0, 0, 0);
    } else {
        main->Add(passwordSizer, 2, wxEXPAND | wxRIGHT, 3);
        main->Add(labelSizer, 1, wxALIGN_CENTER_VERTICAL, 0);
        main->Add(confirmationSizer, 2, wxEXPAND | wxLEFT, 3);
        main->Add(0, 0, 3);
    }
    main->Show(labelSizer, showAlways_);
    main->Show(confirmationSizer, showAlways_);
    SetSizer(main);

    const wxColour background = password_->GetBackgroundColour();
    if (background.IsOk()) normal_ = background;
    return true;
}

// ---------------------------------------------------------------------------
// Password and state
// ---------------------------------------------------------------------------

// A pair shorter than the minimum length is never handed on, so no caller
// can store it, whichever getter it uses.
wxString PDVPasswordCtrl::GetPassword() const {
    if (IsValid() && static_cast<int>(password_->GetValue().length()) >= minimumLength_) return password_->GetValue();
    return stored_;
}

void PDVPasswordCtrl::SetPassword(const wxString& password) {
    stored_ = password;
    for (PDVPasswordCtrlField* field : {password_, confirmation_})
        if (field && field->GetValue() != password) field->ChangeValue(password);
}

void PDVPasswordCtrl::ConnectChanged(std::function<void(wxCommandEvent&)> handler) {
    if (handler) Bind(wxEVT_PDVPASSWORDCTRL_COMMITTED, std::move(handler));
}

void PDVPasswordCtrl::ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) {
    ConnectEvent(wxEVT_PDVPASSWORDCTRL_COMMITTED, handler, data, sink);
}

bool PDVPasswordCtrl::ChangePassword(const wxString& password) {
    if (GetPassword() == password) return false;
    SetPassword(password);
    return true;
}

bool PDVPasswordCtrl::IsValid() const {
    if (!password_ || !confirmation_) return false;
    const wxString typed = password_->GetValue();
    return password_->IsLengthValid(typed.length()) && typed == confirmation_->GetValue();
}

int PDVPasswordCtrl::GetState() const {
    if (!HasChildren() || !GetSizer()) return -1;
    const wxSizerItemList& items = GetSizer()->GetChildren();
    if (items.size() != 4) return -1;
    auto item = items.begin();
    for (int i = 0; i < 3; ++i, ++item)
        if (!(*item)->IsSizer()) return -1;
    if (!(*item)->IsSpacer()) return -1;

    const wxString typed = password_->GetValue();
    int state = 2;
    if (static_cast<int>(typed.length()) < minimumLength_) state |= 1;
    if (typed != confirmation_->GetValue()) state |= 4;
    if (typed != stored_ || showAlways_) state |= 8;
    return state;
}

// A committed pair that agrees and is long enough becomes the stored
// password.
void PDVPasswordCtrl::OnFieldChanged(bool commit) {
    if (!HasChildren()) return;
    const wxString typed = password_->GetValue();
    if (commit && typed == confirmation_->GetValue() &&
        static_cast<int>(confirmation_->GetValue().length()) >= minimumLength_)
        stored_ = typed;
    Show(IsShown());
}

void PDVPasswordCtrl::SendCommand(wxEventType type) {
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

// ---------------------------------------------------------------------------
// Display
// ---------------------------------------------------------------------------

namespace {

// Shows or hides window; true when that changed anything.
bool ShowChanged(wxWindow* window, bool show) {
    if (!window || window->IsShown() == show) return false;
    window->Show(show);
    return true;
}

}  // namespace

// Shows the confirmation while the typed password differs from the stored
// one, colours what is wrong and lays the control out again when anything
// came or went.
bool PDVPasswordCtrl::Show(bool show) {
    const bool result = wxPanel::Show(show);
    const int state = GetState();
    if (state == -1) return result;

    const bool mainPart = show;
    const bool confirmationPart = show && (state & 8);

    bool changed = ShowChanged(companion_, mainPart);
    changed = ShowChanged(password_, mainPart) || changed;
    if (confirmationPart && !confirmation_->IsShown() && !showAlways_ && confirmation_->IsLengthValid(0))
        confirmation_->ChangeValue(wxEmptyString);
    changed = ShowChanged(confirmation_, confirmationPart) || changed;
    changed = ShowChanged(label_, confirmationPart) || changed;
    wxSizerItem* spacer = GetSizer()->GetItem(3);
    const bool spacerShown = show && !confirmationPart;
    if (spacer->IsShown() != spacerShown) {
        spacer->Show(spacerShown);
        changed = true;
    }
    GetSizer()->Show(size_t(1), confirmationPart);
    GetSizer()->Show(size_t(2), confirmationPart);

    // Red for too short and for a mismatch, after the confirmation may
    // have been emptied.
    const int after = GetState();
    const std::pair<PDVPasswordCtrlField*, wxColour> colours[] = {
        {password_, (after & 1) ? *wxRED : normal_}, {confirmation_, (after & 4) ? *wxRED : normal_}};
    for (const auto& [field, colour] : colours) {
        if (field->GetBackgroundColour() == colour) continue;
        field->SetBackgroundColour(colour);
        field->Refresh();
    }
    if (changed) RelayoutWindow(this);
    return result;
}

// Disabling a shown control throws away what was typed but not accepted.
bool PDVPasswordCtrl::Enable(bool enable) {
    const bool result = wxPanel::Enable(enable);
    if (companion_) companion_->Enable(enable);
    if (!enable && IsShown() && HasChildren()) {
        SetPassword(stored_);
        Show(IsShown());
    }
    return result;
}

// ---------------------------------------------------------------------------
// XRC
// ---------------------------------------------------------------------------

PDVPasswordCtrlXmlHandler::PDVPasswordCtrlXmlHandler() {
    // The toolkit keeps styles as int: the highest bit goes in as its int
    // value and comes back out unsigned.
    AddStyle("PDV_PASSWORDCTRL_SHOWALWAYS", static_cast<int>(PDV_PASSWORDCTRL_SHOWALWAYS));
    AddStyle("PDV_PASSWORDCTRL_VERTICAL", static_cast<int>(static_cast<unsigned>(PDV_PASSWORDCTRL_VERTICAL)));
    AddWindowStyles();
}

wxObject* PDVPasswordCtrlXmlHandler::DoCreateResource() {
    XRC_MAKE_INSTANCE(control, PDVPasswordCtrl)
    control->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetName(),
                     static_cast<long>(static_cast<unsigned>(GetStyle("style", 0))));
    SetupWindow(control);
    return control;
}
