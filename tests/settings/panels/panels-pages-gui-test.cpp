// Every page of the main dialog, reached through its button as a user
// reaches it: it shows, binds once and lays its controls out inside the
// dialog. With TAVEL_SHOT_DIR set, each page shown is also captured there
// as page-<name>.png (scripts/screenshot-pages.sh).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>

#include "main-dialog-support.h"
#include "settings-support.h"
#include "settings/controls/controls-containers.h"
#include "settings/model/model-config-file.h"
#include "settings/app/app-startup.h"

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

wxColour ScreenColourAt(const wxImage& screen, const wxPoint& at) {
    return wxColour(screen.GetRed(at.x, at.y), screen.GetGreen(at.x, at.y), screen.GetBlue(at.x, at.y));
}

// The tab settings page is made when first shown, inside the dialog already
// on screen: its notebook's pages must still sit on the notebook's own
// background, the one of a notebook made before its window is shown.
TEST(Pages, TabSettingsNotebookPagesSitOnTheNotebooksBackground) {
    auto* reference = new wxFrame(nullptr, wxID_ANY, "reference", wxPoint(0, 0), wxSize(220, 140));
    auto* book = new PDVNotebook;
    book->Create(reference, wxID_ANY);
    book->AddPage(new wxPanel(book), "Tab");
    reference->Show();

    PrinterDriverApp& app = wxGetApp();
    GetAppConfig()->DeleteAll();
    auto* dialog = new MainDialog(&app, nullptr);
    wxColour expected, page;
    RunModal(*dialog, [&] {
        Base4Panels* shown = ShowPage(*dialog, "TabSettingsPanel");
        ASSERT_TRUE(shown);
        auto* notebook = dynamic_cast<wxNotebook*>(shown->FindWindow("TABSETTINGS_NTB_TABSETTING"));
        ASSERT_TRUE(notebook && notebook->GetPageCount() > 0);
        Settle(400);
        const wxImage screen = ScreenPixels();
        ASSERT_TRUE(screen.IsOk());
        const wxRect area = notebook->GetPage(0)->GetScreenRect();  // empty in its lower left corner
        page = ScreenColourAt(screen, wxPoint(area.x + 6, area.GetBottom() - 6));
        const wxRect plain = book->GetPage(0)->GetScreenRect();
        expected = ScreenColourAt(screen, plain.GetPosition() + plain.GetSize() / 2);
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(page.GetAsString(wxC2S_CSS_SYNTAX).ToStdString(), expected.GetAsString(wxC2S_CSS_SYNTAX).ToStdString());
    delete dialog;
    reference->Destroy();
}

}  // namespace
