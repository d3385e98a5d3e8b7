// The code tables of the printer controller.
#include "settings/device/device-codes.h"

#include <cstdlib>

#include "record/record-descriptors.h"

namespace {

// One code and the record value it stands for.
struct CodeRow {
    int32_t code;
    uint8_t value;
};

// Searches the rows in order and takes the first match. On a miss value is not written, which lets
// a caller keep what it had. The table's size is deduced, so a new row needs no other change.
template <std::size_t N>
bool Lookup(const CodeRow (&rows)[N], int32_t code, uint8_t& value) {
    for (const CodeRow& row : rows) {
        if (row.code != code) continue;
        value = row.value;
        return true;
    }
    return false;
}

// Codes 24 and 25 share one value, so the table cannot be turned round to find a code from a
// value.
const CodeRow kMediaTypes[] = {
    {1, ePDLMediaType_Plain},   {24, ePDLMediaType_Bond}, {25, ePDLMediaType_Bond},  {88, ePDLMediaType_Coated},
    {89, ePDLMediaType_Coated2}, {97, ePDLMediaType_Book}, {98, ePDLMediaType_Rough}, {99, ePDLMediaType_Interleaved},
};

// Row order carries no meaning here. Code 0 is a real entry, the normal weight, and must not be
// taken for a missing answer.
const CodeRow kMediaWeights[] = {
    {18, ePDLMediaWeight_Thin2},  {17, ePDLMediaWeight_Thin},   {0, ePDLMediaWeight_Normal},
    {33, ePDLMediaWeight_Thick},  {34, ePDLMediaWeight_Thick2}, {35, ePDLMediaWeight_Thick3},
    {36, ePDLMediaWeight_Thick4}, {37, ePDLMediaWeight_Thick5}, {38, ePDLMediaWeight_Thick6},
    {65, ePDLMediaWeight_Thick7},
};

const CodeRow kMediaColors[] = {
    {1, ePDLMediaColor_White}, {2, ePDLMediaColor_Clear}, {3, ePDLMediaColor_Yellow},
    {4, ePDLMediaColor_Pink},  {5, ePDLMediaColor_Blue},  {6, ePDLMediaColor_Green},
};

const CodeRow kMediaPrepunched[] = {{0, ePDLMediaPrepunched_False}, {1, ePDLMediaPrepunched_True}};

const CodeRow kPageSizes[] = {
    {0x103, ePDLPageSize_A3},
    {0x104, ePDLPageSize_A4},
    {0x105, ePDLPageSize_A5},
    {0x204, ePDLPageSize_B4},
    {0x205, ePDLPageSize_B5},
    {0x304, ePDLPageSize_ISOB4},
    {0x305, ePDLPageSize_ISOB5},
    {0x913, ePDLPageSize_SRA3},
    {0x914, ePDLPageSize_SRA4},
    {0x604, ePDLPageSize_TabloidExtra},
    {0x605, ePDLPageSize_Tabloid},
    {0xC41, ePDLPageSize_9x11},
    {0x60B, ePDLPageSize_Legal},
    {0x614, ePDLPageSize_8x13},
    {0x60D, ePDLPageSize_FanFoldGermanLegal},
    {0x611, ePDLPageSize_825x13},
    {0x612, ePDLPageSize_8125x1325},
    {0x60F, ePDLPageSize_Letter},
    {0x618, ePDLPageSize_Statement},
    {0xE03, ePDLPageSize_Postcard},
    {0x2103, ePDLPageSize_JVA3W},
    {0x2104, ePDLPageSize_JVA4W},
    {0x2105, ePDLPageSize_JVA5W},
    {0x2204, ePDLPageSize_JVB4W},
    {0x2205, ePDLPageSize_JVB5W},
    {0x2304, ePDLPageSize_JVISOB4W},
    {0x2305, ePDLPageSize_JVISOB5W},
    {0x2604, ePDLPageSize_JVTabloidExtraW},
    {0x2605, ePDLPageSize_JVTabloidW},
    {0x260F, ePDLPageSize_JVLetterW},
    {0x2618, ePDLPageSize_JVStatementW},
    {0x4104, ePDLPageSize_JVA4Tab},
    {0x460F, ePDLPageSize_JVLetterTab},
    {0x803, ePDLPageSize_8K},
    {0x804, ePDLPageSize_16K},
};
// Compares the number of rows with the number of page sizes, so adding a size without a row stops
// the build.
static_assert(sizeof kPageSizes / sizeof kPageSizes[0] == ePDLPageSize_Count, "every page size has its code");

// Sub-kinds of the halftone screening kind 3.
const CodeRow kHalftoneScreenings[] = {
    {3, ePDLScreening_Photo}, {2, ePDLScreening_Text}, {4, ePDLScreening_TextPhoto}};
// This kind settles the screening by itself; the halftone kind needs a sub-kind as well.
constexpr int32_t kDotScreeningKind = 2;
constexpr int32_t kHalftoneScreeningKind = 3;

// Codes 1 to 21 are covered without a gap; 0 and anything above 21 find no row.
const CodeRow kScreenDots[] = {
    {1, ePDLScreenDot_SimpleDot},       {2, ePDLScreenDot_Line},
    {3, ePDLScreenDot_Square},          {4, ePDLScreenDot_Ellipse},
    {5, ePDLScreenDot_Rhomboid},        {6, ePDLScreenDot_Cross},
    {7, ePDLScreenDot_CosineDot},       {8, ePDLScreenDot_InvertedSimpleDot},
    {9, ePDLScreenDot_DoubleDot},       {10, ePDLScreenDot_InvertedDoubleDot},
    {11, ePDLScreenDot_Double},         {12, ePDLScreenDot_InvertedDouble},
    {13, ePDLScreenDot_LineX},          {14, ePDLScreenDot_LineY},
    {15, ePDLScreenDot_Round},          {16, ePDLScreenDot_EllipseA},
    {17, ePDLScreenDot_InvertedEllipseA}, {18, ePDLScreenDot_EllipseB},
    {19, ePDLScreenDot_EllipseC},       {20, ePDLScreenDot_InvertedEllipseC},
    {21, ePDLScreenDot_Diamond},
};

// The value of descriptor whose PPD option, read as a number, lies nearest
// to number; the first such value on a tie.
uint8_t NearestOptionValue(const PDLFeature& descriptor, long number) {
    // Value 0 is also the result when the descriptor has no options at all. A distance of -1 marks
    // that nothing has been compared yet, since real distances are not negative.
    uint8_t best = 0;
    long bestDistance = -1;
    for (uint32_t i = 0; i < descriptor.count; ++i) {
        const char* option = descriptor.Option(i);
        if (!option) continue;
        // strtol stops at the first character that is not part of a whole number, so "45.5" counts
        // as 45 and an option without a leading number counts as 0.
        const long distance = std::labs(std::strtol(option, nullptr, 10) - number);
        // Only a strictly smaller distance replaces the best one. For options 60 and 70 and the
        // number 65 both distances are 5, so 60 stays.
        if (bestDistance >= 0 && distance >= bestDistance) continue;
        // The index is narrowed to a byte, so it survives intact only up to 255.
        best = static_cast<uint8_t>(i);
        bestDistance = distance;
    }
    return best;
}

}  // namespace

bool MediaTypeForCode(int32_t code, uint8_t& value) { return Lookup(kMediaTypes, code, value); }
bool MediaWeightForCode(int32_t code, uint8_t& value) { return Lookup(kMediaWeights, code, value); }
bool MediaColorForCode(int32_t code, uint8_t& value) { return Lookup(kMediaColors, code, value); }
bool MediaPrepunchedForCode(int32_t code, uint8_t& value) { return Lookup(kMediaPrepunched, code, value); }

uint32_t PageSizeForCode(int32_t code) {
    uint8_t value = 0;
    // The local value is used only after a hit: 0x104 gives the A4 index, while an unknown code
    // gives the custom size and not index 0.
    return Lookup(kPageSizes, code, value) ? value : ePDLPageSize_Custom;
}

bool ScreeningForCodes(bool hasKind, int32_t kind, bool hasSubKind, int32_t subKind, uint8_t& value) {
    // Without a kind the sub-kind has no meaning, so value stays untouched.
    if (!hasKind) return false;
    if (kind == kDotScreeningKind) {
        value = ePDLScreening_Dot;
        return true;
    }
    // Kind 3 with sub-kind 2 gives text screening. The tests run left to right, so a sub-kind that
    // did not answer is never looked up, and value is written only on a match.
    return kind == kHalftoneScreeningKind && hasSubKind && Lookup(kHalftoneScreenings, subKind, value);
}

bool ScreenDotForCode(int32_t code, uint8_t& value) { return Lookup(kScreenDots, code, value); }

// Integer division drops the fraction before the comparison: 133900 is matched as 133, not 134.
uint8_t NearestScreenFreq(int32_t thousandths) { return NearestOptionValue(sPDLScreenFreq, thousandths / 1000); }

// Uses the same truncation as the frequency, so 44999 is matched as 44.
uint8_t NearestScreenAngle(int32_t thousandths) { return NearestOptionValue(sPDLScreenAngle, thousandths / 1000); }
