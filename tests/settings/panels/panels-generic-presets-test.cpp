// The quick-print presets without a display: which record holds which
// preset under which units, what applying one does to a scratch record, and
// the order of the application's setters when a button is pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/record-defaults.h"
#include "settings-support.h"
#include "settings/model/model-binding-side.h"
#include "settings/panels/panels-binding-edge.h"
#include "settings/panels/panels-generic-presets.h"

namespace {

// The values are positional, so these sets depend on the member order of PDInstallableOptions. The
// first entry is 1 in all three, and kFolderOnly differs from kNoUnits in the third entry alone.
constexpr PDInstallableOptions kAllUnits{1, 4, 1, 2, 1, 1, 1, 1, 1};
constexpr PDInstallableOptions kNoUnits{1, 0, 0, 0, 0, 0, 0, 0, 0};
// A folder but no saddle stitcher.
constexpr PDInstallableOptions kFolderOnly{1, 0, 1, 0, 0, 0, 0, 0, 0};

// Returned by value, so each caller can change its record without touching another's.
PDCoreData Defaults() {
    PDCoreData record;
    PDGetCoreDefaults(record);
    return record;
}

// A booklet as the booklet preset makes it on a fully fitted printer, the
// binding edge included.
PDCoreData Booklet() {
    PDCoreData record = Defaults();
    tCDLayout::In(record).Set(ePDLLayout_Booklet);
    tCDDuplex::In(record).Set(ePDLDuplex_True);
    tCDFoldDirection::In(record).Set(ePDLFoldDirection_Outside);
    tCDFold::In(record).Set(ePDLFold_MultiCenterFold);
    tCDStitch::In(record).Set(ePDLStitch_True);
    tCDTrim::In(record).Set(ePDLTrim_True);
    // The edge is looked up from the record itself, so this step comes last. Done first, it would
    // be looked up for the defaults' layout instead of the booklet's.
    tCDBinding::In(record).Set(static_cast<uint8_t>(GetPreviewIndex(record, BindingLookupMode(BindingTrigger::kLayout))));
    return record;
}

// What a case does to its record before the test.
using Change = void (*)(PDCoreData&);

// A case runs in three steps: make builds the record, change edits it, and the result is judged
// under units. Both are plain function pointers, so the lambdas in the table cannot capture
// anything.
struct MatchCase {
    const char* meaning;
    PDCoreData (*make)();
    Change change;
    PDInstallableOptions units;
    bool matches;  // whether any preset matches
    // Read only when matches is true; in the other rows it is a filler.
    QuickPrintPreset expected;
};

// Several rows share a change and differ in the units: the inside fold direction rules the booklet
// out under kAllUnits and kFolderOnly, but not under kNoUnits. The binding row uses (edge + 1) %
// 3, which always gives a different edge: 0 becomes 1, and 2 wraps to 0.
const MatchCase kMatchCases[] = {
    {"the defaults are simplex", &Defaults, [](PDCoreData&) {}, kAllUnits, true, QuickPrintPreset::Simplex},
    {"two-sided is duplex", &Defaults, [](PDCoreData& r) { tCDDuplex::In(r).Set(ePDLDuplex_True); }, kAllUnits,
     true, QuickPrintPreset::Duplex},
    {"two pages per sheet is no preset", &Defaults,
     [](PDCoreData& r) {
         // Two-sided alone would match Duplex, as the row above shows, so it is the page count
         // that rules this record out.
         tCDDuplex::In(r).Set(ePDLDuplex_True);
         tCDNUpCount::In(r).Set(ePDLNUpCount_2);
     },
     kAllUnits, false, QuickPrintPreset::Simplex},
    {"a fold is no simplex even without a folder", &Defaults,
     [](PDCoreData& r) { tCDFold::In(r).Set(ePDLFold_CenterFold); }, kNoUnits, false, QuickPrintPreset::Simplex},
    {"the full booklet is the booklet", &Booklet, [](PDCoreData&) {}, kAllUnits, true, QuickPrintPreset::Booklet},
    {"an inside fold is no booklet", &Booklet,
     [](PDCoreData& r) { tCDFoldDirection::In(r).Set(ePDLFoldDirection_Inside); }, kAllUnits, false,
     QuickPrintPreset::Booklet},
    {"another binding edge is no booklet", &Booklet,
     [](PDCoreData& r) { tCDBinding::In(r).Set(static_cast<uint8_t>((tCDBinding::In(r).Get() + 1) % 3)); },
     kAllUnits, false, QuickPrintPreset::Booklet},
    {"without saddle stitcher fold, stitch and trim do not count", &Booklet,
     [](PDCoreData& r) {
         // Only these three are taken back. The fold direction stays outside from Booklet(), which
         // a folder still requires.
         tCDFold::In(r).Set(ePDLFold_None);
         tCDStitch::In(r).Set(ePDLStitch_False);
         tCDTrim::In(r).Set(ePDLTrim_False);
     },
     kFolderOnly, true, QuickPrintPreset::Booklet},
    {"a folder alone still folds outside", &Booklet,
     [](PDCoreData& r) { tCDFoldDirection::In(r).Set(ePDLFoldDirection_Inside); }, kFolderOnly, false,
     QuickPrintPreset::Booklet},
    {"without folder and stitcher the fold direction does not count", &Booklet,
     [](PDCoreData& r) { tCDFoldDirection::In(r).Set(ePDLFoldDirection_Inside); }, kNoUnits, true,
     QuickPrintPreset::Booklet},
};

TEST(QuickPrintPresets, AtMostOnePresetMatchesARecord) {
    for (const MatchCase& c : kMatchCases) {
        PDCoreData record = c.make();
        c.change(record);
        QuickPrintPreset found = QuickPrintPreset::Simplex;
        EXPECT_EQ(FindMatchingQuickPrintPreset(record, c.units, found), c.matches) << c.meaning;
        if (c.matches) {
            EXPECT_EQ(found, c.expected) << c.meaning;
        }
        int matching = 0;
        // Each bool adds 0 or 1. The finder reports a single preset, so an overlap between two
        // presets would show only in this count.
        for (QuickPrintPreset preset : kQuickPrintPresets) matching += MatchesQuickPrintPreset(preset, record, c.units);
        EXPECT_EQ(matching, c.matches ? 1 : 0) << c.meaning;
    }
}

// Starting from a booklet as well as from the defaults shows that a preset also undoes what an
// earlier one left, not just that it sets its own features.
TEST(QuickPrintPresets, EachPresetAppliedToAScratchRecordMatchesItself) {
    const PDCoreData starts[] = {Defaults(), Booklet()};
    for (const PDInstallableOptions& units : {kAllUnits, kFolderOnly, kNoUnits}) {
        for (const PDCoreData& start : starts) {
            for (QuickPrintPreset preset : kQuickPrintPresets) {
                // A fresh copy for each preset, so that nothing carries over from the one applied
                // before.
                PDCoreData scratch(start);
                ApplyQuickPrintPreset(preset, scratch, units);
                QuickPrintPreset found = QuickPrintPreset::Simplex;
                // The result must be asserted first: found starts as Simplex, so without a match
                // the comparison below would still pass for that preset.
                ASSERT_TRUE(FindMatchingQuickPrintPreset(scratch, units, found)) << static_cast<int>(preset);
                EXPECT_EQ(found, preset);
            }
        }
    }
}

TEST(QuickPrintPresets, TheBookletSkipsWhatTheUnitsRefuseAndTakesTheLayoutsBindingEdge) {
    PDCoreData scratch = Defaults();
    // Set explicitly, so that the check for no fold below does not depend on the default.
    tCDFold::In(scratch).Set(ePDLFold_None);
    ApplyQuickPrintPreset(QuickPrintPreset::Booklet, scratch, kFolderOnly);
    EXPECT_EQ(tCDLayout::In(scratch).Get(), ePDLLayout_Booklet);
    EXPECT_EQ(tCDDuplex::In(scratch).Get(), ePDLDuplex_True);
    EXPECT_EQ(tCDFoldDirection::In(scratch).Get(), ePDLFoldDirection_Outside) << "a folder folds outside";
    EXPECT_EQ(tCDFold::In(scratch).Get(), ePDLFold_None) << "the multi fold needs the saddle stitcher";
    EXPECT_EQ(tCDStitch::In(scratch).Get(), ePDLStitch_False);
    EXPECT_EQ(tCDTrim::In(scratch).Get(), ePDLTrim_False);
    // The expected edge is looked up after the preset was applied, hence for the booklet layout.
    EXPECT_EQ(tCDBinding::In(scratch).Get(), GetPreviewIndex(scratch, BindingLookupMode(BindingTrigger::kLayout)));

    PDCoreData full = Defaults();
    ApplyQuickPrintPreset(QuickPrintPreset::Booklet, full, kAllUnits);
    EXPECT_EQ(tCDFold::In(full).Get(), ePDLFold_MultiCenterFold);
    EXPECT_EQ(tCDStitch::In(full).Get(), ePDLStitch_True);
    EXPECT_EQ(tCDTrim::In(full).Get(), ePDLTrim_True);
}

// The application's setters, each with its own notification pass: a field
// listener per preset feature writes the field's name when its value is
// reported, a group listener over them writes "pass" once per pass.
TEST(QuickPrintPresets, TheApplicationGetsEachSetterInTheListsOrderEachWithItsPass) {
    settings_test::FakePrinter printer;
    settings_test::TestState state(printer);
    state.realRules = true;
    state.InstalledUnits() = kAllUnits;
    // The record goes in before any listener is added, so this leaves nothing in the journal.
    state.SetCoreData(Defaults(), false);

    std::vector<std::string> journal;
    struct Named {
        const char* name;
        std::vector<std::string>* journal;
        // Static, because the listener takes a plain function; target brings back the Named object
        // it was registered with. Reports without kSettingChanged are ignored.
        static void Hear(void* target, PDVCallbackData*, uint32_t bits, uint32_t) {
            auto* self = static_cast<Named*>(target);
            if (bits & kSettingChanged) self->journal->push_back(self->name);
        }
    };
    Named duplex{"Duplex", &journal}, fold{"Fold", &journal}, layout{"Layout", &journal},
        nup{"NUpCount", &journal}, pass{"pass", &journal};
    // A reference, not a copy: the listeners are registered by the addresses of the fields inside
    // the application's own record.
    PDCoreData& record = state.CoreData();
    const std::vector<std::pair<Named*, const void*>> fields = {{&duplex, &tCDDuplex::In(record)},
                                                                {&fold, &tCDFold::In(record)},
                                                                {&layout, &tCDLayout::In(record)},
                                                                {&nup, &tCDNUpCount::In(record)}};
    std::vector<const void*> group;
    for (const auto& f : fields) {
        state.AddFieldListener(f.second, ListenerCallback{f.first, &Named::Hear, nullptr, nullptr});
        group.push_back(f.second);
    }
    // The reading below relies on this listener being called after the field listeners, so that
    // "pass" closes a pass.
    state.AddGroupListener(group, ListenerCallback{&pass, &Named::Hear, nullptr, nullptr});

    ApplyQuickPrintPreset(QuickPrintPreset::Duplex, state);
    // Each pass begins with the field its setter set.
    std::vector<std::string> firsts;
    // For example, "Duplex", "pass", "Fold", "pass" gives two passes and the firsts Duplex and
    // Fold. A second field heard before "pass" is skipped, since a rule may change further fields
    // in the same pass.
    bool passStart = true;
    int passes = 0;
    for (const std::string& heard : journal) {
        if (heard == "pass") {
            ++passes;
            passStart = true;
            continue;
        }
        if (passStart) firsts.push_back(heard);
        passStart = false;
    }
    EXPECT_EQ(passes, 4);
    EXPECT_EQ(firsts, (std::vector<std::string>{"Duplex", "Fold", "Layout", "NUpCount"}));
    EXPECT_TRUE(MatchesQuickPrintPreset(QuickPrintPreset::Duplex, record, kAllUnits));
}

}  // namespace
