// The post-processing page in the real application: its controls carry the
// features' titles and values, a user's changes reach the record through
// the setters, and the rules' results come back to the controls.
#include <gtest/gtest.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "panels-gui-support.h"
#include "settings/panels/panels-post-processing.h"

namespace {

using namespace panels_test;

// A control's name is a prefix for its kind followed by the feature's name, so one feature string
// finds the label, the choice or the spin control.
struct PostProcessingPage : PageTest<PostProcessingPanel> {
    PDVSpinCtrl* Spin(const char* feature) {
        return Get<PDVSpinCtrl>(std::string("POSTPROCESSING_SPIN_") + feature);
    }
    PDVChoice* Choice(const char* feature) {
        return Get<PDVChoice>(std::string("POSTPROCESSING_CH_") + feature);
    }
};

// A null choice gives an empty list, so a missing control shows up as a difference in items and is
// not dereferenced here.
std::vector<wxString> ItemsOf(const PDVChoice* choice) {
    std::vector<wxString> items;
    for (unsigned i = 0; choice && i < choice->GetCount(); ++i) items.push_back(choice->GetString(i));
    return items;
}

TEST_F(PostProcessingPage, EachControlShowsItsTitleAndItsFeaturesValues) {
    // An empty item list marks a feature without a choice, and the loop then checks its label
    // alone.
    struct Row {
        const char* feature;
        const char* title;
        std::vector<wxString> items;  // empty for a check box or spin control
    };
    const Row rows[] = {
        {"COPYPROTECTION", "Enable", {}},
        {"BACKPATTERN", "Back Pattern", {"Cherry", "Arabesque", "Check"}},
        {"PATTERNINDEX", "Preset Stamp", {"Copy", "Invalid", "Illegal Copy", "Invalid Copy"}},
        {"DATESTAMP", "Date/Time", {"Off", "1st Page Only", "All Pages"}},
        {"PAGENUMBERINGMODE", "Mode", {"Off", "All Pages", "Other 1st Page", "Other 1st/Last Page"}},
        {"PAGENUMBERINGSTARTPAGE", "Starting Page", {}},
        {"PAGENUMBERINGSTARTINGNUMBER", "Starting Page Number", {}},
        {"SETNUMBERINGMODE",
         "Mode",
         {"Off", "Stamp for All Pages", "Stamp for 1st Page Only", "Watermark for All Pages"}},
        {"SETNUMBERINGSTARTINGNUMBER", "Starting Number", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.feature);
        auto* label = Get<wxStaticText>(std::string("POSTPROCESSING_LBL_") + row.feature);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetLabel(), row.title);
        if (!row.items.empty()) {
            // The items are compared in order because the position matters: the other tests choose
            // by number, and 0 has to be the default.
            EXPECT_EQ(ItemsOf(Choice(row.feature)), row.items);
            EXPECT_EQ(Choice(row.feature)->GetSelection(), 0);
        }
    }
    for (const char* feature :
         {"PAGENUMBERINGSTARTPAGE", "PAGENUMBERINGSTARTINGNUMBER", "SETNUMBERINGSTARTINGNUMBER"}) {
        // The number and the text field are separate pieces of state in a spin control, so both
        // are checked.
        EXPECT_EQ(Spin(feature)->GetValue(), 1) << feature;
        EXPECT_EQ(Spin(feature)->GetText()->GetValue(), "1") << feature;
    }

    // The group captions, the copy-protection one with its trailing blank.
    const std::pair<const char*, const char*> boxes[] = {
        {"POSTPROCESSING_GRP_POSTPROCESSING", "Stamp"},
        {"POSTPROCESSING_GRP_PAGENUMBERING", "Page Number"},
        {"POSTPROCESSING_GRP_SETNUMBERING", "Numbering"},
        {"POSTPROCESSING_GRP_COPYPROTECTION", "Copy Protect "},
    };
    for (const auto& [name, caption] : boxes) EXPECT_EQ(Get<wxStaticBox>(name)->GetLabel(), caption) << name;
}

TEST_F(PostProcessingPage, ControlsOffAndOnWithTheirModes) {
    // At the defaults every mode is off: what depends on it is greyed.
    for (const char* name :
         {"POSTPROCESSING_CH_BACKPATTERN", "POSTPROCESSING_CH_PATTERNINDEX",
          "POSTPROCESSING_SPIN_PAGENUMBERINGSTARTPAGE", "POSTPROCESSING_SPIN_PAGENUMBERINGSTARTINGNUMBER",
          "POSTPROCESSING_SPIN_SETNUMBERINGSTARTINGNUMBER"})
        EXPECT_FALSE(Get<wxWindow>(name)->IsEnabled()) << name;

    // Copy protection needs 1200 dpi: ticking it at 600 dpi switches.
    app.SetFeature<tCDResolution>(ePDLResolution_600dpi);
    // The tick sets off a chain: the record takes the protection, its rule raises the resolution,
    // and the page enables the two choices that depend on it. The resolution was lowered
    // beforehand so that the rise can be seen.
    Tick(Get<PDVCheckBox>("POSTPROCESSING_CHK_COPYPROTECTION"), true);
    EXPECT_EQ(record.CopyProtection.Get(), ePDLCopyProtection_True);
    EXPECT_EQ(record.Resolution.Get(), ePDLResolution_1200dpi);
    EXPECT_TRUE(Choice("BACKPATTERN")->IsEnabled());
    EXPECT_TRUE(Choice("PATTERNINDEX")->IsEnabled());
    // The values count from 0, so 2 is the third pattern.
    Choose(Choice("PATTERNINDEX"), 2);
    EXPECT_EQ(record.PatternIndex.Get(), ePDLPatternIndex_Pattern3);

    // And back at 600 dpi (as the screen page sets it) protection goes off.
    app.SetFeature<tCDResolution>(ePDLResolution_600dpi);
    // No control was touched this time. The record is changed through the application, and the
    // cleared check box and greyed choice show that the page listens to it.
    EXPECT_EQ(record.CopyProtection.Get(), ePDLCopyProtection_False);
    EXPECT_FALSE(Get<PDVCheckBox>("POSTPROCESSING_CHK_COPYPROTECTION")->GetValue());
    EXPECT_FALSE(Choice("BACKPATTERN")->IsEnabled());
}

TEST_F(PostProcessingPage, NumberingOffPutsTheStartsBackToOne) {
    Choose(Choice("PAGENUMBERINGMODE"), 1);  // All Pages
    ASSERT_EQ(record.PageNumberingMode.Get(), ePDLPageNumberingMode_AllPages);
    // The spin controls must be enabled before typing, since the mode governs them.
    ASSERT_TRUE(Spin("PAGENUMBERINGSTARTPAGE")->IsEnabled());
    // The two counters get different numbers, 5 and 20, so that a control wired to the wrong field
    // would be noticed.
    TypeInto(Spin("PAGENUMBERINGSTARTPAGE"), "5");
    TypeInto(Spin("PAGENUMBERINGSTARTINGNUMBER"), "20");
    EXPECT_EQ(record.PageNumberingStartPage.Get(), 5);
    EXPECT_EQ(record.PageNumberingStartingNumber.Get(), 20);

    Choose(Choice("PAGENUMBERINGMODE"), 0);  // Off
    // Switching off resets the stored values as well as greying the controls, so the earlier 5 and
    // 20 do not come back when the mode is switched on again.
    EXPECT_EQ(record.PageNumberingStartPage.Get(), 1);
    EXPECT_EQ(record.PageNumberingStartingNumber.Get(), 1);
    for (const char* feature : {"PAGENUMBERINGSTARTPAGE", "PAGENUMBERINGSTARTINGNUMBER"}) {
        EXPECT_EQ(Spin(feature)->GetText()->GetValue(), "1") << feature;
        EXPECT_FALSE(Spin(feature)->IsEnabled()) << feature;
    }

    // The set counter: a start of 1 stays as it is, unreported.
    Choose(Choice("SETNUMBERINGMODE"), 1);
    // (The listener stays registered for the program's life: it counts
    // into a static.)
    static int reported = 0;
    // The static makes registration happen once even when the test is repeated in one run. The
    // outer lambda runs at once, so its captured this is not kept; the inner one captures nothing
    // and can still reach the static counter.
    static const bool registered = [this] {
        app.AddFieldListener(&record.SetNumberingStartingNumber,
                             ListenerCallback{&Dialog(),
                                              [](void*, PDVCallbackData*, uint32_t bits, uint32_t) {
                                                  // Notifications with other bits are ignored, so the
                                                  // count covers changes of the value alone.
                                                  if (bits == kSettingChanged) ++reported;
                                              },
                                              nullptr, nullptr});
        return true;
    }();
    ASSERT_TRUE(registered);
    // The counter is cleared after the mode was switched on, so what it counts comes from
    // switching off.
    reported = 0;
    Choose(Choice("SETNUMBERINGMODE"), 0);
    EXPECT_EQ(record.SetNumberingStartingNumber.Get(), 1);
    EXPECT_EQ(reported, 0);
    EXPECT_FALSE(Spin("SETNUMBERINGSTARTINGNUMBER")->IsEnabled());
}

TEST_F(PostProcessingPage, TypedCountersStayBetweenOneAnd9999) {
    // A mode has to be on first, or the start counter is disabled.
    Choose(Choice("SETNUMBERINGMODE"), 3);  // Watermark for All Pages
    struct Case {
        const char* typed;
        int stored;
    };
    // Low input is raised to 1 and high input lowered to 9999. From the second case on, the
    // expected value differs from the one before, so a typed text that had no effect cannot pass.
    const Case cases[] = {{"0", 1}, {"10000", 9999}, {"250", 250}, {"-3", 1}, {"9999", 9999}, {"1", 1}};
    for (const Case& c : cases) {
        TypeInto(Spin("SETNUMBERINGSTARTINGNUMBER"), c.typed);
        EXPECT_EQ(record.SetNumberingStartingNumber.Get(), c.stored) << c.typed;
        // The corrected number must also replace what was typed: after "10000" the field reads
        // "9999".
        EXPECT_EQ(Spin("SETNUMBERINGSTARTINGNUMBER")->GetText()->GetValue(), std::to_string(c.stored))
            << c.typed;
    }
}

}  // namespace
