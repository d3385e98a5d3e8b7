// Conversions between UTF-8, UTF-32 wide strings and ISO 8859-1.
#include "record/record-utf8.h"

#include <cstdint>
#include <cstring>

namespace {

// Local types and constants

constexpr uint32_t kReplacement = '?';
constexpr uint32_t kFirstNonUnicode = 0x110000;

// Largest value a UTF-8 sequence of 1 to 6 bytes can hold.
constexpr uint32_t kSequenceLimit[6] = {0x7F, 0x7FF, 0xFFFF, 0x1FFFFF, 0x3FFFFFF, 0x7FFFFFFF};

// One sequence read from UTF-8 input: its value when valid, and the bytes
// it takes.
struct Sequence {
    uint32_t value;
    unsigned length;
    bool valid;
};

// Wide output with a capacity that keeps one place for the terminator; with
// a null output it only counts.
struct WideSink {
    wchar_t* out;
    unsigned long left;
    unsigned long count = 0;

    // Stores one character; false when the output is full.
    bool Put(uint32_t value) {
        if (out != nullptr) {
            if (left <= 1) {
                return false;
            }
            out[count] = static_cast<wchar_t>(value);
            --left;
        }
        ++count;
        return true;
    }

    // Terminates the output when there is room; returns the count.
    unsigned long Finish() {
        if (out != nullptr && left != 0) {
            out[count] = 0;
        }
        return count;
    }
};

// Local functions

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Number of leading one bits of byte (0 to 8).
unsigned LeadingOnes(unsigned char byte) {
    unsigned n = 0;
    while (n < 8 && (byte & (0x80u >> n)) != 0) {
        ++n;
    }
    return n;
}

// Reads the sequence that starts at p, of the size bytes left in the text
// (at least 1). A sequence cut short by a byte that is no continuation, or
// by the end of the text, ends before that byte.
Sequence ReadSequence(const unsigned char* p, std::size_t size) {
    const unsigned n = LeadingOnes(p[0]);
    if (n == 0) {
        return {p[0], 1, true};
    }
    if (n == 1 || n > 6) {
        return {0, 1, false};
    }

    // Lead bits, then six bits of each continuation byte
    uint32_t value = p[0] & (0x3Fu >> (n - 1));
    unsigned taken = 1;
    while (taken < n && taken < size && IsContinuation(p[taken])) {
        value = (value << 6) | (p[taken] & 0x3Fu);
        ++taken;
    }
    if (taken < n) {
        return {0, taken, false};
    }

    // An over-long form is invalid as a whole
    return {value, n, value > kSequenceLimit[n - 2]};
}

// True for a code point of Unicode that is no surrogate.
bool IsUnicodeScalar(uint32_t value) {
    return value < kFirstNonUnicode && (value < 0xD800 || value > 0xDFFF);
}

// Length of the shortest UTF-8 sequence that holds value (below 0x110000).
unsigned EncodedLength(uint32_t value) {
    unsigned n = 1;
    while (value > kSequenceLimit[n - 1]) {
        ++n;
    }
    return n;
}

// Writes the n-byte UTF-8 sequence of value at out.
void WriteSequence(char* out, uint32_t value, unsigned n) {
    if (n == 1) {
        out[0] = static_cast<char>(value);
        return;
    }
    const unsigned leadMarker = (0xFF00u >> n) & 0xFFu;
    out[0] = static_cast<char>(leadMarker | (value >> (6 * (n - 1))));
    for (unsigned i = 1; i < n; ++i) {
        out[i] = static_cast<char>(0x80u | ((value >> (6 * (n - 1 - i))) & 0x3Fu));
    }
}

// Continuation bytes a lead byte of a valid field text needs, or -1 when the
// byte cannot start a character there.
int ContinuationsAfter(unsigned char byte) {
    if (byte < 0x80) {
        return 0;
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return 1;
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return 2;
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return 3;
    }
    return -1;
}

// True when the zero-terminated text is well-formed enough to copy as is.
bool IsCopyableUtf8(const unsigned char* text) {
    while (*text != 0) {
        const int more = ContinuationsAfter(*text++);
        if (more < 0) {
            return false;
        }
        for (int i = 0; i < more; ++i) {
            if (!IsContinuation(*text++)) {
                return false;
            }
        }
    }
    return true;
}

// Copies at most limit bytes of valid text, stopping before a character
// that does not fit whole. Returns the bytes copied.
unsigned long CopyWholeCharacters(char* dst, const unsigned char* src, unsigned long limit) {
    const std::size_t length = PDUTF8WholeCharactersLength(reinterpret_cast<const char*>(src), limit);
    std::memcpy(dst, src, length);
    return static_cast<unsigned long>(length);
}

// Copies at most limit bytes of invalid text, every byte from 0x80 up as
// "?". Returns the bytes copied.
unsigned long CopyMasked(char* dst, const unsigned char* src, unsigned long limit) {
    unsigned long i = 0;
    for (; i < limit && src[i] != 0; ++i) {
        dst[i] = src[i] < 0x80 ? static_cast<char>(src[i]) : static_cast<char>(kReplacement);
    }
    return i;
}

}  // namespace

unsigned long UTF8Converter::decode_utf8(wchar_t* out, const char* in, unsigned long capacity) {
    if (in == nullptr) {
        return 0;
    }
    WideSink sink{out, capacity};
    const auto* p = reinterpret_cast<const unsigned char*>(in);
    const auto* end = p + std::strlen(in);
    while (p != end) {
        const Sequence seq = ReadSequence(p, static_cast<std::size_t>(end - p));
        p += seq.length;

        // A valid sequence is one character; an invalid one a "?" per byte
        const unsigned characters = seq.valid ? 1 : seq.length;
        for (unsigned i = 0; i < characters; ++i) {
            if (!sink.Put(seq.valid ? seq.value : kReplacement)) {
                return sink.Finish();
            }
        }
    }
    return sink.Finish();
}

unsigned long UTF8Converter::encode_utf8(char* out, const wchar_t* in, unsigned long capacity) {
    if (in == nullptr) {
        return 0;
    }
    unsigned long count = 0;
    unsigned long left = capacity;
    for (; *in != 0; ++in) {
        uint32_t value = static_cast<uint32_t>(*in) & 0x7FFFFFFFu;
        if (value >= kFirstNonUnicode) {
            value = kReplacement;
        }
        const unsigned n = EncodedLength(value);

        // Never cut a character, and keep room for the terminator
        if (out != nullptr) {
            if (left <= n) {
                break;
            }
            WriteSequence(out + count, value, n);
            left -= n;
        }
        count += n;
    }
    if (out != nullptr && left != 0) {
        out[count] = '\0';
    }
    return count;
}

bool PDNextUTF8Char(std::string_view text, std::size_t& at, char32_t& out) {
    if (at >= text.size()) {
        return false;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + at;
    const Sequence seq = ReadSequence(p, text.size() - at);

    // Sequences of five and six bytes hold values beyond Unicode, so the
    // value check rejects them too
    if (!seq.valid || !IsUnicodeScalar(seq.value)) {
        return false;
    }
    at += seq.length;
    out = seq.value;
    return true;
}

unsigned long WideCharLen(const wchar_t* text) {
    unsigned long n = 0;
    while (text[n] != 0) {
        ++n;
    }
    return n;
}

std::size_t PDUTF8WholeCharactersLength(const char* text, std::size_t limit) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < limit && bytes[i] != 0) {
        const unsigned n = LeadingOnes(bytes[i]);
        if (n >= 2 && i + n > limit) {
            break;
        }
        ++i;
    }
    return i;
}

char* PDutf8cpy_s(char* dst, const char* src, unsigned long size) {
    if (dst == nullptr) {
        return dst;
    }
    if (src == nullptr || size == 0) {
        std::memset(dst, 0, size);
        return dst;
    }

    // Copy whole characters, or mask a text that is not valid UTF-8
    const auto* text = reinterpret_cast<const unsigned char*>(src);
    const unsigned long copied =
        IsCopyableUtf8(text) ? CopyWholeCharacters(dst, text, size - 1) : CopyMasked(dst, text, size - 1);

    // The rest of the field, at least its last byte, is zero
    std::memset(dst + copied, 0, size - copied);
    return dst;
}

NarrowWideString::NarrowWideString(const char* text) {
    SetNarrow(text);
    SetWideFromUTF8(text);
}

NarrowWideString::NarrowWideString(const wchar_t* text) {
    SetWide(text);
    SetNarrowFromWide(text);
}

NarrowWideString::~NarrowWideString() { Clear(); }

// Frees both arrays.
void NarrowWideString::Clear() {
    delete[] narrow;
    narrow = nullptr;
    delete[] wide;
    wide = nullptr;
}

// Holds a copy of text as the only member; null or empty holds nothing.
void NarrowWideString::SetNarrow(const char* text) {
    Clear();
    if (text == nullptr || text[0] == '\0') {
        return;
    }
    const std::size_t size = std::strlen(text) + 1;
    narrow = new char[size];
    std::memcpy(narrow, text, size);
}

// Replaces the wide member by the decoded UTF-8 text.
void NarrowWideString::SetWideFromUTF8(const char* text) {
    delete[] wide;
    wide = nullptr;
    const unsigned long length = UTF8Converter::decode_utf8(nullptr, text, 0);
    if (length == 0) {
        return;
    }
    wide = new wchar_t[length + 1];
    UTF8Converter::decode_utf8(wide, text, length + 1);
}

// Holds a copy of the wide text as the only member; null or empty holds nothing.
void NarrowWideString::SetWide(const wchar_t* text) {
    Clear();
    if (text == nullptr) {
        return;
    }
    const unsigned long length = WideCharLen(text);
    if (length == 0) {
        return;
    }
    wide = new wchar_t[length + 1];
    std::memcpy(wide, text, (length + 1) * sizeof(wchar_t));
}

// Replaces the narrow member by the UTF-8 encoding of the wide text.
void NarrowWideString::SetNarrowFromWide(const wchar_t* text) {
    delete[] narrow;
    narrow = nullptr;
    const unsigned long length = UTF8Converter::encode_utf8(nullptr, text, 0);
    if (length == 0) {
        return;
    }
    narrow = new char[length + 1];
    UTF8Converter::encode_utf8(narrow, text, length + 1);
}

std::string PDUTF8ToIsoLatin1(const std::string& text) {
    std::string latin;
    latin.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            latin.push_back(text[i]);
            continue;
        }

        // Only the two-byte forms C2 80 to C3 BF hold code points 0x80 to 0xFF;
        // anything else is invalid or has no ISO 8859-1 byte
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 >= text.size()) {
            return text;
        }
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (!IsContinuation(next)) {
            return text;
        }
        latin.push_back(static_cast<char>(((lead & 0x1Fu) << 6) | (next & 0x3Fu)));
        ++i;
    }
    return latin;
}
