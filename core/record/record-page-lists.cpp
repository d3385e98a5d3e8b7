// Page-specific lists: tab sheets, byte forms and the corrected lists.
#include "record/record-page-lists.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "record/record-groups.h"
#include "record/record-numbers.h"

namespace {

// Local constants

// The largest buffer the list encoders and decoders accept.
constexpr unsigned long kMaxListSize = 65535;

// A field of the byte form that is one byte of a trays entry.
using Byte = uint8_t;

// ---- Reading and writing single items ---------------------------------------

// Stores one byte at position when it fits; always advances.
void WriteByte(Byte value, unsigned char* buffer, unsigned long size, unsigned long& position) {
    if (buffer && position < size) buffer[position] = value;
    ++position;
}

// The byte at position, 0 beyond the buffer; always advances.
Byte ReadByte(const unsigned char* buffer, unsigned long size, unsigned long& position) {
    const Byte value = (buffer && position < size) ? buffer[position] : Byte{0};
    ++position;
    return value;
}

// Stores a big-endian 32-bit number byte by byte where it fits.
void WriteNumber(unsigned int value, unsigned char* buffer, unsigned long size, unsigned long& position) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        WriteByte(static_cast<Byte>((value >> shift) & 0xFF), buffer, size, position);
    }
}

// The big-endian 32-bit number at position, or kPDNoFormNumber when it does
// not lie wholly within the buffer; always advances by four.
unsigned int ReadNumber(const unsigned char* buffer, unsigned long size, unsigned long& position) {
    const bool fits = buffer && position < size && size - position >= 4;
    unsigned int value = kPDNoFormNumber;
    if (fits) {
        value = 0;
        for (unsigned long i = 0; i < 4; ++i) value = (value << 8) | buffer[position + i];
    }
    position += 4;
    return value;
}

// Writes a tab sheet: its four bytes, then its text.
void WriteTabSub(const PDTabSubData& sub, unsigned char* buffer, unsigned long size,
                 unsigned long& position) {
    WriteByte(sub.PageMode, buffer, size, position);
    WriteByte(sub.TabType, buffer, size, position);
    WriteByte(sub.Insert, buffer, size, position);
    WriteByte(sub.TabPosition, buffer, size, position);
    PDWriteToByteStream(sub.GetText(), buffer, size, position);
}

// Reads a tab sheet as WriteTabSub writes it.
void ReadTabSub(const unsigned char* buffer, unsigned long size, unsigned long& position, PDTabSubData& sub) {
    sub.PageMode = ReadByte(buffer, size, position);
    sub.TabType = ReadByte(buffer, size, position);
    sub.Insert = ReadByte(buffer, size, position);
    sub.TabPosition = ReadByte(buffer, size, position);
    sub.SetText(PDReadFromByteStream(buffer, size, position, "").c_str());
}

// ---- Entries ------------------------------------------------------------------------

// Writes a forms entry: its number, then its pages.
void WriteEntry(const PDFormsEntry& entry, unsigned char* buffer, unsigned long size,
                unsigned long& position) {
    WriteNumber(entry.Data, buffer, size, position);
    PDWriteRangeToBuffer(entry.Pages, buffer, size, position);
}

// Writes a trays entry in stream order, with at most 255 insertions.
void WriteEntry(const PDTraysEntry& entry, unsigned char* buffer, unsigned long size,
                unsigned long& position) {
    const PDTrayData& data = entry.Data;

    // Print type, finishing and paper, tray
    WriteByte(data.PrintType, buffer, size, position);
    WriteByte(data.Punch, buffer, size, position);
    WriteByte(data.Staple, buffer, size, position);
    WriteByte(data.FinishStapling, buffer, size, position);
    PDWriteToByteStream(data.PaperName, buffer, size, position);
    WriteByte(data.Source, buffer, size, position);
    WriteByte(data.MultipleInsertions, buffer, size, position);

    // Its own tab sheet and the inserted ones
    WriteTabSub(data.TabSub, buffer, size, position);
    const std::size_t count = std::min(data.Insertions.size(), kPDMaxStoredInsertions);
    WriteByte(static_cast<Byte>(count), buffer, size, position);
    auto sheet = data.Insertions.begin();
    for (std::size_t i = 0; i < count; ++i, ++sheet) WriteTabSub(*sheet, buffer, size, position);

    PDWriteRangeToBuffer(entry.Pages, buffer, size, position);
}

// Reads a forms entry as WriteEntry writes it.
void ReadEntry(const unsigned char* buffer, unsigned long size, unsigned long& position,
               PDFormsEntry& entry) {
    entry.Data = ReadNumber(buffer, size, position);
    PDReadRangeFromBuffer(buffer, size, position, entry.Pages);
}

// Reads a trays entry as WriteEntry writes it; insertions are read while the
// buffer lasts.
void ReadEntry(const unsigned char* buffer, unsigned long size, unsigned long& position,
               PDTraysEntry& entry) {
    PDTrayData& data = entry.Data;

    // Print type, finishing and paper, tray
    data.PrintType = ReadByte(buffer, size, position);
    data.Punch = ReadByte(buffer, size, position);
    data.Staple = ReadByte(buffer, size, position);
    data.FinishStapling = ReadByte(buffer, size, position);
    data.PaperName = PDReadFromByteStream(buffer, size, position, "");
    data.Source = ReadByte(buffer, size, position);
    data.MultipleInsertions = ReadByte(buffer, size, position);

    // Its own tab sheet and the inserted ones
    ReadTabSub(buffer, size, position, data.TabSub);
    const Byte count = ReadByte(buffer, size, position);
    for (Byte i = 0; i < count && position < size; ++i) {
        data.Insertions.emplace_back();
        ReadTabSub(buffer, size, position, data.Insertions.back());
    }

    PDReadRangeFromBuffer(buffer, size, position, entry.Pages);
}

}  // namespace

bool PDApplyTabImageShift(PDTraysEntry& entry) {
    PDTrayData& data = entry.Data;
    if (data.PrintType != ePDLPPSPrintType_Tab) return false;
    if (data.TabSub.PageMode == ePDLTPPSPageMode_NoTab) return true;
    if (data.TabSub.PageMode == ePDLTPPSPageMode_Tab) {
        data.TabSub.Insert = ePDLTPPSInsert_Off;
        data.Insertions.clear();
        data.TabSub.TabPosition = 0;
        data.TabSub.SetText(nullptr);
    }
    return false;
}

namespace {

// ---- Whole lists ----------------------------------------------------------------------

// Encodes list: the count of entries written whole, then the entries while
// room remains. Bytes of an entry that did not fit whole are cleared again,
// so the field holds exactly the counted entries and zeros.
template <class List>
bool EncodeList(const List& list, unsigned char* buffer, unsigned long size,
                typename List::const_iterator* iterator) {
    if (iterator) *iterator = list.begin();
    if (buffer) std::memset(buffer, 0, size);
    if (size > kMaxListSize) return false;

    // The entries after the count word, as long as room remains
    unsigned long position = 2;
    unsigned long written = 0;
    unsigned long end = position;
    for (auto entry = list.begin(); entry != list.end() && position < size; ++entry) {
        WriteEntry(*entry, buffer, size, position);
        if (position > size) break;
        ++written;
        end = position;
        if (iterator) *iterator = std::next(entry);
    }

    // The count of whole entries; nothing of a cut entry stays behind
    if (buffer && size >= 2) {
        buffer[0] = static_cast<unsigned char>(written >> 8);
        buffer[1] = static_cast<unsigned char>(written & 0xFF);
        if (end < size) std::memset(buffer + end, 0, size - end);
    }

    // A field filled to its last byte with entries left over did not take
    // the list: a caller storing it would lose those entries
    return position <= size && written == static_cast<unsigned long>(std::distance(list.begin(), list.end()));
}

// Decodes list: up to the stored count of entries while the buffer lasts.
// keep decides, per entry read, whether it stays in the list.
template <class List, class Keep>
bool DecodeList(const unsigned char* buffer, unsigned long size, List& list, Keep keep) {
    list.clear();
    if (size > kMaxListSize) return false;

    const unsigned long count =
        (size >= 2 && buffer) ? (static_cast<unsigned long>(buffer[0]) << 8) | buffer[1] : 0;
    unsigned long position = 2;
    for (unsigned long read = 0; read < count && position < size; ++read) {
        list.emplace_back();
        ReadEntry(buffer, size, position, list.back());
        if (!keep(list.back())) list.pop_back();
    }
    return position <= size;
}

// ---- Corrected forms list ---------------------------------------------------------

// Builds the job header lines of the forms entries, no line above 256
// characters.
class FormsLines {
public:
    explicit FormsLines(std::list<std::string>& lines) : lines_(lines) {}

    // Adds one entry's item, spreading its ranges over lines when needed.
    void Add(const PDFormsEntry& entry) {
        const std::string number = PDtoString(entry.Data);
        for (;;) {
            // The whole item on the current line
            const std::string item = number + Separator() + PDRangesToString(entry.Pages, nullptr, nullptr);
            if (line_.size() + Blank().size() + item.size() <= kMaxLine) {
                line_ += Blank() + item;
                return;
            }

            // No room even for the number: start a new line and try again
            const std::size_t prefix = line_.size() + Blank().size() + number.size() + Separator().size();
            if (prefix > kMaxLine - 1) {
                Flush();
                continue;
            }
            Spread(entry, number, kMaxLine - prefix);
            return;
        }
    }

    // Outputs the last line.
    void Finish() { Flush(); }

private:
    static constexpr std::size_t kMaxLine = 256;

    // The text between a form's number and its pages.
    static const std::string& Separator() {
        static const std::string separator = ":1:";
        return separator;
    }

    // The blank that separates an item from the line before it.
    std::string Blank() const { return line_.empty() ? std::string() : std::string(" "); }

    // Outputs the current line, if any, and starts an empty one.
    void Flush() {
        if (!line_.empty()) lines_.push_back(line_);
        line_.clear();
    }

    // Appends "number:1:part" to the current line.
    void AddPart(const std::string& number, const std::string& part) {
        line_ += Blank() + number + Separator() + part;
    }

    // Spreads the entry's ranges over lines, room characters of ranges each.
    void Spread(const PDFormsEntry& entry, const std::string& number, std::size_t room) {
        std::string part;
        for (const PDPageRange& range : entry.Pages) {
            const std::string text = PDRangeToString(range, nullptr);
            const std::size_t comma = part.empty() ? 0 : 1;
            if (part.size() + comma + text.size() > room) {
                if (!part.empty()) AddPart(number, part);
                Flush();
                part.clear();
            }
            if (!part.empty()) part += ',';
            part += text;
        }
        if (!part.empty()) AddPart(number, part);
    }

    std::list<std::string>& lines_;
    std::string line_;
};

// ---- Corrected trays list -------------------------------------------------------------

bool IsTab(const PDTraysEntry& entry) { return entry.Data.PrintType == ePDLPPSPrintType_Tab; }

// Whether two entries have the settings under which their pages merge.
bool SameSettings(const PDTrayData& a, const PDTrayData& b) {
    if (a.PrintType != b.PrintType) return false;
    if (a.PrintType == ePDLPPSPrintType_Tab && a.TabSub.TabType != b.TabSub.TabType) return false;
    return a.Source == b.Source && a.MultipleInsertions == b.MultipleInsertions && a.Punch == b.Punch &&
           a.Staple == b.Staple && a.PaperName == b.PaperName;
}

// Merges every later entry without insertions and with the same settings
// into the first such entry; entries that finish with stapling stay apart.
void MergeEqualEntries(PDTraysList& list) {
    for (auto a = list.begin(); a != list.end(); ++a) {
        if (a->Data.FinishStapling == ePDLPPSFinishStapling_On) continue;
        bool merged = false;
        for (auto b = std::next(a); b != list.end();) {
            const bool joins = b->Data.Insertions.empty() &&
                               b->Data.FinishStapling != ePDLPPSFinishStapling_On &&
                               SameSettings(a->Data, b->Data);
            if (!joins) {
                ++b;
                continue;
            }
            a->Pages.splice(a->Pages.end(), b->Pages);
            b = list.erase(b);
            merged = true;
        }
        // Normalising once gives the same pages as normalising after each join
        if (merged) PDNormalizeRanges(a->Pages);
    }
}

// Removes the entries without pages, except the sheets before the first page.
void RemovePagelessEntries(PDTraysList& list) {
    list.remove_if([](const PDTraysEntry& entry) {
        return entry.Pages.empty() && entry.Data.PrintType != ePDLPPSPrintType_InsertBlankBeforeFstPage;
    });
}

// Walks a sorted trays list once: places tab sheets, expands insertions into
// entries of their own and moves pages behind the inserted sheets.
class TabWalk {
public:
    TabWalk(const PDCoreData& record, ePPSCorrectionType type) : record_(record), type_(type) {}

    void Run(PDTraysList& list) {
        for (auto entry = list.begin(); entry != list.end();) entry = Step(list, entry);
    }

private:
    // Handles one entry; returns the next entry to handle.
    PDTraysList::iterator Step(PDTraysList& list, PDTraysList::iterator entry) {
        if (!IsTab(*entry)) {
            ShiftByOffset(entry->Pages);
            return std::next(entry);
        }
        const PDTabSubData& sub = entry->Data.TabSub;
        if (sub.Insert == ePDLTPPSInsert_Off) {
            Place(*entry);
            ShiftByOffset(entry->Pages);
            return std::next(entry);
        }
        if (entry->Data.Insertions.empty()) return list.erase(entry);
        if (sub.Insert == ePDLTPPSInsert_Before) return InsertBefore(list, entry);
        if (sub.Insert == ePDLTPPSInsert_After) return InsertAfter(list, entry);
        return std::next(entry);
    }

    // Expands the sheets inserted before the entry's pages.
    PDTraysList::iterator InsertBefore(PDTraysList& list, PDTraysList::iterator entry) {
        const std::list<PDTabSubData> sheets = TakeInsertions(*entry);

        // One entry per sheet, just before the entry
        uint16_t k = 0;
        for (const PDTabSubData& sheet : sheets) {
            PDTraysEntry copy = SheetEntry(*entry, sheet, ePDLTPPSInsert_Before);
            copy.Pages = ShiftsPages() ? FirstRangeShifted(*entry, k) : entry->Pages;
            Place(copy);
            list.insert(entry, std::move(copy));
            ++k;
        }
        offset_ += sheets.size();

        // The entry itself, unless only the sheets were tabs
        if (entry->Data.TabSub.PageMode == ePDLTPPSPageMode_NoTab) return list.erase(entry);
        entry->Data.TabSub.Insert = ePDLTPPSInsert_Off;
        Place(*entry);
        ShiftByOffset(entry->Pages);
        return std::next(entry);
    }

    // Expands the sheets inserted after the entry's pages.
    PDTraysList::iterator InsertAfter(PDTraysList& list, PDTraysList::iterator entry) {
        const auto next = std::next(entry);
        const bool keep = entry->Data.TabSub.PageMode != ePDLTPPSPageMode_NoTab;
        if (keep) {
            entry->Data.TabSub.Insert = ePDLTPPSInsert_Off;
            Place(*entry);
        }
        const std::list<PDTabSubData> sheets = TakeInsertions(*entry);

        // One entry per sheet, between the entry and its old successor
        uint16_t k = 1;
        for (const PDTabSubData& sheet : sheets) {
            PDTraysEntry copy;
            if (ShiftsPages()) {
                copy = SheetEntry(*entry, sheet, ePDLTPPSInsert_After);
                copy.Pages = FirstRangeShifted(*entry, k);
            } else {
                copy = SheetEntry(*entry, sheet, ePDLTPPSInsert_Before);
                copy.Pages = entry->Pages;
                copy.Pages += 1;
            }
            Place(copy);
            list.insert(next, std::move(copy));
            ++k;
        }

        // The entry itself moves by the sheets before it
        if (!keep) {
            offset_ += sheets.size();
            list.erase(entry);
            return next;
        }
        ShiftByOffset(entry->Pages);
        offset_ += sheets.size();
        return next;
    }

    // Moves the entry's inserted sheets out of it.
    static std::list<PDTabSubData> TakeInsertions(PDTraysEntry& entry) {
        std::list<PDTabSubData> sheets;
        sheets.swap(entry.Data.Insertions);
        return sheets;
    }

    // A copy of the entry's settings with sheet as its tab, no insertions
    // and no pages.
    static PDTraysEntry SheetEntry(const PDTraysEntry& entry, const PDTabSubData& sheet, Byte insert) {
        PDTraysEntry copy;
        copy.Data = entry.Data;
        copy.Data.Insertions.clear();
        copy.Data.TabSub = sheet;
        copy.Data.TabSub.Insert = insert;
        return copy;
    }

    // The entry's first range shifted by the offset and then by k, ends in
    // order. The entry has pages: page-less entries left before the walk.
    PDPageRangeList FirstRangeShifted(const PDTraysEntry& entry, uint16_t k) const {
        PDPageRangeList pages(1, entry.Pages.front());
        pages += Offset();
        pages += k;
        std::for_each(pages.begin(), pages.end(), Normalizer());
        return pages;
    }

    // Shifts pages by the running offset when pages are numbered by output.
    void ShiftByOffset(PDPageRangeList& pages) const {
        if (ShiftsPages()) pages += Offset();
    }

    bool ShiftsPages() const { return type_ != ePPSCorrectionType_Document; }

    // The running offset as a page shift.
    uint16_t Offset() const { return static_cast<uint16_t>(std::min<unsigned long>(offset_, 0xFFFF)); }

    // Gives a tab entry the tray and the position of its tab kind.
    void Place(PDTraysEntry& entry) {
        PDTabSubData& sub = entry.Data.TabSub;
        entry.Data.Source = TrayOf(sub.TabType);
        AssignPosition(sub);
    }

    // The PPS tray of tab kind 0 or 1 from the record; Tray1 otherwise.
    Byte TrayOf(Byte kind) const {
        unsigned tray = ePDLTabTray_Count;
        PDVisitTabSet(kind, [&](auto set) { tray = decltype(set)::Tray::In(record_).Get(); });
        if (tray >= ePDLTabTray_Count) return ePDLPPSSource_Tray1;
        return static_cast<Byte>(ePDLPPSSource_Tray1 + tray);
    }

    // Numbers an automatic tab position after the previous tab of its kind,
    // wrapping after the kind's number of tabs; an explicit position
    // restarts the count there.
    void AssignPosition(PDTabSubData& sub) {
        if (sub.TabType >= kPDTabSetCount) return;
        unsigned& counter = counters_[sub.TabType];
        if (sub.TabPosition != 0) {
            counter = sub.TabPosition;
            return;
        }
        unsigned tabs = 0;
        PDVisitTabSet(sub.TabType, [&](auto set) { tabs = decltype(set)::NumOfTabs::In(record_).Get(); });
        if (++counter > tabs) counter = 1;
        sub.TabPosition = static_cast<Byte>(counter);
    }

    const PDCoreData& record_;
    ePPSCorrectionType type_;
    unsigned counters_[kPDTabSetCount] = {};
    unsigned long offset_ = 0;
};

}  // namespace

// ---- Tab sheets --------------------------------------------------------------------

PDTabSubData::PDTabSubData() { SetText(nullptr); }

PDTabSubData::PDTabSubData(const PDTabSubData& other)
    : PageMode(other.PageMode), TabType(other.TabType), Insert(other.Insert), TabPosition(other.TabPosition) {
    SetText(other.TabText.get());
}

PDTabSubData& PDTabSubData::operator=(const PDTabSubData& other) {
    if (this == &other) return *this;
    PageMode = other.PageMode;
    TabType = other.TabType;
    Insert = other.Insert;
    TabPosition = other.TabPosition;
    SetText(other.TabText.get());
    return *this;
}

void PDTabSubData::SetText(const char* text) {
    const std::size_t length = text ? std::strlen(text) : 0;
    std::unique_ptr<char[]> copy(new char[length + 1]);
    if (length > 0) std::memcpy(copy.get(), text, length);
    copy[length] = '\0';
    TabText = std::move(copy);
}

std::string PDTabSubData::GetText() const { return TabText ? std::string(TabText.get()) : std::string(); }

void PDCopyAll(const std::list<PDTabSubData>& source, std::list<PDTabSubData>& target, bool clear) {
    if (clear) target.clear();
    target.insert(target.end(), source.begin(), source.end());
}

// ---- Counts and strings --------------------------------------------------------

unsigned long PDGetCount(const tCDPageSpecificTrays& field) { return PDGenericGetCount(field); }

unsigned long PDGetCount(const tCDChapterPages& field) { return PDGenericGetCount(field); }

unsigned long PDGetCount(const tCDPageSpecificForms& field) { return PDGenericGetCount(field); }

bool PDWriteToByteStream(const char* text, unsigned char* buffer, unsigned long size,
                         unsigned long& position) {
    if (text) {
        for (const char* c = text; *c != '\0'; ++c) WriteByte(static_cast<Byte>(*c), buffer, size, position);
    }
    WriteByte(0, buffer, size, position);
    return position <= size;
}

template <>
bool PDWriteToByteStream<std::string>(const std::string& value, unsigned char* buffer, unsigned long size,
                                      unsigned long& position) {
    for (char c : value) WriteByte(static_cast<Byte>(c), buffer, size, position);
    WriteByte(0, buffer, size, position);
    return position <= size;
}

std::string PDReadFromByteStream(const unsigned char* buffer, unsigned long size, unsigned long& position,
                                 const char* fallback) {
    const unsigned long start = position;
    while (buffer && position < size && buffer[position] != 0) ++position;
    if (!buffer || position >= size) return fallback ? fallback : "";
    const auto* text = reinterpret_cast<const char*>(buffer + start);
    ++position;
    return std::string(text, position - 1 - start);
}

template <>
std::string PDReadFromByteStream<std::string>(const unsigned char* buffer, unsigned long size,
                                              unsigned long& position, const std::string& fallback) {
    return PDReadFromByteStream(buffer, size, position, fallback.c_str());
}

// ---- Byte forms ------------------------------------------------------------------------

bool PDEncodeFromList(const PDFormsList& list, unsigned char* buffer, unsigned long size,
                      PDFormsList::const_iterator* iterator) {
    return EncodeList(list, buffer, size, iterator);
}

bool PDEncodeFromList(const PDTraysList& list, unsigned char* buffer, unsigned long size,
                      PDTraysList::const_iterator* iterator) {
    return EncodeList(list, buffer, size, iterator);
}

bool PDDecodeToList(const unsigned char* buffer, unsigned long size, PDFormsList& list) {
    return DecodeList(buffer, size, list, [](const PDFormsEntry&) { return true; });
}

bool PDDecodeToList(const unsigned char* buffer, unsigned long size, PDTraysList& list, bool imageShift) {
    return DecodeList(buffer, size, list,
                      [imageShift](PDTraysEntry& entry) { return !imageShift || !PDApplyTabImageShift(entry); });
}

bool operator<(const PDTraysEntry& a, const PDTraysEntry& b) {
    // Sheets before the first page come first
    const bool aBefore = a.Data.PrintType == ePDLPPSPrintType_InsertBlankBeforeFstPage;
    const bool bBefore = b.Data.PrintType == ePDLPPSPrintType_InsertBlankBeforeFstPage;
    if (aBefore || bBefore) return aBefore && !bBefore;

    // Then entries without pages
    if (a.Pages.empty() || b.Pages.empty()) return a.Pages.empty() && !b.Pages.empty();

    // Then by first range, a blank sheet first on the same page
    const PDPageRange& first = a.Pages.front();
    const PDPageRange& second = b.Pages.front();
    if (first.From == second.From && a.Data.PrintType == ePDLPPSPrintType_InsertBlankSheet &&
        b.Data.PrintType != ePDLPPSPrintType_InsertBlankSheet) {
        return true;
    }
    return first < second;
}

// ---- Corrected lists ------------------------------------------------------------------

bool ArePerPageSettingsGenerallyAllowed(const PDCoreData& record) {
    if (record.Collate.Get() != ePDLCollate_Sort) return false;
    switch (record.Fold.Get()) {
        case ePDLFold_CenterFold:
        case ePDLFold_LetterFold:
        case ePDLFold_ZigZag:
        case ePDLFold_DoubleParallel:
        case ePDLFold_GateFold:
            return false;
        default:
            return true;
    }
}

bool AreTabsGenerallyAllowed(const PDCoreData& record) { return ArePerPageSettingsGenerallyAllowed(record); }

bool PDDecodeToCorrectedList(const PDCoreData& record, PDFormsList& list, std::list<std::string>& lines) {
    lines.clear();
    PDDecodeToList(record.PageSpecificForms.Get(), tCDPageSpecificForms::kWidth, list);

    FormsLines builder(lines);
    for (const PDFormsEntry& entry : list) {
        if (entry.Data == kPDNoFormNumber || entry.Pages.empty()) continue;
        builder.Add(entry);
    }
    builder.Finish();
    return lines.size() <= 3;
}

void PDDecodeToCorrectedList(const PDCoreData& record, PDTraysList& list, ePPSCorrectionType type) {
    // Nothing per page when the record's finishing forbids it
    list.clear();
    if (!ArePerPageSettingsGenerallyAllowed(record)) return;

    // Decode in entry order, without tabs when the record forbids them
    const bool imageShift = record.TabImageShift.Get() == ePDLTabImageShift_True;
    PDDecodeToList(record.PageSpecificTrays.Get(), tCDPageSpecificTrays::kWidth, list, imageShift);
    list.sort();
    if (!AreTabsGenerallyAllowed(record)) list.remove_if(IsTab);

    // An entry without pages has no first range to place sheets at
    RemovePagelessEntries(list);

    // Place tabs, expand insertions, move pages; then drop what lost its pages
    TabWalk(record, type).Run(list);
    RemovePagelessEntries(list);

    if (type == ePPSCorrectionType_OutputMerged) MergeEqualEntries(list);
}
