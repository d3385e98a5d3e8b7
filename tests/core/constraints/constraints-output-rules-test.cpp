// The rules of output and job handling: each case starts from the default
// record with a few fields set, sets one feature through its public setter
// (or its setter body with another origin) and checks the fields the rules
// must change or keep, the head of the change list and, where no other
// group's rules take part, that nothing else moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "constraints/constraints-setters.h"
#include "record/record-defaults.h"
#include "record/record-page-lists.h"

namespace {

// ---- Fields as table entries ----------------------------------------------------

using FieldOrigin = const CDTrait& (*)(const PDCoreData&);

// A feature with a value: read, written directly, or set through the engine.
struct FieldValue {
    const char* name;
    int64_t (*get)(const PDCoreData&);
    void (*put)(PDCoreData&, int64_t);
    void (*set)(PDCoreData&, int64_t, FieldOrigin, ConstrainedChanges*, const PDInstallableOptions*);
    int64_t value;
};

template <class T>
int64_t GetNumber(const PDCoreData& r) {
    return static_cast<int64_t>(T::In(r).Get());
}

template <class T>
void PutNumber(PDCoreData& r, int64_t v) {
    T::In(r).Set(static_cast<typename T::tCoreData>(v));
}

template <class T>
void SetNumber(PDCoreData& r, int64_t v, FieldOrigin origin, ConstrainedChanges* changes,
               const PDInstallableOptions* opts) {
    const auto value = static_cast<typename T::tConstParameter>(v);
    if (origin)
        ConstrainedSetEx<T>(r, value, origin(r), changes, opts);
    else
        ConstrainedSet<T>(r, value, changes, opts);
}

// Feature T holding v.
template <class T>
FieldValue F(int64_t v) {
    return {T::kName, &GetNumber<T>, &PutNumber<T>, &SetNumber<T>, v};
}

template <class T>
const CDTrait& FieldIn(const PDCoreData& r) {
    return T::In(r);
}

// PageSpecificForms holding `entries` forms, one page each.
using FormsBytes = std::array<unsigned char, tCDPageSpecificForms::kWidth>;

FormsBytes EncodedForms(int64_t entries) {
    FormsBytes bytes{};
    if (entries == 0) return bytes;
    PDFormsList list;
    for (int64_t i = 0; i < entries; ++i) {
        const auto page = static_cast<uint16_t>(i + 1);
        list.push_back(PDFormsEntry{static_cast<unsigned int>(10 + i), {PDPageRange(page, page)}});
    }
    PDEncodeFromList(list, bytes.data(), bytes.size(), nullptr);
    return bytes;
}

FieldValue Forms(int64_t entries) {
    return {tCDPageSpecificForms::kName,
            [](const PDCoreData& r) { return static_cast<int64_t>(PDGetCount(r.PageSpecificForms)); },
            [](PDCoreData& r, int64_t n) { r.PageSpecificForms.Set(EncodedForms(n).data()); },
            [](PDCoreData& r, int64_t n, FieldOrigin origin, ConstrainedChanges* changes,
               const PDInstallableOptions* opts) {
                const FormsBytes bytes = EncodedForms(n);
                if (origin)
                    ConstrainedSetEx<tCDPageSpecificForms>(r, bytes.data(), origin(r), changes, opts);
                else
                    ConstrainedSet<tCDPageSpecificForms>(r, bytes.data(), changes, opts);
            },
            entries};
}

// ---- Record helpers -----------------------------------------------------------------

std::string FieldName(const PDCoreData& r, const CDTrait* field) {
    std::string name = "?";
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if (&T::In(r) == field) name = T::kName;
    });
    return name;
}

// Names of the fields whose bytes differ between a and b.
std::vector<std::string> DifferingFields(const PDCoreData& a, const PDCoreData& b) {
    std::vector<std::string> names;
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if (std::memcmp(&T::In(a), &T::In(b), T::kWidth) != 0) names.push_back(T::kName);
    });
    return names;
}

PDCoreData DefaultRecordWith(const std::vector<FieldValue>& fields) {
    PDCoreData r;
    PDGetCoreDefaults(r);
    for (const FieldValue& f : fields) f.put(r, f.value);
    return r;
}

constexpr uint32_t kNone = 0xFFFFFFFFu;

// Installed units: configured flag, then PaperSources, MultiFolder, Stacker,
// SaddleStitcher, Binder, Stapler, MultiHolePunch, PostInserter.
constexpr PDInstallableOptions kStaplerInstalled{1, 0, 0, 0, 0, 0, 1, 0, 0};
constexpr PDInstallableOptions kStackerInstalled{1, 0, 0, 1, 0, 0, 0, 0, 0};
constexpr PDInstallableOptions kBinderOnly{1, 0, 0, 0, 0, 1, 0, 0, 0};

// ---- The table ---------------------------------------------------------------------

// Exact: no other group's rules run, so the change list is exactly
// `changes` and every field not named keeps its value. Listed: other
// groups' rules run too; only the named fields and the head of the change
// list are checked.
enum class Scope { Exact, Listed };

struct Case {
    const char* name;
    std::vector<FieldValue> start;
    FieldValue set;
    std::vector<FieldValue> expect;
    std::vector<std::string> changes;
    Scope scope;
    const PDInstallableOptions* opts = nullptr;
    FieldOrigin origin = nullptr;  // null: the field set is the origin
};

std::vector<Case> Cases() {
    const auto Exact = Scope::Exact;
    const auto Listed = Scope::Listed;
    return {
        // OutputBin
        {"PunchFoldSubFoldsAnUnfoldedJob",
         {F<tCDFold>(ePDLFold_None)},
         F<tCDOutputBin>(ePDLOutputBin_PunchFoldSub),
         {F<tCDFold>(ePDLFold_CenterFold)},
         {"OutputBin", "Fold"},
         Listed},
        {"PunchFoldSubDropsMultiLetterFold",
         {F<tCDFold>(ePDLFold_MultiLetterFold)},
         F<tCDOutputBin>(ePDLOutputBin_PunchFoldSub),
         {F<tCDFold>(ePDLFold_None)},
         {"OutputBin", "Fold"},
         Listed},
        {"PunchFoldSubLeavesFoldWhenFoldIsOrigin",
         {F<tCDFold>(ePDLFold_None)},
         F<tCDOutputBin>(ePDLOutputBin_PunchFoldSub),
         {F<tCDFold>(ePDLFold_None)},
         {"OutputBin"},
         Exact,
         nullptr,
         &FieldIn<tCDFold>},
        {"BinderSubKeepsCenterFoldWithoutUnits",
         {F<tCDFold>(ePDLFold_CenterFold)},
         F<tCDOutputBin>(ePDLOutputBin_BinderSub),
         {F<tCDFold>(ePDLFold_CenterFold)},
         {"OutputBin"},
         Exact},
        {"BinderSubKeepsCenterFoldWithBinderOnly",
         {F<tCDFold>(ePDLFold_CenterFold)},
         F<tCDOutputBin>(ePDLOutputBin_BinderSub),
         {F<tCDFold>(ePDLFold_CenterFold)},
         {"OutputBin"},
         Exact,
         &kBinderOnly},
        {"BinderSubDropsCenterFoldWithStapler",
         {F<tCDFold>(ePDLFold_CenterFold)},
         F<tCDOutputBin>(ePDLOutputBin_BinderSub),
         {F<tCDFold>(ePDLFold_None)},
         {"OutputBin", "Fold"},
         Listed,
         &kStaplerInstalled},
        {"BinderSubDropsZigZagWithStacker",
         {F<tCDFold>(ePDLFold_ZigZag)},
         F<tCDOutputBin>(ePDLOutputBin_BinderSub),
         {F<tCDFold>(ePDLFold_None)},
         {"OutputBin", "Fold"},
         Listed,
         &kStackerInstalled},
        {"BinderSubKeepsFoldWithStaplerWhenFoldIsOrigin",
         {F<tCDFold>(ePDLFold_CenterFold)},
         F<tCDOutputBin>(ePDLOutputBin_BinderSub),
         {F<tCDFold>(ePDLFold_CenterFold)},
         {"OutputBin"},
         Exact,
         &kStaplerInstalled,
         &FieldIn<tCDFold>},
        {"BinderSubDropsPerfectBindingAfterUnitsRule",
         {F<tCDPerfectBindMode>(ePDLPerfectBindMode_2In1)},
         F<tCDOutputBin>(ePDLOutputBin_BinderSub),
         {F<tCDPerfectBindMode>(ePDLPerfectBindMode_None)},
         {"OutputBin", "PerfectBindMode"},
         Listed,
         &kStaplerInstalled},
        {"StaplerMainKeepsStapleAndOffset",
         {F<tCDStaple>(ePDLStaple_2Staple), F<tCDOffsetCopies>(ePDLOffsetCopies_True)},
         F<tCDOutputBin>(ePDLOutputBin_StaplerMain),
         {F<tCDStaple>(ePDLStaple_2Staple), F<tCDOffsetCopies>(ePDLOffsetCopies_True)},
         {"OutputBin"},
         Exact},
        {"StaplerSubClearsStapleAndOffset",
         {F<tCDStaple>(ePDLStaple_2Staple), F<tCDOffsetCopies>(ePDLOffsetCopies_True)},
         F<tCDOutputBin>(ePDLOutputBin_StaplerSub),
         {F<tCDStaple>(ePDLStaple_None), F<tCDOffsetCopies>(ePDLOffsetCopies_False)},
         {"OutputBin", "Staple"},
         Listed},
        {"Stacker1MainDropsEveryFold",
         {F<tCDFold>(ePDLFold_ZFold1)},
         F<tCDOutputBin>(ePDLOutputBin_Stacker1Main),
         {F<tCDFold>(ePDLFold_None)},
         {"OutputBin", "Fold"},
         Listed},
        {"StackerAutoKeepsCenterFold",
         {F<tCDFold>(ePDLFold_CenterFold)},
         F<tCDOutputBin>(ePDLOutputBin_StackerAuto),
         {F<tCDFold>(ePDLFold_CenterFold)},
         {"OutputBin"},
         Exact},
        {"AutoTrayKeepsAllFinishing",
         {F<tCDTrim>(ePDLTrim_True), F<tCDStitch>(ePDLStitch_True), F<tCDStaple>(ePDLStaple_1Staple),
          F<tCDFold>(ePDLFold_MultiCenterFold), F<tCDPerfectBindMode>(ePDLPerfectBindMode_Blank),
          F<tCDOutputBin>(ePDLOutputBin_SaddleSub)},
         F<tCDOutputBin>(ePDLOutputBin_Auto),
         {},
         {"OutputBin"},
         Exact},

        {"Stacker1MainRefitsStatementToLetter",
         {F<tCDPageSize>(ePDLPageSize_Statement)},
         F<tCDOutputBin>(ePDLOutputBin_Stacker1Main),
         {F<tCDTargetPaperSize>(ePDLTargetPaperSize_Letter)},
         {"OutputBin", "TargetPaperSize"},
         Listed},
        {"StaplerMainKeepsStatement",
         {F<tCDPageSize>(ePDLPageSize_Statement)},
         F<tCDOutputBin>(ePDLOutputBin_StaplerMain),
         {F<tCDTargetPaperSize>(ePDLTargetPaperSize_Auto)},
         {"OutputBin"},
         Exact},

        // FaceUp
        {"FaceUpTurnsCenterFoldInside",
         {F<tCDFold>(ePDLFold_CenterFold), F<tCDFoldDirection>(ePDLFoldDirection_Outside)},
         F<tCDFaceUp>(ePDLFaceUp_True),
         {F<tCDFoldDirection>(ePDLFoldDirection_Inside)},
         {"FaceUp", "FoldDirection"},
         Listed},
        {"FaceDownTurnsGateFoldOutside",
         {F<tCDFold>(ePDLFold_GateFold), F<tCDFoldDirection>(ePDLFoldDirection_Inside),
          F<tCDFaceUp>(ePDLFaceUp_True)},
         F<tCDFaceUp>(ePDLFaceUp_False),
         {F<tCDFoldDirection>(ePDLFoldDirection_Outside)},
         {"FaceUp", "FoldDirection"},
         Listed},
        {"FaceUpLeavesDirectionWithoutFold",
         {F<tCDFoldDirection>(ePDLFoldDirection_Outside)},
         F<tCDFaceUp>(ePDLFaceUp_True),
         {F<tCDFoldDirection>(ePDLFoldDirection_Outside)},
         {"FaceUp"},
         Exact},
        {"FaceDownDropsReverseOrder",
         {F<tCDNto1>(ePDLNto1_True), F<tCDFaceUp>(ePDLFaceUp_True)},
         F<tCDFaceUp>(ePDLFaceUp_False),
         {F<tCDNto1>(ePDLNto1_False)},
         {"FaceUp", "Nto1"},
         Exact},
        {"FaceUpDropsZFoldAndFinishing",
         {F<tCDFold>(ePDLFold_ZFold1), F<tCDPunch>(ePDLPunch_2holes), F<tCDStaple>(ePDLStaple_1StapleLeft),
          F<tCDPerfectBindMode>(ePDLPerfectBindMode_Blank), F<tCDStitch>(ePDLStitch_True),
          F<tCDTrim>(ePDLTrim_True)},
         F<tCDFaceUp>(ePDLFaceUp_True),
         {F<tCDFold>(ePDLFold_None), F<tCDPunch>(ePDLPunch_None), F<tCDStaple>(ePDLStaple_None),
          F<tCDPerfectBindMode>(ePDLPerfectBindMode_None), F<tCDStitch>(ePDLStitch_False),
          F<tCDTrim>(ePDLTrim_False)},
         {"FaceUp", "Fold"},
         Listed},

        {"FaceDownFallsBackWhenTrayMediaIsOrigin",
         {F<tCDInputSlot>(ePDLInputSlot_Tray1), F<tCDMediaWeightTray1>(ePDLMediaWeight_Thick7),
          F<tCDFaceUp>(ePDLFaceUp_True)},
         F<tCDFaceUp>(ePDLFaceUp_False),
         {F<tCDFaceUp>(ePDLFaceUp_True)},
         {"FaceUp", "FaceUp"},
         Exact,
         nullptr,
         &FieldIn<tCDMediaWeightTray1>},

        // Nto1
        {"ReverseOrderNeedsFaceUp",
         {F<tCDFaceUp>(ePDLFaceUp_False)},
         F<tCDNto1>(ePDLNto1_True),
         {F<tCDFaceUp>(ePDLFaceUp_True)},
         {"Nto1", "FaceUp"},
         Exact},
        {"ReverseOrderDropsInserterCovers",
         {F<tCDFaceUp>(ePDLFaceUp_True), F<tCDPIFrontCoverTray>(ePDLPIFrontCoverTray_PITray1),
          F<tCDPIBackCoverTray>(ePDLPIBackCoverTray_PFUTray3)},
         F<tCDNto1>(ePDLNto1_True),
         {F<tCDPIFrontCoverTray>(ePDLPIFrontCoverTray_None), F<tCDPIBackCoverTray>(ePDLPIBackCoverTray_None)},
         {"Nto1", "PIBackCoverTray"},
         Listed},
        {"NormalOrderTurnsMultiLetterFoldOutside",
         {F<tCDNto1>(ePDLNto1_True), F<tCDFold>(ePDLFold_MultiLetterFold),
          F<tCDFoldDirection>(ePDLFoldDirection_Inside)},
         F<tCDNto1>(ePDLNto1_False),
         {F<tCDFoldDirection>(ePDLFoldDirection_Outside)},
         {"Nto1", "FoldDirection"},
         Listed},

        // Offset stacking and its counts
        {"OffsetCopiesOffTakesOffsetPagesAndCount",
         {F<tCDOffsetCopies>(ePDLOffsetCopies_True), F<tCDOffsetPages>(ePDLOffsetPages_True),
          F<tCDOffsetCopiesCount>(5)},
         F<tCDOffsetCopies>(ePDLOffsetCopies_False),
         {F<tCDOffsetPages>(ePDLOffsetPages_False), F<tCDOffsetCopiesCount>(1)},
         {"OffsetCopies", "OffsetPages", "OffsetCopiesCount"},
         Exact},
        {"OffsetCopiesOnLeavesSaddleTray",
         {F<tCDOutputBin>(ePDLOutputBin_SaddleSub)},
         F<tCDOffsetCopies>(ePDLOffsetCopies_True),
         {F<tCDOutputBin>(ePDLOutputBin_Auto)},
         {"OffsetCopies", "OutputBin"},
         Exact},
        {"OffsetCopiesOnKeepsStaplerMainTray",
         {F<tCDOutputBin>(ePDLOutputBin_StaplerMain)},
         F<tCDOffsetCopies>(ePDLOffsetCopies_True),
         {F<tCDOutputBin>(ePDLOutputBin_StaplerMain)},
         {"OffsetCopies"},
         Exact},
        {"OffsetPagesOnTurnsOffsetCopiesOnThenCountToOne",
         {F<tCDOffsetCopies>(ePDLOffsetCopies_False), F<tCDOffsetCopiesCount>(3)},
         F<tCDOffsetPages>(ePDLOffsetPages_True),
         {F<tCDOffsetCopies>(ePDLOffsetCopies_True), F<tCDOffsetCopiesCount>(1)},
         {"OffsetPages", "OffsetCopies", "OffsetCopiesCount"},
         Exact},
        {"OffsetPagesOffResetsItsCount",
         {F<tCDOffsetPages>(ePDLOffsetPages_True), F<tCDOffsetPagesCount>(7)},
         F<tCDOffsetPages>(ePDLOffsetPages_False),
         {F<tCDOffsetPagesCount>(1)},
         {"OffsetPages", "OffsetPagesCount"},
         Exact},
        {"OffsetCopiesCountOneChangesNothing",
         {F<tCDOffsetCopies>(ePDLOffsetCopies_True), F<tCDOffsetPages>(ePDLOffsetPages_True)},
         F<tCDOffsetCopiesCount>(1),
         {F<tCDOffsetPages>(ePDLOffsetPages_True)},
         {"OffsetCopiesCount"},
         Exact},
        {"OffsetCopiesCountTwoClearsOffsetPages",
         {F<tCDOffsetCopies>(ePDLOffsetCopies_True), F<tCDOffsetPages>(ePDLOffsetPages_True)},
         F<tCDOffsetCopiesCount>(2),
         {F<tCDOffsetPages>(ePDLOffsetPages_False)},
         {"OffsetCopiesCount", "OffsetPages"},
         Exact},
        {"OffsetPagesCountTwoResetsCopiesCount",
         {F<tCDOffsetCopiesCount>(4)},
         F<tCDOffsetPagesCount>(2),
         {F<tCDOffsetCopiesCount>(1)},
         {"OffsetPagesCount", "OffsetCopiesCount"},
         Exact},
        {"OffsetPagesCountOneKeepsCopiesCount",
         {F<tCDOffsetCopiesCount>(4)},
         F<tCDOffsetPagesCount>(1),
         {F<tCDOffsetCopiesCount>(4)},
         {"OffsetPagesCount"},
         Exact},

        {"OffsetPagesOnHeavyTrayFallsBackWithOffsetCopies",
         {F<tCDInputSlot>(ePDLInputSlot_Tray1), F<tCDMediaWeightTray1>(ePDLMediaWeight_Thick6)},
         F<tCDOffsetPages>(ePDLOffsetPages_True),
         {F<tCDOffsetPages>(ePDLOffsetPages_False), F<tCDOffsetCopies>(ePDLOffsetCopies_False)},
         {"OffsetPages", "OffsetCopies", "OffsetCopies", "OffsetPages"},
         Exact,
         nullptr,
         &FieldIn<tCDInputSlot>},

        // Collation and divided output
        {"GroupDropsCoverTraysAndDividedOutput",
         {F<tCDFrontCoverTray>(ePDLFrontCoverTray_Tray2), F<tCDBackCoverTray>(ePDLBackCoverTray_Tray8),
          F<tCDDivideOutput>(ePDLDivideOutput_True)},
         F<tCDCollate>(ePDLCollate_Group),
         {F<tCDFrontCoverTray>(ePDLFrontCoverTray_None), F<tCDBackCoverTray>(ePDLBackCoverTray_None),
          F<tCDDivideOutput>(ePDLDivideOutput_False)},
         {"Collate", "BackCoverTray"},
         Listed},
        {"GroupMovesJobOffHeavyTray",
         {F<tCDInputSlot>(ePDLInputSlot_Tray1), F<tCDMediaWeightTray1>(ePDLMediaWeight_Thick6)},
         F<tCDCollate>(ePDLCollate_Group),
         {F<tCDInputSlot>(ePDLInputSlot_Auto)},
         {"Collate", "InputSlot"},
         Listed},
        {"GroupFallsBackToSortWhenTrayIsOrigin",
         {F<tCDInputSlot>(ePDLInputSlot_Tray1), F<tCDMediaWeightTray1>(ePDLMediaWeight_Thick6)},
         F<tCDCollate>(ePDLCollate_Group),
         {F<tCDCollate>(ePDLCollate_Sort), F<tCDInputSlot>(ePDLInputSlot_Tray1)},
         {"Collate", "Collate"},
         Exact,
         nullptr,
         &FieldIn<tCDInputSlot>},
        {"SortKeepsDividedOutput",
         {F<tCDDivideOutput>(ePDLDivideOutput_True), F<tCDCollate>(ePDLCollate_Group)},
         F<tCDCollate>(ePDLCollate_Sort),
         {F<tCDDivideOutput>(ePDLDivideOutput_True)},
         {"Collate"},
         Exact},
        {"DividedOutputStaplesAndSorts",
         {F<tCDStaple>(ePDLStaple_None), F<tCDCollate>(ePDLCollate_Group)},
         F<tCDDivideOutput>(ePDLDivideOutput_True),
         {F<tCDStaple>(ePDLStaple_2Staple), F<tCDCollate>(ePDLCollate_Sort)},
         {"DivideOutput", "Staple"},
         Listed},

        // Wait modes and output method
        {"SecurePrintDropsSaveAndPrint",
         {F<tCDOutputMethod>(ePDLOutputMethod_SaveInUBAndP)},
         F<tCDWaitMode>(ePDLWaitMode_SecurePrint),
         {F<tCDOutputMethod>(ePDLOutputMethod_Print)},
         {"WaitMode", "OutputMethod"},
         Exact},
        {"HoldPrintKeepsSaveAndPrint",
         {F<tCDOutputMethod>(ePDLOutputMethod_SaveInUBAndP)},
         F<tCDWaitMode>(ePDLWaitMode_HoldPrint),
         {F<tCDOutputMethod>(ePDLOutputMethod_SaveInUBAndP)},
         {"WaitMode"},
         Exact},
        {"ProofModeDropsForm",
         {F<tCDOutputMethod>(ePDLOutputMethod_Form)},
         F<tCDWaitMode>(ePDLWaitMode_ProofMode),
         {F<tCDOutputMethod>(ePDLOutputMethod_Print)},
         {"WaitMode", "OutputMethod"},
         Exact},
        {"SaveInUserBoxDropsWaitMode",
         {F<tCDWaitMode>(ePDLWaitMode_HoldPrint)},
         F<tCDOutputMethod>(ePDLOutputMethod_SaveInUB),
         {F<tCDWaitMode>(ePDLWaitMode_None)},
         {"OutputMethod", "WaitMode"},
         Exact},
        {"SaveAndPrintKeepsHoldPrint",
         {F<tCDWaitMode>(ePDLWaitMode_HoldPrint)},
         F<tCDOutputMethod>(ePDLOutputMethod_SaveInUBAndP),
         {F<tCDWaitMode>(ePDLWaitMode_HoldPrint)},
         {"OutputMethod"},
         Exact},
        {"FormClearsJobFormAndItsPageCount",
         {F<tCDJobForm>(12), F<tCDJobFormPageCount>(4)},
         F<tCDOutputMethod>(ePDLOutputMethod_Form),
         {F<tCDJobForm>(kNone), F<tCDJobFormPageCount>(0)},
         {"OutputMethod", "JobForm", "JobFormPageCount"},
         Exact},
        {"FormWithoutJobFormKeepsPageCount",
         {F<tCDJobFormPageCount>(4)},
         F<tCDOutputMethod>(ePDLOutputMethod_Form),
         {F<tCDJobFormPageCount>(4)},
         {"OutputMethod"},
         Exact},
        {"FormKeepsJobFormAndCountWhenJobFormIsOrigin",
         {F<tCDJobForm>(12), F<tCDJobFormPageCount>(4)},
         F<tCDOutputMethod>(ePDLOutputMethod_Form),
         {F<tCDJobForm>(12), F<tCDJobFormPageCount>(4)},
         {"OutputMethod"},
         Exact,
         nullptr,
         &FieldIn<tCDJobForm>},
        {"FormClearsStoredJobsAfterThenBefore",
         {F<tCDPrepend>(3), F<tCDAppend>(5)},
         F<tCDOutputMethod>(ePDLOutputMethod_Form),
         {F<tCDPrepend>(kNone), F<tCDAppend>(kNone)},
         {"OutputMethod", "Append", "Prepend"},
         Exact},
        {"FormEmptiesPageSpecificForms",
         {Forms(2)},
         F<tCDOutputMethod>(ePDLOutputMethod_Form),
         {Forms(0)},
         {"OutputMethod", "PageSpecificForms"},
         Exact},
        {"FormWithEmptyPageSpecificFormsBuildsNothing",
         {},
         F<tCDOutputMethod>(ePDLOutputMethod_Form),
         {Forms(0)},
         {"OutputMethod"},
         Exact},
        {"PrintKeepsJobFormAndStoredJobs",
         {F<tCDJobForm>(12), F<tCDPrepend>(3), Forms(1)},
         F<tCDOutputMethod>(ePDLOutputMethod_Print),
         {F<tCDJobForm>(12), F<tCDPrepend>(3), Forms(1)},
         {"OutputMethod"},
         Exact},

        // Stored jobs before and after, the job's form
        {"PrependNoneChangesNothing",
         {F<tCDLayout>(ePDLLayout_Booklet), F<tCDOutputMethod>(ePDLOutputMethod_Form)},
         F<tCDPrepend>(kNone),
         {},
         {"Prepend"},
         Exact},
        {"PrependDropsBooklet",
         {F<tCDLayout>(ePDLLayout_Booklet)},
         F<tCDPrepend>(3),
         {F<tCDLayout>(ePDLLayout_None)},
         {"Prepend", "Layout"},
         Listed},
        {"PrependDropsForm",
         {F<tCDOutputMethod>(ePDLOutputMethod_Form)},
         F<tCDPrepend>(3),
         {F<tCDOutputMethod>(ePDLOutputMethod_Print)},
         {"Prepend", "OutputMethod"},
         Exact},
        {"AppendZeroDropsForm",
         {F<tCDOutputMethod>(ePDLOutputMethod_Form)},
         F<tCDAppend>(0),
         {F<tCDOutputMethod>(ePDLOutputMethod_Print)},
         {"Append", "OutputMethod"},
         Exact},
        {"JobFormDropsForm",
         {F<tCDOutputMethod>(ePDLOutputMethod_Form)},
         F<tCDJobForm>(12),
         {F<tCDOutputMethod>(ePDLOutputMethod_Print)},
         {"JobForm", "OutputMethod"},
         Exact},
        {"JobFormNoneKeepsForm",
         {F<tCDOutputMethod>(ePDLOutputMethod_Form)},
         F<tCDJobForm>(kNone),
         {F<tCDOutputMethod>(ePDLOutputMethod_Form)},
         {"JobForm"},
         Exact},

        // Print pattern and page count of the form
        {"ThreePageFormIsPrintedOnce",
         {F<tCDFormPrintPattern>(ePDLFormPrintPattern_Repeated)},
         F<tCDJobFormPageCount>(3),
         {F<tCDFormPrintPattern>(ePDLFormPrintPattern_Once)},
         {"JobFormPageCount", "FormPrintPattern"},
         Exact},
        {"TwoPageFormKeepsRepeated",
         {F<tCDFormPrintPattern>(ePDLFormPrintPattern_Repeated)},
         F<tCDJobFormPageCount>(2),
         {F<tCDFormPrintPattern>(ePDLFormPrintPattern_Repeated)},
         {"JobFormPageCount"},
         Exact},
        {"RepeatedClearsThreePageForm",
         {F<tCDJobForm>(12), F<tCDJobFormPageCount>(3), F<tCDFormPrintPattern>(ePDLFormPrintPattern_Once)},
         F<tCDFormPrintPattern>(ePDLFormPrintPattern_Repeated),
         {F<tCDJobForm>(kNone)},
         {"FormPrintPattern", "JobForm"},
         Exact},
        {"RepeatedKeepsTwoPageForm",
         {F<tCDJobForm>(12), F<tCDJobFormPageCount>(2)},
         F<tCDFormPrintPattern>(ePDLFormPrintPattern_Repeated),
         {F<tCDJobForm>(12)},
         {"FormPrintPattern"},
         Exact},

        // Page-specific forms
        {"EmptyPageSpecificFormsKeepForm",
         {F<tCDOutputMethod>(ePDLOutputMethod_Form)},
         Forms(0),
         {F<tCDOutputMethod>(ePDLOutputMethod_Form)},
         {"PageSpecificForms"},
         Exact},
        {"PageSpecificFormsDropForm",
         {F<tCDOutputMethod>(ePDLOutputMethod_Form)},
         Forms(2),
         {F<tCDOutputMethod>(ePDLOutputMethod_Print)},
         {"PageSpecificForms", "OutputMethod"},
         Exact},
    };
}

// Failure messages name the case rather than dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class OutputRules : public ::testing::TestWithParam<Case> {};

TEST_P(OutputRules, SetsAndKeepsTheExpectedFields) {
    const Case& c = GetParam();
    PDCoreData record = DefaultRecordWith(c.start);

    // What the record must hold afterwards when no other group's rules run.
    PDCoreData expected = record;
    c.set.put(expected, c.set.value);
    for (const FieldValue& f : c.expect) f.put(expected, f.value);

    ConstrainedChanges changes;
    c.set.set(record, c.set.value, c.origin, &changes, c.opts);

    // The fields the rules must set or keep; the field set keeps its new
    // value unless the case expects a fallback (another origin).
    const bool fallsBack = std::any_of(c.expect.begin(), c.expect.end(),
                                       [&](const FieldValue& f) { return f.get == c.set.get; });
    if (!fallsBack) {
        EXPECT_EQ(c.set.get(record), c.set.value) << c.set.name;
    }
    for (const FieldValue& f : c.expect) EXPECT_EQ(f.get(record), f.value) << f.name;

    // The change list: the field set first, then the rules' changes in order.
    std::vector<std::string> names;
    for (const ConstrainedData& d : changes) names.push_back(FieldName(record, d.field));
    if (c.scope == Scope::Exact) {
        EXPECT_EQ(names, c.changes);
        EXPECT_EQ(DifferingFields(record, expected), std::vector<std::string>{});
    } else {
        ASSERT_GE(names.size(), c.changes.size());
        EXPECT_EQ(
            std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(c.changes.size())),
            c.changes);
    }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Table, OutputRules, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
