/*
 * Connects the finishing page's controls to the print job's settings and draws its three pictures.
 * BindControls lets the base class bind first, then binds the settings, pictures, texts and fold
 * states in turn. The settings and the state listeners work on the one record that the app holds,
 * so they refer to the same fields. The pictures are drawn later, when paint events reach the
 * handlers at the end, which pass the event and the current app to shared painters.
 */
#include "settings/panels/panels-finishing.h"

#include "settings/ui/ui-app.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/controls/controls-device-choices.h"
#include "settings/panels/panels-pictures.h"
#include "settings/panels/panels-texts.h"

// Lets wxWidgets create the panel from its class name at run time, which needs the default
// constructor and the matching declaration in the class.
wxIMPLEMENT_DYNAMIC_CLASS(FinishingPanel, Base4Panels);

namespace {

// The counts are whole numbers without a unit text.
constexpr int32_t kNoUnitText = -1;
constexpr int32_t kUnitStep = 1;
// Given for both the fewest and the most decimals, so a count is shown without a fraction.
constexpr int32_t kNoDecimals = 0;

}  // namespace

const wxString& FinishingPanel::GetPrefix() const {
    // The string is static because the method returns a reference, which must stay valid after the
    // call.
    static const wxString prefix = "FINISHING";
    return prefix;
}

void FinishingPanel::BindControls(PrinterDriverApp& app) {
    Base4Panels::BindControls(app);
    BindSettings(app);
    BindPictures(app);
    RegisterTexts(app);
    RegisterFoldStates(app);
}

// The twenty settings in the page's order; a control the layout lacks is
// skipped. The paper-name choice then takes the printer's paper names.
void FinishingPanel::BindSettings(PrinterDriverApp& app) {
    FindAndBindChoice<tCDInputSlot>();
    FindAndBindChoice<tCDOutputBin>();
    FindAndBindChoice<tCDBinding>();
    FindAndBindChoice<tCDStaple>();
    FindAndBindChoice<tCDPunch>();
    FindAndBindChoice<tCDFold>();
    FindAndBindCheckBox<tCDStitch>();
    FindAndBindCheckBox<tCDTrim>();
    FindAndBindRadioPanel<tCDFoldDirection>();
    FindAndBindCheckBox<tCDFaceUp>();
    FindAndBindCheckBox<tCDNto1>();
    FindAndBindRadioPanel<tCDCollate>();
    FindAndBindCheckBox<tCDDivideOutput>();
    // The arguments are unit text id, step divisor, fewest decimals and most decimals, so the last
    // two being equal fixes the number of decimals at 0.
    FindAndBindSpinCtrl<tCDDivideOutputPages>(kNoUnitText, kUnitStep, kNoDecimals, kNoDecimals);
    FindAndBindCheckBox<tCDOffsetCopies>();
    FindAndBindSpinCtrl<tCDOffsetCopiesCount>(kNoUnitText, kUnitStep, kNoDecimals, kNoDecimals);
    FindAndBindCheckBox<tCDOffsetPages>();
    FindAndBindSpinCtrl<tCDOffsetPagesCount>(kNoUnitText, kUnitStep, kNoDecimals, kNoDecimals);
    FindAndBindCheckBox<tCDPile>();
    // This is the one returned control that is kept, because its list needs a second binding step.
    PDVChoice* paperName = FindAndBindChoice<tCDInputSlotPaperName>();
    // Must stay a reference: the address passed below has to be that of the field in the app's
    // record, not of a local copy.
    auto& field = tCDInputSlotPaperName::In(app.CoreData());
    BindPaperNameChoice(&app, paperName, &field, &tCDInputSlotPaperName::Descriptor(), field.Get());
}

void FinishingPanel::BindPictures(PrinterDriverApp& app) {
    // The handlers are matched by position, so their order matters: sheet, fold, collation.
    BindFinishingPictures(*this, app,
                          {wxPaintEventHandler(FinishingPanel::PaintMainPreview),
                           wxPaintEventHandler(FinishingPanel::PaintFoldPreview),
                           wxPaintEventHandler(FinishingPanel::PaintCollatePreview)});
}

void FinishingPanel::RegisterTexts(PrinterDriverApp& app) {
    RegisterPanelTexts(*this, app,
                       {
                           {"FINISHING_GRP_FOLD", 46},                     // "Fold"
                           {"FINISHING_GRP_FINISHING", 348},               // "Finish"
                           {"FINISHING_GRP_PREVIEW", 349},                 // "Preview"
                           {"FINISHING_LBL_IMPOSITIONANDFINISHING", 350},  // "Layout and Finishing"
                           {"FINISHING_LBL_PRVCOLLATE", 22},               // "Collate"
                           {"FINISHING_LBL_HALFFOLDEXTRA", 73},            // "Multi Half Fold Details"
                           {"FINISHING_LBL_PRVFOLD", 587},                 // "Finishing-Fold"
                       });
}

// The fold details caption follows Stitch and Trim; the fold group, its
// picture and caption follow all four fold features.
void FinishingPanel::RegisterFoldStates(PrinterDriverApp& app) {
    PDCoreData& record = app.CoreData();
    // Fields are identified by their addresses, so these must point into the app's record itself.
    std::vector<const void*> fields = {&record.Stitch, &record.Trim};
    RegisterStateListener(fields, FindChildWindow("FINISHING_LBL_HALFFOLDEXTRA", this));

    // The list grows only after the caption is registered, so the caption is registered with two
    // fields and the group with four.
    fields.push_back(&record.Fold);
    fields.push_back(&record.FoldDirection);
    wxWindowList group;
    // A window the layout lacks is left out and the others are still registered. The list does not
    // own its windows, so they outlive it.
    for (const char* name : {"FINISHING_GRP_FOLD", "FINISHING_LBL_PRVFOLD", "FINISHING_IMG_FOLD"})
        if (wxWindow* window = FindChildWindow(name, this)) group.Append(window);
    RegisterStateListener(fields, group);
}

// The app is asked for at each paint rather than stored in the panel.
void FinishingPanel::PaintMainPreview(wxPaintEvent& event) { PaintSheetPicture(event, GetApp()); }
void FinishingPanel::PaintFoldPreview(wxPaintEvent& event) { PaintFoldPicture(event, GetApp()); }
void FinishingPanel::PaintCollatePreview(wxPaintEvent& event) { PaintCollatePicture(event, GetApp()); }
