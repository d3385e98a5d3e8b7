// The application's setters: how each kind of value is stored, what the
// units refuse, and how many setters of each kind there are.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "constraints-cases.h"
#include "settings/rules/rules-app-setters.h"

namespace {

using constraints_test::ChangeNames;

// The leading 1 is the configured flag, the zeros are the units: the equipment is known, and there
// is none.
const PDInstallableOptions kNoUnits{1, 0, 0, 0, 0, 0, 0, 0, 0};

// Returns the field's raw kWidth bytes instead of its Get value, so that byte order, padding and
// terminators can be checked.
template <class T>
std::vector<unsigned char> BytesOf(const PDCoreData& r) {
    const auto* p = reinterpret_cast<const unsigned char*>(&T::In(r));
    return {p, p + T::kWidth};
}

TEST(ApplicationSetters, StoreEachKindAsTheRecordHoldsIt) {
    PDCoreData r = Defaults();
    ConstrainedChanges changes;
    // 300 is 0x012C and is stored with the high byte first.
    SetFeatureUnderUnits<tCDZoom>(r, kNoUnits, 300, changes);
    EXPECT_EQ(BytesOf<tCDZoom>(r), (std::vector<unsigned char>{0x01, 0x2C}));
    SetFeatureUnderUnits<tCDHorizontalShift>(r, kNoUnits, -1, changes);
    EXPECT_EQ(BytesOf<tCDHorizontalShift>(r), (std::vector<unsigned char>{0xFF, 0xFF, 0xFF, 0xFF}));

    // The field is 9 bytes wide, and the last is kept for the terminating zero, so the ninth
    // character is dropped.
    SetFeatureUnderUnits<tCDWaitModeSecurePrintID>(r, kNoUnits, "123456789", changes);
    EXPECT_EQ(BytesOf<tCDWaitModeSecurePrintID>(r),
              (std::vector<unsigned char>{'1', '2', '3', '4', '5', '6', '7', '8', 0}));
    // Written over the longer text on purpose: the rest of the field must be zeroed, or '4' to '8'
    // would remain behind the new text.
    SetFeatureUnderUnits<tCDWaitModeSecurePrintID>(r, kNoUnits, "abc", changes);
    EXPECT_EQ(BytesOf<tCDWaitModeSecurePrintID>(r), (std::vector<unsigned char>{'a', 'b', 'c', 0, 0, 0, 0, 0, 0}));

    // The field's own address: nothing copied, the field still reported.
    const PDCoreData before = r;
    ConstrainedChanges own;
    // Source and destination are the same memory here. The text must survive, and the field must
    // be reported as with any other call.
    SetFeatureUnderUnits<tCDWaitModeSecurePrintID>(r, kNoUnits, r.WaitModeSecurePrintID.text, own);
    EXPECT_TRUE(SameBytes(r, before));
    EXPECT_EQ(ChangeNames(r, own), std::vector<std::string>{"WaitModeSecurePrintID"});

    // The current value still reports its field.
    ConstrainedChanges same;
    // Zoom already holds 300. The list names the field that was set, not only one whose value
    // differs.
    SetFeatureUnderUnits<tCDZoom>(r, kNoUnits, 300, same);
    EXPECT_EQ(ChangeNames(r, same), std::vector<std::string>{"Zoom"});
}

// A refusal leaves the record byte for byte as it was, yet the change list names the field once.
// The lambdas capture nothing and so convert to plain function pointers, which lets one table hold
// setters of different value types.
TEST(ApplicationSetters, AValueTheUnitsRefuseReportsOnlyItsField) {
    const struct {
        const char* what;
        void (*set)(PDCoreData&, ConstrainedChanges&);
        const char* field;
    } cases[] = {
        {"stapling without a stapler",
         [](PDCoreData& r, ConstrainedChanges& c) { SetFeatureUnderUnits<tCDStaple>(r, kNoUnits, 4, c); }, "Staple"},
        {"a spine without a binder",
         [](PDCoreData& r, ConstrainedChanges& c) {
             SetFeatureUnderUnits<tCDPerfectBindTrimSpine>(r, kNoUnits, 30000, c);
         },
         "PerfectBindTrimSpine"},
        {"a binder paper name without a binder",
         [](PDCoreData& r, ConstrainedChanges& c) {
             SetFeatureUnderUnits<tCDPerfectBindPaperName>(r, kNoUnits, "Cover", c);
         },
         "PerfectBindPaperName"},
        {"the page size, which the print dialog owns",
         [](PDCoreData& r, ConstrainedChanges& c) { SetFeatureUnderUnits<tCDPageSize>(r, kNoUnits, 3, c); },
         "PageSize"},
    };
    // Each case starts from a fresh default record and an empty list, so one refusal cannot hide
    // behind another.
    for (const auto& c : cases) {
        PDCoreData r = Defaults();
        ConstrainedChanges changes;
        c.set(r, changes);
        EXPECT_TRUE(SameBytes(r, Defaults())) << c.what;
        EXPECT_EQ(ChangeNames(r, changes), std::vector<std::string>{c.field}) << c.what;
    }

    // The public setter itself appends nothing at all.
    PDCoreData r = Defaults();
    ConstrainedChanges changes;
    // The same refused staple value as in the first case, but with an empty list afterwards. The
    // report seen above therefore comes from SetFeatureUnderUnits.
    ConstrainedSet<tCDStaple>(r, 4, &changes, &kNoUnits);
    EXPECT_TRUE(changes.empty());
}

// The 177 setters of the application's own share by the form of their value
// and whether the units are asked first.
TEST(ApplicationSetters, KindCounts) {
    // The six counts add up to the 177 setters: 95 + 24 + 12 + 2 + 42 + 2. Adding a feature,
    // changing the width of its value or making it depend on the units moves one of them.
    int byteFree = 0, byteLimited = 0, shortFree = 0, shortLimited = 0, otherFree = 0, otherLimited = 0;
    // The lambda runs once for each feature, with the feature's type carried by the tag. A return
    // inside it skips that feature only.
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        using V = typename T::tConstParameter;
        if (kIsPageSetupFeature<T> || std::is_same_v<T, tCDInputSlot> || std::is_same_v<T, tCDBinding>) return;
        const bool limited = kIsUnitLimited<T>;
        // is_arithmetic is false for enumerations and pointers, so such values land in the last
        // branch whatever their size.
        if constexpr (std::is_arithmetic_v<V> && sizeof(V) == 1) {
            (limited ? byteLimited : byteFree)++;
        } else if constexpr (std::is_arithmetic_v<V> && sizeof(V) == 2) {
            (limited ? shortLimited : shortFree)++;
        } else {
            (limited ? otherLimited : otherFree)++;
        }
    });
    EXPECT_EQ(byteFree, 95);
    EXPECT_EQ(byteLimited, 24);
    EXPECT_EQ(shortFree, 12);
    EXPECT_EQ(shortLimited, 2);
    EXPECT_EQ(otherFree, 42);
    EXPECT_EQ(otherLimited, 2);
}

// Pile is switched on although no units are present. Reapplying must leave it on and may report
// only real fields, never the placeholder EmptyCDTrait.
TEST(ApplicationSetters, ReapplyingUnderFewerUnitsReportsWhatChanged) {
    PDCoreData r = Defaults();
    r.Pile.Set(ePDLPile_On);
    ConstrainedChanges changes;
    ReapplyFeatures(r, kNoUnits, changes);
    // A refused value changes nothing here: resets are ApplyInstallableOptions' work.
    EXPECT_EQ(r.Pile.Get(), ePDLPile_On);
    for (const ConstrainedData& c : changes) EXPECT_NE(c.field, &EmptyCDTrait);
}

}  // namespace
