// The value sets that several rule files name, defined once: "any
// stapling", "a cover from a paper tray" and the like. A rule file keeps a
// set of its own only where no other file needs it.
#pragma once

#include "constraints/constraints-private.h"

namespace constraints_detail {

// Every value but None.
constexpr ValueSet kAnyStaple = Between(ePDLStaple_1StapleLeft, ePDLStaple_2Staple);
constexpr ValueSet kAnyPunch = Between(ePDLPunch_2holes, ePDLPunch_GBCStreampunch);
constexpr ValueSet kAnyFold = Between(ePDLFold_CenterFold, ePDLFold_MultiCenterFold);
constexpr ValueSet kAnyPerfectBind = Between(ePDLPerfectBindMode_Blank, ePDLPerfectBindMode_3In1);

// The five folds that turn the sheets into one folded unit; they also rule
// out per-page settings.
constexpr ValueSet kSingleFolds = Is(
    {ePDLFold_CenterFold, ePDLFold_LetterFold, ePDLFold_ZigZag, ePDLFold_DoubleParallel, ePDLFold_GateFold});
// Every fold but the two Z-folds.
constexpr ValueSet kFoldsButZFolds = kAnyFold & ~Is({ePDLFold_ZFold1, ePDLFold_ZFold2});

// The layouts that bind the sheets.
constexpr ValueSet kBoundLayouts = Is({ePDLLayout_AdhBinding, ePDLLayout_Booklet});

// Every output tray but the automatic one.
constexpr ValueSet kOutputBinsButAuto = Between(ePDLOutputBin_StackerAuto, ePDLOutputBin_BinderSub);

// A cover from any paper tray (every value but None).
constexpr ValueSet kFrontCoverFromTray = Between(ePDLFrontCoverTray_Tray1, ePDLFrontCoverTray_Tray8);
constexpr ValueSet kBackCoverFromTray = Between(ePDLBackCoverTray_Tray1, ePDLBackCoverTray_Tray8);
// A cover from any inserter or feeder tray (every value but None).
constexpr ValueSet kFrontCoverInserted = Between(ePDLPIFrontCoverTray_PITray1, ePDLPIFrontCoverTray_PFUTray3);
constexpr ValueSet kBackCoverInserted = Between(ePDLPIBackCoverTray_PITray1, ePDLPIBackCoverTray_PFUTray3);

// Perfect binding with a printed cover.
constexpr ValueSet kPrintedPerfectBind = Between(ePDLPerfectBindMode_1In1, ePDLPerfectBindMode_3In1);
// Every cover tray of the binder but its own.
constexpr ValueSet kPerfectBindTraysButBinderTray =
    Between(ePDLPerfectBindTray_Tray1, ePDLPerfectBindTray_PFUTray3);

}  // namespace constraints_detail
