// Marking features and values into a pair of lists: the negative mark wins.
#include <gtest/gtest.h>

#include <vector>

#include "record-support.h"
#include "settings/rules/rules-ui-constraints.h"

namespace {

// Applies sequences of marks to a pair of empty lists and checks the entries they leave: positive
// marks go to the first list, negative ones to the second. A negative mark also takes its value,
// or the whole feature, out of the first list, and a later positive mark does not bring it back.
// Only the addresses of the default record's fields matter here, not their values, so that record
// must last for the whole run.
const CDTrait* const kFold = &Defaults().Fold;
const CDTrait* const kPunch = &Defaults().Punch;

// The values of field's entry in list; {99} when list has no entry.
std::vector<uint32_t> EntryOf(const UIConstraintList& list, const CDTrait* field) {
    for (const UIConstraint& e : list)
        if (e.field == field) return e.values;
    // An empty vector already means the whole feature, so a missing entry needs its own answer; no
    // step marks the value 99.
    return {99};
}

TEST(ConstraintMarks, TableOfCases) {
    // For a whole mark the value is not used, and the cases write 0.
    struct Step {
        bool whole;
        bool negative;
        uint32_t value;
    };
    // Worked through: positive 1, positive 2, negative 1 leaves {2} and {1}. Positive 1, negative
    // 1 leaves an empty entry in the first list, which then reads as the whole feature, beside {1}
    // in the second.
    const struct {
        const char* what;
        std::vector<Step> steps;
        std::vector<uint32_t> first;   // {99}: no entry
        std::vector<uint32_t> second;  // {99}: no entry
    } cases[] = {
        {"a negative value then the same value positive", {{false, true, 3}, {false, false, 3}}, {99}, {3}},
        {"a whole negative then positive marks", {{true, true, 0}, {true, false, 0}, {false, false, 2}}, {99}, {}},
        {"a whole negative removes the positive entry", {{false, false, 2}, {true, true, 0}}, {99}, {}},
        {"a positive whole over positive values", {{false, false, 2}, {true, false, 0}}, {}, {99}},
        {"a positive value with the value negative", {{false, true, 5}, {false, false, 5}}, {99}, {5}},
        {"a negative value leaves the other positive values", {{false, false, 1}, {false, false, 2}, {false, true, 1}},
         {2}, {1}},
        {"a negative value over a whole negative stays whole", {{true, true, 0}, {false, true, 4}}, {99}, {}},
        {"a positive value into a whole positive entry", {{true, false, 0}, {false, false, 4}}, {}, {99}},
        {"the last positive value removed: the entry stands for the feature",
         {{false, false, 1}, {false, true, 1}}, {}, {1}},
    };
    for (const auto& c : cases) {
        UIConstraintList first, second;
        for (const Step& s : c.steps) {
            if (s.whole)
                MarkFeatureConstraint(kFold, s.negative, first, second);
            else
                MarkFeatureValueConstraint(kFold, s.negative, s.value, first, second);
        }
        EXPECT_EQ(EntryOf(first, kFold), c.first) << c.what;
        EXPECT_EQ(EntryOf(second, kFold), c.second) << c.what;
        // EntryOf stops at the first match, so the size is what shows that repeated marks made no
        // second entry.
        EXPECT_LE(first.size(), 1u) << c.what;
        EXPECT_LE(second.size(), 1u) << c.what;
    }
}

TEST(ConstraintMarks, EntriesKeepTheOrderOfTheirFirstMark) {
    UIConstraintList first, second;
    MarkFeatureConstraint(kPunch, false, first, second);
    MarkFeatureValueConstraint(kFold, false, 1, first, second);
    // The third mark falls on a feature that already has an entry, so it must neither append one
    // nor move Punch behind Fold.
    MarkFeatureValueConstraint(kPunch, false, 1, first, second);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].field, kPunch);
    EXPECT_EQ(first[1].field, kFold);
}

// What a list says of one value: only a single-value entry of the same
// field holds it; a whole-feature entry holds no single value.
TEST(ConstraintMarks, ListHoldsValueTableOfCases) {
    const UIConstraintList list = {{kPunch, {}}, {kFold, {2, 4}}};
    const struct {
        const char* what;
        const CDTrait* field;
        uint32_t value;
        bool holds;
        // Depends on the field alone: for the entry {2, 4}, value 3 is not held, yet the field
        // does hold some value.
        bool holdsAny;
    } cases[] = {
        {"a value of the field's entry", kFold, 4, true, true},
        {"a value the field's entry does not list", kFold, 3, false, true},
        {"a whole-feature entry", kPunch, 2, false, false},
        {"a field without an entry", &Defaults().Staple, 2, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConstraintListHoldsValue(list, c.field, c.value), c.holds) << c.what;
        EXPECT_EQ(ConstraintListHoldsAnyValue(list, c.field), c.holdsAny) << c.what;
    }
}

}  // namespace
