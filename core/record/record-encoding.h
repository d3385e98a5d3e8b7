// Byte records as text: base64 for whole records, upper-case hexadecimal for
// lists, checksums and job-code byte strings, and the time-stamped log line.
//
// None of these report errors: decoders return how many bytes they produced
// and callers judge the result by that number.
#pragma once

#include <string>

// Base64 text (standard alphabet, "=" padding, no line breaks) of the count
// bytes at data; a count of 0 gives the empty text.
std::string PDBase64Encode(const unsigned char* data, unsigned long count);

// Decodes base64 text into out, never producing more than capacity bytes.
// Characters outside the alphabet are skipped; stray characters at the end
// (a trailing line feed) do not hide the padding. Text of fewer than four
// characters gives nothing. With a null out nothing is written and the result
// is the count that would have been written. Returns the bytes produced.
unsigned long PDBase64Decode(const std::string& text, unsigned char* out, unsigned long capacity);

// Two upper-case hexadecimal digits per byte of the count bytes at data;
// a null data or a count of 0 gives the empty text.
std::string PDHexEncode(const unsigned char* data, unsigned long count);

// The two upper-case hexadecimal digits of one byte, high digit first.
std::string HexEncode(unsigned char byte);

// Decodes pairs of hexadecimal digits (either case) into out, at most
// capacity bytes; a character that is no digit counts as 0. Text of odd
// length, a null out or a capacity of 0 give nothing. Returns the bytes stored.
unsigned long PDHexDecode(const std::string& text, unsigned char* out, unsigned long capacity);

// Appends to the file at path one line: the local time as
// "YYYY MM DD hh:mm:ss - ", the base64 of the message's bytes including its
// terminating zero, and a line feed. Does nothing when path is null or empty
// or the file cannot be opened.
void PDReleaseLogLine(const std::string& message, const char* path);
