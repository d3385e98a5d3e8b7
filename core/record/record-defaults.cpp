// The default record and the verification of records from outside, both
// walks over the feature list.
#include "record/record-defaults.h"

#include <cstdint>
#include <type_traits>

#include "record/record-checksum.h"
#include "record/record-feature-sets.h"
#include "record/record-groups.h"
#include "record/record-paper.h"
#include "record/record-tab-fonts.h"

namespace {

// ---- Local types ------------------------------------------------------------

// What the host decides about the defaults.
struct HostChoices {
    ePDLPageSize pageSize;  // default page size of the locale
    ePDLLanguage language;  // language whose tab font is the default
};

// ---- Feature sets -----------------------------------------------------------

// The tab sets' page sizes, heights and font names, whose defaults the host
// decides.
template <class Set>
using TabPageSizeOf = typename Set::PageSize;
template <class Set>
using TabHeightOf = typename Set::Height;
template <class Set>
using TabFontNameOf = typename Set::FontName;

template <class T>
constexpr bool kIsTabPageSize = kPDIsTabSetMember<T, TabPageSizeOf>;
template <class T>
constexpr bool kIsTabHeight = kPDIsTabSetMember<T, TabHeightOf>;
template <class T>
constexpr bool kIsTabFontName = kPDIsTabSetMember<T, TabFontNameOf>;

// ---- Defaults ---------------------------------------------------------------

// True for the page sizes measured in inches: TabloidExtra to Statement,
// their wide forms and JVLetterTab.
bool IsInchBasedPageSize(unsigned int pageSize) {
    const unsigned int bit = pageSize - 9u;
    return bit < 24u && ((0xBC03FFu >> bit) & 1u) != 0;
}

// Tab height of a default page size: 34.3 or 40.3 units of the descriptor.
template <class T>
uint32_t DefaultTabHeight(const HostChoices& host) {
    const double inches = IsInchBasedPageSize(host.pageSize) ? 34.3 : 40.3;
    return static_cast<uint32_t>(PDRound<unsigned long>(T::Descriptor().divisor * inches));
}

// Writes the default of feature T into the zero-filled record.
template <class T>
void WriteDefault(PDCoreData& record, const HostChoices& host) {
    T& field = T::In(record);
    const auto& descriptor = T::Descriptor();
    if constexpr (std::is_same_v<T, tCDPageSize>) {
        field.Set(host.pageSize);
    } else if constexpr (kIsTabPageSize<T>) {
        field.Set(IsInchBasedPageSize(host.pageSize) ? ePDLTabPageSize_JVLetterTab : ePDLTabPageSize_JVA4Tab);
    } else if constexpr (kIsTabHeight<T>) {
        field.Set(DefaultTabHeight<T>(host));
    } else if constexpr (kIsTabFontName<T>) {
        field.Set(PDGetDefaultTabFont(host.language));
    } else if constexpr (T::kKind == PDFieldKind::Enum) {
        field.Set(static_cast<uint8_t>(descriptor.defaultIndex & 0xFFu));
    } else if constexpr (T::kKind == PDFieldKind::Index) {
        field.Set(0xFFFFFFFFu);  // no form, no stored job
    } else if constexpr (T::kKind == PDFieldKind::Range) {
        field.Set(static_cast<typename T::tCoreData>(descriptor.defaultValue));
    } else if constexpr (T::kKind == PDFieldKind::Text) {
        field.Set(descriptor.defaultText);
    } else if constexpr (T::kKind == PDFieldKind::NamedText) {
        field.Set(descriptor.Option(descriptor.defaultIndex & 0xFFu));
    } else {
        static_assert(T::kKind == PDFieldKind::List, "every kind has a default");
        // Lists have no default beyond their zero bytes.
    }
}

// Builds the default record for the host's choices.
PDCoreData BuildDefaults(const HostChoices& host) {
    PDCoreData record;
    record.version.Set(PDGetCoreDataVersion());
    PDForEachFeature([&](auto tag) { WriteDefault<typename decltype(tag)::type>(record, host); });
    return record;
}

// The default record of this process, built once.
const PDCoreData& ProcessDefaults() {
    static const PDCoreData defaults = BuildDefaults({PDGetDefaultPageSize(ePDLDefaultRequester_Core),
                                                      static_cast<ePDLLanguage>(ePDLLanguage_AutoDetect)});
    return defaults;
}

// ---- Verification -----------------------------------------------------------

// Resets feature T of record to its default when valid is false; returns valid.
template <class T>
bool KeepOrReset(bool valid, PDCoreData& record, const PDCoreData& defaults) {
    if (!valid) T::In(record) = T::In(defaults);
    return valid;
}

// An enumerated field is valid below its value count.
template <class T>
bool VerifyFeature(PDCoreData& record, const PDCoreData& defaults) {
    return KeepOrReset<T>(T::In(record).Get() < T::Descriptor().count, record, defaults);
}

// A tray's media field may also hold its value count, which means any media.
template <class T>
bool VerifyFeatureAndAllowInvalid(PDCoreData& record, const PDCoreData& defaults) {
    return KeepOrReset<T>(T::In(record).Get() <= T::Descriptor().count, record, defaults);
}

// A size field is valid below its custom index, or at that index when both
// custom dimensions are set. A larger index is never valid: it would read
// past the size tables downstream.
template <class T, class Width, class Height>
bool VerifySize(PDCoreData& record, const PDCoreData& defaults, unsigned int customIndex) {
    const unsigned int index = T::In(record).Get();
    const bool custom = index == customIndex && Width::In(record).Get() != 0 && Height::In(record).Get() != 0;
    return KeepOrReset<T>(index < customIndex || custom, record, defaults);
}

// A number is valid within its descriptor's limits, compared in the
// descriptor's signedness.
template <class T>
bool VerifyRange(PDCoreData& record, const PDCoreData& defaults) {
    using Value = typename T::tDescriptor::tValue;
    const Value value = T::In(record).Get();
    return KeepOrReset<T>(T::Descriptor().Contains(value), record, defaults);
}

// A text is valid while its last byte ends it.
template <class T>
bool VerifyArray(PDCoreData& record, const PDCoreData& defaults) {
    return KeepOrReset<T>(T::In(record).text[T::kWidth - 1] == '\0', record, defaults);
}

// The two size checks; also run after the range checks, which may have reset
// a custom dimension to 0.
bool VerifyPageSize(PDCoreData& record, const PDCoreData& defaults) {
    return VerifySize<tCDPageSize, tCDCustomPageSizeWidth, tCDCustomPageSizeHeight>(record, defaults,
                                                                                    ePDLPageSize_Custom);
}
bool VerifyTargetPaperSize(PDCoreData& record, const PDCoreData& defaults) {
    return VerifySize<tCDTargetPaperSize, tCDCustomTargetPaperSizeWidth, tCDCustomTargetPaperSizeHeight>(
        record, defaults, ePDLTargetPaperSize_Custom);
}

// Checks feature T of record and resets it when invalid; returns whether it
// was valid. Form numbers and lists take any value.
template <class T>
bool VerifyField(PDCoreData& record, const PDCoreData& defaults) {
    if constexpr (std::is_same_v<T, tCDPageSize>) {
        return VerifyPageSize(record, defaults);
    } else if constexpr (std::is_same_v<T, tCDTargetPaperSize>) {
        return VerifyTargetPaperSize(record, defaults);
    } else if constexpr (kPDIsTrayMedia<T>) {
        return VerifyFeatureAndAllowInvalid<T>(record, defaults);
    } else if constexpr (T::kKind == PDFieldKind::Enum) {
        return VerifyFeature<T>(record, defaults);
    } else if constexpr (T::kKind == PDFieldKind::Range) {
        return VerifyRange<T>(record, defaults);
    } else if constexpr (T::kKind == PDFieldKind::Text || T::kKind == PDFieldKind::NamedText) {
        return VerifyArray<T>(record, defaults);
    } else {
        static_assert(T::kKind == PDFieldKind::Index || T::kKind == PDFieldKind::List,
                      "every kind is verified");
        return true;
    }
}

}  // namespace

void PDGetCoreDefaults(PDCoreData& record) { record = ProcessDefaults(); }

PDCoreData PDMakeCoreDefaults(ePDLMeasureUnit unit, ePDLLanguage language) {
    return BuildDefaults({PDPageSizeForMeasuringUnit(unit), language});
}

bool PDVerifyCoreData(PDCoreData& record) {
    // A record of another layout keeps nothing.
    if (record.version.Get() != PDGetCoreDataVersion()) {
        PDGetCoreDefaults(record);
        return false;
    }

    // Every field in record order; every check runs, whatever the others found.
    const PDCoreData& defaults = ProcessDefaults();
    bool valid = true;
    PDForEachFeature(
        [&](auto tag) { valid = VerifyField<typename decltype(tag)::type>(record, defaults) && valid; });

    // A custom size whose dimension was just reset to 0 is no size at all.
    valid = VerifyPageSize(record, defaults) && valid;
    valid = VerifyTargetPaperSize(record, defaults) && valid;
    return valid;
}
