// The preview caches: lookup, promotion, the 20-entry and 20-copy bounds,
// the keys (the image-shift key by direction), invalid pictures and the
// field collectors.
#include <gtest/gtest.h>

#include <vector>

#include "record-support.h"
#include "settings/preview/preview-cache.h"

namespace {

// The third constructor argument clears the pixels, so pictures of one size have equal content.
// The tests therefore tell pictures apart by size or by IsSameAs, which compares the shared image
// data and not the pixels.
wxImage Picture(int w, int h) {
    wxImage image(w, h, true);
    EnsureImageAlpha(image);
    return image;
}

// The number serves just to make keys differ. All other fields keep their defaults, so two keys
// are equal when their numbers are, and values beyond the real collate settings do no harm here.
CollatePreviewKey KeyOf(uint8_t collate) {
    PDCoreData record = Defaults();
    record.Collate.Set(collate);
    return CollatePreviewKey(record);
}

using TestCache = PreviewImageCache<CollatePreviewKey, false>;
using TestAreaCache = PreviewImageCache<CollatePreviewKey, true>;

}  // namespace

// Find reports a miss as -1. Passing that or another index out of range on to Get must give an
// invalid image and not read past the entries.
TEST(PreviewImageCache, FindsNothingWhenEmptyAndGetGivesNoPicture) {
    TestCache cache;
    EXPECT_EQ(cache.Find(KeyOf(0)), -1);
    EXPECT_FALSE(cache.Get(0).IsOk());
    cache.Insert(Picture(2, 2), KeyOf(0));
    EXPECT_FALSE(cache.Get(1).IsOk());
    EXPECT_FALSE(cache.Get(-1).IsOk());
}

TEST(PreviewImageCache, TwentyOneInsertionsKeepTheNewestTwenty) {
    TestCache cache;
    for (int i = 0; i < 21; ++i) cache.Insert(Picture(1, 1), KeyOf(static_cast<uint8_t>(i)));
    EXPECT_EQ(cache.Size(), 20u);
    EXPECT_EQ(cache.Find(KeyOf(0)), -1);
    // Inserting number 20, the twenty-first, drops number 0 from the front and moves the others
    // down by one, so number i now stands at i - 1 and the newest at 19.
    for (int i = 1; i < 21; ++i) EXPECT_EQ(cache.Find(KeyOf(static_cast<uint8_t>(i))), i - 1);
}

// A hit trades places with the last entry and the entries between stay put. With five entries,
// Get(1) swaps 1 and 4 and leaves 2 alone. An index from Find is thus out of date after a Get.
TEST(PreviewImageCache, GetExchangesTheHitWithTheNewest) {
    TestCache cache;
    for (int i = 0; i < 5; ++i) cache.Insert(Picture(i + 1, 1), KeyOf(static_cast<uint8_t>(i)));
    // Widths are i + 1, so a width of 2 shows that Get returns the entry asked for and not the one
    // swapped into its place.
    EXPECT_EQ(cache.Get(1).GetWidth(), 2);
    EXPECT_EQ(cache.Find(KeyOf(1)), 4);
    EXPECT_EQ(cache.Find(KeyOf(4)), 1);
    EXPECT_EQ(cache.Find(KeyOf(2)), 2);
}

// The key is stored along with the pixel, so a picture that could not be made still counts as a
// hit on the next lookup.
TEST(PreviewImageCache, InvalidPictureIsStoredAsOneTransparentWhitePixel) {
    TestCache cache;
    const wxImage stored = cache.Insert(wxImage(), KeyOf(1));
    ASSERT_EQ(stored.GetSize(), wxSize(1, 1));
    EXPECT_EQ(stored.GetRed(0, 0), 255);
    EXPECT_EQ(stored.GetAlpha(0, 0), 0);
    EXPECT_EQ(cache.Find(KeyOf(1)), 0);

    TestAreaCache areaCache;
    // An area of 2 x 2 leaves room for 1 x 1, which is the substitute pixel's own size.
    EXPECT_EQ(areaCache.Insert(wxImage(), KeyOf(1), wxSize(2, 2)).GetSize(), wxSize(1, 1));
}

TEST(PreviewImageCache, AreaCopiesAreMadeOncePerFittedSize) {
    TestAreaCache cache;
    const wxImage picture = Picture(200, 100);
    const wxImage first = cache.Insert(picture, KeyOf(0), wxSize(101, 101));
    // The room is one pixel less than the area each way, here 100 x 100. The width halves to fit,
    // and the height follows to 50.
    EXPECT_EQ(first.GetSize(), wxSize(100, 50));
    EXPECT_TRUE(cache.Get(0, wxSize(101, 101)).IsSameAs(first));
    // Room of 100 x 59 is still limited by the width, so the fitted size is again 100 x 50. Copies
    // are looked up by that size and not by the area.
    EXPECT_TRUE(cache.Get(0, wxSize(101, 60)).IsSameAs(first)) << "same fitted size, same copy";
    EXPECT_TRUE(cache.Get(0, wxSize(201, 101)).IsSameAs(picture)) << "own size: the picture itself";
    // The two are the 100 x 50 copy and the entry for the picture's own size, which also takes a
    // place in the list.
    EXPECT_EQ(cache.EntryAt(0).scaledCopies.size(), 2u);
}

TEST(PreviewImageCache, TwentyOneCopySizesDropTheFirst) {
    TestAreaCache cache;
    cache.Insert(Picture(100, 100), KeyOf(0), wxSize(11, 11));
    const wxImage first = cache.Get(0, wxSize(11, 11));
    // Areas 12 to 31 add twenty copies, 11 x 11 up to 30 x 30. With the 10 x 10 one that makes 21,
    // so the oldest goes. The cache has one entry, so index 0 stays right through all these calls.
    for (int size = 12; size < 32; ++size) cache.Get(0, wxSize(size, size));
    EXPECT_EQ(cache.EntryAt(0).scaledCopies.size(), 20u);
    const wxImage again = cache.Get(0, wxSize(11, 11));
    EXPECT_EQ(again.GetSize(), wxSize(10, 10));
    EXPECT_FALSE(again.IsSameAs(first)) << "resampled anew";
}

// One pixel less than an extent of 1 leaves no room at all. The entry must still keep its source
// picture, or the later call with 21 x 21 could not give a 20 x 20 copy.
TEST(PreviewImageCache, AnAreaTooSmallForAPixelGivesNoPictureAndStoresNoCopy) {
    const wxSize tooSmall[] = {{1, 1}, {1, 50}, {50, 1}, {0, 0}};
    for (const wxSize& area : tooSmall) {
        SCOPED_TRACE(testing::Message() << area.x << "x" << area.y);
        TestAreaCache cache;
        EXPECT_FALSE(cache.Insert(Picture(40, 40), KeyOf(0), area).IsOk()) << "painted first that small";
        EXPECT_FALSE(cache.Get(0, area).IsOk()) << "and again";
        EXPECT_TRUE(cache.EntryAt(0).scaledCopies.empty());
        EXPECT_EQ(cache.Get(0, wxSize(21, 21)).GetSize(), wxSize(20, 20)) << "a later paint at a real size";
        for (const wxImage& copy : cache.EntryAt(0).scaledCopies) EXPECT_TRUE(copy.IsOk());
    }
}

TEST(ShiftPreviewKey, ComparesShiftsByDirectionOnly) {
    struct Case {
        const char* what;
        int32_t a, b;
        bool equal;
    };
    const Case cases[] = {{"same direction", 1000, 2000, true},
                          {"zero against positive", 0, 1000, false},
                          {"negative against positive", -1000, 1000, false},
                          {"both negative", -5, -7000, true}};
    using Setter = void (*)(PDCoreData&, int32_t);
    // Each of the four shift fields runs through the whole table. Both records are otherwise
    // default, so the field under test alone can make the keys differ.
    const Setter setters[] = {[](PDCoreData& r, int32_t v) { r.HorizontalShift.Set(v); },
                              [](PDCoreData& r, int32_t v) { r.VerticalShift.Set(v); },
                              [](PDCoreData& r, int32_t v) { r.HorizontalShiftBack.Set(v); },
                              [](PDCoreData& r, int32_t v) { r.VerticalShiftBack.Set(v); }};
    for (Setter set : setters)
        for (const Case& c : cases) {
            PDCoreData a = Defaults(), b = Defaults();
            set(a, c.a);
            set(b, c.b);
            EXPECT_EQ(ShiftPreviewKey(a) == ShiftPreviewKey(b), c.equal) << c.what;
        }
    // Fields other than the shifts are compared too: turning duplex over is enough for another
    // key.
    PDCoreData a = Defaults(), b = Defaults();
    b.Duplex.Set(a.Duplex.Get() ? 0 : 1);
    EXPECT_FALSE(ShiftPreviewKey(a) == ShiftPreviewKey(b));
}

TEST(PreviewKeys, CopyFieldsAsStoredWithZeroGaps) {
    PDCoreData record = Defaults();
    record.FormPrintPattern.Set(1);
    record.JobForm.Set(0x01020304);
    record.JobFormPageCount.Set(7);
    const FormsPreviewKey key(record);
    // The pattern byte is followed by three gap bytes so that the form starts at offset 4 and the
    // count at 8. Both numbers lie with the highest byte first: 0x01020304 gives 1, 2, 3, 4 and 7
    // gives 0, 0, 0, 7. The gaps must be zero, as stray bytes there would make equal settings
    // compare unequal.
    const std::array<uint8_t, 12> expected = {1, 0, 0, 0, 1, 2, 3, 4, 0, 0, 0, 7};
    EXPECT_EQ(key.bytes, expected);
    EXPECT_TRUE(FormsPreviewKey(record) == key);
    EXPECT_TRUE(FormsPreviewKey() == FormsPreviewKey(PreviewDefaultRecord()));
}

TEST(PreviewKeys, CollectorsListTheKeyFieldsInKeyOrder) {
    // Only the addresses of the fields are compared, so the record needs no values.
    PDCoreData record;
    std::vector<const void*> fields;
    CollectMainPreviewFields(&record, fields);
    const std::vector<const void*> main = {&record.Layout,    &record.Binding,   &record.Orientation, &record.Duplex,
                                           &record.ImposDir,  &record.RevSide2RR, &record.Punch,      &record.Staple,
                                           &record.Stitch,    &record.NUpCount,  &record.Nto1};
    EXPECT_EQ(fields, main);
    // These collectors are checked by the number of fields alone; a changed order would go
    // unnoticed here, unlike for the main preview.
    const std::pair<PreviewFieldCollector, std::size_t> counts[] = {
        {CollectFoldPreviewFields, 4},  {CollectCollatePreviewFields, 1}, {CollectShiftPreviewFields, 10},
        {CollectPrintPositionPreviewFields, 1}, {CollectFormsPreviewFields, 3}, {CollectCoverPreviewFields, 8},
        {CollectPerfectBindingPreviewFields, 2}};
    for (const auto& [collect, count] : counts) {
        fields.clear();
        collect(&record, fields);
        EXPECT_EQ(fields.size(), count);
    }
}
