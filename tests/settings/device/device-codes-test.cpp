// The printer's code tables and the installed units its words stand for.
#include <gtest/gtest.h>

#include "record/record-descriptors.h"
#include "settings/device/device-codes.h"
#include "settings/device/device-units.h"

namespace {

// A code, whether the table knows it, and its value.
struct CodeCase {
    // The code as the printer reports it, signed like the parameter of the lookups.
    int32_t code;
    bool known;
    // Compared just when known is true; rows for unknown codes carry 0 as filler.
    uint8_t value;
};

// Runs one lookup function over its cases. The output starts at 99, so a lookup that reports a
// code as known without writing a value shows up. For an unknown code the return value alone is
// checked.
void ExpectTable(bool (*valueFor)(int32_t, uint8_t&), std::initializer_list<CodeCase> cases, const char* table) {
    for (const CodeCase& c : cases) {
        uint8_t value = 99;
        EXPECT_EQ(valueFor(c.code, value), c.known) << table << " code " << c.code;
        if (c.known) {
            EXPECT_EQ(value, c.value) << table << " code " << c.code;
        }
    }
}

}  // namespace

// Several codes may share one value: 24 and 25 both mean bond. Whether 0 is a code differs by
// table: it is unknown as a type or colour, but gives weight 3 and the unpunched state.
TEST(DeviceCodes, MediaTables) {
    ExpectTable(MediaTypeForCode,
                {{1, true, ePDLMediaType_Plain},
                 {24, true, ePDLMediaType_Bond},
                 {25, true, ePDLMediaType_Bond},
                 {88, true, ePDLMediaType_Coated},
                 {89, true, ePDLMediaType_Coated2},
                 {97, true, ePDLMediaType_Book},
                 {98, true, ePDLMediaType_Rough},
                 {99, true, ePDLMediaType_Interleaved},
                 {0, false, 0},
                 {2, false, 0}},
                "type");
    // Weight codes do not follow the order of the values: 18, 17 and 0 give 1, 2 and 3.
    ExpectTable(MediaWeightForCode,
                {{18, true, 1}, {17, true, 2}, {0, true, 3}, {33, true, 4}, {38, true, 9}, {65, true, 10},
                 {99, false, 0}, {1, false, 0}},
                "weight");
    ExpectTable(MediaColorForCode, {{1, true, 1}, {6, true, 6}, {0, false, 0}, {7, false, 0}}, "colour");
    ExpectTable(MediaPrepunchedForCode,
                {{0, true, ePDLMediaPrepunched_False}, {1, true, ePDLMediaPrepunched_True}, {2, false, 0},
                 {5, false, 0}},
                "prepunched");
}

// This lookup has no failure result. A code it does not know, negative ones included, gives index
// 35, which callers must treat as "no known size".
TEST(DeviceCodes, PaperSizes) {
    const struct {
        int32_t code;
        uint32_t index;
    } cases[] = {{0x103, 0}, {0x104, 1}, {0x914, 8}, {0xC41, 11}, {0x60D, 14}, {0x2618, 30},
                 {0x460F, 32}, {0x804, 34}, {0x7777, 35}, {0, 35}, {-1, 35}};
    for (const auto& c : cases) EXPECT_EQ(PageSizeForCode(c.code), c.index) << c.code;
}

// Kind 2 is decided without the sub-kind. Kind 3 needs one, and a sub-kind whose flag is false
// does not count even if its number would match, as in the row with kind 3 and sub-kind 3 that
// stays unknown.
TEST(DeviceCodes, ScreeningFromKindAndSubKind) {
    const struct {
        bool hasKind;
        int32_t kind;
        bool hasSubKind;
        int32_t subKind;
        bool known;
        uint8_t value;
    } cases[] = {
        {true, 2, false, 0, true, ePDLScreening_Dot},     {true, 2, true, 9, true, ePDLScreening_Dot},
        {true, 3, true, 3, true, ePDLScreening_Photo},    {true, 3, true, 2, true, ePDLScreening_Text},
        {true, 3, true, 4, true, ePDLScreening_TextPhoto}, {true, 3, true, 5, false, 0},
        {true, 3, false, 3, false, 0},                    {true, 1, true, 3, false, 0},
        {false, 2, true, 3, false, 0},
    };
    for (const auto& c : cases) {
        uint8_t value = 99;
        EXPECT_EQ(ScreeningForCodes(c.hasKind, c.kind, c.hasSubKind, c.subKind, value), c.known)
            << c.kind << "/" << c.subKind;
        if (c.known) {
            EXPECT_EQ(value, c.value);
        }
    }
}

// Codes 0 and 22 lie just outside the range 1 to 21 that the known rows span.
TEST(DeviceCodes, DotShapes) {
    ExpectTable(ScreenDotForCode,
                {{1, true, ePDLScreenDot_SimpleDot},
                 {2, true, ePDLScreenDot_Line},
                 {7, true, ePDLScreenDot_CosineDot},
                 {15, true, ePDLScreenDot_Round},
                 {21, true, ePDLScreenDot_Diamond},
                 {0, false, 0},
                 {22, false, 0}},
                "dot");
}

// Input is in thousandths, so 52500 is 52.5. Values beyond either end stay at the first or last
// index: 999000 gives 26 and -50000 gives 0.
TEST(DeviceCodes, NearestFrequencyAndAngle) {
    const struct {
        int32_t thousandths;
        uint8_t index;
    } frequencies[] = {{175000, 23}, {185500, 23}, {185999, 23}, {40000, 0}, {0, 0}, {42000, 1},
                       {999000, 26}, {-50000, 0}};
    for (const auto& c : frequencies) EXPECT_EQ(NearestScreenFreq(c.thousandths), c.index) << c.thousandths;
    // An angle halfway between two steps takes the lower one: 7500 gives 0, while 8000 gives 1.
    // The scale does not wrap, so 359 degrees stays at the last index instead of turning into 0.
    const struct {
        int32_t thousandths;
        uint8_t index;
    } angles[] = {{52500, 3}, {0, 0}, {7500, 0}, {8000, 1}, {165000, 11}, {359000, 11}};
    for (const auto& c : angles) EXPECT_EQ(NearestScreenAngle(c.thousandths), c.index) << c.thousandths;
}

// In the configuration word, 0x4 and 0x8 count as the same paper source, worth 2; 0x2 adds 1, and
// all three together give 4. The folder word matters just when 0x100 is set, and if it names both
// variants, inches picks 1 and otherwise 2. The last row sets bits that the other rows do not use
// and must yield nothing.
TEST(DeriveInstalledUnits, WordBitsToUnitBytes) {
    // configuration word, folder word, inches, then the eight unit bytes.
    const struct {
        uint32_t w;
        uint32_t f;
        bool inches;
        uint8_t units[8];
    } cases[] = {
        {0x0, 0x0, false, {0, 0, 0, 0, 0, 0, 0, 0}},
        {0x2, 0x0, false, {1, 0, 0, 0, 0, 0, 0, 0}},
        {0x8, 0x0, false, {2, 0, 0, 0, 0, 0, 0, 0}},
        {0x4, 0x0, false, {2, 0, 0, 0, 0, 0, 0, 0}},
        {0x2 | 0x8, 0x0, false, {3, 0, 0, 0, 0, 0, 0, 0}},
        {0x2 | 0x4 | 0x8, 0x0, false, {4, 0, 0, 0, 0, 0, 0, 0}},
        {0x100, 0x20, false, {0, 1, 0, 0, 0, 0, 0, 0}},
        {0x100, 0x40, true, {0, 2, 0, 0, 0, 0, 0, 0}},
        {0x100, 0x60, false, {0, 2, 0, 0, 0, 0, 0, 0}},
        {0x100, 0x60, true, {0, 1, 0, 0, 0, 0, 0, 0}},
        {0x100, 0x0, false, {0, 2, 0, 0, 0, 0, 0, 0}},
        {0x0, 0x20, false, {0, 0, 0, 0, 0, 0, 0, 0}},
        {0x200, 0x0, false, {0, 0, 1, 0, 0, 0, 0, 0}},
        {0x200 | 0x400, 0x0, false, {0, 0, 2, 0, 0, 0, 0, 0}},
        {0x2000, 0x0, false, {0, 0, 2, 0, 0, 0, 0, 0}},
        {0x800 | 0x4000 | 0x1000 | 0x8000 | 0x10000, 0x0, false, {0, 0, 0, 1, 1, 1, 1, 1}},
        {0xFFFE0001u, 0xFFFFFF9Fu, false, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        PDInstallableOptions units{};
        // A marker that the derivation must leave alone, since it fills in the unit bytes and not
        // this word.
        units.configured = 7;
        DeriveInstalledUnits(c.w, c.f, c.inches, units);
        // The order here has to match the units column of the table, because bytes are compared by
        // position.
        const uint8_t got[8] = {units.PaperSources, units.MultiFolder,    units.Stacker, units.SaddleStitcher,
                                units.Binder,       units.Stapler,        units.MultiHolePunch, units.PostInserter};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], c.units[i]) << std::hex << "W " << c.w << " F " << c.f << " byte " << i;
        EXPECT_EQ(units.configured, 7u);
    }
}
