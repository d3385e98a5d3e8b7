// The paper-size and media lists as constant tables, and the two tests that
// walk them.
#include "constraints/constraints-lists.h"

#include <cstddef>

namespace {

// ---------------------------------------------------------------------------
// Row builders
// ---------------------------------------------------------------------------

// A size the list forbids in every feed direction (feed 0) or in one.
constexpr PaperSizeConstraintEntry Forbid(uint32_t targetSize, uint32_t feed = 0) {
    // The four trailing zeros are the box limits. IsPageSizeAllowed reads them only for a custom
    // size, so for a standard size they have no effect and the row is decided by targetSize and
    // feed alone. In a custom row they give a box from 0 to 0. Since IsSizeInBox turns away a zero
    // width or height first and any positive side is above a maximum of 0, such a row refuses
    // every custom sheet.
    return {targetSize, feed, 0, 0, 0, 0};
}

// The same size forbidden in feed direction 1 or 2 only.
constexpr PaperSizeConstraintEntry Feed1(uint32_t targetSize) { return Forbid(targetSize, 1); }
// A row with feed 2 refuses a sheet whose feedDirection is 2 and lets 1 through, because the test
// is that the row's feed differs from the sheet's. A sheet with feedDirection 0 also differs from
// 2 and therefore passes. To refuse a size whatever its direction, use Forbid with its default
// feed of 0.
constexpr PaperSizeConstraintEntry Feed2(uint32_t targetSize) { return Forbid(targetSize, 2); }

// Every custom size: its box is empty, so no custom sheet fits it.
constexpr PaperSizeConstraintEntry kCustomRow = Forbid(ePDLTargetPaperSize_Custom);
// Terminator of every paper-size list. The lists are handed out as bare pointers without a length,
// so the walk in IsPageSizeAllowed stops only when it meets targetSize 0. A new list must end with
// this row, or the walk would read past the array. For the same reason 0 cannot serve as the
// targetSize of a real row: it would hide every row after it.
constexpr PaperSizeConstraintEntry kSizeEnd = Forbid(0);

// A media row that forbids one weight, or the prepunched state True.
constexpr PDMediaData Weight(uint32_t weight) {
    // Members left at their "any" value never match in IsMediaDataAllowed, so this row refuses the
    // weight for every type, colour and prepunched state. The argument must be a real weight.
    // Passing ePDLMediaWeight_Any would build a row identical to kMediaEnd and cut the list short
    // at that point.
    return {ePDLMediaType_Any, weight, ePDLMediaColor_Any, ePDLMediaPrepunched_Any};
}
// Refuses prepunched paper of any weight, since the weight member stays at "any" and takes no part
// in the match. It stands as a row of its own beside the weight rows, so a sheet is refused for
// its weight or for being prepunched, whichever matches first.
constexpr PDMediaData kPrepunched{ePDLMediaType_Any, ePDLMediaWeight_Any, ePDLMediaColor_Any,
                                  ePDLMediaPrepunched_True};
// Terminator of every media list, playing the part that kSizeEnd plays for sizes. Here the mark is
// a row with all four members at "any", which could not forbid anything and so is free to mean the
// end. Each media list needs it as its last row, because the readers get no length.
constexpr PDMediaData kMediaEnd{ePDLMediaType_Any, ePDLMediaWeight_Any, ePDLMediaColor_Any,
                                ePDLMediaPrepunched_Any};

// Serves two purposes in IsMediaDataAllowed: it recognises the terminator row while walking a
// list, and it recognises a request that specifies nothing about its media. Both cases share one
// value, so a change to what counts as "any" affects where the lists end as well as which requests
// skip the test.
constexpr bool IsAnyMedia(const PDMediaData& m) {
    // All four members must be "any". One specific member is enough to make a real row:
    // kPrepunched has three members at "any" but its prepunched member is True, so the walk
    // examines it instead of stopping there. A member added to PDMediaData would have to be tested
    // here too, or a row that sets only that member would be taken for the end.
    return m.type == ePDLMediaType_Any && m.weight == ePDLMediaWeight_Any && m.color == ePDLMediaColor_Any &&
           m.prepunched == ePDLMediaPrepunched_Any;
}

// A selector and the rows of its list.
template <class Selector, class Row>
struct SelectedList {
    // Read only by InSelectorOrder during compilation. The lookups index the table by position and
    // never compare this value, so it exists to prove that each position belongs to the selector
    // written beside it.
    Selector selector;
    // Points at the first row of a terminated array with static storage, so it stays valid for the
    // whole run and nobody frees it. The array's length is lost here, which is why the terminator
    // row is needed. Several selectors may point at the same array: the single staple and offset
    // stacking both use kPostcards, so editing that list changes the rule for each of them.
    const Row* rows;
};

// True when the table holds one entry per selector, in selector order.
template <class Selector, class Row, std::size_t N>
constexpr bool InSelectorOrder(const SelectedList<Selector, Row> (&table)[N], Selector count) {
    // N is deduced from the table itself, so a forgotten or surplus entry shows up as a mismatch
    // with the enumeration's count. Without this test a table that is too short could still have
    // all its entries in order, and a lookup with the last selector would index past its end.
    if (N != count) return false;
    // Runs at compile time when used in a static_assert, so the check costs nothing while the
    // program runs. It needs selectors numbered from 0 without gaps, because each one is compared
    // with its array position.
    for (std::size_t i = 0; i < N; ++i) {
        // Catches swapped and repeated entries alike. If the entries at positions 3 and 4 were
        // exchanged, i = 3 would find selector 4 and the result would be false. A selector listed
        // twice fails as well, since it can equal only one of its two positions.
        if (table[i].selector != i) return false;
    }
    // Reaching this point means the length matches and position i holds selector i throughout,
    // which is what allows a lookup to use a selector below the count directly as an index.
    return true;
}

// ---------------------------------------------------------------------------
// Paper-size lists, rows in stored order
// ---------------------------------------------------------------------------

// The tab-sheet sizes: two-sided printing and perfect binding.
constexpr PaperSizeConstraintEntry kTabSheets[] = {Forbid(ePDLTargetPaperSize_JVLetterTab),
                                                   Forbid(ePDLTargetPaperSize_JVA4Tab), kSizeEnd};

// Postcards only: a single staple, offset stacking, group collation, the
// stapler's tray, the inserter trays and every inserted cover, the multi
// folder's tray.
constexpr PaperSizeConstraintEntry kPostcards[] = {Forbid(ePDLTargetPaperSize_Postcard), kSizeEnd};

// What two staples refuse: postcards, the small sizes fed in direction 1
// and the large ones fed in direction 2.
constexpr PaperSizeConstraintEntry kTwoStaplesRefuse[] = {Forbid(ePDLTargetPaperSize_Postcard),
                                                          Feed1(ePDLTargetPaperSize_A5),
                                                          Feed1(ePDLTargetPaperSize_B5),
                                                          Feed1(ePDLTargetPaperSize_ISOB5),
                                                          Feed1(ePDLTargetPaperSize_9x11),
                                                          Feed1(ePDLTargetPaperSize_Statement),
                                                          Feed1(ePDLTargetPaperSize_JVA5W),
                                                          Feed1(ePDLTargetPaperSize_JVB5W),
                                                          Feed1(ePDLTargetPaperSize_JVISOB5W),
                                                          Feed1(ePDLTargetPaperSize_JVStatementW),
                                                          Feed1(ePDLTargetPaperSize_16K),
                                                          Feed2(ePDLTargetPaperSize_A3),
                                                          Feed2(ePDLTargetPaperSize_B4),
                                                          Feed2(ePDLTargetPaperSize_ISOB4),
                                                          Feed2(ePDLTargetPaperSize_SRA3),
                                                          Feed2(ePDLTargetPaperSize_TabloidExtra),
                                                          Feed2(ePDLTargetPaperSize_JVTabloidExtraW),
                                                          Feed2(ePDLTargetPaperSize_SRA4),
                                                          Feed2(ePDLTargetPaperSize_Tabloid),
                                                          Feed2(ePDLTargetPaperSize_Legal),
                                                          Feed2(ePDLTargetPaperSize_8125x1325),
                                                          Feed2(ePDLTargetPaperSize_8x13),
                                                          Feed2(ePDLTargetPaperSize_FanFoldGermanLegal),
                                                          Feed2(ePDLTargetPaperSize_825x13),
                                                          Feed2(ePDLTargetPaperSize_JVA3W),
                                                          Feed2(ePDLTargetPaperSize_JVB4W),
                                                          Feed2(ePDLTargetPaperSize_JVISOB4W),
                                                          Feed2(ePDLTargetPaperSize_JVTabloidW),
                                                          Feed2(ePDLTargetPaperSize_8K),
                                                          kSizeEnd};

// What the two-hole punch refuses. The SRA sizes and every wide size are
// forbidden whichever way they are fed, like the postcard and every custom
// size.
constexpr PaperSizeConstraintEntry kTwoHolesRefuse[] = {Feed2(ePDLTargetPaperSize_TabloidExtra),
                                                        Forbid(ePDLTargetPaperSize_SRA3),
                                                        Forbid(ePDLTargetPaperSize_JVTabloidExtraW),
                                                        Feed2(ePDLTargetPaperSize_A3),
                                                        Feed2(ePDLTargetPaperSize_B4),
                                                        Feed2(ePDLTargetPaperSize_ISOB4),
                                                        Forbid(ePDLTargetPaperSize_SRA4),
                                                        Feed2(ePDLTargetPaperSize_Tabloid),
                                                        Feed2(ePDLTargetPaperSize_Legal),
                                                        Feed2(ePDLTargetPaperSize_8125x1325),
                                                        Feed2(ePDLTargetPaperSize_8x13),
                                                        Feed2(ePDLTargetPaperSize_FanFoldGermanLegal),
                                                        Feed2(ePDLTargetPaperSize_825x13),
                                                        Feed2(ePDLTargetPaperSize_8K),
                                                        Feed1(ePDLTargetPaperSize_A5),
                                                        Feed1(ePDLTargetPaperSize_9x11),
                                                        Feed1(ePDLTargetPaperSize_Statement),
                                                        Forbid(ePDLTargetPaperSize_JVA3W),
                                                        Forbid(ePDLTargetPaperSize_JVA4W),
                                                        Forbid(ePDLTargetPaperSize_JVA5W),
                                                        Forbid(ePDLTargetPaperSize_JVB4W),
                                                        Forbid(ePDLTargetPaperSize_JVB5W),
                                                        Forbid(ePDLTargetPaperSize_JVISOB4W),
                                                        Forbid(ePDLTargetPaperSize_JVISOB5W),
                                                        Forbid(ePDLTargetPaperSize_JVLetterW),
                                                        Forbid(ePDLTargetPaperSize_JVStatementW),
                                                        Forbid(ePDLTargetPaperSize_JVTabloidW),
                                                        Forbid(ePDLTargetPaperSize_Postcard),
                                                        kCustomRow,
                                                        kSizeEnd};

// Every size but A4, Letter and the tab sheets: stream punching.
constexpr PaperSizeConstraintEntry kAllButA4LetterAndTabs[] = {Forbid(ePDLTargetPaperSize_SRA3),
                                                               Forbid(ePDLTargetPaperSize_JVTabloidExtraW),
                                                               Forbid(ePDLTargetPaperSize_TabloidExtra),
                                                               Forbid(ePDLTargetPaperSize_A3),
                                                               Forbid(ePDLTargetPaperSize_A5),
                                                               Forbid(ePDLTargetPaperSize_B4),
                                                               Forbid(ePDLTargetPaperSize_B5),
                                                               Forbid(ePDLTargetPaperSize_ISOB4),
                                                               Forbid(ePDLTargetPaperSize_ISOB5),
                                                               Forbid(ePDLTargetPaperSize_SRA4),
                                                               Forbid(ePDLTargetPaperSize_Tabloid),
                                                               Forbid(ePDLTargetPaperSize_9x11),
                                                               Forbid(ePDLTargetPaperSize_Legal),
                                                               Forbid(ePDLTargetPaperSize_8x13),
                                                               Forbid(ePDLTargetPaperSize_FanFoldGermanLegal),
                                                               Forbid(ePDLTargetPaperSize_825x13),
                                                               Forbid(ePDLTargetPaperSize_8125x1325),
                                                               Forbid(ePDLTargetPaperSize_Statement),
                                                               Forbid(ePDLTargetPaperSize_Postcard),
                                                               Forbid(ePDLTargetPaperSize_JVA3W),
                                                               Forbid(ePDLTargetPaperSize_JVA4W),
                                                               Forbid(ePDLTargetPaperSize_JVA5W),
                                                               Forbid(ePDLTargetPaperSize_JVB4W),
                                                               Forbid(ePDLTargetPaperSize_JVB5W),
                                                               Forbid(ePDLTargetPaperSize_JVISOB4W),
                                                               Forbid(ePDLTargetPaperSize_JVISOB5W),
                                                               Forbid(ePDLTargetPaperSize_JVTabloidW),
                                                               Forbid(ePDLTargetPaperSize_JVLetterW),
                                                               Forbid(ePDLTargetPaperSize_JVStatementW),
                                                               Forbid(ePDLTargetPaperSize_8K),
                                                               Forbid(ePDLTargetPaperSize_16K),
                                                               kCustomRow,
                                                               kSizeEnd};

// What the Z-folds refuse: postcards, SRA3, the long and the wide sizes.
constexpr PaperSizeConstraintEntry kZFoldRefuses[] = {
    Forbid(ePDLTargetPaperSize_SRA3),         Forbid(ePDLTargetPaperSize_JVTabloidExtraW),
    Forbid(ePDLTargetPaperSize_Postcard),     Forbid(ePDLTargetPaperSize_8125x1325),
    Forbid(ePDLTargetPaperSize_8x13),         Forbid(ePDLTargetPaperSize_FanFoldGermanLegal),
    Forbid(ePDLTargetPaperSize_825x13),       Forbid(ePDLTargetPaperSize_JVA3W),
    Forbid(ePDLTargetPaperSize_JVB4W),        Forbid(ePDLTargetPaperSize_JVISOB4W),
    Forbid(ePDLTargetPaperSize_JVA4W),        Forbid(ePDLTargetPaperSize_JVB5W),
    Forbid(ePDLTargetPaperSize_JVISOB5W),     Forbid(ePDLTargetPaperSize_JVA5W),
    Forbid(ePDLTargetPaperSize_JVTabloidW),   Forbid(ePDLTargetPaperSize_JVLetterW),
    Forbid(ePDLTargetPaperSize_JVStatementW), kSizeEnd};

// Every size but A4 and Letter: the multi letter fold.
constexpr PaperSizeConstraintEntry kAllButA4AndLetter[] = {Forbid(ePDLTargetPaperSize_SRA3),
                                                           Forbid(ePDLTargetPaperSize_TabloidExtra),
                                                           Forbid(ePDLTargetPaperSize_JVTabloidExtraW),
                                                           Forbid(ePDLTargetPaperSize_A3),
                                                           Forbid(ePDLTargetPaperSize_B4),
                                                           Forbid(ePDLTargetPaperSize_ISOB4),
                                                           Forbid(ePDLTargetPaperSize_B5),
                                                           Forbid(ePDLTargetPaperSize_ISOB5),
                                                           Forbid(ePDLTargetPaperSize_A5),
                                                           Forbid(ePDLTargetPaperSize_Postcard),
                                                           Forbid(ePDLTargetPaperSize_Tabloid),
                                                           Forbid(ePDLTargetPaperSize_Legal),
                                                           Forbid(ePDLTargetPaperSize_9x11),
                                                           Forbid(ePDLTargetPaperSize_Statement),
                                                           Forbid(ePDLTargetPaperSize_8125x1325),
                                                           Forbid(ePDLTargetPaperSize_8x13),
                                                           Forbid(ePDLTargetPaperSize_FanFoldGermanLegal),
                                                           Forbid(ePDLTargetPaperSize_825x13),
                                                           Forbid(ePDLTargetPaperSize_JVA3W),
                                                           Forbid(ePDLTargetPaperSize_JVB4W),
                                                           Forbid(ePDLTargetPaperSize_JVISOB4W),
                                                           Forbid(ePDLTargetPaperSize_JVA4W),
                                                           Forbid(ePDLTargetPaperSize_JVB5W),
                                                           Forbid(ePDLTargetPaperSize_JVISOB5W),
                                                           Forbid(ePDLTargetPaperSize_JVA5W),
                                                           Forbid(ePDLTargetPaperSize_JVTabloidW),
                                                           Forbid(ePDLTargetPaperSize_JVLetterW),
                                                           Forbid(ePDLTargetPaperSize_JVStatementW),
                                                           Forbid(ePDLTargetPaperSize_8K),
                                                           Forbid(ePDLTargetPaperSize_16K),
                                                           Forbid(ePDLTargetPaperSize_JVLetterTab),
                                                           Forbid(ePDLTargetPaperSize_JVA4Tab),
                                                           Forbid(ePDLTargetPaperSize_SRA4),
                                                           kCustomRow,
                                                           kSizeEnd};

// The small sizes and the tab sheets: saddle folding, stitching, trimming.
constexpr PaperSizeConstraintEntry kSmallSizesAndTabs[] = {Forbid(ePDLTargetPaperSize_A5),
                                                           Forbid(ePDLTargetPaperSize_Postcard),
                                                           Forbid(ePDLTargetPaperSize_9x11),
                                                           Forbid(ePDLTargetPaperSize_Statement),
                                                           Forbid(ePDLTargetPaperSize_JVA5W),
                                                           Forbid(ePDLTargetPaperSize_JVStatementW),
                                                           Forbid(ePDLTargetPaperSize_JVLetterTab),
                                                           Forbid(ePDLTargetPaperSize_JVA4Tab),
                                                           kSizeEnd};

// Every standard size that is not a wide size: printing off centre.
constexpr PaperSizeConstraintEntry kNarrowSizes[] = {Forbid(ePDLTargetPaperSize_TabloidExtra),
                                                     Forbid(ePDLTargetPaperSize_SRA3),
                                                     Forbid(ePDLTargetPaperSize_A3),
                                                     Forbid(ePDLTargetPaperSize_B4),
                                                     Forbid(ePDLTargetPaperSize_ISOB4),
                                                     Forbid(ePDLTargetPaperSize_A4),
                                                     Forbid(ePDLTargetPaperSize_B5),
                                                     Forbid(ePDLTargetPaperSize_ISOB5),
                                                     Forbid(ePDLTargetPaperSize_A5),
                                                     Forbid(ePDLTargetPaperSize_Postcard),
                                                     Forbid(ePDLTargetPaperSize_Tabloid),
                                                     Forbid(ePDLTargetPaperSize_Legal),
                                                     Forbid(ePDLTargetPaperSize_Letter),
                                                     Forbid(ePDLTargetPaperSize_9x11),
                                                     Forbid(ePDLTargetPaperSize_Statement),
                                                     Forbid(ePDLTargetPaperSize_8125x1325),
                                                     Forbid(ePDLTargetPaperSize_8x13),
                                                     Forbid(ePDLTargetPaperSize_FanFoldGermanLegal),
                                                     Forbid(ePDLTargetPaperSize_825x13),
                                                     Forbid(ePDLTargetPaperSize_8K),
                                                     Forbid(ePDLTargetPaperSize_16K),
                                                     Forbid(ePDLTargetPaperSize_JVLetterTab),
                                                     Forbid(ePDLTargetPaperSize_JVA4Tab),
                                                     Forbid(ePDLTargetPaperSize_SRA4),
                                                     kSizeEnd};

// Custom sizes only: the automatic tray.
constexpr PaperSizeConstraintEntry kCustomSizes[] = {kCustomRow, kSizeEnd};

// What the three- and four-hole punch refuses.
constexpr PaperSizeConstraintEntry kMultiHolesRefuse[] = {Forbid(ePDLTargetPaperSize_SRA3),
                                                          Feed2(ePDLTargetPaperSize_TabloidExtra),
                                                          Forbid(ePDLTargetPaperSize_JVTabloidExtraW),
                                                          Feed2(ePDLTargetPaperSize_A3),
                                                          Feed2(ePDLTargetPaperSize_B4),
                                                          Feed2(ePDLTargetPaperSize_ISOB4),
                                                          Feed2(ePDLTargetPaperSize_Tabloid),
                                                          Feed2(ePDLTargetPaperSize_8K),
                                                          Feed1(ePDLTargetPaperSize_A4),
                                                          Feed1(ePDLTargetPaperSize_B5),
                                                          Feed1(ePDLTargetPaperSize_ISOB5),
                                                          Feed1(ePDLTargetPaperSize_9x11),
                                                          Feed1(ePDLTargetPaperSize_Letter),
                                                          Feed1(ePDLTargetPaperSize_16K),
                                                          Forbid(ePDLTargetPaperSize_JVA3W),
                                                          Forbid(ePDLTargetPaperSize_JVA4W),
                                                          Forbid(ePDLTargetPaperSize_JVA5W),
                                                          Forbid(ePDLTargetPaperSize_JVB4W),
                                                          Forbid(ePDLTargetPaperSize_JVB5W),
                                                          Forbid(ePDLTargetPaperSize_JVISOB4W),
                                                          Forbid(ePDLTargetPaperSize_JVISOB5W),
                                                          Forbid(ePDLTargetPaperSize_JVLetterW),
                                                          Forbid(ePDLTargetPaperSize_JVStatementW),
                                                          Forbid(ePDLTargetPaperSize_JVTabloidW),
                                                          Forbid(ePDLTargetPaperSize_A5),
                                                          Forbid(ePDLTargetPaperSize_Postcard),
                                                          Forbid(ePDLTargetPaperSize_SRA4),
                                                          Forbid(ePDLTargetPaperSize_Legal),
                                                          Forbid(ePDLTargetPaperSize_Statement),
                                                          Forbid(ePDLTargetPaperSize_8125x1325),
                                                          Forbid(ePDLTargetPaperSize_8x13),
                                                          Forbid(ePDLTargetPaperSize_FanFoldGermanLegal),
                                                          Forbid(ePDLTargetPaperSize_825x13),
                                                          kCustomRow,
                                                          kSizeEnd};

// Postcards, 8K and 16K: the feeder trays.
constexpr PaperSizeConstraintEntry kPostcards8KAnd16K[] = {Forbid(ePDLTargetPaperSize_Postcard),
                                                           Forbid(ePDLTargetPaperSize_8K),
                                                           Forbid(ePDLTargetPaperSize_16K), kSizeEnd};

// What the single folds refuse: the small, long and wide sizes, SRA3 and
// the tab sheets.
constexpr PaperSizeConstraintEntry kSingleFoldRefuses[] = {Forbid(ePDLTargetPaperSize_SRA3),
                                                           Forbid(ePDLTargetPaperSize_JVTabloidExtraW),
                                                           Forbid(ePDLTargetPaperSize_B5),
                                                           Forbid(ePDLTargetPaperSize_ISOB5),
                                                           Forbid(ePDLTargetPaperSize_A5),
                                                           Forbid(ePDLTargetPaperSize_Postcard),
                                                           Forbid(ePDLTargetPaperSize_9x11),
                                                           Forbid(ePDLTargetPaperSize_Statement),
                                                           Forbid(ePDLTargetPaperSize_8125x1325),
                                                           Forbid(ePDLTargetPaperSize_8x13),
                                                           Forbid(ePDLTargetPaperSize_FanFoldGermanLegal),
                                                           Forbid(ePDLTargetPaperSize_825x13),
                                                           Forbid(ePDLTargetPaperSize_16K),
                                                           Forbid(ePDLTargetPaperSize_JVLetterTab),
                                                           Forbid(ePDLTargetPaperSize_JVA4Tab),
                                                           Forbid(ePDLTargetPaperSize_JVA3W),
                                                           Forbid(ePDLTargetPaperSize_JVB4W),
                                                           Forbid(ePDLTargetPaperSize_JVISOB4W),
                                                           Forbid(ePDLTargetPaperSize_JVA4W),
                                                           Forbid(ePDLTargetPaperSize_JVB5W),
                                                           Forbid(ePDLTargetPaperSize_JVISOB5W),
                                                           Forbid(ePDLTargetPaperSize_JVA5W),
                                                           Forbid(ePDLTargetPaperSize_JVTabloidW),
                                                           Forbid(ePDLTargetPaperSize_JVLetterW),
                                                           Forbid(ePDLTargetPaperSize_JVStatementW),
                                                           kSizeEnd};

// Postcards and the statement sizes: the stackers' main trays.
constexpr PaperSizeConstraintEntry kPostcardsAndStatements[] = {
    Forbid(ePDLTargetPaperSize_Postcard), Forbid(ePDLTargetPaperSize_Statement),
    Forbid(ePDLTargetPaperSize_JVStatementW), kSizeEnd};

// The list of each selector, in selector order.
constexpr SelectedList<ePaperSizeConstraintListType, PaperSizeConstraintEntry> kPaperSizeLists[] = {
    {ePaperSizeConstraintList_Duplex, kTabSheets},
    {ePaperSizeConstraintList_OneStaple, kPostcards},
    {ePaperSizeConstraintList_TwoStaples, kTwoStaplesRefuse},
    {ePaperSizeConstraintList_TwoHoles, kTwoHolesRefuse},
    {ePaperSizeConstraintList_StreamPunch, kAllButA4LetterAndTabs},
    {ePaperSizeConstraintList_OffsetStacking, kPostcards},
    {ePaperSizeConstraintList_ZFold, kZFoldRefuses},
    {ePaperSizeConstraintList_MultiLetterFold, kAllButA4AndLetter},
    {ePaperSizeConstraintList_SaddleFinishing, kSmallSizesAndTabs},
    {ePaperSizeConstraintList_PrintPosition, kNarrowSizes},
    {ePaperSizeConstraintList_AutoTray, kCustomSizes},
    {ePaperSizeConstraintList_GroupCollate, kPostcards},
    {ePaperSizeConstraintList_MultiHoles, kMultiHolesRefuse},
    {ePaperSizeConstraintList_StaplerTray, kPostcards},
    {ePaperSizeConstraintList_InserterTray, kPostcards},
    {ePaperSizeConstraintList_InsertedCover, kPostcards},
    {ePaperSizeConstraintList_FeederTray, kPostcards8KAnd16K},
    {ePaperSizeConstraintList_SingleFold, kSingleFoldRefuses},
    {ePaperSizeConstraintList_PerfectBinding, kTabSheets},
    {ePaperSizeConstraintList_MultiFolderTray, kPostcards},
    {ePaperSizeConstraintList_StackerTray, kPostcardsAndStatements},
};
// Makes the build fail when a selector is added, removed or renumbered without the same change in
// the table. With the 21 entries above, ePaperSizeConstraintList_Count has to be 21, with Duplex
// at 0 and StackerTray at 20. The check covers only the pairing of selectors and positions;
// whether a list holds the right rows and ends with kSizeEnd is up to whoever edits it.
static_assert(InSelectorOrder(kPaperSizeLists, ePaperSizeConstraintList_Count),
              "one paper-size list per selector");

// ---------------------------------------------------------------------------
// Media lists, rows in stored order
// ---------------------------------------------------------------------------

// The two heaviest weights: stapling, offset output, saddle finishing,
// two-sided printing, face-down output.
constexpr PDMediaData kHeaviest[] = {Weight(ePDLMediaWeight_Thick6), Weight(ePDLMediaWeight_Thick7),
                                     kMediaEnd};

// Thick5 and up: punching holes.
constexpr PDMediaData kThick5AndUp[] = {Weight(ePDLMediaWeight_Thick5), Weight(ePDLMediaWeight_Thick6),
                                        Weight(ePDLMediaWeight_Thick7), kMediaEnd};

// What stream punching refuses: the thin, normal and three heaviest
// weights, and prepunched paper.
constexpr PDMediaData kStreamPunchRefuses[] = {Weight(ePDLMediaWeight_Thin),
                                               Weight(ePDLMediaWeight_Thin2),
                                               Weight(ePDLMediaWeight_Normal),
                                               Weight(ePDLMediaWeight_Thick5),
                                               Weight(ePDLMediaWeight_Thick6),
                                               Weight(ePDLMediaWeight_Thick7),
                                               kPrepunched,
                                               kMediaEnd};

// Thick3 and up: the Z-folds and the centre, letter and zigzag folds.
constexpr PDMediaData kThick3AndUp[] = {Weight(ePDLMediaWeight_Thick3), Weight(ePDLMediaWeight_Thick4),
                                        Weight(ePDLMediaWeight_Thick5), Weight(ePDLMediaWeight_Thick6),
                                        Weight(ePDLMediaWeight_Thick7), kMediaEnd};

// Thick2 and up: the multi letter, double parallel and gate folds.
constexpr PDMediaData kThick2AndUp[] = {Weight(ePDLMediaWeight_Thick2),
                                        Weight(ePDLMediaWeight_Thick3),
                                        Weight(ePDLMediaWeight_Thick4),
                                        Weight(ePDLMediaWeight_Thick5),
                                        Weight(ePDLMediaWeight_Thick6),
                                        Weight(ePDLMediaWeight_Thick7),
                                        kMediaEnd};

// What perfect binding refuses for the book block: Thin2, Thick2 and up,
// and prepunched paper.
constexpr PDMediaData kPerfectBindingRefuses[] = {Weight(ePDLMediaWeight_Thin2),
                                                  Weight(ePDLMediaWeight_Thick2),
                                                  Weight(ePDLMediaWeight_Thick3),
                                                  Weight(ePDLMediaWeight_Thick4),
                                                  Weight(ePDLMediaWeight_Thick5),
                                                  Weight(ePDLMediaWeight_Thick6),
                                                  Weight(ePDLMediaWeight_Thick7),
                                                  kPrepunched,
                                                  kMediaEnd};

// What a perfect-binding cover refuses: the thin, normal and three heaviest
// weights.
constexpr PDMediaData kCoverRefuses[] = {Weight(ePDLMediaWeight_Thin2),
                                         Weight(ePDLMediaWeight_Thin),
                                         Weight(ePDLMediaWeight_Normal),
                                         Weight(ePDLMediaWeight_Thick5),
                                         Weight(ePDLMediaWeight_Thick6),
                                         Weight(ePDLMediaWeight_Thick7),
                                         kMediaEnd};

// The list of each selector, in selector order.
constexpr SelectedList<eMediaDataConstraintListType, PDMediaData> kMediaLists[] = {
    {eMediaDataConstraintList_Staple, kHeaviest},
    {eMediaDataConstraintList_Punch, kThick5AndUp},
    {eMediaDataConstraintList_StreamPunch, kStreamPunchRefuses},
    {eMediaDataConstraintList_OffsetOutput, kHeaviest},
    {eMediaDataConstraintList_ZFold, kThick3AndUp},
    {eMediaDataConstraintList_MultiLetterFold, kThick2AndUp},
    {eMediaDataConstraintList_SaddleFinishing, kHeaviest},
    {eMediaDataConstraintList_TwoSided, kHeaviest},
    {eMediaDataConstraintList_PerfectBinding, kPerfectBindingRefuses},
    {eMediaDataConstraintList_FaceDown, kHeaviest},
    {eMediaDataConstraintList_CenterLetterZigZag, kThick3AndUp},
    {eMediaDataConstraintList_DoubleParallelFold, kThick2AndUp},
    {eMediaDataConstraintList_GateFold, kThick2AndUp},
    {eMediaDataConstraintList_PerfectBindCover, kCoverRefuses},
};
// Guards the indexing in GetMediaDataConstraintList just as the earlier assertion guards the
// paper-size lookup. The 14 entries run from Staple at 0 to PerfectBindCover at 13. A new media
// selector needs its entry at the matching position, even if it reuses an existing list as
// GateFold does with kThick2AndUp.
static_assert(InSelectorOrder(kMediaLists, eMediaDataConstraintList_Count), "one media list per selector");

// True when member m of the media, unless "any", equals that of the row.
constexpr bool Hits(uint32_t m, uint32_t rowValue, uint32_t any) { return m != any && m == rowValue; }

}  // namespace

// Gives a borrowed, read-only pointer to the first row of the selector's list, or null for a
// selector outside the table. A caller walks the rows until targetSize is 0, as IsPageSizeAllowed
// does. The pointer does not identify the selector: Duplex and PerfectBinding both yield
// kTabSheets.
const PaperSizeConstraintEntry* GetPaperSizeConstraintList(ePaperSizeConstraintListType list) {
    // The count itself is already out of range: with 21 lists the last valid index is 20. This
    // test must come before the array access, and a caller has to check for null before reading a
    // row. IsPageSizeAllowed takes the null to mean that no restriction applies.
    if (list >= ePaperSizeConstraintList_Count) return nullptr;
    // Plain indexing is enough because the static_assert on kPaperSizeLists proved that position
    // and selector agree. No search through the table is needed, and the stored selector is not
    // consulted.
    return kPaperSizeLists[list].rows;
}

// Media counterpart of the paper-size lookup, with a different end mark: its rows run until one
// has all four members at "any". The returned rows are shared constants, so StreamPunch alone sees
// kStreamPunchRefuses, while Staple, OffsetOutput, SaddleFinishing, TwoSided and FaceDown all
// receive kHeaviest.
const PDMediaData* GetMediaDataConstraintList(eMediaDataConstraintListType list) {
    // Rejects values from the count upwards, 14 and above for the present table, before they can
    // be used as an index. The null result reaches IsMediaDataAllowed, which then lets the media
    // pass.
    if (list >= eMediaDataConstraintList_Count) return nullptr;
    // Depends on the static_assert on kMediaLists for its correctness. If entries could be out of
    // order, a request for one finishing step would silently be judged by the weights of another.
    return kMediaLists[list].rows;
}

// Tests a sheet against a box with inclusive limits, turning the sheet according to its feed
// direction. Take a box of width 100 to 200 and height 150 to 300, and a sheet of 250 by 120. With
// feed 1 it fails, as 250 exceeds 200. With feed 2 it is tested as 120 by 250 and fits. With feed
// 0 either orientation will do, so it fits too. Sheet and box must use the same unit; nothing is
// converted here.
bool IsSizeInBox(uint32_t minWidth, uint32_t minHeight, uint32_t maxWidth, uint32_t maxHeight, uint32_t width,
                 uint32_t height, uint32_t feed) {
    // A sheet with a missing dimension never fits, not even a box that starts at 0. This matters
    // for kCustomRow: against its limits of 0 to 0, a sheet of 0 by 0 would otherwise satisfy all
    // four comparisons and be accepted by a row meant to refuse every custom size.
    if (width == 0 || height == 0) return false;
    // Takes the sides as parameters so that the same box can be tried with the sheet upright and
    // turned; only the sheet is swapped, never the limits. Capturing by reference is fine because
    // the lambda is called only inside this function.
    const auto fits = [&](uint32_t w, uint32_t h) {
        // Both ends belong to the box, so a side exactly equal to a minimum or maximum fits. If a
        // minimum is larger than its maximum, no value meets both comparisons and the box accepts
        // nothing.
        return w >= minWidth && w <= maxWidth && h >= minHeight && h <= maxHeight;
    };
    // Direction 1 takes width and height as given. No second attempt with the sides exchanged
    // follows, so a sheet that would fit only when turned is refused.
    if (feed == 1) return fits(width, height);
    // Direction 2 exchanges the sides, so the sheet's height is held against the width limits and
    // its width against the height limits.
    if (feed == 2) return fits(height, width);
    // Reached for direction 0 and for every other value that is not 1 or 2. With the direction
    // left open, one fitting orientation is enough, which makes this the most lenient of the three
    // cases.
    return fits(width, height) || fits(height, width);
}

// Returns true when the sheet may be used with the function that the list stands for. The sheet's
// size is first translated to the numbering of the lists, then the first row with that number
// decides. The lists name what is refused, so an unknown selector and a size that no row names
// both give true. For example, under TwoStaples a sheet that translates to ePDLTargetPaperSize_A3
// is refused with feed 2 and allowed with feed 1.
bool IsPageSizeAllowed(const PDFinalPageSize& size, ePaperSizeConstraintListType list) {
    // The list is fetched before the size is translated, so for a selector without a list the
    // function can leave at once, whatever the size holds.
    const PaperSizeConstraintEntry* row = GetPaperSizeConstraintList(list);
    // A selector outside the table imposes no restriction. The test also protects the loop below,
    // which reads row->targetSize straight away and cannot start from a null pointer.
    if (row == nullptr) return true;

    // The size as the lists name it; anything beyond the standard sizes is
    // custom (checked here, before the narrowing to the page-size type).
    uint32_t id = ePDLTargetPaperSize_Custom;
    // The comparison is strict, so a pageSize equal to ePDLPageSize_Count keeps the custom id set
    // just above, as do all larger values. No page size is rejected for being unknown; it is
    // judged by its width and height if the list has a custom row.
    if (size.pageSize < ePDLPageSize_Count) {
        // Page sizes and list rows use different enumerations, so the value must be translated
        // before it can be compared with targetSize. Comparing size.pageSize directly could match
        // the row of an unrelated size. The translated id also chooses between the box test and
        // the feed test further down.
        id = PDPageSizeToTargetPaperSize(static_cast<ePDLPageSize>(size.pageSize));
    }

    // Only the first row that names the size counts.
    for (; row->targetSize != 0; ++row) {
        // Passes over rows for other sizes. Since every path after this line returns, a later row
        // for the same size is never consulted. A list holding both Feed1 and Feed2 for one size
        // would apply just the first of them; a size refused in both directions needs a single
        // Forbid row.
        if (row->targetSize != id) continue;
        // A custom id says nothing about the actual dimensions, so this is the one case where the
        // sheet's width and height are examined. The row's own feed member is not read in this
        // branch; the sheet's feedDirection only decides how it is laid into the box.
        if (id == ePDLTargetPaperSize_Custom) {
            // Here the row describes what is permitted, the reverse of a standard row: inside the
            // box means allowed. With kCustomRow a sheet of 210 by 297 is refused, because 210 is
            // above the maximum width of 0. A custom row with real limits would admit the sheets
            // within them and refuse the others.
            return IsSizeInBox(row->minWidth, row->minHeight, row->maxWidth, row->maxHeight, size.width,
                               size.height, size.feedDirection);
        }
        // For a standard size, true means allowed. A row with feed 0 gives false for every
        // direction. A row with feed 2 gives false for direction 2, and true for direction 1 or
        // for a sheet with direction 0. The first comparison is needed because without it a feed 0
        // row would let directions 1 and 2 through, as 0 differs from both.
        return row->feed != 0 && row->feed != size.feedDirection;
    }
    // The walk reached the terminator without finding the size, so the list has no objection. This
    // covers custom sheets as well: kTabSheets has no custom row, so under Duplex a custom sheet
    // passes without its width and height being looked at.
    return true;
}

// Returns false as soon as one specified property of the media equals the same property in some
// row of the list. Unlike the size test, no single row settles the matter: a row that does not
// match leaves the decision to the next. Media with weight "any" but prepunched True passes all
// the weight rows of kStreamPunchRefuses and is then refused by kPrepunched.
bool IsMediaDataAllowed(const PDMediaData& media, eMediaDataConstraintListType list) {
    // Media that specifies nothing cannot match any row, since Hits ignores members that are
    // "any". The early return therefore gives the same answer as the full walk, without looking up
    // the list.
    if (IsAnyMedia(media)) return true;
    // The selector may lie outside the table, so the result can be null and must be tested before
    // the loop reads its first row.
    const PDMediaData* row = GetMediaDataConstraintList(list);
    // As with sizes, a selector that has no list forbids nothing, and the loop is never entered
    // with a null pointer.
    if (row == nullptr) return true;

    // Each member of a row forbids on its own.
    for (; !IsAnyMedia(*row); ++row) {
        // The members are joined by "or", so a row setting both a type and a weight would refuse
        // all media of that type and all media of that weight, not just the combination. Hits
        // needs to test only the media's member for "any": when the row's member is "any", a
        // specific value cannot equal it. A row for Thick5 thus ignores the type and colour of a
        // Thick4 sheet and, as the weights differ, does not match it.
        if (Hits(media.type, row->type, ePDLMediaType_Any) ||
            Hits(media.weight, row->weight, ePDLMediaWeight_Any) ||
            Hits(media.color, row->color, ePDLMediaColor_Any) ||
            Hits(media.prepunched, row->prepunched, ePDLMediaPrepunched_Any)) {
            // One match is final, because no row can grant permission back. The order of the rows
            // before the terminator therefore does not change the result, only how soon a refusal
            // is found.
            return false;
        }
    }
    // No row matched, so the media is accepted. Weights are compared for equality, not by rank:
    // under Punch, Thick4 passes because kThick5AndUp lists only Thick5, Thick6 and Thick7. If a
    // heavier weight were added to the enumeration, it would pass here too until each list that
    // should refuse it received a row of its own.
    return true;
}
