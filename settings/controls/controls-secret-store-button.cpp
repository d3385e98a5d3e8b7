/*
 * Turns events from the user-name field and the password control into state requests: the name
 * asks for 2 or 0, the password for 1 or 2. Both handlers end in SetState, which lets
 * EnterKeyChainState settle the real state and then applies its picture and enabling. Init has to
 * run first, because the handlers do nothing until both windows are known; the weak references
 * become null when a window is destroyed.
 */
#include "settings/controls/controls-secret-store-button.h"

#include "settings/ui/ui-resources.h"
#include "settings/controls/controls-secret-store-state.h"

wxIMPLEMENT_DYNAMIC_CLASS(PDVKeyChainButton, PDVBitmapButton);

void PDVKeyChainButton::Init(wxTextCtrl* user, PDVPasswordCtrl* password, const wxString& itemName,
                             const wxString& pictureName) {
    if (!user || !password || user->IsBeingDeleted() || password->IsBeingDeleted()) return;
    itemName_ = itemName;
    user_ = user;
    password_ = password;
    state_ = 0;
    basePicture_ = pictureName;
    ShowPicture(basePicture_);
    Enable(false);

    user->Bind(wxEVT_TEXT, &PDVKeyChainButton::OnUserChanged, this);
    user->Bind(wxEVT_KILL_FOCUS, &PDVKeyChainButton::OnUserChanged, this);
    if (user->HasFlag(wxTE_PROCESS_ENTER)) user->Bind(wxEVT_TEXT_ENTER, &PDVKeyChainButton::OnUserChanged, this);
    password->Bind(wxEVT_PDVPASSWORDCTRL_CHANGED, &PDVKeyChainButton::OnPasswordChanged, this);
}

void PDVKeyChainButton::ShowPicture(const wxString& name) {
    pictureName_ = name;
    const wxImage image = LoadXrcImage(name);
    if (image.IsOk()) SetBitmapLabel(wxBitmap(image));
}

// The lookup of state 1 asks the store once per change of state.
void PDVKeyChainButton::SetState(int state) {
    // Further typing in state 1 stops here and does not query the store again. After a refusal
    // state_ is 3, so the next request for 1 does ask again.
    if (state == state_) return;
    if (keyChainOn_ && !keyChainOn_()) return;
    const std::string account = user_ ? std::string(user_->GetValue().utf8_str()) : std::string();
    const std::string typed = password_ ? std::string(password_->GetPassword().utf8_str()) : std::string();
    const KeyChainEntry entry = EnterKeyChainState(state, store_ ? *store_ : UserSecretStore(),
                                                   std::string(itemName_.utf8_str()), account, typed);
    state_ = entry.state;
    if (!entry.alreadyStored) {
        const KeyChainLook look = KeyChainLookOf(state_);
        ShowPicture(look.picture ? wxString(look.picture) : basePicture_);
        Enable(look.enabled);
    }
    Refresh();
}

void PDVKeyChainButton::OnUserChanged(wxEvent& event) {
    event.Skip();
    if (!user_ || !password_) return;
    const wxString name = user_->GetValue();
    const bool usable = userNameOk_ ? userNameOk_(name) : !name.empty();
    SetState(usable ? 2 : 0);
}

void PDVKeyChainButton::OnPasswordChanged(wxCommandEvent& event) {
    event.Skip();
    if (!user_ || !password_) return;
    // IsValid does not check the minimum length, and GetPassword falls back to the stored password
    // when the typed one is too short. Comparing with the field shows that the typed text itself
    // was accepted.
    SetState(password_->IsValid() && password_->GetPassword() == password_->GetPasswordField()->GetValue() ? 1 : 2);
}
