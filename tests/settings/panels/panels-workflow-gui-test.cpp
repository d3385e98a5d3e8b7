// The workflow page in the real application and main dialog, under a
// virtual display: its bound texts and passwords as a user types them, and
// its secret-store buttons over a store in memory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/stattext.h>

#include "panels-gui-support.h"
#include "settings-support.h"
#include "settings/model/model-job-passwords.h"
#include "settings/ui/ui-app.h"
#include "settings/app/main-dialog.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/controls/controls-secret-store-button.h"
#include "settings/controls/controls-password-ctrl.h"
#include "settings/controls/controls-combo-slider-radio.h"
#include "settings/panels/panels-workflow.h"
#include "settings/model/model-config-file.h"
#include "wx-test-support.h"

namespace {

// Real typing, through the X server, into the focused window.
void TypeInto(wxWindow* window, const std::string& text) {
    window->SetFocus();
    // xdotool sends its keys to whichever window holds the focus when it runs, so the focus change
    // gets time to take effect first.
    Settle(200);
    const std::string command = "xdotool type --delay 15 '" + text + "'";
    // std::system blocks the GUI thread until xdotool has ended, so the application handles the
    // keys in the Settle that follows. A failed command ends this helper but not the calling test,
    // whose own checks then fail too.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Settle(300);
}

// Pastes text into field over what it holds, through the real keys.
void PasteInto(wxWindow* field, const wxString& text) {
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(text));
    // The clipboard has to be closed again before the keys are sent, because the paste opens it
    // for itself.
    wxTheClipboard->Close();
    field->SetFocus();
    Settle(200);
    // Selecting everything first makes the paste replace the old text; without it the new text
    // would be inserted at the caret and the length limits would apply to the mixture.
    PressKeys("ctrl+a ctrl+v");
}

// The workflow page and its windows by name.
struct WorkflowPage {
    // Null until WorkflowFixture::Show has made the page. Find and Button use it unchecked, which
    // is why the tests assert it straight after Show.
    WorkflowPanel* panel = nullptr;

    // Finds a window below the panel by name. The result is null both when no window has the name
    // and when the window is of another class, so one assertion on it checks both.
    template <class Ctrl>
    Ctrl* Find(const char* name) const {
        return dynamic_cast<Ctrl*>(panel->FindWindow(name));
    }
    // Completes the button's window name from its key: "WAITMODE" looks for
    // WORKFLOW_KCBTN_WAITMODE. Null if there is no such button.
    PDVKeyChainButton* Button(const char* key) const {
        return Find<PDVKeyChainButton>((std::string("WORKFLOW_KCBTN_") + key).c_str());
    }
};

// A main dialog of the test's own on screen with the workflow page selected
// by its page button, over a secret store in memory.
struct WorkflowFixture : settings_test::MainDialogFixture {
    // A reference into the application and not a copy: what a test sets here before Show is what
    // the page binds to, and what it reads after a step is what the controls have stored.
    PDCoreData& record = app.CoreData();
    // Each test gets a fixture of its own and so starts with an empty store. The page keeps a
    // pointer to it, so the store has to outlive the page.
    MemorySecretStore store;
    WorkflowPage page;

    // Turns the secret store on and starts from a default-constructed record, so that no test sees
    // what an earlier one left in the application. The dialog is not made here: tests first put
    // their own values into the record or the store and then call Show.
    void SetUp() override {
        MainDialogFixture::SetUp();
        app.SetKeyChain(1);
        app.SetCoreData(PDCoreData(), false);
    }
    // Makes the dialog, then the page, hands the page the store and shows it last. An assertion
    // that fails in here leaves this helper only, so each test checks page.panel again.
    void Show() {
        MakeDialog();
        // Made before its first showing, so that it binds over the store.
        page.panel = dynamic_cast<WorkflowPanel*>(dialog->MakePanel("WorkflowPanel"));
        ASSERT_TRUE(page.panel);
        page.panel->SetSecretStore(&store);
        // Showing has to bring up the very panel made above; a second instance would not have been
        // given the store in memory.
        EXPECT_EQ(ShowDialogOn("WorkflowPanel"), page.panel);
    }
    // The page goes with its test, before the store it reads: no later
    // change reaches a page whose store is gone.
    void TearDown() override {
        MainDialogFixture::TearDown();
        // Drops the pointer to the page, which has gone with the dialog.
        page = WorkflowPage();
        // The application outlives the fixture, so the setting made in SetUp is taken back.
        app.SetKeyChain(0);
    }
    std::string Item(const char* service, const char* account) {
        std::string password;
        return FindKeychainPassword(store, service, account, password) == kSecretOk ? password : "<none>";
    }
};

TEST_F(WorkflowFixture, BindingShowsTheRecordItsTitlesAndHidesTheNetworkMessageRow) {
    // Both values are set before the page exists, so the controls can have them from the binding
    // alone and not from a later change notice. The name has 4 characters in 5 bytes, which shows
    // whether the bytes are read as UTF-8.
    record.OutputMethodUserboxNumber.Set("42");
    record.UserAuthentificationUserName.Set("J\xC3\xB6rg");
    Show();
    ASSERT_TRUE(page.panel);

    // The first two texts are those set above; the other three are what a default record holds.
    const struct {
        const char* name;
        wxString text;
    } texts[] = {
        {"WORKFLOW_TXT_OUTPUTMETHODUSERBOXNUMBER", "42"},
        {"WORKFLOW_TXT_USERAUTHENTIFICATIONUSERNAME", wxString::FromUTF8("J\xC3\xB6rg")},
        {"WORKFLOW_TXT_ACCOUNTTRACKDEPARTMENTNAME", "NoName"},
        {"WORKFLOW_TXT_WAITMODESECUREPRINTID", "NoName"},
        {"WORKFLOW_TXT_SENDEMAILADDRESS", ""},
    };
    for (const auto& t : texts) {
        auto* text = page.Find<PDVTextCtrl>(t.name);
        ASSERT_TRUE(text) << t.name;
        EXPECT_EQ(text->GetValue(), t.text) << t.name;
    }
    const struct {
        const char* label;
        int32_t textId;
    } labels[] = {
        {"WORKFLOW_LBL_SENDEMAILADDRESS", 463}, {"WORKFLOW_LBL_USERAUTHENTIFICATIONUSERNAME", 465},
        {"WORKFLOW_LBL_USERAUTHENTIFICATIONPASSWORD", 467}, {"WORKFLOW_LBL_ACCOUNTTRACKDEPARTMENTNAME", 469},
        {"WORKFLOW_LBL_WAITMODESECUREPRINTID", 470}, {"WORKFLOW_LBL_OUTPUTMETHODUSERBOXNUMBER", 472},
        {"WORKFLOW_LBL_OUTPUTMETHODFILENAME", 473}, {"WORKFLOW_LBL_WAITMODE", 204},
        {"WORKFLOW_LBL_OUTPUTMETHOD", 471}, {"WORKFLOW_LBL_SENDEMAIL", 462},
    };
    for (const auto& l : labels) {
        auto* label = page.Find<wxStaticText>(l.label);
        ASSERT_TRUE(label) << l.label;
        // Compared through the application's own text table by number, so the check does not
        // depend on the wording of the current language.
        EXPECT_EQ(label->GetLabel(), app.GetText(l.textId)) << l.label;
    }
    EXPECT_EQ(page.Find<wxCheckBox>("WORKFLOW_CHK_ACCOUNTTRACK")->GetLabel(), app.GetText(468));
    EXPECT_EQ(page.Find<wxWindow>("WORKFLOW_GRP_WORKFLOW")->GetLabel(), app.GetText(331));
    auto* password = page.Find<PDVPasswordCtrl>("WORKFLOW_PW_ACCOUNTTRACKPASSWORD");
    ASSERT_TRUE(password);
    EXPECT_EQ(password->GetConfirmationLabel()->GetLabel(), app.GetText(466));
    EXPECT_EQ(password->GetPassword(), wxString::FromUTF8(record.AccountTrackPassword.Get()));
    EXPECT_TRUE(password->GetPasswordField()->HasFlag(wxTE_PASSWORD)) << "never shown in clear";

    // The eight-character passwords show their eight dots whole.
    for (const char* name : {"WORKFLOW_PW_ACCOUNTTRACKPASSWORD", "WORKFLOW_PW_WAITMODEPASSWORD"}) {
        wxTextCtrl* field = page.Find<PDVPasswordCtrl>(name)->GetPasswordField();
        // U+25CF is the dot a password field draws. Its width is measured in the field's own font,
        // so the check holds for any font size; 2 * 8 adds 8 pixels of margin on either side.
        const int dots = field->GetTextExtent(wxString(wxUniChar(0x25CF), 8)).x;
        EXPECT_GE(field->GetSize().x, dots + 2 * 8) << name << ": eight dots and the field's margins";
    }

    EXPECT_FALSE(page.Find<wxWindow>("WORKFLOW_PNL_SENDWINDOWSMESSAGE")->IsShown());
    EXPECT_FALSE(page.Find<wxWindow>("WORKFLOW_LBL_SENDWINDOWSMESSAGE")->IsShown());
}

TEST_F(WorkflowFixture, TypedTextsKeepToTheirCharactersLimitsAndShortestLength) {
    Show();
    ASSERT_TRUE(page.panel);
    // The box number field is enabled by this output method, and a disabled field would take no
    // keys.
    app.SetFeature<tCDOutputMethod>(ePDLOutputMethod_SaveInUB);
    auto* box = page.Find<PDVTextCtrl>("WORKFLOW_TXT_OUTPUTMETHODUSERBOXNUMBER");
    ASSERT_TRUE(box && box->IsEnabled());

    // Letters are refused, digits stored as typed; emptying the field keeps
    // the last number.
    box->SelectAll();
    // The keys arrive one at a time: 1 is taken, a refused, 2 taken, b refused, which leaves "12".
    TypeInto(box, "1a2b");
    EXPECT_EQ(box->GetValue(), "12");
    EXPECT_STREQ(record.OutputMethodUserboxNumber.Get(), "12");
    box->SetInsertionPointEnd();
    // The first BackSpace leaves "1", which is stored; the second leaves an empty field, which is
    // not. The record therefore ends with "1" and not with the "12" it held before.
    PressKeys("End BackSpace BackSpace");
    EXPECT_EQ(box->GetValue(), "");
    EXPECT_STREQ(record.OutputMethodUserboxNumber.Get(), "1") << "an empty box number never reaches the record";

    // A pasted 40-character file name: its first 30 characters.
    auto* file = page.Find<PDVTextCtrl>("WORKFLOW_TXT_OUTPUTMETHODFILENAME");
    ASSERT_TRUE(file);
    const wxString forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
    // The 30 characters that remain are the 26 letters and "0123". Pasting brings the whole text
    // in one change, so here the limit has to cut a text and not just stop further keys.
    PasteInto(file, forty);
    EXPECT_EQ(file->GetValue(), forty.Left(30));
    EXPECT_EQ(wxString::FromUTF8(record.OutputMethodFileName.Get()), forty.Left(30));

    // A department name takes spaces but no other sign, up to 8 characters,
    // and may be empty.
    app.SetFeature<tCDAccountTrack>(ePDLAccountTrack_True);
    auto* department = page.Find<PDVTextCtrl>("WORKFLOW_TXT_ACCOUNTTRACKDEPARTMENTNAME");
    // The sign is dropped before the text is cut: "Dept-7 Sales" becomes "Dept7 Sales" and then
    // "Dept7 Sa". Cutting first would give "Dept7 S", one character short.
    department->SetValue("Dept-7 Sales", true);
    EXPECT_STREQ(record.AccountTrackDepartmentName.Get(), "Dept7 Sa");
    // Unlike the box number above, an empty department name does reach the record.
    department->SetValue("", true);
    EXPECT_STREQ(record.AccountTrackDepartmentName.Get(), "");

    // A user name takes every character but the double quote, and a
    // character of more than one byte whole.
    app.SetFeature<tCDUserAuthentification>(ePDLUserAuthentification_True);
    auto* user = page.Find<PDVTextCtrl>("WORKFLOW_TXT_USERAUTHENTIFICATIONUSERNAME");
    // Both quotes go and four characters in five bytes remain; a filter working on single bytes
    // could split the last one.
    user->SetValue(wxString::FromUTF8("\"Ren\xC3\xA9\""), true);
    EXPECT_STREQ(record.UserAuthentificationUserName.Get(), "Ren\xC3\xA9");
}

TEST_F(WorkflowFixture, RulesDisableTheTextsAndOtherPagesChangesShowAtOnce) {
    Show();
    ASSERT_TRUE(page.panel);
    auto* address = page.Find<PDVTextCtrl>("WORKFLOW_TXT_SENDEMAILADDRESS");
    auto* id = page.Find<PDVTextCtrl>("WORKFLOW_TXT_WAITMODESECUREPRINTID");
    auto* waitPassword = page.Find<PDVPasswordCtrl>("WORKFLOW_PW_WAITMODEPASSWORD");
    ASSERT_TRUE(address && id && waitPassword);
    // In a default record the features behind these three controls are off, so they start
    // disabled.
    EXPECT_FALSE(address->IsEnabled()) << "no e-mail";
    EXPECT_FALSE(id->IsEnabled());
    EXPECT_FALSE(waitPassword->IsEnabled());

    app.SetFeature<tCDSendEMail>(ePDLSendEMail_Always);
    app.SetFeature<tCDWaitMode>(ePDLWaitMode_SecurePrint);
    // There is no Settle between the change and these checks: SetFeature has to update the bound
    // controls before it returns.
    EXPECT_TRUE(address->IsEnabled());
    EXPECT_TRUE(id->IsEnabled());
    EXPECT_TRUE(waitPassword->IsEnabled());

    // Sets the field through the application, as a change from another page would, and the text
    // control has to follow without any event of its own.
    app.SetFeature<tCDWaitModeSecurePrintID>("Desk12");
    EXPECT_EQ(id->GetValue(), "Desk12");
    app.SetFeature<tCDEnhancedSecurity>(ePDLEnhancedSecurity_On);
    EXPECT_FALSE(waitPassword->IsEnabled()) << "enhanced security keeps the wait-mode password";
    EXPECT_EQ(waitPassword->GetPassword(), "") << "and empties it";
}

TEST_F(WorkflowFixture, ConfirmedPasswordOfSixtyFourCharactersIsStoredWhole) {
    Show();
    ASSERT_TRUE(page.panel);
    app.SetFeature<tCDUserAuthentification>(ePDLUserAuthentification_True);
    auto* password = page.Find<PDVPasswordCtrl>("WORKFLOW_PW_USERAUTHENTIFICATIONPASSWORD");
    ASSERT_TRUE(password && password->IsEnabled());

    const std::string sixtyFour = "Pw0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXyz";
    ASSERT_EQ(sixtyFour.size(), 64u);
    // 69 characters are typed into a field of 64, so the last five, "extra", must be dropped.
    TypeInto(password->GetPasswordField(), sixtyFour + "extra");
    EXPECT_EQ(password->GetPasswordField()->GetValue(), sixtyFour) << "typing stops at the field width";
    EXPECT_STRNE(record.UserAuthentificationPassword.Get(), sixtyFour.c_str()) << "not yet confirmed";
    ASSERT_TRUE(password->GetConfirmationField()->IsShown());
    TypeInto(password->GetConfirmationField(), sixtyFour);
    // Leaving the confirmation field is what hands the confirmed pair to the record; until then
    // the record keeps its former password.
    PressKeys("Tab");
    EXPECT_STREQ(record.UserAuthentificationPassword.Get(), sixtyFour.c_str());
    // The password fills indices 0 to 63, so the terminator sits in the last of the 65 bytes.
    // Without it, reading the field as a C string would run past its end.
    EXPECT_EQ(record.UserAuthentificationPassword.text[64], '\0') << "with its terminator in 65 bytes";
}

// A password feature of the workflow page: its control, and its field's
// setter and text.
template <class T>
struct PasswordFeature {
    // Static, so that the setters of different features share one plain function pointer type and
    // fit into the same column of a table of cases.
    static void Set(PrinterDriverApp& app, const char* text) { app.SetFeature<T>(text); }
    // Returns a copy as std::string, so that comparisons go by content and not by the address of
    // the field's buffer.
    static std::string Held(const PDCoreData& record) { return T::In(record).Get(); }
};

TEST_F(WorkflowFixture, APastedPairShowsWhatTheRecordTakesOfIt) {
    Show();
    ASSERT_TRUE(page.panel);
    app.SetFeature<tCDWaitMode>(ePDLWaitMode_SecurePrint);
    app.SetFeature<tCDAccountTrack>(ePDLAccountTrack_True);
    using Wait = PasswordFeature<tCDWaitModePassword>;
    using Account = PasswordFeature<tCDAccountTrackPassword>;
    // Each row gives the password held before, the text pasted into both fields and the password
    // expected afterwards. In the second row "ab.c12" filters down to the "abc12" already held, so
    // the record's value does not change and yet the control must still drop the sign it shows.
    const struct {
        const char* what;
        const char* control;
        void (*set)(PrinterDriverApp&, const char*);
        std::string (*held)(const PDCoreData&);
        const char* before;
        const char* pasted;
        const char* after;
    } cases[] = {
        {"signs alone are refused: the record keeps its password", "WORKFLOW_PW_ACCOUNTTRACKPASSWORD", Account::Set,
         Account::Held, "acct42", ".'\"'", "acct42"},
        {"a sign within the record's own password", "WORKFLOW_PW_WAITMODEPASSWORD", Wait::Set, Wait::Held, "abc12",
         "ab.c12", "abc12"},
        {"a sign within a new password is left out", "WORKFLOW_PW_WAITMODEPASSWORD", Wait::Set, Wait::Held, "abc12",
         "x-y9", "xy9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* password = page.Find<PDVPasswordCtrl>(c.control);
        ASSERT_TRUE(password && password->IsEnabled());
        // Puts the record and the control into a known state for every row; the last two rows
        // share one control, and the second would otherwise hand its result on to the third.
        c.set(app, c.before);
        PasteInto(password->GetPasswordField(), wxString::FromUTF8(c.pasted));
        ASSERT_TRUE(password->GetConfirmationField()->IsShown());
        PasteInto(password->GetConfirmationField(), wxString::FromUTF8(c.pasted));
        // Leaving the confirmation field completes the pair, so the results can be checked only
        // after this key.
        PressKeys("Tab");
        EXPECT_EQ(c.held(record), c.after);
        EXPECT_EQ(password->GetPassword(), wxString::FromUTF8(c.after)) << "the control holds what the record holds";
        // The visible field is checked as well as GetPassword, since it received the raw pasted
        // text and must be rewritten to what was kept.
        EXPECT_EQ(password->GetPasswordField()->GetValue(), wxString::FromUTF8(c.after));
    }
}

TEST_F(WorkflowFixture, ButtonsFollowTheKeyChainSettingEnhancedSecurityAndTheirFeatures) {
    Show();
    ASSERT_TRUE(page.panel);
    PDVKeyChainButton* user = page.Button("USERAUTHENTIFICATION");
    PDVKeyChainButton* account = page.Button("ACCOUNTTRACK");
    PDVKeyChainButton* wait = page.Button("WAITMODE");
    ASSERT_TRUE(user && account && wait);

    // Each case: what changes, then shown and enabled of the three buttons.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool shown;
        bool enabled[3];
    };
    // The changes add up from row to row, so the order matters: the last rows expect all three
    // buttons enabled because earlier rows turned their features on. Hold print leaves the
    // wait-mode button disabled and secure print enables it, so the button follows that one mode
    // and not just any wait mode.
    const Case cases[] = {
        {"features off", [] {}, true, {false, false, false}},
        {"account tracking on", [&] { app.SetFeature<tCDAccountTrack>(ePDLAccountTrack_True); }, true,
         {false, true, false}},
        {"hold print", [&] { app.SetFeature<tCDWaitMode>(ePDLWaitMode_HoldPrint); }, true, {false, true, false}},
        {"secure print", [&] { app.SetFeature<tCDWaitMode>(ePDLWaitMode_SecurePrint); }, true,
         {false, true, true}},
        {"user authentication on",
         [&] { app.SetFeature<tCDUserAuthentification>(ePDLUserAuthentification_True); }, true,
         {true, true, true}},
        {"enhanced security on", [&] { app.SetFeature<tCDEnhancedSecurity>(ePDLEnhancedSecurity_On); }, false,
         {}},
        {"enhanced security off", [&] { app.SetFeature<tCDEnhancedSecurity>(ePDLEnhancedSecurity_Off); }, true,
         {true, true, true}},
        {"secret store off", [&] { app.SetKeyChain(0); }, false, {}},
        {"secret store on", [&] { app.SetKeyChain(1); }, true, {true, true, true}},
    };
    app.ApplyChangeList({});
    for (const Case& c : cases) {
        c.change();
        Settle(50);
        PDVKeyChainButton* buttons[] = {user, account, wait};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(buttons[i]->IsShown(), c.shown) << c.what << " button " << i;
            // Rows with hidden buttons leave the enabled flags at {}, which makes them all false;
            // that is a filler and no expectation, so they are not compared.
            if (c.shown) {
                EXPECT_EQ(buttons[i]->IsEnabled(), c.enabled[i]) << c.what << " button " << i;
            }
        }
    }
}

TEST_F(WorkflowFixture, StoredPasswordIsFilledInAtBindingMadeFitLikeATypedOne) {
    // The wait-mode password's store item breaks the field's rules: a sign
    // the field refuses and more characters than it holds.
    ASSERT_TRUE(AddKeychainPassword(store, kKeychainServiceWaitMode, "NoName", "se-cret12345"));
    // Both items have to be in the store before Show, because the lookup happens at binding. Their
    // account "NoName" matches the department name and secure print ID of a default record.
    ASSERT_TRUE(AddKeychainPassword(store, kKeychainServiceAccountTrack, "NoName", "acct42"));
    Show();
    ASSERT_TRUE(page.panel);

    // "se-cret12345" loses its sign and becomes "secret12345", whose first 8 characters are
    // "secret12". Cutting before filtering would leave "secret1".
    EXPECT_STREQ(record.WaitModePassword.Get(), "secret12") << "filtered, then cut to 8 characters";
    EXPECT_EQ(page.Find<PDVPasswordCtrl>("WORKFLOW_PW_WAITMODEPASSWORD")->GetPassword(), "secret12");
    EXPECT_STREQ(record.AccountTrackPassword.Get(), "acct42");
    // State 4 goes here with an item found and filled in, state 3 with a lookup that found
    // nothing. Neither feature has been turned on, so the filling does not depend on its button
    // being enabled.
    EXPECT_EQ(page.Button("WAITMODE")->GetState(), 4);
    EXPECT_EQ(page.Button("ACCOUNTTRACK")->GetState(), 4);
    EXPECT_EQ(page.Button("USERAUTHENTIFICATION")->GetState(), 3) << "nothing stored for the user";
}

TEST_F(WorkflowFixture, NothingIsLookedUpWhileTheSecretStoreIsOff) {
    app.SetKeyChain(0);
    // The item is really there under the record's department name, so a lookup made in spite of
    // the setting would find it and show up in the checks below.
    ASSERT_TRUE(AddKeychainPassword(store, kKeychainServiceAccountTrack, "NoName", "acct42"));
    const std::string before = record.AccountTrackPassword.Get();
    Show();
    ASSERT_TRUE(page.panel);
    EXPECT_EQ(record.AccountTrackPassword.Get(), before);
    EXPECT_NE(page.Find<PDVPasswordCtrl>("WORKFLOW_PW_ACCOUNTTRACKPASSWORD")->GetPassword(), "acct42");
    // Asking the page directly must fail as well, so the setting is checked in the lookup itself
    // and not just by hiding the button.
    EXPECT_FALSE(page.panel->FillPasswordFromKeychain<tCDAccountTrackPassword>(page.Button("ACCOUNTTRACK")));
    EXPECT_FALSE(page.Button("ACCOUNTTRACK")->IsShown());
}

TEST_F(WorkflowFixture, QueryAndStoreByClickingTheButtons) {
    Show();
    ASSERT_TRUE(page.panel);
    app.SetFeature<tCDAccountTrack>(ePDLAccountTrack_True);
    auto* department = page.Find<PDVTextCtrl>("WORKFLOW_TXT_ACCOUNTTRACKDEPARTMENTNAME");
    PDVKeyChainButton* button = page.Button("ACCOUNTTRACK");
    ASSERT_TRUE(department && button);

    // An empty department name: the lookup fails at once.
    department->SetValue("", true);
    // A changed department name puts the button into state 2, from which a click starts a lookup.
    ASSERT_EQ(button->GetState(), 2);
    panels_test::PressButton(button);
    EXPECT_EQ(button->GetState(), 3);

    // A named department with a stored password: a click fills it in.
    ASSERT_TRUE(AddKeychainPassword(store, kKeychainServiceAccountTrack, "Sales", "Sx9"));
    // Typing the name of a stored account must not fetch its password by itself: the button is
    // still in state 2 afterwards, and the click does the lookup. The field was emptied above, so
    // nothing has to be selected first.
    TypeInto(department, "Sales");
    ASSERT_EQ(button->GetState(), 2);
    panels_test::PressButton(button);
    EXPECT_EQ(button->GetState(), 4);
    EXPECT_STREQ(record.AccountTrackPassword.Get(), "Sx9");
}

TEST_F(WorkflowFixture, StoringTheUnchangedPasswordLeavesTheRecordAndShowsStored) {
    Show();
    ASSERT_TRUE(page.panel);
    app.SetFeature<tCDWaitMode>(ePDLWaitMode_SecurePrint);
    auto* password = page.Find<PDVPasswordCtrl>("WORKFLOW_PW_WAITMODEPASSWORD");
    PDVKeyChainButton* button = page.Button("WAITMODE");
    ASSERT_TRUE(password && button);
    // Copied, because the pointer from Get would follow later changes of the record and the last
    // comparison would then check the record against itself.
    const std::string current = record.WaitModePassword.Get();
    ASSERT_FALSE(current.empty());

    // Typed again and confirmed, the record's own password can be added.
    password->GetPasswordField()->SelectAll();
    TypeInto(password->GetPasswordField(), current);
    // ChangeValue sends no text event, so emptying the field does not count as input; the
    // confirmation is entered by the typing that follows.
    password->GetConfirmationField()->ChangeValue("");
    TypeInto(password->GetConfirmationField(), current);
    ASSERT_EQ(button->GetState(), 1);

    int passes = 0;
    struct Count : PDVCallbackData {
        PDVCallbackData* Clone() const override { return new Count; }
    };
    const Count data;
    // The callback captures nothing and so reaches the counter through a static, which needs no
    // capture. The pointer is set anew on each run, since a static keeps its value and passes is a
    // new variable every time.
    static int* counter = nullptr;
    counter = &passes;
    // Registered after the typing, so that it counts just the changes that the click on the button
    // causes.
    app.AddFieldListener(&record.WaitModePassword,
                         ListenerCallback{page.panel, [](void*, PDVCallbackData*, uint32_t, uint32_t) { ++*counter; },
                                          nullptr, &data});
    panels_test::PressButton(button);
    EXPECT_EQ(button->GetState(), 6);
    EXPECT_EQ(Item(kKeychainServiceWaitMode, "NoName"), current);
    // Comparing the password alone could not tell an untouched record from one written again with
    // the same text; the listener is there to notice such a write.
    EXPECT_EQ(passes, 0) << "the record is not touched";
    EXPECT_EQ(record.WaitModePassword.Get(), current);
}

TEST_F(WorkflowFixture, NetworkMessageTargetIsTheShortHostNameOrEmpty) {
    Show();
    ASSERT_TRUE(page.panel);
    auto* panel = page.Find<PDVRadioPanel>("WORKFLOW_PNL_SENDWINDOWSMESSAGE");
    ASSERT_TRUE(panel);
    // The radio buttons carry their feature value as window id, so they are found by it. They can
    // be set from code although the row itself is hidden.
    auto* always = dynamic_cast<PDVRadioButton*>(panel->FindWindow(ePDLSendWindowsMessage_Always));
    auto* off = dynamic_cast<PDVRadioButton*>(panel->FindWindow(ePDLSendWindowsMessage_Off));
    ASSERT_TRUE(always && off);
    always->SetValue(true, true);
    EXPECT_EQ(record.SendWindowsMessage.Get(), ePDLSendWindowsMessage_Always);
    // The expected name comes from the machine the test runs on: "desk.lan" would give "desk", and
    // a name without a dot is taken whole.
    EXPECT_EQ(wxString::FromUTF8(record.SendWindowsMessageTarget.Get()), wxGetHostName().BeforeFirst('.'));
    off->SetValue(true, true);
    // Turning the message off must also clear the target that the other button filled in.
    EXPECT_STREQ(record.SendWindowsMessageTarget.Get(), "");
}

}  // namespace
