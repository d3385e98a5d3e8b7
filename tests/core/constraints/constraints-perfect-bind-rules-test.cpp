// The rules of perfect binding, as one table of cases: a start record, one
// feature set to one value (or the cover paper name set to a text), and
// what the record and the change list look like afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "constraints/constraints-setters.h"
#include "record/record-defaults.h"
#include "record/record-layout.h"
#include "record/record-paper.h"

namespace {

// ---------------------------------------------------------------------------
// Fields as the table names them.
// ---------------------------------------------------------------------------

// One numeric or enumerated field: read it, write it without rules, find it
// by address, and set it through the public setter or a setter body.
struct Field {
    const char* name;
    int64_t (*get)(const PDCoreData&);
    void (*poke)(PDCoreData&, int64_t);
    const CDTrait* (*at)(const PDCoreData&);
    void (*set)(PDCoreData&, int64_t, ConstrainedChanges*);
    void (*setEx)(PDCoreData&, int64_t, const CDTrait&, ConstrainedChanges*);
};

template <class T>
int64_t Get(const PDCoreData& r) {
    return static_cast<int64_t>(T::In(r).Get());
}
template <class T>
void Poke(PDCoreData& r, int64_t v) {
    T::In(r).Set(static_cast<typename T::tCoreData>(v));
}
template <class T>
const CDTrait* At(const PDCoreData& r) {
    return &T::In(r);
}
template <class T>
void Set(PDCoreData& r, int64_t v, ConstrainedChanges* changes) {
    ConstrainedSet<T>(r, static_cast<typename T::tConstParameter>(v), changes, nullptr);
}
template <class T>
void SetEx(PDCoreData& r, int64_t v, const CDTrait& origin, ConstrainedChanges* changes) {
    ConstrainedSetEx<T>(r, static_cast<typename T::tConstParameter>(v), origin, changes, nullptr);
}

template <class T>
const Field kF{T::kName, &Get<T>, &Poke<T>, &At<T>, &Set<T>, &SetEx<T>};

// The last byte of the cover paper name, read and written raw: a name field
// is empty only when this byte is zero too.
constexpr std::size_t kNameLast = tCDPerfectBindPaperName::kWidth - 1;
int64_t GetNameLastByte(const PDCoreData& r) { return r.PerfectBindPaperName.text[kNameLast]; }
void PokeNameLastByte(PDCoreData& r, int64_t v) { r.PerfectBindPaperName.text[kNameLast] = static_cast<char>(v); }
const Field kNameLastByte{"PerfectBindPaperName[33]", &GetNameLastByte, &PokeNameLastByte,
                          &At<tCDPerfectBindPaperName>, nullptr, nullptr};

const Field* const PerfectBindMode = &kF<tCDPerfectBindMode>;
const Field* const PerfectBindTray = &kF<tCDPerfectBindTray>;
const Field* const PerfectBindDuplex = &kF<tCDPerfectBindDuplex>;
const Field* const PerfectBindTrim = &kF<tCDPerfectBindTrim>;
const Field* const PerfectBindTrimSpine = &kF<tCDPerfectBindTrimSpine>;
const Field kPaperNameEntry{"PerfectBindPaperName", nullptr, nullptr, &At<tCDPerfectBindPaperName>, nullptr, nullptr};
const Field* const PerfectBindPaperName = &kPaperNameEntry;  // a text: named only in change lists
const Field* const PaperNameLastByte = &kNameLastByte;
const Field* const FrontCoverTray = &kF<tCDFrontCoverTray>;
const Field* const BackCoverTray = &kF<tCDBackCoverTray>;
const Field* const PIFrontCoverTray = &kF<tCDPIFrontCoverTray>;
const Field* const PIBackCoverTray = &kF<tCDPIBackCoverTray>;
const Field* const MediaTypeTray3 = &kF<tCDMediaTypeTray3>;
const Field* const MediaWeightTray3 = &kF<tCDMediaWeightTray3>;
const Field* const MediaColorTray3 = &kF<tCDMediaColorTray3>;
const Field* const MediaPrepunchedTray3 = &kF<tCDMediaPrepunchedTray3>;
const Field* const MediaWeightTray1 = &kF<tCDMediaWeightTray1>;
const Field* const MediaWeightTray2 = &kF<tCDMediaWeightTray2>;
const Field* const InputSlot = &kF<tCDInputSlot>;
const Field* const Staple = &kF<tCDStaple>;
const Field* const Punch = &kF<tCDPunch>;
const Field* const Fold = &kF<tCDFold>;
const Field* const Stitch = &kF<tCDStitch>;
const Field* const Trim = &kF<tCDTrim>;
const Field* const Layout = &kF<tCDLayout>;
const Field* const Duplex = &kF<tCDDuplex>;
const Field* const Nto1 = &kF<tCDNto1>;
const Field* const OffsetPages = &kF<tCDOffsetPages>;
const Field* const OffsetCopies = &kF<tCDOffsetCopies>;
const Field* const FaceUp = &kF<tCDFaceUp>;
const Field* const OutputBin = &kF<tCDOutputBin>;
const Field* const Collate = &kF<tCDCollate>;
const Field* const PageSize = &kF<tCDPageSize>;
const Field* const TargetPaperSize = &kF<tCDTargetPaperSize>;

// The spine width a mode without a free spine width stores.
constexpr int64_t kInch = 25400;

// The target size a refit picks for a page of no paper region: the first
// candidate of the locale's region.
int64_t LocaleTarget() {
    return PDPageSizeToTargetPaperSize(PDGetDefaultPageSize(ePDLDefaultRequester_Core));
}

// ---------------------------------------------------------------------------
// The table.
// ---------------------------------------------------------------------------

struct Value {
    const Field* field;
    int64_t value;
};

// Start values that leave no paper tray fit for the cover: every tray
// holds paper too thin for the binder.
std::vector<Value> NoTraySuits(std::vector<Value> more) {
    const Field* const weights[] = {&kF<tCDMediaWeightTray1>, &kF<tCDMediaWeightTray2>, &kF<tCDMediaWeightTray3>,
                                    &kF<tCDMediaWeightTray4>, &kF<tCDMediaWeightTray5>, &kF<tCDMediaWeightTray6>,
                                    &kF<tCDMediaWeightTray7>, &kF<tCDMediaWeightTray8>};
    for (const Field* w : weights) more.push_back({w, ePDLMediaWeight_Thin});
    return more;
}

struct Case {
    const char* name;
    std::vector<Value> start;               // written into an A4 default record without rules
    Value set;                              // the feature set and its value
    std::vector<Value> expect;              // values after the change
    std::vector<const Field*> changes = {};  // when given: the whole change list, in order
    const Field* origin = nullptr;          // when given: the setter body runs with this origin
    const char* startName = nullptr;        // cover paper name written directly
    const char* setName = nullptr;          // when given: the name is set instead of `set`
    const char* expectName = nullptr;       // the name afterwards
};

// A name of 33 bytes, the most the field holds, and one of 40.
constexpr const char* kName33 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456";
constexpr const char* kName40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";

std::vector<Case> Cases() {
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
         {{FrontCoverTray, ePDLFrontCoverTray_Tray2}, {BackCoverTray, ePDLBackCoverTray_Tray8},
          {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1}, {PIBackCoverTray, ePDLPIBackCoverTray_PFUTray3}},
         {PerfectBindMode, ePDLPerfectBindMode_2In1},
         {{FrontCoverTray, ePDLFrontCoverTray_None}, {BackCoverTray, ePDLBackCoverTray_None},
          {PIFrontCoverTray, ePDLPIFrontCoverTray_None}, {PIBackCoverTray, ePDLPIBackCoverTray_None}}},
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
         {{Staple, ePDLStaple_2Staple}, {Punch, ePDLPunch_2holes}, {Fold, ePDLFold_CenterFold},
          {Stitch, ePDLStitch_True}, {Trim, ePDLTrim_True}, {Layout, ePDLLayout_2Repeat}, {Nto1, ePDLNto1_True},
          {OffsetPages, ePDLOffsetPages_True}, {OffsetCopies, ePDLOffsetCopies_True}, {FaceUp, ePDLFaceUp_True},
          {OutputBin, ePDLOutputBin_StaplerMain}, {Collate, ePDLCollate_Group}},
         {PerfectBindMode, ePDLPerfectBindMode_Blank},
         {{Staple, ePDLStaple_None}, {Punch, ePDLPunch_None}, {Fold, ePDLFold_None}, {Stitch, ePDLStitch_False},
          {Trim, ePDLTrim_False}, {Layout, ePDLLayout_None}, {Nto1, ePDLNto1_False},
          {OffsetPages, ePDLOffsetPages_False}, {OffsetCopies, ePDLOffsetCopies_False}, {FaceUp, ePDLFaceUp_False},
          {OutputBin, ePDLOutputBin_Auto}, {Collate, ePDLCollate_Sort}}},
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
         {{PerfectBindMode, ePDLPerfectBindMode_1In1}, {PerfectBindTrim, ePDLPerfectBindTrim_True},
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
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {MediaTypeTray3, ePDLMediaType_Plain},
          {MediaWeightTray3, ePDLMediaWeight_Thin}, {MediaColorTray3, ePDLMediaColor_Blue},
          {MediaPrepunchedTray3, ePDLMediaPrepunched_True}},
         {PerfectBindTray, ePDLPerfectBindTray_Tray3},
         {{MediaTypeTray3, ePDLMediaType_NoSet}, {MediaWeightTray3, ePDLMediaWeight_NoSet},
          {MediaColorTray3, ePDLMediaColor_NoSet}, {MediaPrepunchedTray3, ePDLMediaPrepunched_False}},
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
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {FrontCoverTray, ePDLFrontCoverTray_Tray2},
          {BackCoverTray, ePDLBackCoverTray_Tray3}, {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1},
          {PIBackCoverTray, ePDLPIBackCoverTray_PFUTray1}},
         {PerfectBindTray, ePDLPerfectBindTray_Tray5},
         {{FrontCoverTray, ePDLFrontCoverTray_None}, {BackCoverTray, ePDLBackCoverTray_None},
          {PIFrontCoverTray, ePDLPIFrontCoverTray_None}, {PIBackCoverTray, ePDLPIBackCoverTray_None}}},
        {"BinderTrayForBlankCoverKeepsOtherCovers",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {FrontCoverTray, ePDLFrontCoverTray_Tray2},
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
         {},
         {PerfectBindTray, ePDLPerfectBindTray_PITray2},
         {},
         {PerfectBindTray, PerfectBindPaperName},
         nullptr,
         "Gloss",
         nullptr,
         ""},
        {"PaperTrayKeepsPaperName",
         {},
         {PerfectBindTray, ePDLPerfectBindTray_Tray2},
         {},
         {PerfectBindTray},
         nullptr,
         "Gloss",
         nullptr,
         "Gloss"},
        {"InserterTrayClearsNameWithoutTerminator",
         {{PaperNameLastByte, 'x'}},
         {PerfectBindTray, ePDLPerfectBindTray_PITray1},
         {{PaperNameLastByte, 0}},
         {PerfectBindTray, PerfectBindPaperName},
         nullptr,
         ""},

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
         {},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray1}},
         {PerfectBindPaperName, PerfectBindTray},
         nullptr,
         nullptr,
         "Gloss",
         "Gloss"},
        {"PaperNameMovesCoverFromInserterToFirstSuitableTray",
         {{PerfectBindTray, ePDLPerfectBindTray_PITray1}, {MediaWeightTray1, ePDLMediaWeight_Thin}},
         {},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray2}},
         {},
         nullptr,
         nullptr,
         "Gloss",
         "Gloss"},
        {"PaperNameWithoutSuitableTrayKeepsBinderTray",
         NoTraySuits({{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_PBTray}}),
         {},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}},
         {PerfectBindPaperName, PerfectBindTray},
         nullptr,
         nullptr,
         "Gloss",
         "Gloss"},
        {"PaperNameOnPaperTrayChangesNothingElse",
         {{PerfectBindTray, ePDLPerfectBindTray_Tray4}},
         {},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray4}},
         {PerfectBindPaperName},
         nullptr,
         nullptr,
         "Gloss",
         "Gloss"},
        {"EmptyPaperNameChangesNothingElse",
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}},
         {},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}},
         {PerfectBindPaperName},
         nullptr,
         "Gloss",
         "",
         ""},
        {"PaperNameOf33BytesIsStoredWhole",
         {{PerfectBindTray, ePDLPerfectBindTray_Tray2}},
         {},
         {{PaperNameLastByte, 0}},
         {PerfectBindPaperName},
         nullptr,
         nullptr,
         kName33,
         kName33},
        {"PaperNameOf40BytesKeepsItsFirst33",
         {{PerfectBindTray, ePDLPerfectBindTray_Tray2}, {PaperNameLastByte, 'x'}},
         {},
         {{PaperNameLastByte, 0}},
         {PerfectBindPaperName},
         nullptr,
         nullptr,
         kName40,
         kName33},
    };
}

// The default record on A4 paper, with the case's start values written
// directly.
PDCoreData StartRecord(const Case& c) {
    PDCoreData r;
    PDGetCoreDefaults(r);
    PageSize->poke(r, ePDLPageSize_A4);
    if (c.startName) r.PerfectBindPaperName.Set(c.startName);
    for (const Value& v : c.start) v.field->poke(r, v.value);
    return r;
}

bool Lists(const ConstrainedChanges& changes, const CDTrait* field) {
    return std::any_of(changes.begin(), changes.end(), [field](const ConstrainedData& d) { return d.field == field; });
}

class PerfectBindRules : public ::testing::TestWithParam<Case> {};

TEST_P(PerfectBindRules, LeavesTheRecordConsistent) {
    const Case& c = GetParam();
    PDCoreData r = StartRecord(c);
    const PDCoreData before = r;
    ConstrainedChanges changes;

    // Set the name or the value: through the public setter, or a body with
    // another origin.
    const CDTrait* self = c.setName ? &r.PerfectBindPaperName : c.set.field->at(r);
    if (c.setName) ConstrainedSet<tCDPerfectBindPaperName>(r, c.setName, &changes, nullptr);
    else if (c.origin) c.set.field->setEx(r, c.set.value, *c.origin->at(r), &changes);
    else c.set.field->set(r, c.set.value, &changes);

    // The set field comes first; unless the case says otherwise, the origin
    // keeps the value it was given.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front().field, self);
    const bool expectsSelf = std::any_of(c.expect.begin(), c.expect.end(),
                                         [&](const Value& v) { return v.field == c.set.field; });
    if (!c.setName && !c.origin && !expectsSelf) {
        EXPECT_EQ(c.set.field->get(r), c.set.value);
    }

    // Every expected value, and every changed field in the change list.
    for (const Value& v : c.expect) {
        EXPECT_EQ(v.field->get(r), v.value) << v.field->name;
        if (v.field->get(before) != v.value) {
            EXPECT_TRUE(Lists(changes, v.field->at(r))) << v.field->name;
        }
    }
    if (c.expectName) {
        EXPECT_STREQ(r.PerfectBindPaperName.Get(), c.expectName);
    }

    // Where the case knows the whole cascade, nothing else was touched.
    if (c.changes.empty()) return;
    std::vector<const CDTrait*> expected;
    for (const Field* f : c.changes) expected.push_back(f->at(r));
    std::vector<const CDTrait*> actual;
    for (const ConstrainedData& d : changes) actual.push_back(d.field);
    EXPECT_EQ(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PerfectBindRules, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

}  // namespace
