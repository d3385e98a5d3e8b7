// Values a caller may give a feature, picked by the fuzzer's bytes, and the
// promise that every changed field is listed: shared by the targets that
// drive the constrained setters.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

#include "constraints/constraints-setters.h"
#include "fuzz-support.h"
#include "record/record-feature-sets.h"

// The record the base64 text before the first zero byte gives; data and
// size then name the bytes after it (without a zero byte, the whole input
// serves both).
inline PDCoreData FuzzSplitRecord(const uint8_t*& data, std::size_t& size) {
    const uint8_t* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const std::size_t textSize = zero ? static_cast<std::size_t>(zero - data) : size;
    PDCoreData record = FuzzRecordFromBase64(std::string(reinterpret_cast<const char*>(data), textSize));
    if (zero) {
        data = zero + 1;
        size -= textSize + 1;
    }
    return record;
}

// True when T is one of the four custom lengths of a custom size.
template <class T>
constexpr bool kIsCustomLength = kPDIsOneOf<T, tCDCustomPageSizeWidth, tCDCustomPageSizeHeight,
                                            tCDCustomTargetPaperSizeWidth, tCDCustomTargetPaperSizeHeight>;

// Index of the custom size of a size feature when both its lengths are
// set, else the number of standard sizes: a caller picks the custom size
// only after giving it both lengths.
template <class Length1, class Length2>
inline uint32_t SizeChoices(const PDCoreData& record, uint32_t customIndex) {
    return Length1::In(record).Get() != 0 && Length2::In(record).Get() != 0 ? customIndex + 1 : customIndex;
}

// A value that a caller may give feature T in record, picked by the input.
// A custom length is never 0: 0 means "no custom size", which callers
// write only after leaving the custom size.
template <class T>
typename T::tCoreData AllowedNumber(const PDCoreData& record, FuzzedDataProvider& input) {
    using V = typename T::tCoreData;
    const uint32_t pick = input.ConsumeIntegral<uint32_t>();
    if constexpr (std::is_same_v<T, tCDPageSize>) {
        return static_cast<V>(
            pick % SizeChoices<tCDCustomPageSizeWidth, tCDCustomPageSizeHeight>(record, ePDLPageSize_Custom));
    } else if constexpr (std::is_same_v<T, tCDTargetPaperSize>) {
        return static_cast<V>(pick %
                              SizeChoices<tCDCustomTargetPaperSizeWidth, tCDCustomTargetPaperSizeHeight>(
                                  record, ePDLTargetPaperSize_Custom));
    } else if constexpr (T::kKind == PDFieldKind::Enum) {
        const uint32_t count = T::Descriptor().count + (kPDIsTrayMedia<T> ? 1u : 0u);
        return static_cast<V>(pick % count);
    } else if constexpr (T::kKind == PDFieldKind::Range) {
        const auto& range = T::Descriptor();
        const long long minimum = kIsCustomLength<T> ? 1 : static_cast<long long>(range.minimum);
        const long long span = static_cast<long long>(range.maximum) - minimum + 1;
        return static_cast<V>(minimum + static_cast<long long>(pick % static_cast<unsigned long long>(span)));
    } else {
        static_assert(T::kKind == PDFieldKind::Index, "numbers are enumerations, ranges or indexes");
        (void)record;
        return static_cast<V>(pick);
    }
}

// True for the screening kept for the resolution not in use: a resolution
// change swaps it in place and never lists it.
template <class T>
constexpr bool kIsKeptScreening = kPDIsOneOf<T, tCDOtherScreening, tCDOtherScreenFreq, tCDOtherScreenAngle,
                                             tCDOtherScreenDot, tCDOtherToneCurve>;

// True when every feature whose bytes differ between before and after is
// in changes (the kept screening aside).
inline bool EveryChangeListed(const PDCoreData& before, const PDCoreData& after, const ConstrainedChanges& changes) {
    bool listed = true;
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if (kIsKeptScreening<T>) return;
        if (std::memcmp(&T::In(before), &T::In(after), sizeof(T)) == 0) return;
        bool found = false;
        for (const ConstrainedData& change : changes) found = found || change.field == &T::In(after);
        listed = listed && found;
    });
    return listed;
}
