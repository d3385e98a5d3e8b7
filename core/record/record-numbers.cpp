// Number and field conversions to and from text.
#include "record/record-numbers.h"

#include <charconv>
#include <cstring>
#include <limits>

#include "record/record-encoding.h"

namespace {

// Local types and constants

constexpr unsigned char kMaxDecimals = 16;
constexpr unsigned long kNoLimit = std::numeric_limits<unsigned long>::max();
constexpr unsigned long long kMaxU64 = std::numeric_limits<unsigned long long>::max();

// What a "%lld" / "%llu" style scan found: sign, magnitude and whether the
// magnitude ran past 64 bits.
struct DecimalScan {
    bool found = false;
    bool negative = false;
    bool overflow = false;
    unsigned long long magnitude = 0;
};

// White space as the "C" locale's isspace knows it.
bool IsScanSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Scans white space, an optional sign and decimal digits from the start of
// text; reading stops at the first zero byte as a C string scan would.
DecimalScan ScanDecimal(const std::string& text) {
    DecimalScan scan;
    const char* p = text.c_str();

    // White space, then an optional sign
    while (IsScanSpace(*p)) {
        ++p;
    }
    if (*p == '+' || *p == '-') {
        scan.negative = *p == '-';
        ++p;
    }

    // Digits, noting when the magnitude no longer fits
    for (; IsDigit(*p); ++p) {
        scan.found = true;
        const auto digit = static_cast<unsigned long long>(*p - '0');
        if (scan.magnitude > (kMaxU64 - digit) / 10) {
            scan.overflow = true;
        } else {
            scan.magnitude = scan.magnitude * 10 + digit;
        }
    }
    return scan;
}

}  // namespace

std::string PDtoString(int value) { return std::to_string(value); }

std::string PDtoString(long value) { return std::to_string(value); }

std::string PDtoString(unsigned int value) { return std::to_string(value); }

std::string PDtoString(unsigned long value) { return std::to_string(value); }

std::string PDtoString(double value, unsigned char decimals) {
    // Room for the 309 integer digits of the largest double, sign, point, decimals
    char buffer[400];
    const int precision = decimals > kMaxDecimals ? kMaxDecimals : decimals;
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    if (result.ec != std::errc()) {
        return std::string();
    }
    return std::string(buffer, result.ptr);
}

std::string PDtoString(const char* field, unsigned long size) {
    if (field == nullptr || size == 0) {
        return std::string();
    }
    if (size == kNoLimit) {
        return std::string(field);
    }
    const void* zero = std::memchr(field, 0, size);
    const std::size_t length =
        zero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : size;
    return std::string(field, length);
}

std::pair<long long, bool> PDFromStringS(const std::string& text) {
    const DecimalScan scan = ScanDecimal(text);
    if (!scan.found) {
        return {0, false};
    }

    // Saturate beyond the signed range, as the C library's conversion does
    constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (!scan.negative) {
        const bool fits = !scan.overflow && scan.magnitude <= kMax;
        return {fits ? static_cast<long long>(scan.magnitude) : std::numeric_limits<long long>::max(), true};
    }
    if (scan.overflow || scan.magnitude > kMax) {
        // The smallest value itself, or saturation below it
        return {std::numeric_limits<long long>::min(), true};
    }
    return {-static_cast<long long>(scan.magnitude), true};
}

std::pair<unsigned long long, bool> PDFromStringU(const std::string& text) {
    const DecimalScan scan = ScanDecimal(text);
    if (!scan.found) {
        return {0, false};
    }
    if (scan.overflow) {
        return {kMaxU64, true};
    }
    return {scan.negative ? 0 - scan.magnitude : scan.magnitude, true};
}

template <>
bool PDfromString<char*, char*>(const std::string& text, char* field, unsigned long size) {
    if (field == nullptr || size == 0) {
        return false;
    }

    // Whole text and terminator when they fit, else cut so the field stays terminated
    if (text.size() < size) {
        std::memcpy(field, text.c_str(), text.size() + 1);
        return true;
    }
    std::memcpy(field, text.data(), size - 1);
    field[size - 1] = '\0';
    return true;
}

template <>
bool PDfromString<unsigned char*, unsigned char*>(const std::string& text, unsigned char* field,
                                                  unsigned long size) {
    if (field == nullptr || size == 0 || text.size() % 2 != 0) {
        return false;
    }
    PDHexDecode(text, field, size);
    return true;
}
