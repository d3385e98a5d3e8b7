// The screen page's two screen sets without a display: the printer's
// screens before a fetch, the frequency that moves with the resolution,
// the comparison with the printer's screens and their way into the record.
#include "settings/panels/panels-screen-sets.h"

#include <gtest/gtest.h>

#include <cstring>

#include "settings-support.h"

namespace {

using settings_test::FakePrinter;
using settings_test::TestState;

// Runs the screen page's functions on a record with two screen sets, the chosen fields and their
// Other twins, and on printer screens with two entries, a for 600 dpi and b for 1200 dpi. The
// resolution decides the pairing: at 600 dpi the chosen fields go with a, at 1200 dpi with b, and
// the twins take the remaining entry. The first two tests need plain values only, while the
// ScreenSets fixture supplies a state whose record is compared and changed. An entry counts only
// when its valid flag is set.
constexpr uint8_t k100Lpi = 18, k120Lpi = 20, k171Lpi = 23, k45Degrees = 3;

// Fields not set here stay zero. The curve name is copied without a length check, so it must fit
// toneCurve together with its terminating zero.
DeviceScreenEntry Entry(int32_t screening, int32_t frequency, int32_t angle, int32_t dot, const char* curve) {
    DeviceScreenEntry entry{};
    entry.screening = screening;
    entry.frequency = frequency;
    entry.angle = angle;
    entry.dot = dot;
    std::strcpy(entry.toneCurve, curve);
    return entry;
}

// A state at the defaults with its listeners' rules off (the record's own
// rules run inside the setters).
struct ScreenSets : ::testing::Test {
    FakePrinter printer;
    TestState state{printer};
    // Refers into state, and state is built on printer, so these three members must keep their
    // order of declaration.
    PDCoreData& r = state.CoreData();

    void SetUp() override { settings_test::FreshConfig(); }
    // Writes the record's fields directly instead of going through state.SetFeature, so a test can
    // set up any combination. The entry's 32-bit numbers are narrowed to 8 bits and must lie
    // within 0 to 255.
    void SetChosen(const DeviceScreenEntry& e) {
        r.Screening.Set(static_cast<uint8_t>(e.screening));
        r.ScreenFreq.Set(static_cast<uint8_t>(e.frequency));
        r.ScreenAngle.Set(static_cast<uint8_t>(e.angle));
        r.ScreenDot.Set(static_cast<uint8_t>(e.dot));
        r.ToneCurve.Set(e.toneCurve);
    }
    void SetTwins(const DeviceScreenEntry& e) {
        r.OtherScreening.Set(static_cast<uint8_t>(e.screening));
        r.OtherScreenFreq.Set(static_cast<uint8_t>(e.frequency));
        r.OtherScreenAngle.Set(static_cast<uint8_t>(e.angle));
        r.OtherScreenDot.Set(static_cast<uint8_t>(e.dot));
        r.OtherToneCurve.Set(e.toneCurve);
    }
};

TEST(InitialPrinterScreens, PhotoRoundAt45DegreesWithEachResolutionsStandardFrequencyAndNoValidEntry) {
    const DeviceScreenSettings screens = InitialPrinterScreens();
    // Both entries are filled in below, yet neither flag is set: these are placeholders, not
    // screens the printer reported.
    EXPECT_EQ(screens.aValid, 0);
    EXPECT_EQ(screens.bValid, 0);
    for (const auto& [entry, frequency] : {std::pair{screens.a, k100Lpi}, std::pair{screens.b, k120Lpi}}) {
        EXPECT_EQ(entry.screening, ePDLScreening_Photo);
        EXPECT_EQ(entry.frequency, frequency);
        EXPECT_EQ(entry.angle, k45Degrees);
        EXPECT_EQ(entry.dot, ePDLScreenDot_Round);
        EXPECT_STREQ(entry.toneCurve, "OFF");
    }
}

TEST(FrequencyForResolution, TheOtherResolutionsStandardFrequencyMovesToTheNewOnesOnly) {
    const struct {
        const char* name;
        uint8_t resolution, frequency;
        bool applies;
        uint8_t chosen, twin;
    } cases[] = {
        {"600 dpi with 120 lpi takes 100 and keeps 120 for 1200", ePDLResolution_600dpi, k120Lpi, true,
         k100Lpi, k120Lpi},
        {"1200 dpi with 100 lpi takes 120 and keeps 100 for 600", ePDLResolution_1200dpi, k100Lpi, true,
         k120Lpi, k100Lpi},
        {"600 dpi with its own 100 lpi", ePDLResolution_600dpi, k100Lpi, false, 0, 0},
        {"1200 dpi with its own 120 lpi", ePDLResolution_1200dpi, k120Lpi, false, 0, 0},
        {"any other frequency stays", ePDLResolution_600dpi, k171Lpi, false, 0, 0},
    };
    for (const auto& c : cases) {
        // A fresh record for each case, so no value carries over from the case before.
        PDCoreData record;
        record.Resolution.Set(c.resolution);
        record.ScreenFreq.Set(c.frequency);
        // Both results start at 0 and must still be 0 when the rule does not apply, which is why
        // those cases list 0, 0.
        uint8_t chosen = 0, twin = 0;
        EXPECT_EQ(FrequencyForResolution(record, chosen, twin), c.applies) << c.name;
        EXPECT_EQ(chosen, c.chosen) << c.name;
        EXPECT_EQ(twin, c.twin) << c.name;
    }
}

TEST_F(ScreenSets, TheRecordMatchesWhenEveryReportedScreenEqualsTheSetOfItsResolution) {
    const DeviceScreenEntry a =
        Entry(ePDLScreening_Dot, k171Lpi, k45Degrees, ePDLScreenDot_Ellipse, "Curve 01");
    const DeviceScreenEntry b = Entry(ePDLScreening_Photo, k171Lpi, 0, ePDLScreenDot_Rhomboid, "Curve 02");
    // Differs from a in the dot shape alone, so one unequal field must be enough for kDifferent.
    // The last case also uses it as the twins: it does not equal b there, but b is not reported
    // and the result stays kMatch.
    DeviceScreenEntry otherDot = a;
    otherDot.dot = ePDLScreenDot_Round;
    DeviceScreenEntry otherCurve = a;
    std::strcpy(otherCurve.toneCurve, "Curve 03");
    const struct {
        const char* name;
        uint8_t resolution;
        DeviceScreenEntry chosen, twins;
        bool gathered, aValid, bValid;
        ScreenDefaultsState expected;
    } cases[] = {
        {"nothing fetched", ePDLResolution_600dpi, a, b, false, true, true, ScreenDefaultsState::kHidden},
        {"no screen reported", ePDLResolution_600dpi, a, b, true, false, false, ScreenDefaultsState::kHidden},
        {"600 dpi: A is the chosen set", ePDLResolution_600dpi, a, b, true, true, true,
         ScreenDefaultsState::kMatch},
        {"1200 dpi: B is the chosen set", ePDLResolution_1200dpi, b, a, true, true, true,
         ScreenDefaultsState::kMatch},
        {"the sets the wrong way round", ePDLResolution_1200dpi, a, b, true, true, true,
         ScreenDefaultsState::kDifferent},
        {"another dot shape", ePDLResolution_600dpi, otherDot, b, true, true, true,
         ScreenDefaultsState::kDifferent},
        {"another tone curve", ePDLResolution_600dpi, otherCurve, b, true, true, true,
         ScreenDefaultsState::kDifferent},
        {"an entry not reported is not compared", ePDLResolution_600dpi, a, otherDot, true, true, false,
         ScreenDefaultsState::kMatch},
    };
    for (const auto& c : cases) {
        r.Resolution.Set(c.resolution);
        SetChosen(c.chosen);
        SetTwins(c.twins);
        DeviceScreenSettings screens = InitialPrinterScreens();
        // The printer's side is the same in every case; only the record, the two flags and the
        // gathered argument vary.
        screens.a = a;
        screens.b = b;
        screens.aValid = c.aValid;
        screens.bValid = c.bValid;
        EXPECT_EQ(CompareWithPrinterScreens(r, screens, c.gathered), c.expected) << c.name;
    }

    // A tone-curve field without its terminating zero never matches.
    DeviceScreenEntry longCurve = a;
    // The entry gets a terminated name exactly as long as the record's whole text field, which
    // relies on toneCurve being at least one byte larger. The record's field is filled with the
    // same letters and no zero, so a comparison that stopped at the field's size would wrongly
    // find the two equal.
    std::memset(longCurve.toneCurve, 'x', sizeof r.ToneCurve.text);
    longCurve.toneCurve[sizeof r.ToneCurve.text] = '\0';
    r.Resolution.Set(ePDLResolution_600dpi);
    // Makes the other chosen fields equal to the entry, so only the tone curve can decide the
    // result.
    SetChosen(a);
    // Fills the field's bytes directly, because the state needed here has no terminating zero.
    std::memset(r.ToneCurve.text, 'x', sizeof r.ToneCurve.text);
    DeviceScreenSettings screens = InitialPrinterScreens();
    screens.a = longCurve;
    // Only a is reported, so the twins left over from the last case above play no part.
    screens.aValid = 1;
    EXPECT_EQ(CompareWithPrinterScreens(r, screens, true), ScreenDefaultsState::kDifferent);
}

TEST_F(ScreenSets, PrinterScreensGoIntoTheSetsOfTheirResolutionThroughTheSetters) {
    DeviceScreenSettings screens = InitialPrinterScreens();
    screens.a = Entry(ePDLScreening_Dot, k171Lpi, k45Degrees, ePDLScreenDot_Ellipse, "Curve 01");
    screens.b = Entry(ePDLScreening_Text, k120Lpi, 0, ePDLScreenDot_Rhomboid, "Curve 02");
    screens.aValid = screens.bValid = 1;

    // 600 dpi: A is the chosen set, B the twins.
    state.SetFeature<tCDResolution>(ePDLResolution_600dpi);
    ApplyPrinterScreens(state, screens);
    EXPECT_EQ(r.Screening.Get(), ePDLScreening_Dot);
    EXPECT_EQ(r.ScreenFreq.Get(), k171Lpi);
    EXPECT_EQ(r.ScreenDot.Get(), ePDLScreenDot_Ellipse);
    EXPECT_STREQ(r.ToneCurve.Get(), "Curve 01");
    EXPECT_EQ(r.OtherScreening.Get(), ePDLScreening_Text);
    EXPECT_EQ(r.OtherScreenAngle.Get(), 0);
    EXPECT_STREQ(r.OtherToneCurve.Get(), "Curve 02");
    EXPECT_EQ(CompareWithPrinterScreens(r, screens, true), ScreenDefaultsState::kMatch);

    // Switching resolution swaps the sets, so they still match.
    state.SetFeature<tCDResolution>(ePDLResolution_1200dpi);
    // Rhomboid came from b and was stored in the twins at 600 dpi; the switch has brought it into
    // the chosen set, which is now compared with b.
    EXPECT_EQ(r.ScreenDot.Get(), ePDLScreenDot_Rhomboid);
    EXPECT_EQ(CompareWithPrinterScreens(r, screens, true), ScreenDefaultsState::kMatch);

    // 1200 dpi with B alone: the chosen set takes B, the twins stay; the
    // angle rule ends fine-line precision.
    state.SetFeature<tCDThinning>(ePDLThinning_Level2);
    // Level 2 thinning has moved the angle from b's 0 to 45 degrees. Without this check the angle
    // of 0 expected below could simply be the old value.
    ASSERT_EQ(r.ScreenAngle.Get(), k45Degrees);
    screens.aValid = 0;
    // A dot shape neither set holds yet, so finding it in the chosen set proves that b was applied
    // again.
    screens.b.dot = ePDLScreenDot_Cross;
    // Differs from the Ellipse in a, so copying a despite its cleared flag would show up in the
    // last check.
    r.OtherScreenDot.Set(ePDLScreenDot_Line);
    ApplyPrinterScreens(state, screens);
    EXPECT_EQ(r.ScreenDot.Get(), ePDLScreenDot_Cross);
    EXPECT_EQ(r.ScreenAngle.Get(), 0);
    EXPECT_EQ(r.Thinning.Get(), ePDLThinning_None);
    EXPECT_EQ(r.OtherScreenDot.Get(), ePDLScreenDot_Line);
}

TEST_F(ScreenSets, TheFrequencyRuleAndTheTwinCopiesGoThroughTheSetters) {
    // The defaults: 1200 dpi at 120 lpi, 100 lpi kept for 600 dpi.
    r.ScreenFreq.Set(k100Lpi);
    ApplyFrequencyForResolution(state);
    EXPECT_EQ(r.ScreenFreq.Get(), k120Lpi);
    EXPECT_EQ(r.OtherScreenFreq.Get(), k100Lpi);

    state.SetFeature<tCDToneCurve>("Curve 07");
    state.SetFeature<tCDScreenDot>(ePDLScreenDot_Square);
    // The first feature is the source and the second its twin. One text field and one numeric
    // field are copied, since the template has to handle both kinds.
    CopyScreenFieldToTwin<tCDToneCurve, tCDOtherToneCurve>(state);
    CopyScreenFieldToTwin<tCDScreenDot, tCDOtherScreenDot>(state);
    EXPECT_STREQ(r.OtherToneCurve.Get(), "Curve 07");
    EXPECT_EQ(r.OtherScreenDot.Get(), ePDLScreenDot_Square);
}

}  // namespace
