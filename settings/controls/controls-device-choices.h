// Choices of what only the printer knows: the paper names of its trays and
// its tone curves. After the descriptor's own entries ("None", "Off") each
// holds one item per entry of the application's device list, and follows
// that list (and, for paper names, the language and the weight unit, which
// change their descriptions). A paper name's description (type, weight,
// colour, punching) is its item's help text and the choice's tool tip.
#pragma once

#include "settings/controls/controls-choice.h"
#include "settings/device/device-queries.h"

// What a device choice's listeners carry.
class ChoiceRefreshData : public PDVCallbackData {
public:
    ChoiceRefreshData(PrinterDriverApp* owner, const PDLFeature* feature) : app(owner), descriptor(feature) {}
    PDVCallbackData* Clone() const override { return new ChoiceRefreshData(*this); }
    PrinterDriverApp* app;
    const PDLFeature* descriptor;
};

// Up to four lines "title: value" (type, weight in the application's weight
// unit, colour, punching), each only when its value is in range; empty
// without paper or application.
wxString FormatPaperNameDescription(const DevicePaperName* paper, PrinterDriverApp* app);

// Appends the shown entries of papers and selects the item of current; when
// no item holds it, selects item 0 with the selection event, so the setting
// becomes the first entry.
void FillPaperNameChoice(PDVChoice* choice, const std::vector<DevicePaperName>& papers, const char* current,
                         PrinterDriverApp* app);
void FillToneCurveChoice(PDVChoice* choice, const std::vector<ToneCurveName>& curves, const char* current);

// Registers the refresh listeners of choice for field and fills it.
void BindPaperNameChoice(PrinterDriverApp* app, PDVChoice* choice, const void* field, const PDLFeature* descriptor,
                         const char* current);
void BindToneCurveChoice(PrinterDriverApp* app, PDVChoice* choice, const void* field, const PDLFeature* descriptor,
                         const char* current);

void OnPaperNamesChanged(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value);
void OnToneCurvesChanged(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value);
