// The paper-size and media lists as constant tables, and the two tests that
// walk them.
#include "constraints/constraints-lists.h"

namespace {

// ---------------------------------------------------------------------------
// Row builders
// ---------------------------------------------------------------------------

// A size the list forbids in every feed direction (feed 0) or in one.
constexpr PaperSizeConstraintEntry Forbid(uint32_t targetSize, uint32_t feed = 0) {
    return {targetSize, feed, 0, 0, 0, 0};
}

// The same size forbidden in feed direction 1 or 2 only.
constexpr PaperSizeConstraintEntry Feed1(uint32_t targetSize) { return Forbid(targetSize, 1); }
constexpr PaperSizeConstraintEntry Feed2(uint32_t targetSize) { return Forbid(targetSize, 2); }

// Every custom size: its box is empty, so no custom sheet fits it.
constexpr PaperSizeConstraintEntry kCustomRow = Forbid(ePDLTargetPaperSize_Custom);
constexpr PaperSizeConstraintEntry kSizeEnd = Forbid(0);

// A media row that forbids one weight, or the prepunched state True.
constexpr PDMediaData Weight(uint32_t weight) {
    return {ePDLMediaType_Any, weight, ePDLMediaColor_Any, ePDLMediaPrepunched_Any};
}
constexpr PDMediaData kPrepunched{ePDLMediaType_Any, ePDLMediaWeight_Any, ePDLMediaColor_Any,
                                  ePDLMediaPrepunched_True};
constexpr PDMediaData kMediaEnd{ePDLMediaType_Any, ePDLMediaWeight_Any, ePDLMediaColor_Any,
                                ePDLMediaPrepunched_Any};

constexpr bool IsAnyMedia(const PDMediaData& m) {
    return m.type == ePDLMediaType_Any && m.weight == ePDLMediaWeight_Any && m.color == ePDLMediaColor_Any &&
           m.prepunched == ePDLMediaPrepunched_Any;
}

// ---------------------------------------------------------------------------
// Paper-size lists, rows in stored order
// ---------------------------------------------------------------------------

// Lists 0 and 18: the tab-sheet sizes.
constexpr PaperSizeConstraintEntry kTabSizes[] = {Forbid(ePDLTargetPaperSize_JVLetterTab),
                                                  Forbid(ePDLTargetPaperSize_JVA4Tab), kSizeEnd};
constexpr PaperSizeConstraintEntry kTabSizesAgain[] = {Forbid(ePDLTargetPaperSize_JVLetterTab),
                                                       Forbid(ePDLTargetPaperSize_JVA4Tab), kSizeEnd};

// Lists 1, 5, 11, 13, 14, 15 and 19: postcards only.
constexpr PaperSizeConstraintEntry kPostcard[] = {Forbid(ePDLTargetPaperSize_Postcard), kSizeEnd};

// List 2.
constexpr PaperSizeConstraintEntry kList2[] = {Forbid(ePDLTargetPaperSize_Postcard),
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

// List 3. The SRA sizes and every wide size are forbidden whichever way
// they are fed, like the postcard and every custom size.
constexpr PaperSizeConstraintEntry kList3[] = {Feed2(ePDLTargetPaperSize_TabloidExtra),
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

// List 4.
constexpr PaperSizeConstraintEntry kList4[] = {Forbid(ePDLTargetPaperSize_SRA3),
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

// List 6.
constexpr PaperSizeConstraintEntry kList6[] = {
    Forbid(ePDLTargetPaperSize_SRA3),         Forbid(ePDLTargetPaperSize_JVTabloidExtraW),
    Forbid(ePDLTargetPaperSize_Postcard),     Forbid(ePDLTargetPaperSize_8125x1325),
    Forbid(ePDLTargetPaperSize_8x13),         Forbid(ePDLTargetPaperSize_FanFoldGermanLegal),
    Forbid(ePDLTargetPaperSize_825x13),       Forbid(ePDLTargetPaperSize_JVA3W),
    Forbid(ePDLTargetPaperSize_JVB4W),        Forbid(ePDLTargetPaperSize_JVISOB4W),
    Forbid(ePDLTargetPaperSize_JVA4W),        Forbid(ePDLTargetPaperSize_JVB5W),
    Forbid(ePDLTargetPaperSize_JVISOB5W),     Forbid(ePDLTargetPaperSize_JVA5W),
    Forbid(ePDLTargetPaperSize_JVTabloidW),   Forbid(ePDLTargetPaperSize_JVLetterW),
    Forbid(ePDLTargetPaperSize_JVStatementW), kSizeEnd};

// List 7.
constexpr PaperSizeConstraintEntry kList7[] = {Forbid(ePDLTargetPaperSize_SRA3),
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

// List 8.
constexpr PaperSizeConstraintEntry kList8[] = {Forbid(ePDLTargetPaperSize_A5),
                                               Forbid(ePDLTargetPaperSize_Postcard),
                                               Forbid(ePDLTargetPaperSize_9x11),
                                               Forbid(ePDLTargetPaperSize_Statement),
                                               Forbid(ePDLTargetPaperSize_JVA5W),
                                               Forbid(ePDLTargetPaperSize_JVStatementW),
                                               Forbid(ePDLTargetPaperSize_JVLetterTab),
                                               Forbid(ePDLTargetPaperSize_JVA4Tab),
                                               kSizeEnd};

// List 9: every standard size that is not a wide size.
constexpr PaperSizeConstraintEntry kList9[] = {Forbid(ePDLTargetPaperSize_TabloidExtra),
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

// List 10: custom sizes only.
constexpr PaperSizeConstraintEntry kList10[] = {kCustomRow, kSizeEnd};

// List 12.
constexpr PaperSizeConstraintEntry kList12[] = {Forbid(ePDLTargetPaperSize_SRA3),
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

// List 16.
constexpr PaperSizeConstraintEntry kList16[] = {Forbid(ePDLTargetPaperSize_Postcard),
                                                Forbid(ePDLTargetPaperSize_8K),
                                                Forbid(ePDLTargetPaperSize_16K), kSizeEnd};

// List 17.
constexpr PaperSizeConstraintEntry kList17[] = {Forbid(ePDLTargetPaperSize_SRA3),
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

// List 20.
constexpr PaperSizeConstraintEntry kList20[] = {Forbid(ePDLTargetPaperSize_Postcard),
                                                Forbid(ePDLTargetPaperSize_Statement),
                                                Forbid(ePDLTargetPaperSize_JVStatementW), kSizeEnd};

// The list of each selector.
constexpr const PaperSizeConstraintEntry* kPaperSizeLists[] = {
    kTabSizes, kPostcard, kList2,  kList3,  kList4,         kPostcard, kList6,
    kList7,    kList8,    kList9,  kList10, kPostcard,      kList12,   kPostcard,
    kPostcard, kPostcard, kList16, kList17, kTabSizesAgain, kPostcard, kList20,
};
static_assert(sizeof kPaperSizeLists / sizeof kPaperSizeLists[0] == ePaperSizeConstraintList_Count,
              "one paper-size list per selector");

// ---------------------------------------------------------------------------
// Media lists, rows in stored order
// ---------------------------------------------------------------------------

// Lists 0, 3, 6 and 7.
constexpr PDMediaData kHeaviest[] = {Weight(ePDLMediaWeight_Thick6), Weight(ePDLMediaWeight_Thick7),
                                     kMediaEnd};

// List 1.
constexpr PDMediaData kMediaList1[] = {Weight(ePDLMediaWeight_Thick5), Weight(ePDLMediaWeight_Thick6),
                                       Weight(ePDLMediaWeight_Thick7), kMediaEnd};

// List 2.
constexpr PDMediaData kMediaList2[] = {Weight(ePDLMediaWeight_Thin),
                                       Weight(ePDLMediaWeight_Thin2),
                                       Weight(ePDLMediaWeight_Normal),
                                       Weight(ePDLMediaWeight_Thick5),
                                       Weight(ePDLMediaWeight_Thick6),
                                       Weight(ePDLMediaWeight_Thick7),
                                       kPrepunched,
                                       kMediaEnd};

// Lists 4 and 10.
constexpr PDMediaData kThick3AndUp[] = {Weight(ePDLMediaWeight_Thick3), Weight(ePDLMediaWeight_Thick4),
                                        Weight(ePDLMediaWeight_Thick5), Weight(ePDLMediaWeight_Thick6),
                                        Weight(ePDLMediaWeight_Thick7), kMediaEnd};

// Lists 5, 11 and 12.
constexpr PDMediaData kThick2AndUp[] = {Weight(ePDLMediaWeight_Thick2),
                                        Weight(ePDLMediaWeight_Thick3),
                                        Weight(ePDLMediaWeight_Thick4),
                                        Weight(ePDLMediaWeight_Thick5),
                                        Weight(ePDLMediaWeight_Thick6),
                                        Weight(ePDLMediaWeight_Thick7),
                                        kMediaEnd};

// List 8.
constexpr PDMediaData kMediaList8[] = {Weight(ePDLMediaWeight_Thin2),
                                       Weight(ePDLMediaWeight_Thick2),
                                       Weight(ePDLMediaWeight_Thick3),
                                       Weight(ePDLMediaWeight_Thick4),
                                       Weight(ePDLMediaWeight_Thick5),
                                       Weight(ePDLMediaWeight_Thick6),
                                       Weight(ePDLMediaWeight_Thick7),
                                       kPrepunched,
                                       kMediaEnd};

// List 9.
constexpr PDMediaData kMediaList9[] = {Weight(ePDLMediaWeight_Thick6), Weight(ePDLMediaWeight_Thick7),
                                       kMediaEnd};

// List 13.
constexpr PDMediaData kMediaList13[] = {Weight(ePDLMediaWeight_Thin2),
                                        Weight(ePDLMediaWeight_Thin),
                                        Weight(ePDLMediaWeight_Normal),
                                        Weight(ePDLMediaWeight_Thick5),
                                        Weight(ePDLMediaWeight_Thick6),
                                        Weight(ePDLMediaWeight_Thick7),
                                        kMediaEnd};

// The list of each selector.
constexpr const PDMediaData* kMediaLists[] = {
    kHeaviest, kMediaList1, kMediaList2, kHeaviest,    kThick3AndUp, kThick2AndUp, kHeaviest,
    kHeaviest, kMediaList8, kMediaList9, kThick3AndUp, kThick2AndUp, kThick2AndUp, kMediaList13,
};
static_assert(sizeof kMediaLists / sizeof kMediaLists[0] == eMediaDataConstraintList_Count,
              "one media list per selector");

// True when member m of the media, unless "any", equals that of the row.
constexpr bool Hits(uint32_t m, uint32_t rowValue, uint32_t any) { return m != any && m == rowValue; }

}  // namespace

const PaperSizeConstraintEntry* GetPaperSizeConstraintList(ePaperSizeConstraintListType list) {
    if (list >= ePaperSizeConstraintList_Count) return nullptr;
    return kPaperSizeLists[list];
}

const PDMediaData* GetMediaDataConstraintList(eMediaDataConstraintListType list) {
    if (list >= eMediaDataConstraintList_Count) return nullptr;
    return kMediaLists[list];
}

bool IsSizeInBox(uint32_t minWidth, uint32_t minHeight, uint32_t maxWidth, uint32_t maxHeight, uint32_t width,
                 uint32_t height, uint32_t feed) {
    if (width == 0 || height == 0) return false;
    const auto fits = [&](uint32_t w, uint32_t h) {
        return w >= minWidth && w <= maxWidth && h >= minHeight && h <= maxHeight;
    };
    if (feed == 1) return fits(width, height);
    if (feed == 2) return fits(height, width);
    return fits(width, height) || fits(height, width);
}

bool IsPageSizeAllowed(const PDFinalPageSize& size, ePaperSizeConstraintListType list) {
    const PaperSizeConstraintEntry* row = GetPaperSizeConstraintList(list);
    if (row == nullptr) return true;

    // The size as the lists name it; anything beyond the standard sizes is
    // custom (checked here, before the narrowing to the page-size type).
    uint32_t id = ePDLTargetPaperSize_Custom;
    if (size.pageSize < ePDLPageSize_Count) {
        id = PDPageSizeToTargetPaperSize(static_cast<ePDLPageSize>(size.pageSize));
    }

    // Only the first row that names the size counts.
    for (; row->targetSize != 0; ++row) {
        if (row->targetSize != id) continue;
        if (id == ePDLTargetPaperSize_Custom) {
            return IsSizeInBox(row->minWidth, row->minHeight, row->maxWidth, row->maxHeight, size.width,
                               size.height, size.feedDirection);
        }
        return row->feed != 0 && row->feed != size.feedDirection;
    }
    return true;
}

bool IsMediaDataAllowed(const PDMediaData& media, eMediaDataConstraintListType list) {
    if (IsAnyMedia(media)) return true;
    const PDMediaData* row = GetMediaDataConstraintList(list);
    if (row == nullptr) return true;

    // Each member of a row forbids on its own.
    for (; !IsAnyMedia(*row); ++row) {
        if (Hits(media.type, row->type, ePDLMediaType_Any) ||
            Hits(media.weight, row->weight, ePDLMediaWeight_Any) ||
            Hits(media.color, row->color, ePDLMediaColor_Any) ||
            Hits(media.prepunched, row->prepunched, ePDLMediaPrepunched_Any)) {
            return false;
        }
    }
    return true;
}
