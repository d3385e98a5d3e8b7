/*
 * Checks how tray, media and binding settings are turned into the values that other code works
 * with. The tray settings number the same trays differently, so the first tests map each of them
 * onto one common set of codes. The media tests store different media for every tray in a record
 * built by a fixture and read them back by input slot. The remaining tests need no record: they
 * pass binding, staple, punch and count values straight to the functions and compare the answers,
 * with values outside the enumerations among them.
 */
#include "record/record-trays.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "record/record-layout.h"

namespace {

// ---- Tray codes -------------------------------------------------------------

// One value of a tray setting and the tray code it must give.
template <class E>
struct TrayCase {
    // A plain int, so that a list can also hold values the enumeration does not name, such as 255.
    int value;
    uint32_t code;
};

// E is deduced from the array; TrayCase carries it for that purpose and has no member of that
// type. The cast back to E then picks the PDConvertTray that belongs to the setting.
template <class E, std::size_t N>
void ExpectTrayCodes(const char* list, const TrayCase<E> (&cases)[N]) {
    for (const auto& c : cases) {
        EXPECT_EQ(PDConvertTray(static_cast<E>(c.value)), c.code) << list << " value " << c.value;
    }
}

TEST(ConvertTray, EverySettingMapsItsValuesOntoTheCommonCodes) {
    // Like the lists below, this one takes the ends of the valid range and a value just past it.
    // Valid input slots keep their number, and anything beyond gives 15.
    const TrayCase<ePDLInputSlot> inputSlot[] = {{0, 0}, {1, 1}, {8, 8}, {9, 15}, {255, 15}};
    ExpectTrayCodes("InputSlot", inputSlot);

    const TrayCase<ePDLPPSSource> ppsSource[] = {{0, 0}, {8, 8}, {9, 9}, {13, 13}, {14, 15}};
    ExpectTrayCodes("PPSSource", ppsSource);

    // This setting has no automatic entry and starts at 0 with Tray1, so each value gives a code
    // one higher: 7 gives 8 and 12 gives 13.
    const TrayCase<ePDLPerfectBindTray> perfectBind[] = {
        {0, 1}, {7, 8}, {8, 9}, {12, 13}, {13, 14}, {14, 15},
    };
    ExpectTrayCodes("PerfectBindTray", perfectBind);

    // Two entries stand before Tray1 here, so the trays move down by one: 2 gives 1 and 9 gives 8.
    // Value 1 is the automatic choice with code 0, and value 0 gives 15.
    const TrayCase<ePDLHeaderPage> headerPage[] = {{0, 15}, {1, 0}, {2, 1}, {9, 8}, {10, 15}};
    ExpectTrayCodes("HeaderPage", headerPage);

    const TrayCase<ePDLFrontCoverTray> frontCover[] = {{0, 15}, {1, 1}, {8, 8}, {9, 15}};
    ExpectTrayCodes("FrontCoverTray", frontCover);

    const TrayCase<ePDLBackCoverTray> backCover[] = {{0, 15}, {1, 1}, {8, 8}, {9, 15}};
    ExpectTrayCodes("BackCoverTray", backCover);

    // Only post-inserter trays occur here, and their codes follow those of the eight ordinary
    // trays: value 1 gives 9 and value 5 gives 13, an offset of 8.
    const TrayCase<ePDLPIFrontCoverTray> piFrontCover[] = {{0, 15}, {1, 9}, {2, 10}, {5, 13}, {6, 15}};
    ExpectTrayCodes("PIFrontCoverTray", piFrontCover);

    const TrayCase<ePDLPIBackCoverTray> piBackCover[] = {{0, 15}, {1, 9}, {5, 13}, {6, 15}};
    ExpectTrayCodes("PIBackCoverTray", piBackCover);

    // Tab trays start at 0 with Tray1, so 7 is the last valid value and gives 8, while 8 is
    // already past the end.
    const TrayCase<ePDLTab1Tray> tab1[] = {{0, 1}, {7, 8}, {8, 15}};
    ExpectTrayCodes("Tab1Tray", tab1);

    const TrayCase<ePDLTab2Tray> tab2[] = {{0, 1}, {7, 8}, {8, 15}};
    ExpectTrayCodes("Tab2Tray", tab2);
}

TEST(ConvertTray, OnePhysicalTrayHasOneCodeInEverySetting) {
    // Tray1 under its seven different indices
    EXPECT_EQ(PDConvertTray(ePDLInputSlot_Tray1), ePDLTrayCode_Tray1);
    // Uses the named enumerators where the test above uses numbers, so a renumbered enumeration
    // shows here even if the conversion itself is untouched.
    EXPECT_EQ(PDConvertTray(ePDLPPSSource_Tray1), ePDLTrayCode_Tray1);
    EXPECT_EQ(PDConvertTray(ePDLPerfectBindTray_Tray1), ePDLTrayCode_Tray1);
    EXPECT_EQ(PDConvertTray(ePDLHeaderPage_Tray1), ePDLTrayCode_Tray1);
    EXPECT_EQ(PDConvertTray(ePDLFrontCoverTray_Tray1), ePDLTrayCode_Tray1);
    EXPECT_EQ(PDConvertTray(ePDLBackCoverTray_Tray1), ePDLTrayCode_Tray1);
    EXPECT_EQ(PDConvertTray(ePDLTabTray_Tray1), ePDLTrayCode_Tray1);

    // The post-inserter's first tray under three
    EXPECT_EQ(PDConvertTray(ePDLPerfectBindTray_PITray1), ePDLTrayCode_PITray1);
    EXPECT_EQ(PDConvertTray(ePDLPPSSource_PITray1), ePDLTrayCode_PITray1);
    EXPECT_EQ(PDConvertTray(ePDLPIFrontCoverTray_PITray1), ePDLTrayCode_PITray1);

    // Automatic selection, and no tray
    EXPECT_EQ(PDConvertTray(ePDLInputSlot_Auto), PDConvertTray(ePDLHeaderPage_Auto));
    EXPECT_EQ(PDConvertTray(ePDLHeaderPage_Off), ePDLTrayCode_None);
    EXPECT_EQ(PDConvertTray(ePDLPIBackCoverTray_None), ePDLTrayCode_None);
}

// ---- Media ------------------------------------------------------------------

TEST(MediaData, MadeWithoutValuesMatchesAnyMedia) {
    // The members must start at these values and not at 0, because 0 can be a stored value in its
    // own right, as the type of Tray8 below shows.
    const PDMediaData any;
    EXPECT_EQ(any.type, 8u);
    EXPECT_EQ(any.weight, 11u);
    EXPECT_EQ(any.color, 7u);
    EXPECT_EQ(any.prepunched, 2u);
}

// Stores media into the four fields of one tray.
template <class TType, class TWeight, class TColor, class TPrepunched>
void StoreMedia(PDCoreData& record, const PDMediaData& media) {
    // Each template argument names one field, and In gives that field in the record. The media
    // members are wider than the one-byte fields, hence the casts; the largest value used in this
    // file is 11, so nothing is cut off.
    TType::In(record).Set(static_cast<uint8_t>(media.type));
    TWeight::In(record).Set(static_cast<uint8_t>(media.weight));
    TColor::In(record).Set(static_cast<uint8_t>(media.color));
    TPrepunched::In(record).Set(static_cast<uint8_t>(media.prepunched));
}

// A record whose automatic tray and Tray1 ... Tray8 each hold different
// media, so that reading the wrong tray or the wrong field shows. Tray n
// holds kTrayMedia[n].
class MediaDataTest : public ::testing::Test {
protected:
    // The index is the input slot number, with 0 for automatic. The order has to match the list of
    // store functions in the constructor, which pairs the two by position.
    static constexpr PDMediaData kTrayMedia[] = {
        {1, 2, 3, 0},   // Auto
        {2, 3, 4, 1},   // Tray1
        {3, 4, 5, 0},   // Tray2
        {4, 5, 6, 1},   // Tray3
        {5, 6, 1, 0},   // Tray4
        {6, 7, 2, 1},   // Tray5
        {7, 8, 3, 0},   // Tray6
        {8, 11, 7, 2},  // Tray7: any media
        {0, 10, 0, 1},  // Tray8
    };

    MediaDataTest() {
        using Store = void (*)(PDCoreData&, const PDMediaData&);
        // The fields of each tray are separate types, so a loop cannot pick them by number. This
        // list holds one instantiation per tray and makes them reachable by index.
        const Store stores[] = {
            &StoreMedia<tCDMediaTypeAuto, tCDMediaWeightAuto, tCDMediaColorAuto, tCDMediaPrepunchedAuto>,
            &StoreMedia<tCDMediaTypeTray1, tCDMediaWeightTray1, tCDMediaColorTray1, tCDMediaPrepunchedTray1>,
            &StoreMedia<tCDMediaTypeTray2, tCDMediaWeightTray2, tCDMediaColorTray2, tCDMediaPrepunchedTray2>,
            &StoreMedia<tCDMediaTypeTray3, tCDMediaWeightTray3, tCDMediaColorTray3, tCDMediaPrepunchedTray3>,
            &StoreMedia<tCDMediaTypeTray4, tCDMediaWeightTray4, tCDMediaColorTray4, tCDMediaPrepunchedTray4>,
            &StoreMedia<tCDMediaTypeTray5, tCDMediaWeightTray5, tCDMediaColorTray5, tCDMediaPrepunchedTray5>,
            &StoreMedia<tCDMediaTypeTray6, tCDMediaWeightTray6, tCDMediaColorTray6, tCDMediaPrepunchedTray6>,
            &StoreMedia<tCDMediaTypeTray7, tCDMediaWeightTray7, tCDMediaColorTray7, tCDMediaPrepunchedTray7>,
            &StoreMedia<tCDMediaTypeTray8, tCDMediaWeightTray8, tCDMediaColorTray8, tCDMediaPrepunchedTray8>,
        };
        // The bound comes from this list, so kTrayMedia needs at least as many rows.
        for (std::size_t tray = 0; tray < std::size(stores); ++tray) {
            stores[tray](record, kTrayMedia[tray]);
        }
    }

    // Expects the media of slot to be the ones stored in tray.
    void ExpectSlotReadsTray(int slot, int tray) const {
        // Takes an int and casts it, so that tests can pass slots the enumeration does not name.
        const PDMediaData media = PDGetMediaData(static_cast<ePDLInputSlot>(slot), record);
        const PDMediaData& stored = kTrayMedia[tray];
        EXPECT_EQ(media.type, stored.type) << "slot " << slot;
        EXPECT_EQ(media.weight, stored.weight) << "slot " << slot;
        EXPECT_EQ(media.color, stored.color) << "slot " << slot;
        EXPECT_EQ(media.prepunched, stored.prepunched) << "slot " << slot;
    }

    // GoogleTest builds a new fixture for each test, so a change made to the record in one test
    // cannot reach another.
    PDCoreData record;
};

TEST_F(MediaDataTest, EachTrayGivesItsOwnFourFields) {
    for (int slot = ePDLInputSlot_Auto; slot <= ePDLInputSlot_Tray8; ++slot) {
        // Slot and tray are the same number here, since automatic is 0 and Tray1 to Tray8 are 1 to
        // 8.
        ExpectSlotReadsTray(slot, slot);
    }
}

TEST_F(MediaDataTest, SlotsBeyondTray8GiveTheAutomaticTray) {
    // 9 is the first value after Tray8 and 255 is the largest a byte can hold.
    for (const int slot : {9, 12, 255}) {
        ExpectSlotReadsTray(slot, ePDLInputSlot_Auto);
    }
}

TEST_F(MediaDataTest, StoredAnyValuesComeBackAsStored) {
    // Tray7 stores the "any" values. They must come back unchanged and not be replaced by the
    // media of the automatic tray, which differ in all four members.
    const PDMediaData media = PDGetMediaData(ePDLInputSlot_Tray7, record);
    // The braces turn the enumerator into the unsigned type of the member, so both sides are
    // compared with the same type.
    EXPECT_EQ(media.weight, uint32_t{ePDLMediaWeight_Any});
    EXPECT_EQ(media.prepunched, uint32_t{ePDLMediaPrepunched_Any});
}

// ---- Binding side -----------------------------------------------------------

struct OtherSideCase {
    ePDLBinding binding;
    ePDLStaple staple;
    ePDLImposDir imposDir;
    ePDLBinding expected;
};

TEST(BestOtherBindingSide, SideBindingsTurnToTopAndTopFollowsStapleThenDirection) {
    // The staple is set against the direction to show which comes first: with a top binding, a
    // left staple gives left even for Reverse, which alone would give right. Two staples, a single
    // unplaced staple or none leave it to the direction, Forward to the left and Reverse to the
    // right. The value 7, which is neither left nor right, is handled like top.
    const OtherSideCase cases[] = {
        {ePDLBinding_Left, ePDLStaple_1StapleRight, ePDLImposDir_Reverse, ePDLBinding_Top},
        {ePDLBinding_Right, ePDLStaple_None, ePDLImposDir_Forward, ePDLBinding_Top},
        {ePDLBinding_Top, ePDLStaple_1StapleLeft, ePDLImposDir_Reverse, ePDLBinding_Left},
        {ePDLBinding_Top, ePDLStaple_1StapleRight, ePDLImposDir_Forward, ePDLBinding_Right},
        {ePDLBinding_Top, ePDLStaple_2Staple, ePDLImposDir_Reverse, ePDLBinding_Right},
        {ePDLBinding_Top, ePDLStaple_1Staple, ePDLImposDir_Forward, ePDLBinding_Left},
        {ePDLBinding_Top, ePDLStaple_None, ePDLImposDir_Forward, ePDLBinding_Left},
        {static_cast<ePDLBinding>(7), ePDLStaple_None, ePDLImposDir_Reverse, ePDLBinding_Right},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PDGetBestOtherBindingSide(c.binding, c.staple, c.imposDir), c.expected)
            << int{c.binding} << "/" << int{c.staple} << "/" << int{c.imposDir};
    }
}

struct RelevanceCase {
    ePDLStaple staple;
    ePDLPunch punch;
    bool expected;
};

TEST(BindingRelevance, TwoStaplesOrAnyPunchingMakeTheSideMatter) {
    // A single staple does not make the side matter, wherever it sits. Two staples or any punching
    // are each enough alone, and the last case shows that punching still counts next to a single
    // staple.
    const RelevanceCase cases[] = {
        {ePDLStaple_None, ePDLPunch_None, false},
        {ePDLStaple_1StapleLeft, ePDLPunch_None, false},
        {ePDLStaple_1StapleRight, ePDLPunch_None, false},
        {ePDLStaple_1Staple, ePDLPunch_None, false},
        {ePDLStaple_2Staple, ePDLPunch_None, true},
        {ePDLStaple_None, ePDLPunch_3holes, true},
        {ePDLStaple_1StapleLeft, ePDLPunch_GBCStreampunch, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PDGetBindingRelevance(c.staple, c.punch), c.expected)
            << int{c.staple} << "/" << int{c.punch};
    }
}

TEST(CountCompare, IsTrueExactlyForTwoWhateverTheFlag) {
    // The count 2 is tried with both flag values, then its neighbours 1 and 3 and also 0, so a
    // comparison such as "at least two" would fail.
    EXPECT_TRUE(CountCompare(false, 2));
    EXPECT_TRUE(CountCompare(true, 2));
    EXPECT_FALSE(CountCompare(true, 3));
    EXPECT_FALSE(CountCompare(false, 1));
    EXPECT_FALSE(CountCompare(true, 0));
}

}  // namespace
