// Text in its three forms: UTF-8 byte strings, wide strings of UTF-32 code
// points (wchar_t is 32 bits), and ISO 8859-1 for PostScript output.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Conversions between UTF-8 and UTF-32 wide strings.
struct UTF8Converter {
    // Decodes the zero-terminated UTF-8 text in into out, whose capacity in
    // wide characters includes the terminator. Every byte of an invalid or
    // over-long sequence becomes one "?"; values are not checked further.
    // Decoding stops when one place is left, and out is then terminated
    // (when capacity is not 0). A null out writes nothing and counts the
    // whole input. Returns the characters produced, terminator not counted;
    // a null in gives 0.
    static unsigned long decode_utf8(wchar_t* out, const char* in, unsigned long capacity);

    // Encodes the zero-terminated wide text in into out, whose capacity in
    // bytes includes the terminator. Bit 31 of each character is ignored and
    // values from 0x110000 up become "?". A character is never cut: encoding
    // stops before one that does not fit with room for the terminator, which
    // is stored when capacity is not 0. A null out writes nothing and counts
    // the whole input. Returns the bytes produced, terminator not counted;
    // a null in gives 0.
    static unsigned long encode_utf8(char* out, const wchar_t* in, unsigned long capacity);
};

// Reads the character whose UTF-8 sequence starts at text[at], strictly, as
// text from a file or for a file must be read: on success stores its code
// point in out, moves at past the sequence and returns true. Returns false,
// leaving both as they are, when at is not inside text or the sequence is
// cut short, over-long, longer than four bytes, a surrogate (U+D800 to
// U+DFFF), beyond U+10FFFF, or starts with a byte that cannot start one.
// Unlike decode_utf8, which passes surrogates and values beyond Unicode,
// this accepts exactly the well-formed UTF-8 of the Unicode standard.
bool PDNextUTF8Char(std::string_view text, std::size_t& at, char32_t& out);

// Number of characters before the zero character of text (not null).
unsigned long WideCharLen(const wchar_t* text);

// The bytes of the longest start of the zero-terminated text (not null) that
// holds at most limit bytes and ends between whole characters: a character of
// several bytes that does not fit whole stays out, and so does the rest.
std::size_t PDUTF8WholeCharactersLength(const char* text, std::size_t limit);

// Copies the zero-terminated UTF-8 text src into the field dst of size bytes
// without ever cutting a character, and zero-fills the rest of the field, so
// it always ends in a zero byte. Invalid UTF-8 is copied with "?" in place of
// every byte from 0x80 up. A null src clears the field; a null dst does
// nothing. Returns dst.
char* PDutf8cpy_s(char* dst, const char* src, unsigned long size);

// One text held both as UTF-8 (narrow) and UTF-32 (wide). Each member is an
// owned zero-terminated array, or null when the text is empty. Not copyable.
class NarrowWideString {
public:
    // Holds the UTF-8 text (null or empty gives two null members).
    explicit NarrowWideString(const char* text);
    // Holds the wide text (null or empty gives two null members).
    explicit NarrowWideString(const wchar_t* text);
    ~NarrowWideString();

    NarrowWideString(const NarrowWideString&) = delete;
    NarrowWideString& operator=(const NarrowWideString&) = delete;

    char* narrow = nullptr;
    wchar_t* wide = nullptr;

private:
    void Clear();
    void SetNarrow(const char* text);
    void SetWideFromUTF8(const char* text);
    void SetWide(const wchar_t* text);
    void SetNarrowFromWide(const wchar_t* text);
};

// ISO 8859-1 form of the UTF-8 text. Text with invalid UTF-8 or with a
// character beyond 0xFF is returned unchanged. Reads no locale.
std::string PDUTF8ToIsoLatin1(const std::string& text);
