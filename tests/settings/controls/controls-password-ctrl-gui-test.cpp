// The password control under a real display: typed text, the states, the
// colours, what is stored and the events in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/sizer.h>

#include "settings/controls/controls-password-ctrl.h"
#include "settings/controls/controls-text.h"
#include "wx-test-support.h"

namespace {

// Types into the password control with real key events and checks its state bits, colours, stored
// password and the order of its events. Make builds a dialog with the control and a plain text
// field, so a fixture test calls it before anything else. Keys go to whatever window has the
// focus, which is why TypeInto sets the focus before it calls Xdotool. Moving the focus to the
// plain field with Leave is what makes the control store a confirmed password.
void Xdotool(const std::string& arguments) {
    const std::string command = "xdotool " + arguments;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Settle(250);
}

// Replaces a field's text as a user would: focus, select all, type.
void TypeInto(wxTextCtrl* field, const std::string& text) {
    field->SetFocus();
    Settle(150);
    Xdotool("key ctrl+a BackSpace");
    // The text reaches the shell in single quotes, so it must not contain one. An empty text just
    // leaves the field cleared.
    if (!text.empty()) Xdotool("type --delay 50 '" + text + "'");
}

// The dialog is the parent of both windows and deletes them with itself, so the pointers are valid
// only until TearDown. The handlers from Make append to events.
struct PasswordFixture : ::testing::Test {
    wxDialog* dialog = nullptr;
    PDVPasswordCtrl* control = nullptr;
    wxTextCtrl* after = nullptr;  // takes the focus away
    std::vector<std::string> events;

    // This is not SetUp because the tests need different styles. It returns void, as the ASSERT
    // macros require.
    void Make(long style) {
        dialog = new wxDialog(nullptr, wxID_ANY, "password", wxPoint(60, 60), wxSize(520, 200));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        control = new PDVPasswordCtrl;
        ASSERT_TRUE(control->Create(dialog, wxID_ANY, wxDefaultPosition, wxSize(480, -1), "PW", style));
        after = new wxTextCtrl(dialog, wxID_ANY, "other");
        sizer->Add(control, 0, wxEXPAND | wxALL, 5);
        sizer->Add(after, 0, wxALL, 5);
        dialog->SetSizer(sizer);
        // This minimum belongs to the control and is separate from the limits of its two fields.
        // "abcd" just meets it and "xy" does not.
        control->SetMinimumLength(4);
        control->GetConfirmationLabel()->SetLabel("Confirm:");
        control->Bind(wxEVT_PDVPASSWORDCTRL_CHANGED, [this](wxCommandEvent& e) {
            events.push_back("changed");
            e.Skip();
        });
        // Despite the name of the call, this handler is logged as "committed", and it is expected
        // to run before the changed event of the same commit. Both handlers skip the event so that
        // later handlers still get it.
        control->ConnectChanged([this](wxCommandEvent& e) {
            events.push_back("committed");
            e.Skip();
        });
        // Tests compare with this stored password to see whether typing was kept or thrown away.
        control->ChangePassword("abcd");
        control->Show(true);
        dialog->Show();
        dialog->Layout();
        Settle(300);
    }
    void TearDown() override {
        // The dialog is null if a test never called Make. A top-level window is deleted later,
        // from the event loop, hence the wait that follows.
        if (dialog) dialog->Destroy();
        Settle(100);
    }
    wxTextCtrl* First() { return control->GetPasswordField(); }
    wxTextCtrl* Second() { return control->GetConfirmationField(); }
    void Leave() {
        after->SetFocus();
        Settle(200);
    }
};

TEST_F(PasswordFixture, TypingShowsTheConfirmationAndColoursWhatIsWrong) {
    Make(0);
    EXPECT_EQ(control->GetState(), 2);
    EXPECT_FALSE(Second()->IsShown());
    EXPECT_FALSE(control->GetConfirmationLabel()->IsShown());
    // While hidden, the confirmation holds the same text as the first field, so the two agree. The
    // first typing empties it, which forces the user to repeat the new password.
    EXPECT_EQ(Second()->GetValue(), "abcd");

    TypeInto(First(), "xy");
    // The sum is 15. Bit 8 goes with a visible confirmation: the show-always test reads 2 | 8
    // although its fields agree.
    EXPECT_EQ(control->GetState(), 2 | 1 | 4 | 8);
    EXPECT_TRUE(Second()->IsShown());
    EXPECT_TRUE(control->GetConfirmationLabel()->IsShown());
    EXPECT_EQ(Second()->GetValue(), "") << "the confirmation starts empty";
    EXPECT_EQ(First()->GetBackgroundColour(), *wxRED);
    EXPECT_EQ(Second()->GetBackgroundColour(), *wxRED);
    EXPECT_FALSE(events.empty());
    EXPECT_TRUE(First()->GetToolTipText().empty());
    EXPECT_TRUE(control->GetToolTipText().empty());
}

TEST_F(PasswordFixture, AnEqualButTooShortPairIsNeverHandedOn) {
    Make(0);
    TypeInto(First(), "xy");
    TypeInto(Second(), "xy");
    Leave();
    EXPECT_TRUE(control->IsValid()) << "the fields agree and have no limits of their own";
    EXPECT_EQ(control->GetPassword(), "abcd") << "too short for the control: the stored password stays";
    // Bit 1 stays set after leaving, since the typed text was not taken over.
    EXPECT_EQ(control->GetState() & 1, 1);
}

TEST_F(PasswordFixture, AgreeingFieldsStoreThePasswordCommittedBeforeChanged) {
    Make(0);
    TypeInto(First(), "wxyz5");
    TypeInto(Second(), "wxyz5");
    // Typing has already logged changed events. Without clearing them the first two entries would
    // not be those of the commit.
    events.clear();
    Leave();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "committed");
    EXPECT_EQ(events[1], "changed");
    EXPECT_EQ(control->GetPassword(), "wxyz5");
    EXPECT_EQ(control->GetState(), 2);
    EXPECT_FALSE(Second()->IsShown()) << "the confirmation hides again";
    EXPECT_NE(First()->GetBackgroundColour(), *wxRED);
    // The result tells whether the password differs from the stored one, so repeating "wxyz5"
    // gives false.
    EXPECT_FALSE(control->ChangePassword("wxyz5"));
    EXPECT_TRUE(control->ChangePassword("other1"));
}

TEST_F(PasswordFixture, DisablingThrowsAwayAnUnconfirmedPassword) {
    Make(0);
    TypeInto(First(), "newpass");
    // "newpass" is long enough to be stored, so it is the missing confirmation that makes the
    // control go back to "abcd" in both fields.
    control->Enable(false);
    EXPECT_EQ(First()->GetValue(), "abcd");
    EXPECT_EQ(Second()->GetValue(), "abcd");
    EXPECT_EQ(control->GetState(), 2);
    EXPECT_FALSE(Second()->IsShown());
}

TEST_F(PasswordFixture, ShowAlwaysKeepsBothFieldsAndTheCaption) {
    Make(PDV_PASSWORDCTRL_SHOWALWAYS | PDV_PASSWORDCTRL_VERTICAL);
    EXPECT_TRUE(Second()->IsShown());
    EXPECT_TRUE(control->GetConfirmationLabel()->IsShown());
    EXPECT_EQ(Second()->GetValue(), "abcd") << "never emptied by the control";
    EXPECT_EQ(control->GetState(), 2 | 8);
    // The column puts the caption between the fields.
    EXPECT_LT(First()->GetPosition().y, control->GetConfirmationLabel()->GetPosition().y);
    // Vertical positions grow downwards, so a smaller y means higher up in the column.
    EXPECT_LT(control->GetConfirmationLabel()->GetPosition().y, Second()->GetPosition().y);
}

// Both fields are the program's text controls: the length limits set on
// them are theirs, and typing stops at the longest.
TEST_F(PasswordFixture, BothFieldsAreTextControlsWithTheirOwnLimits) {
    Make(PDV_PASSWORDCTRL_SHOWALWAYS);
    for (wxWindow* field : {static_cast<wxWindow*>(control->GetPasswordField()),
                            static_cast<wxWindow*>(control->GetConfirmationField())}) {
        auto* text = dynamic_cast<PDVTextCtrl*>(field);
        ASSERT_TRUE(text);
        // The class name comes from the toolkit's own class information, which the cast above does
        // not prove.
        EXPECT_EQ(text->GetClassInfo()->GetClassName(), wxString("PDVTextCtrl"));
        // Eight letters are typed below, and the field must stop after "abcdef". One letter is
        // then under the minimum of 2, so the pair is invalid even though both fields agree.
        text->SetMaxLength(6);
        text->SetMinLength(2);
        TypeInto(text, "abcdefgh");
        EXPECT_EQ(text->GetValue(), "abcdef");
        EXPECT_TRUE(text->IsLengthValid());
    }
    EXPECT_TRUE(control->IsValid());
    TypeInto(control->GetPasswordField(), "a");
    TypeInto(control->GetConfirmationField(), "a");
    EXPECT_FALSE(control->IsValid()) << "shorter than the field's own minimum";
}

TEST(PasswordState, ChangedLayoutReportsMinusOne) {
    wxDialog dialog(nullptr, wxID_ANY, "p");
    // Declared after the dialog, the control is destroyed first and leaves its parent's child
    // list. Otherwise the dialog would try to delete an object that lives on the stack.
    PDVPasswordCtrl control;
    EXPECT_EQ(control.GetState(), -1) << "no children";
    ASSERT_TRUE(control.Create(&dialog, wxID_ANY));
    EXPECT_EQ(control.GetState(), 2);
    // One extra, empty sizer is enough for the control to stop recognising its own layout. The
    // control's sizer owns the added one.
    control.GetSizer()->Add(new wxBoxSizer(wxHORIZONTAL));
    EXPECT_EQ(control.GetState(), -1);
}

}  // namespace

// The record's binding connects to the commit, after the handlers connected
// before it, with its binder as the handler's data.
TEST_F(PasswordFixture, TheBindingsHandlerRunsOnEveryCommitWithItsBinder) {
    Make(0);
    struct Binder : PDVCallbackData {
        // A clone copies the log pointer, so original and clone write to the same event list.
        PDVCallbackData* Clone() const override { return new Binder(*this); }
        std::vector<std::string>* log = nullptr;
    };
    auto* binder = new Binder;
    binder->log = &events;
    // The cast selects the Bind of PDVBinding, which takes a plain function and a data object, and
    // not the toolkit's Bind used in Make.
    static_cast<PDVBinding&>(*control)
        .Bind(nullptr, nullptr, control, nullptr,
              [](wxEvtHandler*, wxEvent& event, PDVCallbackData* data) {
                  event.Skip();
                  auto* mine = dynamic_cast<Binder*>(data);
                  if (mine) mine->log->push_back("bound");
              },
              binder);
    EXPECT_EQ(control->HandlerCount(wxEVT_PDVPASSWORDCTRL_COMMITTED), 1u);

    TypeInto(First(), "wxyz5");
    TypeInto(Second(), "wxyz5");
    events.clear();
    Leave();
    ASSERT_GE(events.size(), 2u);
    // Only the presence of the entry is checked, so its place among the other events stays open.
    EXPECT_NE(std::find(events.begin(), events.end(), "bound"), events.end());
    EXPECT_EQ(control->GetPassword(), "wxyz5");
}
