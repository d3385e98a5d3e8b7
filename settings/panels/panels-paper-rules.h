// What the paper page decides without windows: which tray rows and weight
// values the installed units leave, how its two lists read (columns, size
// texts, origins, the order of the printer's paper names), which of the
// printer's custom papers may be stored, and the paper the custom-size
// dialog's answer makes.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include <wx/string.h>

#include "constraints/constraints-page-setup.h"
#include "settings/controls/controls-list-model.h"
#include "settings/device/device-queries.h"

// ---- Tray rows ---------------------------------------------------------------

// Whether the row of input slot inputSlot (0 Auto, 1 to 8 the trays) is
// shown under the installed units: the Auto row always, a tray when its
// input slot needs no unit that is missing.
bool IsTrayRowShown(unsigned inputSlot, const PDInstallableOptions& units);

// The weight values the weight choice of input slot inputSlot never offers
// (the tray cannot feed them), in the order they are taken out.
const std::vector<int>& TrayWeightValuesRemoved(unsigned inputSlot);

// ---- Paper-size list ---------------------------------------------------------

enum class PaperSizeColumn : uint8_t { Name, WidthCm, HeightCm, WidthInch, HeightInch, Origin };

// One column of the paper-size list: what it shows, its title's text id,
// its alignment and its sort type (kListSort*).
struct PaperSizeColumnSpec {
    PaperSizeColumn column;
    int32_t titleTextId;
    int alignment;
    int sortType;
};

// The columns in the order the list shows them: the sizes of the measuring
// unit (0 metric, 1 imperial) before those of the other.
const std::array<PaperSizeColumnSpec, 6>& PaperSizeColumns(uint8_t metric);

// Where a paper of the application's paper list comes from.
enum class PaperOrigin : uint8_t { Engine, Custom, Standard };
PaperOrigin OriginOfPaper(const PDPageSizeData& paper);
// The text id of each origin's text.
int32_t OriginTextId(PaperOrigin origin);

// The text of a paper's cell of column (the origin column reads the empty
// text: its text comes from the panel's origin texts). Lengths show at most
// two decimals, trailing zeros left out.
wxString PaperSizeCellText(const PDPageSizeData& paper, PaperSizeColumn column);

// ---- Paper-name list ---------------------------------------------------------

enum class PaperNameColumn : uint8_t { Number, Name, Type, Weight, Color, Prepunched, Show };

// One column of the paper-name list, as the paper-size list's.
struct PaperNameColumnSpec {
    PaperNameColumn column;
    int32_t titleTextId;
    int alignment;
    int sortType;
};
const std::array<PaperNameColumnSpec, 7>& PaperNameColumns();

// Media value member of a named paper: 0 type, 1 weight, 2 colour, 3
// pre-punched (the record is packed: read by value).
uint32_t PaperMediaValue(const DevicePaperName& paper, int member);

// The text id of the media cell of column (Type, Weight, Color or
// Prepunched) for paper; weights in the weight unit. A value outside its
// list reads as the list's first entry.
int32_t PaperNameMediaTextId(const DevicePaperName& paper, PaperNameColumn column, uint8_t weightUnit);

// Orders the rows of the paper-name list by one media value of the papers
// their row data point to: smaller first, rows without a paper before the
// others.
template <int Member>
class PaperNameMediaLess : public PDVListCtrlExComparator {
public:
    PDVListCtrlExComparator* Clone() const override { return new PaperNameMediaLess(*this); }
    bool Compare(void* first, void* second, bool /*descending*/) const override {
        if (!first || !second) return !first && second;
        return PaperMediaValue(*static_cast<const DevicePaperName*>(first), Member) <
               PaperMediaValue(*static_cast<const DevicePaperName*>(second), Member);
    }
};
using PaperNameTypeLess = PaperNameMediaLess<0>;
using PaperNameWeightLess = PaperNameMediaLess<1>;
using PaperNameColorLess = PaperNameMediaLess<2>;

// ---- Custom papers -----------------------------------------------------------

// Whether the printer's custom paper lies within the custom sizes the
// printer takes, bounds included.
bool IsCustomPaperSizeAllowed(const PDPageSizeData& paper);
// Takes out of papers every paper outside those sizes.
void RemoveUnusableCustomPapers(std::list<PDPageSizeData>& papers);

// The user's custom size as the paper list keeps it: from the name (UTF-8,
// cut to the field at a character boundary) and the width and height in
// the custom-size dialog's unit of 1/5,000 mm, rounded to micrometres.
PDPageSizeData CustomPaperFromDialog(const std::string& name, uint32_t width, uint32_t height);
