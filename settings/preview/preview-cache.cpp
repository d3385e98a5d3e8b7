// The preview caches of the run, the default record, the shift key's
// equality and the field collectors.
#include "settings/preview/preview-cache.h"

#include "record/record-defaults.h"

namespace {

// -1, 0 or 1 for a signed 32-bit number stored big-endian at bytes.
int SignAt(const std::array<uint8_t, ShiftPreviewKey::kSize>& bytes, std::size_t position) {
    // The bytes are widened to unsigned before shifting, because a uint8_t promotes to int and a
    // first byte of 0x80 or more would reach the sign bit. FF FF FF FE becomes 0xFFFFFFFE, read as
    // -2.
    const auto value = static_cast<int32_t>(static_cast<uint32_t>(bytes[position]) << 24 |
                                            static_cast<uint32_t>(bytes[position + 1]) << 16 |
                                            static_cast<uint32_t>(bytes[position + 2]) << 8 | bytes[position + 3]);
    // Subtracting the two comparisons gives the sign without a branch: -2 gives 0 - 1 = -1, and 0
    // gives 0.
    return (value > 0) - (value < 0);
}

}  // namespace

const PDCoreData& PreviewDefaultRecord() {
    static PDCoreData record;
    static uint8_t filled = 0;
    if (filled == 0) {
        // Set before the fill, so that a call made during PDGetCoreDefaults gets the record as it
        // stands instead of starting the fill again.
        filled = 1;
        PDGetCoreDefaults(record);
    }
    return record;
}

// Equality is looser than equal bytes: shifts of 5 and 900 match, while 5, 0 and -5 all differ. A
// hash over the raw bytes would not agree with it. Bytes 1 to 3 and 13 to 15 take no part.
bool ShiftPreviewKey::operator==(const ShiftPreviewKey& other) const {
    // Whole bytes: type, front/back flag, duplex, pages per sheet, layout,
    // orientation; shifts: their directions.
    for (std::size_t position : {0u, 12u, 24u, 25u, 26u, 27u})
        if (bytes[position] != other.bytes[position]) return false;
    // Each position is the first of four bytes, so these numbers fill 4 to 11 and 16 to 23.
    for (std::size_t position : {4u, 8u, 16u, 20u})
        if (SignAt(bytes, position) != SignAt(other.bytes, position)) return false;
    return true;
}

namespace {

// The cache of one kind: made on first use, kept to the end.
template <class Cache>
Cache& CacheOfKind() {
    // Each instantiation has its own static, so the type alone selects the cache; two kinds that
    // were aliases of one type would share it.
    static Cache cache;
    return cache;
}

}  // namespace

MainPreviewCache& TheMainPreviewCache() { return CacheOfKind<MainPreviewCache>(); }
FoldPreviewCache& TheFoldPreviewCache() { return CacheOfKind<FoldPreviewCache>(); }
CollatePreviewCache& TheCollatePreviewCache() { return CacheOfKind<CollatePreviewCache>(); }
ShiftPreviewCache& TheShiftPreviewCache() { return CacheOfKind<ShiftPreviewCache>(); }
PrintPositionPreviewCache& ThePrintPositionPreviewCache() { return CacheOfKind<PrintPositionPreviewCache>(); }
FormsPreviewCache& TheFormsPreviewCache() { return CacheOfKind<FormsPreviewCache>(); }
CoverPreviewCache& TheCoverPreviewCache() { return CacheOfKind<CoverPreviewCache>(); }
PerfectBindingPreviewCache& ThePerfectBindingPreviewCache() { return CacheOfKind<PerfectBindingPreviewCache>(); }

// The collectors leave the choice of fields to the key types, so a change in a key's Collect
// reaches the callers without an edit here.
void CollectMainPreviewFields(PDCoreData* record, std::vector<const void*>& fields) {
    MainPreviewKey::Collect(record, fields);
}
void CollectFoldPreviewFields(PDCoreData* record, std::vector<const void*>& fields) {
    FoldPreviewKey::Collect(record, fields);
}
void CollectCollatePreviewFields(PDCoreData* record, std::vector<const void*>& fields) {
    CollatePreviewKey::Collect(record, fields);
}
void CollectShiftPreviewFields(PDCoreData* record, std::vector<const void*>& fields) {
    ShiftPreviewKey::Collect(record, fields);
}
void CollectPrintPositionPreviewFields(PDCoreData* record, std::vector<const void*>& fields) {
    PrintPositionPreviewKey::Collect(record, fields);
}
void CollectFormsPreviewFields(PDCoreData* record, std::vector<const void*>& fields) {
    FormsPreviewKey::Collect(record, fields);
}
void CollectCoverPreviewFields(PDCoreData* record, std::vector<const void*>& fields) {
    CoverPreviewKey::Collect(record, fields);
}
void CollectPerfectBindingPreviewFields(PDCoreData* record, std::vector<const void*>& fields) {
    PerfectBindingPreviewKey::Collect(record, fields);
}

// The origin is always 0, 0, and the right and bottom edges are inclusive in wxRect: a 200 by 100
// image ends at 199, 99.
wxRect GetImageRect(const wxImage& image) { return wxRect(0, 0, image.GetWidth(), image.GetHeight()); }
