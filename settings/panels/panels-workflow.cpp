// The workflow page. Every control edits one field through its binding;
// the page's own work is the secret-store buttons beside the three job
// passwords and the target of a network message.
//
// A password from the store is treated as if typed: it passes the field's
// validator and its whole-character cut, and is asked for only while the
// user lets the passwords live in the store ("KeyChain" on). It reaches
// only the password control (whose fields never show it in clear), the
// record and the store; it is never logged.
#include "settings/panels/panels-workflow.h"

#include <wx/statbox.h>
#include <wx/utils.h>

#include "settings/model/model-job-passwords.h"
#include "settings/ui/ui-validators.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/controls/controls-secret-store-button.h"
#include "settings/controls/controls-password-ctrl.h"
#include "settings/controls/controls-combo-slider-radio.h"
#include "settings/panels/panels-workflow-rules.h"

wxIMPLEMENT_DYNAMIC_CLASS(WorkflowPanel, Base4Panels);

namespace {

constexpr int32_t kTextAgain = 466;
constexpr int32_t kTextWorkflow = 331;

// The rule of one secret-store button: its feature T is on at value On.
template <class T, unsigned On>
class KeychainButtonRule : public PanelRule {
public:
    using Field = T;
    PanelRule* Clone() const override { return new KeychainButtonRule; }
    uint32_t Evaluate(const PDCoreData& record, const PDInstallableOptions& /*units*/, PrinterDriverApp* app,
                      uint32_t /*bits*/) const override {
        return KeychainButtonBits(app && app->KeyChain == 1,
                                  record.EnhancedSecurity.Get() == ePDLEnhancedSecurity_On,
                                  T::In(record).Get() == On);
    }
};

// Runs after the radio button's own binding, so the record holds the
// chosen value.
void OnSendWindowsMessageChosen(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* /*data*/) {
    event.Skip();
    auto* panel = dynamic_cast<Base4Panels*>(receiver);
    PrinterDriverApp* app = panel ? panel->GetApp() : nullptr;
    if (!app) return;
    const bool on = app->CoreData().SendWindowsMessage.Get() != ePDLSendWindowsMessage_Off;
    const std::string target = on ? ShortHostName(std::string(wxGetHostName().utf8_str())) : std::string();
    app->SetFeature<tCDSendWindowsMessageTarget>(target.c_str());
}

}  // namespace

const wxString& WorkflowPanel::GetPrefix() const {
    static const wxString prefix = "WORKFLOW";
    return prefix;
}

// ---------------------------------------------------------------------------
// Secret-store buttons.
// ---------------------------------------------------------------------------

template <class T>
void WorkflowPanel::SetPasswordIfDifferent(const wxString& password) {
    PrinterDriverApp* app = GetApp();
    if (app && DiffersFromField(T::In(app->CoreData()), password))
        app->SetFeature<T>(password.utf8_str().data());
}

template <class T>
bool WorkflowPanel::FillPasswordFromKeychain(PDVKeyChainButton* button) {
    PrinterDriverApp* app = GetApp();
    wxTextCtrl* user = button ? button->GetUserWindow() : nullptr;
    PDVPasswordCtrl* password = button ? button->GetPasswordCtrl() : nullptr;
    if (!user || !password || !app || app->KeyChain != 1) return false;

    std::string found;
    if (FindKeychainPassword(GetSecretStore(), std::string(button->GetItemName().utf8_str()),
                             std::string(user->GetValue().utf8_str()), found) != kSecretOk)
        return false;
    const FittedText fitted = FitPasswordToField<T>(*password, wxString::FromUTF8(found));
    found.assign(found.size(), '\0');
    if (static_cast<int>(fitted.text.length()) < password->GetMinimumLength()) return false;

    password->SetPassword(fitted.text);
    SetPasswordIfDifferent<T>(fitted.text);
    return true;
}

template <class T>
bool WorkflowPanel::StorePasswordInKeychain(PDVKeyChainButton* button) {
    PrinterDriverApp* app = GetApp();
    wxTextCtrl* user = button ? button->GetUserWindow() : nullptr;
    PDVPasswordCtrl* password = button ? button->GetPasswordCtrl() : nullptr;
    if (!user || !password || !app || app->KeyChain != 1) return false;

    const FittedText typed = FitPasswordToField<T>(*password, password->GetPassword());
    if (static_cast<int>(typed.text.length()) < password->GetMinimumLength()) return false;
    if (!SetKeychainPassword(GetSecretStore(), std::string(button->GetItemName().utf8_str()),
                             std::string(user->GetValue().utf8_str()), std::string(typed.text.utf8_str())))
        return false;
    SetPasswordIfDifferent<T>(typed.text);
    return true;
}

template <class T>
void WorkflowPanel::InitKeychainButton(PDVKeyChainButton* button) {
    if (!button) return;
    button->SetState(FillPasswordFromKeychain<T>(button) ? 4 : 3);
    button->Bind(wxEVT_BUTTON, &WorkflowPanel::OnKeychainButtonClicked<T>, this);
}

template <class T>
void WorkflowPanel::OnKeychainButtonClicked(wxCommandEvent& event) {
    event.Skip();
    auto* button = dynamic_cast<PDVKeyChainButton*>(event.GetEventObject());
    if (!button || !button->GetUserWindow() || !button->GetPasswordCtrl()) return;
    switch (button->GetState()) {
        case 1:
            button->ShowPicture("KEYCHAIN_IMG_ADDKEYSELECTED");
            button->SetState(StorePasswordInKeychain<T>(button) ? 6 : 5);
            return;
        case 2:
            button->SetState(FillPasswordFromKeychain<T>(button) ? 4 : 3);
            return;
        default:
            return;
    }
}

// The button follows the user window's limits and asks the panel's store
// while the "KeyChain" setting is on; its rule shows, hides, enables and
// disables it after every notification pass.
template <class T, class Rule>
void WorkflowPanel::BindKeychainButton(const char* name, wxWindow* user, wxWindow* password, const char* service,
                                       const char* picture) {
    PrinterDriverApp* app = GetApp();
    auto* button = static_cast<PDVKeyChainButton*>(
        FindChildWindow(MakeControlName(name, "KCBTN"), this, wxCLASSINFO(PDVKeyChainButton)));
    auto* userText = dynamic_cast<PDVTextCtrl*>(user);
    auto* passwordCtrl = dynamic_cast<PDVPasswordCtrl*>(password);
    if (button && app) {
        button->SetSecretStore(&GetSecretStore());
        button->SetKeyChainSetting([app] { return app->KeyChain == 1; });
        if (userText) button->SetUserNameCheck([userText](const wxString&) { return userText->IsLengthValid(); });
        button->Init(userText, passwordCtrl, service, picture);
        InitKeychainButton<T>(button);
    }
    std::vector<const void*> fields{&Rule::Field::In(app->CoreData())};
    RegisterRuleListener(fields, button, new Rule);
}

// ---------------------------------------------------------------------------
// Binding.
// ---------------------------------------------------------------------------

void WorkflowPanel::BindControls(PrinterDriverApp& app) {
    Base4Panels::BindControls(app);

    // The controls, in the order of the page.
    PDVRadioPanel* windowsMessage = FindAndBindRadioPanel<tCDSendWindowsMessage>();
    FindAndBindRadioPanel<tCDSendEMail>();
    FindAndBindTextCtrl<tCDSendEMailAddress>(GetTextValidator(kTextValidatorEmail));
    FindAndBindCheckBox<tCDUserAuthentification>();
    PDVTextCtrl* userName =
        FindAndBindTextCtrl<tCDUserAuthentificationUserName>(GetTextValidator(kTextValidatorNoDoubleQuote));
    wxWindow* userPassword = FindAndBindPasswordCtrl<tCDUserAuthentificationPassword>(
        kTextAgain, GetTextValidator(kTextValidatorAlphanumeric));
    FindAndBindCheckBox<tCDAccountTrack>();
    PDVTextCtrl* department =
        FindAndBindTextCtrl<tCDAccountTrackDepartmentName>(GetTextValidator(kTextValidatorAlphanumericSpace));
    wxWindow* departmentPassword =
        FindAndBindPasswordCtrl<tCDAccountTrackPassword>(kTextAgain, GetTextValidator(kTextValidatorAlphanumeric));
    FindAndBindChoice<tCDWaitMode>();
    PDVTextCtrl* secureId =
        FindAndBindTextCtrl<tCDWaitModeSecurePrintID>(GetTextValidator(kTextValidatorAlphanumeric));
    wxWindow* securePassword =
        FindAndBindPasswordCtrl<tCDWaitModePassword>(kTextAgain, GetTextValidator(kTextValidatorAlphanumeric));
    FindAndBindChoice<tCDOutputMethod>();
    FindAndBindTextCtrl<tCDOutputMethodUserboxNumber>(GetTextValidator(kTextValidatorDigits));
    FindAndBindTextCtrl<tCDOutputMethodFileName>(GetTextValidator(kTextValidatorNoDoubleQuote));

    app.RegisterLabel(FindChildWindow(MakeControlName("WORKFLOW", "GRP"), this), kTextWorkflow);

    // Network messages are not offered: the row stays hidden, and its
    // target follows the (remembered) choice.
    if (windowsMessage)
        windowsMessage->Hide();
    else if (wxWindow* label = FindLabel("SENDWINDOWSMESSAGE"))
        label->Hide();

    BindKeychainButton<tCDUserAuthentificationPassword,
                       KeychainButtonRule<tCDUserAuthentification, ePDLUserAuthentification_True>>(
        "USERAUTHENTIFICATION", userName, userPassword, kKeychainServiceAuthentication, "KEYCHAIN_IMG_USERAUTH");
    BindKeychainButton<tCDAccountTrackPassword, KeychainButtonRule<tCDAccountTrack, ePDLAccountTrack_True>>(
        "ACCOUNTTRACK", department, departmentPassword, kKeychainServiceAccountTrack, "KEYCHAIN_IMG_ACCOUNTTRACK");
    BindKeychainButton<tCDWaitModePassword, KeychainButtonRule<tCDWaitMode, ePDLWaitMode_SecurePrint>>(
        "WAITMODE", secureId, securePassword, kKeychainServiceWaitMode, "KEYCHAIN_IMG_AUTOPRINT");

    if (windowsMessage) windowsMessage->ConnectButtons(&OnSendWindowsMessageChosen, nullptr, this);
}
