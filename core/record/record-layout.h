// The settings record PDCoreData and the feature types of its 185 fields.
//
// The record is a file format: 24,288 packed bytes, every 16- and 32-bit
// number big-endian on every host, no pointers. Each field is a feature type
// tCD<Name> whose storage is exactly the field's bytes; reads convert from
// big-endian and writes convert to it at the moment of access, so no
// host-order copy of a record exists anywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "record/record-descriptors.h"
#include "record/record-utf8.h"

struct PDCoreData;

// Base of every feature type: lets an operation name one field of a record by
// reference (the field that started a change, a field in a change list).
struct CDTrait {};

namespace record_detail {

// Unsigned number of W bytes, stored most significant byte first.
template <class T, std::size_t W>
struct BigEndianField : CDTrait {
    static_assert(W == 1 || W == 2 || W == 4, "fields are 8, 16 or 32 bits");
    using tCoreData = T;
    using tConstParameter = T;
    static constexpr std::size_t kElementCount = 1;
    static constexpr std::size_t kElementSize = W;

    unsigned char bytes[W];

    // The field's value in host order.
    T Get() const {
        uint32_t v = 0;
        for (std::size_t i = 0; i < W; ++i) v = (v << 8) | bytes[i];
        return static_cast<T>(v);
    }
    // Stores v most significant byte first.
    void Set(T value) {
        auto v = static_cast<uint32_t>(value);
        for (std::size_t i = W; i-- > 0; v >>= 8) bytes[i] = static_cast<unsigned char>(v & 0xFF);
    }
};

// Zero-terminated UTF-8 text in a fixed array of N bytes.
template <std::size_t N>
struct TextField : CDTrait {
    using tCoreData = char[N];
    using tConstParameter = const char*;
    static constexpr std::size_t kElementCount = N;
    static constexpr std::size_t kElementSize = 1;

    char text[N];

    // The text; valid as a C string only while the last byte is 0, which
    // verification guarantees for records from outside.
    const char* Get() const { return text; }
    // Stores as many whole characters of s as fit in N - 1 bytes and
    // zero-fills the rest; a null s clears the field.
    void Set(const char* s) {
        const std::size_t n = s ? PDUTF8WholeCharactersLength(s, N - 1) : 0;
        std::memcpy(text, s ? s : "", n);
        std::memset(text + n, 0, N - n);
    }
};

// Opaque encoded list of N bytes (page ranges, page-specific lists).
template <std::size_t N>
struct ListField : CDTrait {
    using tCoreData = unsigned char[N];
    using tConstParameter = const unsigned char*;
    static constexpr std::size_t kElementCount = N;
    static constexpr std::size_t kElementSize = 1;

    unsigned char bytes[N];

    const unsigned char* Get() const { return bytes; }
    // Copies N bytes from p; a null p clears the list.
    void Set(const unsigned char* p) {
        if (p)
            std::memcpy(bytes, p, N);
        else
            std::memset(bytes, 0, N);
    }
};

// Storage of each field kind, by the kinds of record-features.def.
template <std::size_t W>
struct ENUM_Storage {
    using type = BigEndianField<uint8_t, 1>;
};
template <std::size_t W>
struct INDEX_Storage {
    using type = BigEndianField<uint32_t, 4>;
};
template <std::size_t W>
struct RANGE_U8_Storage {
    using type = BigEndianField<uint8_t, 1>;
};
template <std::size_t W>
struct RANGE_U16_Storage {
    using type = BigEndianField<uint16_t, 2>;
};
template <std::size_t W>
struct RANGE_U32_Storage {
    using type = BigEndianField<uint32_t, 4>;
};
template <std::size_t W>
struct RANGE_S32_Storage {
    using type = BigEndianField<int32_t, 4>;
};
template <std::size_t W>
struct TEXT_Storage {
    using type = TextField<W>;
};
template <std::size_t W>
struct NAMED_TEXT_Storage {
    using type = TextField<W>;
};
template <std::size_t W>
struct LIST_Storage {
    using type = ListField<W>;
};

}  // namespace record_detail

// Field kinds, for walks that treat kinds differently.
enum class PDFieldKind { Enum, Index, Range, Text, NamedText, List };

#define TAVEL_KIND_ENUM PDFieldKind::Enum
#define TAVEL_KIND_INDEX PDFieldKind::Index
#define TAVEL_KIND_RANGE_U8 PDFieldKind::Range
#define TAVEL_KIND_RANGE_U16 PDFieldKind::Range
#define TAVEL_KIND_RANGE_U32 PDFieldKind::Range
#define TAVEL_KIND_RANGE_S32 PDFieldKind::Range
#define TAVEL_KIND_TEXT PDFieldKind::Text
#define TAVEL_KIND_NAMED_TEXT PDFieldKind::NamedText
#define TAVEL_KIND_LIST PDFieldKind::List

// tCD<Name>: the field's storage, its descriptor, name and kind, and access
// to the field inside a record.
#define TAVEL_FEATURE(Name, Kind, Offset, Width)                      \
    struct tCD##Name : record_detail::Kind##_Storage<Width>::type {   \
        using tDescriptor = TAVEL_DESCRIPTOR_##Kind;                  \
        static constexpr const char* kName = #Name;                   \
        static constexpr PDFieldKind kKind = TAVEL_KIND_##Kind;       \
        static constexpr std::size_t kWidth = Width;                  \
        static const tDescriptor& Descriptor() { return sPDL##Name; } \
        static tCD##Name& In(PDCoreData& record);                     \
        static const tCD##Name& In(const PDCoreData& record);         \
    };                                                                \
    static_assert(sizeof(tCD##Name) == (Width), "tCD" #Name " must be " #Width " bytes");
#include "record/record-features.def"
#undef TAVEL_FEATURE

// Number of feature fields in the record.
constexpr std::size_t kPDFeatureCount = 185;

// Size of the whole record in bytes.
constexpr std::size_t kPDCoreDataSize = 24288;

// The settings record.
struct PDCoreData {
    // Zero-fills every byte, word 0 included.
    PDCoreData() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
    PDCoreData(const PDCoreData&) = default;
    PDCoreData& operator=(const PDCoreData&) = default;

    // Word 0: the layout checksum of the build that filled the record with
    // its defaults.
    record_detail::BigEndianField<uint32_t, 4> version;

#define TAVEL_FEATURE(Name, Kind, Offset, Width) tCD##Name Name;
#include "record/record-features.def"
#undef TAVEL_FEATURE

    // The record's raw bytes, for copying, encoding and comparing.
    const unsigned char* Bytes() const { return reinterpret_cast<const unsigned char*>(this); }
    unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(this); }
};

// The layout is a file format: every offset is checked against the list.
static_assert(std::is_standard_layout_v<PDCoreData>, "PDCoreData must have a fixed layout");
static_assert(std::is_trivially_copyable_v<PDCoreData>, "PDCoreData travels as bytes");
static_assert(sizeof(PDCoreData) == kPDCoreDataSize, "PDCoreData must be 24,288 bytes");
static_assert(alignof(PDCoreData) == 1, "PDCoreData must be packed");
#define TAVEL_FEATURE(Name, Kind, Offset, Width)                                            \
    static_assert(offsetof(PDCoreData, Name) == (Offset), #Name " must start at " #Offset); \
    inline tCD##Name& tCD##Name::In(PDCoreData& record) { return record.Name; }             \
    inline const tCD##Name& tCD##Name::In(const PDCoreData& record) { return record.Name; }
#include "record/record-features.def"
#undef TAVEL_FEATURE
static_assert(offsetof(PDCoreData, PageSpecificTrays) + sizeof(tCDPageSpecificTrays) == kPDCoreDataSize,
              "PageSpecificTrays must run to the end of the record");

// Tag that carries a feature type through a generic walk.
template <class T>
struct PDFeatureTag {
    using type = T;
};

// Calls f(PDFeatureTag<tCD<Name>>{}) for every feature, in record order.
// Defaults, verification, the checksum, the text form and every per-feature
// table are walks built on this.
template <class F>
void PDForEachFeature(F&& f) {
#define TAVEL_FEATURE(Name, Kind, Offset, Width) f(PDFeatureTag<tCD##Name>{});
#include "record/record-features.def"
#undef TAVEL_FEATURE
}

// Byte offset of a feature's field in the record.
template <class T>
std::size_t PDFieldOffset() {
    static const PDCoreData probe;
    return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&T::In(probe)) - probe.Bytes());
}

// True when field names, by address, the feature T of the record.
template <class T>
bool PDIsField(const PDCoreData& record, const CDTrait& field) {
    return static_cast<const void*>(&T::In(record)) == static_cast<const void*>(&field);
}
