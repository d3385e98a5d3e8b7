// The layout checksum of the settings record (word 0) and the core's version
// text.
//
// The checksum is a CRC-32 over the record's layout and the feature
// descriptors, never over a record's contents: two builds exchange records
// only while they agree on it. The feeding operations are public so that the
// byte stream each of them produces can be checked on its own.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "record/record-descriptors.h"

// Layout checksum of the running build, in host byte order. Worked out on the
// first call and then returned from a process-wide cache.
uint32_t PDGetCoreDataVersion();

// The core's version text: "2.0.272:0x" followed by the checksum as eight
// upper-case hexadecimal digits, most significant byte first (18 characters).
std::string PDGetCoreDataVersionString();

// Start value of a running checksum.
constexpr uint32_t kPDCRCStart = 0xFFFFFFFFu;

// Feeds length bytes at data into the running checksum crc (CRC-32, reflected
// polynomial 0xEDB88320, inverted on entry and exit so that chained updates
// equal one update over the joined bytes). Every other feed ends here.
void crc32bytes(uint32_t& crc, const unsigned char* data, unsigned long length);

// Feeds the sizeof(T) bytes of value into crc, most significant byte first,
// two's complement for signed types. T is an integer of 1, 2, 4 or 8 bytes.
template <class T>
void crc32ex(uint32_t& crc, const T& value) {
    static_assert(std::is_integral_v<T>, "only integers are fed");
    static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8,
                  "integers of 1, 2, 4 or 8 bytes");
    using U = std::make_unsigned_t<T>;
    const auto bits = static_cast<unsigned long long>(static_cast<U>(value));
    unsigned char bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes[i] = static_cast<unsigned char>(bits >> (8 * (sizeof(T) - 1 - i)));
    }
    crc32bytes(crc, bytes, sizeof(T));
}

// Feeds the unsigned value into crc in the narrowest of 2, 4 or 8 bytes that
// holds it, most significant byte first (0 gives 00 00).
void crc32(uint32_t& crc, unsigned long long value);

// Feeds the signed value into crc in the narrowest of 2, 4 or 8 bytes that
// holds it, two's complement, most significant byte first.
void crc32(uint32_t& crc, long long value);

// Feeds a 32-bit number (unsigned int, unsigned long or long) narrowed as
// above: unsigned types zero-extended, long sign-extended.
template <class T>
void crc32(uint32_t& crc, T value) {
    static_assert(
        std::is_same_v<T, unsigned int> || std::is_same_v<T, unsigned long> || std::is_same_v<T, long>,
        "numbers are fed as unsigned int, unsigned long or long");
    if constexpr (std::is_signed_v<T>) {
        crc32(crc, static_cast<long long>(value));
    } else {
        crc32(crc, static_cast<unsigned long long>(value));
    }
}

// Feeds what a feature descriptor says about its values into crc: the element
// count when above 1, then the value count, the default index (one byte), the
// value text ids and the title id; text ids of 863 and above are left out.
void CalcCRC(uint32_t& crc, const PDLFeature& descriptor, unsigned long elementCount);

// As above for a range: element count when above 1, scale, divisor, minimum,
// maximum, default and the title id; the limits are fed signed for the
// signed ranges (PDLRange<long>) and unsigned for the others.
template <class T>
void CalcCRC(uint32_t& crc, const PDLRange<T>& descriptor, unsigned long elementCount);
extern template void CalcCRC(uint32_t&, const PDLRange<unsigned long>&, unsigned long);
extern template void CalcCRC(uint32_t&, const PDLRange<long>&, unsigned long);

// As above for a text or list descriptor: element count when above 1, the
// maximum text length, the flag and the title id. The default text is not fed.
void CalcCRC(uint32_t& crc, const PDLString& descriptor, unsigned long elementCount);

// Feeds one feature T of the record into crc: its name without terminator,
// its descriptor with its element count, and the size of one element.
template <class T>
void PDFeedFeatureCRC(uint32_t& crc) {
    for (const char* c = T::kName; *c != '\0'; ++c) crc32ex(crc, *c);
    CalcCRC(crc, T::Descriptor(), static_cast<unsigned long>(T::kElementCount));
    crc32(crc, static_cast<unsigned long>(T::kElementSize));
}
