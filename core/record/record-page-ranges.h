// Page ranges and page lists: the value, the operations on lists of ranges,
// their texts, the parser of typed page lists and the compact byte form in
// which a list is stored inside the settings record.
//
// Valid page numbers are 1 to 9999; 0 stands for no page. Nothing here keeps
// state between calls or reports errors other than through its result.
#pragma once

#include <cstdint>
#include <list>
#include <string>

// The highest page number anywhere in a page list.
constexpr uint16_t kPDMaxPage = 9999;

namespace record_detail {

// Smallest power of two above value.
constexpr uint16_t PowerOfTwoAbove(unsigned value) {
    unsigned p = 1;
    while (p <= value) p <<= 1;
    return static_cast<uint16_t>(p);
}

}  // namespace record_detail

// Flag of a stored word that holds a single page: above every page number.
constexpr uint16_t kPDSinglePageFlag = record_detail::PowerOfTwoAbove(kPDMaxPage - 1);
// Flag of a stored list that holds a single range: the next power of two.
constexpr uint16_t kPDSingleRangeFlag = static_cast<uint16_t>(kPDSinglePageFlag << 1);
static_assert(kPDSinglePageFlag == 0x4000 && kPDSingleRangeFlag == 0x8000, "the byte form's flags are fixed");

// The page limit of PDValidatePagesString that means "no limit".
constexpr unsigned long kPDNoPageLimit = 0xFFFFFFFFul;

// Two page numbers. The constructor stores them in order; ends set directly
// may be reversed, and every operation below copes with that.
struct PDPageRange {
    uint16_t From = 0;
    uint16_t To = 0;

    PDPageRange() = default;
    // The range from the smaller to the larger of a and b.
    PDPageRange(uint16_t a, uint16_t b) : From(a < b ? a : b), To(a < b ? b : a) {}
};

// A page list: ranges in the order in which they were added.
using PDPageRangeList = std::list<PDPageRange>;

// How PDAreRangesEqual compares: as stored, or by the pages they hold (any
// value other than 0).
enum eRangeComparer : unsigned char {
    eRangeComparer_AsStored = 0,
    eRangeComparer_Normalized = 1,
};

// Orders two ranges by From, then To, each taken with its ends in order.
bool operator<(const PDPageRange& a, const PDPageRange& b);

// Function object for std::for_each: swaps the ends of a reversed range.
struct Normalizer {
    void operator()(PDPageRange& range) const;
};

// True when a range of first shares a page with a range of second.
bool PDDoRangesIntersect(const PDPageRangeList& first, const PDPageRangeList& second);

// Normalises list in place: ends in order, sorted, overlapping ranges merged
// and neighbours (one ending at the page before the next begins) joined.
void PDNormalizeRanges(PDPageRangeList& list);

// Removes every page of pages (taken as stored, not normalised) from target;
// target ends normalised.
void PDDoRemoveFromRange(PDPageRangeList& target, const PDPageRangeList& pages);

// Compares two lists. eRangeComparer_AsStored: same ranges at the same
// positions; any other mode: the same pages, whatever the order or split.
bool PDAreRangesEqual(const PDPageRangeList& first, const PDPageRangeList& second, eRangeComparer mode);

// Shifts every end of every range by offset: an end of 0 becomes the offset,
// an end whose sum passes 65535 becomes 0; an offset of 0 changes nothing.
// The list is not normalised. Returns list.
PDPageRangeList& operator+=(PDPageRangeList& list, uint16_t offset);

// Appends copies of the ranges of source to target, emptying target first
// when clear is set.
void PDCopyAll(const PDPageRangeList& source, PDPageRangeList& target, bool clear);

// Text of one range: "7" for a single page, else the smaller end, separator
// ("-" when null) and the larger end.
std::string PDRangeToString(const PDPageRange& range, const char* separator);

// Text of a list: the ranges' texts (with rangeSeparator) joined by
// listSeparator ("," when null); an empty list gives the empty text.
std::string PDRangesToString(const PDPageRangeList& list, const char* rangeSeparator,
                             const char* listSeparator);

// Parses a typed page list such as " 7 - 3 ;; 9 ": cleans the text rather
// than rejecting it, normalises the pages and, unless limit is
// kPDNoPageLimit, drops pages from the front until at most limit remain.
// Fills list (emptied first) when it is not null. Returns the canonical text
// of the result, such as "3-7,9".
std::string PDValidatePagesString(const std::string& text, PDPageRangeList* list, unsigned long limit);

// Writes the byte form of list (big-endian 16-bit words) at position into
// buffer of size bytes. A word is written only when buffer is not null and
// the word fits; position advances past every word in any case, so a null
// buffer measures. Returns true when everything fitted.
bool PDWriteRangeToBuffer(const PDPageRangeList& list, unsigned char* buffer, unsigned long size,
                          unsigned long& position);

// Reads one byte form at position from buffer of size bytes, appends its
// valid ranges to list and advances position past it. Missing bytes read as
// 0; invalid and reversed ranges are dropped. Returns true when the reading
// stayed within size.
bool PDReadRangeFromBuffer(const unsigned char* buffer, unsigned long size, unsigned long& position,
                           PDPageRangeList& list);
