// The options page by hand: units ticked and chosen go through their
// setters and reach the record and the other pages, the language switches
// at once, enhanced security follows its rule, and a page shown without a
// printer says "Failure".
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "panels-modal-support.h"
#include "settings/controls/controls-check-box.h"
#include "settings/controls/controls-choice.h"
#include "settings/panels/panels-generic.h"
#include "settings/panels/panels-options.h"

namespace {

using panels_modal::PanelDialogFixture;

using OptionsPage = PanelDialogFixture;

using panels_modal::Pick;

// SetUp gives this test units but no printer, so the query made when the page is shown has nothing
// to ask.
TEST_F(OptionsPage, WithoutAPrinterTheQuerySaysFailureInRedAndChangesNothing) {
    // A copy, not a reference: the memcmp at the end needs the bytes as they were before the page
    // was shown.
    const PDInstallableOptions before = app.InstalledUnits();
    const int result = RunModal([&] {
        auto* page = ShowPage<OptionsPanel>("OptionsPanel");
        ASSERT_TRUE(page);
        auto* label = Find<wxStaticText>(page, "OPTIONS_LBL_RESULT");
        ASSERT_TRUE(label);
        // Read with no click on the gather button, so showing the page must itself have run the
        // query and filled in the label.
        EXPECT_EQ(label->GetLabel(), "Failure");
        EXPECT_EQ(label->GetForegroundColour(), *wxRED);
        EXPECT_TRUE(label->GetFont().GetWeight() == wxFONTWEIGHT_BOLD);
        auto* gather = Find<wxButton>(page, "OPTIONS_BTN_GATHER");
        ASSERT_TRUE(gather);
        EXPECT_EQ(gather->GetLabel(), "Acquire Device Information");
        // A failed query leaves the button usable, so the user can ask again.
        EXPECT_TRUE(gather->IsEnabled());
        EndDialog();
    });
    // EndDialog passes wxID_CANCEL to EndModal as the step's last act. A failed ASSERT inside the
    // step returns from the lambda only, before that call, and the test body carries on here.
    EXPECT_EQ(result, wxID_CANCEL);
    // Compares the whole struct, so the configured flag counts as well as the eight units.
    EXPECT_EQ(std::memcmp(&app.InstalledUnits(), &before, sizeof before), 0);
}

TEST_F(OptionsPage, UnitsNotKnownYetShowNoValueUntilTheUserSetsOne) {
    // Replaces the full set from SetUp before the page is shown, so the controls first meet the
    // units in this state.
    app.InstalledUnits() = PDInstallableOptions{};  // never answered, never set
    // Together these three choices and five boxes stand for the eight unit bytes of
    // PDInstallableOptions.
    const char* choices[] = {"OPTIONS_CH_PAPERSOURCES", "OPTIONS_CH_MULTIFOLDER", "OPTIONS_CH_STACKER"};
    const char* boxes[] = {"OPTIONS_CHK_SADDLESTITCHER", "OPTIONS_CHK_BINDER", "OPTIONS_CHK_STAPLER",
                           "OPTIONS_CHK_MULTIHOLEPUNCH", "OPTIONS_CHK_POSTINSERTER"};
    const int result = RunModal([&] {
        auto* page = ShowPage<OptionsPanel>("OptionsPanel");
        ASSERT_TRUE(page);
        for (const char* name : choices) EXPECT_EQ(Find<PDVChoice>(page, name)->GetSelection(), wxNOT_FOUND) << name;
        for (const char* name : boxes)
            EXPECT_EQ(Find<PDVCheckBox>(page, name)->Get3StateValue(), wxCHK_UNDETERMINED) << name;
        // The keychain option is not one of the units, so its box has a definite state even while
        // they are unknown.
        EXPECT_NE(Find<PDVCheckBox>(page, "OPTIONS_CHK_KEYCHAIN")->Get3StateValue(), wxCHK_UNDETERMINED);

        // A click on the stapler's box sets the units: every control shows
        // its unit from then on.
        auto* stapler = Find<PDVCheckBox>(page, "OPTIONS_CHK_STAPLER");
        ClickAt(stapler);
        // One click on one box is enough to make the whole set known, not just the stapler.
        EXPECT_TRUE(PDAreInstallableOptionsKnown(app.InstalledUnits()));
        // Compared with the record instead of a fixed value, because the combination rules may
        // have a say in what the click leaves installed.
        EXPECT_EQ(stapler->GetValue(), app.InstalledUnits().Stapler == 1);
        for (const char* name : choices) {
            auto* choice = Find<PDVChoice>(page, name);
            EXPECT_NE(choice->GetSelection(), wxNOT_FOUND) << name;
        }
        for (const char* name : boxes)
            EXPECT_NE(Find<PDVCheckBox>(page, name)->Get3StateValue(), wxCHK_UNDETERMINED) << name;
        // GetSelection gives a row index, which GetItemValue turns into the unit's value; the two
        // numbers need not be equal.
        EXPECT_EQ(Find<PDVChoice>(page, "OPTIONS_CH_STACKER")->GetItemValue(
                      Find<PDVChoice>(page, "OPTIONS_CH_STACKER")->GetSelection()),
                  app.InstalledUnits().Stacker);
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(OptionsPage, TheControlsShowTheInstalledUnitsAndTheHiddenRowsStayOut) {
    // Written straight into the struct, so no setter or combination rule runs. It must happen
    // before ShowPage for the page to pick the values up.
    app.InstalledUnits().Stacker = 1;
    app.InstalledUnits().Binder = 0;
    const int result = RunModal([&] {
        auto* page = ShowPage<OptionsPanel>("OptionsPanel");
        ASSERT_TRUE(page);
        // The 4 comes from AllUnits, which this test leaves alone for the paper sources.
        EXPECT_EQ(Find<PDVChoice>(page, "OPTIONS_CH_PAPERSOURCES")->GetItemValue(
                      Find<PDVChoice>(page, "OPTIONS_CH_PAPERSOURCES")->GetSelection()),
                  4);
        EXPECT_EQ(Find<PDVChoice>(page, "OPTIONS_CH_STACKER")->GetStringSelection(), "QT-315");
        EXPECT_FALSE(Find<PDVCheckBox>(page, "OPTIONS_CHK_BINDER")->GetValue());
        EXPECT_TRUE(Find<PDVCheckBox>(page, "OPTIONS_CHK_STAPLER")->GetValue());
        EXPECT_EQ(Find<wxStaticText>(page, "OPTIONS_LBL_BINDER")->GetLabel(), "Perfect Binder");
        // FindWindowByName also finds hidden windows, so a null result means these controls do not
        // exist under the page at all.
        for (const char* gone : {"OPTIONS_GRP_SNMPV3SETTINGS", "OPTIONS_CHK_NORMALIZEPOSTSCRIPT",
                                 "OPTIONS_CH_WEIGHTUNIT", "OPTIONS_PNL_MEASUREUNIT"})
            EXPECT_FALSE(wxWindow::FindWindowByName(gone, page)) << gone;
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

// A unit taken away by a click: its setter runs the rules again, so the
// stapling chosen on the basic page goes and its choice hides; the units
// are stored.
TEST_F(OptionsPage, AUnitClickedAwayReachesTheRecordAndTheBasicPage) {
    const int result = RunModal([&] {
        // The basic page is taken as the dialog's active one on opening, without pressing its
        // button.
        auto* basic = dynamic_cast<GenericPanel*>(dialog->GetActivePanel());
        ASSERT_TRUE(basic);
        auto* staple = Find<PDVChoice>(basic, "GENERIC_CH_STAPLE");
        // Takes whichever stapling value the rules have left in the list, so the test does not
        // depend on a particular one.
        const int stapled = panels_modal::FirstValueBut(staple, ePDLStaple_None);
        Pick(staple, stapled);
        // Stapling must really be in the record first, or the later check for ePDLStaple_None
        // would prove nothing.
        ASSERT_EQ(tCDStaple::In(app.CoreData()).Get(), stapled);

        auto* page = ShowPage<OptionsPanel>("OptionsPanel");
        ASSERT_TRUE(page);
        auto* stapler = Find<PDVCheckBox>(page, "OPTIONS_CHK_STAPLER");
        // The click toggles the box, so it has to start ticked for the unit to be taken away.
        ASSERT_TRUE(stapler && stapler->GetValue());
        panels_modal::ClickCentre(stapler);
        EXPECT_FALSE(stapler->GetValue());
        EXPECT_EQ(app.InstalledUnits().Stapler, 0);
        EXPECT_EQ(tCDStaple::In(app.CoreData()).Get(), ePDLStaple_None);
        // Checked while the dialog is still open, and it will close with wxID_CANCEL: storing the
        // units does not wait for the dialog to be accepted.
        EXPECT_TRUE(GetAppConfig()->HasEntry("InstallableOptions"));
        // The basic page's choice is read through the pointer kept from before, while the options
        // page is the one showing: it must have followed the record unseen.
        EXPECT_EQ(staple->GetItemValue(staple->GetSelection()), ePDLStaple_None);
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(OptionsPage, TheLanguageSwitchesTheWholePageAtOnce) {
    const int result = RunModal([&] {
        auto* page = ShowPage<OptionsPanel>("OptionsPanel");
        ASSERT_TRUE(page);
        Pick(Find<PDVChoice>(page, "OPTIONS_CH_LANGUAGE"), ePDLLanguage_German);
        EXPECT_EQ(app.Language, ePDLLanguage_German);
        // GetText is asked after the switch, so it yields the text of the new language.
        EXPECT_EQ(Find<wxButton>(page, "OPTIONS_BTN_GATHER")->GetLabel(), app.GetText(360));
        // Guards the check above, which would also pass if the lookup still gave the English text.
        EXPECT_NE(app.GetText(360), "Acquire Device Information");
        EXPECT_EQ(Find<wxStaticText>(page, "OPTIONS_LBL_LANGUAGE")->GetLabel(), app.GetText(337));
        // Items inside a choice must be translated too, not only labels and buttons.
        EXPECT_EQ(Find<PDVChoice>(page, "OPTIONS_CH_STACKER")->GetString(0), app.GetText(225));
        // The way back is checked against literal English, independently of GetText.
        Pick(Find<PDVChoice>(page, "OPTIONS_CH_LANGUAGE"), ePDLLanguage_USEnglish);
        EXPECT_EQ(Find<wxButton>(page, "OPTIONS_BTN_GATHER")->GetLabel(), "Acquire Device Information");
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(OptionsPage, EnhancedSecurityEmptiesTwoPasswordsAndTheKeychainOptionIsStored) {
    const int result = RunModal([&] {
        auto* page = ShowPage<OptionsPanel>("OptionsPanel");
        ASSERT_TRUE(page);
        panels_modal::ClickCentre(Find<PDVCheckBox>(page, "OPTIONS_CHK_ENHANCEDSECURITY"));
        EXPECT_EQ(tCDEnhancedSecurity::In(app.CoreData()).Get(), ePDLEnhancedSecurity_On);
        EXPECT_STREQ(tCDWaitModePassword::In(app.CoreData()).Get(), "");
        EXPECT_STREQ(tCDUserAuthentificationPassword::In(app.CoreData()).Get(), "");

        // The first click must give 1 and the second 0, so the option has to start out off.
        panels_modal::ClickCentre(Find<PDVCheckBox>(page, "OPTIONS_CHK_KEYCHAIN"));
        EXPECT_EQ(app.KeyChain, 1);
        EXPECT_TRUE(GetAppConfig()->HasEntry("KeyChain"));
        panels_modal::ClickCentre(Find<PDVCheckBox>(page, "OPTIONS_CHK_KEYCHAIN"));
        EXPECT_EQ(app.KeyChain, 0);
        // Switching the option off removes its entry instead of writing 0, so a missing entry goes
        // with the off state.
        EXPECT_FALSE(GetAppConfig()->HasEntry("KeyChain"));
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

}  // namespace
