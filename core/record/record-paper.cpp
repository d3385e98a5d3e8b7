// Paper sizes, units and the geometry of the printed sheet.
#include "record/record-paper.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "record/record-layout.h"
#include "record/record-system.h"
#include "record/record-utf8.h"

namespace {

// Local types and constants

// One standard paper: its page-size index, the feeding direction the
// printer allows for it, and its extent in micrometres, width the shorter side.
struct PaperRow {
    uint32_t pageSize;
    uint32_t feedDirection;
    uint32_t width;
    uint32_t height;
};

// The standard papers. Searches take the first hit, so the row order is part
// of the behaviour: SRA4 precedes SRA3, JVTabloidExtraW follows TabloidExtra,
// and 9x11 precedes JVLetterTab, which lies equally near some custom sheets.
constexpr PaperRow kPaperTable[] = {
    {ePDLPageSize_A3, 1, 297000, 420000},
    {ePDLPageSize_A4, 0, 210000, 297000},
    {ePDLPageSize_A5, 2, 148000, 210000},
    {ePDLPageSize_B4, 1, 257000, 364000},
    {ePDLPageSize_B5, 0, 182000, 257000},
    {ePDLPageSize_ISOB4, 1, 250000, 353000},
    {ePDLPageSize_ISOB5, 0, 176000, 250000},
    {ePDLPageSize_SRA4, 1, 225000, 320000},
    {ePDLPageSize_SRA3, 1, 320000, 450000},
    {ePDLPageSize_TabloidExtra, 1, 304800, 457200},
    {ePDLPageSize_JVTabloidExtraW, 1, 309880, 462280},
    {ePDLPageSize_Tabloid, 1, 279400, 431800},
    {ePDLPageSize_9x11, 2, 228600, 279400},
    {ePDLPageSize_Legal, 1, 215900, 355600},
    {ePDLPageSize_8x13, 1, 203200, 330200},
    {ePDLPageSize_FanFoldGermanLegal, 1, 215900, 330200},
    {ePDLPageSize_825x13, 1, 209550, 330200},
    {ePDLPageSize_8125x1325, 1, 206375, 336550},
    {ePDLPageSize_Letter, 0, 215900, 279400},
    {ePDLPageSize_Statement, 2, 139700, 215900},
    {ePDLPageSize_Postcard, 1, 100000, 148000},
    {ePDLPageSize_JVA3W, 1, 302080, 425080},
    {ePDLPageSize_JVA4W, 0, 215080, 302080},
    {ePDLPageSize_JVA5W, 2, 153080, 215080},
    {ePDLPageSize_JVB4W, 1, 262080, 369080},
    {ePDLPageSize_JVB5W, 0, 187080, 262080},
    {ePDLPageSize_JVISOB4W, 1, 255080, 358080},
    {ePDLPageSize_JVISOB5W, 0, 181080, 255080},
    {ePDLPageSize_JVTabloidW, 1, 284480, 436880},
    {ePDLPageSize_JVLetterW, 0, 220980, 284480},
    {ePDLPageSize_JVStatementW, 2, 144780, 220980},
    {ePDLPageSize_JVA4Tab, 2, 222500, 297000},
    {ePDLPageSize_JVLetterTab, 2, 228400, 279400},
    {ePDLPageSize_8K, 1, 270000, 390000},
    {ePDLPageSize_16K, 0, 195000, 270000},
};
static_assert(std::size(kPaperTable) == ePDLPageSize_Count, "one row per standard page size");

// A size, the base size it belongs to and that base size's wide form.
struct SizeFamily {
    ePDLPageSize size;
    ePDLPageSize base;
    ePDLPageSize wide;
};

// Every size that has a base or wide form.
constexpr SizeFamily kSizeFamilies[] = {
    {ePDLPageSize_A3, ePDLPageSize_A3, ePDLPageSize_JVA3W},
    {ePDLPageSize_SRA3, ePDLPageSize_A3, ePDLPageSize_JVA3W},
    {ePDLPageSize_JVA3W, ePDLPageSize_A3, ePDLPageSize_JVA3W},
    {ePDLPageSize_A4, ePDLPageSize_A4, ePDLPageSize_JVA4W},
    {ePDLPageSize_SRA4, ePDLPageSize_A4, ePDLPageSize_JVA4W},
    {ePDLPageSize_JVA4W, ePDLPageSize_A4, ePDLPageSize_JVA4W},
    {ePDLPageSize_JVA4Tab, ePDLPageSize_A4, ePDLPageSize_JVA4W},
    {ePDLPageSize_A5, ePDLPageSize_A5, ePDLPageSize_JVA5W},
    {ePDLPageSize_JVA5W, ePDLPageSize_A5, ePDLPageSize_JVA5W},
    {ePDLPageSize_B4, ePDLPageSize_B4, ePDLPageSize_JVB4W},
    {ePDLPageSize_JVB4W, ePDLPageSize_B4, ePDLPageSize_JVB4W},
    {ePDLPageSize_B5, ePDLPageSize_B5, ePDLPageSize_JVB5W},
    {ePDLPageSize_JVB5W, ePDLPageSize_B5, ePDLPageSize_JVB5W},
    {ePDLPageSize_ISOB4, ePDLPageSize_ISOB4, ePDLPageSize_JVISOB4W},
    {ePDLPageSize_JVISOB4W, ePDLPageSize_ISOB4, ePDLPageSize_JVISOB4W},
    {ePDLPageSize_ISOB5, ePDLPageSize_ISOB5, ePDLPageSize_JVISOB5W},
    {ePDLPageSize_JVISOB5W, ePDLPageSize_ISOB5, ePDLPageSize_JVISOB5W},
    {ePDLPageSize_TabloidExtra, ePDLPageSize_TabloidExtra, ePDLPageSize_JVTabloidExtraW},
    {ePDLPageSize_JVTabloidExtraW, ePDLPageSize_TabloidExtra, ePDLPageSize_JVTabloidExtraW},
    {ePDLPageSize_Tabloid, ePDLPageSize_Tabloid, ePDLPageSize_JVTabloidW},
    {ePDLPageSize_JVTabloidW, ePDLPageSize_Tabloid, ePDLPageSize_JVTabloidW},
    {ePDLPageSize_Letter, ePDLPageSize_Letter, ePDLPageSize_JVLetterW},
    {ePDLPageSize_JVLetterW, ePDLPageSize_Letter, ePDLPageSize_JVLetterW},
    {ePDLPageSize_JVLetterTab, ePDLPageSize_Letter, ePDLPageSize_JVLetterW},
    {ePDLPageSize_Statement, ePDLPageSize_Statement, ePDLPageSize_JVStatementW},
    {ePDLPageSize_JVStatementW, ePDLPageSize_Statement, ePDLPageSize_JVStatementW},
};

// The unit argument that means micrometres.
constexpr unsigned long kMicrometres = 1000;

// Margin a wide size adds to its base size in width and in height (0.2 in).
constexpr uint32_t kWideAllowance = 5080;

// Answers of PDGetMarginHint.
constexpr uint32_t kMarginFree = 0;
constexpr uint32_t kMarginFullBleed = 1;
constexpr uint32_t kMarginNoFullBleed = 2;

// Paper regions.
constexpr uint32_t kRegionOther = 0;
constexpr uint32_t kRegionInch = 1;
constexpr uint32_t kRegionIso = 2;

// Local helpers

// The table row of pageSize, or null when it has none.
const PaperRow* FindRow(uint32_t pageSize) {
    for (const auto& row : kPaperTable) {
        if (row.pageSize == pageSize) {
            return &row;
        }
    }
    return nullptr;
}

// The family entry of pageSize, or null when it has none.
const SizeFamily* FindFamily(ePDLPageSize pageSize) {
    for (const auto& family : kSizeFamilies) {
        if (family.size == pageSize) {
            return &family;
        }
    }
    return nullptr;
}

// True when a and b lie at most tolerance apart.
bool IsNear(uint32_t a, uint32_t b, uint32_t tolerance) { return (a > b ? a - b : b - a) <= tolerance; }

// Feed direction of a sheet in the final orientation with the binding side:
// 1 for landscape bound left or right and for portrait bound at the top, 2
// for the other two; 0 when the orientation or the binding is not one of these.
uint32_t FeedDirection(uint32_t orientation, ePDLBinding binding) {
    if (orientation > ePDLOrientation_Land || binding > ePDLBinding_Top) {
        return 0;
    }
    const bool landscape = orientation == ePDLOrientation_Land;
    const bool topBound = binding == ePDLBinding_Top;
    return landscape != topBound ? 1 : 2;
}

// Extent of the sheet before any table search: the target paper when there
// is one, else the page, or two pages side by side on a sheet turned by a
// quarter turn. Two wide pages keep the wide allowance once.
PDExtent SheetExtent(ePDLPageSize pageSize, PDExtent page, ePDLTargetPaperSize target, PDExtent targetPaper,
                     ePDLLayout layout) {
    if (target != ePDLTargetPaperSize_Auto) {
        return targetPaper;
    }
    if (layout == ePDLLayout_None) {
        return page;
    }
    if (PDIsWidePaper(pageSize)) {
        return {page.height, 2 * (page.width - kWideAllowance) + kWideAllowance};
    }
    return {page.height, 2 * page.width};
}

// The first row whose extent equals the sheet's in either orientation, or null.
const PaperRow* ExactRow(PDExtent sheet) {
    for (const auto& row : kPaperTable) {
        const bool upright = row.width == sheet.width && row.height == sheet.height;
        const bool turned = row.width == sheet.height && row.height == sheet.width;
        if (upright || turned) {
            return &row;
        }
    }
    return nullptr;
}

// The row nearest the sheet among the rows of the reference size's kind
// (wide or not): within a twenty-fourth of an inch on both sides in either
// orientation, and with the least difference in area; the earlier row wins
// a tie. Null when no row is near enough.
const PaperRow* NearestRow(PDExtent sheet, ePDLPageSize reference) {
    const auto tolerance = static_cast<uint32_t>(PDRound<unsigned long>(25400.0 / 24.0));
    const bool wideOnly = PDIsWidePaper(reference);
    const uint64_t sheetArea = uint64_t{sheet.width} * sheet.height;

    const PaperRow* best = nullptr;
    uint64_t bestDifference = 0;
    for (const auto& row : kPaperTable) {
        // Only rows of the reference's kind take part
        if (PDIsWidePaper(static_cast<ePDLPageSize>(row.pageSize)) != wideOnly) {
            continue;
        }

        // Near in either orientation
        const bool upright =
            IsNear(row.width, sheet.width, tolerance) && IsNear(row.height, sheet.height, tolerance);
        const bool turned =
            IsNear(row.width, sheet.height, tolerance) && IsNear(row.height, sheet.width, tolerance);
        if (!upright && !turned) {
            continue;
        }

        // Keep the least difference in area; a tie keeps the earlier row
        const uint64_t rowArea = uint64_t{row.width} * row.height;
        const uint64_t difference = rowArea > sheetArea ? rowArea - sheetArea : sheetArea - rowArea;
        if (best == nullptr || difference < bestDifference) {
            best = &row;
            bestDifference = difference;
        }
    }
    return best;
}

// The text of a fixed record field of size bytes, up to its first zero byte
// and never beyond the field.
std::string FieldText(const char* field, std::size_t size) {
    return std::string(field, ::strnlen(field, size));
}

}  // namespace

// ---- Unit conversion and rounding -------------------------------------------

unsigned long PDConvertFactor(unsigned long value, unsigned long from, unsigned long to) {
    uint64_t product = uint64_t{value} * to;
    if (from > to) {
        product += from / 2;
    }
    return static_cast<uint32_t>(product / from);
}

long PDConvertFactor(long value, unsigned long from, unsigned long to) {
    const auto divisor = static_cast<int64_t>(from);
    int64_t product = int64_t{value} * static_cast<int64_t>(to);
    if (from > to) {
        product += value >= 0 ? divisor / 2 : -(divisor / 2);
    }
    return static_cast<int32_t>(product / divisor);
}

template <>
unsigned long PDRound<unsigned long>(double x) {
    constexpr double kLargest = 4294967295.0;
    if (!(x >= 0.0)) {
        return 0;
    }
    const double rounded = std::floor(x + 0.5);
    return rounded >= kLargest ? 4294967295ul : static_cast<unsigned long>(rounded);
}

// ---- Table lookups and limits -----------------------------------------------

bool PDGetPaperSizeExtensions(ePDLPageSize pageSize, unsigned int& width, unsigned int& height,
                              unsigned long unit) {
    const PaperRow* row = FindRow(pageSize);
    if (row == nullptr) {
        return false;
    }
    const unsigned long rowWidth = row->width;
    const unsigned long rowHeight = row->height;
    width = static_cast<unsigned int>(PDConvertFactor(rowWidth, kMicrometres, unit));
    height = static_cast<unsigned int>(PDConvertFactor(rowHeight, kMicrometres, unit));
    return true;
}

uint32_t PDGetAllowedFeedingDirection(ePDLPageSize pageSize) {
    if (pageSize == ePDLPageSize_Custom) {
        return 2;
    }
    const PaperRow* row = FindRow(pageSize);
    return row != nullptr ? row->feedDirection : 0;
}

PDExtent PDGetMinimumCustomPaperSize(unsigned long unit) {
    return {static_cast<uint32_t>(PDConvertFactor(95L, 1ul, unit)),
            static_cast<uint32_t>(PDConvertFactor(133ul, 1ul, unit))};
}

PDExtent PDGetMaximumCustomPaperSize(unsigned long unit) {
    return {static_cast<uint32_t>(PDConvertFactor(324ul, 1ul, unit)),
            static_cast<uint32_t>(PDConvertFactor(4632ul, 10ul, unit))};
}

PDExtent PDGetMaximumImagableArea(unsigned long horizontalDpi, unsigned long verticalDpi) {
    const auto horizontal = static_cast<uint32_t>(horizontalDpi);
    const auto vertical = static_cast<uint32_t>(verticalDpi);
    return {(horizontal * 14833u + 600u) / 1200u, (vertical * 21883u + 600u) / 1200u};
}

// ---- Classification and mapping ---------------------------------------------

bool PDIsWidePaper(ePDLPageSize pageSize) {
    return pageSize >= ePDLPageSize_JVA3W && pageSize <= ePDLPageSize_JVStatementW;
}

bool PDIsTabPaper(ePDLPageSize pageSize) {
    return pageSize == ePDLPageSize_JVA4Tab || pageSize == ePDLPageSize_JVLetterTab;
}

uint32_t PDGetPaperRegion(ePDLPageSize pageSize) {
    if (pageSize <= ePDLPageSize_SRA4 ||
        (pageSize >= ePDLPageSize_JVA3W && pageSize <= ePDLPageSize_JVISOB5W) ||
        pageSize == ePDLPageSize_JVA4Tab) {
        return kRegionIso;
    }
    if ((pageSize >= ePDLPageSize_TabloidExtra && pageSize <= ePDLPageSize_Statement) ||
        (pageSize >= ePDLPageSize_JVTabloidExtraW && pageSize <= ePDLPageSize_JVStatementW) ||
        pageSize == ePDLPageSize_JVLetterTab) {
        return kRegionInch;
    }
    return kRegionOther;
}

ePDLTargetPaperSize PDPageSizeToTargetPaperSize(ePDLPageSize pageSize) {
    if (pageSize >= ePDLPageSize_Count) {
        return static_cast<ePDLTargetPaperSize>(ePDLTargetPaperSize_Custom);
    }
    return static_cast<ePDLTargetPaperSize>(pageSize + 1);
}

ePDLPageSize PDTargetPaperSizeToPageSize(ePDLTargetPaperSize target) {
    if (target == ePDLTargetPaperSize_Auto || target >= ePDLTargetPaperSize_Count) {
        return static_cast<ePDLPageSize>(ePDLPageSize_Custom);
    }
    return static_cast<ePDLPageSize>(target - 1);
}

ePDLPageSize PDPageSizeToWidePageSize(ePDLPageSize pageSize) {
    return PDPageSizeToWidePageSize(pageSize, true);
}

ePDLPageSize PDWidePageSizeToPageSize(ePDLPageSize pageSize) {
    return PDPageSizeToWidePageSize(pageSize, false);
}

ePDLPageSize PDPageSizeToWidePageSize(ePDLPageSize pageSize, bool wide) {
    const SizeFamily* family = FindFamily(pageSize);
    if (family == nullptr) {
        return static_cast<ePDLPageSize>(ePDLPageSize_Custom);
    }
    return wide ? family->wide : family->base;
}

ePDLPageSize PDTabPageSizeToPageSize(ePDLTabPageSize tabPageSize) {
    switch (tabPageSize) {
        case ePDLTabPageSize_JVA4Tab:
            return ePDLPageSize_JVA4Tab;
        case ePDLTabPageSize_JVLetterTab:
            return ePDLPageSize_JVLetterTab;
        default:
            return static_cast<ePDLPageSize>(ePDLPageSize_Custom);
    }
}

uint32_t PDGetMarginHint(ePDLPageSize pageSize, ePDLTargetPaperSize target, ePDLGetMarginType kind) {
    // Unscaled page: SRA3 and the wide sizes have no room to bleed, the tab
    // and custom sizes are printed to the edge
    if (target == ePDLTargetPaperSize_Auto) {
        if (pageSize == ePDLPageSize_SRA3) {
            return kMarginNoFullBleed;
        }
        if (PDIsTabPaper(pageSize) || pageSize == ePDLPageSize_Custom) {
            return kMarginFullBleed;
        }
        return PDIsWidePaper(pageSize) ? kMarginNoFullBleed : kMarginFree;
    }

    // Scaled to SRA3, or to a wide, tab or custom target
    if (target == ePDLTargetPaperSize_SRA3) {
        return kMarginNoFullBleed;
    }
    const ePDLPageSize targetPage = PDTargetPaperSizeToPageSize(target);
    if (PDIsWidePaper(targetPage)) {
        return PDIsWidePaper(pageSize) ? kMarginNoFullBleed : kMarginFullBleed;
    }
    if (PDIsTabPaper(targetPage) || target == ePDLTargetPaperSize_Custom) {
        return kMarginFullBleed;
    }

    // A wide page scaled to a plain standard target
    if (!PDIsWidePaper(pageSize)) {
        return kMarginFree;
    }
    switch (kind) {
        case ePDLGetMarginType_FullBleedCheck:
            return kMarginNoFullBleed;
        case ePDLGetMarginType_PrinterOutput:
            return kMarginFullBleed;
        default:
            return kMarginFree;
    }
}

ePDLOrientation PDGetFinalOrientation(ePDLLayout layout, ePDLNUpCount pagesPerSheet,
                                      ePDLOrientation orientation) {
    const bool turnsSheet =
        pagesPerSheet == ePDLNUpCount_2 || pagesPerSheet == ePDLNUpCount_6 || pagesPerSheet == ePDLNUpCount_8;
    if (layout == ePDLLayout_None && !turnsSheet) {
        return orientation;
    }
    return orientation == ePDLOrientation_Port ? ePDLOrientation_Land : ePDLOrientation_Port;
}

PDFinalPageSize PDGetFinalPageSize(ePDLPageSize pageSize, unsigned int customWidth, unsigned int customHeight,
                                   const char* pageSizeName, ePDLTargetPaperSize target,
                                   unsigned int targetWidth, unsigned int targetHeight,
                                   const char* targetName, ePDLLayout layout, ePDLNUpCount pagesPerSheet,
                                   ePDLOrientation orientation, ePDLBinding binding) {
    PDFinalPageSize result;

    // A layout beyond the list counts as none
    if (layout >= ePDLLayout_Count) {
        layout = ePDLLayout_None;
    }

    // Orientation of the sheet, when the inputs allow working it out
    if (orientation <= ePDLOrientation_Land && pagesPerSheet < ePDLNUpCount_Count) {
        result.orientation = PDGetFinalOrientation(layout, pagesPerSheet, orientation);
    }

    // Standard sizes take their table extent; a size without a row keeps the
    // extent it was given
    if (pageSize != ePDLPageSize_Custom) {
        PDGetPaperSizeExtensions(pageSize, customWidth, customHeight, kMicrometres);
    }
    if (target != ePDLTargetPaperSize_Auto && target != ePDLTargetPaperSize_Custom) {
        PDGetPaperSizeExtensions(PDTargetPaperSizeToPageSize(target), targetWidth, targetHeight,
                                 kMicrometres);
    }

    // Feed direction and the sheet's extent
    result.feedDirection = FeedDirection(result.orientation, binding);
    const PDExtent sheet =
        SheetExtent(pageSize, {customWidth, customHeight}, target, {targetWidth, targetHeight}, layout);
    result.width = sheet.width;
    result.height = sheet.height;

    // A custom target is its own paper, even when it equals a standard one
    if (target >= ePDLTargetPaperSize_Custom) {
        result.feedDirection = 0;
        if (targetName != nullptr) {
            PDutf8cpy_s(result.name, targetName, sizeof(result.name));
        }
        return result;
    }

    // An unscaled custom page on its own sheet keeps its name
    if (target == ePDLTargetPaperSize_Auto && pageSize == ePDLPageSize_Custom && layout == ePDLLayout_None &&
        pageSizeName != nullptr) {
        PDutf8cpy_s(result.name, pageSizeName, sizeof(result.name));
    }

    // A standard size of exactly the sheet's extent, in the sheet's orientation
    if (const PaperRow* row = ExactRow(sheet)) {
        result.pageSize = row->pageSize;
        return result;
    }

    // A standard size near the sheet's extent, in the table's orientation
    const ePDLPageSize reference =
        target == ePDLTargetPaperSize_Auto ? pageSize : PDTargetPaperSizeToPageSize(target);
    if (const PaperRow* row = NearestRow(sheet, reference)) {
        result.pageSize = row->pageSize;
        result.width = row->width;
        result.height = row->height;
    }
    return result;
}

PDFinalPageSize PDGetFinalPageSize(const PDCoreData& record) {
    // The name fields are read as fixed fields, never beyond their width
    const std::string pageSizeName = FieldText(record.PageSizeName.Get(), tCDPageSizeName::kWidth);
    const std::string targetName =
        FieldText(record.TargetPaperSizeName.Get(), tCDTargetPaperSizeName::kWidth);

    return PDGetFinalPageSize(
        static_cast<ePDLPageSize>(record.PageSize.Get()), record.CustomPageSizeWidth.Get(),
        record.CustomPageSizeHeight.Get(), pageSizeName.c_str(),
        static_cast<ePDLTargetPaperSize>(record.TargetPaperSize.Get()),
        record.CustomTargetPaperSizeWidth.Get(), record.CustomTargetPaperSizeHeight.Get(), targetName.c_str(),
        static_cast<ePDLLayout>(record.Layout.Get()), static_cast<ePDLNUpCount>(record.NUpCount.Get()),
        static_cast<ePDLOrientation>(record.Orientation.Get()),
        static_cast<ePDLBinding>(record.Binding.Get()));
}

// ---- Locale defaults --------------------------------------------------------

ePDLMeasureUnit PDMeasuringUnitFor(const std::string& measurementSystem) {
    return measurementSystem == "Metric" ? ePDLMeasureUnit_Metric : ePDLMeasureUnit_Imperial;
}

ePDLPageSize PDPageSizeForMeasuringUnit(ePDLMeasureUnit unit) {
    return unit == ePDLMeasureUnit_Imperial ? ePDLPageSize_Letter : ePDLPageSize_A4;
}

ePDLMeasureUnit PDGetDefaultMeasuringUnit(ePDLDefaultRequester /*requester*/) {
    static const ePDLMeasureUnit unit = PDMeasuringUnitFor(PDSystemMeasurementSystem());
    return unit;
}

ePDLPageSize PDGetDefaultPageSize(ePDLDefaultRequester requester) {
    static const ePDLPageSize pageSize = PDPageSizeForMeasuringUnit(PDGetDefaultMeasuringUnit(requester));
    return pageSize;
}
