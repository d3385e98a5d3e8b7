// The PPD option keyword that stands for a feature value in the printer's
// PPD ("1Staple(Left)", "Coated2", "Tray3").
//
// The lookup never fails: a value that names no entry of the descriptor gives
// the option of the descriptor's default entry, and the flag of the result
// tells the two cases apart. The option text is the descriptor's own static
// text, never a copy, and may be null when the entry has no option.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "record/record-descriptors.h"

// An option text (null: the entry has none) and whether the value named an
// entry of the descriptor (false: the text is the default entry's).
using PDPPDOptionResult = std::pair<const char*, bool>;

namespace ppd_lookup_detail {

// The option of entry index when valid, else the default entry's option;
// the flag is valid.
PDPPDOptionResult OptionOfEntry(const PDLFeature& feature, bool valid, uint32_t index);

// Value types the index lookup takes: unsigned numbers and value
// enumerations. bool has an overload of its own.
template <class T>
constexpr bool kIsIndexType = std::is_enum_v<T> || (std::is_unsigned_v<T> && !std::is_same_v<T, bool>);

}  // namespace ppd_lookup_detail

// The option of entry `value` of feature when value is below the value
// count, else the default entry's option. An enumeration value counts as a
// signed 32-bit number, so a negative one is out of range.
template <class T, std::enable_if_t<ppd_lookup_detail::kIsIndexType<T>, int> = 0>
PDPPDOptionResult GetPPDOption(const PDLFeature& feature, T value) {
    if constexpr (std::is_enum_v<T>) {
        const auto number = static_cast<int32_t>(static_cast<std::underlying_type_t<T>>(value));
        const bool valid = number >= 0 && static_cast<uint32_t>(number) < feature.count;
        return ppd_lookup_detail::OptionOfEntry(feature, valid, valid ? static_cast<uint32_t>(number) : 0u);
    } else {
        const bool valid = value < feature.count;
        return ppd_lookup_detail::OptionOfEntry(feature, valid, valid ? static_cast<uint32_t>(value) : 0u);
    }
}

// A signed number is no feature value: refused at compile time instead of
// silently reading as a truth value.
template <class T, std::enable_if_t<std::is_signed_v<T> && std::is_integral_v<T>, int> = 0>
PDPPDOptionResult GetPPDOption(const PDLFeature& feature, T value) = delete;

// The option of entry 1 (true) or 0 (false) when feature has at least two
// values, else the default entry's option with false.
PDPPDOptionResult GetPPDOption(const PDLFeature& feature, bool value);

// The first entry whose option equals option byte for byte; the default
// entry's option with false when none does or option is null.
PDPPDOptionResult GetPPDOption(const PDLFeature& feature, const char* option);
