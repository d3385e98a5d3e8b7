// Paper sizes, units and the geometry of the printed sheet.
//
// Every length is an unsigned 32-bit number of micrometres. Where a function
// takes a unit, the unit is its number of subdivisions per millimetre: 1 for
// millimetres, 10 for tenths of a millimetre, 1000 for micrometres. Standard
// papers are named by their ePDLPageSize index; ePDLPageSize_Custom (35)
// stands for a custom size that has no table row.
//
// Everything here is pure apart from the two locale defaults, which are
// worked out once per process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "record/record-descriptors.h"

struct PDCoreData;

// Who asks for a locale default. The answer is the same for every caller.
enum ePDLDefaultRequester : unsigned char {
    ePDLDefaultRequester_Core = 0,          // record defaults, constraint checks
    ePDLDefaultRequester_PlatformData = 1,  // reset of the print system's page setup
};

// The question put to PDGetMarginHint.
enum ePDLGetMarginType : unsigned char {
    ePDLGetMarginType_FullBleedCheck = 0,  // may the record keep its full-bleed choice
    ePDLGetMarginType_PrinterOutput = 1,   // is full bleed written for the printer
};

// A width and a height, in the unit the function producing it names.
struct PDExtent {
    uint32_t width;
    uint32_t height;
};

// Size in bytes of PDFinalPageSize::name, terminator included.
constexpr std::size_t kPDFinalPageSizeNameSize = 128;

// The sheet that will really be printed.
struct PDFinalPageSize {
    uint32_t pageSize = ePDLPageSize_Custom;   // standard size it (nearly) equals, 35 for none
    uint32_t width = 0;                        // micrometres
    uint32_t height = 0;                       // micrometres
    char name[kPDFinalPageSizeNameSize] = {};  // custom paper's UTF-8 name, else empty
    uint32_t feedDirection = 0;                // 0 not worked out, else 1 or 2
    uint32_t orientation = 2;                  // 0 portrait, 1 landscape, 2 not worked out
};

// ---- Unit conversion and rounding -------------------------------------------

// Converts value from a unit of from subdivisions to one of to subdivisions:
// value * to / from, computed in 64 bits. Toward a finer unit the result
// truncates; toward a coarser one it rounds half up. Returns the low 32 bits
// of the quotient. from must not be 0.
unsigned long PDConvertFactor(unsigned long value, unsigned long from, unsigned long to);

// Signed form of the conversion above: toward a coarser unit it rounds half
// away from zero (-1500 um gives -2 mm). Returns the low 32 bits of the
// quotient as a signed number. from must not be 0.
long PDConvertFactor(long value, unsigned long from, unsigned long to);

// Rounds x to a whole number. Only the specialisation below exists.
template <class T>
T PDRound(double x) = delete;

// Rounds x half up and saturates into 0 ... 4294967295; negative x (and a
// value that is not a number) gives 0.
template <>
unsigned long PDRound<unsigned long>(double x);

// ---- Table lookups and limits -----------------------------------------------

// Width and height of the standard size pageSize in unit, the width being
// the shorter side. Returns true; for a size without a table row (the custom
// size and anything beyond the list) returns false and leaves both untouched.
bool PDGetPaperSizeExtensions(ePDLPageSize pageSize, unsigned int& width, unsigned int& height,
                              unsigned long unit);

// Feeding direction the printer allows for pageSize (0, 1 or 2); 2 for the
// custom size, 0 for a value without a table row.
uint32_t PDGetAllowedFeedingDirection(ePDLPageSize pageSize);

// The smallest custom paper, 95 mm x 133 mm, in unit.
PDExtent PDGetMinimumCustomPaperSize(unsigned long unit);

// The largest custom paper, 324 mm x 463.2 mm, in unit.
PDExtent PDGetMaximumCustomPaperSize(unsigned long unit);

// The largest printable area in dots at horizontalDpi x verticalDpi dots per
// inch (14833 x 21883 at 1200 dpi, 7417 x 10942 at 600 dpi).
PDExtent PDGetMaximumImagableArea(unsigned long horizontalDpi, unsigned long verticalDpi);

// ---- Classification and mapping ---------------------------------------------

// True for the wide sizes JVA3W ... JVStatementW (20 ... 30).
bool PDIsWidePaper(ePDLPageSize pageSize);

// True for the tab-sheet sizes JVA4Tab and JVLetterTab (31, 32).
bool PDIsTabPaper(ePDLPageSize pageSize);

// Paper region of pageSize: 2 for the ISO sizes, their wide forms and
// JVA4Tab; 1 for the inch sizes, their wide forms and JVLetterTab; 0 for
// Postcard, 8K, 16K, the custom size and anything else.
uint32_t PDGetPaperRegion(ePDLPageSize pageSize);

// Target paper size that stands for pageSize (index + 1); the custom target
// (36) for the custom size and anything beyond the list.
ePDLTargetPaperSize PDPageSizeToTargetPaperSize(ePDLPageSize pageSize);

// Page size that target stands for (target - 1); the custom size (35) for
// Auto, the custom target and anything beyond the list.
ePDLPageSize PDTargetPaperSizeToPageSize(ePDLTargetPaperSize target);

// Wide form of pageSize (A4, SRA4, JVA4W and JVA4Tab give JVA4W); 35 for a
// size that has none.
ePDLPageSize PDPageSizeToWidePageSize(ePDLPageSize pageSize);

// Base form of pageSize (JVA4W, SRA4 and JVA4Tab give A4); 35 for a size
// that has none.
ePDLPageSize PDWidePageSizeToPageSize(ePDLPageSize pageSize);

// Wide form of pageSize when wide is true, else its base form; 35 for a size
// that has none.
ePDLPageSize PDPageSizeToWidePageSize(ePDLPageSize pageSize, bool wide);

// Page size of a tab-sheet size: JVA4Tab gives 31, JVLetterTab 32, anything
// else 35. Serves both tab sets, whose lists are one type.
ePDLPageSize PDTabPageSizeToPageSize(ePDLTabPageSize tabPageSize);

// Whether pageSize scaled to target may be printed full bleed, for the
// question kind: 1 when it must be, 2 when it cannot be, 0 when the
// full-bleed setting decides.
uint32_t PDGetMarginHint(ePDLPageSize pageSize, ePDLTargetPaperSize target, ePDLGetMarginType kind);

// Orientation of the printed sheet: layout None with 1, 4, 9 or 16 pages per
// sheet keeps orientation; any other layout, and 2, 6 or 8 pages per sheet,
// turn the sheet (Port gives Land, anything else Port).
ePDLOrientation PDGetFinalOrientation(ePDLLayout layout, ePDLNUpCount pagesPerSheet,
                                      ePDLOrientation orientation);

// The sheet printed for a page of pageSize (custom extent customWidth x
// customHeight um, name pageSizeName, may be null), scaled to target (custom
// extent targetWidth x targetHeight um, name targetName, may be null), laid
// out by layout and pagesPerSheet in orientation with binding side binding.
// A sheet within a twenty-fourth of an inch of a standard size takes that
// size; a custom target never does.
PDFinalPageSize PDGetFinalPageSize(ePDLPageSize pageSize, unsigned int customWidth, unsigned int customHeight,
                                   const char* pageSizeName, ePDLTargetPaperSize target,
                                   unsigned int targetWidth, unsigned int targetHeight,
                                   const char* targetName, ePDLLayout layout, ePDLNUpCount pagesPerSheet,
                                   ePDLOrientation orientation, ePDLBinding binding);

// The sheet printed for the settings in record: the function above with the
// record's page size, custom size and name, target paper size, custom target
// size and name, layout, pages per sheet, orientation and binding side.
PDFinalPageSize PDGetFinalPageSize(const PDCoreData& record);

// ---- Locale defaults --------------------------------------------------------

// Measuring unit of a measurement system's name: Metric for exactly
// "Metric" (case-sensitive), Imperial for any other text.
ePDLMeasureUnit PDMeasuringUnitFor(const std::string& measurementSystem);

// Default page size of a measuring unit: Letter for Imperial, else A4.
ePDLPageSize PDPageSizeForMeasuringUnit(ePDLMeasureUnit unit);

// Measuring unit of the user's locale, worked out on the first call and kept
// for the life of the process. requester does not change the answer.
ePDLMeasureUnit PDGetDefaultMeasuringUnit(ePDLDefaultRequester requester);

// Default page size of the user's locale (Letter for Imperial, else A4),
// worked out on the first call and kept. requester does not change it.
ePDLPageSize PDGetDefaultPageSize(ePDLDefaultRequester requester);
