/*
 * Connects the cover page's controls, captions and pictures to the application's record.
 * BindControls binds the controls, adds paper names to three of the choices, hands the pictures to
 * BindPictures, then registers the fixed texts and one group's state. After that listeners drive
 * the page: a changed field repaints a picture, whose paint handler reads the record afresh, so
 * the panel keeps no copy of a setting.
 */
#include "settings/panels/panels-cover.h"

#include <vector>

#include <wx/statbox.h>
#include <wx/stattext.h>

#include "settings/ui/ui-window-utils.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/controls/controls-containers.h"
#include "settings/controls/controls-device-choices.h"
#include "settings/panels/panels-texts.h"
#include "settings/preview/preview-cache.h"
#include "settings/preview/preview-cover.h"

// Creating the panel by class name needs this run-time class entry and the default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(CoverPanel, Base4Panels);

namespace {

// Text ids.
constexpr int32_t kTextSheets = 404;
constexpr int32_t kTextMillimetre = 375;
constexpr int32_t kTextInch = 376;

// The sheet counts: whole sheets, one a click.
constexpr int32_t kOneStep = 1, kNoDecimals = 0;

// The spine width, {unit text, step divisor, min and max decimals}: a tenth
// of a millimetre or a hundredth of an inch a click.
constexpr int32_t kSpineMetric[4] = {kTextMillimetre, 10, 1, 1};
constexpr int32_t kSpineImperial[4] = {kTextInch, 100, 2, 2};

// The fields of a preview collector, in the application's record.
std::vector<const void*> PreviewFields(PrinterDriverApp& app, PreviewFieldCollector collect) {
    // Listeners go by field addresses, so the collector must run on the application's own record:
    // the same fields in a copy would lie at other addresses.
    std::vector<const void*> fields;
    collect(&app.CoreData(), fields);
    return fields;
}

// Adds the printer's paper names to the choice of paper-name feature T.
template <class T>
void BindPaperNames(PrinterDriverApp& app, PDVChoice* choice) {
    T& field = T::In(app.CoreData());
    BindPaperNameChoice(&app, choice, &field, &T::Descriptor(), field.Get());
}

}  // namespace

const wxString& CoverPanel::GetPrefix() const {
    // Static because a reference is returned; the layout's control names begin with this prefix,
    // as in COVER_GRP_COVER.
    static const wxString prefix = "COVER";
    return prefix;
}

void CoverPanel::BindControls(PrinterDriverApp& app) {
    Base4Panels::BindControls(app);
    PDCoreData& record = app.CoreData();

    // The seventeen features, in the page's order.
    FindAndBindChoice<tCDHeaderPage>();
    FindAndBindChoice<tCDPIFrontCoverTray>();
    FindAndBindSpinCtrl<tCDPIFrontSheets>(kTextSheets, kOneStep, kNoDecimals, kNoDecimals);
    FindAndBindChoice<tCDFrontCoverTray>();
    FindAndBindCheckBox<tCDFrontCoverPrinted>();
    // The paper-name choices are kept because each needs a second step after its ordinary binding.
    PDVChoice* frontPaper = FindAndBindChoice<tCDFrontCoverPaperName>();
    FindAndBindChoice<tCDBackCoverTray>();
    FindAndBindCheckBox<tCDBackCoverPrinted>();
    PDVChoice* backPaper = FindAndBindChoice<tCDBackCoverPaperName>();
    FindAndBindChoice<tCDPIBackCoverTray>();
    FindAndBindSpinCtrl<tCDPIBackSheets>(kTextSheets, kOneStep, kNoDecimals, kNoDecimals);
    FindAndBindChoice<tCDPerfectBindMode>();
    FindAndBindCheckBox<tCDPerfectBindTrim>();
    FindAndBindLengthSpinCtrl<tCDPerfectBindTrimSpine>(kSpineMetric, kSpineImperial);
    FindAndBindCheckBox<tCDPerfectBindDuplex>();
    FindAndBindChoice<tCDPerfectBindTray>();
    PDVChoice* bindingPaper = FindAndBindChoice<tCDPerfectBindPaperName>();

    // The printer's paper names after the fixed entries.
    BindPaperNames<tCDPerfectBindPaperName>(app, bindingPaper);
    BindPaperNames<tCDFrontCoverPaperName>(app, frontPaper);
    BindPaperNames<tCDBackCoverPaperName>(app, backPaper);

    BindPictures(app);
    RegisterPanelTexts(*this, app,
                       {{"COVER_GRP_COVER", 321},
                        {"COVER_GRP_PREVIEW", 349},
                        {"COVER_GRP_FRONTCOVER", 399},
                        {"COVER_GRP_BACKCOVER", 400},
                        {"COVER_GRP_PERFECTBINDING", 401},
                        {"COVER_LBL_COVERPREVIEW", 415},
                        {"COVER_LBL_PERFECTBINDINGPREVIEW", 401}});

    // The perfect-binding group, its caption and its picture go off or away
    // with the perfect-binding features.
    wxWindowList bindingWindows;
    // A name the layout lacks is skipped, so the list holds only windows that exist.
    for (const char* name : {"COVER_GRP_PERFECTBINDING", "COVER_LBL_PERFECTBINDINGPREVIEW",
                             "COVER_IMG_PERFECTBINDINGPREVIEW"})
        if (wxWindow* window = FindChildWindow(name, this)) bindingWindows.push_back(window);
    // The six fields form one group, so the three windows share one decision. The picture also has
    // a repaint listener from BindPictures: that one renews its contents, this one sets its state.
    RegisterStateListener({&record.PerfectBindMode, &record.PerfectBindTrim, &record.PerfectBindTrimSpine,
                           &record.PerfectBindDuplex, &record.PerfectBindTray, &record.PerfectBindPaperName},
                          bindingWindows);
}

void CoverPanel::BindPictures(PrinterDriverApp& app) {
    // Each row pairs a paint handler with the collector of the fields its picture depends on; a
    // field the collector left out would not repaint the picture when it changes.
    const struct {
        const char* name;
        wxObjectEventFunction paint;
        PreviewFieldCollector fields;
    } pictures[] = {
        {"COVER_IMG_COVERPREVIEW", wxPaintEventHandler(CoverPanel::PaintCoverPreview), &CollectCoverPreviewFields},
        {"COVER_IMG_PERFECTBINDINGPREVIEW", wxPaintEventHandler(CoverPanel::PaintPerfectBindingPreview),
         &CollectPerfectBindingPreviewFields},
    };
    for (const auto& picture : pictures) {
        // A null from the search comes back as null from ConnectPaintHandlers, so the one test
        // below is enough. No click handler is passed, so the pictures are only painted.
        wxWindow* window =
            ConnectPaintHandlers(FindChildWindow(picture.name, this, wxCLASSINFO(PDVParentDrawnPanel)), picture.paint);
        if (window) RegisterRefreshListener(PreviewFields(app, picture.fields), window);
    }
}

void CoverPanel::PaintCoverPreview(wxPaintEvent& event) {
    // GetApp is null while the panel has no owner, so the record is reached only behind this test.
    if (PrinterDriverApp* app = GetApp()) PaintPreview(event, &RenderCoverPreview, app->CoreData());
}

void CoverPanel::PaintPerfectBindingPreview(wxPaintEvent& event) {
    if (PrinterDriverApp* app = GetApp()) PaintPreview(event, &RenderPerfectBindingPreview, app->CoreData());
}
