// The options page on a machine without the SNMP library (this program is
// linked with a library name no machine has): the gather's result names
// the library, on showing and on a real click of the gather button.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/button.h>
#include <wx/stattext.h>

#include "panels-modal-support.h"
#include "wx-test-support.h"
#include "settings/panels/panels-options.h"

namespace {

using panels_modal::PanelDialogFixture;

struct OptionsWithoutSnmp : PanelDialogFixture {
    void SetUp() override {
        PanelDialogFixture::SetUp();
        const wxString printer("127.0.0.1:9");
        app.SetPrinter("nosnmp", &printer, nullptr);
    }
    void TearDown() override {
        const wxString none;
        app.SetPrinter("", &none, nullptr);
        PanelDialogFixture::TearDown();
    }
};

TEST_F(OptionsWithoutSnmp, TheResultNamesTheMissingLibrary) {
    const wxString expected = "Failure (SNMP library libtavel-missing-snmp.so.0 cannot be loaded)";
    const int result = RunModal([&] {
        auto* page = ShowPage<OptionsPanel>("OptionsPanel");
        ASSERT_TRUE(page);
        auto* label = Find<wxStaticText>(page, "OPTIONS_LBL_RESULT");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetLabel(), expected);
        EXPECT_EQ(label->GetForegroundColour(), *wxRED);
        EXPECT_GE(label->GetSize().GetWidth(), label->GetTextExtent(expected).GetWidth()) << "the text is cut";
        if (const char* shot = std::getenv("TAVEL_SHOT")) CaptureWindow(*page, shot);

        panels_modal::ClickCentre(Find<wxButton>(page, "OPTIONS_BTN_GATHER"));
        EXPECT_EQ(label->GetLabel(), expected) << "said once, not once per gather";
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

}  // namespace
