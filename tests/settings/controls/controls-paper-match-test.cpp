// The paper that stands for a page setup or a target paper, the paper-list
// order and the size text of a paper.
#include <gtest/gtest.h>

#include <cstring>
#include <list>

#include "record/record-defaults.h"
#include "record/record-paper.h"
#include "settings/controls/controls-paper-match.h"
#include "settings/model/model-paper-order.h"

namespace {

// Checks how a list of papers is searched, ordered and turned into text, with papers built by
// hand. Paper and PageSetup build the inputs, and the constants after them are shared between the
// tests by address. Every item list starts with a null entry for the leading Auto item, so the
// expected numbers are positions with that entry counted. A search for a page setup answers -1
// when nothing fits, while a search for a target paper falls back to item 0.
PDPageSizeData Paper(const char* name, uint32_t pageSize, uint32_t width, uint32_t height, bool engine = false) {
    PDPageSizeData p;
    std::memset(&p, 0, sizeof p);
    std::strncpy(p.name, name, sizeof p.name - 1);
    p.pageSize = pageSize;
    p.width = width;
    p.height = height;
    p.fromEngine = engine ? 1 : 0;
    return p;
}

// The page size is Custom in every setup made here, so the page size code cannot give a match
// away: only the name, the width and the height tell the cases apart.
PDPlatformData PageSetup(const char* name, uint32_t width, uint32_t height) {
    PDPlatformData setup;
    setup.Init();
    std::strncpy(setup.name, name, sizeof setup.name - 1);
    setup.pageSize = ePDLPageSize_Custom;
    setup.width = width;
    setup.height = height;
    return setup;
}

// Widths and heights are in thousandths of a millimetre, so 297000 is 297 mm.
const PDPageSizeData kA3 = Paper("A3", ePDLPageSize_A3, 297000, 420000);
const PDPageSizeData kA4 = Paper("A4", ePDLPageSize_A4, 210000, 297000);
const PDPageSizeData kLetter = Paper("Letter", ePDLPageSize_Letter, 215900, 279400);
// This paper and kMine have the same size and the same page size code and differ only in name and
// engine mark. Tests use the pair to see which of two equal papers a search prefers.
const PDPageSizeData kEngine = Paper("Engine 1", ePDLPageSize_Custom, 300000, 400000, true);
const PDPageSizeData kMine = Paper("Mine", ePDLPageSize_Custom, 300000, 400000);
const PDPageSizeData kOther = Paper("Other", ePDLPageSize_Custom, 100000, 150000);

TEST(PaperMatch, SizeTextInCentimetresAndInches) {
    EXPECT_EQ(PaperSizeText(&kA4, 0, "cm"), "21.0x29.7 cm");
    // 210000 / 25400 is 8.268 and 297000 / 25400 is 11.693, shown with two decimals; centimetres
    // get one. The unit text is appended as given, and an unknown unit or a null paper gives an
    // empty text.
    EXPECT_EQ(PaperSizeText(&kA4, 1, "Inch"), "8.27x11.69 Inch");
    EXPECT_EQ(PaperSizeText(&kA4, 2, "x"), "");
    EXPECT_EQ(PaperSizeText(nullptr, 0, "cm"), "");
}

TEST(PaperMatch, ListOrderStandardThenEngineThenOwnByName) {
    // The tiny size plays no part in the order. The small letter does: "a4" has a standard page
    // size, yet comes after "Letter", because capitals sort before small letters.
    const PDPageSizeData lower = Paper("a4", ePDLPageSize_A4, 1, 1);
    std::list<PDPageSizeData> list = {kMine, kEngine, lower, kLetter, kA4};
    list.sort(PaperListLess);
    std::vector<std::string> names;
    for (const PDPageSizeData& p : list) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"A4", "Letter", "a4", "Engine 1", "Mine"}));
    // A paper must not be less than itself, as list.sort needs a strict order.
    EXPECT_FALSE(PaperListLess(kA4, kA4));
}

struct SetupCase {
    const char* meaning;
    PDPlatformData setup;
    int item;
};

TEST(PaperMatch, FivePassesForThePageSetup) {
    const PaperItems items = {nullptr, &kA3, &kLetter, &kA4, &kMine};
    // The first case carries A3's size under A4's name and must give A4. The two limits are close
    // together: 211050 is 1050 off A4's width, beyond 1000 (one millimetre) but within three
    // points, which are 3 x 25400 / 72 = 1058. 211100 is 1100 off and fits nothing.
    const SetupCase cases[] = {
        {"by name before size", PageSetup("A4", 297000, 420000), 3},
        {"exact size", PageSetup("", 215900, 279400), 2},
        {"210.9 x 297.0 mm within one millimetre", PageSetup("", 210900, 297000), 3},
        {"211.05 mm within three points", PageSetup("", 211050, 297000), 3},
        {"beyond three points", PageSetup("", 211100, 297000), -1},
        {"a custom paper by size", PageSetup("?", 300000, 400000), 4},
        {"no size, no name", PageSetup("?", 0, 0), -1},
    };
    for (const SetupCase& c : cases) EXPECT_EQ(FindPaperForPageSetup(items, c.setup), c.item) << c.meaning;
}

// A freshly filled page-size choice selects the paper that stands for the
// page setup, and nothing when none does (the page setup a stand-alone
// start makes from the record names a paper of the list).
TEST(PaperMatch, PageSizeFillSelectsThePageSetupsPaperOnly) {
    // A setup without a size is still found by its name, and one with neither must give -1, not
    // the null entry at 0.
    const PaperItems items = {nullptr, &kA3, &kLetter, &kA4, &kMine};
    const struct {
        const char* meaning;
        PDPlatformData setup;
        int item;
    } cases[] = {
        {"the page setup's paper", PageSetup("A3", 0, 0), 1},
        {"no paper stands for the page setup: none", PageSetup("", 0, 0), -1},
    };
    for (const auto& c : cases) EXPECT_EQ(FindPaperForPageSetup(items, c.setup), c.item) << c.meaning;
}

TEST(PaperMatch, FillSelectsTheLastPaperOfTheTarget) {
    const PDPageSizeData secondA4 = Paper("A4 again", ePDLPageSize_A4, 210000, 297000);
    // Items 1 and 2 are both A4, and items 3 and 4 are both custom papers of 300 x 400 mm, so the
    // expected number shows that the last match wins.
    const PaperItems items = {nullptr, &kA4, &secondA4, &kEngine, &kMine, &kOther};
    PDCoreData record;
    PDGetCoreDefaults(record);

    record.TargetPaperSize.Set(0);
    EXPECT_EQ(FindTargetPaperItem(items, record), 0) << "Auto";
    record.TargetPaperSize.Set(PDPageSizeToTargetPaperSize(ePDLPageSize_A4));
    EXPECT_EQ(FindTargetPaperItem(items, record), 2) << "the last A4";
    record.TargetPaperSize.Set(ePDLTargetPaperSize_Custom);
    record.CustomTargetPaperSizeWidth.Set(300000);
    record.CustomTargetPaperSizeHeight.Set(400000);
    EXPECT_EQ(FindTargetPaperItem(items, record), 4) << "the last custom paper of that size";
    // The height still fits items 3 and 4, so this shows that a custom paper must agree in both
    // measures.
    record.CustomTargetPaperSizeWidth.Set(1);
    EXPECT_EQ(FindTargetPaperItem(items, record), 0) << "no custom paper of that size";
    record.TargetPaperSize.Set(PDPageSizeToTargetPaperSize(ePDLPageSize_Letter));
    EXPECT_EQ(FindTargetPaperItem(items, record), 0) << "no Letter offered";
}

// Here selected is the item selected before the call and item the one expected after it.
struct TargetCase {
    const char* meaning;
    uint8_t target;
    const char* name;
    uint32_t width, height;
    int selected;
    int item;
};

TEST(PaperMatch, TargetChangeKeepsOrFindsTheItem) {
    const PaperItems items = {nullptr, &kA3, &kA4, &kEngine, &kMine, &kOther};
    const uint8_t a4 = PDPageSizeToTargetPaperSize(ePDLPageSize_A4);
    const uint8_t custom = ePDLTargetPaperSize_Custom;
    // With no name the first custom paper of the size wins, item 3, where FindTargetPaperItem
    // takes the last. In the final case item 3 is selected but fits neither name nor size, so the
    // selection is dropped for item 0.
    const TargetCase cases[] = {
        {"Auto selects the leading item", 0, "", 0, 0, 2, 0},
        {"a standard target", a4, "", 0, 0, 0, 2},
        {"a standard selection is kept", a4, "", 0, 0, 2, 2},
        {"a named custom paper", custom, "Mine", 300000, 400000, 0, 4},
        {"the named selection is kept", custom, "Mine", 300000, 400000, 4, 4},
        {"the name decides over the size", custom, "Mine", 1, 1, 0, 4},
        {"no name: the first paper of that size", custom, "", 300000, 400000, 0, 3},
        {"nothing matches", custom, "Gone", 5, 5, 3, 0},
    };
    for (const TargetCase& c : cases) {
        // A new record for each case keeps the name and size of one case out of the next.
        PDCoreData record;
        PDGetCoreDefaults(record);
        record.TargetPaperSize.Set(c.target);
        record.TargetPaperSizeName.Set(c.name);
        record.CustomTargetPaperSizeWidth.Set(c.width);
        record.CustomTargetPaperSizeHeight.Set(c.height);
        EXPECT_EQ(ChooseTargetPaperItem(items, c.selected, record), c.item) << c.meaning;
    }
}

TEST(PaperMatch, ValueBitsReachOneStandardItemOrEveryCustomPaper) {
    const PDPageSizeData secondA4 = Paper("A4 again", ePDLPageSize_A4, 210000, 297000);
    const PaperItems items = {nullptr, &kA4, &secondA4, &kEngine, &kMine};
    // Item 2 is an A4 as well, but a standard value reaches the first match only. The custom value
    // stands for many papers and so reaches all of them, engine papers included.
    EXPECT_EQ(TargetPaperItemsOfValue(items, PDPageSizeToTargetPaperSize(ePDLPageSize_A4)), std::vector<int>{1});
    EXPECT_EQ(TargetPaperItemsOfValue(items, ePDLTargetPaperSize_Custom), (std::vector<int>{3, 4}));
    EXPECT_TRUE(TargetPaperItemsOfValue(items, PDPageSizeToTargetPaperSize(ePDLPageSize_Letter)).empty());
}

}  // namespace
