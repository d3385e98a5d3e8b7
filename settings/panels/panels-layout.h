// The layout page: orientation, imposition, two-sided printing, page and
// output size, imposition direction, the reversed side of the 2-repeat
// layouts, binding edge, pages per sheet, gutter, creep, zoom, fit to paper,
// full bleed and booklet splitting, beside pictures of the sheet, the fold
// and the collation.
//
// Two rules of its own: choosing a booklet sets the booklet's fold, stitch
// and trim, and a change of the settings that decide the binding edge moves
// the edge to the one that suits them (panels-binding-edge.h).
#pragma once

#include "settings/panels/panels-base.h"

class PDVCheckBox;
class PDVChoice;
class PDVPageSizeChoice;
class PDVRadioPanel;
class PDVTargetPaperSizeChoice;

class LayoutPanel : public Base4Panels {
public:
    LayoutPanel() = default;
    ~LayoutPanel() override = default;

    const wxString& GetPrefix() const override;
    void BindControls(PrinterDriverApp& app) override;

    // Change handlers (each lets the event go on): the binding edge after a
    // change of a control that decides it; the booklet's finishing after a
    // change of the layout.
    void AdjustBinding(wxEvent& event);
    void ApplyBookletFinishing(wxEvent& event);

    // Paint handlers of the three pictures.
    void PaintMainPreview(wxPaintEvent& event);
    void PaintFoldPreview(wxPaintEvent& event);
    void PaintCollatePreview(wxPaintEvent& event);

private:
    void BindSettings();
    void BindPictures(PrinterDriverApp& app);
    void RegisterTexts(PrinterDriverApp& app);
    void ConnectRules();
    void RegisterFoldState(PrinterDriverApp& app);
    void HideCustomSizeButtons();

    // The controls the rules recognise a change by; null when the layout
    // lacks them.
    PDVPageSizeChoice* pageSize_ = nullptr;
    PDVChoice* layout_ = nullptr;
    PDVTargetPaperSizeChoice* outputSize_ = nullptr;
    PDVChoice* reversedSide_ = nullptr;
    PDVRadioPanel* imposDir_ = nullptr;
    PDVRadioPanel* orientation_ = nullptr;
    PDVChoice* pagesPerSheet_ = nullptr;
    PDVCheckBox* duplex_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(LayoutPanel);
};
