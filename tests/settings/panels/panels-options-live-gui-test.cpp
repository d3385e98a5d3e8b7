// The options page against the fake printer (fake-printer.sh): every
// showing asks the printer; units the printer reports as the application
// has them cause no setter call and no notification, units that differ go
// through their setters and the controls follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <wx/stattext.h>

#include "panels-modal-support.h"
#include "settings/controls/controls-check-box.h"
#include "settings/device/device-units.h"
#include "settings/panels/panels-options.h"

namespace {

using panels_modal::PanelDialogFixture;

struct OptionsAgainstPrinter : PanelDialogFixture {
    PDInstallableOptions printerUnits{};
    std::vector<std::string> heard;

    void SetUp() override {
        PanelDialogFixture::SetUp();
        const char* host = std::getenv("TAVEL_TEST_SNMP_HOST");
        ASSERT_TRUE(host) << "run under fake-printer.sh";
        GetAppConfig()->Write("SnmpReadCommunity", "lantor");
        const wxString printer(host);
        app.SetPrinter("fake", &printer, nullptr);
        ASSERT_TRUE(QueryInstallableOptions(host, 0, "", nullptr, &printerUnits));
        printerUnits.configured = 1;
        app.InstalledUnits() = printerUnits;
        ListenToUnits();
    }
    void TearDown() override {
        const wxString none;
        app.SetPrinter("", &none, nullptr);
        PanelDialogFixture::TearDown();
    }

    // Each unit byte's value notifications, by name: the application's
    // listeners are windows, so each byte gets a hidden one named for it.
    static std::vector<std::string>*& Journal() {
        static std::vector<std::string>* journal = nullptr;
        return journal;
    }
    static void Hear(void* target, PDVCallbackData*, uint32_t bits, uint32_t) {
        if ((bits & kSettingChanged) && Journal())
            Journal()->push_back(static_cast<wxWindow*>(target)->GetName().ToStdString());
    }
    void ListenToUnits() {
        Journal() = &heard;
        PDInstallableOptions& units = app.InstalledUnits();
        const std::pair<const char*, uint8_t*> bytes[] = {
            {"PaperSources", &units.PaperSources}, {"MultiFolder", &units.MultiFolder},
            {"Stacker", &units.Stacker},           {"SaddleStitcher", &units.SaddleStitcher},
            {"Binder", &units.Binder},             {"Stapler", &units.Stapler},
            {"MultiHolePunch", &units.MultiHolePunch}, {"PostInserter", &units.PostInserter},
        };
        for (const auto& byte : bytes) {
            auto* listener = new wxWindow(dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, byte.first);
            listener->Hide();
            app.AddFieldListener(byte.second, ListenerCallback{listener, &Hear, nullptr, nullptr});
        }
    }
};

TEST_F(OptionsAgainstPrinter, TheSameUnitsCallNoSetterAndSaySuccess) {
    const int result = RunModal([&] {
        auto* page = ShowPage<OptionsPanel>("OptionsPanel");
        ASSERT_TRUE(page);
        EXPECT_TRUE(heard.empty()) << heard.front();
        auto* label = Find<wxStaticText>(page, "OPTIONS_LBL_RESULT");
        EXPECT_EQ(label->GetLabel(), "Success");
        EXPECT_EQ(label->GetForegroundColour(), wxColour(0, 211, 0));
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(std::memcmp(&app.InstalledUnits().PaperSources, &printerUnits.PaperSources, 8), 0);
}

TEST_F(OptionsAgainstPrinter, UnitsThatDifferGoThroughTheirSettersAndTheControlsFollow) {
    app.InstalledUnits().Binder = 0;
    app.InstalledUnits().PostInserter = 0;
    ASSERT_EQ(printerUnits.Binder, 1);
    ASSERT_EQ(printerUnits.PostInserter, 1);
    const int result = RunModal([&] {
        auto* page = ShowPage<OptionsPanel>("OptionsPanel");
        ASSERT_TRUE(page);
        // The two setters in record order, each with the printer's value;
        // the combination check of each may move other units on the way.
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), "Binder");
        const auto binder = std::find(heard.begin(), heard.end(), "Binder");
        EXPECT_NE(std::find(binder, heard.end(), "PostInserter"), heard.end());
        EXPECT_EQ(app.InstalledUnits().PostInserter, 1);
        EXPECT_TRUE(Find<PDVCheckBox>(page, "OPTIONS_CHK_BINDER")->GetValue() == (app.InstalledUnits().Binder == 1));
        EXPECT_TRUE(Find<PDVCheckBox>(page, "OPTIONS_CHK_POSTINSERTER")->GetValue());
        EXPECT_EQ(Find<wxStaticText>(page, "OPTIONS_LBL_RESULT")->GetLabel(), "Success");

        // Every showing asks again.
        Find<wxStaticText>(page, "OPTIONS_LBL_RESULT")->SetLabel("");
        ShowPage<Base4Panels>("GenericPanel");
        ShowPage<OptionsPanel>("OptionsPanel");
        EXPECT_EQ(Find<wxStaticText>(page, "OPTIONS_LBL_RESULT")->GetLabel(), "Success");
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

}  // namespace
