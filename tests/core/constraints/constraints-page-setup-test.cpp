// The page setup record and its application to the settings record.
#include "constraints/constraints-page-setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "constraints-cases.h"
#include "constraints/constraints-custom-papers.h"
#include "record/record-defaults.h"
#include "record/record-paper.h"
#include "temp-folder.h"

namespace {

using namespace constraints_test;

// True when wanted appear in names in this order (others may come between).
bool InOrder(const std::vector<std::string>& names, const std::vector<std::string>& wanted) {
    // Each search resumes just past the previous hit, so names is walked once and a name wanted
    // twice must also occur twice. An empty wanted list counts as in order.
    auto it = names.begin();
    for (const std::string& w : wanted) {
        it = std::find(it, names.end(), w);
        if (it == names.end()) return false;
        // Stepping past the hit keeps one entry from serving two wanted names. The check above has
        // ruled out end(), so the step is valid.
        ++it;
    }
    return true;
}

// Orientation and paper feed keep what the default constructor gave them, so a test that needs
// others sets them on the result. strncpy stops one byte short of the field and never writes the
// last byte, so a name that fills the field relies on the constructor for its terminator.
PDPlatformData PageSetup(uint32_t pageSize, uint32_t width, uint32_t height, const char* name) {
    PDPlatformData setup;
    setup.pageSize = pageSize;
    setup.width = width;
    setup.height = height;
    std::strncpy(setup.name, name, sizeof setup.name - 1);
    return setup;
}

// A custom-papers file at path with the given papers, filed under their names.
void WritePapers(const std::string& path, const std::vector<PDPageSizeData>& papers) {
    // An empty papers list still writes a file, with an empty root. That is a different case from
    // having no file at all, and the engine ownership test below depends on the difference.
    PDPlistDict root;
    for (const PDPageSizeData& paper : papers) {
        root.Add(paper.name, PDPlistValue(CreateDictFromPaper(paper, paper.name, paper.fromEngine != 0)));
    }
    // A failed assertion returns from this helper only. The failure is recorded, but the calling
    // test runs on without its file.
    ASSERT_TRUE(WriteCustomPaperDict(path, root));
}

constexpr uint32_t kCustom = ePDLPageSize_Custom;

// ---------------------------------------------------------------------------
// PDPlatformData.
// ---------------------------------------------------------------------------

TEST(PDPlatformData, InitResetsEveryByte) {
    PDPlatformData setup;
    // The pattern is non-zero, so a byte that Init skips shows up in the checks below. The cast to
    // void* keeps compilers from warning about memset on a class object.
    std::memset(static_cast<void*>(&setup), 0x5A, sizeof setup);
    setup.Init();

    // The expected size comes from the same default lookup with the platform data requester, so no
    // fixed paper size is assumed here.
    EXPECT_EQ(setup.pageSize, static_cast<uint32_t>(PDGetDefaultPageSize(ePDLDefaultRequester_PlatformData)));
    EXPECT_EQ(setup.width, 0u);
    EXPECT_EQ(setup.height, 0u);
    EXPECT_EQ(setup.orientation, 0u);
    EXPECT_EQ(setup.paperFeed, 0u);
    // The whole field is compared, since a string comparison would stop at the first zero and miss
    // old bytes behind it.
    const char zeros[kPDPaperNameSize] = {};
    EXPECT_EQ(std::memcmp(setup.name, zeros, sizeof zeros), 0);
}

// Paper's first argument marks an engine paper. A4 without the mark leaves 0 by 0 in the page
// setup, while A4 with it keeps 210000 by 297000, so the page size alone does not decide whether
// lengths are stored.
TEST(PDPlatformData, ConvertTakesLengthsOnlyOfCustomAndEnginePapers) {
    const struct {
        const char* meaning;
        PDPageSizeData paper;
        uint32_t width, height;
    } cases[] = {
        {"standard paper", Paper(0, ePDLPageSize_A4, 210000, 297000, "A4"), 0, 0},
        {"custom paper", Paper(0, kCustom, 100000, 150000, "Mine"), 100000, 150000},
        {"engine paper of a standard size", Paper(1, ePDLPageSize_A4, 210000, 297000, "A4 engine"), 210000,
         297000},
    };
    for (const auto& c : cases) {
        // The start values differ from every expected result: lengths 1 and 2 would show if
        // Convert merely left them alone, and the old name is longer than each new one so that
        // leftovers can be seen.
        PDPlatformData setup = PageSetup(ePDLPageSize_A3, 1, 2, "old name that is longer");
        setup.orientation = 1;
        setup.paperFeed = 4;

        EXPECT_TRUE(setup.Convert(&c.paper)) << c.meaning;

        EXPECT_STREQ(setup.name, c.paper.name) << c.meaning;
        EXPECT_EQ(setup.pageSize, static_cast<uint32_t>(c.paper.pageSize)) << c.meaning;
        EXPECT_EQ(setup.width, c.width) << c.meaning;
        EXPECT_EQ(setup.height, c.height) << c.meaning;
        // A paper says nothing of orientation or feed, so both must survive the conversion.
        EXPECT_EQ(setup.orientation, 1u) << c.meaning;
        EXPECT_EQ(setup.paperFeed, 4u) << c.meaning;
        // This reads the byte after the new name's terminator. After "A4" that is offset 3, where
        // the old name held a space followed by "name that is longer"; the length is 0 only if
        // that byte was cleared.
        EXPECT_EQ(std::strlen(setup.name + std::strlen(setup.name) + 1), 0u)
            << c.meaning << ": old name cleared";
    }
}

TEST(PDPlatformData, ConvertRefusesNoPaperAndCutsLongNamesBetweenCharacters) {
    // Without a paper Convert reports false and must leave the earlier name and size standing.
    PDPlatformData setup = PageSetup(ePDLPageSize_A3, 1, 2, "keep");
    EXPECT_FALSE(setup.Convert(nullptr));
    EXPECT_STREQ(setup.name, "keep");
    EXPECT_EQ(setup.pageSize, static_cast<uint32_t>(ePDLPageSize_A3));

    // 64 two-byte characters fill all 128 bytes without a terminator.
    PDPageSizeData paper = Paper(0, kCustom, 1, 1, "");
    for (std::size_t i = 0; i < sizeof paper.name; i += 2) std::memcpy(paper.name + i, "\xC3\xA9", 2);
    // The constructor has to cut the name as Convert does. With one byte kept for the terminator
    // 127 are left, which would split the 64th character, so 63 whole characters or 126 bytes
    // remain.
    const PDPlatformData fromPaper(&paper);
    EXPECT_EQ(std::strlen(fromPaper.name), 126u);
    EXPECT_EQ(fromPaper.width, 1u);
}

TEST(PDPlatformData, CustomLengthsInAUnit) {
    // Lengths are held in thousandths of a millimetre, and the argument says how many units make a
    // millimetre: 297000 * 10 / 1000 gives 2970, and a unit of 1000 returns the stored number.
    const PDPlatformData setup = PageSetup(kCustom, 210000, 297000, "");
    EXPECT_EQ(setup.GetCustomWidth(1), 210u);
    EXPECT_EQ(setup.GetCustomHeight(10), 2970u);
    EXPECT_EQ(setup.GetCustomWidth(1000), 210000u);
}

TEST(PDPlatformData, IsPageSizeEqualByLengths) {
    // The given lengths are in the given unit. In the first two rows both sides are off by 400,
    // one above and one below, so a tolerance of 500 accepts and 399 refuses. In millimetres
    // 296600 has to round up to 297 to match with tolerance 0. In the last row 0 against 1 lies
    // within the tolerance of 5, yet a length of 0 matches nothing.
    const struct {
        const char* meaning;
        uint32_t ownWidth, ownHeight;
        unsigned long width, height, unit, tolerance;
        bool equal;
    } cases[] = {
        {"within the tolerance", 210400, 296600, 210000, 297000, 1000, 500, true},
        {"beyond the tolerance", 210400, 296600, 210000, 297000, 1000, 399, false},
        {"own width 0", 0, 297000, 210000, 297000, 1000, 500, false},
        {"given height 0", 210000, 297000, 210000, 0, 1000, 500, false},
        {"in millimetres", 210400, 296600, 210, 297, 1, 0, true},
        {"own size rounds to 0 in the unit", 400, 400, 1, 1, 1, 5, false},
    };
    for (const auto& c : cases) {
        const PDPlatformData setup = PageSetup(kCustom, c.ownWidth, c.ownHeight, "");
        EXPECT_EQ(setup.IsPageSizeEqual(c.width, c.height, c.unit, c.tolerance), c.equal) << c.meaning;
    }
}

TEST(PDPlatformData, IsPageSizeEqualByName) {
    // The name is stored as UTF-8 and compared with wide text, so the two bytes C3 A9 must equal
    // the single character U+00E9. A shorter text and a longer one both fail, which rules out a
    // prefix match.
    const PDPlatformData named = PageSetup(kCustom, 1, 1, "Engine \xC3\xA9");
    const PDPlatformData unnamed = PageSetup(kCustom, 1, 1, "");

    EXPECT_TRUE(named.IsPageSizeEqual(L"Engine \u00E9"));
    EXPECT_FALSE(named.IsPageSizeEqual(L"Engine"));
    EXPECT_FALSE(named.IsPageSizeEqual(L"Engine \u00E9 2"));
    // The cast picks the overload, as a bare nullptr would fit both the text and the paper
    // version.
    EXPECT_FALSE(named.IsPageSizeEqual(static_cast<const wchar_t*>(nullptr)));
    EXPECT_FALSE(unnamed.IsPageSizeEqual(L""));

    // The paper measures 5 by 5 and the page setup 1 by 1, so a match can only come from the name.
    const PDPageSizeData same = Paper(1, kCustom, 5, 5, "Engine \xC3\xA9");
    const PDPageSizeData empty = Paper(1, kCustom, 5, 5, "");
    EXPECT_TRUE(named.IsPageSizeEqual(&same));
    EXPECT_FALSE(unnamed.IsPageSizeEqual(&empty)) << "an empty name never matches";
    EXPECT_FALSE(named.IsPageSizeEqual(static_cast<const PDPageSizeData*>(nullptr)));
}

// ---------------------------------------------------------------------------
// PlatformData2CoreData: standard papers.
// ---------------------------------------------------------------------------

TEST(PlatformData2CoreData, StandardPaperSetsTheSizeOnlyWhenItDiffers) {
    // The change lists are compared exactly, order included. A leftover custom width is enough to
    // make the size differ: the second record already says A4, yet the page size and both lengths
    // are set again. Name and type are listed in every row, because the record starts with an
    // engine paper's.
    const struct {
        const char* meaning;
        std::function<void(PDCoreData&)> start;
        std::vector<std::string> changes;
    } cases[] = {
        {"A4 into an A4 record", [](PDCoreData&) {}, {"PageSizeName", "PageSizeType"}},
        {"A4 into an A4 record with a custom width",
         [](PDCoreData& r) { r.CustomPageSizeWidth.Set(100000); },
         {"PageSize", "CustomPageSizeWidth", "CustomPageSizeHeight", "PageSizeName", "PageSizeType"}},
        {"A4 into an A5 record",
         [](PDCoreData& r) { r.PageSize.Set(ePDLPageSize_A5); },
         {"PageSize", "CustomPageSizeWidth", "CustomPageSizeHeight", "PageSizeName", "PageSizeType"}},
    };
    for (const auto& c : cases) {
        PDCoreData record = MetricDefaults();
        record.PageSizeName.Set("Old engine paper");
        record.PageSizeType.Set(ePDLPageSizeType_FromEngine);
        c.start(record);
        // The copy is taken after the case's own start step, so it carries that step's values and
        // only the five paper fields are then overridden.
        PDCoreData expected = record;
        expected.PageSize.Set(ePDLPageSize_A4);
        expected.CustomPageSizeWidth.Set(0);
        expected.CustomPageSizeHeight.Set(0);
        expected.PageSizeName.Set("");
        expected.PageSizeType.Set(ePDLPageSizeType_NotFromEngine);
        // The page setup carries real A4 lengths, while the record is expected to hold 0 for both:
        // lengths that come with a standard paper are not taken over.
        const PDPlatformData setup = PageSetup(ePDLPageSize_A4, 210000, 297000, "A4");
        ConstrainedChanges changes;

        PlatformData2CoreData(&record, &setup, nullptr, eInputSlotHandling_Keep, &changes);

        EXPECT_EQ(ChangeNames(record, changes), c.changes) << c.meaning;
        EXPECT_EQ(DifferingFields(record, expected), std::vector<std::string>{})
            << c.meaning << ": nothing else may change";
    }
}

TEST(PlatformData2CoreData, InputSlotOnlyWithApplyAndAnInstalledTray) {
    PDInstallableOptions noFeeder{};
    noFeeder.PaperSources = 0;
    PDInstallableOptions twoFeeders{};
    twoFeeders.PaperSources = 2;
    // Without installable options no tray is ruled out, so feed 3 gives tray 3. With them tray 3
    // depends on PaperSources: 0 leaves the slot at Auto and 2 allows it. A feed that cannot be
    // used leaves the slot as it was and does not pick another tray.
    const struct {
        const char* meaning;
        eInputSlotHandling handling;
        uint32_t paperFeed;
        const PDInstallableOptions* opts;
        uint8_t slot;
    } cases[] = {
        {"keep ignores the feed", eInputSlotHandling_Keep, 3, nullptr, ePDLInputSlot_Auto},
        {"another handling value ignores it too", static_cast<eInputSlotHandling>(7), 3, nullptr,
         ePDLInputSlot_Auto},
        {"feed 9 names no tray", eInputSlotHandling_Apply, 9, nullptr, ePDLInputSlot_Auto},
        {"tray 3 without its feeder unit", eInputSlotHandling_Apply, 3, &noFeeder, ePDLInputSlot_Auto},
        {"tray 3 with its feeder unit", eInputSlotHandling_Apply, 3, &twoFeeders, ePDLInputSlot_Tray3},
        {"tray 3 without installed units", eInputSlotHandling_Apply, 3, nullptr, ePDLInputSlot_Tray3},
        {"tray 2 needs no unit", eInputSlotHandling_Apply, 2, &noFeeder, ePDLInputSlot_Tray2},
        {"the slot the record holds", eInputSlotHandling_Apply, 0, nullptr, ePDLInputSlot_Auto},
    };
    for (const auto& c : cases) {
        PDCoreData record = MetricDefaults();
        PDPlatformData setup = PageSetup(ePDLPageSize_A4, 0, 0, "");
        setup.paperFeed = c.paperFeed;
        ConstrainedChanges changes;

        PlatformData2CoreData(&record, &setup, c.opts, c.handling, &changes);

        EXPECT_EQ(record.InputSlot.Get(), c.slot) << c.meaning;
        const std::vector<std::string> names = ChangeNames(record, changes);
        const bool set = c.slot != ePDLInputSlot_Auto;
        // The slot is set ahead of the paper fields, so it must be the first change. The test for
        // an empty list comes first because front() needs an element.
        EXPECT_EQ(!names.empty() && names.front() == "InputSlot", set) << c.meaning;
        // A first entry other than InputSlot does not prove that the slot is absent further back,
        // so the whole list is searched.
        if (!set) {
            EXPECT_FALSE(Lists(changes, record.InputSlot)) << c.meaning;
        }
    }
}

TEST(PlatformData2CoreData, OrientationUnlessNotGiven) {
    // Orientation 0 is portrait, 1 landscape and 2 not given. The set column is separate from the
    // result because a value the record already holds must not be listed as a change.
    const struct {
        const char* meaning;
        uint8_t before;
        uint32_t orientation;
        uint8_t after;
        bool set;
    } cases[] = {
        {"2 leaves portrait", ePDLOrientation_Port, 2, ePDLOrientation_Port, false},
        {"2 leaves landscape", ePDLOrientation_Land, 2, ePDLOrientation_Land, false},
        {"landscape turns portrait", ePDLOrientation_Port, 1, ePDLOrientation_Land, true},
        {"portrait turns landscape", ePDLOrientation_Land, 0, ePDLOrientation_Port, true},
        {"portrait on portrait sets nothing", ePDLOrientation_Port, 0, ePDLOrientation_Port, false},
    };
    for (const auto& c : cases) {
        PDCoreData record = MetricDefaults();
        record.Orientation.Set(c.before);
        PDPlatformData setup = PageSetup(ePDLPageSize_A4, 0, 0, "");
        setup.orientation = c.orientation;
        ConstrainedChanges changes;

        PlatformData2CoreData(&record, &setup, nullptr, eInputSlotHandling_Keep, &changes);

        EXPECT_EQ(record.Orientation.Get(), c.after) << c.meaning;
        EXPECT_EQ(Lists(changes, record.Orientation), c.set) << c.meaning;
    }
}

TEST(PlatformData2CoreData, NothingWithoutRecordOrPageSetup) {
    PDCoreData record = MetricDefaults();
    const PDCoreData before = record;
    // A3 differs from the A4 the record starts with, so a call that went ahead by mistake would
    // leave a trace in the record or the change list.
    const PDPlatformData setup = PageSetup(ePDLPageSize_A3, 0, 0, "");
    ConstrainedChanges changes;

    PlatformData2CoreData(nullptr, &setup, nullptr, eInputSlotHandling_Apply, &changes);
    PlatformData2CoreData(&record, nullptr, nullptr, eInputSlotHandling_Apply, &changes);

    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(SameBytes(record, before)) << FirstDifference(record, before);
}

// ---------------------------------------------------------------------------
// PlatformData2CoreData: custom papers.
// ---------------------------------------------------------------------------

TEST(PlatformData2CoreData, CustomPaperAsksTheCustomPapersWhetherTheEngineOwnsIt) {
    constexpr const char* kNoFile = nullptr;
    // The table below keeps a pointer into this string, so it must outlive the loop over the
    // cases.
    const std::string garbage = "not a property list";
    // The lookup goes by name, not by lengths: "Engine 1" is found although the file gives it 1 by
    // 1, and "Engine 2" is not taken although its lengths match. A readable list without the name
    // answers "not from engine", while a missing or unreadable file gives no answer.
    const struct {
        const char* meaning;
        std::vector<PDPageSizeData> papers;  // the file's papers, when writePapers
        const char* file;                    // else the file's raw content, or kNoFile
        bool writePapers;
        uint8_t type;  // PageSizeType afterwards
        bool typeSet;
    } cases[] = {
        {"engine paper of that name",
         {Paper(0, kCustom, 1, 1, "Other"), Paper(1, kCustom, 1, 1, "Engine 1")},
         kNoFile,
         true,
         ePDLPageSizeType_FromEngine,
         true},
        {"user paper of that name",
         {Paper(0, kCustom, 1, 1, "Engine 1")},
         kNoFile,
         true,
         ePDLPageSizeType_NotFromEngine,
         true},
        {"no paper of that name",
         {Paper(1, kCustom, 100000, 150000, "Engine 2")},
         kNoFile,
         true,
         ePDLPageSizeType_NotFromEngine,
         true},
        {"empty custom-papers list", {}, kNoFile, true, ePDLPageSizeType_NotFromEngine, true},
        // The filter's user has no custom papers: the record keeps its own answer.
        {"no custom-papers file", {}, kNoFile, false, ePDLPageSizeType_FromEngine, false},
        {"unreadable custom-papers file", {}, garbage.c_str(), false, ePDLPageSizeType_FromEngine, false},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps one case's file from being read by the next.
        TempFolder folder("tavel-pagesetup");
        const std::string path = folder.Path("custompapers.plist");
        if (c.writePapers) WritePapers(path, c.papers);
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the call reads it.
        if (c.file) std::ofstream(path) << c.file;
        PDCoreData record = MetricDefaults();
        // Starting from FromEngine lets the rows without an answer be told apart from those that
        // store NotFromEngine.
        record.PageSizeType.Set(ePDLPageSizeType_FromEngine);
        const PDPlatformData setup = PageSetup(kCustom, 100000, 150000, "Engine 1");
        ConstrainedChanges changes;

        PlatformData2CoreData(&record, &setup, nullptr, eInputSlotHandling_Keep, &changes, path);

        EXPECT_EQ(record.PageSize.Get(), kCustom) << c.meaning;
        EXPECT_EQ(record.CustomPageSizeWidth.Get(), 100000u) << c.meaning;
        EXPECT_EQ(record.CustomPageSizeHeight.Get(), 150000u) << c.meaning;
        EXPECT_STREQ(record.PageSizeName.Get(), "Engine 1") << c.meaning;
        EXPECT_EQ(record.PageSizeType.Get(), c.type) << c.meaning;
        const std::vector<std::string> names = ChangeNames(record, changes);
        // Both lengths have to be set before the page size, and the name after it. Other changes
        // may come between, hence no exact comparison.
        EXPECT_TRUE(
            InOrder(names, {"CustomPageSizeWidth", "CustomPageSizeHeight", "PageSize", "PageSizeName"}))
            << c.meaning;
        EXPECT_EQ(Lists(changes, record.PageSizeType), c.typeSet) << c.meaning;
        // When a type is set it must be the last change of all.
        if (c.typeSet) {
            EXPECT_EQ(names.back(), "PageSizeType") << c.meaning;
        }
    }
}

TEST(PlatformData2CoreData, CustomPaperTheRecordHoldsSetsOnlyNameAndType) {
    TempFolder folder("tavel-pagesetup");
    const std::string path = folder.Path("custompapers.plist");
    WritePapers(path, {Paper(1, kCustom, 100000, 150000, "Engine 1")});
    // Size and both lengths already match the page setup, so none of them may be listed again.
    PDCoreData record = MetricDefaults();
    record.CustomPageSizeWidth.Set(100000);
    record.CustomPageSizeHeight.Set(150000);
    record.PageSize.Set(ePDLPageSize_Custom);
    const PDPlatformData setup = PageSetup(kCustom, 100000, 150000, "Engine 1");
    ConstrainedChanges changes;

    PlatformData2CoreData(&record, &setup, nullptr, eInputSlotHandling_Keep, &changes, path);

    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(ChangeNames(record, changes), (std::vector<std::string>{"PageSizeName", "PageSizeType"}));
    EXPECT_EQ(record.PageSizeType.Get(), ePDLPageSizeType_FromEngine);
}

TEST(PlatformData2CoreData, CustomPaperNameIsCutBetweenCharacters) {
    // 64 two-byte characters fill all 128 bytes of the name without a terminator.
    PDPlatformData setup = PageSetup(kCustom, 100000, 150000, "");
    // The loop overwrites the last byte too, so the reader has to stop at the size of the field
    // and cannot wait for a zero.
    for (std::size_t i = 0; i < sizeof setup.name; i += 2) std::memcpy(setup.name + i, "\xC3\xA9", 2);
    PDCoreData record = MetricDefaults();

    // A null change list is allowed: the record is still written.
    PlatformData2CoreData(&record, &setup, nullptr, eInputSlotHandling_Keep, nullptr, "");

    const std::string name = record.PageSizeName.Get();
    // As with Convert, 63 whole characters of two bytes remain. The next check makes sure that
    // their bytes arrive intact as well.
    EXPECT_EQ(name.size(), 126u);
    EXPECT_EQ(name.compare(0, 4, "\xC3\xA9\xC3\xA9"), 0);
}

}  // namespace
