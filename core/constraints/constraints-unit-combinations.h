// The finisher combinations the printer accepts, and the output trays each
// combination offers.
#pragma once

#include <cstdint>

#include "constraints/constraints-setters.h"

#pragma pack(push, 1)
// One accepted combination of the six finisher units; the folder counts as
// present (1) or absent (0), whatever its model. The paper feed units and
// the post inserter combine with anything.
struct PDInstallableOptionsCombination {
    uint32_t MultiHolePunch;
    uint32_t Stacker;
    uint8_t MultiFolder;
    uint32_t SaddleStitcher;
    uint32_t Stapler;
    uint32_t Binder;
};
#pragma pack(pop)

constexpr int kInstallableOptionsCombinationCount = 38;

// The accepted combinations; row 0 is the printer without any finisher.
extern const PDInstallableOptionsCombination sInstallableOptionsCombinations[kInstallableOptionsCombinationCount];

// The number of the six finisher fields of row that equal those of units
// (0 to 6).
int PDCombinationScore(const PDInstallableOptionsCombination& row, const PDInstallableOptions& units);

// The row whose six fields equal the finisher units, or -1 when no row does.
int PDFindInstallableOptionsCombination(const PDInstallableOptions& units);

// True when row offers output tray bin (an ePDLOutputBin value 1 to 11).
bool PDCombinationOffersOutputBin(int row, uint8_t bin);
