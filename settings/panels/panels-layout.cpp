/*
 * Runs the layout page: it binds the layout settings to their controls and keeps finishing and
 * binding edge in step with what the user picks. BindControls does the whole setup, and its order
 * counts, since ConnectRules uses the control pointers that BindSettings stores. When the layout
 * changes, ApplyBookletFinishing runs first and AdjustBinding second; the other connected controls
 * lead to AdjustBinding alone. Both write through the application, not to the controls. The paint
 * handlers hand the three pictures to shared drawing functions.
 */
#include "settings/panels/panels-layout.h"

#include "settings/ui/ui-app.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/controls/controls-paper-choices.h"
#include "settings/controls/controls-combo-slider-radio.h"
#include "settings/panels/panels-binding-edge.h"
#include "settings/panels/panels-pictures.h"
#include "settings/panels/panels-texts.h"

wxIMPLEMENT_DYNAMIC_CLASS(LayoutPanel, Base4Panels);

namespace {

// The two lengths in each measuring unit: {unit text, step divisor, minimum
// and maximum decimals}; one click moves a hundredth of the unit.
constexpr int32_t kGutterMetric[4] = {845, 100, 2, 2};  // "mm / Side [-250…250]"
// The inch limits are the metric ones divided by 25.4: 250 / 25.4 is about 9.84, and for the creep
// 5 / 25.4 is about 0.2.
constexpr int32_t kGutterInch[4] = {846, 100, 2, 2};    // "Inch / Side [-9.84…9.84]"
constexpr int32_t kCreepMetric[4] = {589, 100, 2, 2};   // "mm / Page [0…5]"
constexpr int32_t kCreepInch[4] = {591, 100, 2, 2};     // "Inch / Page [0…0.2]"
constexpr int32_t kZoomUnitText = 377;                  // "% [1…1000]"
constexpr int32_t kBookletPagesUnitText = 384;          // "Pages per Section"
// Together with no decimals this makes zoom and pages per section move in whole numbers.
constexpr int32_t kUnitStep = 1;
constexpr int32_t kNoDecimals = 0;

// The change handlers as the controls call them: the panel is the receiver.
void OnAdjustBinding(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* /*data*/) {
    // Skipped here because LayoutPanel::AdjustBinding does not do it; without this, handlers
    // further down the chain would not see the event.
    event.Skip();
    if (auto* panel = dynamic_cast<LayoutPanel*>(receiver)) panel->AdjustBinding(event);
}

void OnApplyBookletFinishing(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* /*data*/) {
    event.Skip();
    if (auto* panel = dynamic_cast<LayoutPanel*>(receiver)) panel->ApplyBookletFinishing(event);
}

}  // namespace

const wxString& LayoutPanel::GetPrefix() const {
    static const wxString prefix = "LAYOUT";
    return prefix;
}

void LayoutPanel::BindControls(PrinterDriverApp& app) {
    Base4Panels::BindControls(app);
    BindSettings();
    BindPictures(app);
    RegisterTexts(app);
    ConnectRules();
    RegisterFoldState(app);
    HideCustomSizeButtons();
}

// The sixteen settings in the page's order; the lengths switch with the
// measuring unit.
void LayoutPanel::BindSettings() {
    orientation_ = FindAndBindRadioPanel<tCDOrientation>();
    layout_ = FindAndBindChoice<tCDLayout>();
    duplex_ = FindAndBindCheckBox<tCDDuplex>();
    // The cast gives null when the control is missing or of another class, so each later use of
    // the pointer is tested first.
    outputSize_ = dynamic_cast<PDVTargetPaperSizeChoice*>(FindAndBindChoice<tCDTargetPaperSize>());
    pageSize_ = dynamic_cast<PDVPageSizeChoice*>(FindAndBindChoice<tCDPageSize>());
    imposDir_ = FindAndBindRadioPanel<tCDImposDir>();
    reversedSide_ = FindAndBindChoice<tCDRevSide2RR>();
    // The control is not kept and gets no rule, so an edge the user picks by hand is not adjusted
    // by this page.
    FindAndBindChoice<tCDBinding>();
    pagesPerSheet_ = FindAndBindChoice<tCDNUpCount>();
    FindAndBindLengthSpinCtrl<tCDGutter>(kGutterMetric, kGutterInch);
    FindAndBindLengthSpinCtrl<tCDCreep>(kCreepMetric, kCreepInch);
    FindAndBindSpinCtrl<tCDZoom>(kZoomUnitText, kUnitStep, kNoDecimals, kNoDecimals);
    FindAndBindCheckBox<tCDScaleToFit>();
    FindAndBindCheckBox<tCDFullBleed>();
    FindAndBindCheckBox<tCDBookletSplitting>();
    FindAndBindSpinCtrl<tCDBookletSplittingPages>(kBookletPagesUnitText, kUnitStep, kNoDecimals, kNoDecimals);
}

void LayoutPanel::BindPictures(PrinterDriverApp& app) {
    // The order of the handlers is sheet, fold, collate; exchanging two of them would paint a
    // picture in the wrong window.
    BindFinishingPictures(*this, app,
                          {wxPaintEventHandler(LayoutPanel::PaintMainPreview),
                           wxPaintEventHandler(LayoutPanel::PaintFoldPreview),
                           wxPaintEventHandler(LayoutPanel::PaintCollatePreview)});
}

void LayoutPanel::RegisterTexts(PrinterDriverApp& app) {
    RegisterPanelTexts(*this, app,
                       {
                           {"LAYOUT_GRP_LAYOUT", 356},                  // "Layout and Booklet Management"
                           {"LAYOUT_GRP_PREVIEW", 349},                 // "Preview"
                           {"LAYOUT_LBL_IMPOSITIONANDFINISHING", 350},  // "Layout and Finishing"
                           {"LAYOUT_LBL_PRVCOLLATE", 22},               // "Collate"
                           {"LAYOUT_LBL_PRVFOLD", 587},                 // "Finishing-Fold"
                       });
}

// After each control's own setter: the booklet's finishing first, then the
// binding edge.
void LayoutPanel::ConnectRules() {
    // Connected in this order so that the edge is chosen when the record already holds the
    // booklet's fold, stitch and trim.
    if (layout_) {
        layout_->ConnectChanged(&OnApplyBookletFinishing, nullptr, this);
        layout_->ConnectChanged(&OnAdjustBinding, nullptr, this);
    }
    for (PDVRadioPanel* panel : {orientation_, imposDir_})
        if (panel) panel->ConnectButtons(&OnAdjustBinding, nullptr, this);
    // The casts give the list a single element type, without which the loop would not compile.
    for (PDVChoice* choice : {static_cast<PDVChoice*>(reversedSide_), static_cast<PDVChoice*>(pageSize_),
                              static_cast<PDVChoice*>(outputSize_), pagesPerSheet_})
        if (choice) choice->ConnectChanged(&OnAdjustBinding, nullptr, this);
}

// The fold picture and its caption go with the fold features.
void LayoutPanel::RegisterFoldState(PrinterDriverApp& app) {
    // Held by reference, because the listener is registered with the addresses of the record's own
    // fields; those of a local copy would be useless after this method returns.
    PDCoreData& record = app.CoreData();
    wxWindowList windows;
    // A window the layout lacks is left out of the list, so the other one still follows the fold
    // features.
    for (const char* name : {"LAYOUT_LBL_PRVFOLD", "LAYOUT_IMG_FOLD"})
        if (wxWindow* window = FindChildWindow(name, this)) windows.Append(window);
    RegisterStateListener({&record.Stitch, &record.Trim, &record.Fold, &record.FoldDirection}, windows);
}

// The page offers no entry of custom sizes.
void LayoutPanel::HideCustomSizeButtons() {
    for (const char* name : {"LAYOUT_BTN_CUSTOMPAGESIZE", "LAYOUT_BTN_CUSTOMTARGETPAPERSIZE"})
        if (wxWindow* button = FindChildWindow(name, this)) button->Hide();
}

void LayoutPanel::AdjustBinding(wxEvent& event) {
    PrinterDriverApp* app = GetApp();
    auto* sender = wxDynamicCast(event.GetEventObject(), wxWindow);
    // Without an application there is nothing to set, and an event whose object is not a window
    // cannot be traced to a control.
    if (!app || !sender) return;

    // Which control sent it.
    const std::pair<wxWindow*, BindingTrigger> sources[] = {
        {layout_, BindingTrigger::kLayout},
        {reversedSide_, BindingTrigger::kReversedSide},
        {pageSize_, BindingTrigger::kPageSize},
        {outputSize_, BindingTrigger::kOutputSize},
        {pagesPerSheet_, BindingTrigger::kPagesPerSheet},
        {orientation_, BindingTrigger::kOrientation},
        {imposDir_, BindingTrigger::kImpositionDirection},
    };
    for (const auto& [control, trigger] : sources) {
        // The pointer test keeps a control missing from the layout out of the comparison. The
        // first match ends the search, so each event applies one trigger at most.
        if (!control || !MatchesControl(sender, control)) continue;
        ApplyBindingEdge(*app, trigger);
        return;
    }
}

void LayoutPanel::ApplyBookletFinishing(wxEvent& /*event*/) {
    PrinterDriverApp* app = GetApp();
    // Reads the record rather than the event, which works because the layout's own setter has
    // already run. A change to any other layout returns here, so the finishing set for an earlier
    // booklet stays as it is.
    if (!app || app->CoreData().Layout.Get() != ePDLLayout_Booklet) return;
    // Each of the four values goes through its own setter, so the later ones are applied to a
    // record that already holds the results of the earlier ones.
    app->SetFeature<tCDFoldDirection>(ePDLFoldDirection_Inside);
    app->SetFeature<tCDFold>(ePDLFold_MultiCenterFold);
    app->SetFeature<tCDStitch>(ePDLStitch_True);
    app->SetFeature<tCDTrim>(ePDLTrim_True);
}

// These are members only so that they can be passed as paint handlers in BindPictures; each adds
// the current application to the event.
void LayoutPanel::PaintMainPreview(wxPaintEvent& event) { PaintSheetPicture(event, GetApp()); }
void LayoutPanel::PaintFoldPreview(wxPaintEvent& event) { PaintFoldPicture(event, GetApp()); }
void LayoutPanel::PaintCollatePreview(wxPaintEvent& event) { PaintCollatePicture(event, GetApp()); }
