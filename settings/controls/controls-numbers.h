// Numbers as the settings dialog shows and reads them: a stored integer
// divided by a display scale, written with a bounded count of decimals, and
// typed text read back into the stored unit.
#pragma once

#include <cstdint>
#include <string_view>

#include <wx/string.h>

// ---- Writing ---------------------------------------------------------------

// The most decimals any number text has: one less than the digits of the
// largest unsigned 32-bit number, that is 9.
uint32_t GetMaxFractionDigits();

// The magnitude / divisor (0 counts as 1) with decimals decimals and "-" in
// front when negative and not shown as zero. No decimals: the integer quotient, halves going up;
// otherwise the C library's fixed notation in its current number format.
wxString FormatFixedPoint(uint64_t magnitude, uint32_t divisor, uint32_t decimals, bool negative);

// Sentinel of FormatScaledNumber's maximum: as many decimals as the divisor
// needs.
constexpr uint32_t kAutoDecimals = 0xFFFFFFFFu;

// |value x factor| / divisor (a factor or divisor of 0 counts as 1), "-" in
// front when exactly one of value and factor is negative, with the most
// decimals up to the maximum whose text does not end in "0", at least the
// minimum. kAutoDecimals as maximum: the digits of max(divisor - 1, 1); an
// explicit maximum below the minimum lowers the minimum. Both are capped at
// GetMaxFractionDigits. Computed in 64 bits, so no product overflows.
wxString FormatScaledNumber(int32_t value, int32_t factor, uint32_t divisor, uint32_t minDecimals,
                            uint32_t maxDecimals);

// ---- Reading ---------------------------------------------------------------

struct ParsedDecimal {
    uint64_t integerPart = 0;
    uint64_t fractionPart = 0;  // the fraction digits read, as an integer
    uint32_t integerDigits = 0;
    uint32_t fractionDigits = 0;
    bool negative = false;
};

enum ParseResult : int {
    ParseOk = 0,                // a number was read, possibly stopped early
    ParseNoNumber = 1,          // empty, no digit, or a sign after the separator
    ParseOverflow = 2,          // a tenth integer digit or 64-bit overflow
    ParseNegativeOverflow = 3,  // the same for a negative number
    ParseTooManyDecimals = 4,   // a tenth fraction digit; what came before stands
};

// Reads a decimal number from text, trimmed of white space: minus signs
// before the first digit toggle the sign, "." or "," separates the fraction,
// and a character that cannot continue the number ends it.
ParseResult ParseDecimal(std::string_view text, ParsedDecimal& parsed);
ParseResult ParseDecimal(const wxString& text, ParsedDecimal& parsed);

// base to the power exponent in 64-bit integer arithmetic (wrapping).
uint64_t PowInt64(uint64_t base, uint32_t exponent);

// The parsed number times scale, the fraction rounded to the nearest unit
// with halves going up; saturates at the 64-bit limits. Scale 0 gives 0.
int64_t ToScaledValue(const ParsedDecimal& parsed, uint64_t scale);

// value clamped to the 32-bit range.
int32_t ClampToInt32(int64_t value);

// ---- Stepping --------------------------------------------------------------

// Where a spin control's value goes for delta steps from last within
// [minimum, maximum]: each step is scale / divisor of the up or down
// direction (a scale or divisor of 0 counts as 1). A delta at or beyond the
// room left goes to the end of the range without scaling, so the extreme
// deltas of the go-to-end keys cannot overflow; a scaled delta is cut to the
// room.
int64_t StepSpinValue(int64_t last, int64_t minimum, int64_t maximum, int64_t delta, int64_t scale,
                      int64_t upDivisor, int64_t downDivisor);
