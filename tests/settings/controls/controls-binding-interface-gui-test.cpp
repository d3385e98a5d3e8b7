// Choices and check boxes bound by name to the real application's record:
// what binding shows, what a user's change sends, and how the notification
// pass brings every bound control along.
#include "controls-gui-support.h"

#include <functional>
#include <optional>

#include <wx/stattext.h>

#include "settings/model/model-language.h"
#include "settings/controls/controls-list-ctrl.h"
#include "settings/model/model-config-file.h"
#include "settings-support.h"

namespace {

using namespace controls_test;

// Adds a typed lookup by window name to the bound-panel fixture. The tests compare Passes() before
// and after a step to tell whether a setter ran, since a setter call shows up as a notification
// pass.
struct BindingFixture : BoundPanelFixture {
    template <class Ctrl>
    Ctrl* Find(const char* name) {
        // The cast gives null both for a name without a window and for a window of another class,
        // so a caller that uses the result unchecked relies on the panel holding that name with
        // that class.
        return dynamic_cast<Ctrl*>(made.panel->FindWindow(name));
    }
};

TEST_F(BindingFixture, BindingByNameFindsControlAndLabelAndCallsNoSetter) {
    // Written straight into the record, before binding and without the application's setter: the
    // selection of 1 seen below can therefore come only from binding reading the field.
    record.HeaderPage.Set(1);
    const int before = Passes();
    PDVChoice* choice = made.panel->FindAndBindChoice<tCDHeaderPage>();
    PDVCheckBox* box = made.panel->FindAndBindCheckBox<tCDFrontCoverPrinted>();
    ASSERT_TRUE(choice);
    ASSERT_TRUE(box);
    EXPECT_EQ(Passes(), before) << "binding shows the record without a setter";

    auto* label = Find<wxStaticText>("COVER_LBL_HEADERPAGE");
    EXPECT_EQ(choice->GetCompanion(), label);
    EXPECT_EQ(label->GetLabel(), app.GetText(static_cast<int32_t>(sPDLHeaderPage.title)));
    // An assertion that ends the test, because the item texts read next need a filled list.
    ASSERT_EQ(choice->GetCount(), sPDLHeaderPage.count);
    EXPECT_EQ(choice->GetSelection(), 1);
    EXPECT_EQ(choice->GetString(0), app.GetText(static_cast<int32_t>(sPDLHeaderPage.ValueText(0))));
    EXPECT_EQ(box->GetCompanion(), Find<wxWindow>("COVER_LBL_FRONTCOVERPRINTED"));

    // The feature type still names the field, but the window is looked up under the name given
    // here; without such a window the result is null.
    EXPECT_FALSE(made.panel->FindAndBindChoice<tCDHeaderPage>("NOSUCHFEATURE"));
    // The window of this feature exists, as it was bound as a choice above, so the null comes from
    // its class and not from a failed search by name.
    EXPECT_FALSE(made.panel->FindAndBindCheckBox<tCDHeaderPage>()) << "a choice is no check box";
}

TEST_F(BindingFixture, OutOfRangeValueSelectsTheDefaultItem) {
    // 200 lies past the last item of the list. The selection must then be the default of the
    // feature's description, neither empty nor the last item.
    record.HeaderPage.Set(200);
    PDVChoice* choice = made.panel->FindAndBindChoice<tCDHeaderPage>();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->GetSelection(), static_cast<int>(sPDLHeaderPage.defaultIndex));
}

TEST_F(BindingFixture, UserChoiceGoesThroughTheSetterAndOtherControlsFollow) {
    // Two panels bound to the same record, and the rule that a printed front
    // cover needs a tray.
    PanelFrame other = MakePanelFrame("second");
    PDVChoice* tray = made.panel->FindAndBindChoice<tCDFrontCoverTray>();
    PDVCheckBox* printed = made.panel->FindAndBindCheckBox<tCDFrontCoverPrinted>();
    PDVChoice* otherTray = other.panel->FindAndBindChoice<tCDFrontCoverTray>();
    ASSERT_TRUE(tray && printed && otherTray);
    // The tray comes first, because the rule ties a printed cover to a tray: the printed flag is
    // then set in a state that already allows it. The check box must follow although no control
    // made the change.
    app.SetFeature<tCDFrontCoverTray>(ePDLFrontCoverTray_Tray1);
    app.SetFeature<tCDFrontCoverPrinted>(ePDLFrontCoverPrinted_True);
    ASSERT_TRUE(printed->GetValue());

    // Counted only now, since the two setter calls above ran passes of their own.
    const int before = Passes();
    // Items are addressed by position, so the value is turned into one first. The second argument
    // makes the selection act as the user's own, with the event that leads to the setter.
    tray->SelectItem(tray->FindItemByValue(ePDLFrontCoverTray_None), true);
    // Two fields change, the tray and the printed flag the rule corrects, yet a single pass
    // carries both to the controls of both panels.
    EXPECT_EQ(Passes(), before + 1);
    EXPECT_EQ(record.FrontCoverTray.Get(), ePDLFrontCoverTray_None);
    EXPECT_EQ(record.FrontCoverPrinted.Get(), ePDLFrontCoverPrinted_False) << "the engine's rule";
    EXPECT_FALSE(printed->GetValue()) << "the check box follows the rule";
    EXPECT_EQ(otherTray->GetItemValue(otherTray->GetSelection()), ePDLFrontCoverTray_None);

    // And back from the check box: a printed cover takes a tray again.
    printed->SetValueAndNotify(true, true);
    // The rule also works the other way: with the tray at None, checking the box moves the tray to
    // Tray1, and the choices of both panels show it.
    EXPECT_EQ(record.FrontCoverTray.Get(), ePDLFrontCoverTray_Tray1);
    EXPECT_EQ(tray->GetItemValue(tray->GetSelection()), ePDLFrontCoverTray_Tray1);
    EXPECT_EQ(otherTray->GetItemValue(otherTray->GetSelection()), ePDLFrontCoverTray_Tray1);
    Retire(other);
}

TEST_F(BindingFixture, UnavailableValueSnapsBackWithoutASetterAndStaysMarkedWhenRestored) {
    record.HeaderPage.Set(0);
    PDVChoice* choice = made.panel->FindAndBindChoice<tCDHeaderPage>();
    ASSERT_TRUE(choice);
    const wxString text = choice->GetString(2);
    // The notification function is called directly, without a binder, to mark value 2 unavailable
    // on the control alone; the record and the engine's rules take no part in it.
    OnChoiceNotify<tCDHeaderPage>(static_cast<wxWindow*>(choice), nullptr, kSettingValueDisabled, 2);
    EXPECT_TRUE(choice->IsValueDisabled(2));
    EXPECT_EQ(choice->GetString(2), UnavailableItemText(text));

    const int before = Passes();
    // The choice itself turns the pick down: it goes back from item 2 to item 0, the recorded
    // value, before any setter is reached. A value refused by the installed units takes the longer
    // way through the setter instead.
    choice->SelectItem(2, true);  // what the user's pick sends
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_EQ(Passes(), before) << "no setter call";
    EXPECT_EQ(record.HeaderPage.Get(), 0);

    // Removed and restored, the value still reads unavailable.
    EXPECT_TRUE(choice->RemoveValue(2));
    // A removed value has no position, while its unavailable mark is kept apart from the list and
    // is there again after the restore.
    EXPECT_EQ(choice->FindItemByValue(2), -1);
    EXPECT_FALSE(choice->EnableValue(2)) << "a removed value cannot be enabled";
    EXPECT_TRUE(choice->RestoreValue(2));
    EXPECT_EQ(choice->FindItemByValue(2), 2);
    EXPECT_EQ(choice->GetString(2), UnavailableItemText(text));
    EXPECT_TRUE(choice->EnableValue(2));
    EXPECT_EQ(choice->GetString(2), text);
    // The result tells whether the call changed anything: enabling succeeds once and then reports
    // false, and disabling does the same below.
    EXPECT_FALSE(choice->EnableValue(2));
    EXPECT_TRUE(choice->DisableValue(2));
    EXPECT_FALSE(choice->DisableValue(2)) << "recorded once";
}

TEST_F(BindingFixture, RemovingAndRestoringKeepsTheSelectedValue) {
    record.HeaderPage.Set(2);
    PDVChoice* choice = made.panel->FindAndBindChoice<tCDHeaderPage>();
    ASSERT_TRUE(choice);
    // Value 2 starts at item 2 and moves to item 1 when value 0 goes. A selection kept by position
    // would now point at another value or at nothing.
    ASSERT_TRUE(choice->RemoveValue(0));
    EXPECT_EQ(choice->GetItemValue(choice->GetSelection()), 2) << "indexes shift, the value stays";
    // With value 1 gone as well, value 2 is at item 0; restoring value 0 in front of it pushes it
    // back to item 1.
    ASSERT_TRUE(choice->RemoveValue(1));
    ASSERT_TRUE(choice->RestoreValue(0));
    // Value 0 is already back and value 1 still missing, so this call meets a half-restored list:
    // it must put 1 between 0 and 2 without adding 0 a second time.
    choice->RestoreAllValues();
    // Item i holding value i throughout shows that no value is doubled and that the original order
    // is back.
    for (unsigned i = 0; i < choice->GetCount(); ++i) EXPECT_EQ(choice->GetItemValue(static_cast<int>(i)), static_cast<int>(i));
    EXPECT_EQ(choice->GetItemValue(choice->GetSelection()), 2);
    // No neighbour is selected in its place, so the control does not show a value that the record
    // does not hold.
    ASSERT_TRUE(choice->RemoveValue(2));
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND) << "the selected value removed";
}

// The choice counts its items without walking the toolkit's list; the two
// counts agree whichever way items come and go.
TEST_F(BindingFixture, ItemCountAgreesWithTheToolkitsListThroughEveryChange) {
    PDVChoice* choice = made.panel->FindAndBindChoice<tCDHeaderPage>();
    ASSERT_TRUE(choice);
    // The qualified call goes past the choice's own count to the toolkit's, which makes the two
    // independent of each other.
    const auto agree = [&](const char* after) { EXPECT_EQ(choice->GetCount(), choice->wxChoice::GetCount()) << after; };
    agree("binding");
    ASSERT_TRUE(choice->RemoveValue(1));
    agree("removing a value");
    ASSERT_TRUE(choice->RestoreValue(1));
    agree("restoring it");
    choice->AppendItem("appended", nullptr);
    // One item goes to the end and one to the front, so both ways of adding are covered before the
    // counts are compared.
    choice->InsertItem("inserted", 0, nullptr);
    agree("appending and inserting");
    choice->Delete(0);
    agree("deleting");
    choice->Clear();
    agree("clearing");
    // The two counts could agree and still be wrong, so the final number is checked by itself.
    EXPECT_EQ(choice->GetCount(), 0u);
}

TEST_F(BindingFixture, ValueRefusedByTheInstalledUnitsShowsTheOldItem) {
    app.InstalledUnits() = PDInstallableOptions{1, 0, 0, 0, 0, 0, 0, 0, 0};  // known: nothing installed
    PDVChoice* choice = made.panel->FindAndBindChoice<tCDPerfectBindTray>();
    ASSERT_TRUE(choice);
    int refused = -1;
    // The first tray value that the empty set of units rules out is searched for instead of named,
    // so the test follows the feature's table. The loop stops at the first hit, and -1 means there
    // was none.
    for (uint32_t v = 0; v < sPDLPerfectBindTray.count && refused < 0; ++v)
        if (IsConstrainedToInstallableOptions<tCDPerfectBindTray>(static_cast<uint8_t>(v), app.InstalledUnits()))
            refused = static_cast<int>(v);
    ASSERT_GE(refused, 0) << "no perfect-bind tray needs a unit";
    const uint8_t old = record.PerfectBindTray.Get();
    // Were the recorded value the refused one, the checks below would hold even if the refusal did
    // nothing.
    ASSERT_NE(old, refused);

    const int before = Passes();
    // This pick does reach the setter, unlike that of an item marked unavailable: one pass runs,
    // the record keeps its old value, and the choice returns to the item of that value.
    choice->SelectItem(choice->FindItemByValue(refused), true);
    EXPECT_EQ(Passes(), before + 1) << "the setter reports the field";
    EXPECT_EQ(record.PerfectBindTray.Get(), old);
    EXPECT_EQ(choice->GetItemValue(choice->GetSelection()), old);
}

TEST_F(BindingFixture, ManualModeIgnoresEnableAndDisableNews) {
    PDVChoice* choice = made.panel->FindAndBindChoice<tCDHeaderPage>();
    ASSERT_TRUE(choice);
    // Disabled beforehand, so that switching to manual mode has a mark to clear.
    choice->DisableValue(1);
    choice->SetManualState(true, true);
    EXPECT_FALSE(choice->IsValueDisabled(1)) << "manual mode with enable makes every value available";
    // A void pointer keeps no type, so the cast settles which one is stored in it: that of the
    // window base, not of the choice class.
    void* target = static_cast<wxWindow*>(choice);
    // News about one value and news about the whole feature are both tried, since each would
    // disable something different: an item, or the control with its label.
    OnChoiceNotify<tCDHeaderPage>(target, nullptr, kSettingValueDisabled, 2);
    OnChoiceNotify<tCDHeaderPage>(target, nullptr, kSettingFeatureDisabled, 0);
    EXPECT_FALSE(choice->IsValueDisabled(2));
    EXPECT_TRUE(choice->IsEnabled());
    // Manual mode holds back enabling and disabling only; hidden news still takes the value out of
    // the list.
    OnChoiceNotify<tCDHeaderPage>(target, nullptr, kSettingValueHidden, 2);
    EXPECT_EQ(choice->FindItemByValue(2), -1) << "removing still works";

    // Out of manual mode the same disabling news that was ignored above takes effect again.
    choice->SetManualState(false, true);
    OnChoiceNotify<tCDHeaderPage>(target, nullptr, kSettingFeatureDisabled, 0);
    EXPECT_FALSE(choice->IsEnabled());
    EXPECT_FALSE(choice->GetCompanion()->IsEnabled()) << "the label follows";
    OnChoiceNotify<tCDHeaderPage>(target, nullptr, kSettingFeatureEnabled, 0);
    EXPECT_TRUE(choice->IsEnabled());
}

TEST_F(BindingFixture, HiddenAndShownChoiceTakesItsLabelAlong) {
    PDVChoice* choice = made.panel->FindAndBindChoice<tCDHeaderPage>();
    ASSERT_TRUE(choice);
    void* target = static_cast<wxWindow*>(choice);
    OnChoiceNotify<tCDHeaderPage>(target, nullptr, kSettingFeatureHidden, 0);
    EXPECT_FALSE(choice->IsShown());
    EXPECT_FALSE(choice->GetCompanion()->IsShown());
    // The value is hidden while the whole control is. Showing the feature afterwards has to bring
    // back the control, its label and this value, not just the state from before the feature was
    // hidden.
    OnChoiceNotify<tCDHeaderPage>(target, nullptr, kSettingValueHidden, 1);
    OnChoiceNotify<tCDHeaderPage>(target, nullptr, kSettingFeatureShown, 0);
    EXPECT_TRUE(choice->IsShown());
    EXPECT_TRUE(choice->GetCompanion()->IsShown());
    EXPECT_EQ(choice->FindItemByValue(1), 1) << "shown again with every value";
    // Without a binder there is no field to read the value from; the step passes if the call
    // simply returns.
    OnChoiceNotify<tCDHeaderPage>(target, nullptr, kSettingChanged, 0);  // no binder: nothing
}

// A pass that brings the whole feature back (shown, enabled) and takes one
// value away again later (hidden, disabled) leaves that value as it was
// throughout, so the toolkit's list is not changed twice for nothing;
// outside a pass the whole feature brings every value back.
TEST_F(BindingFixture, APassThatTakesAValueAwayAgainLeavesItAsItWas) {
    // Stands in for the bound control's own listener: it hands each notification to the choice and
    // notes at once what the choice offers. The end state alone would not show a value that came
    // back and was taken away again.
    struct Seen {
        PDVChoice* choice;
        // State and field go along with each bit, because the same bit has different results
        // inside and outside a pass.
        const PrinterDriverState* state;
        const void* field;
        std::vector<bool> valueOneOffered;  // after each notification
        // A static function, as the callback takes a plain function pointer; the object comes back
        // through the untyped target it was registered with.
        static void Hear(void* target, PDVCallbackData*, uint32_t bits, uint32_t value) {
            auto* seen = static_cast<Seen*>(target);
            ApplyChoiceStateBit(*seen->choice, bits, static_cast<int>(value), seen->state, seen->field);
            // Offered means both listed and not marked unavailable, so one record serves the
            // hiding case and the disabling case.
            seen->valueOneOffered.push_back(seen->choice->FindItemByValue(1) >= 0 &&
                                            !seen->choice->IsValueDisabled(1));
        }
    };
    const struct {
        const char* what;
        bool hide;  // else disable
    } cases[] = {{"shown whole, value hidden", true}, {"enabled whole, value disabled", false}};
    for (const auto& c : cases) {
        // A fresh frame for each case, so that a value removed in the first does not carry over
        // into the second.
        PanelFrame frame = MakePanelFrame(c.what);
        PDVChoice* choice = frame.panel->FindAndBindChoice<tCDHeaderPage>();
        ASSERT_TRUE(choice) << c.what;
        // Declared before the state built on it and therefore destroyed after it.
        settings_test::FakePrinter printer;
        // A state of its own, apart from the application's, lets the test dictate what the rules
        // report in a pass.
        settings_test::TestState state{printer};
        const CDTrait* field = &state.CoreData().HeaderPage;
        if (c.hide) {
            ASSERT_TRUE(choice->RemoveValue(1));
            // An empty value list stands for the whole feature and {1} for value 1 alone: the pass
            // first shows everything and then hides that value.
            state.ruleShown = {{field, {}}};
            state.ruleHidden = {{field, {1}}};
        } else {
            ASSERT_TRUE(choice->DisableValue(1));
            state.ruleEnabled = {{field, {}}};
            state.ruleDisabled = {{field, {1}}};
        }
        Seen seen{choice, &state, field, {}};
        state.AddFieldListener(field, ListenerCallback{&seen, &Seen::Hear, nullptr, nullptr});
        // No field changes, but the pass still runs and reports the rule results set above.
        state.ApplyChangeList({});
        // Two notifications arrive, the feature coming back and then the value going. Had the
        // first one restored value 1, the first entry would be true.
        EXPECT_EQ(seen.valueOneOffered, (std::vector<bool>{false, false})) << c.what;

        // The same bit with the same state and field, now that no pass is running: nothing later
        // can take the value away, so it does come back.
        ApplyChoiceStateBit(*choice, c.hide ? kSettingFeatureShown : kSettingFeatureEnabled, 0, &state, field);
        EXPECT_GE(choice->FindItemByValue(1), 0) << c.what << ": outside a pass";
        EXPECT_FALSE(choice->IsValueDisabled(1)) << c.what << ": outside a pass";
        Retire(frame);
    }
}

TEST_F(BindingFixture, HandlersOfOneEventRunInConnectionOrder) {
    PDVChoice* choice = made.panel->FindAndBindChoice<tCDHeaderPage>();
    ASSERT_TRUE(choice);
    // Static, because handlers without captures cannot reach a local variable. It outlives the
    // test body, hence the clearing before use.
    static std::vector<int> order;
    order.clear();
    // Skip lets the event travel on; without it the first handler would end the processing. The
    // toolkit looks through handlers bound at run time newest first, so the order 1, 2 is not what
    // plain binding would give.
    choice->ConnectEvent(wxEVT_CHOICE, [](wxEvtHandler*, wxEvent& e, PDVCallbackData*) { order.push_back(1); e.Skip(); },
                         nullptr, nullptr);
    choice->ConnectEvent(wxEVT_CHOICE, [](wxEvtHandler*, wxEvent& e, PDVCallbackData*) { order.push_back(2); e.Skip(); },
                         nullptr, nullptr);
    choice->SelectItem(1, true);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(record.HeaderPage.Get(), 1) << "the binder's handler ran first";
}

TEST_F(BindingFixture, LanguageSwitchKeepsTheSelectionAndRetranslatesRemovedItems) {
    record.HeaderPage.Set(1);
    PDVChoice* choice = made.panel->FindAndBindChoice<tCDHeaderPage>();
    ASSERT_TRUE(choice);
    // Taken out before the switch, so its text is not in the list when the visible items are
    // translated; the restore below must still bring it back in the new language.
    ASSERT_TRUE(choice->RemoveValue(2));
    const uint8_t german = 1;
    app.SetLanguage(german);
    for (unsigned i = 0; i < choice->GetCount(); ++i) {
        // Texts are looked up by the item's value and not its position, since a removed value
        // shifts the items behind it.
        const int value = choice->GetItemValue(static_cast<int>(i));
        EXPECT_EQ(choice->GetString(i), GetLocalizedText(german, static_cast<int32_t>(sPDLHeaderPage.ValueText(value))));
    }
    EXPECT_EQ(choice->GetItemValue(choice->GetSelection()), 1);
    ASSERT_TRUE(choice->RestoreValue(2));
    EXPECT_EQ(choice->GetString(2), GetLocalizedText(german, static_cast<int32_t>(sPDLHeaderPage.ValueText(2))));
    EXPECT_EQ(choice->GetCompanion()->GetLabel(),
              GetLocalizedText(german, static_cast<int32_t>(sPDLHeaderPage.title)));
    // The language belongs to the application and not to this panel, so it is put back.
    app.SetLanguage(0);
}

TEST_F(BindingFixture, CheckBoxLabelClickTogglesAndDoubleClickTogglesTwice) {
    PDVCheckBox* box = made.panel->FindAndBindCheckBox<tCDFrontCoverPrinted>();
    ASSERT_TRUE(box);
    // Static for the handler without captures; each half of the test counts from zero.
    static int clicked = 0;
    clicked = 0;
    box->ConnectEvent(wxEVT_CHECKBOX, [](wxEvtHandler*, wxEvent& e, PDVCallbackData*) { ++clicked; e.Skip(); },
                      nullptr, nullptr);
    const bool first = box->GetValue();
    wxWindow* label = box->GetCompanion();
    ASSERT_TRUE(label);

    // A click on the label must do all that a click on the box does: toggle it, send one event,
    // write 1 or 0 through the setter and move the focus to the box.
    ClickAt(label);
    EXPECT_NE(box->GetValue(), first);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(record.FrontCoverPrinted.Get(), box->GetValue() ? 1 : 0) << "through the setter";
    EXPECT_EQ(wxWindow::FindFocus(), box);

    clicked = 0;
    const bool second = box->GetValue();
    // The toolkit reports the second press of a double click as an event of its own kind. A label
    // listening for plain presses alone would toggle once and leave the box changed.
    ClickAt(label, 2);
    EXPECT_EQ(box->GetValue(), second) << "toggled twice";
    // After two toggles the value is the same as after none, so only the count proves that both
    // took place.
    EXPECT_EQ(clicked, 2);
}

TEST_F(BindingFixture, CheckBoxShowsOnlyTheValueOneChecked) {
    PDVCheckBox* box = made.panel->FindAndBindCheckBox<tCDFrontCoverPrinted>();
    ASSERT_TRUE(box);
    void* target = static_cast<wxWindow*>(box);
    record.FrontCoverPrinted.Set(1);
    // Built by hand on the same field, so the notification function can be called directly after a
    // silent change to the record.
    CheckBoxSettingBinder<tCDFrontCoverPrinted> binder(&record.FrontCoverPrinted, &app, &sPDLFrontCoverPrinted);
    OnCheckBoxNotify<tCDFrontCoverPrinted>(target, &binder, kSettingChanged, 0);
    EXPECT_TRUE(box->GetValue());
    // 7 is not zero, yet the box must be clear: the test is for exactly 1 and not for any value
    // other than zero.
    record.FrontCoverPrinted.Set(7);
    OnCheckBoxNotify<tCDFrontCoverPrinted>(target, &binder, kSettingChanged, 0);
    EXPECT_FALSE(box->GetValue());
    OnCheckBoxNotify<tCDFrontCoverPrinted>(target, &binder, kSettingFeatureHidden, 0);
    EXPECT_FALSE(box->GetCompanion()->IsShown());
    // A check box has no items to mark, so news that a value is unavailable disables the whole
    // control along with its label.
    OnCheckBoxNotify<tCDFrontCoverPrinted>(target, &binder, kSettingValueDisabled, 0);
    EXPECT_FALSE(box->GetCompanion()->IsEnabled());
}

// Whether a bound control shows its field: yes after binding, no once the
// record changed behind its back, yes again when the record holds what it
// shows; no answer for a window that is no bound control.
TEST_F(BindingFixture, ShowsBoundFieldComparesTheControlWithItsField) {
    PDVChoice* choice = made.panel->FindAndBindChoice<tCDHeaderPage>();
    PDVCheckBox* box = made.panel->FindAndBindCheckBox<tCDFrontCoverPrinted>();
    PDVSpinCtrl* spin = made.panel->FindAndBindSpinCtrl<tCDPIFrontSheets>(404, 1, 0, 0);
    PDVRadioPanel* collate = made.panel->FindAndBindRadioPanel<tCDCollate>();
    ASSERT_TRUE(choice && box && spin && collate);
    wxWindow* collateButton = nullptr;
    // The buttons carry their value as window id. The one for the recorded value is picked,
    // because it is the checked one and so agrees with the field after binding.
    for (wxWindow* child : collate->GetChildren())
        if (child->GetId() == static_cast<int>(record.Collate.Get())) collateButton = child;
    ASSERT_TRUE(collateButton);

    struct Case {
        const char* what;
        wxWindow* control;
        std::function<void()> changeBehindItsBack;
    };
    // Taken before any case runs. The changes below are worked out from these values, so each
    // surely differs from what its control shows.
    const uint8_t header = record.HeaderPage.Get(), printed = record.FrontCoverPrinted.Get(),
                  sheets = record.PIFrontSheets.Get(), collated = record.Collate.Get();
    // Each change stays within the field's range: choices step on and wrap at the count (with
    // three values, 2 would go to 0), and the spin value goes down by one if it is at the maximum,
    // up otherwise.
    const Case cases[] = {
        {"choice", choice, [&] { record.HeaderPage.Set(static_cast<uint8_t>((header + 1) % sPDLHeaderPage.count)); }},
        {"check box", box, [&] { record.FrontCoverPrinted.Set(printed ? 0 : 1); }},
        {"spin control", spin, [&] { record.PIFrontSheets.Set(sheets == sPDLPIFrontSheets.maximum ? sheets - 1 : sheets + 1); }},
        {"radio button", collateButton, [&] { record.Collate.Set(static_cast<uint8_t>((collated + 1) % sPDLCollate.count)); }},
    };
    for (const Case& c : cases) {
        // A copy of the whole record, so that putting it back undoes the change without a setter
        // or a notification.
        const PDCoreData before = record;
        EXPECT_EQ(ShowsBoundField(*c.control), std::optional<bool>(true)) << c.what << " after binding";
        c.changeBehindItsBack();
        // Writing to the record tells no control, so the control still shows the old value and the
        // answer is a definite no.
        EXPECT_EQ(ShowsBoundField(*c.control), std::optional<bool>(false)) << c.what << " after a silent change";
        record = before;
        EXPECT_EQ(ShowsBoundField(*c.control), std::optional<bool>(true)) << c.what << " with the value back";
    }
    // An empty answer is not the same as false: it says that there is no bound field to compare
    // with.
    EXPECT_EQ(ShowsBoundField(*Find<wxWindow>("COVER_LBL_HEADERPAGE")), std::nullopt) << "a label";
}

}  // namespace

namespace {

using namespace controls_test;

TEST_F(BindingFixture, StateListenersFollowTheGroupsBits) {
    wxWindow* label = Find<wxWindow>("COVER_LBL_HEADERPAGE");
    wxWindow* other = Find<wxWindow>("COVER_LBL_FRONTCOVERTRAY");
    // One window listens to two fields as a group, so its state comes from their combined bits and
    // not from either field alone.
    made.panel->RegisterStateListener({&record.HeaderPage, &record.FrontCoverTray}, label);

    // A pass without news for either field counts as shown and enabled.
    label->Enable(false);
    // An empty change list still runs a pass and reaches the listeners. The label was disabled by
    // hand just before, so its return shows that the pass did it.
    app.ApplyChangeList({});
    EXPECT_TRUE(label->IsEnabled());

    wxWindowList windows;
    windows.Append(label);
    // The null entry stands between two windows, so stopping at it and skipping it give different
    // results.
    windows.Append(nullptr);
    windows.Append(other);
    const PanelCallbackData data(windows);
    ApplyControlFlags(&data, kSettingFeatureDisabled);
    EXPECT_FALSE(label->IsEnabled());
    EXPECT_FALSE(other->IsEnabled()) << "a null entry is skipped, the next one reached";
    // Both bits are set at once, as when one field of the group is disabled and the other has no
    // news; the missing news wins.
    ApplyControlFlags(&data, kSettingFeatureDisabled | kSettingNoNews);
    EXPECT_TRUE(label->IsEnabled()) << "a field without news keeps the group enabled";
    ApplyControlFlags(&data, kSettingFeatureHidden);
    EXPECT_FALSE(other->IsShown());
    // One shown value is enough to bring the group's windows back after the feature was hidden.
    ApplyControlFlags(&data, kSettingValueShown);
    EXPECT_TRUE(other->IsShown());
    // Called without data, the function has nothing to act on; the step passes if it returns.
    ApplyControlFlags(nullptr, kSettingFeatureHidden);
}

TEST_F(BindingFixture, DeactivatingThePanelCommitsTheFocusedSpinText) {
    // Bound to no field, so the commit tested here is the control's own and no setter or binder
    // takes part.
    PDVSpinCtrl* spin = new PDVSpinCtrl;
    ASSERT_TRUE(spin->Create(made.panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, "loose"));
    spin->SetRange(0, 50);
    spin->SetValue(3);
    spin->GetText()->SetFocus();
    Settle(200);
    ASSERT_EQ(wxWindow::FindFocus(), spin->GetText());
    // ChangeValue sends no text event, so 17 exists as text only while the control's value is
    // still 3. It lies within 0 to 50, so no limit alters it on commit.
    spin->GetText()->ChangeValue("17");
    made.panel->DeactivatePanel();
    EXPECT_EQ(spin->GetValue(), 17);
    // The focus must also have left the text, or the panel would be left with an edit still open.
    EXPECT_NE(wxWindow::FindFocus(), spin->GetText());
}

// Every way a panel is left or renewed ends an edit still open in one of its
// lists, however deep the list sits; a text edit keeps what was typed.
TEST_F(BindingFixture, LeavingThePanelEndsTheOpenListEdit) {
    // A panel in between puts the list one level below the direct children, so a search of those
    // alone would miss it.
    auto* inner = new wxPanel(made.panel);
    auto* list = new PDVListCtrlEx(inner, wxID_ANY, wxPoint(0, 0), wxSize(300, 120));
    list->AppendColumn("Name", 0, 150);
    list->SetColumnCellType(0, kListCellText);
    list->AppendTextRow("A4");
    std::vector<std::string> events;
    list->Bind(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_BEGIN, [&](PDVListCtrlExEvent& e) {
        // Stands in for typing: the text differs from the cell's "A4", so the done event shows
        // whether the edit was kept or thrown away.
        e.GetTextCtrl()->ChangeValue("A4 long");
        events.push_back("begin");
    });
    list->Bind(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_DONE, [&](PDVListCtrlExEvent& e) {
        events.push_back("done " + std::string(e.GetTextCtrl()->GetValue().utf8_str()));
    });
    list->Bind(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_CANCEL, [&](PDVListCtrlExEvent&) { events.push_back("cancel"); });
    Settle();

    // Pointers to members let one loop drive each way of leaving or renewing the panel through the
    // same checks.
    const struct {
        const char* hook;
        void (Base4Panels::*call)();
    } cases[] = {
        {"deactivated", &Base4Panels::DeactivatePanel}, {"shown", &Base4Panels::OnShowPanel},
        {"refreshed", &Base4Panels::RefreshControls},   {"dialog ends", &Base4Panels::OnDialogEnd},
        {"ended directly", &Base4Panels::EndListEdits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hook);
        events.clear();
        list->ClickCell(0, 0);
        // A first click may do no more than select the row, so a second follows only if no edit is
        // open yet.
        if (!list->IsEditing()) list->ClickCell(0, 0);
        ASSERT_TRUE(list->IsEditing());
        (made.panel->*c.call)();
        // Checked before any event loop runs: the edit has to be closed by the time the call
        // returns.
        EXPECT_FALSE(list->IsEditing());
        EXPECT_EQ(events, (std::vector<std::string>{"begin", "done A4 long"}));
        // Pending events are worked off first, so a late second ending would be seen too; the
        // repeated call then finds nothing to end.
        Settle(50);
        (made.panel->*c.call)();
        EXPECT_EQ(events.size(), 2u) << "an ended edit is not ended again";
    }
    // The handlers refer to the local event list, so the list control has to be gone before the
    // test returns.
    list->Destroy();
    inner->Destroy();
    Settle(50);
}

}  // namespace

namespace {

using namespace controls_test;

// A bound window that is destroyed takes its listeners with it: a later
// change reaches the controls that still live, and nothing of the gone ones.
TEST_F(BindingFixture, ADestroyedControlsListenersAreForgotten) {
    // In a frame of its own, so that destroying it leaves the fixture's panel and its bound choice
    // alone.
    PanelFrame doomed = MakePanelFrame("destroyed");
    PDVChoice* gone = doomed.panel->FindAndBindChoice<tCDHeaderPage>();
    PDVChoice* kept = made.panel->FindAndBindChoice<tCDHeaderPage>();
    ASSERT_TRUE(gone && kept);
    doomed.frame->Destroy();
    Settle();  // the frame goes at idle time

    // The destroyed choice was bound to the same field, so a listener left behind would be called
    // here with a pointer to a deleted window. The second change shows that passes keep reaching
    // the living choice.
    app.SetFeature<tCDHeaderPage>(2);
    EXPECT_EQ(kept->GetItemValue(kept->GetSelection()), 2);
    app.SetFeature<tCDHeaderPage>(1);
    EXPECT_EQ(kept->GetItemValue(kept->GetSelection()), 1);
}

}  // namespace
