// What the tab settings page computes without a window: the heights of the
// tab sheets, the range a set's tab height may take between the two spaces,
// the default height that follows a change of sheet, and the steps of the
// font size control. Lengths are in the unit given (subdivisions of a
// millimetre), font sizes in the scale given (subdivisions of a point).
#pragma once

#include "record/record-descriptors.h"

// The printable height of tab sheet pageSize (297.0 mm for A4 Tab, 279.4 mm
// for Letter Tab), and the tab height a set starts with on it (40.3 mm,
// 34.3 mm); 0 for any other page size.
unsigned long GetTabPageHeight(ePDLPageSize pageSize, unsigned long unit);
unsigned long GetDefaultTabHeight(ePDLPageSize pageSize, unsigned long unit);

// The tab heights that fit: between the spaces above and below on the
// sheet, never above the sheet's printable height; a single tab (or none)
// takes exactly the room left, more tabs at least minimumHeight.
struct TabHeightRange {
    long minimum = 0;
    long maximum = 0;
};

// False, leaving range alone, when the sheet's size is unknown or the two
// spaces leave no room.
bool ComputeTabHeightRange(ePDLPageSize pageSize, unsigned long unit, long above, long below, unsigned tabCount,
                           long minimumHeight, TabHeightRange& range);

// height brought into range: first down to the maximum, then up to the
// minimum.
long ClampTabHeight(long height, const TabHeightRange& range);

// A height still at the other sheet's default (compared in tenths of a
// millimetre) takes the new sheet's default: true with it in newHeight.
// A height the user changed stays (false).
bool TabHeightForNewSheet(unsigned long height, ePDLPageSize newPageSize, unsigned long unit,
                          unsigned long& newHeight);

// How a font size control steps from value: half points below 8 pt, whole
// points above, landing on 8 pt from either side. The control's step is
// its scale divided by a divisor.
struct FontSizeSteps {
    int upDivisor;
    int downDivisor;
    int minDecimals;
    int maxDecimals;
};
FontSizeSteps GetFontSizeSteps(long value, long scale);
