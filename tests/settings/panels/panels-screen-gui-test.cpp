// The screen page in the real application, against the fake printer of the
// device tests: its controls and their value labels, the twin set that
// follows the user's screen until the printer's screens are fetched, the
// frequency that moves with the resolution, the record's rules reaching the
// page, and a fetch with its result and the comparison it enables.
#include <gtest/gtest.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "panels-gui-support.h"
#include "settings/panels/panels-finishing.h"
#include "settings/panels/panels-post-processing.h"
#include "settings/panels/panels-screen.h"

namespace {

using namespace panels_test;

// These are the values that the record and the sliders hold, not the frequencies and angles
// themselves: 18 is shown as 100 lpi, 20 as 120 lpi, 23 as 171 lpi, and angle 3 as 45 degrees.
constexpr uint8_t k100Lpi = 18, k120Lpi = 20, k171Lpi = 23, k45Degrees = 3;
// Green stands for a successful fetch and for settings that match, red for a failed fetch, orange
// for settings that differ.
const wxColour kGreen(0, 211, 0), kRed(255, 0, 0), kOrange(255, 128, 0);

// The screen page shown, nothing fetched, the application asking the fake
// printer (its full recording) unless a test says otherwise.
struct ScreenPage : PageTest<ScreenPanel> {
    void SetUp() override {
        // The base set-up comes first because it provides the page and the application used below.
        // The page is already there when the printer is set, so it is refreshed afterwards. If the
        // host variable is missing, the fatal failure keeps the test body from running.
        PageTest::SetUp();
        const char* host = std::getenv("TAVEL_TEST_SNMP_HOST");
        ASSERT_TRUE(host) << "run under fake-printer.sh";
        UsePrinter(host, "lantor");
        page->RefreshControls();
    }
    // The community is written before the printer is set, so it is in place for whatever is asked
    // of that printer. The record then returns to its defaults, which means that a caller loses
    // earlier changes. An empty host stands for no known printer.
    void UsePrinter(const wxString& host, const char* community) {
        GetAppConfig()->Write("SnmpReadCommunity", community);
        app.SetPrinter("VRT 4400", &host, nullptr);
        app.SetCoreData(PDCoreData(), true);
    }

    PDVChoice* Choice(const char* feature) { return Get<PDVChoice>(std::string("SCREEN_CH_") + feature); }
    PDVSlider* Slider(const char* feature) { return Get<PDVSlider>(std::string("SCREEN_SLID_") + feature); }
    wxWindow* Radios(const char* feature) { return Get<wxWindow>(std::string("SCREEN_PNL_") + feature); }
    // The result is read after Settle, not straight after the press.
    void Gather() {
        PressButton(Get<wxButton>("SCREEN_BTN_GATHER"));
        Settle();
    }
};

TEST_F(ScreenPage, EachControlShowsItsTitleAndItsValue) {
    const std::pair<const char*, const char*> titles[] = {
        {"RESOLUTION", "Resolution"},       {"SCREENING", "Screening Method"},
        {"SCREENFREQ", "Screen Frequency"}, {"SCREENANGLE", "Screen Angle"},
        {"SCREENDOT", "Dot Shape"},         {"PRINTQUALITY", "Print Quality"},
        {"IMAGEPROCESSING", "Density"},     {"TONECURVE", "Tone Curve"},
        {"SMOOTHING", "Smoothing"},         {"THINNING", "Fine Line Precision"},
        {"THINOBJECT", "Object"},           {"USECIECOLOR", "Use CIE Color"},
    };
    for (const auto& [feature, title] : titles)
        EXPECT_EQ(Text(std::string("SCREEN_LBL_") + feature), title) << feature;
    // These are the defaults of a new record; the frequency tests below rely on the 120 lpi.
    const std::pair<const char*, const char*> values[] = {
        {"SCREEN_LBL_SCREENFREQUNIT", "120 lpi"},
        {"SCREEN_LBL_SCREENANGLEUNIT", "45\u00b0"},
        {"SCREEN_LBL_IMAGEPROCESSINGUNIT", "Normal"},
    };
    // The degree sign takes several bytes in a narrow literal, hence the explicit UTF-8
    // conversion.
    for (const auto& [name, text] : values) EXPECT_EQ(Text(name), wxString::FromUTF8(text)) << name;
    EXPECT_EQ(Slider("SCREENFREQ")->GetMax(), 26);
    EXPECT_EQ(Slider("SCREENANGLE")->GetMax(), 11);
    // Density 5 is the middle position shown as "Normal"; position 6 reads " +1".
    EXPECT_EQ(Slider("IMAGEPROCESSING")->GetValue(), 5);
    EXPECT_EQ(RadioButton(Radios("RESOLUTION"), 1)->GetLabel(), "1200 dpi");
    EXPECT_TRUE(RadioButton(Radios("RESOLUTION"), 1)->GetValue());
    EXPECT_EQ(RadioButton(Radios("PRINTQUALITY"), 2)->GetLabel(), "Toner Save");
    EXPECT_EQ(RadioButton(Radios("THINOBJECT"), 1)->GetLabel(), "All-image");
    EXPECT_EQ(Choice("SMOOTHING")->GetString(1), "Type 1");
    EXPECT_EQ(Choice("TONECURVE")->GetString(0), "Off");

    EXPECT_EQ(Get<wxStaticBox>("SCREEN_GRP_SCREEN")->GetLabel(), "Screen");
    EXPECT_EQ(Get<wxStaticBox>("SCREEN_GRP_SCREENING")->GetLabel(), "Screening");
    EXPECT_EQ(Get<wxButton>("SCREEN_BTN_GATHER")->GetLabel(), "Acquire Printer Default");
    EXPECT_TRUE(Get<wxButton>("SCREEN_BTN_GATHER")->IsEnabled());
    EXPECT_TRUE(Get<wxStaticText>("SCREEN_LBL_RESULT")->GetFont().GetWeight() == wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(Get<wxStaticText>("SCREEN_LBL_DEFAULTSSTATE")->IsShown());

    // Sliding moves the record and the value label with it.
    Choose(Choice("SCREENING"), ePDLScreening_Dot);
    // This checks the way from slider to record and label. The call to SetFeature further down
    // checks the reverse, where the record changes and the slider has to follow.
    Slide(Slider("SCREENFREQ"), k171Lpi);
    EXPECT_EQ(record.ScreenFreq.Get(), k171Lpi);
    EXPECT_EQ(Text("SCREEN_LBL_SCREENFREQUNIT"), "171 lpi");
    app.SetFeature<tCDScreenFreq>(2);
    EXPECT_EQ(Slider("SCREENFREQ")->GetValue(), 2);
    EXPECT_EQ(Text("SCREEN_LBL_SCREENFREQUNIT"), "43 lpi");
}

// The record holds two screen sets, the chosen one and its Other twins, and a change of resolution
// exchanges them. The twins copy the user's screen until a fetch. The one exception is the
// standard frequency: 120 lpi at 1200 dpi becomes 100 lpi at 600 dpi, while any other tested
// frequency is carried over as it is.
TEST_F(ScreenPage, BeforeAFetchTheTwinsFollowAndTheStandardFrequencyMovesWithTheResolution) {
    struct Case {
        const char* name;
        int frequencyAt1200;  // -1: the slider is not touched
        uint8_t frequencyAt600, frequencyKeptFor1200;
    };
    const Case cases[] = {
        {"100 lpi chosen at 1200 dpi stays for 600 dpi", k100Lpi, k100Lpi, k100Lpi},
        {"120 lpi left at 1200 dpi gives 100 lpi at 600 dpi and is kept", -1, k100Lpi, k120Lpi},
        {"120 lpi chosen at 1200 dpi gives 100 lpi at 600 dpi and is kept", k120Lpi, k100Lpi, k120Lpi},
        {"171 lpi stays for both", k171Lpi, k171Lpi, k171Lpi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ended at 600 dpi, so each one starts again from a default record at
        // 1200 dpi.
        app.SetCoreData(PDCoreData(), true);
        ASSERT_EQ(record.Resolution.Get(), ePDLResolution_1200dpi);
        Choose(Choice("SCREENING"), ePDLScreening_Dot);
        // With -1 the default of 120 lpi remains, which must give the same result as choosing 120
        // lpi by hand.
        if (c.frequencyAt1200 >= 0) Slide(Slider("SCREENFREQ"), c.frequencyAt1200);
        Pick(Radios("RESOLUTION"), ePDLResolution_600dpi);
        EXPECT_EQ(record.Resolution.Get(), ePDLResolution_600dpi);
        EXPECT_EQ(record.ScreenFreq.Get(), c.frequencyAt600);
        // After the switch the twins belong to 1200 dpi. In the second case the record holds 18
        // (100 lpi) for 600 dpi and keeps 20 (120 lpi) here for the way back.
        EXPECT_EQ(record.OtherScreenFreq.Get(), c.frequencyKeptFor1200);
        EXPECT_EQ(Slider("SCREENFREQ")->GetValue(), c.frequencyAt600);
    }

    // Every screen control is copied into its twin, so switching the
    // resolution keeps the screen.
    app.SetCoreData(PDCoreData(), true);
    // The choice needs the printer's curves before an item can be picked. The count check that
    // follows guarantees that item 5 exists.
    ASSERT_TRUE(app.QueryToneCurves());
    ASSERT_GT(Choice("TONECURVE")->GetCount(), 5u);
    Choose(Choice("SCREENING"), ePDLScreening_Dot);
    Slide(Slider("SCREENANGLE"), 1);
    Choose(Choice("SCREENDOT"), ePDLScreenDot_Ellipse);
    // Item 0 is "Off", so item 5 is the printer's fifth curve, "Curve 05".
    Choose(Choice("TONECURVE"), 5);
    // The text is copied out of the record, so later changes to the record cannot alter what is
    // expected.
    const std::string curve = record.ToneCurve.Get();
    EXPECT_EQ(curve, "Curve 05");
    EXPECT_EQ(record.OtherScreening.Get(), ePDLScreening_Dot);
    EXPECT_EQ(record.OtherScreenAngle.Get(), 1);
    EXPECT_EQ(record.OtherScreenDot.Get(), ePDLScreenDot_Ellipse);
    EXPECT_EQ(std::string(record.OtherToneCurve.Get()), curve);
    // Both sets are equal by now, so the exchange must leave the page looking the same. Angle
    // value 1 reads 15 degrees.
    Pick(Radios("RESOLUTION"), ePDLResolution_600dpi);
    EXPECT_EQ(record.ScreenAngle.Get(), 1);
    EXPECT_EQ(Choice("SCREENDOT")->GetStringSelection(), "Ellipse");
    EXPECT_EQ(Choice("TONECURVE")->GetStringSelection(), "Curve 05");
    EXPECT_EQ(Text("SCREEN_LBL_SCREENANGLEUNIT"), wxString::FromUTF8("15\u00b0"));
}

TEST_F(ScreenPage, TheRecordsRulesReachThePagesControls) {
    // The steps and the checks are plain function pointers, which lambdas convert to only when
    // they capture nothing; the fixture therefore comes in as a parameter.
    struct Case {
        const char* name;
        void (*act)(ScreenPage&);
        void (*check)(ScreenPage&);
    };
    const Case cases[] = {
        {"smoothing at 1200 dpi switches to 600 dpi without the frequency rule",
         [](ScreenPage& t) {
             Choose(t.Choice("SCREENING"), ePDLScreening_Dot);
             Slide(t.Slider("SCREENFREQ"), k120Lpi);  // copied: 120 lpi in both sets
             // Smoothing forces 600 dpi through the record's rule and not through the resolution
             // buttons. The frequency then stays at 120 lpi, where picking 600 dpi by hand would
             // have made it 100 lpi.
             Choose(t.Choice("SMOOTHING"), ePDLSmoothing_Dark);
         },
         [](ScreenPage& t) {
             EXPECT_EQ(t.record.Resolution.Get(), ePDLResolution_600dpi);
             EXPECT_TRUE(RadioButton(t.Radios("RESOLUTION"), 0)->GetValue());
             EXPECT_EQ(t.record.ScreenFreq.Get(), k120Lpi);
         }},
        {"switching to 1200 dpi turns smoothing off",
         [](ScreenPage& t) {
             // The page goes to 600 dpi first, because choosing smoothing at 1200 dpi would change
             // the resolution by itself and hide the rule under test.
             Pick(t.Radios("RESOLUTION"), ePDLResolution_600dpi);
             Choose(t.Choice("SMOOTHING"), ePDLSmoothing_Medium);
             Pick(t.Radios("RESOLUTION"), ePDLResolution_1200dpi);
         },
         [](ScreenPage& t) {
             EXPECT_EQ(t.record.Smoothing.Get(), ePDLSmoothing_None);
             EXPECT_EQ(t.Choice("SMOOTHING")->GetStringSelection(), "Off");
         }},
        {"fine-line precision sets the angle to 45 degrees",
         [](ScreenPage& t) {
             Choose(t.Choice("SCREENING"), ePDLScreening_Dot);
             // The angle is moved off 45 degrees first, so the rule has something to correct.
             Slide(t.Slider("SCREENANGLE"), 0);
             Choose(t.Choice("THINNING"), ePDLThinning_Level2);
         },
         [](ScreenPage& t) {
             EXPECT_EQ(t.record.ScreenAngle.Get(), k45Degrees);
             EXPECT_EQ(t.Slider("SCREENANGLE")->GetValue(), k45Degrees);
             EXPECT_EQ(t.Text("SCREEN_LBL_SCREENANGLEUNIT"), wxString::FromUTF8("45\u00b0"));
             EXPECT_TRUE(t.Radios("THINOBJECT")->IsEnabled() &&
                         RadioButton(t.Radios("THINOBJECT"), 1)->IsEnabled());
         }},
        {"moving the angle away from 45 degrees ends fine-line precision",
         [](ScreenPage& t) {
             Choose(t.Choice("SCREENING"), ePDLScreening_Dot);
             // Choosing the precision puts the angle at 45 degrees, so the slide to 5 that follows
             // is a real move away from it.
             Choose(t.Choice("THINNING"), ePDLThinning_Level1);
             Slide(t.Slider("SCREENANGLE"), 5);
         },
         [](ScreenPage& t) {
             EXPECT_EQ(t.record.Thinning.Get(), ePDLThinning_None);
             EXPECT_EQ(t.Choice("THINNING")->GetStringSelection(), "Off");
         }},
        {"draft print sets the density to normal",
         [](ScreenPage& t) {
             // The density starts away from normal at 2, so its return to 5 is caused by the draft
             // setting.
             Slide(t.Slider("IMAGEPROCESSING"), 2);
             Pick(t.Radios("PRINTQUALITY"), ePDLPrintQuality_Draft);
         },
         [](ScreenPage& t) {
             EXPECT_EQ(t.record.ImageProcessing.Get(), ePDLImageProcessing_Normal);
             EXPECT_EQ(t.Slider("IMAGEPROCESSING")->GetValue(), 5);
             EXPECT_EQ(t.Text("SCREEN_LBL_IMAGEPROCESSINGUNIT"), "Normal");
         }},
        {"moving the density away from normal sets the print quality to normal",
         [](ScreenPage& t) {
             Pick(t.Radios("PRINTQUALITY"), ePDLPrintQuality_TonerSave);
             // Position 6 is one step above normal, and the label shows the offset with a leading
             // blank. The rule works in both directions: draft print resets the density, and a
             // changed density resets the print quality.
             Slide(t.Slider("IMAGEPROCESSING"), 6);
         },
         [](ScreenPage& t) {
             EXPECT_EQ(t.record.PrintQuality.Get(), ePDLPrintQuality_Normal);
             EXPECT_TRUE(RadioButton(t.Radios("PRINTQUALITY"), 0)->GetValue());
             EXPECT_EQ(t.Text("SCREEN_LBL_IMAGEPROCESSINGUNIT"), " +1");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The defaults are restored before each case, so no case depends on what an earlier one
        // left behind.
        app.SetCoreData(PDCoreData(), true);
        c.act(*this);
        c.check(*this);
    }
}

TEST_F(ScreenPage, AFetchFillsBothSetsAndTheLabelSaysWhetherTheRecordStillMatches) {
    // The resolution at the time of the fetch decides which set gets which screen, so it is fixed
    // beforehand.
    Pick(Radios("RESOLUTION"), ePDLResolution_600dpi);
    Gather();
    EXPECT_TRUE(page->DefaultsGathered());
    EXPECT_EQ(Text("SCREEN_LBL_RESULT"), "Success");
    EXPECT_EQ(Get<wxStaticText>("SCREEN_LBL_RESULT")->GetForegroundColour(), kGreen);
    EXPECT_TRUE(Get<wxButton>("SCREEN_BTN_GATHER")->IsEnabled());

    // At 600 dpi the printer's first screen is the chosen set, its second
    // the twins; the tone curves are the choice's items.
    EXPECT_EQ(record.Screening.Get(), ePDLScreening_Dot);
    EXPECT_EQ(record.ScreenFreq.Get(), k171Lpi);
    EXPECT_EQ(record.ScreenAngle.Get(), k45Degrees);
    EXPECT_EQ(record.ScreenDot.Get(), ePDLScreenDot_Ellipse);
    EXPECT_STREQ(record.ToneCurve.Get(), "Curve 01");
    // The twins now differ from the chosen set, unlike before a fetch, when they were copies of
    // it.
    EXPECT_EQ(record.OtherScreening.Get(), ePDLScreening_Photo);
    EXPECT_EQ(record.OtherScreenAngle.Get(), 0);
    EXPECT_EQ(record.OtherScreenDot.Get(), ePDLScreenDot_Rhomboid);
    EXPECT_STREQ(record.OtherToneCurve.Get(), "Curve 02");
    EXPECT_EQ(Choice("TONECURVE")->GetStringSelection(), "Curve 01");
    EXPECT_EQ(Text("SCREEN_LBL_SCREENFREQUNIT"), "171 lpi");
    // The pointer is used to the end of the test, across the page change below; that works because
    // showing the page again returns the same panel.
    auto* state = Get<wxStaticText>("SCREEN_LBL_DEFAULTSSTATE");
    EXPECT_TRUE(state->IsShown());
    EXPECT_EQ(state->GetLabel(), "The current settings match the printer defaults.");
    EXPECT_EQ(state->GetForegroundColour(), kGreen);

    // 1200 dpi shows the second screen, still matching.
    Pick(Radios("RESOLUTION"), ePDLResolution_1200dpi);
    EXPECT_EQ(Choice("SCREENDOT")->GetStringSelection(), "Rhomboid");
    EXPECT_EQ(record.ScreenFreq.Get(), k171Lpi);
    EXPECT_EQ(state->GetLabel(), "The current settings match the printer defaults.");

    // A change of the dot shape no longer reaches the twin, and the label
    // turns orange.
    Choose(Choice("SCREENDOT"), ePDLScreenDot_Cross);
    // The twins hold the 600 dpi screen at this point, so Ellipse there is the fetched value.
    // Before a fetch the same choice would have written Cross into both sets.
    EXPECT_EQ(record.OtherScreenDot.Get(), ePDLScreenDot_Ellipse);
    EXPECT_EQ(state->GetLabel(), "The current settings do not match the printer defaults.");
    EXPECT_EQ(state->GetForegroundColour(), kOrange);

    // Another page and back: the result is gone, the comparison stays.
    ASSERT_TRUE(ShowPage<PostProcessingPanel>());
    // The result text is cleared on return, while the comparison is still shown, since it depends
    // on the fetched defaults and not on the text.
    ASSERT_EQ(ShowPage<ScreenPanel>(), page);
    EXPECT_EQ(Text("SCREEN_LBL_RESULT"), "");
    EXPECT_TRUE(state->IsShown());
    EXPECT_EQ(state->GetLabel(), "The current settings do not match the printer defaults.");
}

TEST_F(ScreenPage, AFetchWithoutScreensChangesNoSetting) {
    // The result and the gathered state are independent. The second case reports success because
    // the tone curves arrived, yet without screens there is nothing to compare with, so the state
    // label stays hidden and the twins go on following.
    struct Case {
        const char* name;
        bool withHost;
        const char* community;
        const char* result;
        wxColour colour;
    };
    const Case cases[] = {
        {"no printer known: both questions fail", false, "lantor", "Failure", kRed},
        {"a printer without screens answers with its tone curves", true, "fewunits", "Success", kGreen},
    };
    // The set-up has already asserted that the variable exists, so the pointer is not null here.
    const wxString host = std::getenv("TAVEL_TEST_SNMP_HOST");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsePrinter(c.withHost ? host : wxString(), c.community);
        // The page is refreshed before the snapshot is taken, so the comparison covers the fetch
        // alone.
        page->RefreshControls();
        const PDCoreData before = record;
        Gather();
        EXPECT_EQ(Text("SCREEN_LBL_RESULT"), c.result);
        EXPECT_EQ(Get<wxStaticText>("SCREEN_LBL_RESULT")->GetForegroundColour(), c.colour);
        EXPECT_FALSE(page->DefaultsGathered());
        EXPECT_FALSE(Get<wxStaticText>("SCREEN_LBL_DEFAULTSSTATE")->IsShown());
        // The whole record is compared byte by byte, so a change to a field that has no control on
        // this page would be noticed too.
        EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);

        // The twins follow the user's choice again.
        Choose(Choice("SCREENING"), ePDLScreening_Text);
        // Had the fetch wrongly counted as complete, this choice would no longer reach the twin.
        EXPECT_EQ(record.OtherScreening.Get(), ePDLScreening_Text);
    }
}

// A first start: nothing remembered of the printer's lists, a printer that
// answers. The first page to show each list asks the printer, and lists
// each tone curve and each paper name once.
struct FirstUse : PageFixture {};

TEST_F(FirstUse, ThePrintersToneCurvesAndPaperNamesAreListedOnce) {
    const char* host = std::getenv("TAVEL_TEST_SNMP_HOST");
    ASSERT_TRUE(host) << "run under fake-printer.sh";
    // The test needs a configuration without remembered lists. With either entry present, a list
    // could be filled without asking the printer.
    ASSERT_FALSE(GetAppConfig()->HasEntry("LastToneCurves") || GetAppConfig()->HasEntry("LastPaperNames"));
    GetAppConfig()->Write("SnmpReadCommunity", "lantor");
    // The address is passed by pointer, so it needs a named string.
    const wxString address(host);
    app.SetPrinter("VRT 4400", &address, nullptr);

    // No query is made by hand: showing the page is what has to bring in the curves.
    ScreenPanel* screen = ShowPage<ScreenPanel>();
    ASSERT_TRUE(screen);
    PDVChoice* curves = Find<PDVChoice>(screen, "SCREEN_CH_TONECURVE");
    ASSERT_TRUE(curves);
    // The built-in entries come first, followed by the printer's 49 curves. A second filling would
    // raise the count, and the first curve's position right behind the built-in entries confirms
    // the order.
    EXPECT_EQ(curves->GetCount(), tCDToneCurve::Descriptor().count + 49);
    EXPECT_EQ(curves->FindString("Curve 01"), static_cast<int>(tCDToneCurve::Descriptor().count));

    FinishingPanel* finishing = ShowPage<FinishingPanel>();
    ASSERT_TRUE(finishing);
    PDVChoice* papers = Find<PDVChoice>(finishing, "FINISHING_CH_INPUTSLOTPAPERNAME");
    ASSERT_TRUE(papers);
    // The same holds on this page for the 229 paper names.
    EXPECT_EQ(papers->GetCount(), tCDInputSlotPaperName::Descriptor().count + 229);
    // Both lists are remembered once their pages have been shown, so this check has to come last.
    EXPECT_TRUE(GetAppConfig()->HasEntry("LastToneCurves") && GetAppConfig()->HasEntry("LastPaperNames"));
}

}  // namespace
