// The rules of the cover trays, the printed-cover flags and the inserted
// covers, as one table of cases: a start record, one feature set to one
// value, and what the record and the change list look like afterwards.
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

const Field* const FrontCoverTray = &kF<tCDFrontCoverTray>;
const Field* const BackCoverTray = &kF<tCDBackCoverTray>;
const Field* const FrontCoverPrinted = &kF<tCDFrontCoverPrinted>;
const Field* const BackCoverPrinted = &kF<tCDBackCoverPrinted>;
const Field* const PIFrontCoverTray = &kF<tCDPIFrontCoverTray>;
const Field* const PIBackCoverTray = &kF<tCDPIBackCoverTray>;
const Field* const PIFrontSheets = &kF<tCDPIFrontSheets>;
const Field* const PIBackSheets = &kF<tCDPIBackSheets>;
const Field* const Collate = &kF<tCDCollate>;
const Field* const Layout = &kF<tCDLayout>;
const Field* const Duplex = &kF<tCDDuplex>;
const Field* const Fold = &kF<tCDFold>;
const Field* const FoldDirection = &kF<tCDFoldDirection>;
const Field* const Nto1 = &kF<tCDNto1>;
const Field* const PerfectBindMode = &kF<tCDPerfectBindMode>;
const Field* const PerfectBindTray = &kF<tCDPerfectBindTray>;
const Field* const PageSize = &kF<tCDPageSize>;
const Field* const TargetPaperSize = &kF<tCDTargetPaperSize>;
const Field* const Binding = &kF<tCDBinding>;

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

struct Case {
    const char* name;
    std::vector<Value> start;           // written into an A4 default record without rules
    Value set;                          // the feature set and its value
    std::vector<Value> expect;          // values after the change
    std::vector<const Field*> changes = {};  // when given: the whole change list, in order
    const Field* origin = nullptr;      // when given: the setter body runs with this origin
};

std::vector<Case> Cases() {
    return {
        // ---- Printed covers ----
        {"BackCoverPrintedWithoutTrayPicksTray1",
         {},
         {BackCoverPrinted, ePDLBackCoverPrinted_True},
         {{BackCoverPrinted, ePDLBackCoverPrinted_True}, {BackCoverTray, ePDLBackCoverTray_Tray1}},
         {BackCoverPrinted, BackCoverTray}},
        {"BackCoverPrintedTurnsGroupIntoSortAndPrintedBindingBlank",
         {{Collate, ePDLCollate_Group}, {PerfectBindMode, ePDLPerfectBindMode_2In1}},
         {BackCoverPrinted, ePDLBackCoverPrinted_True},
         {{BackCoverPrinted, ePDLBackCoverPrinted_True}, {BackCoverTray, ePDLBackCoverTray_Tray1},
          {Collate, ePDLCollate_Sort}, {PerfectBindMode, ePDLPerfectBindMode_Blank},
          {PerfectBindTray, ePDLPerfectBindTray_PBTray}}},
        {"BackCoverPrintedKeepsChosenTray",
         {{BackCoverTray, ePDLBackCoverTray_Tray5}},
         {BackCoverPrinted, ePDLBackCoverPrinted_True},
         {{BackCoverTray, ePDLBackCoverTray_Tray5}},
         {BackCoverPrinted}},
        {"FrontCoverPrintedWithoutTrayPicksTray1AndSortsGroup",
         {{Collate, ePDLCollate_Group}},
         {FrontCoverPrinted, ePDLFrontCoverPrinted_True},
         {{FrontCoverPrinted, ePDLFrontCoverPrinted_True}, {FrontCoverTray, ePDLFrontCoverTray_Tray1},
          {Collate, ePDLCollate_Sort}}},
        {"FrontCoverPrintedOffChangesNothing",
         {{FrontCoverTray, ePDLFrontCoverTray_Tray2}, {FrontCoverPrinted, ePDLFrontCoverPrinted_True}},
         {FrontCoverPrinted, ePDLFrontCoverPrinted_False},
         {{FrontCoverTray, ePDLFrontCoverTray_Tray2}},
         {FrontCoverPrinted}},

        // ---- Covers from the paper trays ----
        {"BackCoverNoneClearsPrintedFlag",
         {{BackCoverTray, ePDLBackCoverTray_Tray2}, {BackCoverPrinted, ePDLBackCoverPrinted_True}},
         {BackCoverTray, ePDLBackCoverTray_None},
         {{BackCoverPrinted, ePDLBackCoverPrinted_False}},
         {BackCoverTray, BackCoverPrinted}},
        {"BackCoverNoneKeepsPrintedFlagThatIsTheOrigin",
         {{BackCoverTray, ePDLBackCoverTray_Tray2}, {BackCoverPrinted, ePDLBackCoverPrinted_True}},
         {BackCoverTray, ePDLBackCoverTray_None},
         {{BackCoverPrinted, ePDLBackCoverPrinted_True}},
         {BackCoverTray},
         BackCoverPrinted},
        {"FrontCoverNoneClearsPrintedFlag",
         {{FrontCoverTray, ePDLFrontCoverTray_Tray8}, {FrontCoverPrinted, ePDLFrontCoverPrinted_True}},
         {FrontCoverTray, ePDLFrontCoverTray_None},
         {{FrontCoverPrinted, ePDLFrontCoverPrinted_False}},
         {FrontCoverTray, FrontCoverPrinted}},
        {"FrontCoverTurnsInsideMultiLetterFoldOutward",
         {{Fold, ePDLFold_MultiLetterFold}, {FoldDirection, ePDLFoldDirection_Inside}},
         {FrontCoverTray, ePDLFrontCoverTray_Tray3},
         {{Fold, ePDLFold_MultiLetterFold}, {FoldDirection, ePDLFoldDirection_Outside}}},
        {"BackCoverDropsMultiLetterFold",
         {{Fold, ePDLFold_MultiLetterFold}, {FoldDirection, ePDLFoldDirection_Inside}},
         {BackCoverTray, ePDLBackCoverTray_Tray3},
         {{Fold, ePDLFold_None}}},
        {"FrontCoverDropsSheetFold",
         {{Fold, ePDLFold_GateFold}},
         {FrontCoverTray, ePDLFrontCoverTray_Tray1},
         {{Fold, ePDLFold_None}}},
        {"BackCoverKeepsZFoldAndMultiCenterFold",
         {{Fold, ePDLFold_ZFold2}},
         {BackCoverTray, ePDLBackCoverTray_Tray1},
         {{Fold, ePDLFold_ZFold2}},
         {BackCoverTray}},
        {"BackCoverDropsBoundAndTwoUpLayouts",
         {{Layout, ePDLLayout_2in1}},
         {BackCoverTray, ePDLBackCoverTray_Tray4},
         {{Layout, ePDLLayout_None}}},
        {"FrontCoverKeepsBooklet",
         {{Layout, ePDLLayout_Booklet}, {Duplex, ePDLDuplex_True}},
         {FrontCoverTray, ePDLFrontCoverTray_Tray4},
         {{Layout, ePDLLayout_Booklet}},
         {FrontCoverTray}},
        {"FrontCoverTurnsPrintedBindingBlank",
         {{PerfectBindMode, ePDLPerfectBindMode_3In1}},
         {FrontCoverTray, ePDLFrontCoverTray_Tray6},
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_PBTray}}},
        {"BackCoverKeepsGroupCollationThatIsTheOrigin",
         {{Collate, ePDLCollate_Group}},
         {BackCoverTray, ePDLBackCoverTray_Tray2},
         {{Collate, ePDLCollate_Group}, {BackCoverTray, ePDLBackCoverTray_Tray2}},
         {BackCoverTray},
         Collate},
        {"NoBackCoverKeepsGroupCollation",
         {{Collate, ePDLCollate_Group}},
         {BackCoverTray, ePDLBackCoverTray_None},
         {{Collate, ePDLCollate_Group}},
         {BackCoverTray}},

        // ---- A blank perfect-binding cover comes from the binder's tray ----
        {"FrontCoverMovesBlankBindingCoverToBinderTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray3}},
         {FrontCoverTray, ePDLFrontCoverTray_Tray2},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}, {PerfectBindMode, ePDLPerfectBindMode_Blank}}},
        {"BackCoverMovesBlankBindingCoverToBinderTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray3}},
         {BackCoverTray, ePDLBackCoverTray_Tray2},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}}},
        {"InsertedFrontCoverMovesBlankBindingCoverToBinderTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray3}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PFUTray2},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}}},
        {"InsertedBackCoverMovesBlankBindingCoverToBinderTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray3}},
         {PIBackCoverTray, ePDLPIBackCoverTray_PITray1},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}}},
        {"CoverWithBinderTrayAlreadySetChangesNothing",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_PBTray}},
         {FrontCoverTray, ePDLFrontCoverTray_Tray2},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}},
         {FrontCoverTray}},

        // ---- Inserted covers ----
        {"NoInsertedFrontCoverResetsSheetCount",
         {{PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1}, {PIFrontSheets, 5}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_None},
         {{PIFrontSheets, 1}},
         {PIFrontCoverTray, PIFrontSheets}},
        {"NoInsertedFrontCoverWithOneSheetChangesNothing",
         {{PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_None},
         {{PIFrontSheets, 1}},
         {PIFrontCoverTray}},
        {"NoInsertedBackCoverResetsSheetCount",
         {{PIBackCoverTray, ePDLPIBackCoverTray_PFUTray3}, {PIBackSheets, 20}},
         {PIBackCoverTray, ePDLPIBackCoverTray_None},
         {{PIBackSheets, 1}},
         {PIBackCoverTray, PIBackSheets}},
        {"InsertedFrontCoverKeepsSheetCount",
         {{PIFrontSheets, 5}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray2},
         {{PIFrontSheets, 5}},
         {PIFrontCoverTray}},
        {"InsertedFrontCoverDropsNto1AndAdhBinding",
         {{Nto1, ePDLNto1_True}, {Layout, ePDLLayout_AdhBinding}, {Duplex, ePDLDuplex_True}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1},
         {{Nto1, ePDLNto1_False}, {Layout, ePDLLayout_None}}},
        {"InsertedFrontCoverKeepsBooklet",
         {{Layout, ePDLLayout_Booklet}, {Duplex, ePDLDuplex_True}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1},
         {{Layout, ePDLLayout_Booklet}},
         {PIFrontCoverTray}},
        {"InsertedFrontCoverDropsInsideMultiLetterFold",
         {{Fold, ePDLFold_MultiLetterFold}, {FoldDirection, ePDLFoldDirection_Inside}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PFUTray1},
         {{Fold, ePDLFold_None}}},
        {"InsertedFrontCoverKeepsOutsideMultiLetterFold",
         {{Fold, ePDLFold_MultiLetterFold}, {FoldDirection, ePDLFoldDirection_Outside}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PFUTray1},
         {{Fold, ePDLFold_MultiLetterFold}},
         {PIFrontCoverTray}},
        {"InsertedBackCoverDropsOutsideMultiLetterFold",
         {{Fold, ePDLFold_MultiLetterFold}, {FoldDirection, ePDLFoldDirection_Outside}},
         {PIBackCoverTray, ePDLPIBackCoverTray_PITray2},
         {{Fold, ePDLFold_None}}},
        {"InsertedBackCoverFromFeederDropsNto1AndSheetFold",
         {{Nto1, ePDLNto1_True}, {Fold, ePDLFold_LetterFold}},
         {PIBackCoverTray, ePDLPIBackCoverTray_PFUTray2},
         {{Nto1, ePDLNto1_False}, {Fold, ePDLFold_None}}},
        {"InsertedBackCoverTurnsPrintedBindingBlank",
         {{PerfectBindMode, ePDLPerfectBindMode_1In1}},
         {PIBackCoverTray, ePDLPIBackCoverTray_PITray2},
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_PBTray}}},

        // ---- Paper of the inserter and feeder trays ----
        {"InsertedCoverOnPostcardRefitsTarget",
         {{PageSize, ePDLPageSize_Postcard}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1},
         {{TargetPaperSize, LocaleTarget()}, {Binding, ePDLBinding_Left}}},
        {"FeederCoverOnPostcardRefitsTarget",
         {{PageSize, ePDLPageSize_Postcard}},
         {PIBackCoverTray, ePDLPIBackCoverTray_PFUTray3},
         {{TargetPaperSize, LocaleTarget()}, {Binding, ePDLBinding_Left}}},
        {"InsertedCoverOnA4KeepsTarget",
         {},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray2},
         {{TargetPaperSize, ePDLTargetPaperSize_Auto}},
         {PIFrontCoverTray}},
        {"InsertedCoverKeepsTargetWhenChangeBeganAtPageSize",
         {{PageSize, ePDLPageSize_Postcard}},
         {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1},
         {{PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1}, {TargetPaperSize, ePDLTargetPaperSize_Auto}},
         {PIFrontCoverTray},
         PageSize},
    };
}

// The default record on A4 paper, with the case's start values written
// directly.
PDCoreData StartRecord(const Case& c) {
    PDCoreData r;
    PDGetCoreDefaults(r);
    PageSize->poke(r, ePDLPageSize_A4);
    for (const Value& v : c.start) v.field->poke(r, v.value);
    return r;
}

bool Lists(const ConstrainedChanges& changes, const CDTrait* field) {
    return std::any_of(changes.begin(), changes.end(), [field](const ConstrainedData& d) { return d.field == field; });
}

class CoverRules : public ::testing::TestWithParam<Case> {};

TEST_P(CoverRules, LeavesTheRecordConsistent) {
    const Case& c = GetParam();
    PDCoreData r = StartRecord(c);
    const PDCoreData before = r;
    ConstrainedChanges changes;

    // Set the value: through the public setter, or a body with another origin.
    if (c.origin) c.set.field->setEx(r, c.set.value, *c.origin->at(r), &changes);
    else c.set.field->set(r, c.set.value, &changes);

    // The set field comes first and keeps the value it was given.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front().field, c.set.field->at(r));
    EXPECT_EQ(c.set.field->get(r), c.set.value);

    // Every expected value, and every changed field in the change list.
    for (const Value& v : c.expect) {
        EXPECT_EQ(v.field->get(r), v.value) << v.field->name;
        if (v.field->get(before) != v.value) {
            EXPECT_TRUE(Lists(changes, v.field->at(r))) << v.field->name;
        }
    }

    // Where the case knows the whole cascade, nothing else was touched.
    if (c.changes.empty()) return;
    std::vector<const CDTrait*> expected;
    for (const Field* f : c.changes) expected.push_back(f->at(r));
    std::vector<const CDTrait*> actual;
    for (const ConstrainedData& d : changes) actual.push_back(d.field);
    EXPECT_EQ(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoverRules, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

}  // namespace
