// What the custom-paper dialog decides, without a display: its length unit
// (1/5,000 mm), the four units a user can read lengths in, the texts of a
// length, a range and a size in one of them, and whether a name may be
// given to a new custom paper.
#pragma once

#include <cstdint>
#include <list>

#include <wx/string.h>

#include "constraints/constraints-page-setup.h"
#include "record/record-paper.h"

// Dialog units per millimetre: every length of the dialog counts 0.2 um.
constexpr uint32_t kCustomPaperUnitsPerMm = 5000;

// The unit the lengths are shown in.
enum CustomPaperUnit : int32_t {
    CustomPaperMillimetre = 1,
    CustomPaperCentimetre = 2,
    CustomPaperInch = 3,
    CustomPaperPoint = 4,
};

// How lengths read in one unit: decimals, dialog units per shown unit, and
// steps per shown unit (one arrow click is a shown unit / steps).
struct CustomPaperUnitFormat {
    uint32_t minDecimals;
    uint32_t maxDecimals;
    uint32_t unitsPerShownUnit;
    uint32_t stepsPerShownUnit;
};

// The format of unit; a value outside 1 ... 4 reads as millimetres.
const CustomPaperUnitFormat& GetCustomPaperUnitFormat(int32_t unit);

// The text id of unit's name ("mm", "cm", "Inch", "pt"); a value outside
// 1 ... 4 gives the millimetre text.
int32_t CustomPaperUnitTextId(int32_t unit);

// length (dialog units) in the format's unit, through micrometres, so the
// text is that of the micrometres a stored paper will have.
wxString FormatCustomPaperLength(uint32_t length, const CustomPaperUnitFormat& format);

// " [minimum…maximum]", the two lengths in the format's unit.
wxString FormatCustomPaperRange(uint32_t minimum, uint32_t maximum, const CustomPaperUnitFormat& format);

// "(width x height)" in the format's unit.
wxString FormatCustomPaperSize(uint32_t width, uint32_t height, const CustomPaperUnitFormat& format);

// The default page size of the user's locale in dialog units (a custom
// default counts as the first standard size).
PDExtent CustomPaperDefaultSize();

// Whether a new custom paper may be called name: not empty, and not the
// exact (case-sensitive) name of a paper of papers other than the user's own
// custom sizes, since a standard size's name must keep meaning that size and
// a printer's paper belongs to the printer. The user's custom paper of that
// name is replaced.
bool IsCustomPaperNameAllowed(const wxString& name, const std::list<PDPageSizeData>& papers);
