// The interface rules: after every change, from scratch, which features and
// values the panels offer. Most rules are rows of a table (a feature holding
// one of some values disables, or hides, a target); the few that compute a
// paper size or a tray are written out between the tables, in the order
// they run.
#include <cstdint>

#include "constraints/constraints-checks.h"
#include "record/record-groups.h"
#include "record/record-paper.h"
#include "record/record-trays.h"
#include "settings/rules/rules-accessories.h"
#include "settings/rules/rules-tables-private.h"

namespace {

using namespace rules_detail;

// ---------------------------------------------------------------------------
// Value sets.
// ---------------------------------------------------------------------------

constexpr ValueSet kNoLayout = Is({ePDLLayout_None});
// Holds the five layouts the tables name apart from ePDLLayout_None, and turns off tCDPrepend and
// tCDAppend. A layout added later must be entered here too, or both features stay offered with it.
constexpr ValueSet kAnyLayout = Is({ePDLLayout_AdhBinding, ePDLLayout_Booklet, ePDLLayout_2in1, ePDLLayout_2Repeat,
                                    ePDLLayout_2RepeatReverse});
// The two repeat layouts are left out, so chapter settings stay offered with them as far as these
// rows go. tCDChapterPages has a second row that also needs tCDChapterMode switched on.
constexpr ValueSet kBoundLayouts = Is({ePDLLayout_AdhBinding, ePDLLayout_Booklet, ePDLLayout_2in1});
// Used for tCDBookletSplittingPages, while the next set serves the switch tCDBookletSplitting. The
// two are not interchangeable, since ePDLLayout_2RepeatReverse is only in the other one.
constexpr ValueSet kNoSplitLayouts = Is({ePDLLayout_None, ePDLLayout_AdhBinding, ePDLLayout_2in1, ePDLLayout_2Repeat});
// ePDLLayout_Booklet is the one named layout missing here, so it is the one whose row leaves
// tCDBookletSplitting offered.
constexpr ValueSet kNoSplittingLayouts =
    Is({ePDLLayout_None, ePDLLayout_AdhBinding, ePDLLayout_2in1, ePDLLayout_2Repeat, ePDLLayout_2RepeatReverse});
// Bit 0 alone, for features stored as a switch. A stored 0 matches and turns the details off; a
// stored 1 does not match and leaves them offered.
constexpr ValueSet kFalse = Is({0});
// Folds for which tCDFoldDirection is disabled. ePDLFold_None belongs here because without a fold
// there is no direction to choose; a fold not listed, such as ePDLFold_LetterFold, keeps the
// choice.
constexpr ValueSet kNoFoldDirection =
    Is({ePDLFold_None, ePDLFold_MultiCenterFold, ePDLFold_ZFold1, ePDLFold_ZFold2});
// With one of these screenings the frequency, angle and dot are all disabled. A screening value
// not listed leaves the three open for editing.
constexpr ValueSet kNoScreenDetails = Is({ePDLScreening_TextPhoto, ePDLScreening_Photo, ePDLScreening_Text});
// ePDLImageShiftType_PrinterSettings counts like Off here: the shift distances of the record are
// disabled in both cases. tCDShiftFrontBack is also tied to duplex by a row of kLayoutRules, so
// this set alone does not decide it.
constexpr ValueSet kNoDriverShift = Is({ePDLImageShiftType_Off, ePDLImageShiftType_PrinterSettings});
// Lists the wait modes that need no secure print ID or password, not the one that does. A new mode
// missing from this list would therefore get both fields offered.
constexpr ValueSet kNotSecurePrint = Is({ePDLWaitMode_None, ePDLWaitMode_ProofMode, ePDLWaitMode_ProofMode1st,
                                         ePDLWaitMode_HoldPrint, ePDLWaitMode_Wait});
// Output methods that store nothing in a user box, so the box number and the file name are
// disabled. A method not listed keeps both fields offered.
constexpr ValueSet kNoUserbox = Is({ePDLOutputMethod_Print, ePDLOutputMethod_Form});
// Tab counts 0 and 1 set bits 0 and 1, giving the mask 3. A count of 2 tests bit 2, finds it
// clear, and so leaves the tab height offered.
constexpr ValueSet kAtMostOneTab = Is({0, 1});

// Unlike the sets above, a Values list names what gets marked, in this order, and holds at most 12
// entries. ePDLFold_None and ePDLFold_MultiCenterFold are left out, so the booklet row does not
// touch them.
constexpr Values kBookletFolds = {ePDLFold_DoubleParallel, ePDLFold_GateFold, ePDLFold_LetterFold, ePDLFold_ZigZag,
                                  ePDLFold_MultiLetterFold, ePDLFold_ZFold1, ePDLFold_ZFold2};
// The booklet folds plus ePDLFold_MultiCenterFold: adhesive binding forbids that one too.
// ePDLFold_None stays out so that the feature keeps a value to fall back on.
constexpr Values kBoundFolds = {ePDLFold_DoubleParallel, ePDLFold_GateFold,       ePDLFold_LetterFold,
                                ePDLFold_ZigZag,         ePDLFold_MultiLetterFold, ePDLFold_MultiCenterFold,
                                ePDLFold_ZFold1,         ePDLFold_ZFold2};
// Shared by the two-in-one layout and both repeat layouts, which rule out this single fold and
// leave the others alone.
constexpr Values kMultiLetterFold = {ePDLFold_MultiLetterFold};

// Builds a row that tests the layout and marks feature T. Leaving out values passes kWhole, whose
// count of 0 makes Mark treat the feature as a whole instead of value by value.
template <class T>
constexpr RecordRule WhenLayout(ValueSet layouts, const Values& values = kWhole) {
    return {kFeature<tCDLayout>, layouts, kFeature<T>, values};
}

// ---------------------------------------------------------------------------
// Layout, finishing and the switches that enable their details.
// ---------------------------------------------------------------------------

constexpr RecordRule kNoLayoutRules[] = {
    WhenLayout<tCDRevSide2RR>(kNoLayout),
    WhenLayout<tCDGutter>(kNoLayout),
    WhenLayout<tCDCreep>(kNoLayout),
    {kFeature<tCDStaple>, Is({ePDLStaple_None}), kFeature<tCDDivideOutput>, kWhole},
    {kFeature<tCDStaple>, Is({ePDLStaple_None}), kFeature<tCDDivideOutputPages>, kWhole},
};

// Every row makes a mark, whether or not its condition holds, and a target may stand in several
// rows. With a booklet, the booklet row for tCDStaple marks it disabled while the adhesive binding
// row marks it enabled. A row that does not match is therefore no proof that its target is
// available; the rows for one target have to be read together.
constexpr RecordRule kLayoutRules[] = {
    // Booklet.
    WhenLayout<tCDFold>(Is({ePDLLayout_Booklet}), kBookletFolds),
    WhenLayout<tCDStaple>(Is({ePDLLayout_Booklet})),
    WhenLayout<tCDPunch>(Is({ePDLLayout_Booklet})),
    WhenLayout<tCDDuplex>(Is({ePDLLayout_Booklet})),
    WhenLayout<tCDPerfectBindMode>(Is({ePDLLayout_Booklet})),
    WhenLayout<tCDNUpCount>(Is({ePDLLayout_Booklet})),
    WhenLayout<tCDRevSide2RR>(Is({ePDLLayout_Booklet})),
    WhenLayout<tCDBinding>(Is({ePDLLayout_Booklet})),
    // Adhesive binding.
    WhenLayout<tCDFrontCoverPrinted>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDFrontCoverTray>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDFrontCoverPaperName>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDPIFrontCoverTray>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDPIFrontSheets>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDBackCoverPrinted>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDBackCoverTray>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDBackCoverPaperName>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDPIBackCoverTray>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDPIBackSheets>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDFold>(Is({ePDLLayout_AdhBinding}), kBoundFolds),
    WhenLayout<tCDStitch>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDTrim>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDStaple>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDPunch>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDRevSide2RR>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDDuplex>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDCreep>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDNUpCount>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDPerfectBindMode>(Is({ePDLLayout_AdhBinding})),
    WhenLayout<tCDBinding>(Is({ePDLLayout_AdhBinding})),
    // Two pages in one.
    WhenLayout<tCDFrontCoverPrinted>(Is({ePDLLayout_2in1})),
    WhenLayout<tCDFrontCoverTray>(Is({ePDLLayout_2in1})),
    WhenLayout<tCDFrontCoverPaperName>(Is({ePDLLayout_2in1})),
    WhenLayout<tCDBackCoverPrinted>(Is({ePDLLayout_2in1})),
    WhenLayout<tCDBackCoverTray>(Is({ePDLLayout_2in1})),
    WhenLayout<tCDBackCoverPaperName>(Is({ePDLLayout_2in1})),
    WhenLayout<tCDFold>(Is({ePDLLayout_2in1}), kMultiLetterFold),
    WhenLayout<tCDCreep>(Is({ePDLLayout_2in1})),
    WhenLayout<tCDRevSide2RR>(Is({ePDLLayout_2in1})),
    WhenLayout<tCDNUpCount>(Is({ePDLLayout_2in1})),
    WhenLayout<tCDPerfectBindMode>(Is({ePDLLayout_2in1})),
    // Two repeated pages.
    WhenLayout<tCDCreep>(Is({ePDLLayout_2Repeat})),
    WhenLayout<tCDRevSide2RR>(Is({ePDLLayout_2Repeat})),
    WhenLayout<tCDImposDir>(Is({ePDLLayout_2Repeat})),
    WhenLayout<tCDNUpCount>(Is({ePDLLayout_2Repeat})),
    WhenLayout<tCDFold>(Is({ePDLLayout_2Repeat}), kMultiLetterFold),
    WhenLayout<tCDPerfectBindMode>(Is({ePDLLayout_2Repeat})),
    // Two repeated pages, reversed.
    WhenLayout<tCDCreep>(Is({ePDLLayout_2RepeatReverse})),
    WhenLayout<tCDNUpCount>(Is({ePDLLayout_2RepeatReverse})),
    WhenLayout<tCDImposDir>(Is({ePDLLayout_2RepeatReverse})),
    WhenLayout<tCDFold>(Is({ePDLLayout_2RepeatReverse}), kMultiLetterFold),
    WhenLayout<tCDPerfectBindMode>(Is({ePDLLayout_2RepeatReverse})),
    // Pages put before and after, chapters, booklet splitting.
    WhenLayout<tCDPrepend>(kAnyLayout),
    WhenLayout<tCDAppend>(kAnyLayout),
    WhenLayout<tCDChapterPages>(kBoundLayouts),
    WhenLayout<tCDChapterMode>(kBoundLayouts),
    WhenLayout<tCDBookletSplitting>(kNoSplittingLayouts),
    WhenLayout<tCDBookletSplittingPages>(kNoSplitLayouts),
    {kFeature<tCDChapterMode>, kFalse, kFeature<tCDChapterPages>, kWhole},
    {kFeature<tCDDuplex>, kFalse, kFeature<tCDShiftFrontBack>, kWhole},
    {kFeature<tCDFold>, kNoFoldDirection, kFeature<tCDFoldDirection>, kWhole},
    {kFeature<tCDDivideOutput>, kFalse, kFeature<tCDDivideOutputPages>, kWhole},
    {kFeature<tCDBookletSplitting>, kFalse, kFeature<tCDBookletSplittingPages>, kWhole},
    {kFeature<tCDOffsetCopies>, kFalse, kFeature<tCDOffsetCopiesCount>, kWhole},
    {kFeature<tCDOffsetPages>, kFalse, kFeature<tCDOffsetPagesCount>, kWhole},
};

// ---------------------------------------------------------------------------
// Covers, perfect binding, screening, image shift.
// ---------------------------------------------------------------------------

constexpr RecordRule kCoverToShiftRules[] = {
    {kFeature<tCDPIFrontCoverTray>, Is({ePDLPIFrontCoverTray_None}), kFeature<tCDPIFrontSheets>, kWhole},
    {kFeature<tCDPIBackCoverTray>, Is({ePDLPIBackCoverTray_None}), kFeature<tCDPIBackSheets>, kWhole},
    {kFeature<tCDFrontCoverTray>, Is({ePDLFrontCoverTray_None}), kFeature<tCDFrontCoverPrinted>, kWhole},
    {kFeature<tCDBackCoverTray>, Is({ePDLBackCoverTray_None}), kFeature<tCDBackCoverPrinted>, kWhole},
    {kFeature<tCDFrontCoverTray>, Is({ePDLFrontCoverTray_None}), kFeature<tCDFrontCoverPaperName>, kWhole},
    {kFeature<tCDBackCoverTray>, Is({ePDLBackCoverTray_None}), kFeature<tCDBackCoverPaperName>, kWhole},
    {kFeature<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_None}), kFeature<tCDPerfectBindTrim>, kWhole},
    {kFeature<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_None}), kFeature<tCDPerfectBindTrimSpine>, kWhole},
    {kFeature<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_None}), kFeature<tCDPerfectBindDuplex>, kWhole},
    {kFeature<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_None}), kFeature<tCDPerfectBindTray>, kWhole},
    {kFeature<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_None}), kFeature<tCDPerfectBindPaperName>, kWhole},
    {kFeature<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_Blank}), kFeature<tCDPerfectBindTrimSpine>, kWhole},
    {kFeature<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_Blank}), kFeature<tCDPerfectBindDuplex>, kWhole},
    {kFeature<tCDPerfectBindMode>, Is({ePDLPerfectBindMode_1In1}), kFeature<tCDPerfectBindTrimSpine>, kWhole},
    {kFeature<tCDScreening>, kNoScreenDetails, kFeature<tCDScreenFreq>, kWhole},
    {kFeature<tCDScreening>, kNoScreenDetails, kFeature<tCDScreenAngle>, kWhole},
    {kFeature<tCDScreening>, kNoScreenDetails, kFeature<tCDScreenDot>, kWhole},
    {kFeature<tCDThinning>, Is({ePDLThinning_None}), kFeature<tCDThinObject>, kWhole},
    {kFeature<tCDImageShiftType>, kNoDriverShift, kFeature<tCDShiftFrontBack>, kWhole},
    {kFeature<tCDImageShiftType>, kNoDriverShift, kFeature<tCDHorizontalShift>, kWhole},
    {kFeature<tCDImageShiftType>, kNoDriverShift, kFeature<tCDVerticalShift>, kWhole},
    {kFeature<tCDImageShiftType>, kNoDriverShift, kFeature<tCDHorizontalShiftBack>, kWhole},
    {kFeature<tCDImageShiftType>, kNoDriverShift, kFeature<tCDVerticalShiftBack>, kWhole},
    {kFeature<tCDShiftFrontBack>, kFalse, kFeature<tCDHorizontalShiftBack>, kWhole},
    {kFeature<tCDShiftFrontBack>, kFalse, kFeature<tCDVerticalShiftBack>, kWhole},
};

// ---------------------------------------------------------------------------
// Numbering, security, job handling, tabs.
// ---------------------------------------------------------------------------

// A setting of a tab set that tab image shift takes over.
constexpr RecordRule WhenTabImageShift(const Feature& target) {
    // The target is copied into the row as two function pointers, so it refers to no particular
    // record and the row can stay a compile-time constant.
    return {kFeature<tCDTabImageShift>, Is({ePDLTabImageShift_True}), target, kWhole};
}

// Yields 13 rows for one tab set, pasting Set into the feature names. Height appears twice: tab
// image shift disables it, and so does a tab count of 0 or 1. NumOfTabs is tested but not itself
// disabled here. The comma at the end is needed, because the expansions for the sets follow one
// another inside the table's braces.
#define TAVEL_TAB_SET_RULES(Set)                                                                        \
    WhenTabImageShift(kFeature<tCD##Set##PageSize>), WhenTabImageShift(kFeature<tCD##Set##SpaceAbove>), \
        WhenTabImageShift(kFeature<tCD##Set##Height>),                                            \
        WhenTabImageShift(kFeature<tCD##Set##SpaceBelow>),                                        \
        WhenTabImageShift(kFeature<tCD##Set##FontName>),                                          \
        WhenTabImageShift(kFeature<tCD##Set##FontBold>),                                          \
        WhenTabImageShift(kFeature<tCD##Set##FontItalic>),                                        \
        WhenTabImageShift(kFeature<tCD##Set##FontSize>),                                          \
        WhenTabImageShift(kFeature<tCD##Set##LineSpacing>),                                       \
        WhenTabImageShift(kFeature<tCD##Set##Orientation>),                                       \
        WhenTabImageShift(kFeature<tCD##Set##Position>),                                          \
        WhenTabImageShift(kFeature<tCD##Set##TextPosition>),                                      \
        RecordRule{kFeature<tCD##Set##NumOfTabs>, kAtMostOneTab, kFeature<tCD##Set##Height>, kWhole},

// The two passwords each depend on two conditions. For secure print with enhanced security on, the
// wait mode row marks tCDWaitModePassword enabled and the enhanced security row marks it disabled.
// Text features such as names and passwords can only be targets: as the tested feature they would
// read as 0.
constexpr RecordRule kJobToTabRules[] = {
    {kFeature<tCDPageNumberingMode>, Is({ePDLPageNumberingMode_Off}), kFeature<tCDPageNumberingStartPage>, kWhole},
    {kFeature<tCDPageNumberingMode>, Is({ePDLPageNumberingMode_Off}), kFeature<tCDPageNumberingStartingNumber>,
     kWhole},
    {kFeature<tCDSetNumberingMode>, Is({ePDLSetNumberingMode_Off}), kFeature<tCDSetNumberingStartingNumber>, kWhole},
    {kFeature<tCDCopyProtection>, kFalse, kFeature<tCDBackPattern>, kWhole},
    {kFeature<tCDCopyProtection>, kFalse, kFeature<tCDPatternIndex>, kWhole},
    {kFeature<tCDSendEMail>, Is({ePDLSendEMail_Off}), kFeature<tCDSendEMailAddress>, kWhole},
    {kFeature<tCDUserAuthentification>, kFalse, kFeature<tCDUserAuthentificationUserName>, kWhole},
    {kFeature<tCDUserAuthentification>, kFalse, kFeature<tCDUserAuthentificationPassword>, kWhole},
    {kFeature<tCDAccountTrack>, kFalse, kFeature<tCDAccountTrackDepartmentName>, kWhole},
    {kFeature<tCDAccountTrack>, kFalse, kFeature<tCDAccountTrackPassword>, kWhole},
    {kFeature<tCDWaitMode>, kNotSecurePrint, kFeature<tCDWaitModeSecurePrintID>, kWhole},
    {kFeature<tCDWaitMode>, kNotSecurePrint, kFeature<tCDWaitModePassword>, kWhole},
    {kFeature<tCDOutputMethod>, kNoUserbox, kFeature<tCDOutputMethodUserboxNumber>, kWhole},
    {kFeature<tCDOutputMethod>, kNoUserbox, kFeature<tCDOutputMethodFileName>, kWhole},
    {kFeature<tCDEnhancedSecurity>, Is({ePDLEnhancedSecurity_On}), kFeature<tCDWaitModePassword>, kWhole},
    {kFeature<tCDEnhancedSecurity>, Is({ePDLEnhancedSecurity_On}), kFeature<tCDUserAuthentificationPassword>, kWhole},
    {kFeature<tCDTabImageShift>, kFalse, kFeature<tCDTabImageShiftRange>, kWhole},
    TAVEL_TAB_SETS(TAVEL_TAB_SET_RULES)
};
#undef TAVEL_TAB_SET_RULES

// ---------------------------------------------------------------------------
// Values shown by orientation and binding side (the visibility pair).
// ---------------------------------------------------------------------------

constexpr RecordRule kShownValueRules[] = {
    {kFeature<tCDOrientation>, Is({ePDLOrientation_Port}), kFeature<tCDRevSide2RR>,
     Values{ePDLRevSide2RR_Top, ePDLRevSide2RR_Bottom}},
    {kFeature<tCDOrientation>, Is({ePDLOrientation_Land}), kFeature<tCDRevSide2RR>,
     Values{ePDLRevSide2RR_Left, ePDLRevSide2RR_Right}},
    {kFeature<tCDBinding>, Is({ePDLBinding_Left, ePDLBinding_Right}), kFeature<tCDStaple>,
     Values{ePDLStaple_1StapleLeft, ePDLStaple_1StapleRight}},
    {kFeature<tCDBinding>, Is({ePDLBinding_Top}), kFeature<tCDStaple>, Values{ePDLStaple_1Staple}},
};

// ---------------------------------------------------------------------------
// The rules that compute.
// ---------------------------------------------------------------------------

// Impositions need more than one page per sheet or a layout.
void MarkImpositionDirection(const PDCoreData& r, UIConstraintList& enabled, UIConstraintList& disabled) {
    // This needs two features at once, which a table row cannot express because it tests one. An
    // NUpCount of 0 with no layout gives true; a booklet gives false even when NUpCount is 0.
    const bool single = r.Layout.Get() == ePDLLayout_None && r.NUpCount.Get() == 0;
    // For the two repeat layouts single is false, so this marks the direction enabled, and their
    // rows in kLayoutRules then mark it disabled.
    Mark(r.ImposDir, kWhole, single, enabled, disabled);
}

// Full bleed only where the page and target sizes leave room; wide target
// sizes only for a wide or custom page.
void MarkPaperSizes(const PDCoreData& r, UIConstraintList& enabled, UIConstraintList& disabled) {
    // The record returns stored numbers, so both sizes are cast to their enumerations before the
    // paper helpers can take them.
    const auto page = static_cast<ePDLPageSize>(r.PageSize.Get());
    const auto target = static_cast<ePDLTargetPaperSize>(r.TargetPaperSize.Get());
    // The hint is used as a yes or no answer: any result other than 0 disables full bleed for this
    // pair of sizes.
    Mark(r.FullBleed, kWhole, PDGetMarginHint(page, target, ePDLGetMarginType_FullBleedCheck) != 0, enabled,
         disabled);
    // Both tests are needed: a custom page is not a standard one even when the wide paper test
    // says no.
    const bool standardPage = !PDIsWidePaper(page) && page != ePDLPageSize_Custom;
    // The upper limit comes from the feature's descriptor, so target sizes added there are covered
    // without a change here. The loop relies on the values being numbered from 0 without gaps.
    for (uint32_t t = 0; t < tCDTargetPaperSize::Descriptor().count; ++t) {
        // Target sizes have their own numbering, so each is converted to a page size first;
        // passing t straight to the wide paper test would look up the wrong paper.
        const bool wideTarget = PDIsWidePaper(PDTargetPaperSizeToPageSize(static_cast<ePDLTargetPaperSize>(t)));
        // A mark is made for each target size in both cases. On a standard page the wide targets
        // go to disabled and the rest to enabled; on a wide or custom page they all go to enabled.
        MarkFeatureValueConstraint(&r.TargetPaperSize, standardPage && wideTarget, t, enabled, disabled);
    }
}

// The print position moves the image on custom and wide sheets only.
void MarkPrintPosition(const PDCoreData& r, UIConstraintList& enabled, UIConstraintList& disabled) {
    // Tests the final size computed from the whole record, not the PageSize field that
    // MarkPaperSizes reads, since the two may differ.
    const auto finalSize = static_cast<ePDLPageSize>(PDGetFinalPageSize(r).pageSize);
    const bool standard = finalSize != ePDLPageSize_Custom && !PDIsWidePaper(finalSize);
    Mark(r.PrintPosition, kWhole, standard, enabled, disabled);
}

// One attribute left at "any" is enough: a tray with type, color and prepunching set but its
// weight at "any" gives true. Other members of the media data are not considered.
bool MeansAny(const PDMediaData& m) {
    return m.type == ePDLMediaType_Any || m.weight == ePDLMediaWeight_Any || m.color == ePDLMediaColor_Any ||
           m.prepunched == ePDLMediaPrepunched_Any;
}

// A binder cover tray that cannot hold the cover is disabled; printed
// covers need at least one tray whose media are set and suitable.
void MarkPerfectBindTrays(const PDCoreData& r, const PDInstallableOptions& units, UIConstraintList& enabled,
                          UIConstraintList& disabled) {
    // Starts at false, so the printed cover modes are disabled unless the loop finds at least one
    // suitable tray.
    bool anyQualifies = false;
    // Both ends are included, so the loop covers eight trays if their values are consecutive.
    for (uint8_t i = ePDLPerfectBindTray_Tray1; i <= ePDLPerfectBindTray_Tray8; ++i) {
        // Tray i is offered as the candidate, and getting i back means it can be used. Any other
        // answer means the helper preferred something else, and tray i is disabled.
        const auto best = GetBestNormalPerfectBindTray(r, &units, static_cast<ePDLPerfectBindTray>(i));
        MarkFeatureValueConstraint(&r.PerfectBindTray, best != i, i, enabled, disabled);
        // The sum reaches the matching slot only while ePDLPerfectBindTray_Tray1 is 0 and both
        // enumerations list the trays in the same order. Renumbering either one would read the
        // media of another tray.
        const PDMediaData media = PDGetMediaData(static_cast<ePDLInputSlot>(ePDLInputSlot_Tray1 + i), r);
        // This is stricter than the mark above: a usable tray whose weight is "any" stays
        // selectable, yet does not count towards allowing printed covers.
        if (best == i && !MeansAny(media)) anyQualifies = true;
    }
    // Has to follow the loop, as it needs the result for all trays. ePDLPerfectBindMode_None and
    // ePDLPerfectBindMode_Blank are not listed, so they get no mark here and remain possible
    // without a qualifying tray.
    Mark(r.PerfectBindMode, Values{ePDLPerfectBindMode_1In1, ePDLPerfectBindMode_2In1, ePDLPerfectBindMode_3In1},
         !anyQualifies, enabled, disabled);
}

// The form pattern needs a form; a repeated pattern at most two form pages.
void MarkFormPattern(const PDCoreData& r, UIConstraintList& enabled, UIConstraintList& disabled) {
    // The value with all 32 bits set stands for no form chosen; 0 is therefore an ordinary form
    // number that keeps the pattern offered.
    Mark(r.FormPrintPattern, kWhole, r.JobForm.Get() == 0xFFFFFFFFu, enabled, disabled);
    // Concerns one value and is made independently of the whole-feature mark above. Two form pages
    // leave the repeated pattern offered, three disable it while the other patterns stay.
    Mark(r.FormPrintPattern, Values{ePDLFormPrintPattern_Repeated}, r.JobFormPageCount.Get() > 2, enabled, disabled);
}

}  // namespace

// Fills two pairs of lists: enabled with disabled, and shown with hidden. The rules in this
// document read the stored record and not the marks made so far, so a feature just disabled still
// drives its own rows. With a booklet, tCDPerfectBindMode is disabled, but its stored value still
// decides whether the trim and tray details are marked. The record is const, so no value is
// corrected here.
void EvaluateUIConstraints(const PDCoreData& record, const PDInstallableOptions& units,
                           UIConstraintList& enabled, UIConstraintList& disabled, UIConstraintList& shown,
                           UIConstraintList& hidden) {
    const PDCoreData& r = record;
    RunRecordRules(r, kNoLayoutRules, enabled, disabled);
    MarkImpositionDirection(r, enabled, disabled);
    RunRecordRules(r, kLayoutRules, enabled, disabled);
    MarkPaperSizes(r, enabled, disabled);
    RunRecordRules(r, kCoverToShiftRules, enabled, disabled);
    MarkPrintPosition(r, enabled, disabled);
    RunRecordRules(r, kJobToTabRules, enabled, disabled);
    // Here the second pair is passed, so a matching row hides instead of disabling. In portrait
    // the first row hides Top and Bottom of tCDRevSide2RR, and the landscape row, not matching,
    // shows Left and Right. Swapping the pairs would compile, as the four lists have the same
    // type.
    RunRecordRules(r, kShownValueRules, shown, hidden);
    EvaluateMediaUIConstraints(r, enabled, disabled);
    // The table rows see only the record; this step and the accessory visibility below also depend
    // on the installed units, so a change of units calls for a new evaluation even when the record
    // is unchanged.
    MarkPerfectBindTrays(r, units, enabled, disabled);
    MarkFormPattern(r, enabled, disabled);
    // Adds to the same shown and hidden pair as kShownValueRules, so both sources have to be
    // considered when tracing why a value is not visible.
    EvaluateAccessoryVisibility(r, units, shown, hidden);
}
