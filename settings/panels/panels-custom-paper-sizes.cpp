/*
 * Turns custom paper lengths, held in fine dialog units, into text in the unit the user picked,
 * and supplies a starting size and a check of new paper names. The unit number selects a format
 * row, which the caller passes on to the length, range and size functions.
 */
#include "settings/panels/panels-custom-paper-sizes.h"

#include <cstring>

#include "record/record-descriptors.h"
#include "settings/controls/controls-numbers.h"

namespace {

// Text ids of the unit names.
constexpr int32_t kTextMillimetre = 375;
constexpr int32_t kTextCentimetre = 538;
constexpr int32_t kTextInch = 376;
constexpr int32_t kTextPoint = 539;

// Micrometres per millimetre, the unit stored papers count.
constexpr unsigned long kMicrometresPerMm = 1000;

bool IsKnownUnit(int32_t unit) { return unit >= CustomPaperMillimetre && unit <= CustomPaperPoint; }

}  // namespace

const CustomPaperUnitFormat& GetCustomPaperUnitFormat(int32_t unit) {
    // A point is 25.4 / 72 mm; its count of dialog units is rounded, so a
    // point reads 1,764 units, not 1,763.
    static const CustomPaperUnitFormat formats[] = {
        {1, 1, 5000, 10},
        {2, 2, 50000, 100},
        {2, 3, 127000, 100},
        {0, 0, static_cast<uint32_t>(PDRound<unsigned long>(25.4 / 72.0 * kCustomPaperUnitsPerMm)), 1},
    };
    // Units count from 1 in the order of the rows; an unknown one gets the millimetre row,
    // matching the default of CustomPaperUnitTextId, so number and unit name agree.
    return formats[IsKnownUnit(unit) ? unit - 1 : 0];
}

int32_t CustomPaperUnitTextId(int32_t unit) {
    switch (unit) {
        case CustomPaperCentimetre:
            return kTextCentimetre;
        case CustomPaperInch:
            return kTextInch;
        case CustomPaperPoint:
            return kTextPoint;
        default:
            return kTextMillimetre;
    }
}

wxString FormatCustomPaperLength(uint32_t length, const CustomPaperUnitFormat& format) {
    // For example, 1,050,000 units become 210,000 micrometres; times 5 and divided by the
    // millimetre row's 5,000 that shows 210 mm. Anything finer than a micrometre is lost here.
    const unsigned long micrometres = PDConvertFactor(static_cast<unsigned long>(length),
                                                      kCustomPaperUnitsPerMm, kMicrometresPerMm);
    // Five dialog units to the micrometre.
    return FormatScaledNumber(static_cast<int32_t>(micrometres), 5, format.unitsPerShownUnit, format.minDecimals,
                              format.maxDecimals);
}

wxString FormatCustomPaperRange(uint32_t minimum, uint32_t maximum, const CustomPaperUnitFormat& format) {
    return wxString::Format(" [%s%s%s]", FormatCustomPaperLength(minimum, format), wxString(wxUniChar(0x2026)),
                            FormatCustomPaperLength(maximum, format));
}

wxString FormatCustomPaperSize(uint32_t width, uint32_t height, const CustomPaperUnitFormat& format) {
    return wxString::Format("(%s x %s)", FormatCustomPaperLength(width, format),
                            FormatCustomPaperLength(height, format));
}

PDExtent CustomPaperDefaultSize() {
    ePDLPageSize pageSize = PDGetDefaultPageSize(ePDLDefaultRequester_Core);
    // Keeps the starting size from being the custom entry itself.
    if (pageSize == ePDLPageSize_Custom) pageSize = static_cast<ePDLPageSize>(1);
    unsigned int width = 0, height = 0;
    PDGetPaperSizeExtensions(pageSize, width, height, kCustomPaperUnitsPerMm);
    return PDExtent{width, height};
}

bool IsCustomPaperNameAllowed(const wxString& name, const std::list<PDPageSizeData>& papers) {
    if (name.empty()) return false;
    for (const PDPageSizeData& paper : papers) {
        // The length is bounded because a name may fill its array without a terminator. The
        // comparison is case-sensitive.
        if (wxString::FromUTF8(paper.name, strnlen(paper.name, sizeof paper.name)) != name) continue;
        // A custom paper that did not come from the engine does not block its name, but the search
        // goes on, since a later entry still may.
        if (!paper.fromEngine && paper.pageSize == ePDLPageSize_Custom) continue;
        return false;
    }
    return true;
}
