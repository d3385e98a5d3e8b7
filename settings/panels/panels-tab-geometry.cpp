/*
 * Works out tab heights and font steps from plain numbers and holds no state. The sheet table
 * gives the page and default heights, converted from tenths to the caller's unit. The height range
 * starts from the sheet's own size and is capped by the table, and clamping then works on that
 * range.
 */
#include "settings/panels/panels-tab-geometry.h"

#include <algorithm>

#include "record/record-paper.h"

namespace {

// Heights in tenths of a millimetre, of A4 Tab and Letter Tab.
struct TabSheetHeights {
    unsigned long page;
    unsigned long defaultTab;
};

bool FindTabSheet(ePDLPageSize pageSize, TabSheetHeights& heights) {
    if (!PDIsTabPaper(pageSize)) return false;
    heights = pageSize == ePDLPageSize_JVA4Tab ? TabSheetHeights{2970, 403} : TabSheetHeights{2794, 343};
    return true;
}

}  // namespace

unsigned long GetTabPageHeight(ePDLPageSize pageSize, unsigned long unit) {
    TabSheetHeights heights{};
    return FindTabSheet(pageSize, heights) ? PDConvertFactor(heights.page, 10ul, unit) : 0;
}

unsigned long GetDefaultTabHeight(ePDLPageSize pageSize, unsigned long unit) {
    TabSheetHeights heights{};
    return FindTabSheet(pageSize, heights) ? PDConvertFactor(heights.defaultTab, 10ul, unit) : 0;
}

bool ComputeTabHeightRange(ePDLPageSize pageSize, unsigned long unit, long above, long below, unsigned tabCount,
                           long minimumHeight, TabHeightRange& range) {
    const long limit = static_cast<long>(GetTabPageHeight(pageSize, unit));
    unsigned int width = 0, sheet = 0;
    if (!PDGetPaperSizeExtensions(pageSize, width, sheet, unit)) return false;
    const long height = static_cast<long>(sheet);
    if (above + below >= height) return false;

    const long available = height - above - below;
    range.maximum = std::min(available, limit);
    range.minimum = tabCount <= 1 ? available : minimumHeight;
    // The minimum wins over the cap: for a sheet outside the table the limit is 0, so a room of
    // 2770 with one tab gives 2770 to 2770, not an inverted range.
    if (range.minimum > range.maximum) range.maximum = range.minimum;
    return true;
}

long ClampTabHeight(long height, const TabHeightRange& range) {
    return std::max(std::min(height, range.maximum), range.minimum);
}

bool TabHeightForNewSheet(unsigned long height, ePDLPageSize newPageSize, unsigned long unit,
                          unsigned long& newHeight) {
    const unsigned long tenths = PDConvertFactor(height, unit, 10ul);
    const ePDLPageSize other = newPageSize == ePDLPageSize_JVA4Tab ? ePDLPageSize_JVLetterTab : ePDLPageSize_JVA4Tab;
    const unsigned long sheetDefault = GetDefaultTabHeight(newPageSize, unit);
    // Letter Tab chosen at unit 10 with height 403: the A4 default matches, so the new height is
    // 343; a height of 410 gives false.
    if (tenths != GetDefaultTabHeight(other, 10) || sheetDefault == 0) return false;
    newHeight = sheetDefault;
    return true;
}

FontSizeSteps GetFontSizeSteps(long value, long scale) {
    const long eight = 8 * scale;
    // Equality is settled first, so neither division below meets zero. At scale 10, 85 steps down
    // by 10 / 2 = 5 to 80, and 78 steps up by 10 / 5 = 2 to 80.
    if (value == eight) return {1, 2, 0, 1};
    if (value > eight) return {1, static_cast<int>(std::max(1L, scale / (value - eight))), 0, 1};
    return {static_cast<int>(std::max(2L, scale / (eight - value))), 2, 1, 1};
}
