// Numbers and fixed character fields to text and back.
//
// Decimal texts are the plain ones of the C library in the "C" locale; the
// readers report a missing number through their result and never throw.
#pragma once

#include <string>
#include <utility>

// Decimal text of value ("%d").
std::string PDtoString(int value);

// Decimal text of value ("%ld").
std::string PDtoString(long value);

// Decimal text of value ("%u").
std::string PDtoString(unsigned int value);

// Decimal text of value ("%lu").
std::string PDtoString(unsigned long value);

// Fixed-point text of value with the given count of decimals, at most 16
// (a larger count gives 16), rounded as "%.*f" rounds. The decimal point is
// always "." whatever the locale; no locale setting is read or changed.
std::string PDtoString(double value, unsigned char decimals);

// Text of a fixed character field of size bytes: up to its first zero byte,
// or all size bytes when none is zero; nothing beyond size is read. A null
// field or a size of 0 gives the empty text; the size with all bits set means
// "no limit" and reads a plain zero-terminated string.
std::string PDtoString(const char* field, unsigned long size);

// Reads a signed decimal number as sscanf "%lld" does: leading white space,
// optional sign, then digits up to the first non-digit; the rest is ignored.
// Returns (value, true), or (0, false) when no digits are there. A value
// beyond the 64-bit range saturates to the largest or smallest value.
std::pair<long long, bool> PDFromStringS(const std::string& text);

// Reads an unsigned decimal number as sscanf "%llu" does; a leading minus
// negates the value modulo 2^64, so "-1" gives all bits set. Returns
// (value, true), or (0, false) when no digits are there. A magnitude beyond
// the 64-bit range saturates to all bits set, with or without a minus sign.
std::pair<unsigned long long, bool> PDFromStringU(const std::string& text);

// Stores text in a fixed field of size bytes. Only the two specialisations
// below exist.
template <class Dst, class Ptr>
bool PDfromString(const std::string& text, Ptr field, unsigned long size) = delete;

// Copies text and its terminating zero into the character field; text that
// does not fit is cut to size - 1 bytes and a zero byte, so the field always
// stays terminated. Bytes after those written are untouched. Returns false,
// writing nothing, for a null field or a size of 0.
template <>
bool PDfromString<char*, char*>(const std::string& text, char* field, unsigned long size);

// Decodes hexadecimal text (see PDHexDecode) into the byte field, at most
// size bytes; bytes after those decoded are untouched. Returns false, writing
// nothing, for a null field, a size of 0 or text of odd length.
template <>
bool PDfromString<unsigned char*, unsigned char*>(const std::string& text, unsigned char* field,
                                                  unsigned long size);
