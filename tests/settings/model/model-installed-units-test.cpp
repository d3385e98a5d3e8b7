// The installed units as the application learns them: units never learned
// are unknown, not absent, and strip nothing the record holds; once read
// from the configuration, answered by the printer or set by the user, they
// limit the record.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "record/record-defaults.h"
#include "record/record-encoding.h"
#include "settings-support.h"
#include "settings/rules/rules-installed-units.h"

namespace {

using settings_test::FakePrinter;
using settings_test::TestState;

// A record a print dialog hands over: stapled, with media chosen for the
// trays of the paper feeders (their defaults are not "any").
PDCoreData Handed() {
    PDCoreData record;
    PDGetCoreDefaults(record);
    ConstrainedSet<tCDStaple>(record, ePDLStaple_1StapleLeft, nullptr, nullptr, eConstrainedSetDebug_Off);
    return record;
}

PDInstallableOptions StaplerAlone() {
    PDInstallableOptions units{};
    units.configured = 1;
    units.Stapler = ePDLStapler_WT_331;
    return units;
}

bool SameRecord(const PDCoreData& a, const PDCoreData& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(InstalledUnitsAtStart, UnknownUnitsKeepTheRecordKnownOnesLimitIt) {
    const PDCoreData handed = Handed();
    ASSERT_EQ(handed.Staple.Get(), ePDLStaple_1StapleLeft);
    ASSERT_NE(handed.MediaTypeTray3.Get(), ePDLMediaType_Any) << "the fixture needs media chosen for tray 3";

    const struct {
        const char* what;
        const char* stored;          // "InstallableOptions" in the configuration, or null
        bool printerAnswers;         // with nothing installed
        bool kept;                   // the record comes through unchanged
        uint8_t staple;
        bool tray3Any;
    } cases[] = {
        {"nothing stored, the printer silent: unknown", nullptr, false, true, ePDLStaple_1StapleLeft, false},
        {"stored with the configured word 0, the printer silent: unknown", "AAAAAAAAAAAAAAAA", false, true,
         ePDLStaple_1StapleLeft, false},
        {"nothing stored, the printer answers nothing installed", nullptr, true, false, ePDLStaple_None, true},
        {"a stapler alone stored", "stapler", false, false, ePDLStaple_1StapleLeft, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wxConfigBase* config = settings_test::FreshConfig();
        if (c.stored && std::string(c.stored) == "stapler") {
            StoreInstallableOptions(StaplerAlone(), config);
        } else if (c.stored) {
            config->Write(kConfigKeyInstallableOptions, wxString(c.stored));
            config->Flush();
        }
        FakePrinter printer;
        printer.answers = c.printerAnswers;
        TestState state{printer};
        state.SetCoreData(handed, false);
        state.LoadInstalledUnits();
        const PDCoreData& record = state.CoreData();
        EXPECT_EQ(SameRecord(record, handed), c.kept);
        EXPECT_EQ(record.Staple.Get(), c.staple);
        EXPECT_EQ(record.MediaTypeTray3.Get() == ePDLMediaType_Any, c.tray3Any);
        EXPECT_EQ(record.MediaTypeTray6.Get() == ePDLMediaType_Any, c.tray3Any);
    }
}

// While the units are unknown the pages offer every unit: a user's choice
// that needs one is taken, and a record set again is kept whole.
TEST(InstalledUnitsAtStart, UnknownUnitsOfferEveryUnitAndTakeTheUsersChoice) {
    settings_test::FreshConfig();
    FakePrinter printer;
    TestState state{printer};
    state.LoadInstalledUnits();
    ASSERT_FALSE(PDAreInstallableOptionsKnown(state.InstalledUnits()));

    state.SetFeature<tCDStaple>(ePDLStaple_2Staple);
    EXPECT_EQ(state.CoreData().Staple.Get(), ePDLStaple_2Staple);
    state.SetFeature<tCDInputSlot>(ePDLInputSlot_Tray7);
    EXPECT_EQ(state.CoreData().InputSlot.Get(), ePDLInputSlot_Tray7);
    EXPECT_EQ(state.OfferedUnits().Stapler, ePDLStapler_WT_331);

    const PDCoreData handed = Handed();
    state.SetCoreData(handed, true);
    EXPECT_TRUE(SameRecord(state.CoreData(), handed));
}

// Units the user sets on the options page are known from then on, and the
// rules apply as they do to units read or answered.
TEST(InstalledUnitsAtStart, UnitsTheUserSetsLimitTheRecord) {
    settings_test::FreshConfig();
    FakePrinter printer;
    TestState state{printer};
    state.SetCoreData(Handed(), false);
    state.LoadInstalledUnits();
    ASSERT_EQ(state.CoreData().Staple.Get(), ePDLStaple_1StapleLeft);

    state.SetInstallablePaperSources(ePDLPaperSources_None);
    EXPECT_TRUE(PDAreInstallableOptionsKnown(state.InstalledUnits()));
    EXPECT_EQ(state.CoreData().Staple.Get(), ePDLStaple_None) << "no stapler among the units now known";
    EXPECT_EQ(state.CoreData().MediaTypeTray3.Get(), ePDLMediaType_Any);
}

// A printer that answers later (asked again from the options page) makes
// unknown units known, and they limit the record at once, also when the
// answer equals the units held so far.
TEST(InstalledUnitsAtStart, ALaterAnswerMakesUnknownUnitsKnown) {
    settings_test::FreshConfig();
    FakePrinter printer;
    TestState state{printer};
    state.SetCoreData(Handed(), false);
    state.LoadInstalledUnits();
    PDInstallableOptions answer{};
    answer.configured = 1;
    state.ReplaceInstalledUnits(answer);
    EXPECT_EQ(state.CoreData().Staple.Get(), ePDLStaple_None);
    EXPECT_EQ(state.CoreData().MediaTypeTray3.Get(), ePDLMediaType_Any);
}

}  // namespace
