// The finishing previews: fold, collate, image shift and print position.
// Each decides its pictures in a plan (Plan*), draws the plan (Paint*) and
// renders through its cache (Render*).
#pragma once

#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "record/record-layout.h"

// The fold picture's name for Fold, FoldDirection and Stitch.
std::string PlanFoldPreview(const PDCoreData& record);
// The collate picture's name.
std::string PlanCollatePreview(const PDCoreData& record);

// The image-shift picture: the sheet in the middle of a white canvas, the
// front content moved by the front shift's directions, the back content
// showing through, arrows for the directions.
struct ShiftPreviewPlan {
    bool portrait = true;
    std::string sheet, lines, tile;  // the sheet, the transparent content layer, the tile
    int tileCount = 1;               // 1: one tile centred; else an N-up grid
    wxRect tileArea;
    wxSize canvas;
    wxPoint front, back;   // content offsets
    int margin = 0;        // the back content's further offset
    bool backContent = false;
    std::vector<std::string> backArrows, frontArrows;  // in drawing order
};
ShiftPreviewPlan PlanShiftPreview(const PDCoreData& record);
wxImage PaintShiftPreview(const ShiftPreviewPlan& plan);

// Where the grey sheet lies over the tray.
wxPoint PlanPrintPositionPreview(const PDCoreData& record);

// The renderers (the area is used by image shift and print position only).
wxImage RenderFoldPreview(const PDCoreData& record, const wxSize& area);
wxImage RenderCollatePreview(const PDCoreData& record, const wxSize& area);
wxImage RenderShiftPreview(const PDCoreData& record, const wxSize& area);
wxImage RenderPrintPositionPreview(const PDCoreData& record, const wxSize& area);
