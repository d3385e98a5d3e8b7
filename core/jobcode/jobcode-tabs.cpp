// The tab-sheet procedure set.
#include "jobcode/jobcode-tabs.h"

#include <array>
#include <cstddef>
#include <list>
#include <utility>

#include "jobcode/jobcode-ps-private.h"
#include "record/record-encoding.h"
#include "record/record-groups.h"
#include "record/record-numbers.h"
#include "record/record-page-lists.h"
#include "record/record-paper.h"
#include "record/record-tab-fonts.h"
#include "record/record-utf8.h"

namespace {

// ---- Local types ----------------------------------------------------------------------

// The keys of the settings definitions, in the order they are written.
constexpr const char* kSettingKeys[] = {
    "TABsets_pagex",    "TABsets_pagey",       "TABsets_width",    "TABsets_tabs",
    "TABsets_topspace", "TABsets_bottomspace", "TABsets_height",   "TABsets_orient",
    "TABsets_direct",   "TABsets_pos",         "TABsets_textpos",  "TABsets_fontsize",
    "TABsets_fontbold", "TABsets_fontitalic",  "TABsets_fontname", "TABsets_linespace",
};
constexpr std::size_t kSettingCount = std::size(kSettingKeys);

// The values of one tab kind, one per key of kSettingKeys.
using KindValues = std::array<std::string, kSettingCount>;

// The face a tab kind prints with, and the styles the printer must imitate.
struct TabFace {
    std::string name;
    bool bold = false;
    bool italic = false;
};

// The five parallel arrays of the tab sheets.
struct TabArrays {
    std::string pages;
    std::string inserts;
    std::string positions;
    std::string kinds;
    std::string texts;
};

// ---- Constant texts -------------------------------------------------------------------

constexpr const char* kHeader =
    "\r\nuserdict /TavelTABdict known not { userdict /TavelTABdict 100 dict put } if TavelTABdict begin\r\n";
constexpr const char* kEnd = "end\r\n";
constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";

// Values by ePDLTabOrientation and ePDLTabPosition.
constexpr const char* kOrientations[] = {"-90", "90", "0", "-90"};
constexpr const char* kPositions[] = {"(Top)", "(Center)", "(Bottom)"};
static_assert(std::size(kOrientations) == ePDLTabOrientation_Count, "one angle per tab orientation");
static_assert(std::size(kPositions) == ePDLTabPosition_Count, "one name per tab position");

// Points per inch and micrometres per inch.
constexpr unsigned long kPointsPerInch = 72;
constexpr unsigned long kMicrometresPerInch = 25400;

// ---- Numbers --------------------------------------------------------------------------

// A value in points with four decimals.
std::string Points(double value) { return PDtoString(value, 4); }

// A range field scaled from its imperial divisor to `to`, as a double.
template <class T>
double Scaled(const PDCoreData& record, unsigned long to) {
    return static_cast<double>(PDPSScaleFromImperial<T>(record, to));
}

// An unsigned length field scaled from its imperial divisor to 1000, then
// converted to points as micrometres are.
template <class T>
std::string LengthPoints(const PDCoreData& record) {
    return Points(Scaled<T>(record, 1000) / kMicrometresPerInch * kPointsPerInch);
}

// A signed length field converted the same way.
template <class T>
std::string SignedLengthPoints(const PDCoreData& record) {
    const auto scaled = static_cast<double>(PDPSScaleSignedFromImperial<T>(record, 1000));
    return Points(scaled / kMicrometresPerInch * kPointsPerInch);
}

// A paper length in whole points, rounded half up.
std::string WholePoints(unsigned int micrometres) {
    return PDtoString((micrometres * kPointsPerInch + kMicrometresPerInch / 2) / kMicrometresPerInch);
}

// The table entry of a table-driven value, or the empty text beyond it.
template <std::size_t N>
std::string Entry(const char* const (&table)[N], unsigned index) {
    return index < N ? table[index] : "";
}

// ---- Papers and fonts -----------------------------------------------------------------

// The size of a page in micrometres; 0 x 0 for a value without a table row.
PDExtent PaperExtent(ePDLPageSize pageSize) {
    unsigned int width = 0;
    unsigned int height = 0;
    PDGetPaperSizeExtensions(pageSize, width, height, 1000);
    return {width, height};
}

// The font of the name for the requested styles: the family's own face when
// it has one, else its regular face with the styles to imitate. A name not
// in the tab font table gives no name and the styles as requested.
TabFace SelectFace(const char* fontName, bool bold, bool italic) {
    const TabSettingsFont* font = GetTabSettingsFont(fontName);
    if (font == nullptr) return {std::string(), bold, italic};

    const auto faceOr = [font](const char* face, bool imitateBold, bool imitateItalic) {
        if (face != nullptr && face[0] != '\0') return TabFace{face, false, false};
        return TabFace{font->regularName, imitateBold, imitateItalic};
    };
    if (bold && italic) return faceOr(font->boldItalicName, true, true);
    if (bold) return faceOr(font->boldName, true, false);
    if (italic) return faceOr(font->italicName, false, true);
    return TabFace{font->regularName, false, false};
}

// The font name of a tab kind as a C string.
template <class Kind>
std::string FontName(const PDCoreData& record) {
    const auto& field = Kind::FontName::In(record);
    return PDtoString(field.Get(), Kind::FontName::kWidth);
}

// Whether the tab kind's font takes ISO Latin-1 text.
template <class Kind>
bool TakesLatin1(const PDCoreData& record) {
    const TabSettingsFont* font = GetTabSettingsFont(FontName<Kind>(record).c_str());
    return font != nullptr && font->utf8Flag != 0;
}

// ---- Settings -------------------------------------------------------------------------

// The values of one tab kind, in the order of kSettingKeys.
template <class Kind>
KindValues SettingValues(const PDCoreData& record) {
    // The tab paper and the paper it is cut from
    const bool letter = Kind::PageSize::In(record).Get() == ePDLTabPageSize_JVLetterTab;
    const bool known = Kind::PageSize::In(record).Get() < ePDLTabPageSize_Count;
    const PDExtent tab =
        known ? PaperExtent(letter ? ePDLPageSize_JVLetterTab : ePDLPageSize_JVA4Tab) : PDExtent{0, 0};
    const PDExtent base =
        known ? PaperExtent(letter ? ePDLPageSize_Letter : ePDLPageSize_A4) : PDExtent{0, 0};
    const auto protrusion = static_cast<uint32_t>(tab.width - base.width);

    // The face, and the text size and line distance in points
    const TabFace face =
        SelectFace(FontName<Kind>(record).c_str(), Kind::FontBold::In(record).Get() == ePDLTabFontBold_True,
                   Kind::FontItalic::In(record).Get() == ePDLTabFontItalic_True);
    const double fontSize = Scaled<typename Kind::FontSize>(record, 100) / 100;
    const double lineSpace = Scaled<typename Kind::FontSize>(record, 10) / 10 *
                             Scaled<typename Kind::LineSpacing>(record, 10) / 10;

    // The values by key
    const unsigned orientation = Kind::Orientation::In(record).Get();
    return KindValues{
        WholePoints(tab.width),
        WholePoints(tab.height),
        Points(static_cast<double>(protrusion) * kPointsPerInch / kMicrometresPerInch),
        PDtoString(static_cast<unsigned int>(Kind::NumOfTabs::In(record).Get())),
        LengthPoints<typename Kind::SpaceAbove>(record),
        LengthPoints<typename Kind::SpaceBelow>(record),
        LengthPoints<typename Kind::Height>(record),
        Entry(kOrientations, orientation),
        orientation == ePDLTabOrientation_Vertical ? "(TB)" : "(LR)",
        Entry(kPositions, Kind::Position::In(record).Get()),
        SignedLengthPoints<typename Kind::TextPosition>(record),
        Points(fontSize),
        face.bold ? kTrue : kFalse,
        face.italic ? kTrue : kFalse,
        "/" + face.name,
        Points(lineSpace),
    };
}

// ---- Tab sheets -----------------------------------------------------------------------

// The tab sheets of the page-specific list, numbered by the document's pages.
PDTraysList TabEntries(const PDCoreData& record) {
    PDTraysList entries;
    PDDecodeToCorrectedList(record, entries, ePPSCorrectionType_Document);
    entries.remove_if([](const PDTraysEntry& entry) { return entry.Data.PrintType != ePDLPPSPrintType_Tab; });
    return entries;
}

// The text lines of one tab sheet: "[", a hexadecimal string per line, "]".
std::string TextLines(const PDTabSubData& sheet, const bool latin1[kPDTabSetCount]) {
    // The text, in ISO Latin-1 when the kind's font takes it
    std::string text = sheet.GetText();
    if (sheet.TabType < kPDTabSetCount && latin1[sheet.TabType]) {
        std::string converted = PDUTF8ToIsoLatin1(text);
        if (!converted.empty()) text = std::move(converted);
    }

    // Every line end becomes one line feed
    PDReplaceAll("\r\n", text, "\n");
    PDReplaceAll("\n\r", text, "\n");
    PDReplaceAll("\r", text, "\n");

    // One hexadecimal string per line
    std::string lines = "[";
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        const std::size_t length = (end == std::string::npos ? text.size() : end) - start;
        if (start > 0) lines += ' ';
        lines += '<';
        lines += PDHexEncode(reinterpret_cast<const unsigned char*>(text.data() + start), length);
        lines += '>';
        if (end == std::string::npos) break;
        start = end + 1;
    }
    lines += ']';
    return lines;
}

// Appends element to an array text, blank-separated.
void AppendElement(std::string& array, const std::string& element) {
    if (!array.empty()) array += ' ';
    array += element;
}

// The five arrays of the tab sheets.
TabArrays SheetArrays(const PDTraysList& entries, const bool latin1[kPDTabSetCount]) {
    TabArrays arrays;
    for (const PDTraysEntry& entry : entries) {
        const PDTabSubData& sheet = entry.Data.TabSub;
        const unsigned int page = entry.Pages.empty() ? 0u : entry.Pages.front().From;
        AppendElement(arrays.pages, PDtoString(page));
        AppendElement(arrays.inserts, sheet.Insert != 0 ? "1" : "0");
        AppendElement(arrays.positions,
                      PDtoString(static_cast<unsigned int>(static_cast<uint8_t>(sheet.TabPosition - 1))));
        AppendElement(arrays.kinds, sheet.TabType == ePDLTPPSTabType_Tab2 ? "1" : "0");
        AppendElement(arrays.texts, TextLines(sheet, latin1));
    }
    return arrays;
}

}  // namespace

std::string PDPSDefLine(const char* key, const std::string& first, const std::string& second) {
    if (key == nullptr || key[0] == '\0') return std::string();
    std::string line = "/";
    line += key;
    line += " [ ";
    if (!first.empty()) line += first + " ";
    if (!second.empty()) line += second + " ";
    line += "] def\r\n";
    return line;
}

void PDReplaceAll(const std::string& pattern, std::string& text, const std::string& replacement) {
    if (pattern.empty() || text.find(pattern) == std::string::npos) return;

    // done never holds the pattern, so an occurrence completed by its last
    // character is the leftmost one of done + pending; the replacement goes
    // back to pending (kept reversed) to be scanned with what follows
    std::string done;
    done.reserve(text.size());
    std::string pending(text.rbegin(), text.rend());
    while (!pending.empty()) {
        done += pending.back();
        pending.pop_back();
        if (done.size() >= pattern.size() &&
            done.compare(done.size() - pattern.size(), pattern.size(), pattern) == 0) {
            done.resize(done.size() - pattern.size());
            pending.append(replacement.rbegin(), replacement.rend());
        }
    }
    text = std::move(done);
}

std::string PDGetTabSheetCode(const PDCoreData& record) {
    // No code without tab sheets to print
    if (record.TabImageShift.Get() == ePDLTabImageShift_True) return std::string();
    const PDTraysList entries = TabEntries(record);
    if (entries.empty()) return std::string();

    // The settings of both kinds
    KindValues values[kPDTabSetCount];
    bool latin1[kPDTabSetCount] = {};
    PDForEachTabSet([&](auto set) {
        using Kind = decltype(set);
        values[Kind::kNumber] = SettingValues<Kind>(record);
        latin1[Kind::kNumber] = TakesLatin1<Kind>(record);
    });
    static_assert(kPDTabSetCount == 2, "a settings line holds the values of two tab kinds");
    std::string code = kHeader;
    for (std::size_t i = 0; i < kSettingCount; ++i)
        code += PDPSDefLine(kSettingKeys[i], values[0][i], values[1][i]);

    // The tab sheets
    const TabArrays arrays = SheetArrays(entries, latin1);
    const std::string none;
    code += PDPSDefLine("TABpagenumbers", arrays.pages, none);
    code += PDPSDefLine("TABinsertflags", arrays.inserts, none);
    code += PDPSDefLine("TABposnumbers", arrays.positions, none);
    code += PDPSDefLine("TABsets", arrays.kinds, none);
    code += PDPSDefLine("TABtexts", arrays.texts, none);
    code += kEnd;
    return code;
}
