// Resolution, print quality and screening: the exchange of the two
// screening sets and the rules around them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "constraints-cases.h"

namespace {

using constraints_test::RunSetCases;

// Each row holds a starting state, one constrained change, a check of the result and the names of
// the changed fields, with the field being set named first. The starting state is built with plain
// Set on single fields, so it can hold pairs the rules forbid. The field just set wins and the
// conflicting one yields: Thinning Level2 moves a 15 degree screen to 45, while a 30 degree screen
// clears Thinning Level1. Rows where nothing has to yield list the set field alone.
TEST(QualityRules, TableOfCases) {
    RunSetCases({
        {"the same resolution still drops smoothing at 1200dpi",
         [](PDCoreData& r) {
             r.Resolution.Set(ePDLResolution_1200dpi);
             r.Smoothing.Set(ePDLSmoothing_Light);
         },
         [](PDCoreData& r, ConstrainedChanges& c) {
             // The record is already at 1200dpi, so this store changes no number, yet the rules
             // behind it must still run and clear Smoothing. Because the resolution does not move,
             // no screening set is exchanged and the expected list has none of the screening
             // names.
             ConstrainedSet<tCDResolution>(r, ePDLResolution_1200dpi, &c, nullptr);
         },
         [](const PDCoreData& r) { EXPECT_EQ(r.Smoothing.Get(), ePDLSmoothing_None); },
         {"Resolution", "Smoothing"}},
        {"thinning moves the screen to 45 degrees",
         [](PDCoreData& r) { r.ScreenAngle.Set(ePDLScreenAngle_15); },
         [](PDCoreData& r, ConstrainedChanges& c) { ConstrainedSet<tCDThinning>(r, ePDLThinning_Level2, &c, nullptr); },
         [](const PDCoreData& r) { EXPECT_EQ(r.ScreenAngle.Get(), ePDLScreenAngle_45); },
         {"Thinning", "ScreenAngle"}},
        {"a screen angle other than 45 drops thinning",
         [](PDCoreData& r) { r.Thinning.Set(ePDLThinning_Level1); },
         [](PDCoreData& r, ConstrainedChanges& c) { ConstrainedSet<tCDScreenAngle>(r, ePDLScreenAngle_30, &c, nullptr); },
         [](const PDCoreData& r) { EXPECT_EQ(r.Thinning.Get(), ePDLThinning_None); },
         {"ScreenAngle", "Thinning"}},
        {"at 45 degrees any thinning stays",
         [](PDCoreData& r) { r.Thinning.Set(ePDLThinning_Level4); },
         [](PDCoreData& r, ConstrainedChanges& c) { ConstrainedSet<tCDScreenAngle>(r, ePDLScreenAngle_45, &c, nullptr); },
         [](const PDCoreData& r) { EXPECT_EQ(r.Thinning.Get(), ePDLThinning_Level4); },
         {"ScreenAngle"}},
        {"draft keeps Normal image processing",
         [](PDCoreData& r) { r.ImageProcessing.Set(ePDLImageProcessing_Normal); },
         [](PDCoreData& r, ConstrainedChanges& c) { ConstrainedSet<tCDPrintQuality>(r, ePDLPrintQuality_Draft, &c, nullptr); },
         [](const PDCoreData& r) { EXPECT_EQ(r.ImageProcessing.Get(), ePDLImageProcessing_Normal); },
         {"PrintQuality"}},
        {"draft returns Heavy image processing to Normal",
         [](PDCoreData& r) { r.ImageProcessing.Set(ePDLImageProcessing_Heavy); },
         [](PDCoreData& r, ConstrainedChanges& c) { ConstrainedSet<tCDPrintQuality>(r, ePDLPrintQuality_Draft, &c, nullptr); },
         [](const PDCoreData& r) { EXPECT_EQ(r.ImageProcessing.Get(), ePDLImageProcessing_Normal); },
         {"PrintQuality", "ImageProcessing"}},
        {"image processing Level3 returns toner save to Normal",
         [](PDCoreData& r) { r.PrintQuality.Set(ePDLPrintQuality_TonerSave); },
         [](PDCoreData& r, ConstrainedChanges& c) {
             ConstrainedSet<tCDImageProcessing>(r, ePDLImageProcessing_Level3, &c, nullptr);
         },
         [](const PDCoreData& r) { EXPECT_EQ(r.PrintQuality.Get(), ePDLPrintQuality_Normal); },
         {"ImageProcessing", "PrintQuality"}},
        {"no anti-copy pattern at 600dpi changes nothing",
         [](PDCoreData& r) { r.Resolution.Set(ePDLResolution_600dpi); },
         [](PDCoreData& r, ConstrainedChanges& c) {
             // Only switching the pattern on asks for 1200dpi. Switching it off must leave 600dpi
             // alone, so CopyProtection is the single name listed.
             ConstrainedSet<tCDCopyProtection>(r, ePDLCopyProtection_False, &c, nullptr);
         },
         [](const PDCoreData& r) { EXPECT_EQ(r.Resolution.Get(), ePDLResolution_600dpi); },
         {"CopyProtection"}},
        {"the anti-copy pattern moves to 1200dpi and drops smoothing",
         [](PDCoreData& r) {
             r.Resolution.Set(ePDLResolution_600dpi);
             // Smoothing is allowed at 600dpi and does not clash with the pattern directly. It is
             // lost in a second step: CopyProtection raises the resolution, the screening fields
             // are exchanged, and the new resolution then clears Smoothing, which is why it comes
             // last in the list.
             r.Smoothing.Set(ePDLSmoothing_Dark);
         },
         [](PDCoreData& r, ConstrainedChanges& c) {
             ConstrainedSet<tCDCopyProtection>(r, ePDLCopyProtection_True, &c, nullptr);
         },
         [](const PDCoreData& r) {
             EXPECT_EQ(r.Resolution.Get(), ePDLResolution_1200dpi);
             EXPECT_EQ(r.Smoothing.Get(), ePDLSmoothing_None);
         },
         {"CopyProtection", "Resolution", "Screening", "ScreenFreq", "ScreenAngle", "ScreenDot", "ToneCurve",
          "Smoothing"}},
        {"smoothing at 1200dpi returns to 600dpi and drops the anti-copy pattern",
         [](PDCoreData& r) {
             r.Resolution.Set(ePDLResolution_1200dpi);
             // This is the same conflict entered from the other side. Smoothing forces 600dpi, the
             // screening sets are exchanged, and the pattern goes because it cannot stay at
             // 600dpi.
             r.CopyProtection.Set(ePDLCopyProtection_True);
         },
         [](PDCoreData& r, ConstrainedChanges& c) { ConstrainedSet<tCDSmoothing>(r, ePDLSmoothing_Dark, &c, nullptr); },
         [](const PDCoreData& r) {
             EXPECT_EQ(r.Resolution.Get(), ePDLResolution_600dpi);
             EXPECT_EQ(r.CopyProtection.Get(), ePDLCopyProtection_False);
             // The field that began the change has to survive its own cascade, although a
             // resolution change can clear Smoothing in other rows.
             EXPECT_EQ(r.Smoothing.Get(), ePDLSmoothing_Dark);
         },
         {"Smoothing", "Resolution", "Screening", "ScreenFreq", "ScreenAngle", "ScreenDot", "ToneCurve",
          "CopyProtection"}},
    });
}

// The screening of each resolution stays with it through a round trip; the
// kept set changes in place and is never reported.
TEST(QualityRules, ScreeningRoundTripKeepsEachSetWithItsResolution) {
    PDCoreData r = Defaults();
    r.Resolution.Set(ePDLResolution_600dpi);
    r.Screening.Set(ePDLScreening_Dot);
    r.ScreenFreq.Set(3);
    r.ScreenAngle.Set(ePDLScreenAngle_45);
    r.ScreenDot.Set(1);
    // The 200 letters are more than the field keeps. After the exchange below, 191 of them are
    // found in OtherToneCurve, so the cut length must be the same for both tone curve fields or
    // the way back would lose text.
    r.ToneCurve.Set(std::string(200, 'a').c_str());
    r.OtherScreening.Set(ePDLScreening_Text);
    r.OtherScreenFreq.Set(1);
    r.OtherScreenAngle.Set(ePDLScreenAngle_90);
    r.OtherScreenDot.Set(0);
    r.OtherToneCurve.Set("kept");
    // The copy is taken after the tone curve has been cut, so the final comparison is against what
    // the record really held and not against the 200 letters passed in.
    const PDCoreData before = r;

    ConstrainedChanges up;
    ConstrainedSet<tCDResolution>(r, ePDLResolution_1200dpi, &up, nullptr);
    EXPECT_EQ(r.Screening.Get(), ePDLScreening_Text);
    EXPECT_EQ(r.ScreenAngle.Get(), ePDLScreenAngle_90);
    EXPECT_STREQ(r.ToneCurve.text, "kept");
    EXPECT_EQ(r.OtherScreenFreq.Get(), 3);
    EXPECT_EQ(std::string(r.OtherToneCurve.text), std::string(191, 'a'));
    // Entries are matched by the address of the field inside this record, so the loop must look at
    // r itself and not at a copy. The casts bring both sides to the same base pointer type.
    for (const ConstrainedData& c : up) {
        EXPECT_NE(c.field, static_cast<const CDTrait*>(&r.OtherScreening));
        EXPECT_NE(c.field, static_cast<const CDTrait*>(&r.OtherToneCurve));
    }

    ConstrainedChanges down;
    ConstrainedSet<tCDResolution>(r, ePDLResolution_600dpi, &down, nullptr);
    // Comparing whole records also covers fields with no expectation of their own above, such as
    // ScreenDot and OtherScreenDot, which start as 1 and 0 and must end that way.
    EXPECT_TRUE(SameBytes(r, before)) << FirstDifference(r, before);
}

}  // namespace
