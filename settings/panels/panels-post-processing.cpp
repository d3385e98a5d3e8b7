/*
 * Binds the page's stamping and copy-protection features to their controls, each feature being
 * named as a template argument. The class adds no event handlers of its own, so a change travels
 * through the bound control alone.
 */
#include "settings/panels/panels-post-processing.h"

#include "settings/panels/panels-find-and-bind.h"
#include "settings/panels/panels-texts.h"

// Lets wxWidgets create the page from its class information, which needs the default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(PostProcessingPanel, Base4Panels);

const wxString& PostProcessingPanel::GetPrefix() const {
    // Static because the caller receives a reference, which must outlive the call.
    static const wxString prefix = "POSTPROCESSING";
    return prefix;
}

void PostProcessingPanel::BindControls(PrinterDriverApp& app) {
    Base4Panels::BindControls(app);

    // The counters are whole numbers without a unit: one step per click,
    // no decimals, no unit label.
    constexpr int32_t kNoUnitText = -1, kOneStep = 1, kNoDecimals = 0;
    FindAndBindCheckBox<tCDCopyProtection>();
    FindAndBindChoice<tCDBackPattern>();
    FindAndBindChoice<tCDPatternIndex>();
    FindAndBindChoice<tCDDateStamp>();
    FindAndBindChoice<tCDPageNumberingMode>();
    FindAndBindSpinCtrl<tCDPageNumberingStartPage>(kNoUnitText, kOneStep, kNoDecimals, kNoDecimals);
    FindAndBindSpinCtrl<tCDPageNumberingStartingNumber>(kNoUnitText, kOneStep, kNoDecimals, kNoDecimals);
    FindAndBindChoice<tCDSetNumberingMode>();
    FindAndBindSpinCtrl<tCDSetNumberingStartingNumber>(kNoUnitText, kOneStep, kNoDecimals, kNoDecimals);

    // Each pair joins a window name to a text number, so the page-numbering group takes text 455.
    RegisterPanelTexts(*this, app,
                       {{"POSTPROCESSING_GRP_POSTPROCESSING", 454},
                        {"POSTPROCESSING_GRP_PAGENUMBERING", 455},
                        {"POSTPROCESSING_GRP_SETNUMBERING", 460},
                        {"POSTPROCESSING_GRP_COPYPROTECTION", 432}});
}
