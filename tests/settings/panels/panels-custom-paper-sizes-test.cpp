// The custom-paper dialog's decisions without a display: the four units,
// the range and size texts a user reads in each, and which names a new
// custom paper may take.
#include <gtest/gtest.h>

#include <cstring>
#include <list>

#include "record/record-descriptors.h"
#include "settings/panels/panels-custom-paper-sizes.h"

namespace {

// Calls the dialog's helper functions directly and compares their results with tables of literal
// values. Lengths are whole numbers of 5,000 to the millimetre, so 475000 is 95.0 mm. The format
// looked up for a unit is what turns such a length into range or size text, so a wrong format also
// shows up in the text tests. The name rule is checked separately, against a paper list built in
// memory. The tests share no changing state and can run in any order.
constexpr uint32_t kMm = kCustomPaperUnitsPerMm;

TEST(CustomPaperUnits, FormatsOfTheFourUnits) {
    struct Case {
        int32_t unit;
        CustomPaperUnitFormat format;
        int32_t textId;
    };
    // A point is 1,763.89 units rounded half up; a value outside the four
    // units reads as millimetres.
    const Case cases[] = {
        {CustomPaperMillimetre, {1, 1, 5000, 10}, 375}, {CustomPaperCentimetre, {2, 2, 50000, 100}, 538},
        {CustomPaperInch, {2, 3, 127000, 100}, 376},   {CustomPaperPoint, {0, 0, 1764, 1}, 539},
        {0, {1, 1, 5000, 10}, 375},                    {5, {1, 1, 5000, 10}, 375},
    };
    for (const Case& c : cases) {
        // The lookup has to give a usable format for unknown values too, since the result is read
        // without a check.
        const CustomPaperUnitFormat& f = GetCustomPaperUnitFormat(c.unit);
        EXPECT_EQ(f.minDecimals, c.format.minDecimals) << c.unit;
        EXPECT_EQ(f.maxDecimals, c.format.maxDecimals) << c.unit;
        EXPECT_EQ(f.unitsPerShownUnit, c.format.unitsPerShownUnit) << c.unit;
        EXPECT_EQ(f.stepsPerShownUnit, c.format.stepsPerShownUnit) << c.unit;
        EXPECT_EQ(CustomPaperUnitTextId(c.unit), c.textId) << c.unit;
    }
}

TEST(CustomPaperUnits, RangeTextsOfTheLimitsInEveryUnit) {
    struct Case {
        int32_t unit;
        const char* width;
        const char* height;
    };
    const Case cases[] = {
        {CustomPaperMillimetre, " [95.0\u2026324.0]", " [133.0\u2026463.2]"},
        {CustomPaperCentimetre, " [9.50\u202632.40]", " [13.30\u202646.32]"},
        {CustomPaperInch, " [3.74\u202612.756]", " [5.236\u202618.236]"},
        {CustomPaperPoint, " [269\u2026918]", " [377\u20261313]"},
    };
    const PDExtent minimum = PDGetMinimumCustomPaperSize(kMm);
    const PDExtent maximum = PDGetMaximumCustomPaperSize(kMm);
    // These two pin the limits themselves, so a changed limit is told apart from a changed format:
    // 475000 / 5000 is 95.0 mm and 2316000 / 5000 is 463.2 mm.
    EXPECT_EQ(minimum.width, 475000u);
    EXPECT_EQ(maximum.height, 2316000u);
    for (const Case& c : cases) {
        const CustomPaperUnitFormat& f = GetCustomPaperUnitFormat(c.unit);
        // Values are rounded to the nearest, not cut: 1620000 / 127000 is 12.7559 and reads
        // 12.756. Zeros are dropped only down to the minimum decimals, so 3.740 reads 3.74 while
        // centimetres keep 9.50.
        EXPECT_EQ(FormatCustomPaperRange(minimum.width, maximum.width, f), wxString::FromUTF8(c.width)) << c.unit;
        EXPECT_EQ(FormatCustomPaperRange(minimum.height, maximum.height, f), wxString::FromUTF8(c.height)) << c.unit;
    }
}

TEST(CustomPaperUnits, SizeTextsOfA4AndOfAnOddSize) {
    struct Case {
        const char* meaning;
        uint32_t width, height;
        int32_t unit;
        const char* text;
    };
    // A4's width is 1050000 / 127000 = 8.2677 inches and needs the third decimal, while letter's
    // 1079500 / 127000 is exactly 8.5 and is padded to 8.50.
    const Case cases[] = {
        {"A4 in mm", 210 * kMm, 297 * kMm, CustomPaperMillimetre, "(210.0 x 297.0)"},
        {"A4 in cm", 210 * kMm, 297 * kMm, CustomPaperCentimetre, "(21.00 x 29.70)"},
        {"A4 in inches, three decimals", 210 * kMm, 297 * kMm, CustomPaperInch, "(8.268 x 11.693)"},
        {"A4 in points", 210 * kMm, 297 * kMm, CustomPaperPoint, "(595 x 842)"},
        {"letter in inches keeps two decimals", 1079500, 1397000, CustomPaperInch, "(8.50 x 11.00)"},
        // The text is that of the micrometres the paper is stored with: 0.3 um
        // rounds to 0 and 0.6 um to 1.
        {"below a micrometre", 475001, 475003, CustomPaperMillimetre, "(95.0 x 95.0)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatCustomPaperSize(c.width, c.height, GetCustomPaperUnitFormat(c.unit)), c.text) << c.meaning;
}

TEST(CustomPaperUnits, DefaultSizeIsTheLocalesPageSize) {
    unsigned int width = 0, height = 0;
    // A failed lookup ends the test here, so the default size is never compared with the zeros set
    // above.
    ASSERT_TRUE(PDGetPaperSizeExtensions(PDGetDefaultPageSize(ePDLDefaultRequester_Core), width, height, kMm));
    const PDExtent size = CustomPaperDefaultSize();
    EXPECT_EQ(size.width, width);
    EXPECT_EQ(size.height, height);
}

PDPageSizeData Paper(const char* name, uint32_t pageSize, bool fromEngine) {
    PDPageSizeData paper{};
    paper.pageSize = pageSize;
    paper.fromEngine = fromEngine ? 1 : 0;
    // The copy stops one byte short of the field; as the record starts zeroed, the name stays
    // terminated even when it is cut.
    std::strncpy(paper.name, name, sizeof paper.name - 1);
    return paper;
}

// A name is refused when an entry of exactly that name is a standard size or comes from the
// printer. A custom paper that is not the printer's leaves its name free to use again.
TEST(CustomPaperNames, NamesANewCustomPaperMayTake) {
    // "Shared" is listed as a custom paper before the standard size, so a search that stops at the
    // first match would wrongly allow it. The last name is split before its "e" because a \x
    // escape takes in every hex digit that follows.
    const std::list<PDPageSizeData> papers = {
        Paper("A4", 1, false),
        Paper("Poster", ePDLPageSize_Custom, false),
        Paper("Engine 1", ePDLPageSize_Custom, true),
        Paper("Tabloid", 4, true),
        Paper("Shared", ePDLPageSize_Custom, false),
        Paper("Shared", 2, false),
        Paper("Gr\xc3\xb6\xc3\x9f" "e", 3, false),
    };
    struct Case {
        const char* meaning;
        const char* name;
        bool allowed;
    };
    const Case cases[] = {
        {"an empty name", "", false},
        {"a standard size's name", "A4", false},
        {"the same name in other letter case", "a4", true},
        {"with a trailing blank", "A4 ", true},
        {"an existing custom paper's name", "Poster", true},
        {"a printer paper's name: the printer's entry is never replaced", "Engine 1", false},
        {"a printer paper of a standard size", "Tabloid", false},
        {"a custom paper first, then a standard size of that name", "Shared", false},
        {"a standard size's name beyond ASCII", "Gr\xc3\xb6\xc3\x9f" "e", false},
        {"a new name", "Banner 90", true},
    };
    // Names are decoded from UTF-8 so that the one beyond ASCII is compared as characters with the
    // bytes held in the list.
    for (const Case& c : cases)
        EXPECT_EQ(IsCustomPaperNameAllowed(wxString::FromUTF8(c.name), papers), c.allowed) << c.meaning;
    EXPECT_TRUE(IsCustomPaperNameAllowed("A4", {})) << "an empty paper list";
}

}  // namespace
