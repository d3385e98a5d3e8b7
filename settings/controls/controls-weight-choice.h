// PDVWeightChoice: the media-weight choice of the paper trays. Its items
// read as weight classes in the application's weight unit (g/m2, kg or lb)
// and are re-texted at once when the user picks another unit.
#pragma once

#include "settings/controls/controls-choice.h"

class PDVWeightChoice : public PDVChoice {
public:
    PDVWeightChoice() = default;
    ~PDVWeightChoice() override = default;

    // As the base, with every item's text in the application's weight unit,
    // and a listener that re-texts the items when that unit changes.
    int FillItems(const PDLFeature& descriptor, PrinterDriverApp* app, uint32_t current) override;

    // Weight-unit listener: on a change, every item (removed ones included)
    // takes the text of the new unit.
    void OnWeightUnitChanged(PDVCallbackData* data, uint32_t bits, uint32_t value);

private:
    // Registers the texts of every value of descriptor in the current
    // weight unit; with deliverNow the items show them at once.
    void RegisterWeightTexts(const PDLFeature& descriptor, PrinterDriverApp& app, bool deliverNow);

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVWeightChoice);
};
