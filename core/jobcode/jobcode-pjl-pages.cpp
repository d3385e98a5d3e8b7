// Per-page values of the PJL header, chapter pages and the engine duplex list.
#include "jobcode/jobcode-pjl-pages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "jobcode/jobcode-pjl.h"
#include "record/record-groups.h"
#include "record/record-numbers.h"
#include "record/record-page-lists.h"
#include "record/record-trays.h"

namespace {

// ---- Fields of a per-page value ----------------------------------------------

// A blank sheet or printed pages.
const char* KindWord(unsigned int printType) {
    const bool blank = printType == ePDLPPSPrintType_InsertBlankSheet ||
                       printType == ePDLPPSPrintType_InsertBlankBeforeFstPage;
    return blank ? "BLANK" : "PRINT";
}

// Two-sided by the print type, or as the job when it is the body's.
const char* TwoSidedWord(unsigned int printType, const PDCoreData& record) {
    switch (printType) {
        case ePDLPPSPrintType_PrintDoubleSided:
            return "ON";
        case ePDLPPSPrintType_InsertBlankSheet:
        case ePDLPPSPrintType_InsertBlankBeforeFstPage:
        case ePDLPPSPrintType_PrintSingleSided:
        case ePDLPPSPrintType_Tab:
            return "OFF";
        default:
            return record.Duplex.Get() == ePDLDuplex_True ? "ON" : "OFF";
    }
}

// The prepunched flag of the trays that have media fields.
const char* PrepunchedWord(unsigned int trayCode, const PDCoreData& record) {
    if (trayCode > ePDLTrayCode_Tray8) return "OFF";
    const PDMediaData media = PDGetMediaData(static_cast<ePDLInputSlot>(trayCode), record);
    return media.prepunched == ePDLMediaPrepunched_True ? "ON" : "OFF";
}

// The tab field: "TAB" and the number of tabs of the tab kind, or "NOSET".
std::string TabWord(unsigned int printType, unsigned int tabKind, const PDCoreData& record) {
    if (printType != ePDLPPSPrintType_Tab) return "NOSET";
    unsigned int tabs = 0;
    if (!PDVisitTabSet(tabKind, [&](auto set) { tabs = decltype(set)::NumOfTabs::In(record).Get(); }))
        return "NOSET";
    return tabs > 1 ? "TAB" + PDtoString(tabs) : "TAB";
}

// The staple word of the job's single staple: on the binding side.
const char* SingleStapleWord(const PDCoreData& record) {
    return record.Binding.Get() == ePDLBinding_Right ? "RIGHT1POINT" : "LEFT1POINT";
}

// The staple word of the job's own stapling (saddle stitching counts).
const char* JobStapleWord(const PDCoreData& record) {
    switch (record.Staple.Get()) {
        case ePDLStaple_1StapleLeft:
            return "LEFT1POINT";
        case ePDLStaple_1StapleRight:
            return "RIGHT1POINT";
        case ePDLStaple_1Staple:
            return SingleStapleWord(record);
        case ePDLStaple_2Staple:
            return "ANY2POINT";
        default:
            return record.Stitch.Get() == ePDLStitch_True ? "CENTER" : "OFF";
    }
}

// The entry's stapling, or the job's.
const char* StapleWord(unsigned int staple, const PDCoreData& record) {
    switch (staple) {
        case ePDLPPSStaple_None:
            return "OFF";
        case ePDLPPSStaple_1StapleLeft:
            return "LEFT1POINT";
        case ePDLPPSStaple_1StapleRight:
            return "RIGHT1POINT";
        case ePDLPPSStaple_2Staple:
            return "ANY2POINT";
        case ePDLPPSStaple_1Staple:
            return SingleStapleWord(record);
        default:
            return JobStapleWord(record);
    }
}

// The punch word of the job's own punching.
const char* JobPunchWord(const PDCoreData& record) {
    switch (record.Punch.Get()) {
        case ePDLPunch_2holes:
            return "2";
        case ePDLPunch_3holes:
            return "3";
        case ePDLPunch_4holes:
            return "4";
        case ePDLPunch_GBCStreampunch:
            return "10";
        default:
            return "OFF";
    }
}

// The entry's punching, or the job's.
const char* PunchWord(unsigned int punch, const PDCoreData& record) {
    switch (punch) {
        case ePDLPPSPunch_None:
            return "OFF";
        case ePDLPPSPunch_2holes:
            return "2";
        case ePDLPPSPunch_3holes:
            return "3";
        case ePDLPPSPunch_4holes:
            return "4";
        case ePDLPPSPunch_GBCStreampunch:
            return "10";
        default:
            return JobPunchWord(record);
    }
}

// ---- Packing page ranges into pages fields -----------------------------------

// The pages fields of ranges too long for one: the ranges sorted, then each
// field filled by taking, again and again, the largest remaining range whose
// text still fits. Ranges waiting are kept by text length, so each step looks
// at one candidate per length instead of walking the whole list.
std::vector<std::string> PackedSuffixes(const PDPageRangeList& ranges) {
    // Sorted work list, each range's text, the waiting ranges by text length
    std::vector<PDPageRange> work(ranges.begin(), ranges.end());
    std::stable_sort(work.begin(), work.end());
    std::vector<std::string> texts;
    texts.reserve(work.size());
    std::array<std::set<std::size_t>, kPDMaxPerPageSuffix + 1> waiting;
    for (std::size_t i = 0; i < work.size(); ++i) {
        texts.push_back(PDRangeToString(work[i], nullptr));
        if (texts[i].size() <= kPDMaxPerPageSuffix) waiting[texts[i].size()].insert(i);
    }

    std::vector<std::string> suffixes;
    for (;;) {
        // Fill one field from the largest range down
        std::string suffix;
        for (;;) {
            const std::size_t separator = suffix.empty() ? 0 : 1;
            if (suffix.size() + separator >= kPDMaxPerPageSuffix) break;
            const std::size_t room = kPDMaxPerPageSuffix - suffix.size() - separator;
            std::set<std::size_t>* from = nullptr;
            for (std::size_t length = 1; length <= room; ++length) {
                if (waiting[length].empty()) continue;
                if (!from || *waiting[length].rbegin() > *from->rbegin()) from = &waiting[length];
            }
            if (!from) break;
            const std::size_t taken = *from->rbegin();
            from->erase(std::prev(from->end()));
            if (separator) suffix += ',';
            suffix += texts[taken];
        }

        // Stop when nothing was left or nothing fitted
        if (suffix.empty()) break;
        suffixes.push_back(suffix);
    }
    return suffixes;
}

// Appends the decimal text of number.
void AppendNumber(std::string& text, unsigned long number) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof(digits), number);
    text.append(digits, result.ptr);
}

// The text "1,2,...,9999" and where each page's number starts in it, so that
// the pages of a range are one copy of a piece of it. Built once.
struct PageNumbers {
    std::string text;
    std::vector<std::size_t> start;  // start[p] for 1 <= p <= kPDMaxPage + 1
};

const PageNumbers& AllPageNumbers() {
    static const PageNumbers numbers = [] {
        PageNumbers built;
        built.start.assign(kPDMaxPage + 2ul, 0);
        for (unsigned long page = 1; page <= kPDMaxPage; ++page) {
            built.start[page] = built.text.size();
            AppendNumber(built.text, page);
            built.text += ',';
        }
        built.start[kPDMaxPage + 1ul] = built.text.size();
        return built;
    }();
    return numbers;
}

// Appends every page from first to last, joined by ",".
void AppendPages(std::string& text, unsigned long first, unsigned long last) {
    // Valid pages are one piece of the ready text
    if (first >= 1 && last <= kPDMaxPage) {
        const PageNumbers& numbers = AllPageNumbers();
        const std::size_t from = numbers.start[first];
        text.append(numbers.text, from, numbers.start[last + 1] - 1 - from);
        return;
    }

    // Any other page by itself
    for (unsigned long page = first; page <= last; ++page) {
        if (page != first) text += ',';
        AppendNumber(text, page);
    }
}

// ---- Engine duplex list --------------------------------------------------------

// Splits the list at every chapter start. Splitting at a page is idempotent
// and splits commute, so the chapters are merged first and each page is
// visited once however much the stored ranges overlap.
void SplitAtChapters(PDEngineDuplexList& list, PDPageRangeList chapters) {
    PDNormalizeRanges(chapters);
    for (const PDPageRange& range : chapters) {
        const unsigned long first = std::max<unsigned long>(range.From, 1);
        const unsigned long last = std::min<unsigned long>(range.To, kPDMaxPage);
        for (unsigned long page = first; page <= last; ++page) SplitRange(list, list.Find(page), page);
    }
}

// Applies one page-specific entry: a blank sheet splits the two-sided runs
// around it; other paper or other sides give its pages entries of their own.
void ApplyTraysEntry(PDEngineDuplexList& list, const PDTraysEntry& entry, bool documentDuplex) {
    // Only entries that change the engine's sides or tray count
    if (entry.Pages.empty()) return;
    const unsigned int type = entry.Data.PrintType;
    const bool sidesDiffer = (type == ePDLPPSPrintType_PrintDoubleSided && !documentDuplex) ||
                             (type == ePDLPPSPrintType_PrintSingleSided && documentDuplex);
    if (type != ePDLPPSPrintType_InsertBlankSheet && entry.Data.Source == ePDLPPSSource_Auto && !sidesDiffer)
        return;

    // Each of its ranges in list order
    const bool duplex =
        type == ePDLPPSPrintType_PrintDoubleSided || (type == ePDLPPSPrintType_SameAsBody && documentDuplex);
    for (const PDPageRange& range : entry.Pages) {
        if (type == ePDLPPSPrintType_InsertBlankSheet) {
            PDSplitForBlankSheet(list, range.From, range.To);
        } else {
            SeperateAndInsertRange(list, range.From, range.To, duplex);
        }
    }
}

// Splits one two-sided page-specific entry for blank sheets after the pages
// lo to hi: after page p the entry ends at p, and at p - 1 as well when that
// keeps the sheets' sides (p - first page odd). Only the pages from the
// entry's first page to the one before its last can split it, so only they
// are visited.
void SplitEntryForBlankSheet(PDEngineDuplexList& list, PDEngineDuplexList::const_iterator entry,
                             unsigned long lo, unsigned long hi) {
    const unsigned long first = entry->second.firstPage;
    const unsigned long bottom = std::max(first, lo);
    const unsigned long top = std::min(entry->second.lastPage - 1, hi);
    for (unsigned long page = top; page >= bottom && page >= 1; --page) {
        if (page + 1 > entry->second.lastPage) continue;
        SplitRange(list, entry, page + 1);
        if ((page - first) % 2 == 1) SplitRange(list, entry, page);
    }
}

}  // namespace

// ---- Per-page values ------------------------------------------------------------

std::string PDGetPerPageSetValue(unsigned int printType, const char* bindingWord, unsigned int trayCode,
                                 unsigned int tabKind, unsigned int staple, unsigned int punch,
                                 unsigned int endFlag, const char* suffix, const PDCoreData& record) {
    // Binding and pages must be there, the pages within their length
    if (!bindingWord || !*bindingWord) return std::string();
    if (!suffix || ::strnlen(suffix, kPDMaxPerPageSuffix + 1) > kPDMaxPerPageSuffix) return std::string();

    // The fields, each followed by ",", then the pages
    const std::string fields[] = {
        KindWord(printType),
        bindingWord,
        TwoSidedWord(printType, record),
        PDGetPJLTrayName(trayCode),
        PDGetPJLMediaTypeOfTray(trayCode, record),
        PDGetPJLMediaWeightOfTray(trayCode, record),
        PDGetPJLMediaColorOfTray(trayCode, record),
        PrepunchedWord(trayCode, record),
        TabWord(printType, tabKind, record),
        StapleWord(staple, record),
        PunchWord(punch, record),
        endFlag == 1 ? "END" : "CONT",
    };
    std::string value;
    for (const std::string& field : fields) {
        value += field;
        value += ',';
    }
    return value + suffix;
}

void PDAppendPerPageSetValue(const char* bindingWord, unsigned int printType, unsigned int trayCode,
                             unsigned int tabKind, unsigned int staple, unsigned int punch,
                             unsigned int endFlag, const char* suffix, const PDCoreData& record,
                             std::vector<std::string>& values) {
    std::string value = PDGetPerPageSetValue(printType, bindingWord, trayCode, tabKind, staple, punch,
                                             endFlag, suffix, record);
    if (!value.empty()) values.push_back(std::move(value));
}

void PDGetPerPageSetValues(unsigned int printType, const char* bindingWord, unsigned int trayCode,
                           unsigned int tabKind, unsigned int staple, unsigned int punch,
                           unsigned int endFlag, const PDPageRangeList& ranges, const PDCoreData& record,
                           std::vector<std::string>& values) {
    const auto append = [&](const std::string& suffix) {
        PDAppendPerPageSetValue(bindingWord, printType, trayCode, tabKind, staple, punch, endFlag,
                                suffix.c_str(), record, values);
    };

    // No pages, no value; a sheet before the first page needs none
    values.clear();
    if (printType == ePDLPPSPrintType_InsertBlankBeforeFstPage) {
        append("F");
        return;
    }
    if (ranges.empty()) return;

    // One value when every range fits, else as few as fit
    const std::string all = PDRangesToString(ranges, nullptr, nullptr);
    if (all.size() <= kPDMaxPerPageSuffix) {
        append(all);
        return;
    }
    for (const std::string& suffix : PackedSuffixes(ranges)) append(suffix);
}

// ---- Chapters ----------------------------------------------------------------------

PDPageRangeList PDReadChapterPages(const PDCoreData& record) {
    PDPageRangeList chapters;
    unsigned long position = 0;
    PDReadRangeFromBuffer(record.ChapterPages.Get(), tCDChapterPages::kWidth, position, chapters);
    return chapters;
}

std::string PDGetChapterValue(const PDPageRangeList& chapters) {
    // Room for every page: at most four digits and a comma each
    std::size_t pages = 0;
    for (const PDPageRange& range : chapters)
        pages += static_cast<std::size_t>(std::abs(range.To - range.From)) + 1;
    std::string value;
    value.reserve(5 * pages);

    for (const PDPageRange& range : chapters) {
        if (!value.empty()) value += ',';
        AppendPages(value, std::min(range.From, range.To), std::max(range.From, range.To));
    }
    return value;
}

// ---- Engine duplex list ------------------------------------------------------------

PDEngineDuplexList::PDEngineDuplexList(bool duplex) {
    sEngineTrayChangeData document;
    document.fromDocument = true;
    document.firstPage = 1;
    document.lastPage = kPDMaxPage;
    document.duplex = duplex;
    Add(document);
}

PDEngineDuplexList::const_iterator PDEngineDuplexList::Find(unsigned long page) const {
    auto entry = entries_.upper_bound(page);
    if (entry == entries_.begin()) return entries_.end();
    --entry;
    return page <= entry->second.lastPage ? entry : entries_.end();
}

PDEngineDuplexList::Entries::iterator PDEngineDuplexList::Add(const sEngineTrayChangeData& entry) {
    const auto added = entries_.emplace(entry.firstPage, entry).first;
    Index(added->second);
    return added;
}

PDEngineDuplexList::Entries::iterator PDEngineDuplexList::Remove(Entries::iterator entry) {
    splittable_.erase(entry->first);
    return entries_.erase(entry);
}

void PDEngineDuplexList::SetLast(Entries::iterator entry, unsigned long last) {
    entry->second.lastPage = last;
    Index(entry->second);
}

void PDEngineDuplexList::SetFirst(Entries::iterator entry, unsigned long first) {
    splittable_.erase(entry->first);
    auto node = entries_.extract(entry);
    node.key() = first;
    node.mapped().firstPage = first;
    Index(entries_.insert(std::move(node)).position->second);
}

void PDEngineDuplexList::Index(const sEngineTrayChangeData& entry) {
    if (entry.duplex && !entry.fromDocument && entry.firstPage < entry.lastPage) {
        splittable_.insert(entry.firstPage);
    } else {
        splittable_.erase(entry.firstPage);
    }
}

PDEngineDuplexList::const_iterator SplitRange(PDEngineDuplexList& list,
                                              PDEngineDuplexList::const_iterator entry, unsigned long page) {
    // Only a page after the entry's first and within it splits it
    if (entry == list.end()) return entry;
    const auto target = list.entries_.erase(entry, entry);
    if (page <= target->second.firstPage || page > target->second.lastPage) return entry;

    // The entry keeps the pages before; a copy takes the rest
    sEngineTrayChangeData rest = target->second;
    rest.firstPage = page;
    list.SetLast(target, page - 1);
    list.Add(rest);
    return target;
}

void SeperateAndInsertRange(PDEngineDuplexList& list, unsigned long first, unsigned long last, bool duplex) {
    // The range, within the pages the list covers
    const unsigned long lo = std::max(std::min(first, last), 1ul);
    const unsigned long hi = std::min<unsigned long>(std::max(first, last), kPDMaxPage);
    if (lo > hi) return;
    sEngineTrayChangeData added;
    added.firstPage = lo;
    added.lastPage = hi;
    added.duplex = duplex;

    // Entries that end before lo stay: start at the one holding lo
    auto& entries = list.entries_;
    auto entry = entries.upper_bound(lo);
    if (entry != entries.begin()) --entry;
    while (entry != entries.end()) {
        sEngineTrayChangeData& current = entry->second;
        if (hi < current.firstPage) break;

        // The range ends inside this entry: it keeps the pages after hi, and
        // a piece of it the pages before lo
        if (hi < current.lastPage) {
            sEngineTrayChangeData before = current;
            before.lastPage = lo - 1;
            list.SetFirst(entry, hi + 1);
            if (lo > before.firstPage) list.Add(before);
            list.Add(added);
            return;
        }

        // The range ends with this entry: it keeps the pages before lo
        if (hi == current.lastPage) {
            if (lo > current.firstPage) {
                list.SetLast(entry, lo - 1);
            } else {
                list.Remove(entry);
            }
            list.Add(added);
            return;
        }

        // The range goes on past this entry
        if (lo > current.lastPage) {
            ++entry;
        } else if (lo <= current.firstPage) {
            entry = list.Remove(entry);
        } else {
            list.SetLast(entry, lo - 1);
            ++entry;
        }
    }

    // Only a list that stops short of hi gets here
    list.Add(added);
}

void PDSplitForBlankSheet(PDEngineDuplexList& list, unsigned long first, unsigned long last) {
    // Only entries of the index can split, and only from the one whose pages
    // go past lo up to the one starting at hi
    const unsigned long lo = std::min(first, last);
    const unsigned long hi = std::max(first, last);
    const auto& index = list.splittable_;
    auto key = index.upper_bound(lo);
    if (key != index.begin()) {
        const auto holder = list.entries_.find(*std::prev(key));
        if (holder != list.entries_.end() && holder->second.lastPage > lo) --key;
    }

    // Each candidate in page order; the pieces split off a candidate cannot
    // split further, so the next candidate is the next indexed entry
    while (key != index.end() && *key <= hi) {
        const unsigned long candidate = *key;
        SplitEntryForBlankSheet(list, list.entries_.find(candidate), lo, hi);
        key = index.upper_bound(candidate);
    }
}

PDEngineDuplexList PDGetEngineDuplexList(const PDCoreData& record) {
    // The document's own sides for every page
    const bool documentDuplex = record.Duplex.Get() == ePDLDuplex_True;
    PDEngineDuplexList list(documentDuplex);

    // Each chapter starts an entry
    const PDPageRangeList chapters = PDReadChapterPages(record);
    if (!chapters.empty() && record.ChapterMode.Get() != ePDLChapterMode_False)
        SplitAtChapters(list, chapters);

    // The page-specific entries, as the printed output numbers its pages
    PDTraysList trays;
    PDDecodeToCorrectedList(record, trays, ePPSCorrectionType_OutputMerged);
    for (const PDTraysEntry& entry : trays) ApplyTraysEntry(list, entry, documentDuplex);
    return list;
}

std::string PDEngineDuplexListText(const PDEngineDuplexList& list) {
    if (list.size() == 0) return std::string();
    std::string text = "[ ";
    for (const auto& item : list) {
        text += "[ ";
        AppendNumber(text, item.second.firstPage);
        text += item.second.duplex ? " 1 ]" : " 0 ]";
    }
    return text + " ]";
}

std::string PDGetEngineDuplexListValue(const PDCoreData& record) {
    if (record.Layout.Get() != ePDLLayout_2RepeatReverse) return std::string();
    return PDEngineDuplexListText(PDGetEngineDuplexList(record));
}
