// The fixed lists behind the page-size and media checks: paper-size lists,
// which name the final page sizes a finishing choice forbids, and media
// lists, which name the media weights and prepunched states it forbids.
//
// A selector is named for the choice whose limits its list holds; the
// comment beside it says what the list forbids. Selectors keep their numbers
// (a caller may pass one as a number) and a number past the last has no
// list. Choices with the same limits today share one list but keep their
// own selectors, so that one choice's limits can change alone.
#pragma once

#include <cstdint>

#include "record/record-paper.h"
#include "record/record-trays.h"

// Selector of a paper-size list: the sizes each choice forbids.
enum ePaperSizeConstraintListType : unsigned {
    ePaperSizeConstraintList_Duplex = 0,       // tab sheets
    ePaperSizeConstraintList_OneStaple,        // postcards
    ePaperSizeConstraintList_TwoStaples,       // postcards; small sizes in feed 1, large in feed 2
    ePaperSizeConstraintList_TwoHoles,         // the sizes the two-hole punch cannot take
    ePaperSizeConstraintList_StreamPunch,      // every size but A4, Letter and the tab sheets
    ePaperSizeConstraintList_OffsetStacking,   // postcards
    ePaperSizeConstraintList_ZFold,            // postcards, SRA3, the long and the wide sizes
    ePaperSizeConstraintList_MultiLetterFold,  // every size but A4 and Letter
    ePaperSizeConstraintList_SaddleFinishing,  // the small sizes and tab sheets
    ePaperSizeConstraintList_PrintPosition,    // every standard size that is not a wide size
    ePaperSizeConstraintList_AutoTray,         // custom sizes
    ePaperSizeConstraintList_GroupCollate,     // postcards
    ePaperSizeConstraintList_MultiHoles,       // the sizes the three- and four-hole punch cannot take
    ePaperSizeConstraintList_StaplerTray,      // postcards
    ePaperSizeConstraintList_InserterTray,     // postcards
    ePaperSizeConstraintList_InsertedCover,    // postcards
    ePaperSizeConstraintList_FeederTray,       // postcards, 8K and 16K
    ePaperSizeConstraintList_SingleFold,       // the small, long and wide sizes and tab sheets
    ePaperSizeConstraintList_PerfectBinding,   // tab sheets
    ePaperSizeConstraintList_MultiFolderTray,  // postcards
    ePaperSizeConstraintList_StackerTray,      // postcards and the statement sizes
    ePaperSizeConstraintList_Count             // first selector without a list
};

// Selector of a media list: the weights (and prepunched paper) each choice
// forbids.
enum eMediaDataConstraintListType : unsigned {
    eMediaDataConstraintList_Staple = 0,          // Thick6 and Thick7
    eMediaDataConstraintList_Punch,               // Thick5 and up
    eMediaDataConstraintList_StreamPunch,         // the thin, normal and heaviest weights; prepunched
    eMediaDataConstraintList_OffsetOutput,        // Thick6 and Thick7
    eMediaDataConstraintList_ZFold,               // Thick3 and up
    eMediaDataConstraintList_MultiLetterFold,     // Thick2 and up
    eMediaDataConstraintList_SaddleFinishing,     // Thick6 and Thick7
    eMediaDataConstraintList_TwoSided,            // Thick6 and Thick7
    eMediaDataConstraintList_PerfectBinding,      // Thin2, Thick2 and up; prepunched
    eMediaDataConstraintList_FaceDown,            // Thick6 and Thick7
    eMediaDataConstraintList_CenterLetterZigZag,  // Thick3 and up (the centre, letter and zigzag folds)
    eMediaDataConstraintList_DoubleParallelFold,  // Thick2 and up
    eMediaDataConstraintList_GateFold,            // Thick2 and up
    eMediaDataConstraintList_PerfectBindCover,    // the thin, normal and heaviest weights
    eMediaDataConstraintList_Count                // first selector without a list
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
