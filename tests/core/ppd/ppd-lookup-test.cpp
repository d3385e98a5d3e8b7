/*
 * Pins down how GetPPDOption turns a field value into the option text of one descriptor entry,
 * plus a flag that tells whether the value was valid. The value can come as a number or
 * enumeration, as a bool or as text, and tables of cases cover these routes. An invalid value
 * gives false together with the option of the default entry. Text and flag are independent: a
 * valid entry can lack an option, and a fallback can have one.
 */
#include "ppd/ppd-lookup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// A result's text for comparisons; "(null)" stands for no option.
std::string Text(const PDPPDOptionResult& result) {
    // A std::string must not be built from a null pointer, so null is mapped first. This also
    // keeps it apart from the empty option of kGaps entry 1, which is a real result.
    return result.first != nullptr ? result.first : "(null)";
}

// A descriptor with a single value, whose default index has bits above the
// low byte that must not count.
const PDLFeature kSingleValue = {
    "JXTest", nullptr, nullptr, kPDLNoText, 1, 0x100, {{kPDLNoText, "Only", "OnlyOption"}}};

// A descriptor whose first entry has no option and whose default is entry 2.
const PDLFeature kGaps = {
    "JXGaps",
    nullptr,
    nullptr,
    kPDLNoText,
    3,
    2,
    {{kPDLNoText, "NoOption", nullptr}, {kPDLNoText, "Empty", ""}, {kPDLNoText, "Last", "Last"}}};

// The signed underlying type lets a case send -1 through the enumeration route, where it must
// count as out of range.
enum class SignedValue : int32_t { Minus = -1 };

TEST(GetPPDOption, ByIndexNamesTheEntryOrFallsBackToTheDefault) {
    struct Case {
        const char* meaning;
        PDPPDOptionResult result;
        const char* option;
        bool valid;
    };
    // The lookups run while this table is built; the loop below just compares. 0x100000001 has 1
    // in its low 32 bits, so cutting it before the range check would wrongly select duplex entry
    // 1. The default index 0x100 of kSingleValue has the low byte 0 and so means entry 0,
    // "OnlyOption".
    const Case cases[] = {
        {"first staple entry", GetPPDOption(sPDLStaple, ePDLStaple_None), "None", true},
        {"last staple entry", GetPPDOption(sPDLStaple, ePDLStaple_2Staple), "2Staple", true},
        {"1Staple has no option of its own", GetPPDOption(sPDLStaple, ePDLStaple_1Staple), "(null)", true},
        {"one past the staples", GetPPDOption(sPDLStaple, static_cast<ePDLStaple>(5)), "None", false},
        {"staple -1 stored in a byte", GetPPDOption(sPDLStaple, static_cast<ePDLStaple>(0xFF)), "None",
         false},
        {"negative enumeration value", GetPPDOption(sPDLStaple, SignedValue::Minus), "None", false},
        {"byte of a record field", GetPPDOption(sPDLInputSlot, static_cast<unsigned char>(3)), "Tray3", true},
        {"invalid input slot: Auto has no option", GetPPDOption(sPDLInputSlot, static_cast<unsigned char>(9)),
         "(null)", false},
        {"any media of tray 4",
         GetPPDOption(sPDLMediaTypeTray4, static_cast<ePDLMediaTypeTray4>(ePDLMediaType_Any)), "NoSet",
         false},
        {"default of a descriptor with a default index", GetPPDOption(sPDLResolution, 200u), "1200dpi",
         false},
        {"32-bit value far out", GetPPDOption(sPDLDuplex, 0x100000001ul), "False", false},
        {"default index reads its low byte", GetPPDOption(kSingleValue, static_cast<unsigned char>(1)),
         "OnlyOption", false},
        {"default entry is entry 2", GetPPDOption(kGaps, static_cast<unsigned char>(3)), "Last", false},
        {"empty option is an option", GetPPDOption(kGaps, static_cast<unsigned char>(1)), "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.result), c.option) << c.meaning;
        EXPECT_EQ(c.result.second, c.valid) << c.meaning;
    }
}

TEST(GetPPDOption, GivesTheDescriptorsOwnTextNotACopy) {
    // EXPECT_EQ on two const char* compares addresses, not characters, so an equal text in another
    // buffer would fail.
    EXPECT_EQ(GetPPDOption(sPDLStaple, ePDLStaple_1StapleLeft).first, sPDLStaple.values[1].option);
    EXPECT_EQ(GetPPDOption(sPDLStaple, static_cast<ePDLStaple>(9)).first, sPDLStaple.values[0].option);
    EXPECT_EQ(GetPPDOption(sPDLToneCurve, "OFF").first, sPDLToneCurve.values[0].option);
}

TEST(GetPPDOption, NumbersWithoutValueListHaveNoOption) {
    // Even 0 is invalid here, because an empty value list has no entry 0 and no default to fall
    // back on.
    for (const unsigned int value : {0u, 1u, 0xFFFFFFFFu}) {
        const PDPPDOptionResult result = GetPPDOption(sPDLAppend, value);
        EXPECT_EQ(result.first, nullptr) << value;
        EXPECT_FALSE(result.second) << value;
    }
}

TEST(GetPPDOption, ByTruthValueNeedsTwoValues) {
    struct Case {
        const char* meaning;
        const PDLFeature& feature;
        bool value;
        const char* option;
        bool valid;
    };
    const Case cases[] = {
        {"offset on", sPDLOffset, true, "True", true},
        {"offset off", sPDLOffset, false, "False", true},
        {"single value, true", sPDLToneCurve, true, "OFF", false},
        {"single value, false", sPDLToneCurve, false, "OFF", false},
        {"no values", sPDLAppend, true, "(null)", false},
    };
    for (const Case& c : cases) {
        const PDPPDOptionResult result = GetPPDOption(c.feature, c.value);
        EXPECT_EQ(Text(result), c.option) << c.meaning;
        EXPECT_EQ(result.second, c.valid) << c.meaning;
    }
}

TEST(GetPPDOption, ByTextMatchesExactlyOrFallsBackToTheDefault) {
    struct Case {
        const char* meaning;
        const PDLFeature& feature;
        const char* text;
        const char* option;
        bool valid;
    };
    // Entry 0 of kGaps has a null option and must be skipped in the comparison: the search for ""
    // passes it and matches entry 1. "NoOption" is the name of entry 0, not its option, so it
    // matches nothing and the default entry 2 gives "Last".
    const Case cases[] = {
        {"exact text", sPDLToneCurve, "OFF", "OFF", true},
        {"other case", sPDLToneCurve, "Off", "OFF", false},
        {"no text", sPDLToneCurve, nullptr, "OFF", false},
        {"prefix only", sPDLToneCurve, "OF", "OFF", false},
        {"later entry", sPDLMediaColorAuto, "Pink", "Pink", true},
        {"empty text matches the empty option", kGaps, "", "", true},
        {"entry without option never matches", kGaps, "NoOption", "Last", false},
        {"descriptor without values", sPDLAppend, "None", "(null)", false},
    };
    for (const Case& c : cases) {
        // The text stays a const char*, so the nullptr case reaches the text lookup as well.
        const PDPPDOptionResult result = GetPPDOption(c.feature, c.text);
        EXPECT_EQ(Text(result), c.option) << c.meaning;
        EXPECT_EQ(result.second, c.valid) << c.meaning;
    }
}

}  // namespace
