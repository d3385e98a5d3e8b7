// The settings summary: one walk over the summary's members, an enumerated
// converter and a numeric converter per feature, all texts from the
// localisation table.
#include "ppd/ppd-summary.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "ppd/ppd-texts.h"
#include "record/record-feature-sets.h"
#include "record/record-language.h"
#include "record/record-numbers.h"
#include "record/record-paper.h"
#include "record/record-utf8.h"

namespace {

// ---- Members ----------------------------------------------------------------

// The features the summary leaves out: texts, lists, form and job numbers,
// and the numbers that have no title of their own. The custom dimensions and
// names of the two page sizes are shown inside those sizes' entries.
template <class T>
constexpr bool kLeftOut =
    kPDIsOneOf<T, tCDCustomPageSizeWidth, tCDCustomPageSizeHeight, tCDPageSizeName, tCDInputSlotPaperName,
               tCDCustomTargetPaperSizeWidth, tCDCustomTargetPaperSizeHeight, tCDTargetPaperSizeName,
               tCDToneCurve, tCDOtherToneCurve, tCDPerfectBindPaperName, tCDFrontCoverPaperName,
               tCDBackCoverPaperName, tCDPIFrontSheets, tCDPIBackSheets, tCDJobForm, tCDJobFormPageCount,
               tCDPrepend, tCDAppend, tCDSendWindowsMessageTarget, tCDSendEMailAddress,
               tCDUserAuthentificationUserName, tCDUserAuthentificationPassword,
               tCDAccountTrackDepartmentName, tCDAccountTrackPassword, tCDWaitModeSecurePrintID,
               tCDWaitModePassword, tCDOutputMethodUserboxNumber, tCDOutputMethodFileName,
               tCDTabImageShiftRange, tCDTab1FontName, tCDTab2FontName, tCDTab1FontSize, tCDTab2FontSize,
               tCDPageSpecificForms, tCDChapterPages, tCDPageSpecificTrays>;

// Every other feature is a member, in record order.
template <class T>
constexpr bool kIsMember = !kLeftOut<T>;

// The two page sizes, which also show a custom size.
template <class T>
constexpr bool kHasCustomSize = kPDIsOneOf<T, tCDPageSize, tCDTargetPaperSize>;

// Number of members of one kind, and of all kinds.
// clang-format off
template <PDFieldKind kind>
constexpr std::size_t kMembersOfKind = 0
#define TAVEL_FEATURE(Name, Kind, Offset, Width) +std::size_t{kIsMember<tCD##Name> && tCD##Name::kKind == kind}
#include "record/record-features.def"
#undef TAVEL_FEATURE
    ;
constexpr std::size_t kMembers = 0
#define TAVEL_FEATURE(Name, Kind, Offset, Width) +std::size_t{kIsMember<tCD##Name>}
#include "record/record-features.def"
#undef TAVEL_FEATURE
    ;
// clang-format on

// A feature added to the record must be placed in or out of the summary on
// purpose, and every member is either enumerated or numeric.
static_assert(kMembersOfKind<PDFieldKind::Enum> == 122, "122 enumerated members");
static_assert(kMembersOfKind<PDFieldKind::Range> == 27, "27 numeric members");
static_assert(kMembers == 149, "no member of another kind");

// The fields that hold the custom size of a page size.
template <class T>
struct CustomSizeFields;

template <>
struct CustomSizeFields<tCDPageSize> {
    using Width = tCDCustomPageSizeWidth;
    using Height = tCDCustomPageSizeHeight;
    using Name = tCDPageSizeName;
};

template <>
struct CustomSizeFields<tCDTargetPaperSize> {
    using Width = tCDCustomTargetPaperSizeWidth;
    using Height = tCDCustomTargetPaperSizeHeight;
    using Name = tCDTargetPaperSizeName;
};

// Text ids of the unit words of custom sizes.
constexpr unsigned long kCentimetreText = 538;
constexpr unsigned long kInchText = 376;

// ---- Texts ------------------------------------------------------------------

// UTF-8 text of text id in language; empty for an id without text.
std::string LocalizedText(ePDLLanguage language, unsigned long id) {
    const NarrowWideString text(LocalizePDLFeature(language, id));
    return text.narrow != nullptr ? std::string(text.narrow) : std::string();
}

// UTF-8 text of value index of descriptor; empty for an index without text
// and for one beyond the descriptor's values.
std::string GetLocalizedOption(ePDLLanguage language, const PDLFeature& descriptor, unsigned char index) {
    return LocalizedText(language, descriptor.ValueText(index));
}

// One custom dimension: micrometres after the descriptor's display divisor,
// in centimetres with one decimal under Metric, else in inches with two.
std::string CustomDimensionText(uint32_t value, uint32_t divisor, ePDLMeasureUnit unit) {
    const unsigned long micrometres =
        PDConvertFactor(static_cast<unsigned long>(value), divisor != 0 ? divisor : 1ul, 1000ul);
    const double length = static_cast<double>(micrometres);
    if (unit == ePDLMeasureUnit_Metric) return PDtoString(length / 10000.0, 1);
    return PDtoString(length / 25400.0, 2);
}

// The value text of the custom size of page size T: "Name (WxH unit)".
template <class T>
std::string CustomSizeText(const PDCoreData& record, ePDLLanguage language, ePDLMeasureUnit unit) {
    using Fields = CustomSizeFields<T>;
    const auto& name = Fields::Name::In(record);
    const auto& width = Fields::Width::In(record);
    const auto& height = Fields::Height::In(record);
    const unsigned long unitWord = unit == ePDLMeasureUnit_Metric ? kCentimetreText : kInchText;

    return PDtoString(name.Get(), Fields::Name::kWidth) + " (" +
           CustomDimensionText(width.Get(), Fields::Width::Descriptor().divisor, unit) + "x" +
           CustomDimensionText(height.Get(), Fields::Height::Descriptor().divisor, unit) + " " +
           LocalizedText(language, unitWord) + ")";
}

// ---- Converters -------------------------------------------------------------

// Appends the entry of page size T: its value's text, or for the custom
// index the custom size. An index beyond the custom one, which a verified
// record keeps only while both custom dimensions are set, is a custom size
// too. Nothing without a title.
template <class T>
void ConvertPageSizeToSummary(const T& field, const PDCoreData& record, const PDLFeature& descriptor,
                              PDSummary& summary, ePDLLanguage language, ePDLMeasureUnit unit) {
    std::string title = LocalizedText(language, descriptor.title);
    if (title.empty()) return;
    const unsigned char value = field.Get();
    if (value < descriptor.count) {
        summary.emplace_back(std::move(title), GetLocalizedOption(language, descriptor, value));
        return;
    }
    summary.emplace_back(std::move(title), CustomSizeText<T>(record, language, unit));
}

// Appends the entry of enumerated feature T when both its title and its
// value's text exist, whatever the value; an index beyond the values has no
// text and gives no entry.
template <class T>
void ConvertToSummaryFeature(const T& field, const PDCoreData& record, const PDLFeature& descriptor,
                             PDSummary& summary, ePDLLanguage language, ePDLMeasureUnit unit) {
    if constexpr (kHasCustomSize<T>) {
        ConvertPageSizeToSummary(field, record, descriptor, summary, language, unit);
    } else {
        std::string title = LocalizedText(language, descriptor.title);
        std::string value = GetLocalizedOption(language, descriptor, field.Get());
        if (title.empty() || value.empty()) return;
        summary.emplace_back(std::move(title), std::move(value));
    }
}

// Appends the entry of numeric feature T when it differs from its default:
// the value divided by the display divisor, truncated toward zero, no unit.
template <class T, class Range>
void ConvertToSummaryRange(const T& field, const Range& descriptor, PDSummary& summary,
                           ePDLLanguage language) {
    using Value = typename Range::tValue;  // long for signed fields, else unsigned long
    const auto value = static_cast<Value>(field.Get());
    if (value == descriptor.defaultValue) return;
    const auto divisor = static_cast<Value>(descriptor.divisor != 0 ? descriptor.divisor : 1u);
    summary.emplace_back(LocalizedText(language, descriptor.title), PDtoString(value / divisor));
}

// Appends the entry of member T, if it has one.
template <class T>
void ConvertMember(const PDCoreData& record, PDSummary& summary, ePDLLanguage language,
                   ePDLMeasureUnit unit) {
    if constexpr (T::kKind == PDFieldKind::Enum) {
        ConvertToSummaryFeature(T::In(record), record, T::Descriptor(), summary, language, unit);
    } else {
        static_assert(T::kKind == PDFieldKind::Range, "members are enumerated or numeric");
        ConvertToSummaryRange(T::In(record), T::Descriptor(), summary, language);
    }
}

}  // namespace

void PDConvertToSummary(const PDCoreData& record, PDSummary& summary, ePDLLanguage language,
                        ePDLMeasureUnit unit) {
    summary.clear();
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if constexpr (kIsMember<T>) ConvertMember<T>(record, summary, language, unit);
    });
}

extern "C" void PDConvertToSummary(const PDCoreData& record, PDSummary& summary) {
    PDConvertToSummary(record, summary, PDGetAutoDetectedLanguage(),
                       PDGetDefaultMeasuringUnit(ePDLDefaultRequester_Core));
}
