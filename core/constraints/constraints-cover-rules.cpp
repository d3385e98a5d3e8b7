// Rule bodies of the cover trays, the printed-cover flags and the covers
// inserted after printing.
//
// Each body is its rule rows (data, read by RunRows) and, for the inserted
// covers, the tray's rows of the paper-size check table, in the order they
// must run: a later step sees whatever an earlier row's cascade changed.
#include <cstddef>

#include "constraints/constraints-blocks-private.h"
#include "constraints/constraints-cover-rules-private.h"
#include "constraints/constraints-value-sets-private.h"

namespace constraints_detail {

namespace {

// ---------------------------------------------------------------------------
// Value sets of this file's tables (constraints-value-sets-private.h holds
// the shared ones).
// ---------------------------------------------------------------------------

// A back cover from an inserter tray, or from a feeder tray.
constexpr ValueSet kBackCoverFromInserter = Is({ePDLPIBackCoverTray_PITray1, ePDLPIBackCoverTray_PITray2});
// This is a range over enumerator values, so it depends on the numeric order of the feeder trays
// in the enum, while the inserter set above names its trays one by one. An enumerator placed
// between the two ends would fall under the feeder rows of the inserted back cover.
constexpr ValueSet kBackCoverFromFeeder = Between(ePDLPIBackCoverTray_PFUTray1, ePDLPIBackCoverTray_PFUTray3);

// ---------------------------------------------------------------------------
// Covers from the paper trays.
// ---------------------------------------------------------------------------

constexpr RuleRow kBackCoverTrayRows[] = {
    Row(Is({ePDLBackCoverTray_None}), kField<tCDBackCoverPrinted>, OneOf(Is({ePDLBackCoverPrinted_True})),
        ePDLBackCoverPrinted_False),
    Row(kBackCoverFromTray, kField<tCDFold>, OneOf(Is({ePDLFold_MultiLetterFold})), ePDLFold_None),
    Row(kBackCoverFromTray, kField<tCDCollate>, OneOf(Is({ePDLCollate_Group})), ePDLCollate_Sort),
    Row(kBackCoverFromTray, kField<tCDPerfectBindMode>, OneOf(kPrintedPerfectBind),
        ePDLPerfectBindMode_Blank),
    RowWhile(kBackCoverFromTray, kField<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_Blank}),
             kField<tCDPerfectBindTray>, OneOf(kPerfectBindTraysButBinderTray), ePDLPerfectBindTray_PBTray),
    Row(kBackCoverFromTray, kField<tCDLayout>, OneOf(Is({ePDLLayout_AdhBinding, ePDLLayout_2in1})),
        ePDLLayout_None),
    Row(kBackCoverFromTray, kField<tCDFold>, OneOf(kSingleFolds), ePDLFold_None),
};

// This mirrors the first row of the back cover tray table, and the field that was just set decides
// which side gives way. Setting the flag to True while the tray is None turns the tray into Tray1;
// setting the tray to None while the flag is True turns the flag to False. Setting the flag to
// False matches no row and leaves the tray as it is.
constexpr RuleRow kBackCoverPrintedRows[] = {
    Row(Is({ePDLBackCoverPrinted_True}), kField<tCDBackCoverTray>, OneOf(Is({ePDLBackCoverTray_None})),
        ePDLBackCoverTray_Tray1),
};

// The front cover keeps a multi letter fold but folds it outward.
constexpr RuleRow kFrontCoverTrayRows[] = {
    Row(Is({ePDLFrontCoverTray_None}), kField<tCDFrontCoverPrinted>, OneOf(Is({ePDLFrontCoverPrinted_True})),
        ePDLFrontCoverPrinted_False),
    Row(kFrontCoverFromTray, kField<tCDFold>, OneOf(kSingleFolds), ePDLFold_None),
    RowWhile(kFrontCoverFromTray, kField<tCDFold>, Is({ePDLFold_MultiLetterFold}), kField<tCDFoldDirection>,
             OneOf(Is({ePDLFoldDirection_Inside})), ePDLFoldDirection_Outside),
    Row(kFrontCoverFromTray, kField<tCDCollate>, OneOf(Is({ePDLCollate_Group})), ePDLCollate_Sort),
    Row(kFrontCoverFromTray, kField<tCDPerfectBindMode>, OneOf(kPrintedPerfectBind),
        ePDLPerfectBindMode_Blank),
    RowWhile(kFrontCoverFromTray, kField<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_Blank}),
             kField<tCDPerfectBindTray>, OneOf(kPerfectBindTraysButBinderTray), ePDLPerfectBindTray_PBTray),
    Row(kFrontCoverFromTray, kField<tCDLayout>, OneOf(Is({ePDLLayout_AdhBinding, ePDLLayout_2in1})),
        ePDLLayout_None),
};

// The front cover pair works like the back cover pair: here the flag wins and the tray gives way,
// whereas the tray table clears the flag. Keep the two tables in step, because together they rule
// out a printed front cover without a tray.
constexpr RuleRow kFrontCoverPrintedRows[] = {
    Row(Is({ePDLFrontCoverPrinted_True}), kField<tCDFrontCoverTray>, OneOf(Is({ePDLFrontCoverTray_None})),
        ePDLFrontCoverTray_Tray1),
};

// ---------------------------------------------------------------------------
// Covers inserted after printing.
// ---------------------------------------------------------------------------

// The inserted front cover drops a multi letter fold only when it folds
// inward.
constexpr RuleRow kPIFrontCoverTrayRows[] = {
    Row(kFrontCoverInserted, kField<tCDFold>, OneOf(kSingleFolds), ePDLFold_None),
    RowWhile(kFrontCoverInserted, kField<tCDFoldDirection>, Is({ePDLFoldDirection_Inside}), kField<tCDFold>,
             OneOf(Is({ePDLFold_MultiLetterFold})), ePDLFold_None),
    Row(kFrontCoverInserted, kField<tCDLayout>, OneOf(Is({ePDLLayout_AdhBinding})), ePDLLayout_None),
    Row(kFrontCoverInserted, kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(kFrontCoverInserted, kField<tCDPerfectBindMode>, OneOf(kPrintedPerfectBind),
        ePDLPerfectBindMode_Blank),
    RowWhile(kFrontCoverInserted, kField<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_Blank}),
             kField<tCDPerfectBindTray>, OneOf(kPerfectBindTraysButBinderTray), ePDLPerfectBindTray_PBTray),
    Row(Is({ePDLPIFrontCoverTray_None}), kField<tCDPIFrontSheets>, AnyBut(1), 1),
};

// The feeder trays' rows come before the inserter trays' rows.
constexpr RuleRow kPIBackCoverTrayRows[] = {
    Row(kBackCoverInserted, kField<tCDFold>, OneOf(kSingleFolds), ePDLFold_None),
    Row(kBackCoverFromFeeder, kField<tCDFold>, OneOf(Is({ePDLFold_MultiLetterFold})), ePDLFold_None),
    Row(kBackCoverFromFeeder, kField<tCDLayout>, OneOf(Is({ePDLLayout_AdhBinding})), ePDLLayout_None),
    Row(kBackCoverFromFeeder, kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(kBackCoverFromInserter, kField<tCDFold>, OneOf(Is({ePDLFold_MultiLetterFold})), ePDLFold_None),
    Row(kBackCoverFromInserter, kField<tCDLayout>, OneOf(Is({ePDLLayout_AdhBinding})), ePDLLayout_None),
    Row(kBackCoverFromInserter, kField<tCDNto1>, OneOf(Is({ePDLNto1_True})), ePDLNto1_False),
    Row(kBackCoverInserted, kField<tCDPerfectBindMode>, OneOf(kPrintedPerfectBind),
        ePDLPerfectBindMode_Blank),
    RowWhile(kBackCoverInserted, kField<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_Blank}),
             kField<tCDPerfectBindTray>, OneOf(kPerfectBindTraysButBinderTray), ePDLPerfectBindTray_PBTray),
    Row(Is({ePDLPIBackCoverTray_None}), kField<tCDPIBackSheets>, AnyBut(1), 1),
};

}  // namespace

// ---------------------------------------------------------------------------
// The bodies.
// ---------------------------------------------------------------------------

void RunRules(RulesOf<tCDBackCoverTray>, const SetterContext& ctx, const SetValues&) {
    // Row order matters for perfect binding. A printed mode first becomes Blank, and the next row,
    // which applies while the mode is Blank, then moves a tray from the listed set to PBTray. With
    // those two rows swapped, the tray row would test the old printed mode and not apply.
    RunRows(ctx, kField<tCDBackCoverTray>, kBackCoverTrayRows);
}

// The unnamed first parameter carries no data: its type picks this overload for the field that was
// set.
void RunRules(RulesOf<tCDBackCoverPrinted>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDBackCoverPrinted>, kBackCoverPrintedRows);
}

void RunRules(RulesOf<tCDFrontCoverTray>, const SetterContext& ctx, const SetValues&) {
    // Single folds go first, so a job with one reaches the direction row with fold None and keeps
    // its fold direction. A multi letter fold with direction Inside passes the first fold row,
    // then has its direction set to Outside and stays folded.
    RunRows(ctx, kField<tCDFrontCoverTray>, kFrontCoverTrayRows);
}

void RunRules(RulesOf<tCDFrontCoverPrinted>, const SetterContext& ctx, const SetValues&) {
    RunRows(ctx, kField<tCDFrontCoverPrinted>, kFrontCoverPrintedRows);
}

void RunRules(RulesOf<tCDPIFrontCoverTray>, const SetterContext& ctx, const SetValues&) {
    // Unlike the front cover from a paper tray, the direction is the condition here and the fold
    // is what changes: Inside with a multi letter fold ends as fold None, while an outward one is
    // kept. With the tray set to None, a sheet count of 4 becomes 1, and a count already at 1 is
    // not written again.
    RunRows(ctx, kField<tCDPIFrontCoverTray>, kPIFrontCoverTrayRows);
    // The paper checks run after the rows, so they see the fold, layout, N-to-1 and binding values
    // that the rows have already settled. The field is passed as a template argument, which
    // selects this tray's part of the check table.
    RunPaperChecks<tCDPIFrontCoverTray>(ctx);
}

void RunRules(RulesOf<tCDPIBackCoverTray>, const SetterContext& ctx, const SetValues&) {
    // The multi letter rows do not look at the fold direction, so an outward fold is dropped as
    // well. Feeder and inserter trays get the same three replacements from separate rows; for
    // PFUTray2 with N-to-1 True, the feeder row sets False and the inserter rows do not match.
    // Perfect binding comes after both groups and again needs the mode row before the tray row.
    RunRows(ctx, kField<tCDPIBackCoverTray>, kPIBackCoverTrayRows);
    // As for the inserted front cover, this has to stay last so that the paper size is checked
    // against the finishing left by the rows.
    RunPaperChecks<tCDPIBackCoverTray>(ctx);
}

}  // namespace constraints_detail
