// The paper page's decisions without a display: tray rows and weight values
// by the installed units, the paper-size list's columns and texts, the
// printer's paper names in weight order, and the custom papers it keeps.
#include "settings/panels/panels-paper-rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "settings/model/model-language.h"

namespace {

// Fields other than the two set here stay zero through the value initialisation, so a test case
// differs from the next in its paper sources alone.
PDInstallableOptions WithPaperSources(uint8_t sources) {
    PDInstallableOptions units{};
    units.configured = 1;
    units.PaperSources = sources;
    return units;
}

// The defaults describe a standard size that did not come from the printer. Sizes are whole
// micrometres, so A4 is 210000 by 297000. The record is cleared first because it is declared
// without an initialiser; margins and name then start as zero and empty.
PDPageSizeData Paper(uint32_t widthMicrometres, uint32_t heightMicrometres, uint32_t pageSize = 1,
                     uint8_t fromEngine = 0) {
    PDPageSizeData paper;
    std::memset(&paper, 0, sizeof paper);
    paper.width = widthMicrometres;
    paper.height = heightMicrometres;
    paper.pageSize = pageSize;
    paper.fromEngine = fromEngine;
    return paper;
}

// The four values go in as raw bytes at the offset of media, so the copy works whatever that
// field's alignment is. Their order is fixed: type, weight, colour, pre-punched. Swapping two
// arguments would still compile and make the column tests read the wrong value.
DevicePaperName Named(uint32_t type, uint32_t weight, uint32_t colour, uint32_t prepunched) {
    DevicePaperName paper;
    std::memset(&paper, 0, sizeof paper);
    const uint32_t media[4] = {type, weight, colour, prepunched};
    std::memcpy(reinterpret_cast<unsigned char*>(&paper) + offsetof(DevicePaperName, media), media, sizeof media);
    return paper;
}

}  // namespace

// ---- Tray rows -------------------------------------------------------------------

TEST(PaperTrayRows, ShownByTheInstalledPaperSources) {
    // Sources 0 leave slots 0 to 2, sources 1 and 2 add slots 3 to 5, and sources 3 and 4 add 6 to
    // 8.
    const struct {
        uint8_t sources;
        const char* shown;  // input slots 0 (Auto) to 8, "1" shown
    } cases[] = {
        {0, "111000000"}, {1, "111111000"}, {2, "111111000"}, {3, "111111111"}, {4, "111111111"},
    };
    for (const auto& c : cases) {
        // One character per slot is collected before comparing, so a failure prints the whole row
        // pattern and not just the first slot that differs.
        std::string shown;
        for (unsigned slot = 0; slot <= 8; ++slot)
            shown += IsTrayRowShown(slot, WithPaperSources(c.sources)) ? '1' : '0';
        EXPECT_EQ(shown, c.shown) << "paper sources " << int(c.sources);
    }
}

TEST(PaperTrayRows, EachTrayOffersTheWeightsItFeeds) {
    // The highest weight value each input slot's choice offers.
    const int heaviest[] = {10, 8, 8, 9, 10, 9, 9, 10, 9};
    for (unsigned slot = 0; slot <= 8; ++slot) {
        // The list holds what is taken away from the full range, so the heaviest weight on offer
        // is one below the lowest removed value. Slot 1 expects 8, which means 9 is the lowest
        // value removed there. A slot with nothing removed keeps the last weight of the
        // enumeration.
        const std::vector<int>& removed = TrayWeightValuesRemoved(slot);
        int offered = ePDLMediaWeight_Count - 1;
        for (int value : removed) offered = std::min(offered, value - 1);
        EXPECT_EQ(offered, heaviest[slot]) << "input slot " << slot;
        // The comparison is strict, so a duplicate fails as well as a wrong order. Starting at 1
        // lets empty and single-entry lists pass.
        for (std::size_t i = 1; i < removed.size(); ++i) EXPECT_LT(removed[i - 1], removed[i]) << "lighter first";
    }
    // Slot 9 is the first one past the known range and must give an empty list, not a read beyond
    // a table.
    EXPECT_TRUE(TrayWeightValuesRemoved(9).empty());
}

// ---- Paper-size list ---------------------------------------------------------

TEST(PaperSizeList, ColumnsOfTheMeasuringUnitComeFirst) {
    const struct {
        uint8_t metric;
        std::vector<int32_t> titles;
    } cases[] = {
        {0, {520, 521, 522, 523, 524, 525}},  // Name, W (cm), H (cm), W (In), H (In), Origin
        {1, {520, 523, 524, 521, 522, 525}},  // Name, W (In), H (In), W (cm), H (cm), Origin
    };
    // A metric value of 0 puts the centimetre columns first and 1 the inch columns. Name and
    // Origin keep the outer places in both orders, so code that needs a column must look up its
    // index and not assume it.
    for (const auto& c : cases) {
        std::vector<int32_t> titles;
        for (const PaperSizeColumnSpec& spec : PaperSizeColumns(c.metric)) {
            titles.push_back(spec.titleTextId);
            // Sizes need the numeric sort because their cells are texts: compared as text, "11"
            // would come before "8.5".
            const bool size = spec.column != PaperSizeColumn::Name && spec.column != PaperSizeColumn::Origin;
            EXPECT_EQ(spec.sortType, size ? kListSortNumeric : kListSortText);
            EXPECT_EQ(spec.alignment, size ? 2 : 0);
        }
        EXPECT_EQ(titles, c.titles) << "metric " << int(c.metric);
    }
}

TEST(PaperSizeList, SizesInCentimetresAndInchesWithAtMostTwoDecimals) {
    // Centimetres are micrometres divided by 10000 and inches micrometres divided by 25400. For A4
    // the width gives 210000 / 25400 = 8.267, shown as 8.27, and the height 29.7. Trailing zeros
    // are dropped, so 215900 / 25400 reads 8.5 and 279400 / 25400 reads 11.
    const struct {
        const char* paper;
        uint32_t width, height;
        const char* texts[4];  // width cm, height cm, width in, height in
    } cases[] = {
        {"A4", 210000, 297000, {"21", "29.7", "8.27", "11.69"}},
        {"US Letter", 215900, 279400, {"21.59", "27.94", "8.5", "11"}},
        {"smallest custom", 95000, 133000, {"9.5", "13.3", "3.74", "5.24"}},
    };
    // The order has to match that of the texts in the cases, since one index picks both.
    const PaperSizeColumn columns[] = {PaperSizeColumn::WidthCm, PaperSizeColumn::HeightCm,
                                       PaperSizeColumn::WidthInch, PaperSizeColumn::HeightInch};
    for (const auto& c : cases)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(PaperSizeCellText(Paper(c.width, c.height), columns[i]), c.texts[i]) << c.paper << " " << i;

    PDPageSizeData named = Paper(1, 1);
    // The name is held as UTF-8, here with a two-byte character, and the cell has to decode it as
    // such.
    std::strcpy(named.name, "B\xC3\xA9same");
    EXPECT_EQ(PaperSizeCellText(named, PaperSizeColumn::Name), wxString::FromUTF8("B\xC3\xA9same"));
    // This paper counts as a standard size, whose origin text is empty.
    EXPECT_EQ(PaperSizeCellText(named, PaperSizeColumn::Origin), "");
}

// The printer flag decides before the page size does: page size 35 with the flag set is still
// Engine. Without the flag, 35 separates a user's custom size from a standard one.
TEST(PaperSizeList, OriginOfEachPaper) {
    const struct {
        const char* what;
        PDPageSizeData paper;
        PaperOrigin origin;
        int32_t textId;
    } cases[] = {
        {"printer's custom paper", Paper(1, 1, 35, 1), PaperOrigin::Engine, 526},
        {"printer's paper of a standard size", Paper(1, 1, 1, 1), PaperOrigin::Engine, 526},
        {"user's custom size", Paper(1, 1, 35, 0), PaperOrigin::Custom, 527},
        {"standard size", Paper(1, 1, 1, 0), PaperOrigin::Standard, 528},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OriginOfPaper(c.paper), c.origin) << c.what;
        EXPECT_EQ(OriginTextId(OriginOfPaper(c.paper)), c.textId) << c.what;
    }
    EXPECT_EQ(GetLocalizedText(0, 526), "Printer");
    EXPECT_EQ(GetLocalizedText(0, 528), "");
}

// ---- Paper-name list ---------------------------------------------------------

TEST(PaperNameList, MediaCellsReadTheirValuesInTheWeightUnit) {
    // The unit selects which text a weight value maps to, while the value itself stays the same:
    // weight 1 reads "40-49 g/m2" under unit 0 and "11-13 lb" under unit 5.
    const uint8_t gm2 = 0, lb1 = 5;
    const struct {
        const char* what;
        DevicePaperName paper;
        PaperNameColumn column;
        uint8_t unit;
        const char* text;
    } cases[] = {
        {"plain paper", Named(1, 0, 0, 0), PaperNameColumn::Type, gm2, "Plain Paper"},
        {"a type beyond the list", Named(99, 0, 0, 0), PaperNameColumn::Type, gm2, "No Setting"},
        {"thin2 in g/m2", Named(0, 1, 0, 0), PaperNameColumn::Weight, gm2, "40-49 g/m2"},
        {"thin2 in lb", Named(0, 1, 0, 0), PaperNameColumn::Weight, lb1, "11-13 lb"},
        {"thick7 in lb", Named(0, 10, 0, 0), PaperNameColumn::Weight, lb1, "81-93 lb"},
        {"no weight in lb", Named(0, 0, 0, 0), PaperNameColumn::Weight, lb1, "No Setting"},
        {"a weight beyond the list", Named(0, 11, 0, 0), PaperNameColumn::Weight, gm2, "No Setting"},
        {"pre-punched", Named(0, 0, 0, 1), PaperNameColumn::Prepunched, gm2, "On"},
        {"a pre-punched value beyond the list", Named(0, 0, 0, 5), PaperNameColumn::Prepunched, gm2, "Off"},
    };
    // Values past the end of a list fall back to a fixed text: type 99 and weight 11 to "No
    // Setting", pre-punched 5 to "Off". Weight 10 is the last one with a text of its own.
    for (const auto& c : cases)
        EXPECT_EQ(GetLocalizedText(0, PaperNameMediaTextId(c.paper, c.column, c.unit)), wxString::FromUTF8(c.text))
            << c.what;
}

TEST(PaperNameList, SortingByWeightFollowsTheWeightClassesNotTheTexts) {
    // Rows sort by their papers' weight values whatever their cell texts
    // say; a row without a paper comes first.
    PDVListCtrlExModel list;
    const int weightColumn = list.AppendColumn("Paper Weight", 0, 80);
    ASSERT_TRUE(list.SetColumnSortType(weightColumn, kListSortComparator, new PaperNameWeightLess));
    // The vector is complete before the addresses of its elements are taken below, so no later
    // growth can move them. The weights 10, 2, 9, 1 belong to the rows a to d, an order that
    // neither the texts nor the insertion sequence would produce.
    std::vector<DevicePaperName> papers = {Named(0, 10, 0, 0), Named(0, 2, 0, 0), Named(0, 9, 0, 0),
                                           Named(0, 1, 0, 0)};
    const char* texts[] = {"a", "b", "c", "d"};
    for (std::size_t i = 0; i < papers.size(); ++i) list.AppendTextRow(texts[i], &papers[i]);
    list.AppendTextRow("no paper", nullptr);

    // With false the sort ascends: no paper, then weights 1, 2, 9 and 10, which are the rows d, b,
    // c and a.
    list.Sort(weightColumn, false, nullptr);
    std::vector<std::string> order;
    for (int row = 0; row < list.GetRowCount(false); ++row) order.push_back(list.GetCellText(row, 0));
    EXPECT_EQ(order, (std::vector<std::string>{"no paper", "d", "b", "c", "a"}));

    // Descending is the exact reverse, so the row without a paper moves to the end and is not
    // pinned to the top.
    list.Sort(weightColumn, true, nullptr);
    order.clear();
    for (int row = 0; row < list.GetRowCount(false); ++row) order.push_back(list.GetCellText(row, 0));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "b", "d", "no paper"}));
}

TEST(PaperNameList, TypeAndColourComparatorsReadTheirOwnValue) {
    // The values pull in opposite directions: a has the lower type (2 against 3) but the higher
    // colour (5 against 4) and weight. A comparator that read its neighbour's value would
    // therefore give the opposite answer.
    DevicePaperName a = Named(2, 9, 5, 0), b = Named(3, 1, 4, 0);
    EXPECT_TRUE(PaperNameTypeLess().Compare(&a, &b, false));
    EXPECT_FALSE(PaperNameColorLess().Compare(&a, &b, false));
    EXPECT_TRUE(PaperNameColorLess().Compare(&b, &a, false));
    // No paper is less than a missing one, and two missing ones are equal. Were both orders true
    // for such a pair, the sort would lack the strict ordering it relies on.
    EXPECT_FALSE(PaperNameWeightLess().Compare(&a, nullptr, false));
    EXPECT_FALSE(PaperNameWeightLess().Compare(nullptr, nullptr, false));
}

// ---- Custom papers -----------------------------------------------------------

TEST(CustomPapers, ThePrinterSizesKeptAreThoseThePrinterTakes) {
    // Both limits are inclusive: widths from 95000 to 324000 and heights from 133000 to 463200.
    // The cases sit on the limits and one micrometre outside them, and either side being out of
    // range is enough to reject a paper.
    const struct {
        uint32_t width, height;  // micrometres
        bool kept;
    } cases[] = {
        {90000, 200000, false}, {95000, 133000, true},  {94999, 200000, false}, {95000, 132999, false},
        {324000, 463200, true}, {324001, 300000, false}, {200000, 463201, false}, {201000, 301000, true},
        {1000, 1000, false},
    };
    std::list<PDPageSizeData> papers;
    for (const auto& c : cases) {
        EXPECT_EQ(IsCustomPaperSizeAllowed(Paper(c.width, c.height, 35, 1)), c.kept) << c.width << " x " << c.height;
        papers.push_back(Paper(c.width, c.height, 35, 1));
    }
    // The list is filtered in place and keeps its order. Of the nine papers, 95000 x 133000,
    // 324000 x 463200 and 201000 x 301000 remain, which is why the first width and the last height
    // identify the outcome.
    RemoveUnusableCustomPapers(papers);
    ASSERT_EQ(papers.size(), 3u);
    const uint32_t firstWidth = papers.front().width, lastHeight = papers.back().height;
    EXPECT_EQ(firstWidth, 95000u);
    EXPECT_EQ(lastHeight, 301000u);
}

TEST(CustomPapers, TheDialogsSizeRoundedToMicrometresUnderItsName) {
    const struct {
        uint32_t dialogUnits;  // 1/5,000 mm
        // Five dialog units make one micrometre, and the division rounds to nearest: 2 is 0.4 and
        // gives 0, 3 is 0.6 and gives 1, 2502 is 500.4 and gives 500, 2503 is 500.6 and gives 501.
        // A tie cannot occur with a divisor of five.
        uint32_t micrometres;
    } cases[] = {{1050000, 210000}, {2, 0}, {3, 1}, {2499, 500}, {2500, 500}, {2502, 500}, {2503, 501}};
    for (const auto& c : cases) {
        const PDPageSizeData paper = CustomPaperFromDialog("Mine", c.dialogUnits, 5000);
        const uint32_t width = paper.width, height = paper.height;
        EXPECT_EQ(width, c.micrometres) << c.dialogUnits;
        EXPECT_EQ(height, 1000u);
    }

    const PDPageSizeData paper = CustomPaperFromDialog("Mine", 1, 1);
    const uint32_t pageSize = paper.pageSize;
    // The bitwise OR is zero only when all four margins are zero.
    const int32_t margins = paper.left | paper.right | paper.top | paper.bottom;
    EXPECT_EQ(paper.fromEngine, 0);
    // Page size 35 without the printer flag is what makes OriginOfPaper report the result as
    // Custom.
    EXPECT_EQ(pageSize, 35u);
    EXPECT_EQ(margins, 0);
    EXPECT_STREQ(paper.name, "Mine");

    // A name longer than the field is cut before a character that does not
    // fit whole.
    const std::string longName = std::string(126, 'x') + "\xC3\xA9" + "tail";
    // The accented character would take bytes 127 and 128 of the name. Keeping just the first of
    // them would leave broken UTF-8, so the name ends after 126 bytes and the plain letters behind
    // it go too.
    const PDPageSizeData cut = CustomPaperFromDialog(longName, 1, 1);
    EXPECT_EQ(std::string(cut.name), std::string(126, 'x'));
}
