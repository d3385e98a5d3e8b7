// The binding side a layout picture stands for.
#include "settings/model/model-binding-side.h"

#include "record/record-paper.h"

namespace {

constexpr uint32_t kNoMatch = 3;

// Modes 1 and 2: by feeding direction, whether a layout is set, orientation.
struct SimpleRow {
    uint32_t direction;
    bool layoutSet;
    uint32_t byOrientation[2];
};
constexpr SimpleRow kSimpleRows[] = {
    {0, false, {0, 2}}, {2, false, {0, 2}}, {1, false, {2, 0}},
    {0, true, {0, 2}},  {2, true, {2, 0}},  {1, true, {0, 2}},
};

// Mode 3: by direction (0 and 2 alike), orientation and pages per sheet
// (NUpCount 1 to 6).
struct NUpRow {
    bool directionOne;
    uint32_t orientation;
    uint32_t byNUpCount[6];
};
constexpr NUpRow kNUpRows[] = {
    {false, 0, {2, 0, 2, 2, 0, 0}},
    {false, 1, {0, 2, 0, 0, 2, 2}},
    {true, 0, {0, 2, 0, 0, 2, 2}},
    {true, 1, {2, 0, 2, 2, 0, 0}},
};

// Modes 4 and 5: by orientation, a span of layouts, direction 1 or not, and
// ImposDir (2: any). The side of the second page's turn never matters.
struct BookletRow {
    uint32_t orientation;
    uint32_t layoutFrom, layoutTo;
    bool directionOne;
    uint32_t imposDir;
    uint32_t result;
};
constexpr BookletRow kBookletRows[] = {
    {0, 1, 2, true, 2, 0}, {0, 1, 2, false, 2, 0}, {0, 3, 3, true, 0, 0}, {0, 3, 3, true, 1, 1},
    {0, 3, 3, false, 2, 2}, {0, 4, 5, true, 2, 0}, {0, 4, 5, false, 2, 2}, {1, 1, 2, true, 2, 2},
    {1, 1, 2, false, 2, 2}, {1, 3, 5, true, 2, 2}, {1, 3, 5, false, 2, 0},
};

}  // namespace

uint32_t GetPreviewIndex(const PDCoreData& record, int mode) {
    const PDFinalPageSize final = PDGetFinalPageSize(record);
    const uint32_t direction = PDGetAllowedFeedingDirection(static_cast<ePDLPageSize>(final.pageSize));
    const uint32_t orientation = record.Orientation.Get();
    const uint32_t layout = record.Layout.Get();

    if (mode == 1 || mode == 2) {
        if (orientation > 1) return kNoMatch;
        for (const SimpleRow& row : kSimpleRows)
            if (row.direction == direction && row.layoutSet == (layout != 0)) return row.byOrientation[orientation];
        return kNoMatch;
    }
    if (mode == 3) {
        const uint32_t nUp = record.NUpCount.Get();
        if (nUp < 1 || nUp > 6) return kNoMatch;
        for (const NUpRow& row : kNUpRows)
            if (row.directionOne == (direction == 1) && row.orientation == orientation) return row.byNUpCount[nUp - 1];
        return kNoMatch;
    }
    if (mode == 4 || mode == 5) {
        const uint32_t imposDir = record.ImposDir.Get();
        for (const BookletRow& row : kBookletRows)
            if (row.orientation == orientation && layout >= row.layoutFrom && layout <= row.layoutTo &&
                row.directionOne == (direction == 1) && (row.imposDir == 2 || row.imposDir == imposDir))
                return row.result;
        return kNoMatch;
    }
    return kNoMatch;
}
