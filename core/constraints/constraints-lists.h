// The fixed lists behind the page-size and media checks: paper-size lists,
// which name the final page sizes a finishing choice forbids, and media
// lists, which name the media weights and prepunched states it forbids.
//
// Rule bodies pick a list by its number; the numbers are part of the rule
// tables, so the selectors are plain numbered enumerations.
#pragma once

#include <cstdint>

#include "record/record-paper.h"
#include "record/record-trays.h"

// Selector of a paper-size list, 0 to 20. Any other value has no list.
enum ePaperSizeConstraintListType : unsigned {
    ePaperSizeConstraintList_0 = 0,
    ePaperSizeConstraintList_1,
    ePaperSizeConstraintList_2,
    ePaperSizeConstraintList_3,
    ePaperSizeConstraintList_4,
    ePaperSizeConstraintList_5,
    ePaperSizeConstraintList_6,
    ePaperSizeConstraintList_7,
    ePaperSizeConstraintList_8,
    ePaperSizeConstraintList_9,
    ePaperSizeConstraintList_10,
    ePaperSizeConstraintList_11,
    ePaperSizeConstraintList_12,
    ePaperSizeConstraintList_13,
    ePaperSizeConstraintList_14,
    ePaperSizeConstraintList_15,
    ePaperSizeConstraintList_16,
    ePaperSizeConstraintList_17,
    ePaperSizeConstraintList_18,
    ePaperSizeConstraintList_19,
    ePaperSizeConstraintList_20,
    ePaperSizeConstraintList_Count  // first selector without a list
};

// Selector of a media list, 0 to 13. Any other value has no list.
enum eMediaDataConstraintListType : unsigned {
    eMediaDataConstraintList_0 = 0,
    eMediaDataConstraintList_1,
    eMediaDataConstraintList_2,
    eMediaDataConstraintList_3,
    eMediaDataConstraintList_4,
    eMediaDataConstraintList_5,
    eMediaDataConstraintList_6,
    eMediaDataConstraintList_7,
    eMediaDataConstraintList_8,
    eMediaDataConstraintList_9,
    eMediaDataConstraintList_10,
    eMediaDataConstraintList_11,
    eMediaDataConstraintList_12,
    eMediaDataConstraintList_13,
    eMediaDataConstraintList_Count  // first selector without a list
};

// The family of target paper sizes the target-size refit picks from. Any
// other value yields Auto.
enum eBestSizeFlags : unsigned {
    eBestSizeFlags_Standard = 0,      // Letter and A4
    eBestSizeFlags_FourStandard = 1,  // Letter, Tabloid, A4 and A3
    eBestSizeFlags_Wide = 2,          // the wide sizes
    eBestSizeFlags_Tab = 3,           // the two tab-sheet sizes
};

// One row of a paper-size list. Sizes are named by target paper size
// (page size + 1, 36 for a custom size); an id of 0 ends the list.
struct PaperSizeConstraintEntry {
    uint32_t targetSize;  // the forbidden size
    uint32_t feed;        // 0: always; 1 or 2: only in that feed direction
    uint32_t minWidth;    // micrometres: the box a custom size must fit
    uint32_t minHeight;
    uint32_t maxWidth;
    uint32_t maxHeight;
};

// First row of paper-size list `list`, or null for a selector without a
// list. The rows run to the one whose targetSize is 0.
const PaperSizeConstraintEntry* GetPaperSizeConstraintList(ePaperSizeConstraintListType list);

// First row of media list `list`, or null for a selector without a list.
// The rows run to the one whose four members are all "any".
const PDMediaData* GetMediaDataConstraintList(eMediaDataConstraintListType list);

// True when a width x height sheet fits the box minWidth..maxWidth by
// minHeight..maxHeight (inclusive). Feed 1 tests the sheet as it is, feed 2
// turned by a quarter, any other feed either way. A sheet with a side of 0
// never fits.
bool IsSizeInBox(uint32_t minWidth, uint32_t minHeight, uint32_t maxWidth, uint32_t maxHeight, uint32_t width,
                 uint32_t height, uint32_t feed);

// True when the final page size passes paper-size list `list`: a selector
// without a list and a size the list does not name pass; a named standard
// size fails in every feed direction, or in the one its row names; a named
// custom size passes only inside its row's box.
bool IsPageSizeAllowed(const PDFinalPageSize& size, ePaperSizeConstraintListType list);

// True when media passes media list `list`: all-"any" media and a selector
// without a list always pass; otherwise media fails as soon as one member
// that is not "any" equals that member of any row.
bool IsMediaDataAllowed(const PDMediaData& media, eMediaDataConstraintListType list);
