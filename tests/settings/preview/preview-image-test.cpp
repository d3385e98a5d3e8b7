// Image primitives: blending in both modes, placement, grids, resampling
// and fitting, on small images made here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/preview/preview-image.h"

namespace {

// A w x h image of one colour; alpha < 0: no alpha channel.
wxImage Filled(int w, int h, int r, int g, int b, int alpha) {
    // The third argument leaves the pixels unset, which is fine because the next statement writes
    // all of them.
    wxImage image(w, h, false);
    image.SetRGB(wxRect(0, 0, w, h), static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                 static_cast<unsigned char>(b));
    if (alpha >= 0) {
        // SetAlpha without data creates the channel, and GetAlpha then gives its raw bytes, one
        // per pixel, hence w * h of them.
        image.SetAlpha();
        std::fill_n(image.GetAlpha(), w * h, static_cast<unsigned char>(alpha));
    }
    return image;
}

// An alpha of -1 stands for an image without an alpha channel, so a comparison also tells that
// apart from an alpha of 0.
struct Pixel {
    int r, g, b, a;
    bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
// gtest finds this operator by the type's namespace and uses it to print both pixels when a
// comparison fails.
std::ostream& operator<<(std::ostream& os, const Pixel& p) {
    return os << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}
Pixel At(const wxImage& image, int x, int y) {
    // GetAlpha may not be called on an image without the channel, so HasAlpha is asked first.
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y), image.HasAlpha() ? image.GetAlpha(x, y) : -1};
}

}  // namespace

TEST(GetPasteRegion, ClipsToTheDestination) {
    const wxImage source = Filled(10, 8, 0, 0, 0, -1), destination = Filled(20, 20, 0, 0, 0, -1);
    // The region is given in the source's own coordinates. At x = -3 the first three columns are
    // cut off, which leaves a start of 3 and a width of 10 - 3 = 7.
    EXPECT_EQ(GetPasteRegion(source, destination, -3, 0), wxRect(3, 0, 7, 8));
    // Here the far edges cut: 20 - 15 = 5 columns and 20 - 14 = 6 rows remain.
    EXPECT_EQ(GetPasteRegion(source, destination, 15, 14), wxRect(0, 0, 5, 6));
    // Without any overlap the size is zero or less, and its exact value is not promised. A caller
    // must test for a size above zero before it loops or copies.
    EXPECT_LE(GetPasteRegion(source, destination, 20, 0).width, 0);
    EXPECT_LE(GetPasteRegion(source, destination, 0, -8).height, 0);
}

TEST(BlendImage, SourceOffTheLeftEdgeStartsFromItsFourthColumn) {
    wxImage source = Filled(6, 1, 0, 0, 0, 255);
    // The red value names the source column, so the result shows which column landed where.
    for (int x = 0; x < 6; ++x) source.SetRGB(x, 0, static_cast<unsigned char>(x * 10), 0, 0);
    wxImage destination = Filled(4, 1, 255, 255, 255, 255);
    BlendImage(source, destination, -3, 0, false);
    // Source column 3 (red 30) lands at 0 and column 5 (red 50) at 2. Destination column 3 is
    // beyond the source and keeps its white.
    EXPECT_EQ(At(destination, 0, 0), (Pixel{30, 0, 0, 255}));
    EXPECT_EQ(At(destination, 2, 0), (Pixel{50, 0, 0, 255}));
    EXPECT_EQ(At(destination, 3, 0), (Pixel{255, 255, 255, 255}));
}

// One blend of a single pixel; merge is the mode flag passed to BlendImage.
struct BlendCase {
    const char* name;
    bool merge;
    Pixel source, destination, expected;
};

class BlendPixel : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendPixel, GivesThePixel) {
    const BlendCase& c = GetParam();
    const wxImage source = Filled(1, 1, c.source.r, c.source.g, c.source.b, c.source.a);
    wxImage destination = Filled(1, 1, c.destination.r, c.destination.g, c.destination.b, c.destination.a);
    BlendImage(source, destination, 0, 0, c.merge);
    EXPECT_EQ(At(destination, 0, 0), c.expected);
}

// In normal mode the source alpha weighs the colours: black at 128 over white gives 255 * 127 /
// 255 = 127. A transparent source still scales the destination by its own alpha: 200 * 51 / 255 =
// 40. Merge mode takes the plain average of the colours whatever the alphas, (11 + 200) / 2 = 105,
// unless one side is fully transparent; then the other side stays as it is. Merged alphas are not
// averaged: 64 and 192 give 145, not 128.
INSTANTIATE_TEST_SUITE_P(
    Modes, BlendPixel,
    ::testing::Values(
        BlendCase{"NormalOpaqueSourceReplaces", false, {10, 20, 30, 255}, {200, 200, 200, 7}, {10, 20, 30, 255}},
        BlendCase{"NormalTransparentSourceKeepsAnOpaqueDestination", false, {10, 20, 30, 0}, {200, 100, 50, 255},
                  {200, 100, 50, 255}},
        BlendCase{"NormalTransparentSourceScalesColourByDestinationAlpha", false, {10, 20, 30, 0},
                  {200, 100, 50, 51}, {40, 20, 10, 51}},
        BlendCase{"NormalHalfOverOpaque", false, {0, 0, 0, 128}, {255, 255, 255, 255}, {127, 127, 127, 255}},
        BlendCase{"MergeOverTransparentCopies", true, {10, 20, 30, 90}, {200, 200, 200, 0}, {10, 20, 30, 90}},
        BlendCase{"MergeTransparentSourceLeavesAlone", true, {10, 20, 30, 0}, {200, 200, 200, 9},
                  {200, 200, 200, 9}},
        BlendCase{"MergeAveragesRoundingDown", true, {11, 20, 30, 128}, {200, 101, 0, 128}, {105, 60, 15, 128}},
        BlendCase{"MergeAlphas64And192Give145", true, {0, 0, 0, 64}, {0, 0, 0, 192}, {0, 0, 0, 145}},
        BlendCase{"MergeOpaqueSourceGivesOpaque", true, {0, 0, 0, 255}, {100, 100, 100, 30}, {50, 50, 50, 255}}),
    [](const ::testing::TestParamInfo<BlendCase>& p) { return std::string(p.param.name); });

// The canvas was black, and the pixel outside the source ends up white with alpha 0. Whatever a
// canvas without alpha held is therefore lost on the first blend; give it an alpha channel
// beforehand to keep its content.
TEST(BlendImage, OntoACanvasWithoutAlphaTurnsItTransparentWhiteFirst) {
    wxImage canvas = Filled(3, 1, 0, 0, 0, -1);
    BlendImage(Filled(1, 1, 9, 9, 9, 255), canvas, 0, 0, false);
    EXPECT_EQ(At(canvas, 0, 0), (Pixel{9, 9, 9, 255}));
    EXPECT_EQ(At(canvas, 2, 0), (Pixel{255, 255, 255, 0}));
}

TEST(BlendImage, SourceWithoutAlphaIsPastedOpaque) {
    wxImage canvas = Filled(2, 1, 0, 0, 0, 0);
    BlendImage(Filled(1, 1, 9, 8, 7, -1), canvas, 1, 0, false);
    EXPECT_EQ(At(canvas, 1, 0), (Pixel{9, 8, 7, 255}));
    EXPECT_EQ(At(canvas, 0, 0), (Pixel{0, 0, 0, 0}));
}

// The source pixel does not have the mask colour and still is not drawn on the unmasked
// destination. The masks of the two images are compared as such, and a mismatch skips the draw.
TEST(BlendImage, SourceMaskMustMatchTheDestinationMask) {
    wxImage source = Filled(1, 1, 9, 9, 9, 255);
    source.SetMaskColour(1, 2, 3);
    wxImage plain = Filled(1, 1, 0, 0, 0, 255);
    BlendImage(source, plain, 0, 0, false);
    EXPECT_EQ(At(plain, 0, 0), (Pixel{0, 0, 0, 255}));
    wxImage masked = Filled(1, 1, 0, 0, 0, 255);
    masked.SetMaskColour(1, 2, 3);
    BlendImage(source, masked, 0, 0, false);
    EXPECT_EQ(At(masked, 0, 0), (Pixel{9, 9, 9, 255}));
}

TEST(BlendImage, LeavesASharedCopyOfTheDestinationAlone) {
    const wxImage original = Filled(2, 2, 1, 1, 1, 255);
    // A wxImage copy shares its data with the original until one of them is given its own.
    // BlendImage has to do that before it writes, or a picture held in a cache would change along
    // with the drawn one.
    wxImage drawn = original;
    BlendImage(Filled(1, 1, 9, 9, 9, 255), drawn, 0, 0, false);
    EXPECT_EQ(At(original, 0, 0), (Pixel{1, 1, 1, 255}));
    EXPECT_EQ(At(drawn, 0, 0), (Pixel{9, 9, 9, 255}));
}

TEST(DrawImageAligned, TurnedBottomRightLandsTurnedAtTopLeft) {
    wxImage picture = Filled(2, 1, 10, 0, 0, 255);
    picture.SetRGB(1, 0, 20, 0, 0);  // right pixel differs
    wxImage destination = Filled(5, 4, 0, 0, 0, 0);
    // 34 is right (2) plus bottom (32). Turning by 180 degrees moves the place as well as the
    // picture, so it lands at the top left with its two pixels exchanged.
    DrawImageAligned(picture, destination, wxRect(0, 0, 5, 4), 34, true);
    EXPECT_EQ(At(destination, 0, 0), (Pixel{20, 0, 0, 255}));
    EXPECT_EQ(At(destination, 1, 0), (Pixel{10, 0, 0, 255}));
    EXPECT_EQ(At(destination, 4, 3).a, 0);
}

// x and y are where the picture's top left pixel should land.
struct AlignCase {
    ImageAlignment alignment;
    int x, y;
};

TEST(DrawImageAligned, PlacesByAlignment) {
    // The low bits place across (1 centre, 2 right) and 16 and 32 do the same downwards. A picture
    // of 3 in a box of 10 has 7 to spare, so the centre is 10 + 7 / 2 = 13 and the right 17. With
    // both bits set, as in 3 and 48, right and bottom win.
    const AlignCase cases[] = {{0, 10, 20}, {1, 13, 20}, {2, 17, 20}, {16, 10, 23}, {17, 13, 23},
                               {18, 17, 23}, {32, 10, 27}, {34, 17, 27}, {3, 17, 20}, {48, 10, 27}};
    for (const AlignCase& c : cases) {
        wxImage destination = Filled(40, 40, 0, 0, 0, 0);
        DrawImageAligned(Filled(3, 3, 9, 9, 9, 255), destination, wxRect(10, 20, 10, 10), c.alignment, false);
        // A drawn pixel with empty ones to its left and above can only be the top left corner, so
        // three probes fix the place.
        EXPECT_EQ(At(destination, c.x, c.y).a, 255) << "alignment " << c.alignment;
        EXPECT_EQ(At(destination, c.x - 1, c.y).a, 0) << "alignment " << c.alignment;
        EXPECT_EQ(At(destination, c.x, c.y - 1).a, 0) << "alignment " << c.alignment;
    }
}

TEST(Grids, NineCellsDrawColumnByColumnOnPortraitAndRowByRowOtherwise) {
    // Indexes count from 0 in reading order, so adding 1 gives the page positions. The list's
    // order is the drawing order and the index stays tied to the place.
    auto order = [](bool portrait) {
        std::vector<int> o;
        for (const GridCell& c : GridCellsInDrawOrder(9, portrait, wxRect(0, 0, 90, 90))) o.push_back(c.index + 1);
        return o;
    };
    EXPECT_EQ(order(true), (std::vector<int>{1, 4, 7, 2, 5, 8, 3, 6, 9}));
    EXPECT_EQ(order(false), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The middle-right cell is the right third of the middle third.
    for (const GridCell& c : GridCellsInDrawOrder(9, true, wxRect(0, 0, 90, 90))) {
        // Index 5 is row 1, column 2.
        if (c.index == 5) {
            EXPECT_EQ(c.rect, RectRightThird(RectMiddleThird(wxRect(0, 0, 90, 90))));
        }
    }
}

TEST(Grids, CellsInReadingOrderCoverTheirShape) {
    struct Case {
        int count;
        bool portrait;
        int columns, rows;
    };
    // Turning the sheet exchanges columns and rows, so 6 up is 2 x 3 on portrait and 3 x 2 on
    // landscape. The square shapes, 4 and 16, do not change.
    const Case cases[] = {{2, true, 1, 2},  {2, false, 2, 1}, {4, true, 2, 2}, {4, false, 2, 2},
                          {6, true, 2, 3},  {6, false, 3, 2}, {8, true, 2, 4}, {8, false, 4, 2},
                          {16, true, 4, 4}, {16, false, 4, 4}};
    // 240 divides evenly by 1, 2, 3 and 4, so rounding cannot blur the expected cells.
    const wxRect r(0, 0, 240, 240);
    for (const Case& c : cases) {
        const auto cells = GridCellsInDrawOrder(c.count, c.portrait, r);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.count));
        for (const GridCell& cell : cells) {
            // For 6 up on landscape, cell 4 is column 1 of row 1, so its rectangle is (80, 120,
            // 80, 120).
            const int column = cell.index % c.columns, row = cell.index / c.columns;
            EXPECT_EQ(cell.rect, wxRect(column * 240 / c.columns, row * 240 / c.rows, 240 / c.columns, 240 / c.rows))
                << c.count << (c.portrait ? " portrait" : " landscape") << " cell " << cell.index;
        }
    }
}

TEST(Grids, OddHeightHalvesLeaveTheLastRowOut) {
    const wxRect r(0, 7, 10, 11);
    // 11 / 2 gives 5 for both halves. The bottom one starts at 7 + 5 = 12 and ends at row 16, so
    // row 17 belongs to neither. Likewise thirds are 3 high, and the last starts at 6.
    EXPECT_EQ(RectTopHalf(r), wxRect(0, 7, 10, 5));
    EXPECT_EQ(RectBottomHalf(r), wxRect(0, 12, 10, 5));
    EXPECT_EQ(RectBottomThird(wxRect(0, 0, 10, 11)), wxRect(0, 6, 10, 3));
}

TEST(Grids, TilesTurnPerCell) {
    wxImage tile = Filled(2, 1, 10, 0, 0, 255);
    tile.SetRGB(1, 0, 20, 0, 0);
    wxImage destination = Filled(4, 1, 0, 0, 0, 0);
    // On landscape the two cells lie side by side, two columns each. The first is turned and so
    // starts with the tile's right pixel, 20; the second starts with 10.
    DrawNUpTiles2(tile, destination, false, wxRect(0, 0, 4, 1), {true, false});
    EXPECT_EQ(At(destination, 0, 0).r, 20);
    EXPECT_EQ(At(destination, 2, 0).r, 10);
}

TEST(Resampling, BSplineWeightsOfFourNeighboursSumToOne) {
    for (double f : {0.0, 0.25, 0.5, 0.9}) {
        double sum = 0;
        // The four neighbours of a point at fraction f lie at distances n - f. If their weights
        // did not add up to 1, a resampled picture would become lighter or darker as a whole.
        for (int n = -1; n <= 2; ++n) sum += BSplineWeight(n - f);
        EXPECT_NEAR(sum, 1.0, 1e-12) << f;
    }
    EXPECT_NEAR(BSplineWeight(0), 2.0 / 3.0, 1e-12);
    // The curve ends at distance 2 with exactly zero, so four neighbours per direction are enough.
    EXPECT_EQ(BSplineWeight(2), 0.0);
}

TEST(Resampling, RoundToByteRoundsHalfUpAndKeeps255) {
    EXPECT_EQ(RoundToByte(0.49), 0);
    EXPECT_EQ(RoundToByte(0.5), 1);
    EXPECT_EQ(RoundToByte(254.5), 255);
    // Rounding alone would give 256, which wraps to 0 in a byte and turns a white pixel black.
    EXPECT_EQ(RoundToByte(255.5), 255);
}

TEST(Resampling, OneColourStaysThatColour) {
    const wxImage image = Filled(7, 5, 12, 200, 99, 180);
    // Covers shrinking, enlarging and the unchanged size. All pixels are checked, since those at
    // the border have neighbours outside the image and go wrong first.
    for (const wxSize size : {wxSize(3, 2), wxSize(20, 13), wxSize(7, 5)}) {
        const wxImage resampled = ResampleImageBicubic(image, size.x, size.y);
        ASSERT_EQ(resampled.GetSize(), size);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) ASSERT_EQ(At(resampled, x, y), (Pixel{12, 200, 99, 180}));
    }
}

TEST(Resampling, MaskBecomesAlphaAndNoAlphaStaysNone) {
    // The whole image has the mask colour, so each pixel must come out transparent.
    wxImage masked = Filled(4, 4, 1, 2, 3, -1);
    masked.SetMaskColour(1, 2, 3);
    EXPECT_EQ(At(ResampleImageBicubic(masked, 2, 2), 0, 0).a, 0);
    EXPECT_FALSE(ResampleImageBicubic(Filled(4, 4, 5, 5, 5, -1), 2, 2).HasAlpha());
}

TEST(Fitting, SizesOfTheCases) {
    EXPECT_EQ(FitImageSize(Filled(200, 100, 0, 0, 0, -1), wxSize(101, 101)), wxSize(100, 50));
    // The room is 300 x 100. The width would allow a factor of 1.5 but the height allows just 1,
    // and the smaller one counts.
    EXPECT_EQ(FitImageSize(Filled(200, 100, 0, 0, 0, -1), wxSize(301, 101)), wxSize(200, 100));
    // Sizes are cut and not rounded: 99 * 0.75 = 74.25 gives 74, and 10 * 0.75 = 7.5 gives 7.
    EXPECT_EQ(ScaleImageBicubic(Filled(99, 10, 0, 0, 0, -1), 0.75).GetSize(), wxSize(74, 7));
}

TEST(Fitting, SharesThePictureWhenItFitsAlready) {
    const wxImage image = Filled(200, 100, 0, 0, 0, 255);
    wxImage out;
    EXPECT_EQ(FitImageBicubic(image, wxSize(201, 101), out), wxSize(200, 100));
    // No resampling takes place at factor 1, and the result refers to the same image data. The
    // next call replaces what out holds.
    EXPECT_TRUE(out.IsSameAs(image));
    EXPECT_EQ(FitImageBicubic(image, wxSize(101, 101), out), wxSize(100, 50));
    EXPECT_EQ(out.GetSize(), wxSize(100, 50));
}
