// Inputs of the constraint sweep, shared by its test and its benchmark.
#pragma once

#include <cstdint>

#include "constraints/constraints-setters.h"
#include "record-support.h"

// The default record with every finishing option switched on, written
// directly (not through the engine), so the first change meets them all.
inline PDCoreData SweepAllFinishingOn() {
    PDCoreData r = Defaults();
    r.Layout.Set(ePDLLayout_Booklet);
    r.Duplex.Set(ePDLDuplex_True);
    r.Collate.Set(ePDLCollate_Group);
    r.FaceUp.Set(ePDLFaceUp_True);
    r.BookletSplitting.Set(ePDLBookletSplitting_True);
    r.FullBleed.Set(ePDLFullBleed_True);
    r.Staple.Set(ePDLStaple_2Staple);
    r.Punch.Set(ePDLPunch_2holes);
    r.Fold.Set(ePDLFold_CenterFold);
    r.Stitch.Set(ePDLStitch_True);
    r.Trim.Set(ePDLTrim_True);
    r.Nto1.Set(ePDLNto1_True);
    r.DivideOutput.Set(ePDLDivideOutput_True);
    r.OffsetCopies.Set(ePDLOffsetCopies_True);
    r.OffsetPages.Set(ePDLOffsetPages_True);
    r.FrontCoverTray.Set(ePDLFrontCoverTray_Tray1);
    r.BackCoverTray.Set(ePDLBackCoverTray_Tray2);
    r.OutputBin.Set(ePDLOutputBin_StaplerMain);
    r.PIFrontCoverTray.Set(ePDLPIFrontCoverTray_PITray1);
    r.PIBackCoverTray.Set(ePDLPIBackCoverTray_PITray2);
    r.FrontCoverPrinted.Set(ePDLFrontCoverPrinted_True);
    r.BackCoverPrinted.Set(ePDLBackCoverPrinted_True);
    r.PerfectBindMode.Set(ePDLPerfectBindMode_1In1);
    r.PerfectBindTrim.Set(ePDLPerfectBindTrim_True);
    r.PerfectBindDuplex.Set(ePDLPerfectBindDuplex_True);
    r.ImageShiftType.Set(ePDLImageShiftType_DriverSettings);
    r.ShiftFrontBack.Set(ePDLShiftFrontBack_True);
    r.CopyProtection.Set(ePDLCopyProtection_True);
    r.PageNumberingMode.Set(ePDLPageNumberingMode_AllPages);
    r.SetNumberingMode.Set(ePDLSetNumberingMode_StampForAllPages);
    r.UserAuthentification.Set(ePDLUserAuthentification_True);
    r.AccountTrack.Set(ePDLAccountTrack_True);
    r.WaitMode.Set(ePDLWaitMode_HoldPrint);
    r.Pile.Set(ePDLPile_On);
    r.HeaderPage.Set(ePDLHeaderPage_Tray1);
    r.DateStamp.Set(ePDLDateStamp_All);
    r.TabImageShift.Set(ePDLTabImageShift_True);
    r.ChapterMode.Set(ePDLChapterMode_True);
    return r;
}

// A configured printer with no optional unit installed.
inline PDInstallableOptions SweepUnits() {
    PDInstallableOptions opts{};
    opts.configured = 1;
    return opts;
}

// Calls f(PDFeatureTag<T>{}, value) for every enumerated feature T and
// every value of its list.
template <class F>
void ForEachSweptValue(F&& f) {
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if constexpr (T::kKind == PDFieldKind::Enum) {
            for (uint32_t v = 0; v < T::Descriptor().count; ++v) f(tag, static_cast<uint8_t>(v));
        }
    });
}
