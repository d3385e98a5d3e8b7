// The layout checksum of the settings record and the core's version text.
#include "record/record-checksum.h"

#include <array>
#include <cstddef>

#include "record/record-encoding.h"
#include "record/record-layout.h"

namespace {

// Text ids from here up name no row of the localisation table and take no
// part in the checksum.
constexpr uint32_t kFirstUnfedTextId = 863;

// Feeds a localisation id unless it is one that takes no part.
void FeedTextId(uint32_t& crc, uint32_t id) {
    if (id < kFirstUnfedTextId) crc32(crc, id);
}

// Every descriptor kind starts with the element count of an array field.
void FeedElementCount(uint32_t& crc, unsigned long elementCount) {
    if (elementCount > 1) crc32(crc, elementCount);
}

// The table of the standard reflected CRC-32.
constexpr std::array<uint32_t, 256> MakeCRCTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCRCTable = MakeCRCTable();

// The checksum of the running build's layout and descriptors.
uint32_t ComputeCoreDataVersion() {
    uint32_t crc = kPDCRCStart;
    crc32(crc, 0x2017B800u);
    PDForEachFeature([&crc](auto tag) {
        using T = typename decltype(tag)::type;
        PDFeedFeatureCRC<T>(crc);
    });
    crc32ex(crc, static_cast<unsigned char>(kPDFeatureCount));
    return crc;
}

}  // namespace

void crc32bytes(uint32_t& crc, const unsigned char* data, unsigned long length) {
    uint32_t r = ~crc;
    for (unsigned long i = 0; i < length; ++i) r = kCRCTable[(r ^ data[i]) & 0xFFu] ^ (r >> 8);
    crc = ~r;
}

void crc32(uint32_t& crc, unsigned long long value) {
    if (value <= 0xFFFFu) return crc32ex(crc, static_cast<unsigned short>(value));
    if (value <= 0xFFFFFFFFu) return crc32ex(crc, static_cast<unsigned int>(value));
    crc32ex(crc, value);
}

void crc32(uint32_t& crc, long long value) {
    if (value >= -32768 && value <= 32767) return crc32ex(crc, static_cast<short>(value));
    if (value >= -2147483647LL - 1 && value <= 2147483647LL) return crc32ex(crc, static_cast<int>(value));
    crc32ex(crc, value);
}

void CalcCRC(uint32_t& crc, const PDLFeature& descriptor, unsigned long elementCount) {
    FeedElementCount(crc, elementCount);
    crc32(crc, descriptor.count);
    crc32ex(crc, static_cast<unsigned char>(descriptor.defaultIndex & 0xFFu));
    // A count beyond the entries the descriptor can hold feeds only those it holds.
    const uint32_t entries =
        descriptor.count < kPDLMaxValues ? descriptor.count : static_cast<uint32_t>(kPDLMaxValues);
    for (uint32_t i = 0; i < entries; ++i) FeedTextId(crc, descriptor.values[i].text);
    FeedTextId(crc, descriptor.title);
}

// The limits feed narrowed as signed or unsigned numbers by their own type.
template <class T>
void CalcCRC(uint32_t& crc, const PDLRange<T>& descriptor, unsigned long elementCount) {
    FeedElementCount(crc, elementCount);
    crc32(crc, descriptor.scale);
    crc32(crc, descriptor.divisor);
    crc32(crc, descriptor.minimum);
    crc32(crc, descriptor.maximum);
    crc32(crc, descriptor.defaultValue);
    FeedTextId(crc, descriptor.title);
}

template void CalcCRC(uint32_t&, const PDLRange<unsigned long>&, unsigned long);
template void CalcCRC(uint32_t&, const PDLRange<long>&, unsigned long);

void CalcCRC(uint32_t& crc, const PDLString& descriptor, unsigned long elementCount) {
    FeedElementCount(crc, elementCount);
    crc32(crc, descriptor.maxLength);
    crc32(crc, descriptor.flag);
    FeedTextId(crc, descriptor.title);
}

uint32_t PDGetCoreDataVersion() {
    static const uint32_t version = ComputeCoreDataVersion();
    return version;
}

std::string PDGetCoreDataVersionString() {
    const uint32_t version = PDGetCoreDataVersion();
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(version >> 24), static_cast<unsigned char>(version >> 16),
        static_cast<unsigned char>(version >> 8), static_cast<unsigned char>(version)};
    std::string text;
    for (const char* piece : {"2", ".", "0", ".", "272", ":0x"}) text += piece;
    return text + PDHexEncode(bytes, sizeof bytes);
}
