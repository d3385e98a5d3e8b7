// What the constraint engine's tests share: features as table entries, a
// record built from a few values, the change list read back by name, and
// one case shape with one runner for the rule tables ("start from this
// record, set one feature, expect these values and this change list").
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "constraints/constraints-page-setup.h"
#include "constraints/constraints-setters.h"
#include "record-support.h"
#include "record/record-layout.h"

namespace constraints_test {

// ---------------------------------------------------------------------------
// Features as table entries.
// ---------------------------------------------------------------------------

// One field as a table names it: read it, write it directly (without
// rules) or through the engine, and find it by address. A number field has
// get/poke/set, a text field getText/pokeText/setText; the others are null.
// An origin of null sets through the public setter, any other origin runs
// the setter body with it.
struct Field {
    const char* name;
    const CDTrait& (*at)(const PDCoreData&);
    int64_t (*get)(const PDCoreData&);
    void (*poke)(PDCoreData&, int64_t);
    void (*set)(PDCoreData&, int64_t, const CDTrait* origin, ConstrainedChanges*,
                const PDInstallableOptions*);
    const char* (*getText)(const PDCoreData&);
    void (*pokeText)(PDCoreData&, const char*);
    void (*setText)(PDCoreData&, const char*, const CDTrait* origin, ConstrainedChanges*,
                    const PDInstallableOptions*);
};

namespace detail {

template <class T>
const CDTrait& At(const PDCoreData& r) {
    return T::In(r);
}

// Stores value in T through the engine: the public setter when origin is
// null, else the setter body with that origin.
template <class T>
void Store(PDCoreData& r, typename T::tConstParameter value, const CDTrait* origin,
           ConstrainedChanges* changes, const PDInstallableOptions* opts) {
    if (origin)
        ConstrainedSetEx<T>(r, value, *origin, changes, opts);
    else
        ConstrainedSet<T>(r, value, changes, opts);
}

template <class T>
int64_t GetNumber(const PDCoreData& r) {
    return static_cast<int64_t>(T::In(r).Get());
}
template <class T>
void PokeNumber(PDCoreData& r, int64_t v) {
    T::In(r).Set(static_cast<typename T::tCoreData>(v));
}
template <class T>
void SetNumber(PDCoreData& r, int64_t v, const CDTrait* origin, ConstrainedChanges* changes,
               const PDInstallableOptions* opts) {
    Store<T>(r, static_cast<typename T::tConstParameter>(v), origin, changes, opts);
}

template <class T>
const char* GetText(const PDCoreData& r) {
    return T::In(r).Get();
}
template <class T>
void PokeText(PDCoreData& r, const char* text) {
    T::In(r).Set(text);
}
template <class T>
void SetText(PDCoreData& r, const char* text, const CDTrait* origin, ConstrainedChanges* changes,
             const PDInstallableOptions* opts) {
    Store<T>(r, text, origin, changes, opts);
}

template <class T>
constexpr Field MakeField() {
    constexpr PDFieldKind kind = T::kKind;
    if constexpr (kind == PDFieldKind::Text || kind == PDFieldKind::NamedText) {
        return {T::kName, &At<T>, nullptr, nullptr, nullptr, &GetText<T>, &PokeText<T>, &SetText<T>};
    } else if constexpr (kind == PDFieldKind::List) {
        return {T::kName, &At<T>, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    } else {
        return {T::kName, &At<T>, &GetNumber<T>, &PokeNumber<T>, &SetNumber<T>, nullptr, nullptr, nullptr};
    }
}

}  // namespace detail

// The table entry of feature T.
template <class T>
inline constexpr Field kFeature = detail::MakeField<T>();

// Every feature by its own name (PageSize, Staple, ...), for the tables.
#define TAVEL_FEATURE(Name, Kind, Offset, Width) inline constexpr const Field* Name = &kFeature<tCD##Name>;
#include "record/record-features.def"
#undef TAVEL_FEATURE

// ---------------------------------------------------------------------------
// Values and records.
// ---------------------------------------------------------------------------

// A field holding a number, or (for text fields) a text.
struct Value {
    const Field* field;
    int64_t number;
    const char* text = nullptr;
};

// Text field f holding text.
inline Value Text(const Field* f, const char* text) { return {f, 0, text}; }

// Writes v into r directly, without rules.
inline void Poke(PDCoreData& r, const Value& v) {
    if (v.text)
        v.field->pokeText(r, v.text);
    else
        v.field->poke(r, v.number);
}

// Sets v through the engine (see Field for origin).
inline void Store(PDCoreData& r, const Value& v, const CDTrait* origin, ConstrainedChanges* changes,
                  const PDInstallableOptions* opts) {
    if (v.text)
        v.field->setText(r, v.text, origin, changes, opts);
    else
        v.field->set(r, v.number, origin, changes, opts);
}

// Expects r to hold v; what opens the failure message.
inline void ExpectValue(const PDCoreData& r, const Value& v, const std::string& what = "") {
    const std::string where = what.empty() ? v.field->name : what + ": " + v.field->name;
    if (v.text)
        EXPECT_STREQ(v.field->getText(r), v.text) << where;
    else
        EXPECT_EQ(v.field->get(r), v.number) << where;
}

// Expects r to hold every value of expect.
inline void ExpectValues(const PDCoreData& r, const std::vector<Value>& expect,
                         const std::string& what = "") {
    for (const Value& v : expect) ExpectValue(r, v, what);
}

// A copy of base with values written directly, in order, without rules.
inline PDCoreData RecordWith(const PDCoreData& base, const std::vector<Value>& values) {
    PDCoreData r = base;
    for (const Value& v : values) Poke(r, v);
    return r;
}

// ---------------------------------------------------------------------------
// The change list.
// ---------------------------------------------------------------------------

// The fields of changes, in order.
inline std::vector<const CDTrait*> ChangedFields(const ConstrainedChanges& changes) {
    std::vector<const CDTrait*> out;
    for (const ConstrainedData& c : changes) out.push_back(c.field);
    return out;
}

// The feature names of the fields of changes, in order ("?" for a field not
// in record).
inline std::vector<std::string> ChangeNames(const PDCoreData& record, const ConstrainedChanges& changes) {
    std::vector<std::string> names;
    for (const ConstrainedData& c : changes) names.emplace_back(FieldNameIn(record, c.field));
    return names;
}

// True when changes names field.
inline bool Lists(const ConstrainedChanges& changes, const CDTrait& field) {
    return std::any_of(changes.begin(), changes.end(),
                       [&](const ConstrainedData& c) { return c.field == &field; });
}

// Success when the change list begins with field, the origin of the change.
inline ::testing::AssertionResult OriginFirst(const PDCoreData& record, const ConstrainedChanges& changes,
                                              const CDTrait& field) {
    if (changes.empty()) return ::testing::AssertionFailure() << "the change list is empty";
    if (changes.front().field == &field) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the change list begins with " << FieldNameIn(record, changes.front().field) << ", not "
           << FieldNameIn(record, &field);
}

// True for the screening kept for the resolution not in use: a resolution
// change swaps it in place, and no control shows it, so it is never listed.
template <class T>
constexpr bool kIsKeptScreening =
    std::is_same_v<T, tCDOtherScreening> || std::is_same_v<T, tCDOtherScreenFreq> ||
    std::is_same_v<T, tCDOtherScreenAngle> || std::is_same_v<T, tCDOtherScreenDot> ||
    std::is_same_v<T, tCDOtherToneCurve>;

// Names of the features whose bytes differ between before and after but
// which changes does not name: stores the engine did not report. The kept
// screening is left out.
inline std::vector<std::string> UnlistedChanges(const PDCoreData& before, const PDCoreData& after,
                                                const ConstrainedChanges& changes) {
    std::vector<std::string> names;
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if (kIsKeptScreening<T>) return;
        if (std::memcmp(&T::In(before), &T::In(after), sizeof(T)) != 0 && !Lists(changes, T::In(after))) {
            names.emplace_back(T::kName);
        }
    });
    return names;
}

// ---------------------------------------------------------------------------
// Cases written as code: a record prepared, one set made, what must hold.
// ---------------------------------------------------------------------------

struct SetCase {
    const char* what;
    std::function<void(PDCoreData&)> before;
    std::function<void(PDCoreData&, ConstrainedChanges&)> set;
    std::function<void(const PDCoreData&)> expect;
    std::vector<std::string> changes;  // the change list by name; empty: not checked
};

// Runs each case from the default record.
inline void RunSetCases(const std::vector<SetCase>& cases) {
    for (const SetCase& c : cases) {
        PDCoreData r = Defaults();
        c.before(r);
        ConstrainedChanges changes;
        c.set(r, changes);
        SCOPED_TRACE(c.what);
        c.expect(r);
        if (!c.changes.empty()) {
            EXPECT_EQ(ChangeNames(r, changes), c.changes);
        }
    }
}

// ---------------------------------------------------------------------------
// Rule cases.
// ---------------------------------------------------------------------------

// The change list a case expects: empty when the case does not say; else
// the whole list in order, or (Begins) only its first entries, where
// other groups' rules take part as well.
struct ChangeList {
    std::vector<const Field*> fields;
    bool whole = true;

    ChangeList() = default;
    ChangeList(std::initializer_list<const Field*> list) : fields(list) {}
};

// A change list that begins with list.
inline ChangeList Begins(std::initializer_list<const Field*> list) {
    ChangeList changes(list);
    changes.whole = false;
    return changes;
}

// One feature set to one value on a start record, and what the record and
// the change list look like afterwards.
struct RuleCase {
    const char* name;                            // what the case shows
    std::vector<Value> start;                    // written into the base record without rules
    Value set;                                   // the feature set and its value
    std::vector<Value> expect;                   // values afterwards
    ChangeList changes = {};                     // the change list afterwards, when given
    const Field* origin = nullptr;               // when given: the setter body runs with this origin
    const PDInstallableOptions* opts = nullptr;  // the installed units, when given
    bool refused = false;                        // the units refuse the value: nothing changes
};

// Failure messages and test listings name the case, not its bytes.
inline void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name << " (" << c.set.field->name << " = ";
    if (c.set.text)
        *os << '"' << c.set.text << '"';
    else
        *os << c.set.number;
    *os << ')';
}

// A test name made of the case's name: its words run together, each
// capitalised ("a Z-fold" gives "AZFold").
inline std::string CaseName(const ::testing::TestParamInfo<RuleCase>& info) {
    std::string out;
    bool wordStart = true;
    for (const char* p = info.param.name; *p; ++p) {
        const unsigned char ch = static_cast<unsigned char>(*p);
        if (ch == '\'') continue;
        if (!std::isalnum(ch)) {
            wordStart = true;
            continue;
        }
        out += wordStart ? static_cast<char>(std::toupper(ch)) : static_cast<char>(ch);
        wordStart = false;
    }
    return out;
}

// Expects the change list of c: its head (a Begins list), or the whole list,
// with no field moved that the case does not expect to move. before and r
// are the record before and after the set.
inline void ExpectChangeList(const RuleCase& c, const PDCoreData& before, const PDCoreData& r,
                             const ConstrainedChanges& changes) {
    // The names, in order.
    const std::vector<std::string> actual = ChangeNames(r, changes);
    std::vector<std::string> expected;
    for (const Field* f : c.changes.fields) expected.emplace_back(f->name);
    if (!c.changes.whole) {
        ASSERT_GE(actual.size(), expected.size()) << "change list";
        const auto head = actual.begin() + static_cast<std::ptrdiff_t>(expected.size());
        EXPECT_EQ(std::vector<std::string>(actual.begin(), head), expected) << "head of the change list";
        return;
    }
    EXPECT_EQ(actual, expected) << "change list";

    // Knowing the whole cascade, nothing else moved.
    PDCoreData wanted = before;
    Poke(wanted, c.set);
    for (const Value& v : c.expect) Poke(wanted, v);
    EXPECT_EQ(DifferingFields(r, wanted), std::vector<std::string>{})
        << "fields the case does not expect to move";
}

// Runs c from base and checks the engine's promises:
//  - a refused value changes no byte and reports nothing;
//  - the field set comes first in the change list and keeps its value,
//    unless the case expects another value for it (a fallback);
//  - every expected value holds, and every field whose bytes changed is in
//    the change list;
//  - the change list is as the case gives it (see ExpectChangeList).
inline void ExpectRuleCase(const RuleCase& c, const PDCoreData& base) {
    // Set the value on the start record.
    PDCoreData r = RecordWith(base, c.start);
    const PDCoreData before = r;
    ConstrainedChanges changes;
    Store(r, c.set, c.origin ? &c.origin->at(r) : nullptr, &changes, c.opts);

    // A refused value leaves every byte and reports nothing.
    if (c.refused) {
        EXPECT_TRUE(changes.empty());
        EXPECT_TRUE(SameBytes(before, r)) << FirstDifference(before, r);
        return;
    }

    // The origin first; the field set keeps its value unless it falls back.
    EXPECT_TRUE(OriginFirst(r, changes, c.set.field->at(r)));
    const bool fallsBack =
        std::any_of(c.expect.begin(), c.expect.end(), [&](const Value& v) { return v.field == c.set.field; });
    if (!fallsBack) ExpectValue(r, c.set, "the field set keeps its value");

    // Every expected value, and every changed field in the change list.
    ExpectValues(r, c.expect);
    EXPECT_EQ(UnlistedChanges(before, r, changes), std::vector<std::string>{})
        << "fields that changed without being in the change list";

    // The change list, where the case knows it.
    if (!c.changes.fields.empty()) ExpectChangeList(c, before, r, changes);
}

// ---------------------------------------------------------------------------
// Papers.
// ---------------------------------------------------------------------------

// A paper entry as the custom-papers list and the page setup hold it.
inline PDPageSizeData Paper(uint8_t fromEngine, uint32_t pageSize, uint32_t width, uint32_t height,
                            const char* name) {
    PDPageSizeData paper{};
    paper.fromEngine = fromEngine;
    paper.pageSize = pageSize;
    paper.width = width;
    paper.height = height;
    std::strncpy(paper.name, name, sizeof paper.name - 1);
    return paper;
}

}  // namespace constraints_test
