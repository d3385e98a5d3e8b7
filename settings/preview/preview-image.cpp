// Image primitives: blending, placement, grids, bicubic resampling, fitting.
#include "settings/preview/preview-image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// ---------------------------------------------------------------------------
// Local functions
// ---------------------------------------------------------------------------

namespace {

// The alignment of a picture turned by 180 degrees: left and right, top and
// bottom exchange; centred stays.
ImageAlignment MirrorAlignment(ImageAlignment alignment) {
    switch (alignment) {
        case 0: return 34;
        case 1: return 33;
        case 2: return 32;
        case 16: return 18;
        case 18: return 16;
        case 32: return 2;
        case 33: return 1;
        case 34: return 0;
        default: return alignment;
    }
}

// Left (or top) edge of a picture of size inside a span at start of length.
int AlignedStart(int start, int length, int size, bool far, bool centred) {
    if (far) return start + length - size;
    if (centred) return start + (length - size) / 2;
    return start;
}

// Intersection of a row part and a column part: the cell of both.
wxRect Cell(const wxRect& row, const wxRect& column) {
    return wxRect(column.x, row.y, column.width, row.height);
}

// Appends the cells of the grid of count cells over rect to out, with the
// reading-order indices map[0..count) (the indices in the whole grid).
void AppendGrid(int count, bool portrait, const wxRect& rect, const int* map, std::vector<GridCell>& out) {
    switch (count) {
        case 2:
            out.push_back({map[0], portrait ? RectTopHalf(rect) : RectLeftHalf(rect)});
            out.push_back({map[1], portrait ? RectBottomHalf(rect) : RectRightHalf(rect)});
            return;
        case 4:
        case 8:
        case 16: {
            // Two halves, each the grid of half the cells in the other
            // shape: top and bottom when portrait, else left and right.
            const int half = count / 2;
            const int columns = count == 4 ? 2 : 4;  // columns of the whole grid
            int first[8], second[8];
            if (portrait) {
                for (int i = 0; i < half; ++i) first[i] = map[i], second[i] = map[half + i];
                AppendGrid(half, false, RectTopHalf(rect), first, out);
                AppendGrid(half, false, RectBottomHalf(rect), second, out);
                return;
            }
            // Left half: the first half of each row; right half: the rest.
            const int halfColumns = columns / 2;
            int n = 0;
            for (int row = 0; row < count / columns; ++row)
                for (int c = 0; c < halfColumns; ++c, ++n) {
                    first[n] = map[row * columns + c];
                    second[n] = map[row * columns + halfColumns + c];
                }
            AppendGrid(half, true, RectLeftHalf(rect), first, out);
            AppendGrid(half, true, RectRightHalf(rect), second, out);
            return;
        }
        case 6:
        case 9: {
            const wxRect thirdsAcross[3] = {RectLeftThird(rect), RectCentreThird(rect), RectRightThird(rect)};
            const wxRect thirdsDown[3] = {RectTopThird(rect), RectMiddleThird(rect), RectBottomThird(rect)};
            const wxRect halvesAcross[2] = {RectLeftHalf(rect), RectRightHalf(rect)};
            const wxRect halvesDown[2] = {RectTopHalf(rect), RectBottomHalf(rect)};
            const bool six = count == 6;
            const wxRect* columns = six && portrait ? halvesAcross : thirdsAcross;
            const wxRect* rows = six && !portrait ? halvesDown : thirdsDown;
            const int columnCount = six && portrait ? 2 : 3;
            const int rowCount = count / columnCount;
            if (portrait) {
                for (int c = 0; c < columnCount; ++c)
                    for (int r = 0; r < rowCount; ++r) out.push_back({map[r * columnCount + c], Cell(rows[r], columns[c])});
            } else {
                for (int r = 0; r < rowCount; ++r)
                    for (int c = 0; c < columnCount; ++c) out.push_back({map[r * columnCount + c], Cell(rows[r], columns[c])});
            }
            return;
        }
        default:
            return;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Blending
// ---------------------------------------------------------------------------

wxRect GetPasteRegion(const wxImage& source, const wxImage& destination, int x, int y) {
    wxRect region(0, 0, source.GetWidth(), source.GetHeight());
    if (x < 0) {
        region.width += x;
        region.x = -x;
    }
    if (y < 0) {
        region.height += y;
        region.y = -y;
    }
    if (destination.GetWidth() < region.width + x + region.x) region.width = destination.GetWidth() - (x + region.x);
    if (destination.GetHeight() < region.height + y + region.y)
        region.height = destination.GetHeight() - (y + region.y);
    return region;
}

void EnsureImageAlpha(wxImage& image) {
    if (!image.IsOk() || image.HasAlpha()) return;
    image.UnShare();
    image.SetAlpha();  // allocates the channel
    const std::size_t pixels = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    std::fill_n(image.GetAlpha(), pixels, 0);
    std::fill_n(image.GetData(), pixels * 3, 255);
}

void BlendImage(const wxImage& source, wxImage& destination, int x, int y, bool merge) {
    if (!source.IsOk() || !destination.IsOk()) return;
    const wxRect region = GetPasteRegion(source, destination, x, y);
    if (region.width <= 0 || region.height <= 0) return;
    destination.UnShare();

    // A source without alpha: the toolkit's paste, then the pasted pixels
    // become opaque (those of the source's mask colour keep their alpha).
    if (!source.HasAlpha()) {
        destination.Paste(source, x, y);
        if (!destination.HasAlpha()) return;
        const bool masked = source.HasMask();
        const unsigned char mr = source.GetMaskRed(), mg = source.GetMaskGreen(), mb = source.GetMaskBlue();
        for (int row = 0; row < region.height; ++row)
            for (int column = 0; column < region.width; ++column) {
                const int sx = region.x + column, sy = region.y + row;
                if (masked && source.GetRed(sx, sy) == mr && source.GetGreen(sx, sy) == mg &&
                    source.GetBlue(sx, sy) == mb)
                    continue;
                destination.SetAlpha(x + sx, y + sy, 255);
            }
        return;
    }

    // Masks: a source mask must be the destination's mask exactly.
    EnsureImageAlpha(destination);
    if (source.HasMask() &&
        !(destination.HasMask() && destination.GetMaskRed() == source.GetMaskRed() &&
          destination.GetMaskGreen() == source.GetMaskGreen() && destination.GetMaskBlue() == source.GetMaskBlue()))
        return;

    const int sw = source.GetWidth(), dw = destination.GetWidth();
    const unsigned char* sc = source.GetData();
    const unsigned char* sa = source.GetAlpha();
    unsigned char* dc = destination.GetData();
    unsigned char* da = destination.GetAlpha();
    for (int row = 0; row < region.height; ++row) {
        const int sy = region.y + row, dy = y + sy;
        for (int column = 0; column < region.width; ++column) {
            const int sx = region.x + column, dx = x + sx;
            const std::size_t s = static_cast<std::size_t>(sy) * sw + sx;
            const std::size_t d = static_cast<std::size_t>(dy) * dw + dx;
            const unsigned As = sa[s], Ad = da[d];
            if (!merge && As == 255) {
                std::copy_n(sc + 3 * s, 3, dc + 3 * d);
                da[d] = 255;
                continue;
            }
            if (merge && As == 0) continue;
            if (merge && Ad == 0) {
                std::copy_n(sc + 3 * s, 3, dc + 3 * d);
                da[d] = static_cast<unsigned char>(As);
                continue;
            }
            const double as = As / 255.0, ad = Ad / 255.0;
            double alpha;
            if (merge) {
                for (int c = 0; c < 3; ++c) dc[3 * d + c] = static_cast<unsigned char>((sc[3 * s + c] + dc[3 * d + c]) / 2);
                alpha = (1.0 - std::sqrt((1.0 - as) * (1.0 - ad))) * 255.0;
            } else {
                for (int c = 0; c < 3; ++c) {
                    const double v = sc[3 * s + c] * as + dc[3 * d + c] * ad * (1.0 - as);
                    dc[3 * d + c] = static_cast<unsigned char>(std::min(255.0, std::trunc(v)));
                }
                alpha = (as + ad * (1.0 - as)) * 255.0;
            }
            da[d] = static_cast<unsigned char>(std::min(255.0, std::trunc(alpha)));
        }
    }
}

// ---------------------------------------------------------------------------
// Placement
// ---------------------------------------------------------------------------

wxImage TurnImage180(const wxImage& image) {
    return image.IsOk() ? image.Rotate180() : image;
}

void DrawImageAligned(const wxImage& picture, wxImage& destination, const wxRect& rect, ImageAlignment alignment,
                      bool turned) {
    if (!picture.IsOk()) return;
    const wxImage drawn = turned ? TurnImage180(picture) : picture;
    if (turned) alignment = MirrorAlignment(alignment);
    const int left = AlignedStart(rect.x, rect.width, drawn.GetWidth(), alignment & 2, alignment & 1);
    const int top = AlignedStart(rect.y, rect.height, drawn.GetHeight(), alignment & 32, alignment & 16);
    BlendImage(drawn, destination, left, top, false);
}

void DrawTileCentred(const wxImage& tile, wxImage& destination, const wxRect& rect, bool turned) {
    if (!tile.IsOk()) return;
    const wxImage drawn = turned ? TurnImage180(tile) : tile;
    BlendImage(drawn, destination, rect.x + (rect.width - drawn.GetWidth()) / 2,
               rect.y + (rect.height - drawn.GetHeight()) / 2, false);
}

wxRect RectTopHalf(const wxRect& r) { return wxRect(r.x, r.y, r.width, r.height / 2); }
wxRect RectBottomHalf(const wxRect& r) { return wxRect(r.x, r.y + r.height / 2, r.width, r.height / 2); }
wxRect RectLeftHalf(const wxRect& r) { return wxRect(r.x, r.y, r.width / 2, r.height); }
wxRect RectRightHalf(const wxRect& r) { return wxRect(r.x + r.width / 2, r.y, r.width / 2, r.height); }
wxRect RectTopThird(const wxRect& r) { return wxRect(r.x, r.y, r.width, r.height / 3); }
wxRect RectMiddleThird(const wxRect& r) { return wxRect(r.x, r.y + r.height / 3, r.width, r.height / 3); }
wxRect RectBottomThird(const wxRect& r) { return wxRect(r.x, r.y + 2 * (r.height / 3), r.width, r.height / 3); }
wxRect RectLeftThird(const wxRect& r) { return wxRect(r.x, r.y, r.width / 3, r.height); }
wxRect RectCentreThird(const wxRect& r) { return wxRect(r.x + r.width / 3, r.y, r.width / 3, r.height); }
wxRect RectRightThird(const wxRect& r) { return wxRect(r.x + 2 * (r.width / 3), r.y, r.width / 3, r.height); }

std::vector<GridCell> GridCellsInDrawOrder(int count, bool portrait, const wxRect& rect) {
    int map[16];
    for (int i = 0; i < 16; ++i) map[i] = i;
    std::vector<GridCell> cells;
    AppendGrid(count, portrait, rect, map, cells);
    return cells;
}

void DrawNUpTiles(const wxImage& tile, wxImage& destination, bool portrait, const wxRect& rect, const bool* turned,
                  int count) {
    for (const GridCell& cell : GridCellsInDrawOrder(count, portrait, rect))
        DrawTileCentred(tile, destination, cell.rect, turned[cell.index]);
}

void DrawCellPictures(wxImage& destination, bool portrait, const wxRect& rect, const CellPicture* pictures, int count) {
    for (const GridCell& cell : GridCellsInDrawOrder(count, portrait, rect)) {
        const CellPicture& p = pictures[cell.index];
        DrawImageAligned(p.picture, destination, cell.rect, p.alignment, p.turned);
    }
}

// ---------------------------------------------------------------------------
// Resampling and fitting
// ---------------------------------------------------------------------------

double BSplineWeight(double x) {
    auto p3 = [](double t) { return t > 0 ? t * t * t : 0.0; };
    return (p3(x + 2) - 4 * p3(x + 1) + 6 * p3(x) - 4 * p3(x - 1)) / 6.0;
}

uint8_t RoundToByte(double x) {
    const double a = x >= 0 ? x + 0.5 : x - 0.5;
    const auto rounded = static_cast<uint8_t>(static_cast<long long>(a) & 0xFF);
    const auto truncated = static_cast<uint8_t>(static_cast<long long>(x) & 0xFF);
    if (x >= 0 ? rounded < truncated : rounded > truncated) return truncated;
    return rounded;
}

namespace {

// The four source pixels (columns or rows) that one target pixel reads
// and their weights; they depend on that target coordinate only.
struct ResampleTaps {
    int index[4];
    double weight[4];
};

ResampleTaps TapsOf(int target, int sourceSize, int targetSize) {
    ResampleTaps t{};
    const double s = static_cast<double>(target) * sourceSize / targetSize;
    const double f = s - std::trunc(s);
    for (int k = -1; k <= 2; ++k) {
        t.index[k + 1] = s + k < 0 ? 0 : s + k >= sourceSize ? sourceSize - 1 : static_cast<int>(s + k);
        t.weight[k + 1] = BSplineWeight(k - f);
    }
    return t;
}

// The four channels of a pixel (red, green, blue, alpha) as doubles, added
// and multiplied lane by lane, each lane exactly as the same operation on
// one double. Only ever a local value, copied from plain doubles.
typedef double PixelSum __attribute__((vector_size(32)));

// Source rows as doubles, four channels a pixel (alpha 0 when the image has
// none), converted once however many target rows read them. A target row
// reads at most four neighbouring rows, which never share a slot.
class ResampleRows {
public:
    ResampleRows(const unsigned char* colour, const unsigned char* alpha, int width)
        : colour_(colour), alpha_(alpha), width_(static_cast<std::size_t>(width)), rows_(4 * 4 * width_) {}

    const double* Row(int y) {
        const std::size_t slot = static_cast<std::size_t>(y) & 3;
        double* row = rows_.data() + slot * 4 * width_;
        if (loaded_[slot] == y) return row;
        loaded_[slot] = y;
        const unsigned char* c = colour_ + static_cast<std::size_t>(y) * width_ * 3;
        const unsigned char* a = alpha_ ? alpha_ + static_cast<std::size_t>(y) * width_ : nullptr;
        for (std::size_t x = 0; x < width_; ++x) {
            row[4 * x] = c[3 * x];
            row[4 * x + 1] = c[3 * x + 1];
            row[4 * x + 2] = c[3 * x + 2];
            row[4 * x + 3] = a ? a[x] : 0;
        }
        return row;
    }

private:
    const unsigned char* colour_;
    const unsigned char* alpha_;
    std::size_t width_;
    std::vector<double> rows_;
    int loaded_[4] = {-1, -1, -1, -1};
};

// Per target column: where its four source pixels start in a row and their
// weights.
struct ColumnTaps {
    std::size_t start[4];
    double weight[4];
};

// The target pixels [first, first + count) of one row: every pixel adds its
// sixteen products in the same order, source row by source row, and rounds
// each channel once, so the pictures drawn before stay the same to the bit.
// Several pixels are summed side by side: one pixel's sums wait on each
// other, neighbours' do not.
template <int count>
inline void ResamplePixels(const ColumnTaps* columns, int first, const double* const source[4],
                           const double rowWeight[4], unsigned char* colour, unsigned char* alpha) {
    PixelSum sum[count];
    for (int k = 0; k < count; ++k) sum[k] = PixelSum{0, 0, 0, 0};
    for (int m = 0; m < 4; ++m) {
        for (int n = 0; n < 4; ++n) {
            for (int k = 0; k < count; ++k) {
                const ColumnTaps& column = columns[first + k];
                PixelSum pixel;
                std::memcpy(&pixel, source[m] + column.start[n], sizeof pixel);
                sum[k] += pixel * (column.weight[n] * rowWeight[m]);
            }
        }
    }
    for (int k = 0; k < count; ++k) {
        const int i = first + k;
        colour[3 * i] = RoundToByte(sum[k][0]);
        colour[3 * i + 1] = RoundToByte(sum[k][1]);
        colour[3 * i + 2] = RoundToByte(sum[k][2]);
        if (alpha) alpha[i] = RoundToByte(sum[k][3]);
    }
}

// One target row, four pixels at a time. Made for the wider vector unit
// too, where the machine has it; its lanes compute the same.
__attribute__((target_clones("avx2", "default"))) void ResampleRow(const ColumnTaps* columns, int width,
                                                                   const double* const source[4],
                                                                   const double rowWeight[4], unsigned char* colour,
                                                                   unsigned char* alpha) {
    int i = 0;
    for (; i + 4 <= width; i += 4) ResamplePixels<4>(columns, i, source, rowWeight, colour, alpha);
    for (; i < width; ++i) ResamplePixels<1>(columns, i, source, rowWeight, colour, alpha);
}

}  // namespace

wxImage ResampleImageBicubic(const wxImage& image, int width, int height) {
    if (!image.IsOk() || width <= 0 || height <= 0) return wxImage();
    wxImage source = image;
    if (source.HasMask() && !source.HasAlpha()) {
        source = image.Copy();
        source.InitAlpha();
    }
    const bool alpha = source.HasAlpha();
    wxImage result(width, height, false);
    if (alpha) EnsureImageAlpha(result);

    const int W = source.GetWidth(), H = source.GetHeight();
    ResampleRows rows(source.GetData(), source.GetAlpha(), W);
    std::vector<ColumnTaps> columns(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i) {
        const ResampleTaps taps = TapsOf(i, W, width);
        ColumnTaps& column = columns[static_cast<std::size_t>(i)];
        for (int n = 0; n < 4; ++n) {
            column.start[n] = 4 * static_cast<std::size_t>(taps.index[n]);
            column.weight[n] = taps.weight[n];
        }
    }

    for (int j = 0; j < height; ++j) {
        const ResampleTaps taps = TapsOf(j, H, height);
        const double* source4[4];
        for (int m = 0; m < 4; ++m) source4[m] = rows.Row(taps.index[m]);
        const std::size_t start = static_cast<std::size_t>(j) * width;
        ResampleRow(columns.data(), width, source4, taps.weight, result.GetData() + 3 * start,
                    alpha ? result.GetAlpha() + start : nullptr);
    }
    return result;
}

wxImage ScaleImageBicubic(const wxImage& image, double factor) {
    return ResampleImageBicubic(image, static_cast<int>(image.GetWidth() * factor),
                                static_cast<int>(image.GetHeight() * factor));
}

wxSize FitImageSize(const wxImage& image, const wxSize& target) {
    const double W = image.GetWidth(), H = image.GetHeight();
    if (W <= 0 || H <= 0) return wxSize(0, 0);
    const double aspect = W / H;
    if (W / target.x > H / target.y)
        return wxSize(target.x - 1, static_cast<int>((target.x - 1) / aspect));
    return wxSize(static_cast<int>(aspect * (target.y - 1)), target.y - 1);
}

wxSize FitImageBicubic(const wxImage& image, const wxSize& target, wxImage& output) {
    const wxSize fitted = FitImageSize(image, target);
    if (image.GetSize() == fitted)
        output = image;
    else
        output = ResampleImageBicubic(image, fitted.x, fitted.y);
    return fitted;
}
