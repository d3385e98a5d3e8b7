// The basic page: the page size and orientation of the page setup, the
// paper tray, stapling and punching, and the three quick-print buttons,
// each showing the job as its preset would print it; a press applies the
// preset and ends the dialog with OK.
#pragma once

#include <map>

#include "settings/panels/panels-base.h"
#include "settings/panels/panels-generic-presets.h"

class PDVBitmapButton;
class PDVRadioPanel;
class wxSizeEvent;

class GenericPanel : public Base4Panels {
public:
    GenericPanel() = default;

    const wxString& GetPrefix() const override;
    void BindControls(PrinterDriverApp& app) override;
    void OnShowPanel() override;

    // Gives the focus to the quick-print button whose preset the settings
    // match (booklet, then duplex, then simplex); no match, no change.
    void FocusMatchingQuickPrintButton();

    // Each applies its preset to scratch (unit-refused values skipped) and
    // then to app (through its setters), and tests whether test holds it,
    // for whichever of the three is given. False when none is; otherwise
    // true without a record to test, else whether it matches.
    bool SimplexPreset(PDCoreData* scratch, const PDCoreData* test, PrinterDriverApp* app);
    bool DuplexPreset(PDCoreData* scratch, const PDCoreData* test, PrinterDriverApp* app);
    bool BookletPreset(PDCoreData* scratch, const PDCoreData* test, PrinterDriverApp* app);

    // The button of a preset; null before binding or when the layout lacks it.
    PDVBitmapButton* QuickPrintButton(QuickPrintPreset preset) const;

    // Handlers.
    void OnSimplexButton(wxCommandEvent& event);
    void OnDuplexButton(wxCommandEvent& event);
    void OnBookletButton(wxCommandEvent& event);
    void OnQuickPrintButtonSize(wxSizeEvent& event);
    void AdjustBinding(wxEvent& event);

    // Group listener of the main preview's and the page-size text's fields:
    // on a value change, the three pictures and the selected button.
    void UpdateQuickPrintPictures(PDVCallbackData* data, uint32_t bits, uint32_t value);

private:
    bool Preset(QuickPrintPreset preset, PDCoreData* scratch, const PDCoreData* test, PrinterDriverApp* app);
    void PressQuickPrintButton(QuickPrintPreset preset);
    void UpdateQuickPrintPicture(PDVBitmapButton& button, QuickPrintPreset preset, PrinterDriverApp& app);
    void UpdateControlStates();
    PDVBitmapButton* BindQuickPrintButton(PrinterDriverApp& app, const char* name, int32_t textId,
                                          void (GenericPanel::*clicked)(wxCommandEvent&));

    PDVRadioPanel* orientation_ = nullptr;
    PDVChoice* pageSize_ = nullptr;
    PDVChoice* staple_ = nullptr;
    PDVChoice* punch_ = nullptr;
    PDVBitmapButton* simplex_ = nullptr;
    PDVBitmapButton* duplex_ = nullptr;
    PDVBitmapButton* booklet_ = nullptr;

    // What a button's picture was last made from: the same record on a
    // button of the same size and caption (its font never changes) makes the
    // same picture, so it is not made again.
    struct PictureSource {
        PDCoreData record;
        wxSize clientSize;
        wxString caption;

        bool operator==(const PictureSource& other) const;
    };
    std::map<const PDVBitmapButton*, PictureSource> pictureSources_;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(GenericPanel);
};
