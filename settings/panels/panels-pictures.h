// The three pictures of the finishing and layout pages: the sheet with its
// imposition and finishing marks (captioned with the final paper's name and
// size), the fold and the collation. Each picture is a parent-drawn window
// named by the page's prefix ("<PREFIX>_IMG_PREVIEW", "_IMG_FOLD",
// "_IMG_COLLATE") that its page paints from the application's record at
// paint time and repaints when a field it depends on was reported changed.
#pragma once

#include <wx/event.h>

#include <vector>

class Base4Panels;
class PrinterDriverApp;

// The page's paint handlers of the three pictures (members of the page).
struct FinishingPicturePainters {
    wxObjectEventFunction sheet;
    wxObjectEventFunction fold;
    wxObjectEventFunction collate;
};

// Finds the three pictures in page, connects their paint handlers with the
// page as receiver (no background erase, no clicks) and registers each for
// a repaint on its fields: the sheet on those of the main preview and then
// of the page-size text, the fold on the four fold features, the collation
// on Collate. A picture the page lacks is skipped.
void BindFinishingPictures(Base4Panels& page, PrinterDriverApp& app,
                           const FinishingPicturePainters& painters);

// The paint steps, for app's record: the sheet with the page-size text
// under it at the right, the fold, the collation.
void PaintSheetPicture(wxPaintEvent& event, PrinterDriverApp* app);
void PaintFoldPicture(wxPaintEvent& event, PrinterDriverApp* app);
void PaintCollatePicture(wxPaintEvent& event, PrinterDriverApp* app);
