// Image primitives of the preview pictures: alpha blending in two modes,
// placing pictures in rectangles and N-up grids, bicubic resampling and
// fitting into a window's area. Free functions without state; every one that
// draws makes its destination's pixels exclusive first, so pictures that
// share pixel data with a catalogue picture or a cache entry stay unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

// Placement of a picture in a rectangle: horizontal 0 left, 1 centred,
// 2 right, plus vertical 0 top, 16 centred, 32 bottom (17: centred both ways).
using ImageAlignment = int;

// One cell of a cell-picture grid: the picture (an invalid one draws
// nothing), its placement in the cell and whether it is turned by 180 degrees.
struct CellPicture {
    wxImage picture;
    ImageAlignment alignment = 17;
    bool turned = false;
};

// The part {source x offset, source y offset, width, height} of source that
// lands in destination when source's top-left pixel goes to (x, y). A width
// or height of 0 or less: nothing visible.
wxRect GetPasteRegion(const wxImage& source, const wxImage& destination, int x, int y);

// Composites source onto destination at (x, y), clipped to destination;
// merge false is source over destination, true averages the colours.
void BlendImage(const wxImage& source, wxImage& destination, int x, int y, bool merge);

// Gives an image without alpha channel one, every pixel transparent white.
void EnsureImageAlpha(wxImage& image);

// Places picture in rect at alignment (turned by 180 degrees when asked,
// alignment mirrored with it); clipped only to destination.
void DrawImageAligned(const wxImage& picture, wxImage& destination, const wxRect& rect, ImageAlignment alignment,
                      bool turned);

// Centres tile in rect (turned by 180 degrees when asked).
void DrawTileCentred(const wxImage& tile, wxImage& destination, const wxRect& rect, bool turned);

// Parts of a rectangle; integer halves and thirds, so with odd sizes the
// last pixel rows or columns belong to no part.
wxRect RectTopHalf(const wxRect& r);
wxRect RectBottomHalf(const wxRect& r);
wxRect RectLeftHalf(const wxRect& r);
wxRect RectRightHalf(const wxRect& r);
wxRect RectTopThird(const wxRect& r);
wxRect RectMiddleThird(const wxRect& r);
wxRect RectBottomThird(const wxRect& r);
wxRect RectLeftThird(const wxRect& r);
wxRect RectCentreThird(const wxRect& r);
wxRect RectRightThird(const wxRect& r);

// One cell of a grid: its place in reading order (from 0) and its rectangle.
struct GridCell {
    int index;
    wxRect rect;
};

// The cells of a grid of count cells (2, 4, 6, 8, 9 or 16; anything else
// gives none) over rect, in the order they are drawn: later cells lie on
// top where pictures reach beyond their cells. portrait decides the shape of
// the 2-, 6- and 8-cell grids and the drawing order.
std::vector<GridCell> GridCellsInDrawOrder(int count, bool portrait, const wxRect& rect);

// Draws tile centred into every cell of the grid, cell i turned when
// turned[i] (reading order).
void DrawNUpTiles(const wxImage& tile, wxImage& destination, bool portrait, const wxRect& rect, const bool* turned,
                  int count);
// Draws pictures[i] into cell i (reading order) with DrawImageAligned.
void DrawCellPictures(wxImage& destination, bool portrait, const wxRect& rect, const CellPicture* pictures, int count);

// The grid primitives by cell count.
#define TAVEL_GRID_PRIMITIVES(N)                                                                                  \
    inline void DrawNUpTiles##N(const wxImage& tile, wxImage& destination, bool portrait, const wxRect& rect,     \
                                const std::array<bool, N>& turned) {                                              \
        DrawNUpTiles(tile, destination, portrait, rect, turned.data(), N);                                        \
    }                                                                                                             \
    inline void DrawCellPictures##N(wxImage& destination, bool portrait, const wxRect& rect,                       \
                                    const std::array<CellPicture, N>& pictures) {                                 \
        DrawCellPictures(destination, portrait, rect, pictures.data(), N);                                        \
    }
TAVEL_GRID_PRIMITIVES(2)
TAVEL_GRID_PRIMITIVES(4)
TAVEL_GRID_PRIMITIVES(6)
TAVEL_GRID_PRIMITIVES(8)
TAVEL_GRID_PRIMITIVES(9)
TAVEL_GRID_PRIMITIVES(16)
#undef TAVEL_GRID_PRIMITIVES

// The cubic B-spline weight of x (non-negative; four neighbours sum to 1).
double BSplineWeight(double x);

// x rounded half up to a byte; 255.5 stays 255.
uint8_t RoundToByte(double x);

// image resampled to width x height with the cubic B-spline; edge pixels
// repeat beyond the border; a mask becomes an alpha channel.
wxImage ResampleImageBicubic(const wxImage& image, int width, int height);

// ResampleImageBicubic to the image's size times factor, each truncated.
wxImage ScaleImageBicubic(const wxImage& image, double factor);

// The size of image fitted, aspect kept, into one pixel less than target
// each way.
wxSize FitImageSize(const wxImage& image, const wxSize& target);

// output := image fitted into target (image itself, shared, when it has the
// fitted size already). Returns the fitted size.
wxSize FitImageBicubic(const wxImage& image, const wxSize& target, wxImage& output);

// image turned by 180 degrees (a new image; image unchanged).
wxImage TurnImage180(const wxImage& image);
