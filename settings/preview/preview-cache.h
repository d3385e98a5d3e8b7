// The preview image caches: one per preview kind, keyed by exactly the
// settings that decide the kind's picture, at most 20 pictures each; the
// kinds that draw into a window's area also keep up to 20 copies of each
// picture fitted to the sizes asked for. The keys' field collectors tell
// the panels which fields to watch for a repaint.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "record/record-layout.h"
#include "settings/preview/preview-image.h"

// The default record of the preview renderer: filled with the defaults by
// the first key construction, not changed afterwards.
const PDCoreData& PreviewDefaultRecord();

// One field of a key: feature T copied byte for byte (as stored, so a
// 32-bit field is big-endian) to key position Position.
template <class T, std::size_t Position>
struct PreviewKeyField {
    using Field = T;
    static void Copy(const PDCoreData& record, uint8_t* key) {
        std::memcpy(key + Position, &T::In(record), sizeof(T));
    }
};

// A key of Size bytes made of Fields; bytes that hold no field are zero.
template <std::size_t Size, class... Fields>
struct PreviewKey {
    static constexpr std::size_t kSize = Size;
    std::array<uint8_t, Size> bytes{};

    // From the preview's default record.
    PreviewKey() : PreviewKey(PreviewDefaultRecord()) {}
    explicit PreviewKey(const PDCoreData& record) {
        PreviewDefaultRecord();
        (Fields::Copy(record, bytes.data()), ...);
    }
    bool operator==(const PreviewKey& other) const { return bytes == other.bytes; }

    // Appends the addresses of the key's fields in record, in key order.
    static void Collect(PDCoreData* record, std::vector<const void*>& fields) {
        (fields.push_back(&Fields::Field::In(*record)), ...);
    }
};

using MainPreviewKey =
    PreviewKey<11, PreviewKeyField<tCDLayout, 0>, PreviewKeyField<tCDBinding, 1>, PreviewKeyField<tCDOrientation, 2>,
               PreviewKeyField<tCDDuplex, 3>, PreviewKeyField<tCDImposDir, 4>, PreviewKeyField<tCDRevSide2RR, 5>,
               PreviewKeyField<tCDPunch, 6>, PreviewKeyField<tCDStaple, 7>, PreviewKeyField<tCDStitch, 8>,
               PreviewKeyField<tCDNUpCount, 9>, PreviewKeyField<tCDNto1, 10>>;
using FoldPreviewKey = PreviewKey<4, PreviewKeyField<tCDFold, 0>, PreviewKeyField<tCDFoldDirection, 1>,
                                  PreviewKeyField<tCDStitch, 2>, PreviewKeyField<tCDTrim, 3>>;
using CollatePreviewKey = PreviewKey<1, PreviewKeyField<tCDCollate, 0>>;
using PrintPositionPreviewKey = PreviewKey<1, PreviewKeyField<tCDPrintPosition, 0>>;
using FormsPreviewKey = PreviewKey<12, PreviewKeyField<tCDFormPrintPattern, 0>, PreviewKeyField<tCDJobForm, 4>,
                                   PreviewKeyField<tCDJobFormPageCount, 8>>;
using CoverPreviewKey =
    PreviewKey<8, PreviewKeyField<tCDPIFrontCoverTray, 0>, PreviewKeyField<tCDPIFrontSheets, 1>,
               PreviewKeyField<tCDFrontCoverTray, 2>, PreviewKeyField<tCDFrontCoverPrinted, 3>,
               PreviewKeyField<tCDPIBackCoverTray, 4>, PreviewKeyField<tCDPIBackSheets, 5>,
               PreviewKeyField<tCDBackCoverTray, 6>, PreviewKeyField<tCDBackCoverPrinted, 7>>;
using PerfectBindingPreviewKey =
    PreviewKey<2, PreviewKeyField<tCDPerfectBindMode, 0>, PreviewKeyField<tCDPerfectBindDuplex, 1>>;

using ShiftPreviewKeyBytes =
    PreviewKey<28, PreviewKeyField<tCDImageShiftType, 0>, PreviewKeyField<tCDHorizontalShift, 4>,
               PreviewKeyField<tCDVerticalShift, 8>, PreviewKeyField<tCDShiftFrontBack, 12>,
               PreviewKeyField<tCDHorizontalShiftBack, 16>, PreviewKeyField<tCDVerticalShiftBack, 20>,
               PreviewKeyField<tCDDuplex, 24>, PreviewKeyField<tCDNUpCount, 25>, PreviewKeyField<tCDLayout, 26>,
               PreviewKeyField<tCDOrientation, 27>>;

// The image-shift key: the four shifts compare by direction only (negative,
// zero, positive), since the picture shows directions, not amounts.
struct ShiftPreviewKey : ShiftPreviewKeyBytes {
    using ShiftPreviewKeyBytes::ShiftPreviewKeyBytes;
    bool operator==(const ShiftPreviewKey& other) const;
};

// One stored picture: the full-size picture, its key and (area kinds) its
// copies fitted to area sizes, oldest first.
template <class Key>
struct PreviewCacheEntry {
    wxImage picture;
    Key key;
    std::deque<wxImage> scaledCopies;

    // Fits the picture to area, appends the copy as the newest (dropping the
    // oldest beyond maximum) and returns it. A fitted size equal to the
    // picture's own stores the picture itself. An area too small to hold
    // a pixel gives no picture, and nothing is stored.
    wxImage AddScaledCopy(const wxSize& area, std::size_t maximum) {
        wxImage copy;
        FitImageBicubic(picture, area, copy);
        if (!copy.IsOk()) return copy;
        scaledCopies.push_back(copy);
        if (scaledCopies.size() > maximum) scaledCopies.pop_front();
        return scaledCopies.back();
    }
};

// Most pictures a cache keeps: enough that going back and forth over the
// settings of a session finds its pictures again rather than composing them.
constexpr std::size_t kPreviewCacheSize = 20;
// Most fitted copies an entry keeps.
constexpr std::size_t kPreviewScaledCopies = 20;

// The cache of one preview kind; HasArea: its pictures are fitted to the
// area asked for.
template <class KeyType, bool HasArea>
class PreviewImageCache {
public:
    using Key = KeyType;
    using Entry = PreviewCacheEntry<Key>;

    // Index of the newest entry whose key equals key, or -1.
    int Find(const Key& key) const {
        for (std::size_t i = entries_.size(); i-- > 0;)
            if (entries_[i].key == key) return static_cast<int>(i);
        return -1;
    }

    // The picture of entry index (fitted to area for the area kinds), which
    // changes place with the newest entry. wxNullImage for a bad index.
    wxImage Get(int index, const wxSize& area = wxSize()) {
        if (entries_.empty() || static_cast<std::size_t>(index) >= entries_.size()) return wxNullImage;
        if (static_cast<std::size_t>(index) != entries_.size() - 1) std::swap(entries_[index], entries_.back());
        Entry& newest = entries_.back();
        if (!HasArea) return newest.picture;
        const wxSize fitted = FitImageSize(newest.picture, area);
        for (const wxImage& copy : newest.scaledCopies)
            if (copy.GetWidth() == fitted.x && copy.GetHeight() == fitted.y) return copy;
        return newest.AddScaledCopy(area, kPreviewScaledCopies);
    }

    // Stores a newly rendered picture under key (an invalid one as a 1 x 1
    // transparent white picture) and returns what Get would return for it.
    wxImage Insert(const wxImage& picture, const Key& key, const wxSize& area = wxSize()) {
        Entry entry{picture, key, {}};
        if (!entry.picture.IsOk()) {
            entry.picture = wxImage(1, 1, true);
            EnsureImageAlpha(entry.picture);
        }
        const wxImage shown = HasArea ? entry.AddScaledCopy(area, kPreviewScaledCopies) : entry.picture;
        entries_.push_back(std::move(entry));
        if (entries_.size() > kPreviewCacheSize) entries_.pop_front();
        return shown;
    }

    std::size_t Size() const { return entries_.size(); }
    const Entry& EntryAt(std::size_t index) const { return entries_[index]; }

private:
    std::deque<Entry> entries_;
};

using MainPreviewCache = PreviewImageCache<MainPreviewKey, true>;
using FoldPreviewCache = PreviewImageCache<FoldPreviewKey, false>;
using CollatePreviewCache = PreviewImageCache<CollatePreviewKey, false>;
using ShiftPreviewCache = PreviewImageCache<ShiftPreviewKey, true>;
using PrintPositionPreviewCache = PreviewImageCache<PrintPositionPreviewKey, true>;
using FormsPreviewCache = PreviewImageCache<FormsPreviewKey, false>;
using CoverPreviewCache = PreviewImageCache<CoverPreviewKey, false>;
using PerfectBindingPreviewCache = PreviewImageCache<PerfectBindingPreviewKey, false>;

// The eight caches of the run, one per kind.
MainPreviewCache& TheMainPreviewCache();
FoldPreviewCache& TheFoldPreviewCache();
CollatePreviewCache& TheCollatePreviewCache();
ShiftPreviewCache& TheShiftPreviewCache();
PrintPositionPreviewCache& ThePrintPositionPreviewCache();
FormsPreviewCache& TheFormsPreviewCache();
CoverPreviewCache& TheCoverPreviewCache();
PerfectBindingPreviewCache& ThePerfectBindingPreviewCache();

// The calling order of every renderer: the cached picture of the record's
// key when there is one, else compose() stored under a key built again.
template <class Cache, class Compose>
wxImage RenderCached(Cache& cache, const PDCoreData& record, const wxSize& area, Compose compose) {
    using Key = typename Cache::Key;
    const int index = cache.Find(Key(record));
    if (index != -1) return cache.Get(index, area);
    return cache.Insert(compose(), Key(record), area);
}

// Field collectors: append the addresses of a kind's key fields in record,
// in key order (for a preview's refresh listener).
using PreviewFieldCollector = void (*)(PDCoreData* record, std::vector<const void*>& fields);
void CollectMainPreviewFields(PDCoreData* record, std::vector<const void*>& fields);
void CollectFoldPreviewFields(PDCoreData* record, std::vector<const void*>& fields);
void CollectCollatePreviewFields(PDCoreData* record, std::vector<const void*>& fields);
void CollectShiftPreviewFields(PDCoreData* record, std::vector<const void*>& fields);
void CollectPrintPositionPreviewFields(PDCoreData* record, std::vector<const void*>& fields);
void CollectFormsPreviewFields(PDCoreData* record, std::vector<const void*>& fields);
void CollectCoverPreviewFields(PDCoreData* record, std::vector<const void*>& fields);
void CollectPerfectBindingPreviewFields(PDCoreData* record, std::vector<const void*>& fields);

// The rectangle at (0, 0) of image's size.
wxRect GetImageRect(const wxImage& image);
