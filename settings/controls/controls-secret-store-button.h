// PDVKeyChainButton: the picture button beside a user-name field and a
// password control that shows whether the typed password can be looked up
// in or added to the user's secret store, and that the owning panel presses
// to do so. It acts only while the application's "KeyChain" setting is on.
#pragma once

#include <functional>

#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "platform/secret-store.h"
#include "settings/controls/controls-bitmap-button.h"
#include "settings/controls/controls-password-ctrl.h"

class PDVKeyChainButton : public PDVBitmapButton {
public:
    PDVKeyChainButton() = default;

    // Nothing without both windows. Otherwise keeps them, shows the base
    // picture disabled (state 0) and follows the user name and the
    // password control.
    void Init(wxTextCtrl* user, PDVPasswordCtrl* password, const wxString& itemName, const wxString& pictureName);
    void SetState(int state);
    int GetState() const { return state_; }
    // What Init gave: null for a window gone or never given.
    wxTextCtrl* GetUserWindow() const { return user_; }
    PDVPasswordCtrl* GetPasswordCtrl() const { return password_; }
    const wxString& GetItemName() const { return itemName_; }
    // Shows the picture called name (a pressed look) without changing the
    // state.
    void ShowPicture(const wxString& name);
    // The name of the picture shown (the base picture's for states 0 and
    // others).
    const wxString& GetPictureName() const { return pictureName_; }

    // The store asked (the user's store unless set) and the "KeyChain"
    // setting (on unless set); whether a user name is usable (not empty
    // unless set).
    void SetSecretStore(SecretStore* store) { store_ = store; }
    void SetKeyChainSetting(std::function<bool()> on) { keyChainOn_ = std::move(on); }
    void SetUserNameCheck(std::function<bool(const wxString&)> check) { userNameOk_ = std::move(check); }

private:
    void OnUserChanged(wxEvent& event);
    void OnPasswordChanged(wxCommandEvent& event);

    wxWeakRef<wxTextCtrl> user_;
    wxWeakRef<PDVPasswordCtrl> password_;
    wxString itemName_;
    wxString basePicture_;
    wxString pictureName_;
    int state_ = 0;
    SecretStore* store_ = nullptr;
    std::function<bool()> keyChainOn_;
    std::function<bool(const wxString&)> userNameOk_;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVKeyChainButton);
};
