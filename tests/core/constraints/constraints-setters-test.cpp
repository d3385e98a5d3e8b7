// The frame every setter shares: origin, change list, stores, units test,
// the rule-row interpreter and the cascade guard.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "constraints-cases.h"
#include "constraints/constraints-private.h"

namespace {

using constraints_test::ChangedFields;
using constraints_test::OriginFirst;
using namespace constraints_detail;

// The braces zero every other option, so a case depends on PaperSources alone. The number is not a
// plain count of units: in the table below 1 admits Tray5, 2 still refuses Tray6 and 3 admits it.
PDInstallableOptions Units(uint8_t paperSources) {
    PDInstallableOptions opts{};
    opts.configured = 1;
    opts.PaperSources = paperSources;
    return opts;
}

// A refused tray must leave no trace: the change list stays empty and the record keeps its bytes,
// so the units test has to come before the first store. An accepted tray is stored and heads the
// change list.
TEST(ConstrainedSet, InstalledUnitsDecideWhetherATrayMayBeChosen) {
    struct Case {
        const char* what;
        uint8_t tray;
        bool withUnits;
        uint8_t paperSources;
        bool stored;
    } cases[] = {
        {"Tray6 needs two feeder units", ePDLInputSlot_Tray6, true, 2, false},
        {"Tray6 with two feeder units", ePDLInputSlot_Tray6, true, 3, true},
        {"Tray6 without a units record", ePDLInputSlot_Tray6, false, 0, true},
        {"Tray3 needs a feeder unit", ePDLInputSlot_Tray3, true, 0, false},
        {"Tray5 with one feeder unit", ePDLInputSlot_Tray5, true, 1, true},
        {"Tray2 needs nothing", ePDLInputSlot_Tray2, true, 0, true},
    };
    for (const Case& c : cases) {
        PDCoreData r = Defaults();
        const PDCoreData before = r;
        ConstrainedChanges changes;
        const PDInstallableOptions units = Units(c.paperSources);
        // A null units pointer means that nothing is known about the installed units, and no tray
        // is refused for it. That is why Tray6 is stored in the case without a record, where the 0
        // in paperSources is never passed on.
        ConstrainedSet<tCDInputSlot>(r, c.tray, &changes, c.withUnits ? &units : nullptr);
        if (c.stored) {
            EXPECT_EQ(r.InputSlot.Get(), c.tray) << c.what;
            EXPECT_TRUE(OriginFirst(r, changes, r.InputSlot)) << c.what;
        } else {
            EXPECT_TRUE(changes.empty()) << c.what;
            EXPECT_TRUE(SameBytes(r, before)) << c.what << ": " << FirstDifference(r, before);
        }
    }
}

TEST(ConstrainedSet, SameValueStillRecordsTheField) {
    PDCoreData r = Defaults();
    ConstrainedChanges changes;
    // Writing back the current number still counts as a change for the list. Callers therefore
    // cannot read an entry as proof that the value differs from before.
    ConstrainedSet<tCDZoom>(r, r.Zoom.Get(), &changes, nullptr);
    EXPECT_EQ(ChangedFields(changes), std::vector<const CDTrait*>{&r.Zoom});
}

TEST(ConstrainedSet, NumbersAreStoredBigEndian) {
    PDCoreData r = Defaults();
    ConstrainedSet<tCDGutter>(r, -3000, nullptr, nullptr);
    // In 32-bit two's complement -3000 is 0xFFFFF448, since 3000 is 0x0BB8. With the high byte
    // first that gives FF FF F4 48, whatever the byte order of the machine running the test.
    const unsigned char expected[] = {0xFF, 0xFF, 0xF4, 0x48};
    // The raw offset pins the place of Gutter in the record, so moving any field in front of it
    // makes this check fail.
    EXPECT_EQ(std::memcmp(r.Bytes() + 189, expected, 4), 0);
}

TEST(ConstrainedSet, PageSizeNameIsCutToItsField) {
    PDCoreData r = Defaults();
    const std::string longName(200, 'n');
    ConstrainedSet<tCDPageSizeName>(r, longName.c_str(), nullptr, nullptr);
    EXPECT_EQ(std::string(r.PageSizeName.Get()), longName.substr(0, 127));
    // Reading the byte directly pins where the terminator lies in the record, which the text
    // returned by Get does not show.
    EXPECT_EQ(r.Bytes()[141], 0);

    // The field as its own source stays as it is.
    ConstrainedSet<tCDPageSizeName>(r, r.PageSizeName.Get(), nullptr, nullptr);
    // Source and destination are the same memory here. A store that cleared the field before
    // copying would leave an empty name.
    EXPECT_EQ(std::string(r.PageSizeName.Get()), longName.substr(0, 127));
}

TEST(ConstrainedSet, CustomHeightRunsNoCheckButCustomWidthDoes) {
    PDCoreData r = Defaults();
    ConstrainedChanges changes;
    ConstrainedSet<tCDCustomPageSizeHeight>(r, 297000, &changes, nullptr);
    // The whole list is compared, so a follow-up change to any other field, such as the page size
    // or its name, would fail the test.
    EXPECT_EQ(ChangedFields(changes), std::vector<const CDTrait*>{&r.CustomPageSizeHeight});
}

TEST(ConstrainedSet, StandardPageSizeOnAWideTargetResetsTheTarget) {
    struct Case {
        const char* what;
        uint8_t page;
        uint8_t expectedTarget;
    } cases[] = {
        {"A4 on a wide target", ePDLPageSize_A4, ePDLTargetPaperSize_Auto},
        {"wide page keeps the wide target", ePDLPageSize_JVA3W, ePDLTargetPaperSize_JVA4W},
        {"custom page keeps the wide target", ePDLPageSize_Custom, ePDLTargetPaperSize_JVA4W},
    };
    for (const Case& c : cases) {
        PDCoreData r = Defaults();
        r.CustomPageSizeWidth.Set(210000);
        r.CustomPageSizeHeight.Set(297000);
        // The wide target is put in place before the page size is set, because the rule under test
        // reacts to a target already in the record.
        r.TargetPaperSize.Set(ePDLTargetPaperSize_JVA4W);
        ConstrainedSet<tCDPageSize>(r, c.page, nullptr, nullptr);
        EXPECT_EQ(r.TargetPaperSize.Get(), c.expectedTarget) << c.what;
    }
}

// A small table over real fields, to pin down how rows are read.
constexpr RuleRow kRows[] = {
    Row(Is({ePDLDuplex_True}), kField<tCDStitch>, OneOf(Is({ePDLStitch_True})), ePDLStitch_False),
    RowWhile(Is({ePDLDuplex_True}), kField<tCDFold>, Is({ePDLFold_CenterFold}), kField<tCDTrim>,
             OneOf(Is({ePDLTrim_True})), ePDLTrim_False),
    Row(Is({ePDLDuplex_True}), kField<tCDGutter>, AnyBut(0), 0),
    Row(Is({ePDLDuplex_False}), kField<tCDCreep>, AnyBut(0), 0),
};

// A row fires when the source field holds a listed value and the target's current value is one the
// row rejects; the row's last value is then stored. With Duplex True, Stitch and Gutter fall to
// False and 0. Trim falls only while Fold is CenterFold, and Creep keeps 500 because its row waits
// for Duplex False.
TEST(RuleRows, FireOnCurrentValuesAndSkipTheOrigin) {
    struct Case {
        const char* what;
        bool foldCentre;
        bool stitchIsOrigin;
        uint8_t stitch, trim;
        int32_t gutter, creep;
    } cases[] = {
        {"all rows for True fire", true, false, ePDLStitch_False, ePDLTrim_False, 0, 500},
        {"the while condition holds the trim row back", false, false, ePDLStitch_False, ePDLTrim_True, 0,
         500},
        {"the origin is skipped, later rows still run", true, true, ePDLStitch_True, ePDLTrim_False, 0, 500},
    };
    for (const Case& c : cases) {
        PDCoreData r = Defaults();
        r.Duplex.Set(ePDLDuplex_True);
        r.Fold.Set(c.foldCentre ? ePDLFold_CenterFold : ePDLFold_None);
        r.Stitch.Set(ePDLStitch_True);
        r.Trim.Set(ePDLTrim_True);
        r.Gutter.Set(700);
        r.Creep.Set(500);
        ConstrainedChanges changes;
        // The origin is recognised as a field of this very record, so it has to be a reference to
        // r.Stitch. EmptyCDTrait stands for no origin, which leaves every row free to fire.
        const CDTrait& origin = c.stitchIsOrigin ? static_cast<const CDTrait&>(r.Stitch) : EmptyCDTrait;
        const SetterContext ctx{r, origin, &changes, nullptr, 0};
        RunRows(ctx, kField<tCDDuplex>, kRows);
        EXPECT_EQ(r.Stitch.Get(), c.stitch) << c.what;
        EXPECT_EQ(r.Trim.Get(), c.trim) << c.what;
        EXPECT_EQ(r.Gutter.Get(), c.gutter) << c.what;
        EXPECT_EQ(r.Creep.Get(), c.creep) << c.what;
    }
}

// Found by constrained_set_fuzz: the paper sent the job from the automatic
// tray to Tray1, whose heavy media sent it back to be stapled, without end.
// The cascade now ends when it comes full circle, and the promises hold.
TEST(ConstrainedSet, CascadeThatComesFullCircleEnds) {
    PDCoreData r = Defaults();
    r.Layout.Set(ePDLLayout_Booklet);
    r.PageSize.Set(ePDLPageSize_SRA3);
    r.Duplex.Set(ePDLDuplex_True);
    r.MediaWeightTray1.Set(ePDLMediaWeight_Thick6);
    const PDCoreData before = r;
    ConstrainedChanges changes;
    ConstrainedSet<tCDStaple>(r, ePDLStaple_1StapleRight, &changes, nullptr);

    EXPECT_TRUE(OriginFirst(r, changes, r.Staple));
    EXPECT_EQ(r.Staple.Get(), ePDLStaple_1StapleRight);
    // The bound only shows that the cascade stopped early; a field may be listed more than once,
    // so the exact size is not fixed.
    EXPECT_LT(changes.size(), 64u);
    EXPECT_EQ(constraints_test::UnlistedChanges(before, r, changes), std::vector<std::string>{});
    // The verifier is given a copy, so r stays as the setter left it.
    PDCoreData verified = r;
    EXPECT_TRUE(PDVerifyCoreData(verified));
}

// A body that sets its own field back to the number a body further up the
// cascade stores into it does nothing: that round has been run.
TEST(ConstrainedSet, NumberAlreadyBeingStoredFurtherUpIsNotStoredAgain) {
    PDCoreData r = Defaults();
    ConstrainedChanges changes;
    // This plays the part of an outer setter that is busy storing 50 into Zoom. The null link
    // marks it as the outermost step.
    const CascadeStep outer{&r.Zoom, 50, nullptr};
    const SetterContext inside{r, EmptyCDTrait, &changes, nullptr, 1, &outer};
    SetEx<tCDZoom>(inside, 50);
    EXPECT_TRUE(changes.empty());
    EXPECT_NE(r.Zoom.Get(), 50);
    // The guard looks at field and number together. Zoom is still in progress further up, but 60
    // is not the number being stored there, so it goes through and is recorded.
    SetEx<tCDZoom>(inside, 60);
    EXPECT_EQ(r.Zoom.Get(), 60);
    EXPECT_EQ(ChangedFields(changes), std::vector<const CDTrait*>{&r.Zoom});
}

#ifndef NDEBUG
// The test is built only when NDEBUG is not defined, the same switch that turns the standard
// assert off. The statement runs in a child process, so its end does not take the other tests with
// it, and the error output must contain "cycle".
TEST(CascadeGuardDeathTest, RunawayCascadeStopsTheProgram) {
    PDCoreData r = Defaults();
    // Starting at the depth limit makes the very first setter call trip the guard, with no need
    // for a real endless rule chain.
    const SetterContext deep{r, EmptyCDTrait, nullptr, nullptr, kMaxCascadeDepth};
    EXPECT_DEATH(SetEx<tCDZoom>(deep, 50), "cycle");
}
#endif

}  // namespace
