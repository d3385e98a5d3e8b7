// Bicubic resampling against the plain implementation it replaced: every
// pixel of every channel must come out the same to the bit (the pictures
// and screenshots drawn before must not move), over seeded random images
// and sizes, up and down, with and without alpha or a mask, and with few
// levels, where a sum lands on a half and its rounding decides.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "settings/preview/preview-image.h"

namespace {

// The implementation as it was, kept as the reference: sixteen source
// pixels read through the image for every target pixel.
wxImage ReferenceResample(const wxImage& image, int width, int height) {
    if (!image.IsOk() || width <= 0 || height <= 0) return wxImage();
    wxImage copy = image.Copy();
    if (copy.HasMask() && !copy.HasAlpha()) copy.InitAlpha();
    const bool alpha = copy.HasAlpha();
    wxImage result(width, height, true);
    if (alpha) EnsureImageAlpha(result);

    const int W = copy.GetWidth(), H = copy.GetHeight();
    const unsigned char* sc = copy.GetData();
    const unsigned char* sa = copy.GetAlpha();
    unsigned char* rc = result.GetData();
    unsigned char* ra = result.GetAlpha();

    struct Taps {
        int index[4];
        double weight[4];
    };
    auto taps = [](int target, int sourceSize, int targetSize) {
        Taps t{};
        const double s = static_cast<double>(target) * sourceSize / targetSize;
        const double f = s - std::trunc(s);
        for (int k = -1; k <= 2; ++k) {
            t.index[k + 1] = s + k < 0 ? 0 : s + k >= sourceSize ? sourceSize - 1 : static_cast<int>(s + k);
            t.weight[k + 1] = BSplineWeight(k - f);
        }
        return t;
    };
    std::vector<Taps> columns(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i) columns[static_cast<std::size_t>(i)] = taps(i, W, width);

    for (int j = 0; j < height; ++j) {
        const Taps row = taps(j, H, height);
        for (int i = 0; i < width; ++i) {
            const Taps& column = columns[static_cast<std::size_t>(i)];
            double sum[4] = {0, 0, 0, 0};
            for (int m = 0; m < 4; ++m) {
                const std::size_t rowStart = static_cast<std::size_t>(row.index[m]) * W;
                for (int n = 0; n < 4; ++n) {
                    const double w = column.weight[n] * row.weight[m];
                    const std::size_t s = rowStart + column.index[n];
                    for (int c = 0; c < 3; ++c) sum[c] += sc[3 * s + c] * w;
                    if (alpha) sum[3] += sa[s] * w;
                }
            }
            const std::size_t d = static_cast<std::size_t>(j) * width + i;
            for (int c = 0; c < 3; ++c) rc[3 * d + c] = RoundToByte(sum[c]);
            if (alpha) ra[d] = RoundToByte(sum[3]);
        }
    }
    return result;
}

// How the random source images are made.
enum class Channel { kNone, kAlpha, kMask };
struct ImageKind {
    const char* name;
    Channel channel;
    std::vector<int> levels;  // the values a channel takes; empty: any byte
};
void PrintTo(const ImageKind& kind, std::ostream* os) { *os << kind.name; }

wxImage RandomImage(std::mt19937& random, int w, int h, const ImageKind& kind) {
    auto value = [&]() -> unsigned char {
        if (kind.levels.empty()) return static_cast<unsigned char>(random() & 0xFF);
        return static_cast<unsigned char>(kind.levels[random() % kind.levels.size()]);
    };
    wxImage image(w, h, false);
    const std::size_t pixels = static_cast<std::size_t>(w) * h;
    for (std::size_t k = 0; k < 3 * pixels; ++k) image.GetData()[k] = value();
    if (kind.channel == Channel::kAlpha) {
        image.SetAlpha();
        for (std::size_t k = 0; k < pixels; ++k) image.GetAlpha()[k] = value();
    }
    if (kind.channel == Channel::kMask) {
        const unsigned char* first = image.GetData();
        image.SetMaskColour(first[0], first[1], first[2]);
    }
    return image;
}

// The first pixel where two images differ, as text; empty when they agree
// in size, channels and every byte.
std::string FirstDifference(const wxImage& expected, const wxImage& actual) {
    if (expected.IsOk() != actual.IsOk()) return "one image is not made";
    if (!expected.IsOk()) return "";
    if (expected.GetSize() != actual.GetSize()) return "sizes differ";
    if (expected.HasAlpha() != actual.HasAlpha()) return "alpha differs";
    const std::size_t pixels = static_cast<std::size_t>(expected.GetWidth()) * expected.GetHeight();
    for (std::size_t k = 0; k < pixels; ++k) {
        const bool colour = std::memcmp(expected.GetData() + 3 * k, actual.GetData() + 3 * k, 3) != 0;
        const bool alpha = expected.HasAlpha() && expected.GetAlpha()[k] != actual.GetAlpha()[k];
        if (colour || alpha)
            return "pixel " + std::to_string(k % expected.GetWidth()) + "," + std::to_string(k / expected.GetWidth());
    }
    return "";
}

class ResampleAgainstReference : public testing::TestWithParam<ImageKind> {};

// Random sizes from one pixel up, each way shrunk or enlarged.
TEST_P(ResampleAgainstReference, EveryPixelTheSameForRandomSizes) {
    std::mt19937 random(20261218);
    for (int round = 0; round < 300; ++round) {
        const int w = 1 + static_cast<int>(random() % 40), h = 1 + static_cast<int>(random() % 40);
        const int tw = 1 + static_cast<int>(random() % 90), th = 1 + static_cast<int>(random() % 90);
        const wxImage image = RandomImage(random, w, h, GetParam());
        ASSERT_EQ(FirstDifference(ReferenceResample(image, tw, th), ResampleImageBicubic(image, tw, th)), "")
            << w << "x" << h << " to " << tw << "x" << th << ", round " << round;
    }
}

// Whole and simple ratios put target pixels exactly on source pixels and
// halves, where the weights are sixths and sums often end in a half.
TEST_P(ResampleAgainstReference, EveryPixelTheSameForSimpleRatios) {
    std::mt19937 random(4400);
    const wxSize sizes[][2] = {{{10, 6}, {20, 12}}, {{10, 6}, {30, 18}}, {{12, 8}, {6, 4}},   {{12, 8}, {18, 12}},
                               {{7, 5}, {7, 5}},    {{1, 1}, {5, 3}},    {{5, 3}, {1, 1}},    {{64, 2}, {1, 9}},
                               {{3, 40}, {128, 2}}, {{16, 16}, {40, 40}}};
    for (const auto& size : sizes) {
        for (int round = 0; round < 10; ++round) {
            const wxImage image = RandomImage(random, size[0].x, size[0].y, GetParam());
            ASSERT_EQ(FirstDifference(ReferenceResample(image, size[1].x, size[1].y),
                                      ResampleImageBicubic(image, size[1].x, size[1].y)),
                      "")
                << size[0].x << "x" << size[0].y << " to " << size[1].x << "x" << size[1].y;
        }
    }
}

// A picture the size of the about page's logo, enlarged as the page does.
TEST_P(ResampleAgainstReference, EveryPixelTheSameForALogoSizedPicture) {
    std::mt19937 random(826);
    const wxImage image = RandomImage(random, 300, 160, GetParam());
    EXPECT_EQ(FirstDifference(ReferenceResample(image, 826, 440), ResampleImageBicubic(image, 826, 440)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ResampleAgainstReference,
    testing::Values(ImageKind{"AnyByteNoAlpha", Channel::kNone, {}},
                    ImageKind{"AnyByteWithAlpha", Channel::kAlpha, {}},
                    ImageKind{"AnyByteWithMask", Channel::kMask, {}},
                    ImageKind{"FewLevelsNoAlpha", Channel::kNone, {0, 1, 2, 3, 127, 128, 254, 255}},
                    ImageKind{"FewLevelsWithAlpha", Channel::kAlpha, {0, 3, 9, 255}},
                    ImageKind{"BlackAndWhiteWithMask", Channel::kMask, {0, 255}}),
    [](const testing::TestParamInfo<ImageKind>& kind) { return std::string(kind.param.name); });

}  // namespace
