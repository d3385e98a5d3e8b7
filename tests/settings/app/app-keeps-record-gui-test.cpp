// The promise of the settings application: nothing the user set is lost.
// A print-dialog side of the test's own hands a record over the real
// connection; the application takes it as at its start, every page of the
// main dialog is shown through its button (or only the first, which leaves
// the others unmade), OK is clicked with real input,
// and the record that comes back over the connection is the one handed
// over, byte for byte. Records: seeded random verified ones and the bundled
// sample, once with every unit installed and once with the units unknown.
// A second run turns the tab image shift on and edits a trays row: every
// tab entry comes back whole.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "fake-connection-server.h"
#include "main-dialog-support.h"
#include "record-support.h"
#include "record/record-text.h"
#include "settings/app/app-connection.h"
#include "settings/controls/controls-list-ctrl.h"
#include "settings/panels/panels-tabs-tree.h"
#include "settings/panels/panels-trays-entry-rules.h"
#include "settings/panels/panels-trays-pps.h"
#include "settings/rules/rules-installed-units.h"
#include "tab-list-support.h"
#include "wx-test-support.h"

namespace {

using namespace fake_connection;

constexpr uint32_t kSeed = 20261217;

// A real input command through the X server.
void RunCommandOrFail(const std::string& command) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}
constexpr int kRandomRecords = 6;

// ---- Records ---------------------------------------------------------------------------

// The page setup a print dialog holding record would hand over.
PDPlatformData PageSetupOf(const PDCoreData& record) {
    PDPlatformData setup;
    setup.pageSize = record.PageSize.Get();
    if (setup.pageSize == ePDLPageSize_Custom) {
        setup.width = record.CustomPageSizeWidth.Get();
        setup.height = record.CustomPageSizeHeight.Get();
        std::strncpy(setup.name, record.PageSizeName.text, sizeof setup.name - 1);
    }
    setup.orientation = record.Orientation.Get();
    setup.paperFeed = record.InputSlot.Get();
    return setup;
}

// record as the print dialog stores it: its own page setup applied, as the
// plug-in does before it writes the ticket (and under units, when given).
PDCoreData AsStored(PDCoreData record, const PDInstallableOptions* units) {
    for (int pass = 0; pass < 2; ++pass) {
        PDPlatformData setup = PageSetupOf(record);
        PlatformData2CoreData(&record, &setup, units, eInputSlotHandling_Apply, nullptr);
        if (units) ApplyInstallableOptions(*units, record, nullptr);
    }
    return record;
}

// A verified record with about a third of its listed features at a random
// value.
PDCoreData RandomRecord(std::mt19937& random) {
    PDCoreData record = Defaults();
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if constexpr (T::kKind == PDFieldKind::Enum) {
            if (random() % 3 != 0) return;
            T::In(record).Set(static_cast<typename T::tCoreData>(random() % T::Descriptor().count));
        }
    });
    PDVerifyCoreData(record);
    return record;
}

void StoreList(PDCoreData& record, const PDTraysList& list) {
    std::memset(record.PageSpecificTrays.bytes, 0, tCDPageSpecificTrays::kWidth);
    PDEncodeFromList(list, record.PageSpecificTrays.bytes, tCDPageSpecificTrays::kWidth, nullptr);
}

// The bundled sample settings, read through the record's text form.
PDCoreData SampleRecord() {
    std::ifstream in(std::string(TAVEL_SOURCE_DIR) + "/resources/samples/sample-settings.txt");
    std::stringstream text;
    text << in.rdbuf();
    PDCoreData record;
    EXPECT_FALSE(PDString2CoreData(text.str(), record)) << "the sample reads whole";
    return record;
}

PDInstallableOptions EveryUnit() {
    PDInstallableOptions units = EveryInstallableOption(ePDLMeasureUnit_Metric);
    units.configured = 1;
    return units;
}

// ---- The application ---------------------------------------------------------------------

struct KeepsRecord : settings_test::MainDialogFixture {
    // The units the configuration holds, or none (unknown).
    void Configure(const PDInstallableOptions* units) {
        GetAppConfig()->DeleteAll();
        if (units) StoreInstallableOptions(*units, GetAppConfig());
        app.InstalledUnits() = PDInstallableOptions{};
    }

    // Whether RoundTrip shows every page or only the first, which the dialog
    // shows at its start (the other pages are then never made).
    bool showEveryPage = true;

    // Hands record over, shows every page, runs edit on the dialog, clicks
    // OK; the record that came back (empty when none did).
    std::optional<PDCoreData> RoundTrip(const PDCoreData& record,
                                        const std::function<void()>& edit = [] {}) {
        const PDPlatformData setup = PageSetupOf(record);
        const ConnectionBytes bytes(record.Bytes(), record.Bytes() + kPDCoreDataSize);
        FakeServer server({
            {ConnectionMessage::PrinterName, {Answer(ConnectionMessage::PrinterName, ConnectionBytes{'Q'})}},
            {ConnectionMessage::GetPrinterHost, {Answer(ConnectionMessage::GetPrinterHost, std::nullopt)}},
            {ConnectionMessage::GetPlatformData,
             {Answer(ConnectionMessage::GetPlatformData, ConnectionEncodePlatformData(setup))}},
            {ConnectionMessage::GetCoreData, {Answer(ConnectionMessage::GetCoreData, bytes)}},
            {ConnectionMessage::GetPaperList, {Answer(ConnectionMessage::GetPaperList, std::nullopt)}},
            {ConnectionMessage::SetCoreData, {Reply(ConnectionMessage::SetCoreData)}},
        });
        EXPECT_TRUE(ConnectToServer(server.Path().c_str()));
        app.TakeFromPrintDialog();
        MakeDialog();
        dialog->SetClientSize(kMainDialogWidth, kMainDialogHeight);
        const int result = settings_test::RunModal(*dialog, [&] {
            if (showEveryPage) {
                for (const PanelTableEntry& row : dialog->PanelTable())
                    EXPECT_TRUE(settings_test::ShowPage(*dialog, row.className, 30)) << row.className;
            }
            edit();
            ClickAt(dialog->FindWindow(wxID_OK));
        });
        EXPECT_EQ(result, wxID_OK);
        if (result == wxID_OK) app.ReturnToPrintDialog();
        DisconnectFromServer();
        app.SetTopWindow(nullptr);
        delete dialog;
        dialog = nullptr;

        const std::optional<Bytes> received = server.ReceivedRecord();
        if (!received || received->size() != kPDCoreDataSize) return std::nullopt;
        PDCoreData back;
        std::memcpy(back.Bytes(), received->data(), kPDCoreDataSize);
        return back;
    }

    // The page list of record in short, for failure messages.
    static std::string ListText(const PDCoreData& record) {
        std::string text;
        for (const PDTraysEntry& e : DecodeStoredList(record))
            text += "{type " + std::to_string(e.Data.PrintType) + " mode " + std::to_string(e.Data.TabSub.PageMode) +
                    " punch " + std::to_string(e.Data.Punch) + " staple " + std::to_string(e.Data.Staple) +
                    " tray " + std::to_string(e.Data.Source) + " pages " + PDRangesToString(e.Pages, nullptr, nullptr) +
                    " text '" + e.Data.TabSub.GetText() + "' tabs " + std::to_string(e.Data.Insertions.size()) + "} ";
        return text;
    }

    void ExpectKept(const PDCoreData& handed, const std::string& what) {
        const std::optional<PDCoreData> back = RoundTrip(handed);
        ASSERT_TRUE(back) << what << ": no record came back";
        EXPECT_TRUE(SameBytes(*back, handed)) << what << ": " << ::testing::PrintToString(DifferingFields(handed, *back))
                                              << "\n handed " << ListText(handed) << "\n back   " << ListText(*back);
    }
};

TEST_F(KeepsRecord, OkWithoutAChangeGivesBackTheRecordHandedOver) {
    const PDInstallableOptions everyUnit = EveryUnit();
    const struct {
        const char* what;
        const PDInstallableOptions* units;
    } setups[] = {{"every unit installed", &everyUnit}, {"units unknown", nullptr}};
    for (const auto& setup : setups) {
        std::mt19937 random(kSeed);
        std::vector<std::pair<std::string, PDCoreData>> records{{"the sample", SampleRecord()}};
        for (int i = 0; i < kRandomRecords; ++i) {
            PDCoreData record = RandomRecord(random);
            if (i % 2 == 0) StoreList(record, ChapterTabsAndAPunchedEntry());
            records.emplace_back("random record " + std::to_string(i) + " of seed " + std::to_string(kSeed), record);
        }
        for (const auto& [name, record] : records) {
            Configure(setup.units);
            ExpectKept(AsStored(record, setup.units), std::string(setup.what) + ", " + name);
        }
    }
}

TEST_F(KeepsRecord, OkOnTheFirstPageWithoutAChangeGivesBackTheRecordHandedOver) {
    showEveryPage = false;
    const PDInstallableOptions everyUnit = EveryUnit();
    std::mt19937 random(kSeed);
    PDCoreData listed = RandomRecord(random);
    StoreList(listed, ChapterTabsAndAPunchedEntry());
    const std::pair<const char*, PDCoreData> records[] = {{"the sample", SampleRecord()},
                                                          {"a random record with a page list", listed}};
    for (const PDInstallableOptions* units : {&everyUnit, static_cast<const PDInstallableOptions*>(nullptr)}) {
        for (const auto& [name, record] : records) {
            Configure(units);
            ExpectKept(AsStored(record, units), std::string(units ? "every unit installed, " : "units unknown, ") + name);
        }
    }
}

// OK on a record with enhanced security writes it to the configuration; the
// next open reads it back, which must not cost the record its job
// passwords while the secret store is not in use.
TEST_F(KeepsRecord, JobPasswordsSurviveEnhancedSecurityWrittenByAnEarlierOk) {
    showEveryPage = false;
    Configure(nullptr);
    app.SetKeyChain(0);
    PDCoreData record = Defaults();
    record.EnhancedSecurity.Set(ePDLEnhancedSecurity_On);
    record.WaitModePassword.Set("secret12");
    record.UserAuthentificationPassword.Set("userpw");
    record = AsStored(record, nullptr);
    ExpectKept(record, "the first OK");
    ASSERT_EQ(GetAppConfig()->Read("GLOBAL1", ""), "1");
    ExpectKept(record, "OK after enhanced security was read from the configuration");
}

TEST_F(KeepsRecord, ATraysEditUnderTheTabImageShiftKeepsEveryTabEntryWhole) {
    for (const bool unitsKnown : {true, false}) {
        const PDInstallableOptions everyUnit = EveryUnit();
        Configure(unitsKnown ? &everyUnit : nullptr);
        PDCoreData record = Defaults();
        StoreList(record, ChapterTabsAndAPunchedEntry());
        record.TabImageShift.Set(ePDLTabImageShift_True);
        record = AsStored(record, unitsKnown ? &everyUnit : nullptr);

        // The trays page: pages typed into the punched row
        const std::optional<PDCoreData> back = RoundTrip(record, [this] {
            Base4Panels* shown = settings_test::ShowPage(*dialog, "TraysPPSPanel", 100);
            auto* trays = dynamic_cast<TraysPPSPanel*>(shown);
            ASSERT_TRUE(trays);
            PDVListCtrlEx* list = trays->GetList();
            int row = -1;
            for (int r = 0; r < list->GetRowCount(); ++r)
                if (trays->GetEntry(r)->Data.PrintType != ePDLPPSPrintType_Tab) row = r;
            ASSERT_GE(row, 0);
            wxRect cell;
            ASSERT_TRUE(list->GetCellRect(row, trays->PageColumn(), cell));
            const wxPoint centre = list->ClientToScreen(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2));
            const std::string at = std::to_string(centre.x) + " " + std::to_string(centre.y);
            RunCommandOrFail("xdotool mousemove " + at + " click 1");
            Settle(400);
            if (!list->IsEditing()) RunCommandOrFail("xdotool mousemove " + at + " click 1");
            Settle(400);
            RunCommandOrFail("xdotool key ctrl+a && xdotool type --delay 60 '1-2,4' && xdotool key Return");
            Settle(400);
        });
        ASSERT_TRUE(back);
        const PDTraysList stored = DecodeStoredList(*back);
        const PDTraysList handed = ChapterTabsAndAPunchedEntry();
        ASSERT_EQ(stored.size(), handed.size()) << (unitsKnown ? "units known" : "units unknown");
        const PDTraysList tabs = TabTreeOf(stored);
        const PDTraysList handedTabs = TabTreeOf(handed);
        ASSERT_EQ(tabs.size(), 2u);
        for (auto a = tabs.begin(), b = handedTabs.begin(); a != tabs.end(); ++a, ++b) {
            EXPECT_EQ(TabEntryPage(*a), TabEntryPage(*b));
            EXPECT_EQ(a->Data.TabSub.PageMode, b->Data.TabSub.PageMode);
            EXPECT_EQ(a->Data.TabSub.Insert, b->Data.TabSub.Insert);
            EXPECT_EQ(a->Data.TabSub.TabPosition, b->Data.TabSub.TabPosition);
            EXPECT_EQ(a->Data.TabSub.GetText(), b->Data.TabSub.GetText());
            ASSERT_EQ(a->Data.Insertions.size(), b->Data.Insertions.size());
            EXPECT_EQ(a->Data.Insertions.front().GetText(), b->Data.Insertions.front().GetText());
        }
        for (const PDTraysEntry& entry : stored) {
            if (entry.Data.PrintType == ePDLPPSPrintType_Tab) continue;
            EXPECT_EQ(PDRangesToString(entry.Pages, nullptr, nullptr), "1-2,4") << "the typed pages";
        }
    }
}

}  // namespace
