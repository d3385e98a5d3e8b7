// The rules of the tray media, as one table of cases: a start record, one
// media type or weight set to one value, and what the record and the change
// list look like afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "constraints/constraints-setters.h"
#include "record/record-defaults.h"
#include "record/record-layout.h"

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

const Field* const MediaTypeAuto = &kF<tCDMediaTypeAuto>;
const Field* const MediaWeightAuto = &kF<tCDMediaWeightAuto>;
const Field* const MediaTypeTray1 = &kF<tCDMediaTypeTray1>;
const Field* const MediaWeightTray1 = &kF<tCDMediaWeightTray1>;
const Field* const MediaTypeTray3 = &kF<tCDMediaTypeTray3>;
const Field* const MediaWeightTray3 = &kF<tCDMediaWeightTray3>;
const Field* const MediaTypeTray5 = &kF<tCDMediaTypeTray5>;
const Field* const MediaWeightTray5 = &kF<tCDMediaWeightTray5>;
const Field* const MediaTypeTray7 = &kF<tCDMediaTypeTray7>;
const Field* const MediaTypeTray8 = &kF<tCDMediaTypeTray8>;
const Field* const MediaWeightTray8 = &kF<tCDMediaWeightTray8>;
const Field* const InputSlot = &kF<tCDInputSlot>;
const Field* const Punch = &kF<tCDPunch>;
const Field* const FaceUp = &kF<tCDFaceUp>;
const Field* const PerfectBindMode = &kF<tCDPerfectBindMode>;
const Field* const PerfectBindTray = &kF<tCDPerfectBindTray>;
const Field* const PageSize = &kF<tCDPageSize>;

// ---------------------------------------------------------------------------
// The table.
// ---------------------------------------------------------------------------

struct Value {
    const Field* field;
    int64_t value;
};

struct Case {
    const char* name;
    std::vector<Value> start;               // written into an A4 default record without rules
    Value set;                              // the feature set and its value
    std::vector<Value> expect;              // values after the change
    std::vector<const Field*> changes = {};  // when given: the whole change list, in order
    const Field* origin = nullptr;          // when given: the setter body runs with this origin
};

// Start values that leave no paper tray but tray 5 fit for the cover of a
// perfect-bound job: the others hold paper too thin for the binder.
std::vector<Value> OnlyTray5Suits(std::vector<Value> more) {
    const Field* const weights[] = {&kF<tCDMediaWeightTray1>, &kF<tCDMediaWeightTray2>, &kF<tCDMediaWeightTray3>,
                                    &kF<tCDMediaWeightTray4>, &kF<tCDMediaWeightTray6>, &kF<tCDMediaWeightTray7>,
                                    &kF<tCDMediaWeightTray8>};
    for (const Field* w : weights) more.push_back({w, ePDLMediaWeight_Thin});
    return more;
}

std::vector<Case> Cases() {
    return {
        // ---- A paper tray's type and weight ----
        {"HeaviestWeightClearsRoughType",
         {{MediaTypeTray3, ePDLMediaType_Rough}},
         {MediaWeightTray3, ePDLMediaWeight_Thick6},
         {{MediaTypeTray3, ePDLMediaType_NoSet}},
         {MediaWeightTray3, MediaTypeTray3}},
        {"RoughTypeClearsHeaviestWeight",
         {{MediaWeightTray3, ePDLMediaWeight_Thick6}},
         {MediaTypeTray3, ePDLMediaType_Rough},
         {{MediaWeightTray3, ePDLMediaWeight_NoSet}},
         {MediaTypeTray3, MediaWeightTray3}},
        {"CoatedTypeKeepsHeaviestWeight",
         {{MediaWeightTray3, ePDLMediaWeight_Thick7}},
         {MediaTypeTray3, ePDLMediaType_Coated},
         {{MediaWeightTray3, ePDLMediaWeight_Thick7}},
         {MediaTypeTray3}},
        {"Thick4KeepsBookType",
         {{MediaTypeTray3, ePDLMediaType_Book}},
         {MediaWeightTray3, ePDLMediaWeight_Thick4},
         {{MediaTypeTray3, ePDLMediaType_Book}},
         {MediaWeightTray3}},
        {"HeaviestWeightKeepsTypeThatIsTheOrigin",
         {{MediaTypeTray3, ePDLMediaType_Book}},
         {MediaWeightTray3, ePDLMediaWeight_Thick5},
         {{MediaTypeTray3, ePDLMediaType_Book}, {MediaWeightTray3, ePDLMediaWeight_Thick5}},
         {MediaWeightTray3},
         MediaTypeTray3},
        {"Tray8WeightClearsOnlyTray8Type",
         {{MediaTypeTray8, ePDLMediaType_Book}, {MediaTypeTray7, ePDLMediaType_Book}},
         {MediaWeightTray8, ePDLMediaWeight_Thick7},
         {{MediaTypeTray8, ePDLMediaType_NoSet}, {MediaTypeTray7, ePDLMediaType_Book}},
         {MediaWeightTray8, MediaTypeTray8}},
        {"Tray1TypeClearsOnlyTray1Weight",
         {{MediaWeightTray1, ePDLMediaWeight_Thick5}, {MediaWeightTray3, ePDLMediaWeight_Thick5}},
         {MediaTypeTray1, ePDLMediaType_Book},
         {{MediaWeightTray1, ePDLMediaWeight_NoSet}, {MediaWeightTray3, ePDLMediaWeight_Thick5}},
         {MediaTypeTray1, MediaWeightTray1}},

        // ---- The automatic tray ----
        {"AutoHeaviestWeightClearsBookType",
         {{MediaTypeAuto, ePDLMediaType_Book}},
         {MediaWeightAuto, ePDLMediaWeight_Thick5},
         {{MediaTypeAuto, ePDLMediaType_NoSet}},
         {MediaWeightAuto, MediaTypeAuto}},
        {"AutoRoughTypeClearsHeaviestWeight",
         {{MediaWeightAuto, ePDLMediaWeight_Thick5}},
         {MediaTypeAuto, ePDLMediaType_Rough},
         {{MediaWeightAuto, ePDLMediaWeight_NoSet}},
         {MediaTypeAuto, MediaWeightAuto}},
        {"AutoThick6MovesTray2ToTray4",
         {{InputSlot, ePDLInputSlot_Tray2}},
         {MediaWeightAuto, ePDLMediaWeight_Thick6},
         {{InputSlot, ePDLInputSlot_Tray4}}},
        {"AutoThick6MovesTray1ToTray4",
         {{InputSlot, ePDLInputSlot_Tray1}},
         {MediaWeightAuto, ePDLMediaWeight_Thick6},
         {{InputSlot, ePDLInputSlot_Tray4}}},
        {"AutoThick6KeepsTray3",
         {{InputSlot, ePDLInputSlot_Tray3}},
         {MediaWeightAuto, ePDLMediaWeight_Thick6},
         {{InputSlot, ePDLInputSlot_Tray3}},
         {MediaWeightAuto}},
        {"AutoThick7MovesTray3ToTray4",
         {{InputSlot, ePDLInputSlot_Tray3}},
         {MediaWeightAuto, ePDLMediaWeight_Thick7},
         {{InputSlot, ePDLInputSlot_Tray4}}},
        {"AutoThick7MovesTray8ToTray4",
         {{InputSlot, ePDLInputSlot_Tray8}},
         {MediaWeightAuto, ePDLMediaWeight_Thick7},
         {{InputSlot, ePDLInputSlot_Tray4}}},
        {"AutoThick7KeepsTray7",
         {{InputSlot, ePDLInputSlot_Tray7}},
         {MediaWeightAuto, ePDLMediaWeight_Thick7},
         {{InputSlot, ePDLInputSlot_Tray7}},
         {MediaWeightAuto}},
        {"AutoThick7KeepsTray4",
         {{InputSlot, ePDLInputSlot_Tray4}},
         {MediaWeightAuto, ePDLMediaWeight_Thick7},
         {{InputSlot, ePDLInputSlot_Tray4}},
         {MediaWeightAuto}},
        {"AutoThick5KeepsTray2",
         {{InputSlot, ePDLInputSlot_Tray2}},
         {MediaWeightAuto, ePDLMediaWeight_Thick5},
         {{InputSlot, ePDLInputSlot_Tray2}},
         {MediaWeightAuto}},
        {"AutoThick7OnAutoTrayKeepsSlotAndTurnsOutputFaceUp",
         {},
         {MediaWeightAuto, ePDLMediaWeight_Thick7},
         {{InputSlot, ePDLInputSlot_Auto}, {FaceUp, ePDLFaceUp_True}}},
        {"AutoThick7KeepsSlotThatIsTheOrigin",
         {{InputSlot, ePDLInputSlot_Tray2}},
         {MediaWeightAuto, ePDLMediaWeight_Thick7},
         {{InputSlot, ePDLInputSlot_Tray2}},
         {MediaWeightAuto},
         InputSlot},

        // ---- The finishing check comes first ----
        {"FinishingCheckMovesJobToAutoTrayBeforeTheType",
         {{InputSlot, ePDLInputSlot_Tray3}, {Punch, ePDLPunch_2holes}, {MediaTypeTray3, ePDLMediaType_Rough}},
         {MediaWeightTray3, ePDLMediaWeight_Thick5},
         {{InputSlot, ePDLInputSlot_Auto}, {Punch, ePDLPunch_2holes}, {MediaTypeTray3, ePDLMediaType_NoSet}}},
        {"FinishingCheckDropsPunchingWhenAutoTrayFailsToo",
         {{InputSlot, ePDLInputSlot_Tray3}, {Punch, ePDLPunch_2holes}, {MediaWeightAuto, ePDLMediaWeight_Thick5}},
         {MediaWeightTray3, ePDLMediaWeight_Thick5},
         {{InputSlot, ePDLInputSlot_Tray3}, {Punch, ePDLPunch_None}}},

        // ---- The perfect-binding cover tray ----
        {"WeightUnfitForCoverMovesCoverOffTheTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray5, ePDLMediaWeight_Thin},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray1}},
         {MediaWeightTray5, PerfectBindTray}},
        {"WeightUnfitForCoverOnTray1MovesCoverToTray2",
         {{PerfectBindMode, ePDLPerfectBindMode_1In1}, {PerfectBindTray, ePDLPerfectBindTray_Tray1}},
         {MediaWeightTray1, ePDLMediaWeight_Normal},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray2}, {MediaWeightTray1, ePDLMediaWeight_Normal}}},
        {"WeightUnfitForCoverWithNoOtherTrayMovesBlankCoverToBinderTray",
         OnlyTray5Suits({{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray5}}),
         {MediaWeightTray5, ePDLMediaWeight_Thin},
         {{PerfectBindTray, ePDLPerfectBindTray_PBTray}, {PerfectBindMode, ePDLPerfectBindMode_Blank}}},
        {"WeightUnfitForCoverWithoutBindingChangesNothing",
         {{PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray5, ePDLMediaWeight_Thin},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray5}},
        {"WeightFitForCoverKeepsCoverTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray5, ePDLMediaWeight_Thick4},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray5}},
        {"WeightOfAnotherTrayKeepsCoverTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray3, ePDLMediaWeight_Thin},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray3}},
        {"TypeOfCoverTrayRunsNoCoverTest",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray5},
          {MediaWeightTray5, ePDLMediaWeight_Thin}},
         {MediaTypeTray5, ePDLMediaType_Plain},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaTypeTray5}},
        {"CoverTrayThatIsTheOriginKeepsItsTray",
         {{PerfectBindMode, ePDLPerfectBindMode_Blank}, {PerfectBindTray, ePDLPerfectBindTray_Tray5}},
         {MediaWeightTray5, ePDLMediaWeight_Thin},
         {{PerfectBindTray, ePDLPerfectBindTray_Tray5}, {MediaWeightTray5, ePDLMediaWeight_NoSet}},
         {},
         PerfectBindTray},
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

class MediaRules : public ::testing::TestWithParam<Case> {};

TEST_P(MediaRules, LeavesTheRecordConsistent) {
    const Case& c = GetParam();
    PDCoreData r = StartRecord(c);
    const PDCoreData before = r;
    ConstrainedChanges changes;

    // Set the value: through the public setter, or a body with another origin.
    if (c.origin) c.set.field->setEx(r, c.set.value, *c.origin->at(r), &changes);
    else c.set.field->set(r, c.set.value, &changes);

    // The set field comes first and, set by the user, keeps its value.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front().field, c.set.field->at(r));
    if (!c.origin) {
        EXPECT_EQ(c.set.field->get(r), c.set.value);
    }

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

INSTANTIATE_TEST_SUITE_P(Cases, MediaRules, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

}  // namespace
