/*
 * Converts between stored integers and the decimal text a user sees, and steps such integers
 * within a range. Writing tries several decimal counts through one fixed-point formatter and keeps
 * the best text. Reading splits text into separate integer and fraction parts, so that scaling
 * them to a stored unit stays in integer arithmetic and loses no digits to floating point. Both
 * directions share one digit limit, computed once; nothing else is kept between calls.
 */
#include "settings/controls/controls-numbers.h"

#include <algorithm>
#include <cstdio>
#include <limits>

uint32_t GetMaxFractionDigits() {
    static const uint32_t digits = [] {
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%lu",
                                         static_cast<unsigned long>(std::numeric_limits<uint32_t>::max()));
        // The text is "4294967295", 10 characters long, so the limit is 9.
        return std::min<uint32_t>(static_cast<uint32_t>(length - 1), 30);
    }();
    return digits;
}

wxString FormatFixedPoint(uint64_t magnitude, uint32_t divisor, uint32_t decimals, bool negative) {
    const uint64_t d = divisor ? divisor : 1;
    // Halves go up; magnitude stays far below the 64-bit limit (a 32 by 32
    // bit product), so the sum cannot wrap.
    const wxString digits =
        decimals == 0
            ? wxString::Format("%llu", static_cast<unsigned long long>((magnitude + d / 2) / d))
            : wxString::Format("%.*f", static_cast<int>(decimals),
                               static_cast<double>(magnitude) / static_cast<double>(d));
    // A value that rounds to zero shows no sign: "-0.00" is no length.
    const bool zero = digits.find_first_of("123456789") == wxString::npos;
    // The zero test looks for a digit 1 to 9 in the finished text, so it works after rounding and
    // with whatever decimal separator the C library wrote.
    return negative && !zero ? "-" + digits : digits;
}

namespace {

uint32_t DecimalDigits(uint64_t n) {
    uint32_t digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

}  // namespace

wxString FormatScaledNumber(int32_t value, int32_t factor, uint32_t divisor, uint32_t minDecimals,
                            uint32_t maxDecimals) {
    if (factor == 0) factor = 1;
    if (divisor == 0) divisor = 1;

    // The decimal counts.
    uint32_t minimum = minDecimals;
    uint32_t maximum = maxDecimals;
    if (maximum == kAutoDecimals) {
        // A divisor of 1000 gives the three digits of 999; a divisor of 1 gives one decimal.
        maximum = DecimalDigits(std::max<uint64_t>(divisor - 1, 1));
    } else if (maximum < minimum) {
        minimum = maximum;
    }
    minimum = std::min(minimum, GetMaxFractionDigits());
    maximum = std::min(maximum, GetMaxFractionDigits());

    // The number, in 64 bits: a 32 by 32 bit product always fits.
    const int64_t product = static_cast<int64_t>(value) * factor;
    // The sign comes from the operands, so value 0 with a negative factor counts as negative here;
    // FormatFixedPoint drops that sign.
    const bool negative = (value < 0) != (factor < 0);
    const uint64_t magnitude = product < 0 ? static_cast<uint64_t>(-product) : static_cast<uint64_t>(product);

    wxString result = FormatFixedPoint(magnitude, divisor, minimum, negative);
    // The loop must not stop at a text ending in "0", since a longer one may still be exact: 1005
    // / 1000 passes "1.0" before reaching "1.005". For 1500 / 1000 with minimum 0 it starts at
    // "2", takes "1.5" and skips "1.50" and "1.500".
    for (uint32_t d = minimum + 1; d <= maximum; ++d) {
        const wxString text = FormatFixedPoint(magnitude, divisor, d, negative);
        if (!text.empty() && text.Last() != '0') result = text;
    }
    return result;
}

ParseResult ParseDecimal(const wxString& text, ParsedDecimal& parsed) {
    const wxScopedCharBuffer narrow = text.utf8_str();
    return ParseDecimal(std::string_view(narrow.data(), narrow.length()), parsed);
}

ParseResult ParseDecimal(std::string_view text, ParsedDecimal& parsed) {
    parsed = ParsedDecimal{};
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);

    const uint32_t limit = GetMaxFractionDigits();
    bool separator = false;
    bool digit = false;
    // Decides the result wherever reading ends: "5." and ".5" are numbers, a lone "." is not.
    const auto stop = [&] { return digit ? ParseOk : ParseNoNumber; };
    for (char c : text) {
        if (c == '-') {
            if (digit) return ParseOk;
            if (separator) return ParseNoNumber;
            parsed.negative = !parsed.negative;
            continue;
        }
        if (c == '.' || c == ',') {
            // A second separator ends the number, so "1,234.5" reads as 1.234; there is no digit
            // grouping.
            if (separator) return stop();
            separator = true;
            continue;
        }
        if (c < '0' || c > '9') return stop();

        const auto value = static_cast<uint64_t>(c - '0');
        digit = true;
        if (separator) {
            if (parsed.fractionDigits >= limit) return ParseTooManyDecimals;
            parsed.fractionPart = parsed.fractionPart * 10 + value;
            ++parsed.fractionDigits;
            continue;
        }
        const uint64_t next = parsed.integerPart * 10 + value;
        // Leading zeros count as digits too, so ten zeros already overflow.
        if (parsed.integerDigits >= limit || next < parsed.integerPart) {
            // The largest value makes ToScaledValue saturate for every scale except 0, even if the
            // caller ignores the result code.
            parsed.integerPart = std::numeric_limits<uint64_t>::max();
            return parsed.negative ? ParseNegativeOverflow : ParseOverflow;
        }
        parsed.integerPart = next;
        ++parsed.integerDigits;
    }
    return stop();
}

uint64_t PowInt64(uint64_t base, uint32_t exponent) {
    uint64_t result = 1;
    while (exponent-- > 0) result *= base;
    return result;
}

int64_t ToScaledValue(const ParsedDecimal& parsed, uint64_t scale) {
    if (scale == 0) return 0;
    const int64_t saturated = parsed.negative ? std::numeric_limits<int64_t>::min()
                                              : std::numeric_limits<int64_t>::max();
    uint64_t a = 0, b = 0;
    if (__builtin_mul_overflow(parsed.integerPart, scale, &a)) return saturated;
    if (__builtin_mul_overflow(parsed.fractionPart, scale, &b)) return saturated;

    uint64_t total = a;
    if (b != 0) {
        // The digit count tells .5 from .05, whose fraction parts are both 5. For 2.5 at scale 3,
        // a is 6, b is 15 and d is 10, so (15 + 5) / 10 adds 2 and gives 8; -2.5 gives -8, as
        // rounding works on the magnitude.
        const uint64_t d = PowInt64(10, parsed.fractionDigits);
        // A wrapped power can be 0, as 10 to the 64th is, and must not divide.
        if (d != 0 && __builtin_add_overflow(a, (b + d / 2) / d, &total)) return saturated;
    }
    if (total >> 63) return saturated;
    return parsed.negative ? -static_cast<int64_t>(total) : static_cast<int64_t>(total);
}

int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int64_t StepSpinValue(int64_t last, int64_t minimum, int64_t maximum, int64_t delta, int64_t scale,
                      int64_t upDivisor, int64_t downDivisor) {
    if (delta == 0) return last;
    if (scale == 0) scale = 1;
    if (delta > 0) {
        const int64_t room = maximum - last;
        int64_t scaled = 0;
        if (delta >= room || __builtin_mul_overflow(delta, scale, &scaled)) return maximum;
        // Scaling before dividing keeps partial steps: delta 3, scale 5 and divisor 2 move by 7,
        // not 6.
        return last + std::min(scaled / (upDivisor ? upDivisor : 1), room);
    }
    // Room is negative or zero going down, so the comparisons mirror those above and max picks the
    // shorter move.
    const int64_t room = minimum - last;
    int64_t scaled = 0;
    if (delta <= room || __builtin_mul_overflow(delta, scale, &scaled)) return minimum;
    return last + std::max(scaled / (downDivisor ? downDivisor : 1), room);
}
