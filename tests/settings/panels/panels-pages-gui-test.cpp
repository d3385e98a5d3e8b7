// Every page of the main dialog, reached through its button as a user
// reaches it: it shows, binds once and lays its controls out inside the
// dialog. With TAVEL_SHOT_DIR set, each page shown is also captured there
// as page-<name>.png (scripts/screenshot-pages.sh).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "main-dialog-support.h"
#include "settings-support.h"
#include "settings/ui/ui-app.h"
#include "settings/model/model-config-file.h"

namespace {

using settings_test::RunModal;
using settings_test::ShowPage;

// "TraysPPSPanel" -> "trays-pps": the page's file name.
std::string PageFileName(const wxString& className) {
    std::string name = className.ToStdString();
    if (name.size() > 5 && name.compare(name.size() - 5, 5, "Panel") == 0) name.resize(name.size() - 5);
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool upper = std::isupper(static_cast<unsigned char>(name[i])) != 0;
        if (upper && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]))) out += '-';
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    }
    return out;
}

TEST(PageFileName, IsTheClassNameWithoutPanelInLowerCaseWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"FinishingPanel", "finishing"},   {"TraysPPSPanel", "trays-pps"}, {"TabSettingsPanel", "tab-settings"},
        {"PostProcessingPanel", "post-processing"}, {"About", "about"},
    };
    for (const auto& c : cases) EXPECT_EQ(PageFileName(c.first), c.second) << c.first;
}

// Captures the dialog's area of the screen into dir/page-<name>.png.
void Capture(const MainDialog& dialog, const std::string& dir, const wxString& className) {
    const wxRect r = dialog.GetScreenRect();
    const std::string file = dir + "/page-" + PageFileName(className) + ".png";
    const std::string command = "import -window root -crop " + std::to_string(r.width) + "x" +
                                std::to_string(r.height) + "+" + std::to_string(r.x) + "+" + std::to_string(r.y) +
                                " +repage " + file;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(Pages, EveryPageShowsThroughItsButtonAndIsBoundInsideTheDialog) {
    PrinterDriverApp& app = wxGetApp();
    GetAppConfig()->DeleteAll();
    app.SetLanguage(0);
    auto* dialog = new MainDialog(&app, nullptr);
    app.SetTopWindow(dialog);
    const char* shots = std::getenv("TAVEL_SHOT_DIR");
    const char* only = std::getenv("TAVEL_SHOT_PAGES");

    const int result = RunModal(
        *dialog,
        [&] {
            for (const PanelTableEntry& row : dialog->PanelTable()) {
                Base4Panels* page = ShowPage(*dialog, row.className);
                ASSERT_TRUE(page) << row.className;
                EXPECT_TRUE(row.bound) << row.className;
                const wxRect client = dialog->GetClientRect();
                const wxRect area(page->GetScreenPosition() - dialog->GetScreenPosition() -
                                      (dialog->ClientToScreen(wxPoint(0, 0)) - dialog->GetScreenPosition()),
                                  page->GetSize());
                EXPECT_TRUE(client.Contains(area)) << row.className << " lies outside the dialog";
                if (!shots) continue;
                if (only && *only && wxString(only).Find(row.className) == wxNOT_FOUND) continue;
                Settle(400);
                Capture(*dialog, shots, row.className);
            }
            dialog->EndModal(wxID_CANCEL);
        },
        120000);
    EXPECT_EQ(result, wxID_CANCEL);
    app.SetTopWindow(nullptr);
    delete dialog;
}

}  // namespace
