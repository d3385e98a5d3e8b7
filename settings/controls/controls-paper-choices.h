// The page-size and target-paper choices: they offer the application's
// paper list (the print dialog's papers and the custom ones, or the built-in
// sizes when the application runs alone) instead of the descriptor's fixed
// values, follow the list, the language and the measuring unit, select the
// paper that stands for the page setup or the record's target paper, and
// hand a chosen paper to the application's page-size setters.
//
// Each paper item carries a pointer to its paper in the application's list
// (which lives as long as the application) and the paper's size as its
// description. The target choice leads with an Auto item without a paper.
//
// A program whose layouts name these classes says
// wxFORCE_LINK_MODULE(controls_paper_choices) in one of its files (wx/link.h).
#pragma once

#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-paper-match.h"
#include "settings/controls/controls-spin.h"

// The papers of choice's items, in item order (null for an item without).
PaperItems PaperItemsOf(const PDVChoice& choice);

// The size text of paper in the application's measuring unit.
wxString PaperSizeText(const PDPageSizeData* paper, PrinterDriverApp* app);

// Brings the items from leading on to the application's paper list: when
// they hold the list already, nothing, or with force only new descriptions
// (the measuring unit's); otherwise the paper items are made again and the
// previously selected label (or, failing that, the default page size)
// selected without an event.
void RefillPaperItems(PDVChoice& choice, PrinterDriverApp& app, int leading, bool force);

class PDVPageSizeChoice : public PDVChoice {
public:
    PDVPageSizeChoice() = default;
    ~PDVPageSizeChoice() override;
    int FillItems(const PDLFeature& descriptor, PrinterDriverApp* app, uint32_t current) override;
    // Binds to the page setup through the paper list when there is one,
    // else as any choice.
    void Bind(PrinterDriverApp* app, const void* field, wxWindow* control, ListenerFunction notify,
              BindingEventFunction changed, PDVCallbackData* binder) override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVPageSizeChoice);
};

class PDVTargetPaperSizeChoice : public PDVChoice {
public:
    PDVTargetPaperSizeChoice() = default;
    ~PDVTargetPaperSizeChoice() override;
    int FillItems(const PDLFeature& descriptor, PrinterDriverApp* app, uint32_t current) override;
    void Bind(PrinterDriverApp* app, const void* field, wxWindow* control, ListenerFunction notify,
              BindingEventFunction changed, PDVCallbackData* binder) override;
    // The leading Auto item's text in the current language.
    void OnLeadingText(const wxString& text, PDVCallbackData* data);

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVTargetPaperSizeChoice);
};

// The tray choices: a choice under a name of their own.
class PDVInputSlotChoice : public PDVChoice {
public:
    PDVInputSlotChoice() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVInputSlotChoice);
};

// The custom page-size spin controls: width (dimension 1) and height (2).
class PDVCustomPageSizeSpin : public PDVSpinCtrl {
public:
    explicit PDVCustomPageSizeSpin(int dimension = 1) : dimension_(dimension) {}
    int GetDimension() const { return dimension_; }

private:
    int dimension_;
};

class PDVCustomPageSizeWidth : public PDVCustomPageSizeSpin {
public:
    PDVCustomPageSizeWidth() : PDVCustomPageSizeSpin(1) {}

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVCustomPageSizeWidth);
};

class PDVCustomPageSizeHeight : public PDVCustomPageSizeSpin {
public:
    PDVCustomPageSizeHeight() : PDVCustomPageSizeSpin(2) {}

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVCustomPageSizeHeight);
};

// Handlers (exposed for the tests).
void OnPageSizeChoiceNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value);
void OnTargetPaperChoiceNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value);
void OnPaperTextsChanged(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value);
void OnPageSizeChoiceChanged(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* data);
void OnTargetPaperChoiceChanged(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* data);
