// The text field, combo box, slider and radio controls.
#include "controls-gui-support.h"

#include "settings/controls/controls-combo-slider-radio.h"
#include "settings/controls/controls-text.h"

namespace {

using namespace controls_test;

// Each test creates one control on a freshly loaded cover panel, drives it through its own setters
// and checks the state and events that result. SetUp must make and show the frame before a body
// runs, since the controls are created as children of its panel. TearDown only hides the frame, so
// panel and controls live on after the test. Callbacks given to the controls cannot capture, so
// what they see goes into static variables, while a handler bound straight through the toolkit may
// count in a local.
struct SmallFixture : ::testing::Test {
    PanelFrame made;
    void SetUp() override {
        made = MakePanelFrame("small controls");
        made.frame->Show();
        Settle();
    }
    void TearDown() override { Retire(made); }
};

TEST_F(SmallFixture, TextLengthLimitsAndTheRedShortText) {
    auto* text = new PDVTextCtrl(made.panel, wxID_ANY);
    text->SetMaxLength(8);
    // Each setter gives way to the other limit: 10 against a maximum of 8 becomes 8, and below 4
    // against a minimum of 6 becomes 6.
    text->SetMinLength(10);
    EXPECT_EQ(text->GetMinLength(), 8u) << "the minimum stays within the maximum";
    text->SetMinLength(6);
    text->SetMaxLength(4);
    EXPECT_EQ(text->GetMaxLength(), 6u) << "the maximum stays above the minimum";

    // The limits both stand at 6 here. With 1 to 20 instead, the empty text is one character short
    // and "x" is just long enough.
    text->SetMaxLength(20);
    text->SetMinLength(1);
    text->ChangeValue("");
    // Blue is asked for while the text is too short, and the field puts red in its place. The
    // colour is asked for again after the text changes, so the test does not show that it follows
    // the text by itself.
    text->SetForegroundColour(*wxBLUE);
    EXPECT_EQ(text->GetForegroundColour(), wxColour(255, 0, 0)) << "too short shows red";
    text->ChangeValue("x");
    text->SetForegroundColour(*wxBLUE);
    EXPECT_EQ(text->GetForegroundColour(), *wxBLUE);

    int events = 0;
    // The qualified call takes the toolkit's own Bind, whatever the control's class declares under
    // that name.
    text->wxEvtHandler::Bind(wxEVT_TEXT, [&](wxCommandEvent& e) {
        ++events;
        e.Skip();
    });
    EXPECT_FALSE(text->ChangeValueChecked("x", true)) << "the current text";
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(text->ChangeValueChecked("xyz", true));
    EXPECT_EQ(events, 1);
    // The text does change here, from "xyz" to "abc", so the count stays at 1 because of the false
    // and not because the text was the same.
    text->SetValue("abc", false);
    EXPECT_EQ(events, 1) << "no event unless asked";
}

TEST_F(SmallFixture, SliderOutOfRangeShowsTheDefault) {
    auto* slider = new PDVSlider;
    ASSERT_TRUE(slider->Create(made.panel, wxID_ANY, 0, 0, 10));
    // A count of 5 gives the range 0 to 4. The value 7 lies outside it and becomes the default 2,
    // while 3 is kept.
    PDLFeature five{};
    five.count = 5;
    five.defaultIndex = 2;
    slider->FillFromFeature(7, five);
    EXPECT_EQ(slider->GetMin(), 0);
    EXPECT_EQ(slider->GetMax(), 4);
    EXPECT_EQ(slider->GetValue(), 2);
    slider->FillFromFeature(3, five);
    EXPECT_EQ(slider->GetValue(), 3);
}

TEST_F(SmallFixture, RadioPanelFindsButtonsAloneInNestedSizers) {
    auto* group = new PDVRadioPanel;
    ASSERT_TRUE(group->Create(made.panel, wxID_ANY));
    auto* alone = new PDVRadioButton(group, wxID_ANY, "alone", wxRB_GROUP);
    auto* shared = new PDVRadioButton(group, wxID_ANY, "shared");
    auto* other = new wxStaticText(group, wxID_ANY, "beside");
    auto* direct = new PDVRadioButton(group, wxID_ANY, "direct");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Three placings are compared: a button alone in a nested sizer, a button with a text beside
    // it in one, and a button directly in the panel's own sizer.
    auto* one = new wxBoxSizer(wxHORIZONTAL);
    one->Add(alone);
    auto* two = new wxBoxSizer(wxHORIZONTAL);
    two->Add(shared);
    two->Add(other);
    sizer->Add(one);
    sizer->Add(two);
    sizer->Add(direct);
    group->SetSizer(sizer);
    EXPECT_TRUE(group->ContainsButton(alone));
    EXPECT_FALSE(group->ContainsButton(shared)) << "shares its sizer";
    EXPECT_TRUE(group->ContainsButton(direct));
    EXPECT_FALSE(group->ContainsButton(other));

    static int selected = 0;
    // The initialiser of a static runs once per process, so a repeated run of the test needs this
    // reset.
    selected = 0;
    group->ConnectButtons([](wxEvtHandler*, wxEvent& e, PDVCallbackData*) { ++selected; e.Skip(); }, nullptr,
                          nullptr);
    // All three buttons are selected, but ConnectButtons reached only those ContainsButton
    // accepts, so "shared" adds nothing to the count.
    direct->SetValue(true, true);
    alone->SetValue(true, true);
    shared->SetValue(true, true);
    EXPECT_EQ(selected, 2) << "the two buttons of the panel";
    direct->SetValueData(3);
    EXPECT_EQ(direct->GetValueData(), 3);
}

TEST_F(SmallFixture, ComboBoxKnowsTheSelectionBeforeTheBinderRuns) {
    auto* combo = new PDVComboBox;
    const wxString items[] = {"one", "two", "three"};
    ASSERT_TRUE(combo->Create(made.panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 3, items));
    // -2 is neither an item index nor the -1 of no selection, so a callback that never ran cannot
    // pass for one that did.
    static int seen = -2;
    combo->ConnectEvent(wxEVT_COMBOBOX,
                        [](wxEvtHandler* receiver, wxEvent& e, PDVCallbackData*) {
                            seen = static_cast<PDVComboBox*>(receiver)->GetLastSelection();
                            e.Skip();
                        },
                        nullptr, nullptr);
    combo->SelectItem(2, true);
    EXPECT_EQ(seen, 2);
    // The client string serves as the item's key: "key" finds index 1 although that item's text is
    // "two". The combo box owns the object from here on and deletes it.
    combo->SetClientObject(1, new wxStringClientData("key"));
    combo->SetValueChecked("key", true);
    EXPECT_EQ(combo->GetSelection(), 1);
    combo->SelectItem(-1, false);
    EXPECT_EQ(combo->GetValue(), "");
}

TEST_F(SmallFixture, ComboBoxWithoutClientObjectsTakesATextAsTyped) {
    auto* combo = new PDVComboBox;
    const wxString items[] = {"one", "two"};
    ASSERT_TRUE(combo->Create(made.panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 2, items));
    combo->SetValueChecked("two", false);
    EXPECT_EQ(combo->GetValue(), "two") << "no item is asked for a client object it does not have";
}

}  // namespace
