// The main print preview: two sheets of the job as they leave the printer,
// the first in front at the lower left, the second behind it at the upper
// right, with page tiles and numbers, punch holes, staples, saddle stitch
// and, when two-sided, a turned-down corner showing a back page's number.
//
// Composition is kept apart from pixels: PlanPrintPreview decides which
// picture or number goes where, aligned how and turned or not;
// PaintPrintPreview draws a plan; RenderPrintPreview is both behind the
// main preview cache.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "record/record-layout.h"
#include "settings/preview/preview-image.h"

// How tile positions map to page numbers in one preview.
struct PageOrder {
    bool reversed = false;   // ImposDir Reverse: every row runs backwards
    uint32_t columns = 1;    // tiles in a row of a side
    uint32_t rows = 0;       // rows of a side; 0 for booklet and adhesive binding
    bool portrait = false;   // the final orientation is portrait
    uint32_t flip = 0;       // 0 one-sided, 1 bound along the long edge, 2 the short
};

// The page number shown at position (1-based, counted over the sides).
unsigned PageNumberAt(const PageOrder& order, unsigned position);

// The picture of page number n: a digit of the catalogue, or two pictures
// joined (overlapping) and kept for the run.
const wxImage& PageNumberPicture(unsigned n);

// The rectangle of sheet that holds the page tiles for layout and nUp
// (record indices): the sheet less 9 pixels each side, shortened by a
// quarter in its long direction for 6 pages per sheet.
wxRect PreviewContentArea(const wxImage& sheet, uint8_t layout, uint8_t nUp);

// Clears rect (clipped to image) to transparent black.
void ClearImageRect(const wxRect& rect, wxImage& image);

// A picture of the catalogue placed in a rectangle (empty name: none).
struct PlacedPicture {
    std::string name;
    ImageAlignment alignment = 0;
};

// One page-number cell of a sheet.
struct PageNumberCell {
    unsigned number = 0;
    ImageAlignment alignment = 17;
    bool turned = false;
};

// The dog-ear of both sheets: the corner picture, where it sits, and the
// back page number each sheet shows in it.
struct DogEarPlan {
    std::string corner;              // empty: no dog-ears
    ImageAlignment alignment = 0;    // of the corner on its sheet: 0, 2 or 34
    ImageAlignment numberAlignment = 0;  // of the number inside the corner
    bool clockwise = false;          // the number turned by 90 degrees this way
    PageNumberCell sheetA, sheetB;   // number and 180-degree turn
};

// Everything the main print preview draws, in drawing order.
struct MainPreviewPlan {
    bool portrait = true;
    std::string sheet;    // the sheet picture
    std::string canvas;   // the transparent canvas of two sheets
    wxRect tileArea;      // R on each sheet
    std::string tile;
    int tileCount = 1;    // 1: one tile centred in R; else an N-up grid
    std::vector<bool> tileTurned;
    PlacedPicture punch, staple;    // into the sheet less 9 pixels each side
    std::string stitch;             // centred in R
    int stitchFit = 0;              // fitted into a square this wide; 0: as it is
    bool smallNumbers = false;      // numbers at 0.75 of their size
    std::vector<PageNumberCell> numbersA, numbersB;  // reading order; empty: none
    DogEarPlan dogEar;
};

// What the main preview of record shows.
MainPreviewPlan PlanPrintPreview(const PDCoreData& record);

// The full-size picture of plan.
wxImage PaintPrintPreview(const MainPreviewPlan& plan);

// The main print preview of record fitted to area (shared with the cache).
wxImage RenderPrintPreview(const PDCoreData& record, const wxSize& area);
