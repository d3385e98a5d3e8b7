// The rules of perfect binding, as one table of cases: a start record, one
// feature set to one value (or the cover paper name set to a text), and
// what the record and the change list look like afterwards.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "constraints-cases.h"
#include "record/record-defaults.h"
#include "record/record-paper.h"

namespace {

using namespace constraints_test;

// The last byte of the cover paper name, read and written raw: a name field
// is empty only when this byte is zero too.
constexpr std::size_t kNameLast = tCDPerfectBindPaperName::kWidth - 1;
// The label's 33 is kNameLast, the index of the final byte. A name check that stops at the first
// zero cannot see this byte, so it gets a field of its own. The trait getter returns the whole
// PerfectBindPaperName, not the single byte, which ties the entry to the feature that the change
// lists name. The setter narrows to char and the getter widens again, so the values used in the
// table, 0 and 'x', come back unchanged.
const Field kNameLastByte{
    "PerfectBindPaperName[33]",
    [](const PDCoreData& r) -> const CDTrait& { return r.PerfectBindPaperName; },
    [](const PDCoreData& r) -> int64_t { return r.PerfectBindPaperName.text[kNameLast]; },
    [](PDCoreData& r, int64_t v) { r.PerfectBindPaperName.text[kNameLast] = static_cast<char>(v); },
    nullptr,
    nullptr,
    nullptr,
    nullptr};
// As a pointer to a Field, the byte can stand in a start or result list beside ordinary features.
// InserterTrayClearsNameWithoutTerminator needs this: the name's text is empty but the last byte
// holds 'x', and choosing an inserter tray must still zero that byte and list PerfectBindPaperName
// as changed. A rule that looked at the text alone would find nothing to clear. The 40-byte name
// case also starts with 'x' there, to show that storing a cut name resets the byte.
const Field* const PaperNameLastByte = &kNameLastByte;

// The spine width a mode without a free spine width stores.
constexpr int64_t kInch = 25400;

// The target size a refit picks for a page of no paper region: the first
// candidate of the locale's region.
int64_t LocaleTarget() {
    // The default page size depends on the locale, so the expected target is worked out here and
    // not written as a constant. The two postcard cases use it, one choosing an inserter tray and
    // one a PFU tray for the cover. It is evaluated while Cases() builds the table, before any
    // test body runs, so the default page size must be the same then as when the rule is applied.
    // The requester is the core one, unlike the platform data requester that a page setup uses.
    return PDPageSizeToTargetPaperSize(PDGetDefaultPageSize(ePDLDefaultRequester_Core));
}

// Start values that leave no paper tray fit for the cover: every tray
// holds paper too thin for the binder.
std::vector<Value> NoTraySuits(std::vector<Value> more) {
    // All eight paper trays have to be listed, since a rule that looks for a cover tray takes the
    // first one that suits. With only tray 1 thin, PrintedModeTakesFirstTrayWhoseMediaSuit ends on
    // tray 2, so a tray missing here would be picked and the fallback never reached. With none
    // left, the cover stays on the binder tray or goes there. If a rule asked for the tray, a
    // printed mode turns blank as well: 1In1 with a request for tray 2 ends as Blank on PBTray.
    const Field* const weights[] = {MediaWeightTray1, MediaWeightTray2, MediaWeightTray3, MediaWeightTray4,
                                    MediaWeightTray5, MediaWeightTray6, MediaWeightTray7, MediaWeightTray8};
    // Only the weight is added, so the type, colour and punching of each tray stay as the case or
    // the defaults have them, and the weight alone must rule the tray out. The caller's own values
    // come first in the list and the eight weights follow. A case that needs one tray to suit
    // therefore cannot use this helper and sets single weights itself.
    for (const Field* w : weights) more.push_back({w, ePDLMediaWeight_Thin});
    // The parameter is the function's own copy, so callers can pass a braced list and the result
    // is moved out.
    return more;
}

// A name of 33 bytes, the most the field holds, and one of 40.
constexpr const char* kName33 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456";
// The first 33 bytes must stay equal to kName33, 26 letters and the digits 0 to 6, because the
// case that stores this name expects exactly that text back. The other seven bytes, "789abcd", are
// the part that gets cut. Changing one constant means changing the other. Both names are plain
// ASCII, so the cut falls between characters here and these cases say nothing about splitting a
// longer one.
constexpr const char* kName40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";

// Each case starts from the default record on A4 paper.
std::vector<RuleCase> Cases() {
    // A row gives its name, the start values, the one setting made, the values expected
    // afterwards, the change list and, last, the feature where the change began. The last two may
    // be left out. A missing or empty change list does not mean that nothing changed: such rows
    // expect changed values too. The origin can reverse a result. With a blank cover and thin
    // paper in tray 3, choosing tray 3 directly keeps the tray and resets its paper, while the
    // same request begun at FrontCoverTray moves the cover to tray 1.
    return {
        // ---- PerfectBindMode: the cover tray ----
        {"PrintedModeMovesCoverFromBinderTrayToTray1",
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}},
         {PerfectBindMode, ePDLPerfectBindMode_1In1},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray1}},
         {PerfectBindMode, PerfectBindTray}},
        {"PrintedModeTakesFirstTrayWhoseMediaSuit",
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}, {MediaWeightTray1, ePDLMediaWeight_Thin}},
         {PerfectBindMode, ePDLPerfectBindMode_1In1},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray2}}},
        {"PrintedModeKeepsBinderTrayWhenNoTraySuits",
         NoTraySuits({{PerfectBindTray, ePDLPerfectBindTray_PBTray}}),
         {PerfectBindMode, ePDLPerfectBindMode_2In1},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}, {PerfectBindMode, ePDLPerfectBindMode_2In1}},
         {PerfectBindMode, PerfectBindTray}},
        {"PrintedModeDropsEveryOtherCover",
         {{FrontCoverTray, ePDLFrontCoverTray_Tray2},
          {BackCoverTray, ePDLBackCoverTray_Tray8},
          {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1},
          {PIBackCoverTray, ePDLPIBackCoverTray_PFUTray3}},
         {PerfectBindMode, ePDLPerfectBindMode_2In1},
         {{FrontCoverTray, ePDLFrontCoverTray_None},
          {BackCoverTray, ePDLBackCoverTray_None},
          {PIFrontCoverTray, ePDLPIFrontCoverTray_None},
          {PIBackCoverTray, ePDLPIBackCoverTray_None}}},
        {"BlankWithFrontCoverMovesCoverToBinderTray",
         {{FrontCoverTray, ePDLFrontCoverTray_Tray2}, {PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {PerfectBindMode, ePDLPerfectBindMode_Blank},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}, {FrontCoverTray, ePDLFrontCoverTray_Tray2}}},
        {"BlankWithInsertedBackCoverMovesCoverToBinderTray",
         {{PIBackCoverTray, ePDLPIBackCoverTray_PITray2}, {PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {PerfectBindMode, ePDLPerfectBindMode_Blank},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}, {PIBackCoverTray, ePDLPIBackCoverTray_PITray2}}},
        {"BlankWithoutOtherCoversKeepsPaperTray",
         {{PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {PerfectBindMode, ePDLPerfectBindMode_Blank},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {PerfectBindMode}},
        {"ModeMovesCoverOffTrayWhoseMediaFail",
         {{PerfectBindTray, ePDLPerfectBindTray_Tray3}, {MediaWeightTray3, ePDLMediaWeight_Thin}},
         {PerfectBindMode, ePDLPerfectBindMode_Blank},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray1}, {MediaWeightTray3, ePDLMediaWeight_Thin}}},
        {"ModeMovesCoverOffTray1ToTray2",
         {{MediaWeightTray1, ePDLMediaWeight_Normal}},
         {PerfectBindMode, ePDLPerfectBindMode_3In1},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray2}}},

        // ---- PerfectBindMode: finishing, spine, two-sided cover, trimming ----
        {"AnyModeDropsWhatABoundBookCannotHave",
         {{Staple, ePDLStaple_2Staple},
          {Punch, ePDLPunch_2holes},
          {Fold, ePDLFold_CenterFold},
          {Stitch, ePDLStitch_True},
          {Trim, ePDLTrim_True},
          {Layout, ePDLLayout_2Repeat},
          {Nto1, ePDLNto1_True},
          {OffsetPages, ePDLOffsetPages_True},
          {OffsetCopies, ePDLOffsetCopies_True},
          {FaceUp, ePDLFaceUp_True},
          {OutputBin, ePDLOutputBin_StaplerMain},
          {Collate, ePDLCollate_Group}},
         {PerfectBindMode, ePDLPerfectBindMode_Blank},
         {{Staple, ePDLStaple_None},
          {Punch, ePDLPunch_None},
          {Fold, ePDLFold_None},
          {Stitch, ePDLStitch_False},
          {Trim, ePDLTrim_False},
          {Layout, ePDLLayout_None},
          {Nto1, ePDLNto1_False},
          {OffsetPages, ePDLOffsetPages_False},
          {OffsetCopies, ePDLOffsetCopies_False},
          {FaceUp, ePDLFaceUp_False},
          {OutputBin, ePDLOutputBin_Auto},
          {Collate, ePDLCollate_Sort}}},
        {"AnyModeDropsBooklet",
         {{Layout, ePDLLayout_Booklet}, {Duplex, ePDLDuplex_True}},
         {PerfectBindMode, ePDLPerfectBindMode_3In1},
         {{Layout, ePDLLayout_None}}},
        {"AnyModeKeepsFirstZFold",
         {{Fold, ePDLFold_ZFold1}},
         {PerfectBindMode, ePDLPerfectBindMode_2In1},
         {{Fold, ePDLFold_ZFold1}},
         {PerfectBindMode}},
        {"AnyModeDropsSecondZFold",
         {{Fold, ePDLFold_ZFold2}},
         {PerfectBindMode, ePDLPerfectBindMode_2In1},
         {{Fold, ePDLFold_None}}},
        {"NoneResetsSpineWidth",
         {{PerfectBindMode, ePDLPerfectBindMode_2In1}, {PerfectBindTrimSpine, 50000}},
         {PerfectBindMode, ePDLPerfectBindMode_None},
         {{PerfectBindTrimSpine, kInch}}},
        {"BlankResetsSpineWidth",
         {{PerfectBindTrimSpine, 2540}},
         {PerfectBindMode, ePDLPerfectBindMode_Blank},
         {{PerfectBindTrimSpine, kInch}}},
        {"OneInOneResetsSpineWidth",
         {{PerfectBindTrimSpine, 76200}},
         {PerfectBindMode, ePDLPerfectBindMode_1In1},
         {{PerfectBindTrimSpine, kInch}}},
        {"TwoInOneKeepsSpineWidth",
         {{PerfectBindTrimSpine, 50000}},
         {PerfectBindMode, ePDLPerfectBindMode_2In1},
         {{PerfectBindTrimSpine, 50000}},
         {PerfectBindMode}},
        {"ThreeInOneKeepsSpineWidthAndTwoSidedCover",
         {{PerfectBindTrimSpine, 50000}, {PerfectBindDuplex, ePDLPerfectBindDuplex_True}},
         {PerfectBindMode, ePDLPerfectBindMode_3In1},
         {{PerfectBindTrimSpine, 50000}, {PerfectBindDuplex, ePDLPerfectBindDuplex_True}},
         {PerfectBindMode}},
        {"NoneTurnsTrimmingAndTwoSidedCoverOff",
         {{PerfectBindMode, ePDLPerfectBindMode_1In1},
          {PerfectBindTrim, ePDLPerfectBindTrim_True},
          {PerfectBindDuplex, ePDLPerfectBindDuplex_True}},
         {PerfectBindMode, ePDLPerfectBindMode_None},
         {{PerfectBindTrim, ePDLPerfectBindTrim_False}, {PerfectBindDuplex, ePDLPerfectBindDuplex_False}},
         {PerfectBindMode, PerfectBindTrim, PerfectBindDuplex}},
        {"BlankTurnsTwoSidedCoverOffAndKeepsTrimming",
         {{PerfectBindTrim, ePDLPerfectBindTrim_True}, {PerfectBindDuplex, ePDLPerfectBindDuplex_True}},
         {PerfectBindMode, ePDLPerfectBindMode_Blank},
         {{PerfectBindTrim, ePDLPerfectBindTrim_True}, {PerfectBindDuplex, ePDLPerfectBindDuplex_False}}},

        // ---- PerfectBindMode: paper and media ----
        {"ModeOnTabTargetRefitsTarget",
         {{TargetPaperSize, ePDLTargetPaperSize_JVA4Tab}},
         {PerfectBindMode, ePDLPerfectBindMode_Blank},
         {{TargetPaperSize, ePDLTargetPaperSize_Auto}}},
        {"ModeOnHeavyTrayMovesJobToAutoTray",
         {{InputSlot, ePDLInputSlot_Tray2}, {MediaWeightTray2, ePDLMediaWeight_Thick2}},
         {PerfectBindMode, ePDLPerfectBindMode_Blank},
         {{InputSlot, ePDLInputSlot_Auto}, {MediaWeightTray2, ePDLMediaWeight_Thick2}}},
        {"ModeOnHeavyTrayFallsBackWhenChangeBeganAtTheTray",
         {{InputSlot, ePDLInputSlot_Tray2}, {MediaWeightTray2, ePDLMediaWeight_Thick2}},
         {PerfectBindMode, ePDLPerfectBindMode_Blank},
         {{PerfectBindMode, ePDLPerfectBindMode_None}, {InputSlot, ePDLInputSlot_Tray2}},
         {},
         InputSlot},

        // ---- PerfectBindTray ----
        {"UserChosenTrayStaysAndLosesUnsuitablePaper",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank},
          {MediaTypeTray3, ePDLMediaType_Plain},
          {MediaWeightTray3, ePDLMediaWeight_Thin},
          {MediaColorTray3, ePDLMediaColor_Blue},
          {MediaPrepunchedTray3, ePDLMediaPrepunched_True}},
         {PerfectBindTray, ePDLPerfectBindTray_Tray3},
         {{MediaTypeTray3, ePDLMediaType_NoSet},
          {MediaWeightTray3, ePDLMediaWeight_NoSet},
          {MediaColorTray3, ePDLMediaColor_NoSet},
          {MediaPrepunchedTray3, ePDLMediaPrepunched_False}},
         {PerfectBindTray, MediaTypeTray3, MediaWeightTray3, MediaColorTray3, MediaPrepunchedTray3}},
        {"UserChosenTrayWithoutBindingKeepsPaper",
         {{MediaWeightTray3, ePDLMediaWeight_Thin}},
         {PerfectBindTray, ePDLPerfectBindTray_Tray3},
         {{MediaWeightTray3, ePDLMediaWeight_Thin}},
         {PerfectBindTray}},
        {"TrayAskedForByARuleBecomesFirstSuitableTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {MediaWeightTray3, ePDLMediaWeight_Thin}},
         {PerfectBindTray, ePDLPerfectBindTray_Tray3},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray1}, {MediaWeightTray3, ePDLMediaWeight_Thin}},
         {PerfectBindTray},
         FrontCoverTray},
        {"TrayAskedForByARuleWithoutSuitableTrayBecomesBinderTray",
         NoTraySuits({{PerfectBindMode, ePDLPerfectBindMode_1In1}}),
         {PerfectBindTray, ePDLPerfectBindTray_Tray2},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}, {PerfectBindMode, ePDLPerfectBindMode_Blank}},
         {},
         FrontCoverTray},
        {"NoTrayIsStoredAsBinderTray",
         {},
         {PerfectBindTray, ePDLPerfectBindTray_Count},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}},
         {PerfectBindTray}},
        {"InserterTrayTurnsPrintedModeBlank",
         {{PerfectBindMode, ePDLPerfectBindMode_2In1}},
         {PerfectBindTray, ePDLPerfectBindTray_PITray1},
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}}},
        {"PaperTrayForBlankCoverDropsEveryOtherCover",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank},
          {FrontCoverTray, ePDLFrontCoverTray_Tray2},
          {BackCoverTray, ePDLBackCoverTray_Tray3},
          {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1},
          {PIBackCoverTray, ePDLPIBackCoverTray_PFUTray1}},
         {PerfectBindTray, ePDLPerfectBindTray_Tray5},
         {{FrontCoverTray, ePDLFrontCoverTray_None},
          {BackCoverTray, ePDLBackCoverTray_None},
          {PIFrontCoverTray, ePDLPIFrontCoverTray_None},
          {PIBackCoverTray, ePDLPIBackCoverTray_None}}},
        {"BinderTrayForBlankCoverKeepsOtherCovers",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank},
          {FrontCoverTray, ePDLFrontCoverTray_Tray2},
          {PIBackCoverTray, ePDLPIBackCoverTray_PFUTray1}},
         {PerfectBindTray, ePDLPerfectBindTray_PBTray},
         {{FrontCoverTray, ePDLFrontCoverTray_Tray2}, {PIBackCoverTray, ePDLPIBackCoverTray_PFUTray1}},
         {PerfectBindTray}},
        {"InserterTrayOnPostcardRefitsTarget",
         {{PageSize, ePDLPageSize_Postcard}},
         {PerfectBindTray, ePDLPerfectBindTray_PITray2},
         {{TargetPaperSize, LocaleTarget()}}},
        {"FeederTrayOnPostcardRefitsTarget",
         {{PageSize, ePDLPageSize_Postcard}},
         {PerfectBindTray, ePDLPerfectBindTray_PFUTray2},
         {{TargetPaperSize, LocaleTarget()}}},
        {"InserterTrayClearsPaperName",
         {Text(PerfectBindPaperName, "Gloss")},
         {PerfectBindTray, ePDLPerfectBindTray_PITray2},
         {Text(PerfectBindPaperName, "")},
         {PerfectBindTray, PerfectBindPaperName}},
        {"PaperTrayKeepsPaperName",
         {Text(PerfectBindPaperName, "Gloss")},
         {PerfectBindTray, ePDLPerfectBindTray_Tray2},
         {Text(PerfectBindPaperName, "Gloss")},
         {PerfectBindTray}},
        {"InserterTrayClearsNameWithoutTerminator",
         {Text(PerfectBindPaperName, ""), {PaperNameLastByte, 'x'}},
         {PerfectBindTray, ePDLPerfectBindTray_PITray1},
         {{PaperNameLastByte, 0}},
         {PerfectBindTray, PerfectBindPaperName}},

        // ---- PerfectBindDuplex, PerfectBindTrim ----
        {"TwoSidedCoverMakesNoModeOneInOne",
         {},
         {PerfectBindDuplex, ePDLPerfectBindDuplex_True},
         {{PerfectBindMode, ePDLPerfectBindMode_1In1}}},
        {"TwoSidedCoverMakesBlankOneInOne",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}},
         {PerfectBindDuplex, ePDLPerfectBindDuplex_True},
         {{PerfectBindMode, ePDLPerfectBindMode_1In1}}},
        {"TwoSidedCoverKeepsThreeInOne",
         {{PerfectBindMode, ePDLPerfectBindMode_3In1}},
         {PerfectBindDuplex, ePDLPerfectBindDuplex_True},
         {{PerfectBindMode, ePDLPerfectBindMode_3In1}},
         {PerfectBindDuplex}},
        {"TrimmingMakesNoModeBlank",
         {},
         {PerfectBindTrim, ePDLPerfectBindTrim_True},
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}}},
        {"TrimmingKeepsPrintedMode",
         {{PerfectBindMode, ePDLPerfectBindMode_1In1}},
         {PerfectBindTrim, ePDLPerfectBindTrim_True},
         {{PerfectBindMode, ePDLPerfectBindMode_1In1}},
         {PerfectBindTrim}},
        {"NoTrimmingKeepsMode",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTrim, ePDLPerfectBindTrim_True}},
         {PerfectBindTrim, ePDLPerfectBindTrim_False},
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}},
         {PerfectBindTrim}},

        // ---- PerfectBindPaperName ----
        {"PaperNameMovesCoverFromBinderTrayToPaperTray",
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}},
         Text(PerfectBindPaperName, "Gloss"),
         {{PerfectBindTray, ePDLPerfectBindTray_Tray1}, Text(PerfectBindPaperName, "Gloss")},
         {PerfectBindPaperName, PerfectBindTray}},
        {"PaperNameMovesCoverFromInserterToFirstSuitableTray",
         {{PerfectBindTray, ePDLPerfectBindTray_PITray1}, {MediaWeightTray1, ePDLMediaWeight_Thin}},
         Text(PerfectBindPaperName, "Gloss"),
         {{PerfectBindTray, ePDLPerfectBindTray_Tray2}, Text(PerfectBindPaperName, "Gloss")}},
        {"PaperNameWithoutSuitableTrayKeepsBinderTray",
         NoTraySuits(
             {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_PBTray}}),
         Text(PerfectBindPaperName, "Gloss"),
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}, Text(PerfectBindPaperName, "Gloss")},
         {PerfectBindPaperName, PerfectBindTray}},
        {"PaperNameOnPaperTrayChangesNothingElse",
         {{PerfectBindTray, ePDLPerfectBindTray_Tray4}},
         Text(PerfectBindPaperName, "Gloss"),
         {{PerfectBindTray, ePDLPerfectBindTray_Tray4}, Text(PerfectBindPaperName, "Gloss")},
         {PerfectBindPaperName}},
        {"EmptyPaperNameChangesNothingElse",
         {Text(PerfectBindPaperName, "Gloss"), {PerfectBindTray, ePDLPerfectBindTray_PBTray}},
         Text(PerfectBindPaperName, ""),
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}, Text(PerfectBindPaperName, "")},
         {PerfectBindPaperName}},
        {"PaperNameOf33BytesIsStoredWhole",
         {{PerfectBindTray, ePDLPerfectBindTray_Tray2}},
         Text(PerfectBindPaperName, kName33),
         {{PaperNameLastByte, 0}, Text(PerfectBindPaperName, kName33)},
         {PerfectBindPaperName}},
        {"PaperNameOf40BytesKeepsItsFirst33",
         {{PerfectBindTray, ePDLPerfectBindTray_Tray2}, {PaperNameLastByte, 'x'}},
         Text(PerfectBindPaperName, kName40),
         {{PaperNameLastByte, 0}, Text(PerfectBindPaperName, kName33)},
         {PerfectBindPaperName}},
    };
}

// Each row runs as a test of its own, so one failing rule does not hide the others. Several rows
// come in pairs, where the feature being set decides which side gives way. Setting the mode to
// Blank while a front cover comes from tray 2 keeps that cover and moves the binding cover from
// tray 5 to the binder tray. Setting the cover tray to 5 in a blank mode with the same front cover
// keeps tray 5 and drops the front cover. A change to one half of such a pair should be checked
// against the other.
class PerfectBindRules : public ::testing::TestWithParam<RuleCase> {};

// The row's start values are meant as differences from the A4 defaults, so a change to those
// defaults can shift results that a row never mentions. ModeMovesCoverOffTray1ToTray2, for
// example, sets no cover tray and relies on the default being tray 1; Normal weight there is
// enough to send the cover to tray 2. The spine rows work the other way and start from a width
// that differs from 25400, since otherwise a reset could not be told from a kept value: 50000
// survives 2In1 and 3In1 but becomes 25400 under None.
TEST_P(PerfectBindRules, LeavesTheRecordConsistent) { ExpectRuleCase(GetParam(), A4Defaults()); }

// CaseName supplies the last part of each test's name. GoogleTest requires these names to be
// unique within the suite and made of letters, digits and underscores, so a new row needs a name
// that no other row has, without spaces or hyphens. ValuesIn keeps its own copy of the rows, so
// the vector that Cases() returns may go away afterwards. Rows do not build on one another: each
// gets its start record from A4Defaults(), and their order in the table carries no meaning.
INSTANTIATE_TEST_SUITE_P(Cases, PerfectBindRules, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
