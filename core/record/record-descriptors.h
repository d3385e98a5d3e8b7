// Descriptor types of the settings record's features, the value enumerations
// and the sPDL<Feature> descriptors themselves.
//
// Descriptors are plain constant aggregates: what a feature may hold, how the
// printer description names its values and which localised texts show them.
// Their layout (reserved words included) is the one every deliverable shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "record/record-groups.def"
#include "record/record-values.def"

// Localisation id that stands for "no text".
constexpr uint32_t kPDLNoText = 0xFFFFFFFFu;

// The longest value list (TargetPaperSize) has 36 entries.
constexpr std::size_t kPDLMaxValues = 36;

// One value of an enumerated feature.
struct PDLValue {
    uint32_t text;       // localisation id of the value's text, kPDLNoText = none
    const char* name;    // value name, used by rules, summaries and the UI
    const char* option;  // PPD option keyword, null = no option
};

// Descriptor of an enumerated feature, of the three numbers without a value
// list (count 0) and of the text fields whose default is a value's option.
struct PDLFeature {
    const char* keyword;  // main PPD keyword, null = none
    const void* reserved1;
    const void* reserved2;
    uint32_t title;         // localisation id of the title, kPDLNoText = none
    uint32_t count;         // number of valid entries
    uint32_t defaultIndex;  // only the low byte is used
    PDLValue values[kPDLMaxValues];

    // Value name of index i, or null when i is not below the count.
    const char* ValueName(uint32_t i) const { return i < count ? values[i].name : nullptr; }
    // PPD option of index i, or null when it has none or i is out of range.
    const char* Option(uint32_t i) const { return i < count ? values[i].option : nullptr; }
    // Localisation id of index i's text, kPDLNoText when out of range.
    uint32_t ValueText(uint32_t i) const { return i < count ? values[i].text : kPDLNoText; }
};

// Descriptor of a numeric feature. T is unsigned long for the unsigned fields
// and long for the signed 32-bit ones; valid values lie in [minimum, maximum].
template <class T>
struct PDLRange {
    using tValue = T;
    const char* keyword;  // always null
    uint32_t reserved1;
    uint32_t reserved2;
    uint32_t title;
    uint32_t scale;    // job code sends value * scale / divisor
    uint32_t divisor;  // summary shows value / divisor
    T minimum;
    T maximum;
    T defaultValue;

    // True when v lies between minimum and maximum inclusive.
    bool Contains(T v) const { return v >= minimum && v <= maximum; }
};

// Descriptor of a text field or of one of the encoded list fields.
struct PDLString {
    uint32_t reserved1;
    uint32_t reserved2;
    uint32_t title;
    const char* defaultText;  // null = empty text
    uint32_t flag;
    uint32_t maxLength;  // characters; 0xFFFFFFFF = no limit
};

// ---------------------------------------------------------------------------
// Value enumerations. Enumerators are ePDL<List>_<ValueName>, equal to the
// value's index in the descriptor; the lists are declared once in
// record-values.def and feed both these enumerations and the descriptors.
// ---------------------------------------------------------------------------

#define TAVEL_ENUMERATOR(P, name, text, option) P##_##name,
#define TAVEL_DECLARE_ENUM(List) \
    enum ePDL##List : unsigned char{TAVEL_VALUES_##List(TAVEL_ENUMERATOR, ePDL##List) ePDL##List##_Count};
TAVEL_VALUE_LISTS(TAVEL_DECLARE_ENUM)
TAVEL_OTHER_VALUE_LISTS(TAVEL_DECLARE_ENUM)
#undef TAVEL_DECLARE_ENUM
#undef TAVEL_ENUMERATOR

// Index one past the list: a custom size kept in the two custom-size fields.
constexpr unsigned char ePDLPageSize_Custom = ePDLPageSize_Count;
constexpr unsigned char ePDLTargetPaperSize_Custom = ePDLTargetPaperSize_Count;

// Index one past the list of a tray's media field: any media.
constexpr unsigned char ePDLMediaType_Any = ePDLMediaType_Count;
constexpr unsigned char ePDLMediaWeight_Any = ePDLMediaWeight_Count;
constexpr unsigned char ePDLMediaColor_Any = ePDLMediaColor_Count;
constexpr unsigned char ePDLMediaPrepunched_Any = ePDLMediaPrepunched_Count;

// Features whose value lists are identical share one enumeration.
#define TAVEL_DECLARE_ALIAS(Feature, List) using ePDL##Feature = ePDL##List;
TAVEL_LIST_ALIASES(TAVEL_DECLARE_ALIAS)
#undef TAVEL_DECLARE_ALIAS

// Each paper source's media and each tab set's choices use the lists of
// their kind: ePDLMediaTypeTray1 is ePDLMediaType, ePDLTab1Tray ePDLTabTray.
#define TAVEL_DECLARE_MEDIA_ALIAS(Tray, Member) using ePDLMedia##Member##Tray = ePDLMedia##Member;
#define TAVEL_DECLARE_MEDIA_ALIASES(Tray) TAVEL_MEDIA_MEMBERS(TAVEL_DECLARE_MEDIA_ALIAS, Tray)
TAVEL_MEDIA_TRAYS(TAVEL_DECLARE_MEDIA_ALIASES)
#undef TAVEL_DECLARE_MEDIA_ALIASES
#undef TAVEL_DECLARE_MEDIA_ALIAS
#define TAVEL_DECLARE_TAB_ALIASES(Set)                 \
    using ePDL##Set##Tray = ePDLTabTray;               \
    using ePDL##Set##PageSize = ePDLTabPageSize;       \
    using ePDL##Set##FontBold = ePDLTabFontBold;       \
    using ePDL##Set##FontItalic = ePDLTabFontItalic;   \
    using ePDL##Set##Orientation = ePDLTabOrientation; \
    using ePDL##Set##Position = ePDLTabPosition;
TAVEL_TAB_SETS(TAVEL_DECLARE_TAB_ALIASES)
#undef TAVEL_DECLARE_TAB_ALIASES

// ---------------------------------------------------------------------------
// The descriptor of every feature: sPDL<Feature>, of the type its kind gives.
// ---------------------------------------------------------------------------

#define TAVEL_DESCRIPTOR_ENUM PDLFeature
#define TAVEL_DESCRIPTOR_INDEX PDLFeature
#define TAVEL_DESCRIPTOR_NAMED_TEXT PDLFeature
#define TAVEL_DESCRIPTOR_RANGE_U8 PDLRange<unsigned long>
#define TAVEL_DESCRIPTOR_RANGE_U16 PDLRange<unsigned long>
#define TAVEL_DESCRIPTOR_RANGE_U32 PDLRange<unsigned long>
#define TAVEL_DESCRIPTOR_RANGE_S32 PDLRange<long>
#define TAVEL_DESCRIPTOR_TEXT PDLString
#define TAVEL_DESCRIPTOR_LIST PDLString

#define TAVEL_FEATURE(Name, Kind, Offset, Width) extern const TAVEL_DESCRIPTOR_##Kind sPDL##Name;
#include "record/record-features.def"
#undef TAVEL_FEATURE

// ---------------------------------------------------------------------------
// Descriptors of values outside the record; they take no part in defaults,
// verification or the layout checksum.
// ---------------------------------------------------------------------------

#define TAVEL_DECLARE_OTHER(List) extern const PDLFeature sPDL##List;
TAVEL_OTHER_VALUE_LISTS(TAVEL_DECLARE_OTHER)
#undef TAVEL_DECLARE_OTHER

extern const PDLRange<unsigned long> sPDLTPPSInsertions;
extern const PDLRange<unsigned long> sPDLTPPSCurrentPage;
extern const PDLString sPDLPageSpecificTabs;
extern const PDLString sPDLTPPSTabText;

// The value names of the two-valued features.
extern const std::string sPDLTrue;
extern const std::string sPDLFalse;

// Language value that asks for the language detected from the system.
constexpr unsigned char ePDLLanguage_AutoDetect = 9;
