// The document setup code and the shared PostScript line forms.
#include "jobcode/jobcode-setup.h"

#include <cstddef>
#include <iterator>

#include "jobcode/jobcode-pjl-pages.h"
#include "jobcode/jobcode-ps-private.h"
#include "ppd/ppd-lookup.h"
#include "record/record-checksum.h"
#include "record/record-encoding.h"
#include "record/record-groups.h"
#include "record/record-numbers.h"
#include "record/record-paper.h"

namespace {

// ---- Constant texts -----------------------------------------------------------------

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kPortrait = "(Port)";
constexpr std::string_view kLandscape = "(Land)";

// The screening values by ePDLScreening.
constexpr std::string_view kScreenings[] = {"/Photo", "/Text", "/TextPhoto", "/Dot"};
static_assert(std::size(kScreenings) == ePDLScreening_Count, "one PostScript name per screening");

// Micrometres per inch, for converting printer dots.
constexpr unsigned long kMicrometresPerInch = 25400;

// ---- Numbers ------------------------------------------------------------------------

// An unsigned range field scaled from its descriptor's imperial divisor to
// its metric one.
template <class T>
unsigned long ImperialToMetric(const PDCoreData& record) {
    return PDPSScaleFromImperial<T>(record, PDPSDivisor(T::Descriptor().scale));
}

// A signed range field scaled the same way, halves away from zero.
template <class T>
long SignedImperialToMetric(const PDCoreData& record) {
    return PDPSScaleSignedFromImperial<T>(record, PDPSDivisor(T::Descriptor().scale));
}

// "[" width " " height "]".
std::string SizeArray(unsigned long width, unsigned long height) {
    return "[" + PDtoString(width) + " " + PDtoString(height) + "]";
}

// ---- Page size ----------------------------------------------------------------------

// The record's page in micrometres; 0 x 0 for a size without a table row.
PDExtent PageExtent(const PDCoreData& record) {
    const auto size = static_cast<ePDLPageSize>(record.PageSize.Get());
    if (size == ePDLPageSize_Custom) {
        return {static_cast<uint32_t>(ImperialToMetric<tCDCustomPageSizeWidth>(record)),
                static_cast<uint32_t>(ImperialToMetric<tCDCustomPageSizeHeight>(record))};
    }
    unsigned int width = 0;
    unsigned int height = 0;
    PDGetPaperSizeExtensions(size, width, height, 1000);
    return {width, height};
}

// The largest printable area at the record's resolution, in micrometres.
PDExtent PrintableExtent(const PDCoreData& record) {
    const unsigned long dpi = record.Resolution.Get() == ePDLResolution_1200dpi ? 1200 : 600;
    const PDExtent dots = PDGetMaximumImagableArea(dpi, dpi);
    const auto toMicrometres = [dpi](uint32_t count) {
        return static_cast<uint32_t>((count * kMicrometresPerInch + dpi / 2) / dpi);
    };
    return {toMicrometres(dots.width), toMicrometres(dots.height)};
}

// One page dimension, followed by " pop " and the printable limit when the
// largest custom paper reaches both the dimension and the limit.
std::string Dimension(uint32_t length, uint32_t largest, uint32_t printable) {
    std::string text = PDtoString(static_cast<unsigned long>(length));
    if (largest <= length && largest <= printable)
        text += " pop " + PDtoString(static_cast<unsigned long>(printable));
    return text;
}

// The orientation value of the record.
std::string_view OrientationValue(const PDCoreData& record) {
    return record.Orientation.Get() == ePDLOrientation_Land ? kLandscape : kPortrait;
}

// ---- Tray media ---------------------------------------------------------------------

// Appends the PPD option of the tray media field T (enumeration E); a
// field without an option adds nothing.
template <class T, class E>
void AppendOption(std::string& text, const PDCoreData& record) {
    const char* option = GetPPDOption<E>(T::Descriptor(), static_cast<E>(T::In(record).Get())).first;
    if (option != nullptr) text += option;
}

// Appends the media line of paper tray Tray.
template <class Tray>
void AppendTray(std::string& text, const PDCoreData& record) {
    text += "/";
    text += Tray::kName;
    text += " << /NTVJVMediaType /";
    AppendOption<typename Tray::Type, ePDLMediaType>(text, record);
    text += " /NTVJVMediaWeight /";
    AppendOption<typename Tray::Weight, ePDLMediaWeight>(text, record);
    text += " /NTVJVMediaColor /";
    AppendOption<typename Tray::Color, ePDLMediaColor>(text, record);
    text += " /NTVJVMediaPrepunched /";
    AppendOption<typename Tray::Prepunched, ePDLMediaPrepunched>(text, record);
    text += " >>";
    text += kLineEnd;
}

// The dictionary of the media of Tray1 to Tray8.
std::string TrayConfiguration(const PDCoreData& record) {
    std::string text = "\r\n<<\r\n";
    PDForEachPaperTray([&](auto tray) { AppendTray<decltype(tray)>(text, record); });
    text += ">>";
    return text;
}

// ---- Setup values -------------------------------------------------------------------

// The screening name, or the empty text (no line) for a value outside the list.
std::string_view ScreeningValue(const PDCoreData& record) {
    const unsigned screening = record.Screening.Get();
    return screening < std::size(kScreenings) ? kScreenings[screening] : std::string_view();
}

// The custom target size in tenths of a millimetre.
std::string CustomTargetSize(const PDCoreData& record) {
    return SizeArray(PDPSScaleFromImperial<tCDCustomTargetPaperSizeWidth>(record, 10),
                     PDPSScaleFromImperial<tCDCustomTargetPaperSizeHeight>(record, 10));
}

// Whether a byte may stand in a DSC comment value as it is.
bool IsLetterOrDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

const std::string& PDPSFeatureDictName() {
    static const std::string name = "TVJVFeatures";
    return name;
}

std::string PDPSStringLiteral(std::string_view text) {
    std::string literal = "(";
    literal.reserve(text.size() + 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\' || byte == '(' || byte == ')') {
            literal += '\\';
            literal += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                                  static_cast<char>('0' + ((byte >> 3) & 7)),
                                  static_cast<char>('0' + (byte & 7))};
            literal.append(octal, sizeof octal);
        } else {
            literal += c;
        }
    }
    literal += ')';
    return literal;
}

std::string PDPSFeatureDictGuard(bool& dictCreated) {
    if (dictCreated) return std::string();
    dictCreated = true;
    static const std::string guard = "\r\nuserdict /" + PDPSFeatureDictName() + " known not { userdict /" +
                                     PDPSFeatureDictName() + " 100 dict put } if\r\n";
    return guard;
}

std::string PDPSFeatureDef(bool& dictCreated, std::string_view key, std::string_view value) {
    if (key.empty() || value.empty()) return std::string();
    std::string line = PDPSFeatureDictGuard(dictCreated);
    line += PDPSFeatureDictName();
    line += " /";
    line += key;
    line += ' ';
    line += value;
    line += " put";
    line += kLineEnd;
    return line;
}

std::string PDPSFeatureCall(bool& dictCreated, std::string_view name, std::string& arguments) {
    if (name.empty()) return std::string();
    if (!arguments.empty()) arguments += ' ';
    const std::string& dict = PDPSFeatureDictName();
    std::string line = PDPSFeatureDictGuard(dictCreated);
    line += dict;
    line += " /";
    line += name;
    line += " known { ";
    line += arguments;
    line += dict;
    line += " /";
    line += name;
    line += " get exec } if";
    line += kLineEnd;
    return line;
}

std::string PDPSPageSizeAndOrientation(bool& dictCreated, const PDCoreData& record) {
    // The page, the largest custom paper and the printable area
    const PDExtent page = PageExtent(record);
    const PDExtent largest = PDGetMaximumCustomPaperSize(1000);
    const PDExtent printable = PrintableExtent(record);

    // Each dimension the printer cannot reach becomes the printable limit
    const std::string size = "[" + Dimension(page.width, largest.width, printable.width) + " " +
                             Dimension(page.height, largest.height, printable.height) + "]";
    std::string code = PDPSFeatureDef(dictCreated, "HiResPageSize", size);
    code += PDPSFeatureDef(dictCreated, "PageOrient", OrientationValue(record));
    return code;
}

std::string PDGetCommentsCode(const PDCoreData&) { return std::string(); }

std::string PDGetBeginSetupCode(const PDCoreData& record) {
    bool dictCreated = false;

    // Version, system and page
    std::string code =
        PDPSFeatureDef(dictCreated, "PDVersion", PDPSStringLiteral(PDGetCoreDataVersionString()));
    code += PDPSFeatureDef(dictCreated, "TAVELPDOS", "(MacX)");
    code += PDPSPageSizeAndOrientation(dictCreated, record);

    // Gutter and creep in ten-thousandths of an inch, zoom in percent, screening
    code += PDPSFeatureDef(dictCreated, "Gutter", PDtoString(SignedImperialToMetric<tCDGutter>(record)));
    code += PDPSFeatureDef(dictCreated, "Creep", PDtoString(-SignedImperialToMetric<tCDCreep>(record)));
    code += PDPSFeatureDef(dictCreated, "Zoom", PDtoString(ImperialToMetric<tCDZoom>(record)));
    code += PDPSFeatureDef(dictCreated, "Screening", ScreeningValue(record));

    // The engine's two-sided ranges, the orientation again
    code += PDPSFeatureDef(dictCreated, "PPSArray", PDGetEngineDuplexListValue(record));
    code += PDPSFeatureDef(dictCreated, "Orient", OrientationValue(record));

    // The custom target size and the image shift source, when they apply
    if (record.TargetPaperSize.Get() == ePDLTargetPaperSize_Custom) {
        code += PDPSFeatureDef(dictCreated, "TPCS", CustomTargetSize(record));
    }
    if (record.ImageShiftType.Get() == ePDLImageShiftType_DriverSettings) {
        code += PDPSFeatureDef(dictCreated, "ImageShiftUPS", "/ByPlugin");
    }

    // The media of the trays
    code += PDPSFeatureDef(dictCreated, "TrayConfiguration", TrayConfiguration(record));
    return code;
}

std::string PDPSCommentsFormat(const char* key, const char* value) {
    if (key == nullptr) return std::string();
    std::string line = "%%TAVEL-";
    line += key;
    line += ": ";

    // The value as it is when plain letters and digits, else in hexadecimal
    if (value != nullptr) {
        const std::string_view text(value);
        bool plain = true;
        for (const char c : text) plain = plain && IsLetterOrDigit(static_cast<unsigned char>(c));
        if (plain) {
            line += text;
        } else {
            line += '<';
            line += PDHexEncode(reinterpret_cast<const unsigned char*>(text.data()), text.size());
            line += '>';
        }
    }
    line += kLineEnd;
    return line;
}
