/*
 * Ties each of a page's three pictures to the record fields it depends on and holds the steps that
 * paint them. Binding collects one list of field pointers per picture, connects the page's own
 * paint handler and registers the picture for a refresh on its list. The paint steps take the
 * application's current record each time, and draw nothing without an application.
 */
#include "settings/panels/panels-pictures.h"

#include "settings/ui/ui-app.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/controls/controls-containers.h"
#include "settings/panels/panels-base.h"
#include "settings/preview/preview-cache.h"
#include "settings/preview/preview-finishing.h"
#include "settings/preview/preview-main.h"

namespace {

// The page-size text of the sheet's caption: paper name, line feed, size.
constexpr int kPageSizeTextWithSize = 0;

void BindPicture(Base4Panels& page, const char* suffix, wxObjectEventFunction paint,
                 const std::vector<const void*>& fields) {
    wxWindow* picture = FindChildWindow(page.GetPrefix() + suffix, &page, wxCLASSINFO(PDVParentDrawnPanel));
    // The listener depends on the connection: a picture whose handlers could not be connected is
    // not registered for refreshes either.
    if (page.ConnectPaintHandlers(picture, paint)) page.RegisterRefreshListener(fields, picture);
}

}  // namespace

void BindFinishingPictures(Base4Panels& page, PrinterDriverApp& app,
                           const FinishingPicturePainters& painters) {
    PDCoreData* record = &app.CoreData();
    std::vector<const void*> sheet, fold, collate;
    CollectMainPreviewFields(record, sheet);
    // The caption under the sheet is painted together with it, so its fields join the same list;
    // otherwise a change that touches only the caption would not repaint it.
    PrinterDriverApp::GetPageSizeFeatures(*record, sheet);
    CollectFoldPreviewFields(record, fold);
    CollectCollatePreviewFields(record, collate);
    BindPicture(page, "_IMG_PREVIEW", painters.sheet, sheet);
    BindPicture(page, "_IMG_FOLD", painters.fold, fold);
    BindPicture(page, "_IMG_COLLATE", painters.collate, collate);
}

void PaintSheetPicture(wxPaintEvent& event, PrinterDriverApp* app) {
    if (!app) return;
    PaintPreviewWithLabel(event, RenderPrintPreview, app->CoreData(), wxALIGN_RIGHT | wxALIGN_BOTTOM,
                          app->GetPageSizeText(nullptr, kPageSizeTextWithSize));
}

void PaintFoldPicture(wxPaintEvent& event, PrinterDriverApp* app) {
    if (app) PaintPreview(event, RenderFoldPreview, app->CoreData());
}

void PaintCollatePicture(wxPaintEvent& event, PrinterDriverApp* app) {
    if (app) PaintPreview(event, RenderCollatePreview, app->CoreData());
}
