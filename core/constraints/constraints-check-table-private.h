// Which lists guard which feature values, one table read in both
// directions: the page-size and media checks walk each table whole, and
// the rule body of a feature runs the rows of its own feature.
//
// A row says: while `feature` holds `value`, the record must pass `list`;
// otherwise the check puts the feature back to `reset`, and so does the
// tray media test of the feature's rule body. Rows run in table order, each
// reading the record as the rows before it left it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "constraints/constraints-lists.h"
#include "constraints/constraints-private.h"

namespace constraints_detail {

// One type serves both tables; List is the enum of the constraint lists, so a paper-size row and a
// media row are different types and cannot be mixed in one table. The rows are brace-initialised
// by position, and value and reset share the type int64_t, so swapping those two in a new row
// still compiles. A feature value may have several rows, and then it has to pass each list:
// tCDPIFrontCoverTray at PITray1 is tested with InsertedCover and, further down, with
// InserterTray.
template <class List>
struct CheckRow {
    // Points at the kField object of the guarded feature and serves two purposes. The whole-table
    // checks use it to reach the record without knowing the type: get reads the value, field gives
    // the trait compared with the origin, and set writes the reset. ForEachCheckOf uses the
    // address itself as the feature's identity, so a row must hold &kField<X> and not the address
    // of a copy. It must not be null, because the whole-table checks dereference it without a
    // test.
    const FieldRef* feature;
    // Compared for equality, so a row guards exactly one value and a feature with several guarded
    // values needs a row for each: the paper-size table has four for tCDStaple. A value without a
    // row is not tested at all, as with tCDLayout, which has media rows but no paper-size rows.
    // The guarded value need not be the one that switches something on: the tCDFaceUp row guards
    // ePDLFaceUp_False and resets to ePDLFaceUp_True.
    int64_t value;
    // In a paper-size row this list judges the final page size, and the rule bodies also pass it
    // on to choose a new binding side or target paper size. In a media row it judges the media of
    // the selected tray, and those of the automatic tray as the way out. Different features may
    // share a list, as tCDOffsetCopies and tCDOffsetPages do. Where one value has two rows, a size
    // chosen for the first list is tested with the second in its turn, but the walk does not
    // return to the first row.
    List list;
    // Must be a valid value of the same feature, since RunMediaChecks casts it to that feature's
    // parameter type. It is not tested against the list before it is written. No reset in these
    // tables is itself a guarded value of its feature in the same table, so a reset settles the
    // feature's later rows too: once CenterFold has gone back to ePDLFold_None, no later tCDFold
    // row matches unless something sets the fold again. RunPaperChecks does not use this member;
    // it only turns the binding or refits the target size.
    int64_t reset;
};

using PaperSizeCheck = CheckRow<ePaperSizeConstraintListType>;
using MediaCheck = CheckRow<eMediaDataConstraintListType>;

// The paper-size rows, in the order the page-size check tests them.
inline constexpr PaperSizeCheck kPaperSizeChecks[] = {
    {&kField<tCDInputSlot>, ePDLInputSlot_Auto, ePaperSizeConstraintList_AutoTray, ePDLInputSlot_Tray1},
    {&kField<tCDDuplex>, ePDLDuplex_True, ePaperSizeConstraintList_Duplex, ePDLDuplex_False},
    {&kField<tCDStaple>, ePDLStaple_1StapleLeft, ePaperSizeConstraintList_OneStaple, ePDLStaple_None},
    {&kField<tCDStaple>, ePDLStaple_1StapleRight, ePaperSizeConstraintList_OneStaple, ePDLStaple_None},
    {&kField<tCDStaple>, ePDLStaple_1Staple, ePaperSizeConstraintList_OneStaple, ePDLStaple_None},
    {&kField<tCDStaple>, ePDLStaple_2Staple, ePaperSizeConstraintList_TwoStaples, ePDLStaple_None},
    {&kField<tCDPunch>, ePDLPunch_2holes, ePaperSizeConstraintList_TwoHoles, ePDLPunch_None},
    {&kField<tCDPunch>, ePDLPunch_3holes, ePaperSizeConstraintList_MultiHoles, ePDLPunch_None},
    {&kField<tCDPunch>, ePDLPunch_4holes, ePaperSizeConstraintList_MultiHoles, ePDLPunch_None},
    {&kField<tCDPunch>, ePDLPunch_GBCStreampunch, ePaperSizeConstraintList_StreamPunch, ePDLPunch_None},
    {&kField<tCDCollate>, ePDLCollate_Group, ePaperSizeConstraintList_GroupCollate, ePDLCollate_Sort},
    {&kField<tCDOffsetCopies>, ePDLOffsetCopies_True, ePaperSizeConstraintList_OffsetStacking,
     ePDLOffsetCopies_False},
    {&kField<tCDOffsetPages>, ePDLOffsetPages_True, ePaperSizeConstraintList_OffsetStacking,
     ePDLOffsetPages_False},
    {&kField<tCDFold>, ePDLFold_CenterFold, ePaperSizeConstraintList_SingleFold, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_LetterFold, ePaperSizeConstraintList_SingleFold, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_ZigZag, ePaperSizeConstraintList_SingleFold, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_DoubleParallel, ePaperSizeConstraintList_SingleFold, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_GateFold, ePaperSizeConstraintList_SingleFold, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_ZFold1, ePaperSizeConstraintList_ZFold, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_ZFold2, ePaperSizeConstraintList_ZFold, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_MultiLetterFold, ePaperSizeConstraintList_MultiLetterFold, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_MultiCenterFold, ePaperSizeConstraintList_SaddleFinishing, ePDLFold_None},
    {&kField<tCDTrim>, ePDLTrim_True, ePaperSizeConstraintList_SaddleFinishing, ePDLTrim_False},
    {&kField<tCDStitch>, ePDLStitch_True, ePaperSizeConstraintList_SaddleFinishing, ePDLStitch_False},
    {&kField<tCDOutputBin>, ePDLOutputBin_Stacker1Main, ePaperSizeConstraintList_StackerTray,
     ePDLOutputBin_Auto},
    {&kField<tCDOutputBin>, ePDLOutputBin_Stacker2Main, ePaperSizeConstraintList_StackerTray,
     ePDLOutputBin_Auto},
    {&kField<tCDOutputBin>, ePDLOutputBin_MultiFoldMain, ePaperSizeConstraintList_MultiFolderTray,
     ePDLOutputBin_Auto},
    {&kField<tCDOutputBin>, ePDLOutputBin_StaplerMain, ePaperSizeConstraintList_StaplerTray,
     ePDLOutputBin_Auto},
    {&kField<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_PITray1, ePaperSizeConstraintList_InsertedCover,
     ePDLPIFrontCoverTray_None},
    {&kField<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_PITray2, ePaperSizeConstraintList_InsertedCover,
     ePDLPIFrontCoverTray_None},
    {&kField<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_PFUTray1, ePaperSizeConstraintList_InsertedCover,
     ePDLPIFrontCoverTray_None},
    {&kField<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_PFUTray2, ePaperSizeConstraintList_InsertedCover,
     ePDLPIFrontCoverTray_None},
    {&kField<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_PFUTray3, ePaperSizeConstraintList_InsertedCover,
     ePDLPIFrontCoverTray_None},
    {&kField<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_PITray1, ePaperSizeConstraintList_InserterTray,
     ePDLPIFrontCoverTray_None},
    {&kField<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_PITray2, ePaperSizeConstraintList_InserterTray,
     ePDLPIFrontCoverTray_None},
    {&kField<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_PFUTray1, ePaperSizeConstraintList_FeederTray,
     ePDLPIFrontCoverTray_None},
    {&kField<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_PFUTray2, ePaperSizeConstraintList_FeederTray,
     ePDLPIFrontCoverTray_None},
    {&kField<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_PFUTray3, ePaperSizeConstraintList_FeederTray,
     ePDLPIFrontCoverTray_None},
    {&kField<tCDPIBackCoverTray>, ePDLPIBackCoverTray_PITray1, ePaperSizeConstraintList_InsertedCover,
     ePDLPIBackCoverTray_None},
    {&kField<tCDPIBackCoverTray>, ePDLPIBackCoverTray_PITray2, ePaperSizeConstraintList_InsertedCover,
     ePDLPIBackCoverTray_None},
    {&kField<tCDPIBackCoverTray>, ePDLPIBackCoverTray_PFUTray1, ePaperSizeConstraintList_InsertedCover,
     ePDLPIBackCoverTray_None},
    {&kField<tCDPIBackCoverTray>, ePDLPIBackCoverTray_PFUTray2, ePaperSizeConstraintList_InsertedCover,
     ePDLPIBackCoverTray_None},
    {&kField<tCDPIBackCoverTray>, ePDLPIBackCoverTray_PFUTray3, ePaperSizeConstraintList_InsertedCover,
     ePDLPIBackCoverTray_None},
    {&kField<tCDPIBackCoverTray>, ePDLPIBackCoverTray_PITray1, ePaperSizeConstraintList_InserterTray,
     ePDLPIBackCoverTray_None},
    {&kField<tCDPIBackCoverTray>, ePDLPIBackCoverTray_PITray2, ePaperSizeConstraintList_InserterTray,
     ePDLPIBackCoverTray_None},
    {&kField<tCDPIBackCoverTray>, ePDLPIBackCoverTray_PFUTray1, ePaperSizeConstraintList_FeederTray,
     ePDLPIBackCoverTray_None},
    {&kField<tCDPIBackCoverTray>, ePDLPIBackCoverTray_PFUTray2, ePaperSizeConstraintList_FeederTray,
     ePDLPIBackCoverTray_None},
    {&kField<tCDPIBackCoverTray>, ePDLPIBackCoverTray_PFUTray3, ePaperSizeConstraintList_FeederTray,
     ePDLPIBackCoverTray_None},
    {&kField<tCDPerfectBindMode>, ePDLPerfectBindMode_Blank, ePaperSizeConstraintList_PerfectBinding,
     ePDLPerfectBindMode_None},
    {&kField<tCDPerfectBindMode>, ePDLPerfectBindMode_1In1, ePaperSizeConstraintList_PerfectBinding,
     ePDLPerfectBindMode_None},
    {&kField<tCDPerfectBindMode>, ePDLPerfectBindMode_2In1, ePaperSizeConstraintList_PerfectBinding,
     ePDLPerfectBindMode_None},
    {&kField<tCDPerfectBindMode>, ePDLPerfectBindMode_3In1, ePaperSizeConstraintList_PerfectBinding,
     ePDLPerfectBindMode_None},
    {&kField<tCDPerfectBindTray>, ePDLPerfectBindTray_PITray1, ePaperSizeConstraintList_InserterTray,
     ePDLPerfectBindTray_Tray1},
    {&kField<tCDPerfectBindTray>, ePDLPerfectBindTray_PITray2, ePaperSizeConstraintList_InserterTray,
     ePDLPerfectBindTray_Tray1},
    {&kField<tCDPerfectBindTray>, ePDLPerfectBindTray_PFUTray1, ePaperSizeConstraintList_FeederTray,
     ePDLPerfectBindTray_Tray1},
    {&kField<tCDPerfectBindTray>, ePDLPerfectBindTray_PFUTray2, ePaperSizeConstraintList_FeederTray,
     ePDLPerfectBindTray_Tray1},
    {&kField<tCDPerfectBindTray>, ePDLPerfectBindTray_PFUTray3, ePaperSizeConstraintList_FeederTray,
     ePDLPerfectBindTray_Tray1},
    {&kField<tCDPrintPosition>, ePDLPrintPosition_Middle, ePaperSizeConstraintList_PrintPosition,
     ePDLPrintPosition_Left},
    {&kField<tCDPrintPosition>, ePDLPrintPosition_Right, ePaperSizeConstraintList_PrintPosition,
     ePDLPrintPosition_Left},
};

// The media rows, in the order the media check tests them.
inline constexpr MediaCheck kMediaChecks[] = {
    {&kField<tCDDuplex>, ePDLDuplex_True, eMediaDataConstraintList_TwoSided, ePDLDuplex_False},
    {&kField<tCDLayout>, ePDLLayout_Booklet, eMediaDataConstraintList_TwoSided, ePDLLayout_None},
    {&kField<tCDLayout>, ePDLLayout_AdhBinding, eMediaDataConstraintList_TwoSided, ePDLLayout_None},
    {&kField<tCDStaple>, ePDLStaple_1Staple, eMediaDataConstraintList_Staple, ePDLStaple_None},
    {&kField<tCDStaple>, ePDLStaple_2Staple, eMediaDataConstraintList_Staple, ePDLStaple_None},
    {&kField<tCDStaple>, ePDLStaple_1StapleLeft, eMediaDataConstraintList_Staple, ePDLStaple_None},
    {&kField<tCDStaple>, ePDLStaple_1StapleRight, eMediaDataConstraintList_Staple, ePDLStaple_None},
    {&kField<tCDPunch>, ePDLPunch_2holes, eMediaDataConstraintList_Punch, ePDLPunch_None},
    {&kField<tCDPunch>, ePDLPunch_3holes, eMediaDataConstraintList_Punch, ePDLPunch_None},
    {&kField<tCDPunch>, ePDLPunch_4holes, eMediaDataConstraintList_Punch, ePDLPunch_None},
    {&kField<tCDPunch>, ePDLPunch_GBCStreampunch, eMediaDataConstraintList_StreamPunch, ePDLPunch_None},
    {&kField<tCDCollate>, ePDLCollate_Group, eMediaDataConstraintList_OffsetOutput, ePDLCollate_Sort},
    {&kField<tCDOffsetCopies>, ePDLOffsetCopies_True, eMediaDataConstraintList_OffsetOutput,
     ePDLOffsetCopies_False},
    {&kField<tCDOffsetPages>, ePDLOffsetPages_True, eMediaDataConstraintList_OffsetOutput,
     ePDLOffsetPages_False},
    {&kField<tCDFold>, ePDLFold_ZFold1, eMediaDataConstraintList_ZFold, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_ZFold2, eMediaDataConstraintList_ZFold, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_CenterFold, eMediaDataConstraintList_CenterLetterZigZag, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_LetterFold, eMediaDataConstraintList_CenterLetterZigZag, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_ZigZag, eMediaDataConstraintList_CenterLetterZigZag, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_DoubleParallel, eMediaDataConstraintList_DoubleParallelFold, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_GateFold, eMediaDataConstraintList_GateFold, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_MultiLetterFold, eMediaDataConstraintList_MultiLetterFold, ePDLFold_None},
    {&kField<tCDFold>, ePDLFold_MultiCenterFold, eMediaDataConstraintList_SaddleFinishing, ePDLFold_None},
    {&kField<tCDStitch>, ePDLStitch_True, eMediaDataConstraintList_SaddleFinishing, ePDLStitch_False},
    {&kField<tCDTrim>, ePDLTrim_True, eMediaDataConstraintList_SaddleFinishing, ePDLTrim_False},
    {&kField<tCDPerfectBindMode>, ePDLPerfectBindMode_Blank, eMediaDataConstraintList_PerfectBinding,
     ePDLPerfectBindMode_None},
    {&kField<tCDPerfectBindMode>, ePDLPerfectBindMode_1In1, eMediaDataConstraintList_PerfectBinding,
     ePDLPerfectBindMode_None},
    {&kField<tCDPerfectBindMode>, ePDLPerfectBindMode_2In1, eMediaDataConstraintList_PerfectBinding,
     ePDLPerfectBindMode_None},
    {&kField<tCDPerfectBindMode>, ePDLPerfectBindMode_3In1, eMediaDataConstraintList_PerfectBinding,
     ePDLPerfectBindMode_None},
    {&kField<tCDFaceUp>, ePDLFaceUp_False, eMediaDataConstraintList_FaceDown, ePDLFaceUp_True},
};

// Calls f(row) for each row of feature X in `table`, in table order.
template <class X, class List, std::size_t N, class F>
void ForEachCheckOf(const CheckRow<List> (&table)[N], F&& f) {
    // The walk does not stop early: a return inside f ends the work for that row only, and the
    // next row is still visited. f may change the record between rows, because the loop reads
    // nothing but the constant table. N is deduced from the array, so adding a row needs no change
    // here. f is called as an lvalue and not forwarded, since it may run many times. A feature
    // without rows in the table gives no calls and no error.
    for (const CheckRow<List>& row : table) {
        // Only the feature is matched here, so f must compare the row's value with the record
        // itself. With tCDPunch at ePDLPunch_3holes, the paper-size table gives four calls, for
        // 2holes, 3holes, 4holes and GBCStreampunch, and only the second finds its value in the
        // record. The test compares addresses and reads nothing through the pointer. Rows of one
        // feature need not be adjacent, but their relative order decides which list is applied
        // first.
        if (row.feature == &kField<X>) f(row);
    }
}

}  // namespace constraints_detail
