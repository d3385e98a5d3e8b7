// Page ranges: list operations, texts, the typed-list parser and the byte form.
#include "record/record-page-ranges.h"

#include <algorithm>
#include <cstddef>

#include "record/record-numbers.h"

namespace {

// Local constants

constexpr unsigned long kMaxRangesStored = 32767;
constexpr uint16_t kNoFlags = static_cast<uint16_t>(~(kPDSinglePageFlag | kPDSingleRangeFlag));
constexpr uint16_t kNoSinglePageFlag = static_cast<uint16_t>(~kPDSinglePageFlag);
constexpr uint16_t kNoSingleRangeFlag = static_cast<uint16_t>(~kPDSingleRangeFlag);

// Local functions

// The range with its ends in order.
PDPageRange Ordered(const PDPageRange& range) {
    PDPageRange copy = range;
    Normalizer()(copy);
    return copy;
}

// True when the two ranges, ends in order, share a page.
bool Intersect(const PDPageRange& first, const PDPageRange& second) {
    const PDPageRange a = Ordered(first);
    const PDPageRange b = Ordered(second);
    return a.To >= b.From && a.From <= b.To;
}

// A page number that may be stored.
bool IsValidPage(uint16_t page) { return page >= 1 && page <= kPDMaxPage; }

// One end shifted by offset as operator+= shifts it.
uint16_t ShiftEnd(uint16_t end, uint16_t offset) {
    if (end == 0) return offset;
    const unsigned sum = unsigned{end} + offset;
    return sum > 0xFFFFu ? uint16_t{0} : static_cast<uint16_t>(sum);
}

// Stores a big-endian word at position when it fits; always advances.
void WriteWord(uint16_t word, unsigned char* buffer, unsigned long size, unsigned long& position) {
    if (buffer && position < size && size - position >= 2) {
        buffer[position] = static_cast<unsigned char>(word >> 8);
        buffer[position + 1] = static_cast<unsigned char>(word & 0xFF);
    }
    position += 2;
}

// Whether the word at position lies wholly within the buffer.
bool WordFits(const unsigned char* buffer, unsigned long size, unsigned long position) {
    return buffer && position < size && size - position >= 2;
}

// Reads the big-endian word at position (0 when it does not lie wholly
// within the buffer) and advances.
uint16_t ReadWord(const unsigned char* buffer, unsigned long size, unsigned long& position) {
    uint16_t word = 0;
    if (WordFits(buffer, size, position)) {
        word = static_cast<uint16_t>((buffer[position] << 8) | buffer[position + 1]);
    }
    position += 2;
    return word;
}

// Appends (from, to) when both ends are valid pages and in order.
void AddWhenValid(PDPageRangeList& list, uint16_t from, uint16_t to) {
    if (IsValidPage(from) && IsValidPage(to) && from <= to) list.emplace_back(from, to);
}

// Number of pages a list holds, counting each range as To - From + 1.
unsigned long CountPages(const PDPageRangeList& list) {
    unsigned long count = 0;
    for (const PDPageRange& range : list) count += static_cast<unsigned long>(range.To - range.From) + 1;
    return count;
}

// ---- Parser of typed page lists -------------------------------------------

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsTrimSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The text without white space at either end.
std::string Trimmed(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsTrimSpace(text[first])) ++first;
    while (last > first && IsTrimSpace(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// The text with every character removed that may not appear in a page list.
std::string OnlyAllowed(const std::string& text) {
    static const std::string allowed = "0123456789;,- ";
    std::string out;
    for (char c : text) {
        if (allowed.find(c) != std::string::npos) out += c;
    }
    return out;
}

// Reduces runs of the separator to one and removes it from both ends.
void SqueezeSeparator(std::string& text, char separator) {
    std::string out;
    for (char c : text) {
        if (c == separator && !out.empty() && out.back() == separator) continue;
        out += c;
    }
    while (!out.empty() && out.front() == separator) out.erase(0, 1);
    while (!out.empty() && out.back() == separator) out.pop_back();
    text = out;
}

// Whether the characters on both sides of position i are digits.
bool BetweenDigits(const std::string& text, std::size_t i) {
    return i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1]);
}

// The left-to-right scan: drops leading zeros, turns ';' and blanks between
// digits into ',', and removes what follows a separator that does not stand
// between two digits.
void ScanSeparators(std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const bool first = i == 0;
        const bool last = i + 1 == text.size();

        // Leading zeros and lone zeros
        if (c == '0' && (first || !IsDigit(text[i - 1]))) {
            text.erase(i, 1);
            continue;
        }
        if (IsDigit(c)) {
            ++i;
            continue;
        }

        // Blanks not between two digits disappear; the others act as ','
        if (c == ' ' && !first && !last && !BetweenDigits(text, i)) {
            text.erase(i, 1);
            continue;
        }
        if (c == ';' || c == ' ') text[i] = ',';

        // Separators between two digits remain; others eat their follower
        if (BetweenDigits(text, i)) {
            ++i;
        } else if (!last) {
            text.erase(i + 1, 1);
            ++i;
        } else {
            text.erase(i, 1);
        }
    }
}

// The page of one piece of an item: empty or 0 count as 1, above 9999 as 9999.
uint16_t PieceNumber(const std::string& piece) {
    unsigned long value = 0;
    for (char c : piece) {
        value = value * 10 + static_cast<unsigned long>(c - '0');
        if (value > kPDMaxPage) return kPDMaxPage;
    }
    return value == 0 ? uint16_t{1} : static_cast<uint16_t>(value);
}

// Splits text at separator into its pieces (an empty text gives one piece).
std::list<std::string> Split(const std::string& text, char separator) {
    std::list<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}

// Turns the cleaned text into ranges: one per ',' item, an item with '-'
// spanning its first and last piece.
void AppendItems(const std::string& text, PDPageRangeList& list) {
    for (const std::string& item : Split(text, ',')) {
        const std::list<std::string> pieces = Split(item, '-');
        list.emplace_back(PieceNumber(pieces.front()), PieceNumber(pieces.back()));
    }
}

// Removes pages from the front of a normalised list until at most limit
// remain, so the highest pages are kept.
void KeepLastPages(PDPageRangeList& list, unsigned long limit) {
    const unsigned long pages = CountPages(list);
    if (pages <= limit) return;
    unsigned long surplus = pages - limit;
    while (surplus > 0 && !list.empty()) {
        PDPageRange& range = list.front();
        const unsigned long size = static_cast<unsigned long>(range.To - range.From) + 1;
        if (size <= surplus) {
            surplus -= size;
            list.pop_front();
        } else {
            range.From = static_cast<uint16_t>(range.From + surplus);
            surplus = 0;
        }
    }
}

// ---- Removing pages --------------------------------------------------------

// Cuts the pages of cut (ends as stored) out of every target range that
// shares a page with it; split-off pieces go to the end and are examined too.
void CutRange(PDPageRangeList& target, const PDPageRange& cut) {
    for (auto t = target.begin(); t != target.end();) {
        if (!Intersect(*t, cut)) {
            ++t;
            continue;
        }

        // The cut starts at or before the range
        if (cut.From <= t->From) {
            if (t->To > cut.To) {
                t->From = static_cast<uint16_t>(cut.To + 1);
                ++t;
            } else {
                t = target.erase(t);
            }
            continue;
        }

        // The cut lies inside the range: split it
        if (cut.From < t->To && t->From < cut.To && t->To > cut.To) {
            target.emplace_back();
            target.back().From = static_cast<uint16_t>(cut.To + 1);
            target.back().To = t->To;
            t->To = static_cast<uint16_t>(cut.From - 1);
            ++t;
            continue;
        }

        // The cut covers the range's end
        if (cut.To >= t->To) t->To = static_cast<uint16_t>(cut.From - 1);
        ++t;
    }
}

}  // namespace

// ---- Ranges and lists -------------------------------------------------------

bool operator<(const PDPageRange& a, const PDPageRange& b) {
    const PDPageRange x = Ordered(a);
    const PDPageRange y = Ordered(b);
    if (x.From != y.From) return x.From < y.From;
    return x.To < y.To;
}

void Normalizer::operator()(PDPageRange& range) const {
    if (range.From > range.To) std::swap(range.From, range.To);
}

bool PDDoRangesIntersect(const PDPageRangeList& first, const PDPageRangeList& second) {
    for (const PDPageRange& a : first) {
        for (const PDPageRange& b : second) {
            if (Intersect(a, b)) return true;
        }
    }
    return false;
}

void PDNormalizeRanges(PDPageRangeList& list) {
    if (list.empty()) return;

    // Ends in order, then sorted by From and To
    std::for_each(list.begin(), list.end(), Normalizer());
    list.sort();

    // One pass over the sorted list absorbs every successor that overlaps the
    // current range or begins at the page after its end, which leaves exactly
    // the maximal runs of pages
    auto current = list.begin();
    for (auto next = std::next(current); next != list.end(); next = std::next(current)) {
        if (unsigned{next->From} <= unsigned{current->To} + 1) {
            current->To = std::max(current->To, next->To);
            list.erase(next);
        } else {
            current = next;
        }
    }
}

void PDDoRemoveFromRange(PDPageRangeList& target, const PDPageRangeList& pages) {
    PDNormalizeRanges(target);
    for (const PDPageRange& cut : pages) CutRange(target, cut);
    PDNormalizeRanges(target);
}

bool PDAreRangesEqual(const PDPageRangeList& first, const PDPageRangeList& second, eRangeComparer mode) {
    if (mode != eRangeComparer_AsStored) {
        PDPageRangeList a = first;
        PDPageRangeList b = second;
        PDNormalizeRanges(a);
        PDNormalizeRanges(b);
        return PDAreRangesEqual(a, b, eRangeComparer_AsStored);
    }
    return std::equal(
        first.begin(), first.end(), second.begin(), second.end(),
        [](const PDPageRange& a, const PDPageRange& b) { return a.From == b.From && a.To == b.To; });
}

PDPageRangeList& operator+=(PDPageRangeList& list, uint16_t offset) {
    if (offset == 0) return list;
    for (PDPageRange& range : list) {
        range.From = ShiftEnd(range.From, offset);
        range.To = ShiftEnd(range.To, offset);
    }
    return list;
}

void PDCopyAll(const PDPageRangeList& source, PDPageRangeList& target, bool clear) {
    if (clear) target.clear();
    target.insert(target.end(), source.begin(), source.end());
}

// ---- Texts ------------------------------------------------------------------

std::string PDRangeToString(const PDPageRange& range, const char* separator) {
    const PDPageRange ordered = Ordered(range);
    if (ordered.From == ordered.To) return PDtoString(unsigned{ordered.From});
    return PDtoString(unsigned{ordered.From}) + (separator ? separator : "-") +
           PDtoString(unsigned{ordered.To});
}

std::string PDRangesToString(const PDPageRangeList& list, const char* rangeSeparator,
                             const char* listSeparator) {
    std::string text;
    for (const PDPageRange& range : list) {
        if (!text.empty()) text += listSeparator ? listSeparator : ",";
        text += PDRangeToString(range, rangeSeparator);
    }
    return text;
}

std::string PDValidatePagesString(const std::string& text, PDPageRangeList* list, unsigned long limit) {
    PDPageRangeList own;
    PDPageRangeList& pages = list ? *list : own;
    pages.clear();

    // Clean the text: ends, foreign characters, doubled and outer separators
    std::string clean = OnlyAllowed(Trimmed(text));
    for (char separator : {';', ',', '-', ' '}) SqueezeSeparator(clean, separator);
    ScanSeparators(clean);

    // Read the items, normalise and keep the highest pages within the limit
    if (!clean.empty()) AppendItems(clean, pages);
    PDNormalizeRanges(pages);
    if (limit != kPDNoPageLimit) KeepLastPages(pages, limit);
    return PDRangesToString(pages, nullptr, nullptr);
}

// ---- Byte form --------------------------------------------------------------

bool PDWriteRangeToBuffer(const PDPageRangeList& list, unsigned char* buffer, unsigned long size,
                          unsigned long& position) {
    const unsigned long count = std::min<unsigned long>(list.size(), kMaxRangesStored);

    // A single range is flagged in its first word
    if (count == 1) {
        const PDPageRange& range = list.front();
        if (range.From == range.To) {
            WriteWord(static_cast<uint16_t>(range.From | kPDSingleRangeFlag | kPDSinglePageFlag), buffer,
                      size, position);
        } else {
            WriteWord(static_cast<uint16_t>(range.From | kPDSingleRangeFlag), buffer, size, position);
            WriteWord(range.To, buffer, size, position);
        }
        return position <= size;
    }

    // Otherwise the count, then each range as one or two words
    WriteWord(static_cast<uint16_t>(count), buffer, size, position);
    auto range = list.begin();
    for (unsigned long i = 0; i < count; ++i, ++range) {
        if (range->From == range->To) {
            WriteWord(static_cast<uint16_t>(range->From | kPDSinglePageFlag), buffer, size, position);
        } else {
            WriteWord(range->From, buffer, size, position);
            WriteWord(range->To, buffer, size, position);
        }
    }
    return position <= size;
}

bool PDReadRangeFromBuffer(const unsigned char* buffer, unsigned long size, unsigned long& position,
                           PDPageRangeList& list) {
    const uint16_t first = ReadWord(buffer, size, position);

    // A single page or a single range
    if (first & kPDSingleRangeFlag) {
        if (first & kPDSinglePageFlag) {
            const auto page = static_cast<uint16_t>(first & kNoFlags);
            AddWhenValid(list, page, page);
        } else if (position < size) {
            const auto from = static_cast<uint16_t>(first & kNoSingleRangeFlag);
            const uint16_t to = ReadWord(buffer, size, position);
            AddWhenValid(list, from, to);
        }
        return position <= size;
    }

    // A counted list of ranges
    for (uint16_t i = 0; i < first && position < size; ++i) {
        const uint16_t word = ReadWord(buffer, size, position);
        uint16_t from = word;
        uint16_t to = word;
        if (word & kPDSinglePageFlag) {
            from = to = static_cast<uint16_t>(word & kNoSinglePageFlag);
        } else {
            to = ReadWord(buffer, size, position);
        }
        if (position <= size) AddWhenValid(list, from, to);
    }
    return position <= size;
}
