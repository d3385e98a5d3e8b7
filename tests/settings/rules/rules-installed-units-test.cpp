// The installed units: their storage, their first reading, keeping them in
// an accepted combination and returning what they forbid to its default.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "constraints-cases.h"
#include "constraints/constraints-unit-combinations.h"
#include "record/record-encoding.h"
#include "settings/rules/rules-installed-units.h"

namespace {

using constraints_test::ChangeNames;

// Keeps the configuration in a map that tests fill and inspect directly, and counts flushes. Read
// leaves text untouched when the key is missing.
class MemoryConfig : public UnitsConfig {
public:
    std::map<std::string, std::string> values;
    int flushes = 0;
    bool Read(const std::string& key, std::string& text) override {
        auto found = values.find(key);
        if (found == values.end()) return false;
        text = found->second;
        return true;
    }
    void Write(const std::string& key, const std::string& text) override { values[key] = text; }
    void Flush() override { ++flushes; }
};

// A printer that answers with units, or not at all.
struct Printer {
    // Silent by default: the query then returns false and leaves its output as it was.
    bool answers = false;
    PDInstallableOptions units{};
    int asked = 0;
    // The returned function refers to this object, so the Printer must outlive it, and later
    // changes to answers or units take effect. A question counts in asked even when it gets no
    // answer.
    UnitsQuery Query() {
        return [this](PDInstallableOptions& out) {
            ++asked;
            if (!answers) return false;
            out = units;
            return true;
        };
    }
};

// Encodes the raw bytes of the structure, the form kept under the InstallableOptions key.
// Comparing two such texts compares all units at once.
std::string Stored(const PDInstallableOptions& units) {
    return PDBase64Encode(reinterpret_cast<const unsigned char*>(&units), sizeof units);
}

// The configured flag in the stored bytes settles it: the stored Binder wins over the empty
// current units, and the printer is left alone.
TEST(InstalledUnitsStorage, ConfiguredUnitsAreNotAskedFor) {
    MemoryConfig config;
    PDInstallableOptions stored{};
    stored.configured = 1;
    stored.Binder = 1;
    config.values["InstallableOptions"] = Stored(stored);
    Printer printer;
    const PDInstallableOptions current{};
    const PDInstallableOptions units = GetInstallableOptions(&current, config, printer.Query());
    EXPECT_EQ(printer.asked, 0);
    EXPECT_EQ(units.Binder, 1);
}

// A null pointer for the current units stands for no application. The result is all zeros, without
// a question to the printer or an entry in the configuration.
TEST(InstalledUnitsStorage, NoApplicationGivesZerosAndTouchesNothing) {
    MemoryConfig config;
    Printer printer;
    const PDInstallableOptions units = GetInstallableOptions(nullptr, config, printer.Query());
    EXPECT_EQ(Stored(units), Stored(PDInstallableOptions{}));
    EXPECT_EQ(printer.asked, 0);
    EXPECT_TRUE(config.values.empty());
}

TEST(InstalledUnitsStorage, AShortTextAsksAndStoresOnlyAnAnswer) {
    MemoryConfig config;
    // Two bytes are shorter than the structure. They replace only its beginning, so the Stacker
    // value of 2 from the current units survives, and with configured still 0 the printer has to
    // be asked.
    const unsigned char two[] = {0, 0};
    config.values["InstallableOptions"] = PDBase64Encode(two, sizeof two);
    PDInstallableOptions current{};
    current.Stacker = 2;
    Printer printer;

    // Silent: the leading bytes only were read, nothing is stored.
    PDInstallableOptions units = GetInstallableOptions(&current, config, printer.Query());
    EXPECT_EQ(printer.asked, 1);
    EXPECT_EQ(units.configured, 0u);
    EXPECT_EQ(units.Stacker, 2);
    EXPECT_EQ(config.values["InstallableOptions"], PDBase64Encode(two, sizeof two));

    // Answering: configured and stored, flushed once.
    printer.answers = true;
    printer.units.Stapler = 1;
    // The short text is still stored, so this call asks again. The answer itself has configured at
    // 0; the 1 expected below is set on the way, before the units are stored.
    units = GetInstallableOptions(&current, config, printer.Query());
    EXPECT_EQ(units.configured, 1u);
    EXPECT_EQ(units.Stapler, 1);
    EXPECT_EQ(config.values["InstallableOptions"], Stored(units));
    EXPECT_EQ(config.flushes, 1);
    // Runs in a child process that reaches the exit with code 0 only if the call with a null
    // configuration returns.
    EXPECT_EXIT((StoreInstallableOptions(units, nullptr), std::_Exit(0)), ::testing::ExitedWithCode(0), "")
        << "no configuration: nothing, and no crash";
}

// ---------------------------------------------------------------------------
// The combination search.
// ---------------------------------------------------------------------------

struct Search : ::testing::Test {
    // The search remembers the row it last chose and starts behind it next time. Without this
    // reset a result would depend on the tests that ran before.
    void SetUp() override { ResetLastInstallableOptionsRow(); }
};

// The third argument points at the unit just changed, here the punch, which is kept while the
// others adapt. The stapler is added to reach row 31, and the change entry points into units
// itself, so units must outlive the list.
TEST_F(Search, APunchBringsTheStaplerOfTheBestRow) {
    PDCoreData r = Defaults();
    PDInstallableOptions units{1, 0, 0, 0, 0, 0, 0, 1, 0};
    ConstrainedChanges changes;
    CheckInstallableOptionsConstraints(r, units, &units.MultiHolePunch, &changes);
    EXPECT_EQ(units.Stapler, 1);
    EXPECT_EQ(LastInstallableOptionsRow(), 31);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front().field, static_cast<const void*>(&units.Stapler));
}

// A binder alone is already an accepted combination. The units stay as they are, and the
// remembered row goes back to 0, so the next search begins at the top.
TEST_F(Search, AnExactRowChangesNothingAndStartsOver) {
    PDCoreData r = Defaults();
    PDInstallableOptions units{1, 0, 0, 0, 0, 1, 0, 0, 0};
    ConstrainedChanges changes;
    CheckInstallableOptionsConstraints(r, units, &units.Binder, &changes);
    EXPECT_EQ(Stored(units), Stored(PDInstallableOptions{1, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(LastInstallableOptionsRow(), 0);
}

// Two stackers with a 4-hole folder and a stapler: rows 3 (two stackers,
// folder) and 16 (two stackers, stapler) both score 5; row 3 is visited
// first and wins the tie. The folder stays the model it is.
TEST_F(Search, TiesGoToTheFirstRowVisitedAndAPresentFolderKeepsItsModel) {
    PDCoreData r = Defaults();
    PDInstallableOptions units{1, 0, 2, 2, 0, 0, 1, 0, 0};
    ConstrainedChanges changes;
    // Of the equal rows the first one visited, 3, has no stapler, so the stapler is removed
    // although the stacker was the unit changed.
    CheckInstallableOptionsConstraints(r, units, &units.Stacker, &changes, ePDLMeasureUnit_Imperial);
    EXPECT_EQ(LastInstallableOptionsRow(), 3);
    EXPECT_EQ(units.MultiFolder, 2);
    EXPECT_EQ(units.Stapler, 0);

    // The next search starts after row 3: the same question now finds
    // row 16 first among the equal scores.
    PDInstallableOptions again{1, 0, 2, 2, 0, 0, 1, 0, 0};
    // There is no reset in between, which is the point: the remembered row 3 turns the outcome
    // round, and now the folder goes and the stapler stays. A null change list is accepted.
    CheckInstallableOptionsConstraints(r, again, &again.Stacker, nullptr, ePDLMeasureUnit_Imperial);
    EXPECT_EQ(LastInstallableOptionsRow(), 16);
    EXPECT_EQ(again.MultiFolder, 0);
    EXPECT_EQ(again.Stapler, 1);
}

// With PaperSources as the changed unit no finisher is adjusted, even though this combination
// matches no row.
TEST_F(Search, PaperSourcesNeverMoveTheFinishers) {
    PDCoreData r = Defaults();
    PDInstallableOptions units{1, 3, 0, 0, 1, 0, 0, 1, 0};  // saddle and punch: no row
    CheckInstallableOptionsConstraints(r, units, &units.PaperSources, nullptr);
    EXPECT_EQ(Stored(units), Stored(PDInstallableOptions{1, 3, 0, 0, 1, 0, 0, 1, 0}));
}

// Each field is first given a value that cannot stand without units. The two trays go opposite
// ways: tray 4 is absent, so its type 3 becomes Any, while tray 2 is present, so Any becomes the
// definite type 0.
TEST(ApplyInstallableOptions, RemovedUnitsResetWhatNeedsThem) {
    PDCoreData r = Defaults();
    r.Stitch.Set(ePDLStitch_True);
    r.BookletSplitting.Set(ePDLBookletSplitting_True);
    r.MediaTypeTray4.Set(3);
    r.MediaTypeTray2.Set(ePDLMediaType_Any);
    const PDInstallableOptions none{1, 0, 0, 0, 0, 0, 0, 0, 0};
    ConstrainedChanges changes;
    ApplyInstallableOptions(none, r, &changes);
    EXPECT_EQ(r.Stitch.Get(), ePDLStitch_False);
    EXPECT_EQ(r.BookletSplitting.Get(), ePDLBookletSplitting_False);
    EXPECT_EQ(r.MediaTypeTray4.Get(), ePDLMediaType_Any) << "a tray the units lack means any media";
    EXPECT_EQ(r.MediaPrepunchedTray4.Get(), ePDLMediaPrepunched_Any);
    EXPECT_EQ(r.MediaTypeTray2.Get(), 0) << "a tray that is there holds set media";
    // Checks that the reset was also reported. Other fields are reset too, so the name is searched
    // for and not compared with the whole list.
    const auto names = ChangeNames(r, changes);
    EXPECT_NE(std::find(names.begin(), names.end(), "Stitch"), names.end());
    // Stitch is set again because the first run has already cleared it; otherwise the call without
    // a list would have nothing to prove.
    r.Stitch.Set(ePDLStitch_True);
    ApplyInstallableOptions(none, r, nullptr);
    EXPECT_EQ(r.Stitch.Get(), ePDLStitch_False) << "no list: runs all the same";
}

}  // namespace
