// Settings of chosen pages: the per-page values of the PJL header (covers,
// page-specific trays and finishing), the chapter pages, and the engine
// duplex list ("PPSArray") of the setup code.
//
// Page lists come from the record and may be long and overlapping; every
// operation here is linear (up to a logarithm) in the number of ranges and
// pages, and no loop counts down to a page 0 or from one past kPDMaxPage.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "record/record-layout.h"
#include "record/record-page-ranges.h"

// ---- Per-page values of the PJL header ----------------------------------------

// The longest pages field (suffix) of a per-page value.
constexpr std::size_t kPDMaxPerPageSuffix = 20;

// One per-page value: 13 fields joined by "," (kind, binding, two-sided,
// tray, media type, weight and colour, prepunched, tab, staple, punch, end of
// set, pages). printType is a value of sPDLPPSPrintType, trayCode a common
// tray code, tabKind 0 or 1 for the record's tab kinds (any other: no tab),
// staple and punch values of sPDLPPSStaple and sPDLPPSPunch (0: as the job),
// endFlag 1 for the end of a set; suffix is the pages field. Returns the
// empty text when bindingWord is null or empty, or suffix is null or longer
// than kPDMaxPerPageSuffix characters.
std::string PDGetPerPageSetValue(unsigned int printType, const char* bindingWord, unsigned int trayCode,
                                 unsigned int tabKind, unsigned int staple, unsigned int punch,
                                 unsigned int endFlag, const char* suffix, const PDCoreData& record);

// Appends the value of PDGetPerPageSetValue (same arguments) to values when
// it is not empty.
void PDAppendPerPageSetValue(const char* bindingWord, unsigned int printType, unsigned int trayCode,
                             unsigned int tabKind, unsigned int staple, unsigned int punch,
                             unsigned int endFlag, const char* suffix, const PDCoreData& record,
                             std::vector<std::string>& values);

// Fills values (emptied first) with the per-page values of one page-specific
// entry: one value whose pages field is the ranges' text when it fits, else
// as few values as fit, each listing ranges from the largest down. A blank
// sheet before the first page (print type 2) gives one value for "F"; no
// ranges give no value otherwise.
void PDGetPerPageSetValues(unsigned int printType, const char* bindingWord, unsigned int trayCode,
                           unsigned int tabKind, unsigned int staple, unsigned int punch,
                           unsigned int endFlag, const PDPageRangeList& ranges, const PDCoreData& record,
                           std::vector<std::string>& values);

// ---- Chapters --------------------------------------------------------------------

// The chapter start pages stored in record's ChapterPages, in stored order
// (whatever ChapterMode says).
PDPageRangeList PDReadChapterPages(const PDCoreData& record);

// Every page of every range in list order, joined by ",": 1, 5-7, 10 give
// "1,5,6,7,10".
std::string PDGetChapterValue(const PDPageRangeList& chapters);

// ---- Engine duplex list ("PPSArray") -------------------------------------------

// One entry of the engine duplex list: a run of pages printed one- or
// two-sided.
struct sEngineTrayChangeData {
    bool fromDocument = false;  // made from the document's own two-sided setting
    unsigned long firstPage = 0;
    unsigned long lastPage = 0;  // never below firstPage
    bool duplex = false;         // the pages are printed two-sided
};

// The engine duplex list: contiguous, ascending entries covering pages 1 to
// kPDMaxPage, ordered by first page so that finding a page's entry and
// changing entries cost a logarithm. Changed only by the operations below.
class PDEngineDuplexList {
public:
    using Entries = std::map<unsigned long, sEngineTrayChangeData>;  // key: firstPage
    using const_iterator = Entries::const_iterator;

    // One entry from the document for pages 1 to kPDMaxPage.
    explicit PDEngineDuplexList(bool duplex);

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }

    // The entry holding page, or end() when none does.
    const_iterator Find(unsigned long page) const;

private:
    friend const_iterator SplitRange(PDEngineDuplexList& list, const_iterator entry, unsigned long page);
    friend void SeperateAndInsertRange(PDEngineDuplexList& list, unsigned long first, unsigned long last,
                                       bool duplex);
    friend void PDSplitForBlankSheet(PDEngineDuplexList& list, unsigned long first, unsigned long last);

    // Adds an entry; the key is its first page, which must be free.
    Entries::iterator Add(const sEngineTrayChangeData& entry);
    // Removes an entry; returns the one after it.
    Entries::iterator Remove(Entries::iterator entry);
    // Sets an entry's last page.
    void SetLast(Entries::iterator entry, unsigned long last);
    // Moves an entry's first page to first, which must be free.
    void SetFirst(Entries::iterator entry, unsigned long first);
    // Keeps the entry's place among those a blank sheet may split.
    void Index(const sEngineTrayChangeData& entry);

    Entries entries_;
    // First pages of the two-sided, page-specific entries of two pages or
    // more: the only ones a blank sheet splits.
    std::set<unsigned long> splittable_;
};

// Splits entry at page when firstPage < page <= lastPage: the entry ends at
// page - 1 and a copy of its settings covers page to its old last page.
// Returns the entry (its first piece), or entry unchanged when nothing was
// split or entry is the end.
PDEngineDuplexList::const_iterator SplitRange(PDEngineDuplexList& list,
                                              PDEngineDuplexList::const_iterator entry, unsigned long page);

// Gives pages first to last (either order) a page-specific entry of their own
// with the duplex flag, shortening or removing the entries they overlap.
// Pages are kept within 1 to kPDMaxPage; a range wholly outside is ignored.
void SeperateAndInsertRange(PDEngineDuplexList& list, unsigned long first, unsigned long last, bool duplex);

// Splits the two-sided page-specific entries around a blank sheet inserted
// after each page of first to last (either order), so that the sheets after
// it keep their sides; pages outside the list are ignored.
void PDSplitForBlankSheet(PDEngineDuplexList& list, unsigned long first, unsigned long last);

// The engine duplex list of record: the document's two-sided setting split
// at the chapter starts (when ChapterMode is on) and changed by the
// page-specific entries.
PDEngineDuplexList PDGetEngineDuplexList(const PDCoreData& record);

// "[ " + "[ firstPage 1|0 ]" per entry + " ]": [ [ 1 0 ][ 5 1 ] ].
std::string PDEngineDuplexListText(const PDEngineDuplexList& list);

// The PPSArray value of record's setup code: the text of its engine duplex
// list when Layout is 2RepeatReverse, else the empty text (no definition).
std::string PDGetEngineDuplexListValue(const PDCoreData& record);
