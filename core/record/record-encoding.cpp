// Base64 and hexadecimal forms of byte records, and the log line writer.
#include "record/record-encoding.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace {

// Local constants and helpers

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kBase64Pad = '=';
constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr int kNotBase64 = -1;

// Value 0..63 of every byte that belongs to the base64 alphabet, kNotBase64
// for all others. Built once, on first use.
const std::array<int, 256>& Base64Values() {
    static const std::array<int, 256> values = [] {
        std::array<int, 256> table{};
        table.fill(kNotBase64);
        for (int i = 0; i < 64; ++i) {
            table[static_cast<unsigned char>(kBase64Alphabet[i])] = i;
        }
        return table;
    }();
    return values;
}

// Value of c in the base64 alphabet, or kNotBase64.
int Base64Value(char c) { return Base64Values()[static_cast<unsigned char>(c)]; }

// True when c is an alphabet character or the pad character.
bool IsBase64Char(char c) { return c == kBase64Pad || Base64Value(c) != kNotBase64; }

// True when one of the last three characters is neither alphabet nor pad.
bool HasStrayTail(const std::string& text) {
    for (std::size_t i = text.size() - 3; i < text.size(); ++i) {
        if (!IsBase64Char(text[i])) {
            return true;
        }
    }
    return false;
}

// Copy of text with every character that is neither alphabet nor pad removed.
std::string StripStray(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (IsBase64Char(c)) {
            kept.push_back(c);
        }
    }
    return kept;
}

// Number of pad characters that end text (0, 1 or 2); text has 4 or more.
std::size_t PaddingCount(const std::string& text) {
    const std::size_t n = text.size();
    if (text[n - 1] != kBase64Pad) {
        return 0;
    }
    return text[n - 2] == kBase64Pad ? 2 : 1;
}

// Next alphabet value at or after pos, skipping other characters; positions
// at or beyond end read as "A". Advances pos past the character used.
uint32_t NextBase64Value(const std::string& text, std::size_t end, std::size_t& pos) {
    for (;;) {
        const char c = pos < end ? text[pos] : kBase64Alphabet[0];
        ++pos;
        const int value = Base64Value(c);
        if (value != kNotBase64) {
            return static_cast<uint32_t>(value);
        }
    }
}

// Value 0..15 of a hexadecimal digit of either case; 0 for anything else.
unsigned HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    return 0;
}

}  // namespace

std::string PDBase64Encode(const unsigned char* data, unsigned long count) {
    std::string text;
    if (count == 0) {
        return text;
    }
    text.reserve(4 * count / 3 + 4);

    // Whole and short groups alike: missing bytes are zero, then padded over
    for (unsigned long i = 0; i < count; i += 3) {
        const unsigned long left = count - i;
        const uint32_t b0 = data[i];
        const uint32_t b1 = left > 1 ? data[i + 1] : 0u;
        const uint32_t b2 = left > 2 ? data[i + 2] : 0u;
        const uint32_t group = (b0 << 16) | (b1 << 8) | b2;
        text.push_back(kBase64Alphabet[(group >> 18) & 0x3F]);
        text.push_back(kBase64Alphabet[(group >> 12) & 0x3F]);
        text.push_back(left > 1 ? kBase64Alphabet[(group >> 6) & 0x3F] : kBase64Pad);
        text.push_back(left > 2 ? kBase64Alphabet[group & 0x3F] : kBase64Pad);
    }
    return text;
}

unsigned long PDBase64Decode(const std::string& text, unsigned char* out, unsigned long capacity) {
    if (text.size() < 4) {
        return 0;
    }

    // Stray characters at the end would hide the padding: decode a clean copy
    if (HasStrayTail(text)) {
        return PDBase64Decode(StripStray(text), out, capacity);
    }

    // Decode group by group; the last group before padding yields fewer bytes
    const std::size_t padding = PaddingCount(text);
    const std::size_t end = text.size() - padding;
    std::size_t pos = 0;
    unsigned long count = 0;
    while (pos < end) {
        uint32_t group = 0;
        for (int k = 0; k < 4; ++k) {
            group = (group << 6) | NextBase64Value(text, end, pos);
        }
        const std::size_t yield = (pos >= end && padding > 0) ? 3 - padding : 3;
        for (std::size_t b = 0; b < yield && count < capacity; ++b) {
            if (out != nullptr) {
                out[count] = static_cast<unsigned char>(group >> (16 - 8 * b));
            }
            ++count;
        }
    }
    return count;
}

std::string PDHexEncode(const unsigned char* data, unsigned long count) {
    std::string text;
    if (data == nullptr || count == 0) {
        return text;
    }
    text.reserve(2 * count);
    for (unsigned long i = 0; i < count; ++i) {
        text += HexEncode(data[i]);
    }
    return text;
}

std::string HexEncode(unsigned char byte) { return {kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]}; }

unsigned long PDHexDecode(const std::string& text, unsigned char* out, unsigned long capacity) {
    if (text.size() % 2 != 0 || out == nullptr || capacity == 0) {
        return 0;
    }
    unsigned long count = 0;
    for (std::size_t i = 0; i < text.size() && count < capacity; i += 2) {
        out[count++] = static_cast<unsigned char>(HexValue(text[i]) * 16 + HexValue(text[i + 1]));
    }
    return count;
}

void PDReleaseLogLine(const std::string& message, const char* path) {
    if (path == nullptr || path[0] == '\0') {
        return;
    }

    // Time prefix in local time
    char prefix[64] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) != nullptr) {
        std::strftime(prefix, sizeof prefix, "%Y %m %d %H:%M:%S - ", &local);
    }

    // The message travels as base64 of its bytes and terminating zero
    std::FILE* file = std::fopen(path, "a+");
    if (file == nullptr) {
        return;
    }
    const std::string encoded =
        PDBase64Encode(reinterpret_cast<const unsigned char*>(message.c_str()), message.size() + 1);
    std::fputs(prefix, file);
    std::fputs(encoded.c_str(), file);
    std::fputc('\n', file);
    std::fflush(file);
    std::fclose(file);
}
