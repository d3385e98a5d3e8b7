// The rules of the page-specific trays list: each entry kept to what the
// installed units and the body settings allow, entries kept from claiming
// the same pages, and the state of every row of the list as it would be
// stored.
//
// Plain functions over an entry, the settings record, the installed units
// and the rows; no windows. The trays panel calls them and turns a row's
// state into its background colour. Nothing here keeps state.
#pragma once

#include <cstdint>
#include <vector>

#include "constraints/constraints-setters.h"
#include "record/record-layout.h"
#include "record/record-page-lists.h"

// Which field of an entry has just changed: CorrectEntry runs the part of
// that field, or every part in order for All.
enum class TraysEntryChange : uint8_t {
    All = 1,
    Type = 2,
    Tray = 3,
    PaperName = 4,
    Sheets = 5,
    Punch = 6,
    Staple = 7,  // staple and finish stapling
    Pages = 8,
};

// What storing the list would do to a row.
enum class TraysRowState : uint8_t {
    RowValid = 0,          // stored as shown
    RowLosesPages = 1,     // the edited entry takes some of its pages
    RowWithoutPages = 2,   // no pages, and not a sheet before the first page
    RowReplaced = 3,       // the edited entry takes all of its pages
    RowNotAllowed = 4,     // no per-page settings at all, or the row has no entry
    RowDoesNotFit = 5,     // beyond the room of the stored field
    RowTooManyRanges = 6,  // the list needs more page-range groups than the job takes
};

// A row's background: the system's window colour, or the colour given.
struct TraysRowColour {
    bool windowColour;
    uint8_t red, green, blue;
};

// The background of a row in state: the window colour when valid, orange
// when the row will change, red when it cannot be stored unchanged.
TraysRowColour TraysRowColourOf(TraysRowState state);

// ---- What the installed units allow ------------------------------------------------

// True when the units allow at least one hole kind (2-hole, 3-hole, 4-hole,
// multi punch).
bool IsPunchAvailable(const PDInstallableOptions& units);

// True when the units allow at least one staple kind.
bool IsStapleAvailable(const PDInstallableOptions& units);

// False when the units allow more than one post-inserter sheet neither in
// front nor at the back.
bool AreMultipleInsertionsAvailable(const PDInstallableOptions& units);

// Appends the printer trays that the paper-source units lack to values.
void GetDisallowedTrays(const PDInstallableOptions& units, std::vector<uint8_t>& values);

// Appends the inserter trays that the units lack to values (when given) and
// returns the inserter tray a blank-sheet entry moves to: PI Tray 1 with a
// multi folder, PI-PFU Tray 1 with the post inserter alone, Auto without
// either.
uint8_t GetDisallowedInserterTrays(const PDInstallableOptions& units, std::vector<uint8_t>* values);

// Appends the entry punch values whose hole kind the units lack to values.
void GetDisallowedPunches(const PDInstallableOptions& units, std::vector<uint8_t>& values);

// Appends the entry staple values that the units lack, then those the
// body's binding edge rules out (the two corners for a side binding, the
// plain corner for a top binding), to values.
void GetDisallowedStaples(const PDCoreData& record, const PDInstallableOptions& units,
                          std::vector<uint8_t>& values);

// ---- Entries ----------------------------------------------------------------------------

// Changes entry to allowed values after a change of the field change names
// (every field for All): each field that breaks a rule takes the nearest
// allowed setting, and the fields that depend on it follow. A value outside
// its field's list counts as not allowed and becomes the field's first
// value. Returns true when a field changed.
bool CorrectEntry(PDTraysEntry& entry, TraysEntryChange change, const PDCoreData& record,
                  const PDInstallableOptions& units);

// False when edited and other claim common pages they cannot share; then
// remainder holds other's pages without edited's. A blank sheet from an
// inserter tray shares its page with an entry that prints it. In every
// other case the result is true and remainder holds other's pages.
bool ConflictRemainder(const PDTraysEntry& edited, const PDTraysEntry& other, PDPageRangeList& remainder);

// The state of every row if the list were stored now. rows holds each row's
// entry, null for a row without one. With a candidate, the row editedRow is
// shown as the candidate (corrected for its pages first when editedRow is a
// row), and the other rows give up the pages the candidate takes from them;
// a candidate with which the list no longer fits the field is refused when
// committed, so then the other rows show as they stay and the edited row
// does not fit.
std::vector<TraysRowState> ValidateRows(const PDCoreData& record, const PDInstallableOptions& units,
                                        const std::vector<const PDTraysEntry*>& rows, std::size_t editedRow,
                                        PDTraysEntry* candidate);

// ---- The stored list -------------------------------------------------------------------

// Whether list fits whole into the record's PageSpecificTrays field. A list
// that does not is never stored: cut to fit, it would lose entries the
// record holds.
bool FitsTraysField(const PDTraysList& list);

// The list stored in record, every entry whole also when the record shifts
// the tab image: the list every store starts from.
PDTraysList DecodeStoredList(const PDCoreData& record);

// The stored list of record corrected for record's body settings and the
// units: finishing that a fold, stitch, trim, N-up, perfect binding or
// face-up output rules out is dropped from the entries, inserter trays that
// the body rules out go back to Auto, every entry is corrected as a whole,
// and sheets before the first page that a front cover replaces are removed.
// Returns true and the corrected list in list when anything changed; false
// (list holding the stored list) when nothing did or when the record allows
// no per-page settings at all.
bool CorrectStoredList(const PDCoreData& record, const PDInstallableOptions& units, PDTraysList& list);
