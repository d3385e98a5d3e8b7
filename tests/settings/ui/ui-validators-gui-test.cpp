// The validators on a real text field: typed keys (real X key presses) that
// a kind refuses never reach the field, special keys always do; Validate
// reads the field.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/process.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <string>

#include "settings/ui/ui-validators.h"
#include "wx-test-support.h"

namespace {

// Types text with xdotool as a user would, keyboard mapping changes for
// characters the keyboard lacks included. The toolkit keeps reading its
// events meanwhile, so it sees each key while its mapping holds.
void TypeWithXdotool(const char* text) {
    wxExecuteEnv env;
    wxGetEnvMap(&env.env);
    env.env["LC_ALL"] = "C.UTF-8";
    const wxString typed = wxString::FromUTF8(text);
    const wchar_t* argv[] = {L"xdotool", L"type", L"--delay", L"120", typed.wc_str(), nullptr};
    const long pid = wxExecute(argv, wxEXEC_ASYNC, nullptr, &env);
    ASSERT_GT(pid, 0);
    while (wxProcess::Exists(static_cast<int>(pid))) Settle(20);
    Settle(300);
}

// A shown frame with one text field that has the validator of a kind and
// the keyboard focus.
class TypedField : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "validator test", wxPoint(50, 50), wxSize(300, 100));
        field_ = new wxTextCtrl(frame_, wxID_ANY);
        frame_->Show();
        frame_->Raise();
        Settle(300);
    }
    void TearDown() override {
        frame_->Destroy();
        Settle(50);
    }

    void UseKind(int kind) {
        field_->SetValidator(GetTextValidator(kind));
        field_->SetFocus();
        Settle();
        // Put the pointer over the field: without a window manager, keys go
        // where the pointer is.
        wxUIActionSimulator sim;
        sim.MouseMove(field_->GetScreenRect().GetPosition() + wxPoint(5, 5));
        sim.MouseClick();
        Settle();
    }

    std::string Value() const { return std::string(field_->GetValue().utf8_str()); }

    wxFrame* frame_ = nullptr;
    wxTextCtrl* field_ = nullptr;
};

TEST_F(TypedField, IdKindRefusesSpaceAndSignsButTakesLettersAndDigits) {
    UseKind(kTextValidatorAlphanumeric);
    wxUIActionSimulator sim;
    sim.Text("ab c-9Z");
    Settle();
    EXPECT_EQ(Value(), "abc9Z");
}

TEST_F(TypedField, IdKindRefusesALetterWithADiacritic) {
    UseKind(kTextValidatorAlphanumeric);
    TypeWithXdotool("aéb");
    EXPECT_EQ(Value(), "ab");
}

TEST_F(TypedField, SpecialKeysPass) {
    UseKind(kTextValidatorAlphanumeric);
    wxUIActionSimulator sim;
    sim.Text("abc");
    sim.Char(WXK_LEFT);
    sim.Char(WXK_BACK);
    sim.Char(WXK_END);
    sim.Text("d");
    Settle();
    EXPECT_EQ(Value(), "acd");
}

TEST_F(TypedField, UserNameKindRefusesOnlyTheDoubleQuote) {
    UseKind(kTextValidatorNoDoubleQuote);
    TypeWithXdotool("J\"o é");
    EXPECT_EQ(Value(), "Jo é");
}

TEST_F(TypedField, ValidateReadsTheFieldUnlessItIsDisabled) {
    field_->SetValidator(GetTextValidator(kTextValidatorDigits));
    wxValidator* v = field_->GetValidator();
    ASSERT_NE(v, nullptr);
    field_->ChangeValue("123");
    EXPECT_TRUE(v->Validate(frame_));
    field_->ChangeValue("12a");
    EXPECT_FALSE(v->Validate(frame_));
    field_->Disable();
    EXPECT_TRUE(v->Validate(frame_));
}

TEST(ValidateWindows, ComboBoxIsReadOtherWindowsFail) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "validate");
    auto* combo = new wxComboBox(frame, wxID_ANY, "a\"b");
    auto* panel = new wxPanel(frame);
    combo->SetValidator(GetTextValidator(kTextValidatorNoDoubleQuote));
    panel->SetValidator(GetTextValidator(kTextValidatorNoDoubleQuote));
    EXPECT_FALSE(combo->GetValidator()->Validate(frame));
    combo->SetValue("ab");
    EXPECT_TRUE(combo->GetValidator()->Validate(frame));
    EXPECT_FALSE(panel->GetValidator()->Validate(frame));
    frame->Destroy();
}

}  // namespace
