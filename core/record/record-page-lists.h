// The page-specific lists of the settings record: forms per page
// (PageSpecificForms), trays, paper and tab sheets per page
// (PageSpecificTrays) and the chapter start pages (ChapterPages).
//
// The record keeps each list as opaque big-endian bytes. The settings panels
// decode a list into entries, edit them and encode them back; the job code
// reads the corrected forms of the lists, adapted to the record's other
// settings. The byte forms arrive from outside, so every reader accepts any
// bytes: missing bytes read as 0, cut strings as empty, and reading never
// goes beyond the buffer.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "record/record-layout.h"
#include "record/record-page-ranges.h"

// A payload and the pages it applies to.
template <class T>
struct PDRangeOf {
    T Data{};
    PDPageRangeList Pages;
};

// One tab sheet: how it is printed and inserted, and its text.
struct PDTabSubData {
    uint8_t PageMode = 0;     // sPDLTPPSPageMode: the page itself is a tab (0) or not (1)
    uint8_t TabType = 0;      // sPDLTPPSTabType: the record's first (0) or second (1) tab kind
    uint8_t Insert = 0;       // sPDLTPPSInsert: Off, Before, After
    uint8_t TabPosition = 0;  // 0: after the previous tab of its kind; else 1 to 15

    // A sheet with every byte 0 and the empty text.
    PDTabSubData();
    // Copies the four bytes and the text.
    PDTabSubData(const PDTabSubData& other);
    // Replaces the four bytes and the text by copies of other's.
    PDTabSubData& operator=(const PDTabSubData& other);
    PDTabSubData(PDTabSubData&&) noexcept = default;
    PDTabSubData& operator=(PDTabSubData&&) noexcept = default;
    ~PDTabSubData() = default;

    // Replaces the text by a copy of text, or by the empty text when null.
    void SetText(const char* text);

    // The text printed on the tab (empty when none).
    std::string GetText() const;

private:
    std::unique_ptr<char[]> TabText;  // zero-terminated, owned; empty by default
};

// The payload of a page-specific trays entry. Copies are deep.
struct PDTrayData {
    uint8_t PrintType = 0;           // sPDLPPSPrintType
    uint8_t Source = 0;              // sPDLPPSSource (ePDLPPSSource)
    uint8_t MultipleInsertions = 0;  // sPDLPPSMultipleInsertions
    std::string PaperName = sPDLPPSPaperName.Option(0);
    uint8_t Punch = 0;                   // sPDLPPSPunch
    uint8_t Staple = 0;                  // sPDLPPSStaple
    uint8_t FinishStapling = 0;          // sPDLPPSFinishStapling
    PDTabSubData TabSub;                 // the entry's own tab sheet
    std::list<PDTabSubData> Insertions;  // tab sheets inserted before or after its pages
};

// An entry of PageSpecificForms: Data is the form number.
using PDFormsEntry = PDRangeOf<unsigned int>;
using PDFormsList = std::list<PDFormsEntry>;

// An entry of PageSpecificTrays.
using PDTraysEntry = PDRangeOf<PDTrayData>;
using PDTraysList = std::list<PDTraysEntry>;

// A forms entry whose number could not be read.
constexpr unsigned int kPDNoFormNumber = 0xFFFFFFFFu;

// The most insertions one trays entry stores.
constexpr std::size_t kPDMaxStoredInsertions = 255;

// How PDDecodeToCorrectedList numbers the pages of the trays list: 0 and 1
// by the printed output (every inserted sheet moves the following pages
// back), 1 also merging entries with equal settings; 2 by the document.
enum ePPSCorrectionType : unsigned char {
    ePPSCorrectionType_Output = 0,
    ePPSCorrectionType_OutputMerged = 1,
    ePPSCorrectionType_Document = 2,
};

// ---- Entry counts -------------------------------------------------------------

// The first two bytes of a list field as a big-endian number.
template <class T>
unsigned long PDGenericGetCount(const T& field) {
    return (static_cast<unsigned long>(field.bytes[0]) << 8) | field.bytes[1];
}

// Number of entries stored in PageSpecificTrays.
unsigned long PDGetCount(const tCDPageSpecificTrays& field);

// First word of ChapterPages: the number of ranges when two or more are
// stored, 0 for none, and the flagged first word for a single range.
unsigned long PDGetCount(const tCDChapterPages& field);

// Number of entries stored in PageSpecificForms.
unsigned long PDGetCount(const tCDPageSpecificForms& field);

// ---- Strings in the byte stream -------------------------------------------------

// Writes text and a zero byte at position into buffer of size bytes, each
// byte only when buffer is not null and the byte fits; position advances by
// the length plus one in any case. Returns false when the zero did not fit.
bool PDWriteToByteStream(const char* text, unsigned char* buffer, unsigned long size,
                         unsigned long& position);

// Writes a value at position; only std::string is defined.
template <class T>
bool PDWriteToByteStream(const T& value, unsigned char* buffer, unsigned long size,
                         unsigned long& position) = delete;

// Writes the string as the plain overload writes its text.
template <>
bool PDWriteToByteStream<std::string>(const std::string& value, unsigned char* buffer, unsigned long size,
                                      unsigned long& position);

// Reads the zero-terminated string at position and leaves position after its
// zero. When the buffer ends first, position stays at the end and fallback
// is returned.
std::string PDReadFromByteStream(const unsigned char* buffer, unsigned long size, unsigned long& position,
                                 const char* fallback);

// Reads a value at position; only std::string is defined.
template <class T>
T PDReadFromByteStream(const unsigned char* buffer, unsigned long size, unsigned long& position,
                       const T& fallback) = delete;

// Reads a string as the plain overload does.
template <>
std::string PDReadFromByteStream<std::string>(const unsigned char* buffer, unsigned long size,
                                              unsigned long& position, const std::string& fallback);

// ---- Copies -------------------------------------------------------------------------

// Appends copies of the tab sheets of source to target, emptying target
// first when clear is set.
void PDCopyAll(const std::list<PDTabSubData>& source, std::list<PDTabSubData>& target, bool clear);

// ---- Byte forms ----------------------------------------------------------------------

// Encodes the forms list into buffer of size bytes (cleared first; null
// measures). Entries are written while room remains; the stored count is the
// number of entries written whole. When iterator is given it names the first
// entry not written whole. Returns true when every entry was written whole;
// a size above 65535 gives false.
bool PDEncodeFromList(const PDFormsList& list, unsigned char* buffer, unsigned long size,
                      PDFormsList::const_iterator* iterator);

// Encodes the trays list as the forms list above is encoded; each entry
// stores at most its first 255 insertions.
bool PDEncodeFromList(const PDTraysList& list, unsigned char* buffer, unsigned long size,
                      PDTraysList::const_iterator* iterator);

// Decodes a forms list from buffer of size bytes into list (emptied first).
// A number cut by the end of the buffer reads as kPDNoFormNumber. Returns
// true when the reading stayed within the buffer; a size above 65535 gives
// false and an empty list.
bool PDDecodeToList(const unsigned char* buffer, unsigned long size, PDFormsList& list);

// Decodes a trays list as the forms list above is decoded. With
// imageShift, tab entries lose their inserted sheets and tab text, and tab
// entries whose page is no tab are dropped.
bool PDDecodeToList(const unsigned char* buffer, unsigned long size, PDTraysList& list, bool imageShift);

// The tab image shift's view of one trays entry, as the job code prints it:
// a tab entry printed on its tab loses its inserted sheets, position and
// text. Returns true when the view drops the entry (a tab entry printed on
// the body). Any other entry stays as it is.
bool PDApplyTabImageShift(PDTraysEntry& entry);

// Sort order of trays entries: sheets before the first page, then entries
// without pages, then by first range, a blank sheet before other entries
// starting on the same page.
bool operator<(const PDTraysEntry& a, const PDTraysEntry& b);

// ---- Whether the record allows per-page settings at all ------------------------------

// True when the record allows settings per page: output collated by sets
// (Collate Sort) and no fold that turns sheets into one folded unit
// (CenterFold, LetterFold, ZigZag, DoubleParallel, GateFold).
bool ArePerPageSettingsGenerallyAllowed(const PDCoreData& record);

// True when the record allows tab sheets: the same test as
// ArePerPageSettingsGenerallyAllowed.
bool AreTabsGenerallyAllowed(const PDCoreData& record);

// ---- Corrected lists for the job code ---------------------------------------------

// Decodes record's PageSpecificForms into list and writes the forms as job
// header lines into lines (emptied first): items "number:1:pages" separated
// by blanks, no line above 256 characters. Returns true when at most three
// lines were needed.
bool PDDecodeToCorrectedList(const PDCoreData& record, PDFormsList& list, std::list<std::string>& lines);

// Decodes record's PageSpecificTrays into list and turns it into the
// page-by-page form the job code prints: tab sheets get their tray and
// position from the record, inserted sheets become entries of their own and
// pages are numbered as type says. The list is empty when the record allows
// no per-page settings.
void PDDecodeToCorrectedList(const PDCoreData& record, PDTraysList& list, ePPSCorrectionType type);
