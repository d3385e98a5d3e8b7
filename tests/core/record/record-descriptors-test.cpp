// What the descriptors say about each feature's values, limits and texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "record/record-layout.h"

namespace {

// Null becomes "<null>", so names and options can be compared without reading through a null
// pointer. Two nulls compare equal, while null stays distinct from an empty text.
std::string Str(const char* s) { return s ? s : "<null>"; }

// Covers each feature whose descriptor is a PDLFeature. For ranges and texts the `if constexpr`
// drops the body at compile time, so their descriptors need not have count or values.
TEST(RecordDescriptors, EveryValueListIsWellFormed) {
    PDForEachFeature([](auto tag) {
        using T = typename decltype(tag)::type;
        if constexpr (std::is_same_v<typename T::tDescriptor, PDLFeature>) {
            const PDLFeature& d = T::Descriptor();
            // ASSERT, because the loops below index values by count and a too large count would
            // read past the array. It leaves only this lambda call, not the whole test.
            ASSERT_LE(d.count, kPDLMaxValues) << T::kName;
            EXPECT_EQ(d.reserved1, nullptr) << T::kName;
            EXPECT_EQ(d.reserved2, nullptr) << T::kName;
            // An empty list has no valid index: with count 0 an unsigned default could never be
            // less than the count.
            if (d.count > 0) {
                EXPECT_LT(d.defaultIndex, d.count) << T::kName;
            }
            for (uint32_t i = 0; i < d.count; ++i)
                EXPECT_NE(d.values[i].name, nullptr) << T::kName << " " << i;
            // Entries past the count stay zero, except the "no text" marker of an empty list.
            for (uint32_t i = d.count; i < kPDLMaxValues; ++i) {
                // Entry 0 of an empty list must hold kPDLNoText, its other entries 0. In a list of
                // 35 values, the entries from index 35 on must all hold 0.
                uint32_t text = (d.count == 0 && i == 0) ? kPDLNoText : 0;
                EXPECT_EQ(d.values[i].text, text) << T::kName << " " << i;
                EXPECT_EQ(d.values[i].name, nullptr) << T::kName << " " << i;
                EXPECT_EQ(d.values[i].option, nullptr) << T::kName << " " << i;
            }
        }
    });
}

// Tallies the features by their kKind and compares the tallies with fixed totals, so adding,
// removing or changing the kind of a feature means updating the numbers below.
TEST(RecordDescriptors, KindOfEveryFieldMatchesItsDescriptor) {
    int enums = 0, indices = 0, named = 0, ranges = 0, texts = 0, lists = 0;
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        // There is no default branch: a new kind would go uncounted here and show up only through
        // the totals.
        switch (T::kKind) {
            case PDFieldKind::Enum:
                ++enums;
                break;
            case PDFieldKind::Index:
                ++indices;
                break;
            case PDFieldKind::NamedText:
                ++named;
                break;
            case PDFieldKind::Range:
                ++ranges;
                break;
            case PDFieldKind::Text:
                ++texts;
                break;
            case PDFieldKind::List:
                ++lists;
                break;
        }
    });
    EXPECT_EQ(indices, 3);
    EXPECT_EQ(named, 6);
    EXPECT_EQ(texts, 14);
    EXPECT_EQ(lists, 3);
    EXPECT_EQ(ranges, 37);
    // The remainder is 122. It ties the enums to an overall total of 185, so a feature added
    // without touching these numbers makes a check fail whatever its kind.
    EXPECT_EQ(enums, 185 - 3 - 6 - 14 - 3 - 37);
}

struct ListCase {
    const char* feature;
    // Bound to the descriptor itself, not to a copy, so the checks read the very object the rest
    // of the program uses.
    const PDLFeature& d;
    uint32_t count;
    uint32_t defaultIndex;
    // Null for an empty list, which has no name at its default index.
    const char* defaultName;
};

// Holds the defaults that are not zero, along with a choice of lists whose size matters. JobForm
// is the empty case: ValueName(0) has to give null there, which Str turns into the same "<null>"
// on both sides.
TEST(RecordDescriptors, CountsAndDefaults) {
    const ListCase cases[] = {
        {"PageSize", sPDLPageSize, 35, 1, "A4"},
        {"TargetPaperSize", sPDLTargetPaperSize, 36, 0, "Auto"},
        {"Resolution", sPDLResolution, 2, 1, "1200dpi"},
        {"ScreenFreq", sPDLScreenFreq, 27, 20, "120"},
        {"OtherScreenFreq", sPDLOtherScreenFreq, 27, 18, "100"},
        {"ScreenAngle", sPDLScreenAngle, 12, 3, "45"},
        {"OtherScreenAngle", sPDLOtherScreenAngle, 12, 3, "45"},
        {"ScreenDot", sPDLScreenDot, 21, 10, "Round"},
        {"OtherScreenDot", sPDLOtherScreenDot, 21, 10, "Round"},
        {"ImageProcessing", sPDLImageProcessing, 7, 5, "Normal"},
        {"Tab1Position", sPDLTab1Position, 3, 1, "Center"},
        {"Tab2Position", sPDLTab2Position, 3, 1, "Center"},
        {"OutputBin", sPDLOutputBin, 12, 0, "Auto"},
        {"PerfectBindTray", sPDLPerfectBindTray, 14, 0, "Tray1"},
        {"MediaWeightTray8", sPDLMediaWeightTray8, 11, 0, "NoSet"},
        {"Fold", sPDLFold, 10, 0, "None"},
        {"ToneCurve", sPDLToneCurve, 1, 0, "Off"},
        {"JobForm", sPDLJobForm, 0, 0, nullptr},
    };
    for (const ListCase& c : cases) {
        EXPECT_EQ(c.d.count, c.count) << c.feature;
        EXPECT_EQ(c.d.defaultIndex, c.defaultIndex) << c.feature;
        // Looks up the name through the index, so reordering a list fails even if count and index
        // stay the same: index 1 of PageSize must still read "A4".
        EXPECT_EQ(Str(c.d.ValueName(c.d.defaultIndex)), Str(c.defaultName)) << c.feature;
    }
}

// Complements CountsAndDefaults: the names below are the rows there with a non-zero default, and
// every other list must default to 0. A feature given a non-zero default belongs in both places.
TEST(RecordDescriptors, EveryOtherListDefaultsToItsFirstValue) {
    const char* nonZero[] = {"PageSize",        "Resolution",       "ScreenFreq",  "OtherScreenFreq",
                             "ScreenAngle",     "OtherScreenAngle", "ScreenDot",   "OtherScreenDot",
                             "ImageProcessing", "Tab1Position",     "Tab2Position"};
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if constexpr (std::is_same_v<typename T::tDescriptor, PDLFeature>) {
            bool listed = false;
            // Compares the characters, since equal string literals need not share an address. A
            // misspelled name exempts nothing, so its feature then fails the zero check.
            for (const char* n : nonZero) listed = listed || std::strcmp(n, T::kName) == 0;
            if (!listed) {
                EXPECT_EQ(T::Descriptor().defaultIndex, 0u) << T::kName;
            }
        }
    });
}

struct OptionCase {
    const char* what;
    const PDLFeature& d;
    uint32_t index;
    // Compared as it stands, without Str, so a missing name is written as "<null>" in the table.
    const char* name;
    const char* option;  // null: no option
};

// A value's index, name and option are three separate things: index 2 of NUpCount is named "4",
// and index 1 of FaceUp's neighbour Nto1 is named "True" but sends "On". A null option means none
// exists, whereas "" is an option with empty text. In the last row index 35 lies just past the 35
// page sizes, so both lookups must give null.
TEST(RecordDescriptors, ValueNamesAndPpdOptions) {
    const OptionCase cases[] = {
        {"NUpCount 1 sends None", sPDLNUpCount, ePDLNUpCount_1, "1", "None"},
        {"NUpCount names are not numbers", sPDLNUpCount, 2, "4", "4"},
        {"TargetPaperSize Auto sends None", sPDLTargetPaperSize, ePDLTargetPaperSize_Auto, "Auto", "None"},
        {"WaitMode SecurePrint sends None", sPDLWaitMode, 5, "SecurePrint", "None"},
        {"WaitMode ProofMode1st", sPDLWaitMode, 2, "ProofMode1st", "Proof1stSheet"},
        {"Staple 1Staple has no option", sPDLStaple, ePDLStaple_1Staple, "1Staple", nullptr},
        {"Staple 1StapleLeft", sPDLStaple, ePDLStaple_1StapleLeft, "1StapleLeft", "1Staple(Left)"},
        {"InputSlot Auto has no option", sPDLInputSlot, ePDLInputSlot_Auto, "Auto", nullptr},
        {"InputSlot Tray8", sPDLInputSlot, ePDLInputSlot_Tray8, "Tray8", "Tray8"},
        {"PageSize B4", sPDLPageSize, ePDLPageSize_B4, "B4", "JVB4"},
        {"PageSize 825x13", sPDLPageSize, ePDLPageSize_825x13, "825x13", "8.25x13"},
        {"PageSize 16K is last", sPDLPageSize, 34, "16K", "16K"},
        {"TargetPaperSize 8125x1325", sPDLTargetPaperSize, ePDLTargetPaperSize_8125x1325, "8125x1325",
         "8.125x13.25"},
        {"FaceUp False", sPDLFaceUp, 0, "False", "FaceDown"},
        {"Binding Top", sPDLBinding, ePDLBinding_Top, "Top", "TopBinding"},
        {"Nto1 True", sPDLNto1, 1, "True", "On"},
        {"ImageShiftType DriverSettings", sPDLImageShiftType, 2, "DriverSettings", "False"},
        {"PerfectBindMode 3In1", sPDLPerfectBindMode, 4, "3In1", "3in1"},
        {"CopyProtection True", sPDLCopyProtection, 1, "True", "On"},
        {"Fold has no options", sPDLFold, 1, "CenterFold", nullptr},
        {"paper name defaults to an empty text", sPDLInputSlotPaperName, 0, "None", ""},
        {"tone curve defaults to OFF", sPDLToneCurve, 0, "Off", "OFF"},
        {"past the list", sPDLPageSize, ePDLPageSize_Custom, "<null>", nullptr},
    };
    for (const OptionCase& c : cases) {
        EXPECT_EQ(Str(c.d.ValueName(c.index)), c.name) << c.what;
        EXPECT_EQ(Str(c.d.Option(c.index)), Str(c.option)) << c.what;
    }
}

// These enumerators stand for choices that have no list entry. PageSize has 35 values at 0 to 34,
// so Custom is 35; TargetPaperSize has 36, so its Custom is 36. Adding a value to either list
// moves its Custom along.
TEST(RecordDescriptors, CustomAndAnyIndicesLiePastTheirLists) {
    EXPECT_EQ(ePDLPageSize_Custom, 35);
    EXPECT_EQ(ePDLTargetPaperSize_Custom, 36);
    EXPECT_EQ(ePDLMediaType_Any, 8);
    EXPECT_EQ(ePDLMediaWeight_Any, 11);
    EXPECT_EQ(ePDLMediaColor_Any, 7);
    EXPECT_EQ(ePDLMediaPrepunched_Any, 2);
    // The index equals the count, so the lookup must answer with the marker rather than with a
    // neighbouring entry's text.
    EXPECT_EQ(sPDLPageSize.ValueText(ePDLPageSize_Custom), kPDLNoText);
}

// Text ids can't be computed from the index: PageSize starts at 77, yet entry 3 is 81, not 80, and
// entry 34 is 114, not 111. Checking several positions catches a shift that begins in the middle
// of a list.
TEST(RecordDescriptors, TextIdsFollowTheirLists) {
    EXPECT_EQ(sPDLPageSize.title, 75u);
    EXPECT_EQ(sPDLPageSize.values[0].text, 77u);
    EXPECT_EQ(sPDLPageSize.values[3].text, 81u);
    EXPECT_EQ(sPDLPageSize.values[34].text, 114u);
    EXPECT_EQ(sPDLTargetPaperSize.values[0].text, 153u);
    EXPECT_EQ(sPDLRevSide2RR.values[1].text, 575u);
    EXPECT_EQ(sPDLDuplex.values[1].text, kPDLNoText) << "values without a text say so";
    EXPECT_EQ(sPDLMediaTypeAuto.title, kPDLNoText);
    // Reads the entry directly although the count is 0, because an empty list keeps its marker
    // there.
    EXPECT_EQ(sPDLJobForm.values[0].text, kPDLNoText);
    // The keyword may differ from the feature's own name, and it is null where a feature has none,
    // as with Fold below.
    EXPECT_EQ(Str(sPDLFaceUp.keyword), "JXOutputOrder");
    EXPECT_EQ(sPDLFold.keyword, nullptr);
}

// Both signs matter. The page count must accept 4294967295, which a signed 32-bit comparison would
// take for -1, and Creep must reject -1, which an unsigned comparison would take for a huge
// number.
TEST(RecordDescriptors, Ranges) {
    EXPECT_TRUE(sPDLJobFormPageCount.Contains(0));
    EXPECT_TRUE(sPDLJobFormPageCount.Contains(4294967295uL));
    EXPECT_EQ(sPDLGutter.minimum, -635000L);
    // Scale and divisor are pinned separately, so changing both while keeping their ratio still
    // fails.
    EXPECT_EQ(sPDLGutter.scale, 1000u);
    EXPECT_EQ(sPDLGutter.divisor, 2540u);
    EXPECT_FALSE(sPDLCreep.Contains(-1));
    EXPECT_EQ(sPDLZoom.defaultValue, 100uL);
    EXPECT_EQ(sPDLTab1Height.defaultValue, 102362uL);
    EXPECT_EQ(sPDLOffsetPagesCount.maximum, 65535uL);
    EXPECT_EQ(sPDLTab1FontSize.divisor, 10u);
}

// A null default means there is no default text, which differs from a default such as "0". The
// largest 32-bit value as maxLength belongs to a text whose default is null.
TEST(RecordDescriptors, Texts) {
    EXPECT_EQ(Str(sPDLUserAuthentificationUserName.defaultText), "NoName");
    EXPECT_EQ(sPDLUserAuthentificationUserName.maxLength, 64u);
    EXPECT_EQ(Str(sPDLTab1FontName.defaultText), "ArialMT");
    EXPECT_EQ(Str(sPDLOutputMethodUserboxNumber.defaultText), "0");
    EXPECT_EQ(sPDLPageSizeName.defaultText, nullptr);
    EXPECT_EQ(sPDLPageSizeName.maxLength, 0xFFFFFFFFu);
    EXPECT_EQ(sPDLPageSpecificForms.maxLength, 2549u);
    EXPECT_EQ(sPDLAccountTrackDepartmentName.flag, 0u);
    // The three passwords share one build setting.
    ASSERT_NE(sPDLWaitModePassword.defaultText, nullptr);
    // The value itself is not spelled out, so a build with another setting still passes as long as
    // the three stay equal and non-empty. The ASSERT above keeps strlen from running on null.
    EXPECT_STREQ(sPDLWaitModePassword.defaultText, sPDLAccountTrackPassword.defaultText);
    EXPECT_STREQ(sPDLWaitModePassword.defaultText, sPDLUserAuthentificationPassword.defaultText);
    EXPECT_GT(std::strlen(sPDLWaitModePassword.defaultText), 0u);
}

}  // namespace

namespace {

// Uses the same row type and null convention as ValueNamesAndPpdOptions. Options can't be derived
// from names by swapping underscores for hyphens: VC_312 goes with VC-311, so each string needs
// its own expectation.
TEST(RecordDescriptors, DescriptorsOutsideTheRecord) {
    const OptionCase cases[] = {
        {"stapler option differs from its name", sPDLStapler, 1, "WT_331", "WT-313"},
        {"binder", sPDLBinder, 1, "VC_312", "VC-311"},
        {"saddle stitcher", sPDLSaddleStitcher, 1, "YE_316", "YE-311"},
        {"stacker", sPDLStacker, 1, "QT_315", "QT-311"},
        {"multi folder", sPDLMultiFolder, 1, "ZH_313_3", "ZH-311-3"},
        {"language English", sPDLLanguage, ePDLLanguage_USEnglish, "USEnglish", "English"},
        {"language Traditional Chinese", sPDLLanguage, ePDLLanguage_TraditionalChinese, "TraditionalChinese",
         "TradChinese"},
        {"page-specific staple lists 2Staple before 1Staple", sPDLPPSStaple, 4, "2Staple", nullptr},
        {"new page-specific paper name is empty", sPDLPPSPaperName, 0, "None", ""},
        {"composite fold", sPDLPPDFold, ePDLPPDFold_MultiCenterFoldTrim, "MultiCenterFoldTrim",
         "MultiCenterFoldTrim"},
    };
    for (const OptionCase& c : cases) {
        EXPECT_EQ(Str(c.d.ValueName(c.index)), c.name) << c.what;
        EXPECT_EQ(Str(c.d.Option(c.index)), Str(c.option)) << c.what;
    }
    EXPECT_EQ(sPDLLanguage.values[ePDLLanguage_Japanese].text, 5u);
    EXPECT_EQ(sPDLPPDFold.count, 19u);
    EXPECT_EQ(sPDLPPSSource.count, 14u);
    EXPECT_EQ(sPDLTPPSInsertions.maximum, 100uL);
    EXPECT_EQ(sPDLTPPSTabText.maxLength, 1000u);
    EXPECT_EQ(sPDLTrue, "True");
    EXPECT_EQ(sPDLFalse, "False");
}

}  // namespace
