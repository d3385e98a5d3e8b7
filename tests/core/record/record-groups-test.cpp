/*
 * Checks that the compile-time groups of record features, the media trays and the tab sets, agree
 * with the record's own feature order. Two helpers collect feature names, one by filtering the
 * whole record with a prefix and one by walking a single group, and the walk tests require both
 * lists to be equal. The visit tests go the other way: a run-time number picks a group, the
 * callback writes through that group's field types into a record, and the named fields are read
 * back. The tests build their own records and share no state.
 */
#include "record/record-groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/record-feature-sets.h"
#include "record/record-layout.h"

namespace {

// Names of the features in record order whose names start with prefix.
std::vector<std::string> FeaturesNamed(const std::string& prefix) {
    std::vector<std::string> names;
    PDForEachFeature([&](auto tag) {
        const std::string name = decltype(tag)::type::kName;
        // Comparing only the first prefix.size() characters makes this a starts-with test. A name
        // shorter than the prefix compares unequal instead of throwing, because compare clamps the
        // length.
        if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
    });
    return names;
}

// Names of Group's features in the order of its walk.
template <class Group>
std::vector<std::string> GroupFeatures() {
    std::vector<std::string> names;
    Group::ForEachFeature([&](auto tag) { names.emplace_back(decltype(tag)::type::kName); });
    return names;
}

// ---- Membership at compile time ---------------------------------------------

template <class Set>
using PageSizeOf = typename Set::PageSize;

static_assert(kPDMediaTrayOf<tCDMediaTypeAuto> == ePDLInputSlot_Auto);
static_assert(kPDMediaTrayOf<tCDMediaColorTray3> == ePDLInputSlot_Tray3);
static_assert(kPDMediaTrayOf<tCDMediaPrepunchedTray8> == ePDLInputSlot_Tray8);
// The tray count doubles as the answer for "belongs to no tray", so a caller must compare with it
// before using the result as a tray number.
static_assert(kPDMediaTrayOf<tCDInputSlot> == kPDMediaTrayCount, "the slot itself is no tray's media");
static_assert(!kPDIsTrayMedia<tCDMediaWeightAuto> && kPDIsTrayMedia<tCDMediaWeightTray1>,
              "only the paper trays' media may say any media");
// Membership is asked for one role at a time: a feature of the same tab set in another role, here
// the height, does not count as the set's page size.
static_assert(kPDIsTabSetMember<tCDTab2PageSize, PageSizeOf> &&
              !kPDIsTabSetMember<tCDTab2Height, PageSizeOf>);
static_assert(!kPDIsTabSetMember<tCDPageSize, PageSizeOf>);

// ---- Media trays ------------------------------------------------------------

TEST(MediaTrays, WalkEveryMediaFeatureOnceInRecordOrder) {
    // The automatic tray first, then Tray1 to Tray8, each with its four.
    std::vector<std::string> walked;
    std::vector<unsigned> numbers;
    PDForEachMediaTray([&](auto tray) {
        using Tray = decltype(tray);
        numbers.push_back(Tray::kNumber);
        for (const std::string& name : GroupFeatures<Tray>()) {
            // Each feature name must end in its tray's name, as MediaWeightTray5 ends in Tray5.
            // The subtraction needs a feature name at least as long as the tray name, otherwise
            // the unsigned result wraps and substr throws.
            EXPECT_EQ(name.substr(name.size() - std::string(Tray::kName).size()), Tray::kName) << name;
            walked.push_back(name);
        }
    });
    // Comparing whole vectors catches a feature that is left out, walked twice or out of order.
    EXPECT_EQ(walked, FeaturesNamed("Media"));
    EXPECT_EQ(numbers, (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    std::vector<unsigned> paper;
    PDForEachPaperTray([&](auto tray) { paper.push_back(decltype(tray)::kNumber); });
    EXPECT_EQ(paper, (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(MediaTrays, VisitByNumberReachesThatTraysFields) {
    PDCoreData record;
    for (unsigned n = 0; n < kPDMediaTrayCount; ++n) {
        // Each tray gets its number plus one, so that even tray 0 receives a value that differs
        // from the record's zero start: the automatic tray holds 1, Tray5 holds 6 and Tray8 holds
        // 9.
        PDVisitMediaTray(
            n, [&](auto tray) { decltype(tray)::Weight::In(record).Set(static_cast<uint8_t>(n + 1)); });
    }
    EXPECT_EQ(record.MediaWeightAuto.Get(), 1u);
    EXPECT_EQ(record.MediaWeightTray5.Get(), 6u);
    EXPECT_EQ(record.MediaWeightTray8.Get(), 9u);

    // A number beyond the trays reaches none.
    for (const unsigned beyond : {9u, 15u, 255u}) {
        bool called = false;
        EXPECT_FALSE(PDVisitMediaTray(beyond, [&](auto) { called = true; })) << beyond;
        EXPECT_FALSE(called) << beyond;
    }
}

// Membership is decided by where a field lies in the record, so the same kind of medium in the
// neighbouring tray is refused, and so is the input slot for the automatic tray.
TEST(MediaTrays, KnowTheirFieldsByAddress) {
    const PDCoreData record;
    EXPECT_TRUE(PDIsGroupField<PDMediaTray<3>>(record, record.MediaPrepunchedTray3));
    EXPECT_FALSE(PDIsGroupField<PDMediaTray<3>>(record, record.MediaPrepunchedTray4));
    EXPECT_FALSE(PDIsGroupField<PDAutoTray>(record, record.InputSlot));
}

// ---- Tab sets ---------------------------------------------------------------

TEST(TabSets, WalkEveryFeatureOfTheirKindInRecordOrder) {
    std::vector<std::string> tab1;
    std::vector<std::string> tab2;
    PDForEachTabSet([&](auto set) {
        using Set = decltype(set);
        (Set::kNumber == ePDLTPPSTabType_Tab1 ? tab1 : tab2) = GroupFeatures<Set>();
    });
    // The ternary above sends any set other than Tab1 to tab2 and assigns instead of appending, so
    // these two comparisons cover one complete walk for each set.
    EXPECT_EQ(tab1, FeaturesNamed("Tab1"));
    EXPECT_EQ(tab2, FeaturesNamed("Tab2"));
}

TEST(TabSets, AreParallelMemberByMember) {
    // The same member of both sets has the same kind and width, so that code
    // written for one set serves the other.
    std::vector<std::string> shapes[kPDTabSetCount];
    PDForEachTabSet([&](auto set) {
        using Set = decltype(set);
        Set::ForEachFeature([&](auto tag) {
            using T = typename decltype(tag)::type;
            // Dropping the first four characters removes "Tab1" or "Tab2", so Tab1NumOfTabs and
            // Tab2NumOfTabs both become NumOfTabs and only a real difference in member, kind or
            // width shows. Set::kNumber is used as an array index and must therefore stay below
            // kPDTabSetCount.
            shapes[Set::kNumber].push_back(std::string(T::kName).substr(4) + "/" +
                                           std::to_string(static_cast<int>(T::kKind)) + "/" +
                                           std::to_string(T::kWidth));
        });
    });
    EXPECT_EQ(shapes[0], shapes[1]);
}

TEST(TabSets, VisitByKindReachesThatSetsFields) {
    PDCoreData record;
    EXPECT_TRUE(
        PDVisitTabSet(ePDLTPPSTabType_Tab2, [&](auto set) { decltype(set)::NumOfTabs::In(record).Set(9); }));
    EXPECT_EQ(record.Tab2NumOfTabs.Get(), 9u);
    // The first set must still hold zero, which shows that the write reached the second set alone.
    EXPECT_EQ(record.Tab1NumOfTabs.Get(), 0u);

    bool called = false;
    // The count value names no set, so the visit must return false without running the callback.
    EXPECT_FALSE(PDVisitTabSet(ePDLTPPSTabType_Count, [&](auto) { called = true; }));
    EXPECT_FALSE(called);
}

}  // namespace
