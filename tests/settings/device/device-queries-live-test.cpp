// The printer queries end to end against the fake printer, and the tray and
// unit syncs through the real application state.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "device-live-support.h"
#include "settings-support.h"
#include "settings/model/model-device-sink.h"
#include "settings/device/device-archive.h"
#include "settings/device/device-tables.h"
#include "settings/device/device-trays.h"
#include "settings/device/device-units.h"
#include "silent-udp-socket.h"

namespace {

// The application state with a printer host of the test's choosing.
class DeviceTestState : public settings_test::TestState {
public:
    explicit DeviceTestState(PrinterQueries& queries) : TestState(queries) {}
    // Assigns the inherited member and does nothing else, so no query starts here.
    void SetHost(const std::string& host) { printerHost_ = wxString::FromUTF8(host.c_str()); }
};

// The application's sink, writing down every setter call in order.
class SpySink : public AppDeviceSink {
public:
    explicit SpySink(PrinterDriverState& app) : AppDeviceSink(app) {}
    // Entries read "Name=value", with the tray number after the name for media, as in "Type1=1". A
    // test that runs a second query clears the list first.
    std::vector<std::string> calls;

    // The unit arrives as a pointer to a member, which can be compared for equality but has no
    // name, so the table below translates it. The call is then passed on, so the application's
    // state really changes and a spy can stand in for the real sink.
    void SetInstallableUnit(uint8_t PDInstallableOptions::*unit, uint8_t value) override {
        static const std::pair<uint8_t PDInstallableOptions::*, const char*> kNames[] = {
            {&PDInstallableOptions::PaperSources, "PaperSources"},     {&PDInstallableOptions::MultiFolder, "MultiFolder"},
            {&PDInstallableOptions::Stacker, "Stacker"},               {&PDInstallableOptions::SaddleStitcher, "SaddleStitcher"},
            {&PDInstallableOptions::Binder, "Binder"},                 {&PDInstallableOptions::Stapler, "Stapler"},
            {&PDInstallableOptions::MultiHolePunch, "MultiHolePunch"}, {&PDInstallableOptions::PostInserter, "PostInserter"}};
        for (const auto& name : kNames) {
            // A unit absent from the table would still be set but leave no entry.
            if (name.first == unit) calls.push_back(std::string(name.second) + "=" + std::to_string(value));
        }
        AppDeviceSink::SetInstallableUnit(unit, value);
    }
    // Records the call before passing it on. The feature is used as an index, so the names must
    // keep the order of the TrayMedia enumerators.
    void SetTrayMedia(unsigned tray, TrayMedia feature, uint8_t value) override {
        static const char* const kFeatures[] = {"Type", "Weight", "Color", "Prepunched"};
        calls.push_back(std::string(kFeatures[static_cast<int>(feature)]) + std::to_string(tray) + "=" +
                        std::to_string(value));
        AppDeviceSink::SetTrayMedia(tray, feature, value);
    }
};

// One media value of a packed paper record, by value.
uint32_t Media(const DevicePaperName& paper, int i) {
    uint32_t value = 0;
    // Copied bytewise because the record is packed and the value may be unaligned. Index 0 is the
    // type, 1 the weight, 2 the colour and 3 the prepunched state.
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&paper.media) + i * sizeof value, sizeof value);
    return value;
}

// The leading 0 is the configured word. The eight unit bytes follow from PaperSources on, so the
// third of them, 2, is the stacker.
const PDInstallableOptions kFullPrinter = {0, 3, 1, 2, 1, 1, 1, 1, 1};

}  // namespace

using QueriesLive = FakePrinterTest;

// ---- Installed units ----------------------------------------------------------

TEST_F(QueriesLive, UnitsIntoARecordKeepItsConfiguredWord) {
    PDInstallableOptions units{};
    units.configured = 0;
    units.Binder = 0;
    ASSERT_TRUE(QueryInstallableOptions(FakePrinterSnmpHost(), 0, "", nullptr, &units));
    EXPECT_EQ(units.configured, 0u);
    // Comparing from PaperSources on leaves out the configured word, which has its own check
    // above.
    EXPECT_EQ(std::memcmp(&units.PaperSources, &kFullPrinter.PaperSources, 8), 0);

    // Without the folder word the variant follows the measuring unit.
    ASSERT_TRUE(QueryInstallableOptions(FakePrinterSnmpHost(), kQueryModeWithoutFolder, "", nullptr, &units));
    // The variant may be 1 or 2 depending on the measuring unit, so the test asks just for a
    // folder.
    EXPECT_NE(units.MultiFolder, 0);

    // The last argument makes the fake printer answer as a smaller device: paper sources 2 and no
    // other unit. Units found by the earlier calls must be reset to 0.
    ASSERT_TRUE(QueryInstallableOptions(FakePrinterSnmpHost(), 0, "", nullptr, &units, "fewunits"));
    const PDInstallableOptions few = {0, 2, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(&units.PaperSources, &few.PaperSources, 8), 0);
}

// With neither a sink nor a record there is nowhere to put an answer, so the query fails before it
// sends a packet. An empty host fails likewise.
TEST_F(QueriesLive, UnitsWithoutRecordOrHostReadNothing) {
    PDInstallableOptions units{};
    SilentUdpSocket silent;
    EXPECT_FALSE(QueryInstallableOptions(silent.Host(), 0, "", nullptr, nullptr));
    EXPECT_FALSE(QueryInstallableOptions("", 0, "", nullptr, &units));
    EXPECT_EQ(silent.TakeCount(), 0);
}

TEST_F(QueriesLive, UnitsThroughTheApplicationCallTheSettersOfChangedUnitsInOrder) {
    // The state needs some PrinterQueries object to be built. The test calls the query function
    // directly, so this one has no part in the answers.
    settings_test::FakePrinter none;
    DeviceTestState app(none);
    app.SetHost(FakePrinterSnmpHost());
    SpySink sink(app);
    app.InstalledUnits() = kFullPrinter;
    // Two units are made to differ from the printer's; the other six already match and must not
    // reach a setter.
    app.InstalledUnits().Stacker = 1;
    app.InstalledUnits().PostInserter = 0;

    ASSERT_TRUE(QueryInstallableOptions(sink.PrinterHost(), 0, "", &sink, nullptr));
    // Setters run in the order of the unit bytes, with the printer's values: the stacker goes from
    // 1 to 2, the post inserter from 0 to 1.
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"Stacker=2", "PostInserter=1"}));
    EXPECT_EQ(app.InstalledUnits().Stacker, 2);
    EXPECT_EQ(app.InstalledUnits().PostInserter, 1);

    // The same units again: no setter runs, and the answer still counts.
    // (The setters brought the printer's full set into an accepted finisher
    // combination, so the application holds the answer itself first.)
    app.InstalledUnits() = kFullPrinter;
    sink.calls.clear();
    ASSERT_TRUE(QueryInstallableOptions(sink.PrinterHost(), 0, "", &sink, nullptr));
    EXPECT_TRUE(sink.calls.empty());
    // A caller cannot take the absence of setter calls as a sign that the query failed; the units
    // count as known here without one.
    EXPECT_TRUE(PDAreInstallableOptionsKnown(app.InstalledUnits())) << "the printer answered";
}

TEST_F(QueriesLive, UnitsFromASilentPrinterWriteNothingAndMarkTheHost) {
    SilentUdpSocket silent;
    PDInstallableOptions units = kFullPrinter;
    EXPECT_FALSE(QueryInstallableOptions(silent.Host(), 0, "", nullptr, &units));
    // The whole record is compared, the configured word included: a failed query must not leave a
    // half-written one.
    EXPECT_EQ(std::memcmp(&units, &kFullPrinter, sizeof units), 0);
    EXPECT_FALSE(IsHostAvailable(silent.Host()));
}

// The record of failed hosts is shared by the queries, the job list over HTTP included, so one
// timeout spares the others theirs. A query turned away in that time starts the wait again.
TEST_F(QueriesLive, ASilentPrinterIsAskedByNoQueryForFifteenSeconds) {
    // Start-up asks for the units; every page after it would ask again.
    SilentUdpSocket silent;
    PDInstallableOptions units{};
    EXPECT_FALSE(QueryInstallableOptions(silent.Host(), 0, "", nullptr, &units));
    // One unanswered query sends three packets. TakeCount also resets the count, so each later
    // check sees just what came since.
    EXPECT_EQ(silent.TakeCount(), 3);

    settings_test::FakePrinter none;
    DeviceTestState app(none);
    app.SetHost(silent.Host());
    SpySink sink(app);
    DeviceTrayInfo trays[8] = {};
    std::vector<ToneCurveName> curves;
    std::vector<DevicePaperName> papers;
    std::list<PDPageSizeData> customPapers;
    DeviceScreenSettings screens{};
    std::vector<ArchiveJobInfo> jobs;
    // The same seven queries run in both rounds, and each must report failure although nothing is
    // sent.
    const auto askEverything = [&] {
        EXPECT_FALSE(SyncTrayMediaFromDevice(&sink, trays));
        EXPECT_FALSE(QueryToneCurveNames(silent.Host(), curves));
        EXPECT_FALSE(QueryDevicePaperTable(silent.Host(), papers));
        EXPECT_FALSE(QueryDeviceCustomPapers(silent.Host(), customPapers));
        EXPECT_FALSE(QueryDeviceScreenTable(silent.Host(), screens));
        EXPECT_FALSE(QueryInstallableOptions(silent.Host(), 0, "", nullptr, &units));
        EXPECT_FALSE(GetArchiveJobs(silent.Host(), &jobs));
    };
    // Exactly 15 s after the failure the host is still left alone; the limit has to be exceeded.
    TestNow() += 15;
    askEverything();
    EXPECT_EQ(silent.TakeCount(), 0);

    // Once the last of them is 15 s old the printer is asked again, once.
    TestNow() += 16;
    // These 16 s count from the last query that was turned away, so this one goes out. It fails
    // again and blocks the round after it.
    EXPECT_FALSE(SyncTrayMediaFromDevice(&sink, trays));
    EXPECT_EQ(silent.TakeCount(), 3);
    askEverything();
    EXPECT_EQ(silent.TakeCount(), 0);
}

// ---- Tray media ------------------------------------------------------------------

TEST_F(QueriesLive, TraySyncSetsEveryTypeBeforeAnyWeight) {
    settings_test::FakePrinter none;
    DeviceTestState app(none);
    app.InstalledUnits() = kFullPrinter;
    app.SetHost(FakePrinterSnmpHost());
    SpySink sink(app);
    DeviceTrayInfo trays[8] = {};
    // Tray 7 exists on this printer, so the old name must give way to "Rough" below.
    std::strcpy(trays[6].mediaName, "kept?");

    ASSERT_TRUE(SyncTrayMediaFromDevice(&sink, trays));

    // Types of trays 1 to 8, then weights, colours and prepunched states;
    // unknown codes (weight 99, colour 9, prepunched 2) set nothing.
    const std::vector<std::string> expected = {
        "Type1=1",   "Type2=4",   "Type3=4",   "Type4=2",   "Type5=3",   "Type6=5",   "Type7=6",   "Type8=7",
        "Weight1=3", "Weight2=2", "Weight3=4", "Weight4=5", "Weight5=6", "Weight6=7", "Weight7=8",
        "Color1=1",  "Color2=2",  "Color3=3",  "Color4=4",  "Color5=5",  "Color6=6",  "Color8=1",
        "Prepunched1=0", "Prepunched2=1", "Prepunched4=0", "Prepunched5=1", "Prepunched6=0", "Prepunched7=0",
        "Prepunched8=1"};
    // Comparing the whole list proves the order and also the gaps: there is no Weight8, Color7 or
    // Prepunched3.
    EXPECT_EQ(sink.calls, expected);
    // Shows that the spied calls went on into the application's own settings.
    EXPECT_EQ(app.CoreData().MediaTypeTray2.Get(), ePDLMediaType_Bond);
    EXPECT_EQ(app.CoreData().MediaWeightTray1.Get(), ePDLMediaWeight_Normal);

    // Sizes: known codes have no size text, unknown ones the printer's.
    const struct {
        // 35 stands for a size without a known code; those two trays are the ones that carry a
        // size text.
        uint32_t pageSize;
        const char* sizeText;
        const char* mediaName;
    } papers[8] = {{ePDLPageSize_A4, "", "Plain white"},       {ePDLPageSize_SRA4, "", "Bond clear"},
                   {ePDLPageSize_Letter, "", "Bond yellow"},   {35, "Poster 33x48", "Coated pink"},
                   {ePDLPageSize_JVA3W, "", "Coated2 blue"},   {ePDLPageSize_JVA4Tab, "", "Book green"},
                   {ePDLPageSize_9x11, "", "Rough"},           {35, "Custom eight", "Tr"}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(trays[i].pageSize, papers[i].pageSize) << "tray " << i + 1;
        EXPECT_STREQ(trays[i].sizeText, papers[i].sizeText) << "tray " << i + 1;
        EXPECT_STREQ(trays[i].mediaName, papers[i].mediaName) << "tray " << i + 1;
    }
}

// Trays the printer does not have get page size 35, but their media name is not touched, so a name
// alone does not prove that a tray exists.
TEST_F(QueriesLive, TraySyncOfAPrinterWithTwoTrays) {
    settings_test::FakePrinter none;
    DeviceTestState app(none);
    app.SetHost(FakePrinterSnmpHost());
    SpySink sink(app);
    DeviceTrayInfo trays[8] = {};
    std::strcpy(trays[4].mediaName, "left alone");
    ASSERT_TRUE(SyncTrayMediaFromDevice(&sink, trays, "fewunits"));
    EXPECT_EQ(trays[0].pageSize, ePDLPageSize_A4);
    // Index 2 is tray 3, the first one this printer lacks.
    for (int i = 2; i < 8; ++i) EXPECT_EQ(trays[i].pageSize, 35u) << "tray " << i + 1;
    EXPECT_STREQ(trays[4].mediaName, "left alone");
}

// The outcome is all or nothing: when no answer comes, neither the tray array nor a setter is
// touched. A null sink or a null array is reported as failure.
TEST_F(QueriesLive, TraySyncOfASilentPrinterTouchesNothingAndMarksTheHost) {
    SilentUdpSocket silent;
    settings_test::FakePrinter none;
    DeviceTestState app(none);
    app.SetHost(silent.Host());
    SpySink sink(app);
    DeviceTrayInfo trays[8] = {};
    // A marker that would change if the sync reset the array before it had an answer.
    trays[0].pageSize = 3;
    EXPECT_FALSE(SyncTrayMediaFromDevice(&sink, trays));
    EXPECT_EQ(trays[0].pageSize, 3u);
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_FALSE(IsHostAvailable(silent.Host()));
    EXPECT_FALSE(SyncTrayMediaFromDevice(nullptr, trays));
    EXPECT_FALSE(SyncTrayMediaFromDevice(&sink, nullptr));
}

// ---- Tables ---------------------------------------------------------------------------

TEST_F(QueriesLive, ToneCurvesSkipEmptyRows) {
    // The one entry already there must vanish: the result is 50 rows less the empty one, not an
    // addition to the old list.
    std::vector<ToneCurveName> names(1);
    ASSERT_TRUE(QueryToneCurveNames(FakePrinterSnmpHost(), names));
    ASSERT_EQ(names.size(), 49u);
    EXPECT_STREQ(names[0].name, "Curve 01");
    // From the skipped row on, an index lags two behind the row number instead of one, so index 6
    // holds row 8 and index 18 holds row 20.
    EXPECT_STREQ(names[6].name, "Curve 08");    // row 7 is empty
    EXPECT_STREQ(names[18].name, "Cu");         // up to the zero byte
    EXPECT_STREQ(names[48].name, "Curve 50");
}

TEST_F(QueriesLive, PaperNamesWithGapsDuplicatesAndMissingMedia) {
    std::vector<DevicePaperName> papers;
    ASSERT_TRUE(QueryDevicePaperTable(FakePrinterSnmpHost(), papers));
    // 256 rows less the 26 rows ending in 3, less row 5 (row 4's name).
    ASSERT_EQ(papers.size(), 229u);
    EXPECT_STREQ(papers[0].name, "Paper 001");
    // The record keeps 16 bits of the id, so 70000 is stored as 4464. Ids that differ by a
    // multiple of 65536 become equal.
    EXPECT_EQ(papers[0].id, 70000 % 65536);
    EXPECT_EQ(Media(papers[0], 0), static_cast<uint32_t>(ePDLMediaType_Bond));
    EXPECT_EQ(Media(papers[0], 1), static_cast<uint32_t>(ePDLMediaWeight_Thin));
    EXPECT_EQ(Media(papers[0], 2), 1u);
    EXPECT_EQ(Media(papers[0], 3), 1u);
    // Row 2: weight code 99 and prepunched 5 give NoSet and false.
    EXPECT_EQ(Media(papers[1], 1), 0u);
    EXPECT_EQ(Media(papers[1], 3), 0u);
    // Row 4 comes once; row 9 has a name and no media.
    EXPECT_STREQ(papers[2].name, "Paper 004");
    EXPECT_EQ(papers[2].id, 1004);
    EXPECT_STREQ(papers[3].name, "Paper 006");
    EXPECT_STREQ(papers[6].name, "Paper 009");
    // A name without media is kept, with id 0 and four zero media values, so such an entry must
    // not be looked up by id.
    EXPECT_EQ(papers[6].id, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Media(papers[6], i), 0u);
    EXPECT_EQ(Media(papers[2], 1), static_cast<uint32_t>(ePDLMediaWeight_Thick2));
    EXPECT_STREQ(papers.back().name, "Paper 256");
    for (const DevicePaperName& paper : papers) EXPECT_EQ(paper.hidden, 0);
}

TEST_F(QueriesLive, CustomPapersNeedANameAndBothSizes) {
    std::list<PDPageSizeData> papers;
    ASSERT_TRUE(QueryDeviceCustomPapers(FakePrinterSnmpHost(), papers));
    ASSERT_EQ(papers.size(), 19u);  // row 4 has height 0
    const PDPageSizeData& first = papers.front();
    EXPECT_STREQ(first.name, "Custom 01");
    EXPECT_EQ(first.fromEngine, 1);
    // Packed fields are read by value.
    const uint32_t pageSize = first.pageSize, height = first.height, width = first.width;
    // The four margins are checked through their sum, which is 0 for a paper read from the
    // printer.
    const int32_t margins = first.left + first.right + first.top + first.bottom;
    // Custom papers carry the same index 35 that an unknown size code gets.
    EXPECT_EQ(pageSize, 35u);
    EXPECT_EQ(height, 301000u);
    EXPECT_EQ(width, 201000u);
    EXPECT_EQ(margins, 0);
    // A list has no index, hence std::next. With row 4 dropped, the eighth entry is row 9.
    const PDPageSizeData& tiny = *std::next(papers.begin(), 7);  // row 9: kept, the dialog judges sizes
    EXPECT_STREQ(tiny.name, "Custom 09");
    const uint32_t tinyHeight = tiny.height;
    EXPECT_EQ(tinyHeight, 1000u);
}

TEST_F(QueriesLive, ScreensFillTheirEntries) {
    DeviceScreenSettings screens{};
    // Markers in both entries, to show that the answer overwrites old values.
    screens.a.screening = 77;
    screens.b.angle = 77;
    ASSERT_TRUE(QueryDeviceScreenTable(FakePrinterSnmpHost(), screens));
    EXPECT_EQ(screens.aValid, 1);
    EXPECT_EQ(screens.a.screening, ePDLScreening_Dot);
    EXPECT_EQ(screens.a.frequency, 23);  // 175 lpi: 171
    EXPECT_EQ(screens.a.dot, ePDLScreenDot_Ellipse);
    EXPECT_EQ(screens.a.angle, 3);  // 52.5 degrees: 45
    EXPECT_STREQ(screens.a.toneCurve, "Curve 01");
    EXPECT_EQ(screens.bValid, 1);
    EXPECT_EQ(screens.b.screening, ePDLScreening_Photo);
    EXPECT_EQ(screens.b.frequency, 23);  // 185.5 lpi: 171
    EXPECT_EQ(screens.b.dot, ePDLScreenDot_Rhomboid);
    EXPECT_EQ(screens.b.angle, 0);
}

// On failure the valid flag is cleared while the entry keeps its old fields, here dot 5. Code that
// reads an entry must look at its flag first.
TEST_F(QueriesLive, ScreensOfAPrinterWithoutThem) {
    DeviceScreenSettings screens{};
    screens.aValid = 1;
    screens.a.dot = 5;
    EXPECT_FALSE(QueryDeviceScreenTable(FakePrinterSnmpHost(), screens, "fewunits"));
    EXPECT_EQ(screens.aValid, 0);
    EXPECT_EQ(screens.a.dot, 5);
}

TEST_F(QueriesLive, ASilentPrinterIsNotAskedAgainForFifteenSeconds) {
    SilentUdpSocket silent;
    std::vector<ToneCurveName> names(2);
    EXPECT_FALSE(QueryToneCurveNames(silent.Host(), names));
    // A failed query leaves the caller's list as it was, here two entries.
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(silent.TakeCount(), 3);

    // Ten seconds later: nothing sent, and the wait starts again.
    TestNow() += 10;
    std::vector<DevicePaperName> papers;
    std::list<PDPageSizeData> custom;
    EXPECT_FALSE(QueryToneCurveNames(silent.Host(), names));
    EXPECT_FALSE(QueryDevicePaperTable(silent.Host(), papers));
    EXPECT_FALSE(QueryDeviceCustomPapers(silent.Host(), custom));
    EXPECT_EQ(silent.TakeCount(), 0);
    // It is now 20 s since the last packet but just 10 s since the last query that was turned
    // away, and the wait counts from the latter.
    TestNow() += 10;
    EXPECT_FALSE(QueryToneCurveNames(silent.Host(), names));
    EXPECT_EQ(silent.TakeCount(), 0);
    EXPECT_FALSE(QueryToneCurveNames("", names));
}

// Takes the path the application uses: the state calls its PrinterQueries object, which asks the
// printer, and keeps the result. The counts match those of the direct queries above, so no row is
// lost on the way.
TEST_F(QueriesLive, TheApplicationReadsThroughSnmp) {
    SnmpPrinterQueries snmp;
    DeviceTestState app(snmp);
    app.SetHost(FakePrinterSnmpHost());
    EXPECT_TRUE(app.QueryToneCurves());
    EXPECT_EQ(app.GetToneCurves().size(), 49u);
    EXPECT_TRUE(app.QueryPaperNames());
    EXPECT_EQ(app.GetPaperNames().size(), 229u);
}
