// The paper list, the page-size text, the printer's remembered paper names
// and tone curves, and the binding side of the layout pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "constraints-cases.h"
#include "record-support.h"
#include "record/record-paper.h"
#include "settings-support.h"
#include "settings/model/model-binding-side.h"

namespace {

using settings_test::FakePrinter;
using settings_test::Heard;
using settings_test::Listener;
using settings_test::TestState;

// A paper of 100 x 200 mm.
PDPageSizeData Paper(uint32_t pageSize, uint8_t fromEngine, const char* name) {
    // The shared helper takes the engine flag before the page size, the reverse of this one, so
    // the two arguments change places here. Lengths are in thousandths of a millimetre: 100000 is
    // 100 mm.
    return constraints_test::Paper(fromEngine, pageSize, 100000, 200000, name);
}

// Copies the names in list order, so one vector comparison checks both the content and the sorting
// of a paper list.
std::vector<std::string> Names(const std::list<PDPageSizeData>& papers) {
    std::vector<std::string> names;
    for (const PDPageSizeData& p : papers) names.push_back(p.name);
    return names;
}

TEST(GetPaperList, AloneTheCustomPapersAndTheStandardSizesSortedByGroupAndName) {
    settings_test::FreshConfig();
    FakePrinter printer;
    TestState state(printer);
    // The input mixes both groups and both name orders. "Alpha" would come before "Engine A" by
    // name alone, so the expected tail shows that the group counts first: engine papers, then the
    // others, each group sorted by name.
    state.customPapers = {Paper(35, 0, "Zeta"), Paper(35, 1, "Engine B"), Paper(35, 0, "Alpha"),
                          Paper(35, 1, "Engine A")};
    const std::list<PDPageSizeData>& papers = state.GetPaperList();
    ASSERT_EQ(papers.size(), 35u + 4u);
    const std::vector<std::string> names = Names(papers);
    // The first 35 entries are the standard sizes; the custom papers start at index 35. The size
    // check above must be an ASSERT, because these iterators would run past the end of a shorter
    // list.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.begin() + 35)) << "standard sizes by name";
    EXPECT_EQ(std::vector<std::string>(names.begin() + 35, names.end()),
              (std::vector<std::string>{"Engine A", "Engine B", "Alpha", "Zeta"}));
    // A4 is looked up by its page-size index, since its position depends on how the names sort.
    const auto a4 = std::find_if(papers.begin(), papers.end(), [](const PDPageSizeData& p) { return p.pageSize == 1; });
    ASSERT_NE(a4, papers.end());
    EXPECT_STREQ(a4->name, "A4");
    // EXPECT_EQ takes its arguments by reference, and a reference cannot bind to a packed field,
    // hence the local copies.
    const uint32_t width = a4->width, height = a4->height;  // packed fields, read by value
    EXPECT_EQ(width, 210000u);
    EXPECT_EQ(height, 297000u);
}

TEST(GetPaperList, ConnectedThePrintDialogsPapersReplaceTheStandardSizes) {
    settings_test::FreshConfig();
    FakePrinter printer;
    TestState state(printer);
    state.SetConnected(true);
    state.printDialogAnswers = true;
    // Letter is given before A4, yet A4 is expected first: the dialog's papers are sorted as well,
    // and the custom paper still follows them.
    state.printDialogPapers = {Paper(17, 0, "Letter"), Paper(1, 0, "A4")};
    state.customPapers = {Paper(35, 0, "Mine")};
    EXPECT_EQ(Names(state.GetPaperList()), (std::vector<std::string>{"A4", "Letter", "Mine"}));

    // Kept until reloaded; a reload reports the two page-size fields.
    state.printDialogPapers.clear();
    // The dialog has no papers left by now, so three entries can only come from the list built by
    // the first call.
    EXPECT_EQ(state.GetPaperList().size(), 3u);
    // Both listeners write into one journal, which makes the order of the two notices testable:
    // PageSize first, then TargetPaperSize.
    std::vector<Heard> journal;
    Listener pageSize{"PageSize", &journal}, target{"TargetPaperSize", &journal};
    state.AddFieldListener(&state.CoreData().PageSize, pageSize.Callback());
    state.AddFieldListener(&state.CoreData().TargetPaperSize, target.Callback());
    state.ReloadPaperList();
    // at() throws when a notice is missing, so the test fails instead of reading outside the
    // vector.
    EXPECT_EQ(journal.at(0), (Heard{"PageSize", kSettingChanged, 0}));
    EXPECT_EQ(journal.at(1), (Heard{"TargetPaperSize", kSettingChanged, 0}));
    // The dialog still answers, but with an empty list. That answer counts: the standard sizes do
    // not come back, and only the custom paper remains.
    EXPECT_EQ(Names(state.GetPaperList()), (std::vector<std::string>{"Mine"}));
}

// The page setup takes the list's paper of the record's standard size (its
// name and index, as choosing it would); a custom size leaves it alone.
TEST(SetPageSetupFromRecord, TheListsPaperOfTheRecordsSizeStandsForThePageSetup) {
    struct Case {
        const char* what;
        bool connected;
        uint8_t pageSize;
        const char* name;  // the page setup's paper name after the call
        uint32_t index;    // and its page-size index
    };
    const Case cases[] = {
        {"alone, A4", false, ePDLPageSize_A4, "A4", ePDLPageSize_A4},
        {"alone, Letter", false, ePDLPageSize_Letter, "Letter", ePDLPageSize_Letter},
        {"alone, 16K, the first paper by name", false, ePDLPageSize_16K, "16K", ePDLPageSize_16K},
        {"connected, the print dialog's own name", true, ePDLPageSize_A4, "A4 (ISO)", ePDLPageSize_A4},
        {"a custom size keeps the page setup", false, ePDLPageSize_Custom, "", ePDLPageSize_A3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings_test::FreshConfig();
        FakePrinter printer;
        TestState state(printer);
        state.SetConnected(c.connected);
        // The dialog is ready to answer in each case, so the connection alone decides which list
        // is used. Unconnected, the name is "A4" from the standard sizes; connected, it is "A4
        // (ISO)".
        state.printDialogAnswers = true;
        state.printDialogPapers = {Paper(ePDLPageSize_Letter, 0, "Letter"), Paper(ePDLPageSize_A4, 0, "A4 (ISO)")};
        // This paper carries the custom index, so a plain search by index would find it for a
        // custom record. The last case expects an empty name and A3, which shows that a custom
        // record skips the search.
        state.customPapers = {Paper(ePDLPageSize_Custom, 0, "A4 custom")};
        // A3 is the starting value because no case with a standard size expects it; a call that
        // changed nothing would fail there.
        state.PlatformData().pageSize = ePDLPageSize_A3;
        state.CoreData().PageSize.Set(c.pageSize);
        state.SetPageSetupFromRecord();
        EXPECT_STREQ(state.PlatformData().name, c.name);
        EXPECT_EQ(state.PlatformData().pageSize, c.index);
    }
}

// Kind 0 gives name and size on two lines, 1 the name, 2 the size. Metric 0 means centimetres with
// one decimal, 1 inches with two: 210000 is 21.0 cm, and 210 / 25.4 = 8.2677 becomes 8.27.
TEST(GetPageSizeText, NameAndSizeInTheUsersUnit) {
    struct Case {
        const char* what;
        uint8_t metric;
        int kind;
        void (*setup)(PDCoreData&);
        const char* text;
    } cases[] = {
        {"A4 in centimetres", 0, 0, [](PDCoreData& r) { r.PageSize.Set(ePDLPageSize_A4); }, "A4\n21.0x29.7 cm"},
        {"A4 in inches, size only", 1, 2, [](PDCoreData& r) { r.PageSize.Set(ePDLPageSize_A4); }, "8.27x11.69 Inch"},
        {"landscape keeps the list's extent", 0, 0,
         [](PDCoreData& r) {
             r.PageSize.Set(ePDLPageSize_A4);
             // Orientation 1 does not swap the sides: the text still reads 21.0x29.7, not
             // 29.7x21.0.
             r.Orientation.Set(1);
         },
         "A4\n21.0x29.7 cm"},
        {"a custom size without a name", 0, 0,
         [](PDCoreData& r) {
             r.PageSize.Set(ePDLPageSize_Custom);
             r.CustomPageSizeWidth.Set(123000);
             r.CustomPageSizeHeight.Set(234000);
         },
         "Custom\n12.3x23.4 cm"},
        {"a named engine paper, name only", 0, 1,
         [](PDCoreData& r) {
             r.PageSize.Set(ePDLPageSize_Custom);
             r.CustomPageSizeWidth.Set(123000);
             r.CustomPageSizeHeight.Set(234000);
             // With type 1 the record's own paper name is shown; the case before, which sets
             // neither type nor name, falls back to "Custom".
             r.PageSizeType.Set(1);
             r.PageSizeName.Set("Coated 2");
         },
         "Coated 2"},
        {"another unit has no size", 2, 2, [](PDCoreData& r) { r.PageSize.Set(ePDLPageSize_A4); }, ""},
    };
    for (const Case& c : cases) {
        settings_test::FreshConfig();
        FakePrinter printer;
        TestState state(printer);
        state.Metric = c.metric;
        // The text is made from the record passed in, while the unit comes from the state, so both
        // have to be set up.
        PDCoreData record = MetricDefaults();
        c.setup(record);
        EXPECT_EQ(state.GetPageSizeText(&record, c.kind), wxString::FromUTF8(c.text)) << c.what;
    }
}

TEST(ToneCurves, ARememberedListOfWholeRecordsIsUsedAndABrokenOneIgnored) {
    struct Case {
        const char* what;
        std::size_t bytes;
        std::size_t curves;
    } cases[] = {
        {"two whole records", 2 * sizeof(ToneCurveName), 2},
        {"1,000 bytes are no whole number of records", 1000, 0},
    };
    for (const Case& c : cases) {
        wxConfigBase* config = settings_test::FreshConfig();
        // The filler is not zero, so a name taken over unchanged would have no terminator.
        std::vector<unsigned char> bytes(c.bytes, 'x');
        config->Write("LastToneCurves", BytesToBase64String(bytes.data(), bytes.size()));
        FakePrinter printer;
        printer.answers = true;
        // The printer could deliver five curves. A result of two or zero therefore cannot come
        // from it, and even a broken entry leaves it unasked.
        printer.toneCurves.resize(5);
        TestState state(printer);
        const std::vector<ToneCurveName>& curves = state.GetToneCurves();
        EXPECT_EQ(curves.size(), c.curves) << c.what;
        EXPECT_EQ(printer.asked, 0) << c.what << ": a remembered entry is never re-queried on its own";
        // Byte 511 was 'x' in the entry, so the zero must have been put there while reading. It
        // keeps each name within 512 bytes.
        for (const ToneCurveName& curve : curves) EXPECT_EQ(curve.name[511], 0) << c.what;
    }
}

TEST(PaperNames, HiddenPapersStayHiddenAcrossANewAnswer) {
    settings_test::FreshConfig();
    DevicePaperName plain{}, coated{};
    std::strcpy(plain.name, "Plain");
    std::strcpy(coated.name, "Coated");
    FakePrinter printer;
    printer.answers = true;
    printer.papers = {plain, coated};
    TestState state(printer);
    ASSERT_EQ(state.GetPaperNames().size(), 2u) << "nothing remembered: the printer is asked";

    std::vector<Heard> journal;
    Listener listener{"InputSlotPaperName", &journal};
    state.AddFieldListener(&state.CoreData().InputSlotPaperName, listener.Callback());
    // Of the three calls only this one changes a flag. Repeating it, or naming a paper that is not
    // in the list, must not notify, so the journal ends with one entry.
    state.SetPaperNameEnabled("Coated", false);
    state.SetPaperNameEnabled("Coated", false);  // no change, no news
    state.SetPaperNameEnabled("Unknown", false);
    EXPECT_EQ(journal.size(), 1u);

    // The printer's own answer still has both papers unhidden, so the 1 for "Coated" has to be
    // carried over from the list held before the query.
    EXPECT_TRUE(state.QueryPaperNames());
    EXPECT_EQ(state.GetPaperNames()[1].hidden, 1);
    EXPECT_EQ(state.GetPaperNames()[0].hidden, 0);

    // The next start reads them back from the configuration.
    TestState next(printer);
    // The earlier queries have already raised the counter, so it is compared with its value here
    // and not with zero.
    const int asked = printer.asked;
    ASSERT_EQ(next.GetPaperNames().size(), 2u);
    EXPECT_EQ(next.GetPaperNames()[1].hidden, 1);
    EXPECT_EQ(printer.asked, asked);
}

TEST(PaperNames, ASilentPrinterKeepsTheListAndStillWritesIt) {
    wxConfigBase* config = settings_test::FreshConfig();
    FakePrinter printer;
    TestState state(printer);
    EXPECT_FALSE(state.QueryPaperNames());
    EXPECT_TRUE(state.GetPaperNames().empty());
    // The entry is there although the query failed and no name was found.
    EXPECT_TRUE(config->Exists("LastPaperNames"));
}

TEST(GetPreviewIndex, BindingSideOfALayoutPicture) {
    // A side of 2 means top, 0 left and 3 that no row fits. The two mode 3 cases differ only in
    // pages per sheet: 0 gives 3, while 1, which stands for 2-up, gives 2.
    struct Case {
        const char* what;
        int mode;
        uint8_t pageSize, layout, nUp, orientation, imposDir;
        uint32_t direction;  // of the final page size, checked first
        uint32_t side;
    } cases[] = {
        {"mode 1, direction 1, no layout, portrait: top", 1, ePDLPageSize_A3, 0, 0, 0, 0, 1, 2},
        {"mode 2, direction 0, no layout, landscape: top", 2, ePDLPageSize_A4, 0, 0, 1, 0, 0, 2},
        {"mode 1, direction 2, no layout, portrait: left", 1, ePDLPageSize_A5, 0, 0, 0, 0, 2, 0},
        {"mode 3 without pages per sheet has no row", 3, ePDLPageSize_A4, 0, 0, 0, 0, 0, 3},
        {"mode 3, direction 0, 2-up, portrait: top", 3, ePDLPageSize_A4, 0, 1, 0, 0, 0, 2},
        {"a mode beyond five", 6, ePDLPageSize_A4, 0, 0, 0, 0, 0, 3},
    };
    for (const Case& c : cases) {
        PDCoreData r = MetricDefaults();
        r.PageSize.Set(c.pageSize);
        r.Layout.Set(c.layout);
        r.NUpCount.Set(c.nUp);
        r.Orientation.Set(c.orientation);
        r.ImposDir.Set(c.imposDir);
        // The side depends on the feeding direction of the final page size: here A3 gives 1, A4
        // gives 0 and A5 gives 2. Checking it first tells a changed direction apart from a wrong
        // side.
        ASSERT_EQ(PDGetAllowedFeedingDirection(static_cast<ePDLPageSize>(PDGetFinalPageSize(r).pageSize)),
                  c.direction)
            << c.what;
        EXPECT_EQ(GetPreviewIndex(r, c.mode), c.side) << c.what;
    }
}

}  // namespace
