// Radio panels bound by name: the buttons made for a feature's values, what
// a user's pick sends, how the notification bits reach buttons and label,
// and the list texts kept in the current language.
#include "controls-gui-support.h"

#include <wx/stattext.h>

#include "settings/controls/controls-list-ctrl.h"

namespace {

using namespace controls_test;

// Binds radio panels to features of the record by name and follows a value both ways: a click goes
// through the setter into the record, and a stored value checks its button. The tests share the
// record, application and panel of the base fixture, and the helpers find windows by name and read
// a panel's buttons. Comparing Passes before and after a step shows whether a setter ran. The
// notification test calls the handler directly, and the last test turns to list columns and their
// texts in the current language.
struct RadioFixture : BoundPanelFixture {
    void SetUp() override {
        // The base must run first, since it provides the frame and the application used below.
        BoundPanelFixture::SetUp();
        // Tall enough for the radio rows below the test panel's other rows.
        made.frame->SetSize(640, 900);
        made.frame->Layout();
        // With the folder and the saddle stitcher off, a fold direction can be refused, which a
        // later test relies on.
        app.SetInstallableMultiFolder(0);
        app.SetInstallableSaddleStitcher(0);
    }

    template <class Ctrl>
    Ctrl* Find(const char* name) {
        // The result is null both when no window has the name and when the window is of another
        // class.
        return dynamic_cast<Ctrl*>(made.panel->FindWindow(name));
    }
    // The panel's buttons in sizer order.
    static std::vector<PDVRadioButton*> Buttons(PDVRadioPanel* panel) {
        std::vector<PDVRadioButton*> buttons;
        // The children come in the order they were created, and those that are not radio buttons
        // are passed over.
        for (wxWindow* child : panel->GetChildren())
            if (auto* button = dynamic_cast<PDVRadioButton*>(child)) buttons.push_back(button);
        return buttons;
    }
    // Gives the id of the checked button, which is also its value's index, or -1 when none is
    // checked.
    static int Checked(PDVRadioPanel* panel) {
        for (PDVRadioButton* button : Buttons(panel))
            if (button->GetValue()) return button->GetId();
        return -1;
    }
};

TEST_F(RadioFixture, OneButtonPerValueWithItsTextIdAndTheTitleOnTheLabel) {
    record.Collate.Set(1);
    // Taken after the record is filled, so that a difference could only come from the binding.
    const int before = Passes();
    PDVRadioPanel* panel = made.panel->FindAndBindRadioPanel<tCDCollate>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Passes(), before) << "binding calls no setter";

    const std::vector<PDVRadioButton*> buttons = Buttons(panel);
    ASSERT_EQ(buttons.size(), sPDLCollate.count);
    // The id must equal the index, because Checked reports ids and the tests read them as values
    // of the feature.
    for (uint32_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->GetId(), static_cast<int>(i));
        EXPECT_EQ(buttons[i]->GetLabel(), app.GetText(static_cast<int32_t>(sPDLCollate.ValueText(i))));
        EXPECT_EQ(buttons[i]->GetCompanion(), Find<wxWindow>("COVER_LBL_COLLATE"));
    }
    // The group flag on the first button makes the following ones exclude each other.
    EXPECT_TRUE(buttons[0]->HasFlag(wxRB_GROUP));
    EXPECT_EQ(Checked(panel), 1);
    EXPECT_EQ(panel->GetCompanion(), Find<wxWindow>("COVER_LBL_COLLATE"));
    EXPECT_EQ(Find<wxStaticText>("COVER_LBL_COLLATE")->GetLabel(), app.GetText(static_cast<int32_t>(sPDLCollate.title)));

    app.SetLanguage(1);
    // The buttons are the ones fetched before the switch: they get new texts and are not made
    // anew.
    EXPECT_EQ(buttons[0]->GetLabel(), app.GetText(static_cast<int32_t>(sPDLCollate.ValueText(0))));
    app.SetLanguage(0);
}

TEST_F(RadioFixture, BordersKeepAPixelBetweenButtonsOnlyInAVerticalColumn) {
    // Each feature is a template argument, so a case stores a function that binds its own panel.
    // The flags and borders are listed per button, in sizer order.
    struct Case {
        PDVRadioPanel* (*bind)(Base4Panels&);
        std::vector<int> flags;
        std::vector<int> borders;
    };
    const Case cases[] = {
        {[](Base4Panels& p) { return p.FindAndBindRadioPanel<tCDFoldDirection>(); },
         {wxEXPAND | wxBOTTOM, wxEXPAND | wxTOP},
         {1, 1}},
        {[](Base4Panels& p) { return p.FindAndBindRadioPanel<tCDCollate>(); }, {wxEXPAND, wxEXPAND}, {0, 0}},
    };
    for (const Case& c : cases) {
        PDVRadioPanel* panel = c.bind(*made.panel);
        ASSERT_TRUE(panel);
        const wxSizerItemList& items = panel->GetSizer()->GetChildren();
        // A fatal check, because the loop below indexes the expected flags and borders by item.
        ASSERT_EQ(items.size(), c.flags.size()) << panel->GetName();
        std::size_t i = 0;
        for (const wxSizerItem* item : items) {
            EXPECT_EQ(item->GetFlag(), c.flags[i]) << panel->GetName() << " item " << i;
            EXPECT_EQ(item->GetBorder(), c.borders[i]) << panel->GetName() << " item " << i;
            EXPECT_EQ(item->GetProportion(), 1);
            ASSERT_TRUE(item->GetSizer());
            EXPECT_EQ(item->GetSizer()->GetItemCount(), 1u) << "each button alone in its own row";
            ++i;
        }
    }
}

TEST_F(RadioFixture, OutOfRangeValueIsLeftAloneAndAPanelWithoutSizerGetsNoButtons) {
    // The toolkit keeps one button of a group checked (the first), so only
    // the record can tell: binding does not store the shown value.
    const auto outOfRange = static_cast<uint8_t>(sPDLCollate.count);
    // Collate has the values 0 and 1, so its count, 2, is the first number past the end. The
    // record must still hold 2 after binding.
    record.Collate.Set(outOfRange);
    const int before = Passes();
    PDVRadioPanel* collate = made.panel->FindAndBindRadioPanel<tCDCollate>();
    ASSERT_TRUE(collate);
    EXPECT_NE(Checked(collate), 1);
    EXPECT_EQ(record.Collate.Get(), outOfRange);
    EXPECT_EQ(Passes(), before);

    PDVRadioPanel* bare = made.panel->FindAndBindRadioPanel<tCDOrientation>();
    // A panel without a sizer is still bound and returned. It gets no buttons, and its label keeps
    // the text from the resource, while an unknown feature name gives null.
    ASSERT_TRUE(bare);
    EXPECT_TRUE(Buttons(bare).empty());
    EXPECT_EQ(Find<wxStaticText>("COVER_LBL_ORIENTATION")->GetLabel(), "resource text")
        << "the buttons set the label's text";
    EXPECT_FALSE(made.panel->FindAndBindRadioPanel<tCDCollate>("NOSUCHFEATURE"));
}

TEST_F(RadioFixture, AUsersClickGoesThroughTheSetterAndAStoredValueChecksItsButton) {
    // Starting from 0 makes the click on button 1 a real change.
    record.Collate.Set(0);
    PDVRadioPanel* panel = made.panel->FindAndBindRadioPanel<tCDCollate>();
    ASSERT_TRUE(panel);
    made.frame->Layout();  // the buttons got their texts
    Settle();
    const int before = Passes();
    ClickAt(Buttons(panel)[1]);
    EXPECT_EQ(record.Collate.Get(), 1);
    // One click must cause exactly one pass, so the button's update must not come back as a second
    // change.
    EXPECT_EQ(Passes(), before + 1);

    // The other direction: the value is set through the application, and the button has to follow
    // without a click.
    app.SetFeature<tCDCollate>(0);
    EXPECT_EQ(Checked(panel), 0);
}

TEST_F(RadioFixture, AValueTheInstalledUnitsRefuseLeavesTheStoredButtonChecked) {
    record.FoldDirection.Set(0);
    PDVRadioPanel* panel = made.panel->FindAndBindRadioPanel<tCDFoldDirection>();
    ASSERT_TRUE(panel);
    made.frame->Layout();  // the buttons got their texts
    Settle();
    // The toolkit checks the clicked button by itself. The record refuses the value and stays at
    // 0, so the panel has to be set back to show button 0 again.
    ClickAt(Buttons(panel)[1]);
    EXPECT_EQ(record.FoldDirection.Get(), 0) << "no folding unit, no saddle stitcher";
    EXPECT_EQ(Checked(panel), 0);
}

TEST_F(RadioFixture, NotificationBitsReachTheButtonsAndTheLabel) {
    PDVRadioPanel* panel = made.panel->FindAndBindRadioPanel<tCDCollate>();
    ASSERT_TRUE(panel);
    const std::vector<PDVRadioButton*> buttons = Buttons(panel);
    wxWindow* label = Find<wxWindow>("COVER_LBL_COLLATE");
    // Each button gets the notification separately, and each must work out from its own id whether
    // a value bit concerns it.
    auto send = [&](uint32_t bits, uint32_t value) {
        for (PDVRadioButton* b : buttons) OnRadioButtonNotify<tCDCollate>(static_cast<wxWindow*>(b), nullptr, bits, value);
    };
    struct Case {
        uint32_t bits, value;
        bool enabled0, enabled1, shown0, shown1, labelEnabled, labelShown;
    };
    // The rows build on each other: each state turned off in one row is restored by the next, so
    // their order matters. Value bits touch only the button named by value and leave the label
    // alone. Feature bits reach both buttons and the label, though value is 0 there.
    const Case cases[] = {
        {kSettingValueDisabled, 1, true, false, true, true, true, true},
        {kSettingValueEnabled, 1, true, true, true, true, true, true},
        {kSettingFeatureDisabled, 0, false, false, true, true, false, true},
        {kSettingFeatureEnabled, 0, true, true, true, true, true, true},
        {kSettingValueHidden, 0, true, true, false, true, true, true},
        {kSettingValueShown, 0, true, true, true, true, true, true},
        {kSettingFeatureHidden, 0, true, true, false, false, true, false},
        {kSettingFeatureShown, 0, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        send(c.bits, c.value);
        EXPECT_EQ(buttons[0]->IsEnabled(), c.enabled0) << c.bits;
        EXPECT_EQ(buttons[1]->IsEnabled(), c.enabled1) << c.bits;
        EXPECT_EQ(buttons[0]->IsShown(), c.shown0) << c.bits;
        EXPECT_EQ(buttons[1]->IsShown(), c.shown1) << c.bits;
        EXPECT_EQ(label->IsEnabled(), c.labelEnabled) << c.bits;
        EXPECT_EQ(label->IsShown(), c.labelShown) << c.bits;
    }
}

TEST_F(RadioFixture, ListColumnsAndTheNewRowHintFollowTheLanguage) {
    // Without a list there is nothing to add a column to, and the answer is -1 in place of a
    // column index.
    EXPECT_EQ(app.RegisterListCtrlColumn(nullptr, 451, 0), -1);
    auto* list = new PDVListCtrlEx(made.frame, wxID_ANY);
    const int32_t titles[] = {545, 546};
    // The last argument is the alignment and the result is the new column's index. Both are i
    // here, so the checks below can use i for either.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(app.RegisterListCtrlColumn(list, titles[i], i), i);
    app.RegisterListCtrlText(list, 451, 2);
    for (int i = 0; i < 2; ++i) {
        const PDVListColumn* column = list->Model().GetColumn(i);
        ASSERT_TRUE(column);
        EXPECT_EQ(wxString::FromUTF8(column->title), app.GetText(titles[i]));
        EXPECT_EQ(column->alignment, i);
        // The column is as wide as its title in the list's font plus 8 pixels.
        EXPECT_EQ(column->width, list->GetTextExtent(app.GetText(titles[i])).x + 8);
    }
    EXPECT_EQ(list->Model().GetNewRowMode(), 2);
    EXPECT_EQ(wxString::FromUTF8(list->Model().GetNewRowText()), app.GetText(451));

    app.SetLanguage(1);
    EXPECT_EQ(wxString::FromUTF8(list->Model().GetColumn(1)->title), app.GetText(titles[1]));
    EXPECT_EQ(wxString::FromUTF8(list->Model().GetNewRowText()), app.GetText(451));
    EXPECT_EQ(list->Model().GetNewRowMode(), 2) << "the mode stays";
    app.SetLanguage(0);
    // A child window is deleted at once, so the next language change runs with the list gone and
    // must no longer hold an entry for it.
    list->Destroy();
    app.SetLanguage(1);  // no entry of the destroyed list is reached
    app.SetLanguage(0);
}

}  // namespace
