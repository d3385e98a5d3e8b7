/*
 * Binds the shift and position controls to their features and keeps two preview pictures in step
 * with them. Binding starts with the base class's part, then connects a paint handler to each
 * picture and registers the picture as listener to the fields collected for it. A change of such a
 * field repaints the picture, and its handler renders from the application's current record.
 */
#include "settings/panels/panels-shifting.h"

#include "settings/ui/ui-app.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/panels/panels-texts.h"
#include "settings/preview/preview-cache.h"
#include "settings/preview/preview-finishing.h"

wxIMPLEMENT_DYNAMIC_CLASS(ShiftingPanel, Base4Panels);

namespace {

// The shifts' two displays: {unit text, step divisor, min, max decimals}.
// 0.1 mm per step in "mm [-250…250]", 0.01 inch in "Inch [-9.84…9.84]".
constexpr int32_t kShiftMillimetres[4] = {588, 10, 1, 1};
constexpr int32_t kShiftInches[4] = {590, 100, 2, 2};

}  // namespace

const wxString& ShiftingPanel::GetPrefix() const {
    static const wxString prefix = "SHIFTING";
    return prefix;
}

void ShiftingPanel::BindControls(PrinterDriverApp& app) {
    Base4Panels::BindControls(app);

    FindAndBindRadioPanel<tCDImageShiftType>();
    FindAndBindCheckBox<tCDShiftFrontBack>();
    FindAndBindRadioPanel<tCDPrintPosition>();
    // The four shifts share the two display tables, so a change to either table moves front and
    // back, horizontal and vertical alike.
    FindAndBindLengthSpinCtrl<tCDHorizontalShift>(kShiftMillimetres, kShiftInches);
    FindAndBindLengthSpinCtrl<tCDVerticalShift>(kShiftMillimetres, kShiftInches);
    FindAndBindLengthSpinCtrl<tCDHorizontalShiftBack>(kShiftMillimetres, kShiftInches);
    FindAndBindLengthSpinCtrl<tCDVerticalShiftBack>(kShiftMillimetres, kShiftInches);

    RegisterPanelTexts(*this, app,
                       {{"SHIFTING_GRP_IMAGESHIFT", 329},
                        {"SHIFTING_GRP_PREVIEW", 349},
                        {"SHIFTING_LBL_PRVSHIFTING", 633},
                        {"SHIFTING_LBL_PRVPRINTPOSITION", 634}});

    // Each picture is redrawn when a field it shows changes.
    wxWindow* shift = ConnectPaintHandlers(FindChildWindow("SHIFTING_IMG_PREVIEW", this),
                                           wxPaintEventHandler(ShiftingPanel::PaintShiftPreview));
    // Without the picture in the layout the window is null: the controls stay bound and only the
    // repainting is left out.
    if (shift) RegisterRefreshListenerForFields(&CollectShiftPreviewFields, shift);
    wxWindow* position = ConnectPaintHandlers(FindChildWindow("SHIFTING_IMG_PRINTPOSITION", this),
                                              wxPaintEventHandler(ShiftingPanel::PaintPrintPositionPreview));
    if (position) RegisterRefreshListenerForFields(&CollectPrintPositionPreviewFields, position);
}

void ShiftingPanel::PaintShiftPreview(wxPaintEvent& event) {
    // Without an application there is no record to draw from, so nothing is painted.
    if (PrinterDriverApp* app = GetApp())
        PaintPreviewWithLabel(event, &RenderShiftPreview, app->CoreData(), 0, wxString());
}

void ShiftingPanel::PaintPrintPositionPreview(wxPaintEvent& event) {
    if (PrinterDriverApp* app = GetApp())
        PaintPreviewWithLabel(event, &RenderPrintPositionPreview, app->CoreData(), 0, wxString());
}
