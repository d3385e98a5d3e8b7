// The workflow page: notifications, authentication, account tracking, held
// and secure printing, output method, and the secret-store buttons of the
// three job passwords.
#pragma once

#include "platform/secret-store.h"
#include "settings/panels/panels-base.h"

class PDVKeyChainButton;
class wxCommandEvent;

class WorkflowPanel : public Base4Panels {
public:
    WorkflowPanel() = default;

    const wxString& GetPrefix() const override;
    void BindControls(PrinterDriverApp& app) override;

    // The store the secret-store buttons ask: the user's own unless set
    // (before binding, when the buttons first ask it).
    void SetSecretStore(SecretStore* store) { store_ = store; }
    SecretStore& GetSecretStore() const { return store_ ? *store_ : UserSecretStore(); }

    // Password feature T of button: the password of the button's account
    // looked up and, made fit for the field like a typed one, put into the
    // password control and the record (true when found and usable); the
    // typed or stored password put into the store and the record (true when
    // stored). False at once without the button's windows or while the
    // "KeyChain" setting is off.
    template <class T>
    bool FillPasswordFromKeychain(PDVKeyChainButton* button);
    template <class T>
    bool StorePasswordInKeychain(PDVKeyChainButton* button);
    // State 4 when the password was found, else 3; then connects the click.
    template <class T>
    void InitKeychainButton(PDVKeyChainButton* button);

private:
    template <class T>
    void OnKeychainButtonClicked(wxCommandEvent& event);
    template <class T>
    void SetPasswordIfDifferent(const wxString& password);
    template <class T, class Rule>
    void BindKeychainButton(const char* name, wxWindow* user, wxWindow* password, const char* service,
                            const char* picture);

    SecretStore* store_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(WorkflowPanel);
};
