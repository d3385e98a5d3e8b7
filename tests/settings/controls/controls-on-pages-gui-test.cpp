// The bound controls on the shipped pages of the real main dialog, driven
// where they are drawn: a click in the middle of a check box's caption, the
// wheel over a spin control's number and over its arrows, and a pick in a
// paper choice's pop-up menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <wx/stattext.h>

#include "panels-page-support.h"
#include "settings/controls/controls-check-box.h"
#include "settings/controls/controls-paper-choices.h"
#include "settings/controls/controls-spin.h"

namespace {

using namespace panels_test;

// The screen point in the middle of a caption's text as drawn (a caption is
// often wider than its text).
wxPoint MiddleOfText(const wxWindow* caption) {
    const wxRect r = caption->GetScreenRect();
    const int text = std::min(caption->GetTextExtent(caption->GetLabel()).x, r.width);
    int left = r.x;
    if (caption->HasFlag(wxALIGN_RIGHT)) left = r.GetRight() + 1 - text;
    if (caption->HasFlag(wxALIGN_CENTRE_HORIZONTAL)) left = r.x + (r.width - text) / 2;
    return wxPoint(left + text / 2, r.y + r.height / 2);
}

// Every check box under window.
void CollectCheckBoxes(wxWindow* window, std::vector<PDVCheckBox*>& boxes) {
    for (wxWindow* child : window->GetChildren()) {
        if (auto* box = dynamic_cast<PDVCheckBox*>(child)) boxes.push_back(box);
        CollectCheckBoxes(child, boxes);
    }
}

// Every unit the pages' rows need, as the options page installs them; the
// printer's combination check settles on what it accepts.
void InstallManyUnits(PrinterDriverApp& app) {
    app.SetInstallablePaperSources(4);
    app.SetInstallableMultiFolder(1);
    app.SetInstallableStapler(1);
    app.SetInstallablePostInserter(1);
    app.SetInstallableBinder(1);
}

using Prepare = void (*)(PrinterDriverApp& app);

// A shipped page of the main dialog, shown through its button over the
// defaults with many units installed and what prepare sets; with
// TAVEL_SHOT_DIR set, the dialog is captured there as shot.
struct ShippedPageTest : UnitsPageTest<Base4Panels> {
    Base4Panels* OpenPage(const char* name, Prepare prepare, const std::string& shot) {
        InstallManyUnits(app);
        SetRecordAsGiven(MetricDefaults());
        if (prepare) prepare(app);
        Base4Panels* shown = settings_test::ShowPage(Dialog(), name);
        EXPECT_TRUE(shown) << name;
        Settle(300);
        if (const char* shots = std::getenv("TAVEL_SHOT_DIR"))
            CaptureWindow(Dialog(), std::string(shots) + "/" + shot + ".png");
        return shown;
    }
};

// ---------------------------------------------------------------------------
// Check box captions.
// ---------------------------------------------------------------------------

struct CaptionCase {
    const char* page;
    // Sets what makes the page's boxes show (the record, not the units).
    Prepare prepare;
    // Captions that must be among those clicked (a layout that lost them
    // would pass unseen otherwise).
    std::vector<const char*> mustClick;
};

void PrintTo(const CaptionCase& c, std::ostream* out) { *out << c.page; }

class CaptionClicks : public ShippedPageTest, public ::testing::WithParamInterface<CaptionCase> {
protected:
    std::map<const PDVCheckBox*, int> clicks;

    void Count(const std::vector<PDVCheckBox*>& boxes) {
        for (PDVCheckBox* box : boxes) {
            if (clicks.count(box)) continue;
            clicks[box] = 0;
            box->wxEvtHandler::Bind(wxEVT_CHECKBOX, [this, box](wxCommandEvent& event) {
                ++clicks[box];
                event.Skip();
            });
        }
    }
    void Reset() {
        for (auto& entry : clicks) entry.second = 0;
    }
};

// A click in the middle of a caption's text toggles that caption's box and
// no other; a second click puts it back; a double click toggles it twice.
TEST_P(CaptionClicks, TheMiddleOfEachCaptionTogglesItsOwnBox) {
    const CaptionCase& c = GetParam();
    Base4Panels* shown = OpenPage(c.page, c.prepare, std::string("captions-") + c.page);
    ASSERT_TRUE(shown);

    std::vector<PDVCheckBox*> boxes;
    CollectCheckBoxes(shown, boxes);
    Count(boxes);
    std::vector<std::string> clicked;
    for (PDVCheckBox* box : boxes) {
        wxWindow* caption = box->GetCompanion();
        if (!caption || !caption->IsShownOnScreen() || !box->IsEnabled()) continue;
        const std::string name = caption->GetName().ToStdString();
        clicked.push_back(name);
        for (int presses : {1, 1, 2}) {
            Reset();
            const bool expected = presses == 1 ? !box->GetValue() : box->GetValue();
            const wxPoint at = MiddleOfText(caption);
            RunCommand("xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) +
                       " click --repeat " + std::to_string(presses) + " --delay 80 1");
            Settle(500);  // the next click must not make a double click
            EXPECT_EQ(box->GetValue(), expected) << name << ", " << presses << " presses";
            for (const auto& [other, count] : clicks)
                EXPECT_EQ(count, other == box ? presses : 0)
                    << name << ", " << presses << " presses: events of " << other->GetName();
        }
    }
    for (const char* name : c.mustClick)
        EXPECT_NE(std::find(clicked.begin(), clicked.end(), name), clicked.end()) << name << " was not clickable";
}

INSTANTIATE_TEST_SUITE_P(
    ShippedPages, CaptionClicks,
    ::testing::Values(
        CaptionCase{"CoverPanel",
                    [](PrinterDriverApp& app) { app.SetFeature<tCDPerfectBindMode>(ePDLPerfectBindMode_1In1); },
                    {"COVER_LBL_PERFECTBINDTRIM", "COVER_LBL_PERFECTBINDDUPLEX"}},
        CaptionCase{"OptionsPanel", nullptr, {"OPTIONS_LBL_STAPLER", "OPTIONS_LBL_BINDER"}},
        CaptionCase{"ScreenPanel", nullptr, {"SCREEN_LBL_USECIECOLOR"}},
        CaptionCase{"LayoutPanel", nullptr, {}},
        CaptionCase{"FinishingPanel", nullptr, {}},
        CaptionCase{"GenericPanel", nullptr, {}},
        CaptionCase{"PaperPanel", nullptr, {}},
        CaptionCase{"ShiftingPanel", nullptr, {}},
        CaptionCase{"WorkflowPanel", nullptr, {}},
        CaptionCase{"PostProcessingPanel", nullptr, {}},
        CaptionCase{"TabSettingsPanel", nullptr, {}}),
    [](const ::testing::TestParamInfo<CaptionCase>& row) { return std::string(row.param.page); });

// ---------------------------------------------------------------------------
// The wheel over a spin control.
// ---------------------------------------------------------------------------

struct WheelCase {
    const char* page;
    const char* spin;
    Prepare prepare;
    // The record's value of the spin control's field.
    int (*stored)(const PDCoreData& record);
};

void PrintTo(const WheelCase& c, std::ostream* out) { *out << c.spin; }

// Where the pointer rests: over the number's digits (drawn at the right of
// the text field) or over the arrows.
enum class Over { kNumber, kArrows };

wxPoint PointOver(PDVSpinCtrl* spin, Over over) {
    if (over == Over::kArrows) {
        const wxRect r = spin->GetButton()->GetScreenRect();
        return wxPoint(r.x + r.width / 2, r.y + r.height / 4);
    }
    wxTextCtrl* text = spin->GetText();
    const wxRect r = text->GetScreenRect();
    const int digits = text->GetTextExtent(text->GetValue()).x;
    return wxPoint(std::max(r.x + 1, r.GetRight() - 8 - digits / 2), r.y + r.height / 2);
}

class WheelTurns : public ShippedPageTest, public ::testing::WithParamInterface<WheelCase> {};

// Two notches up over the number step the value up twice, as over the
// arrows, and reach the record; two down step it back.
TEST_P(WheelTurns, StepOverTheNumberAsOverTheArrows) {
    const WheelCase& c = GetParam();
    Base4Panels* shown = OpenPage(c.page, c.prepare, std::string("wheel-") + c.page);
    ASSERT_TRUE(shown);
    auto* spin = Find<PDVSpinCtrl>(shown, c.spin);
    ASSERT_TRUE(spin);
    ASSERT_TRUE(spin->IsShownOnScreen() && spin->IsEnabled()) << c.spin;

    for (Over over : {Over::kNumber, Over::kArrows}) {
        const char* where = over == Over::kNumber ? "over the number" : "over the arrows";
        const int start = spin->GetValue();
        const wxPoint at = PointOver(spin, over);
        const std::string move = "xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y);
        RunCommand(move + " click --repeat 2 --delay 120 4");
        Settle(300);
        EXPECT_EQ(spin->GetValue(), start + 2) << where;
        EXPECT_EQ(c.stored(record), start + 2) << where;
        EXPECT_EQ(spin->GetText()->GetValue(), wxString::Format("%d", start + 2)) << where;
        RunCommand(move + " click --repeat 2 --delay 120 5");
        Settle(300);
        EXPECT_EQ(spin->GetValue(), start) << where;
        EXPECT_EQ(c.stored(record), start) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ShippedPages, WheelTurns,
    ::testing::Values(
        WheelCase{"LayoutPanel", "LAYOUT_SPIN_ZOOM", nullptr, [](const PDCoreData& r) { return int(r.Zoom.Get()); }},
        WheelCase{"CoverPanel", "COVER_SPIN_PIFRONTSHEETS",
                  [](PrinterDriverApp& app) {
                      app.SetFeature<tCDPIFrontCoverTray>(ePDLPIFrontCoverTray_PITray1);
                      app.SetFeature<tCDPIFrontSheets>(3);
                  },
                  [](const PDCoreData& r) { return int(r.PIFrontSheets.Get()); }}),
    [](const ::testing::TestParamInfo<WheelCase>& row) { return std::string(row.param.spin); });

using GreyedSpin = ShippedPageTest;

// A greyed spin control (the page interval without imposition) keeps its
// value under the wheel, over its number as over its arrows.
TEST_F(GreyedSpin, TheWheelLeavesItAlone) {
    Base4Panels* shown = OpenPage("LayoutPanel", nullptr, "wheel-greyed");
    ASSERT_TRUE(shown);
    auto* spin = Find<PDVSpinCtrl>(shown, "LAYOUT_SPIN_GUTTER");
    ASSERT_TRUE(spin);
    ASSERT_TRUE(spin->IsShownOnScreen());
    ASSERT_FALSE(spin->IsEnabled());
    const PDCoreData before = record;
    const int value = spin->GetValue();
    for (Over over : {Over::kNumber, Over::kArrows}) {
        const wxPoint at = PointOver(spin, over);
        RunCommand("xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) +
                   " click --repeat 2 --delay 120 4");
        Settle(300);
        EXPECT_EQ(spin->GetValue(), value) << (over == Over::kNumber ? "over the number" : "over the arrows");
    }
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
}

// ---------------------------------------------------------------------------
// Unavailable target papers.
// ---------------------------------------------------------------------------

using TargetPaperPicks = ShippedPageTest;

// Every paper the rules refuse, picked in the target choice's own pop-up
// menu with the keyboard, goes back to the record's paper, and the record
// stays as it was.
TEST_F(TargetPaperPicks, AnUnavailablePaperSnapsBackAndTheRecordKeepsItsTarget) {
    Base4Panels* shown = OpenPage("LayoutPanel", nullptr, "target-paper");
    ASSERT_TRUE(shown);
    auto* target = Find<PDVTargetPaperSizeChoice>(shown, "LAYOUT_CH_TARGETPAPERSIZE");
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->IsEnabled());

    std::vector<int> unavailable;
    for (unsigned i = 0; i < target->GetCount(); ++i)
        if (target->IsValueDisabled(target->ItemData(static_cast<int>(i))->value)) unavailable.push_back(int(i));
    const int a3Wide = target->FindString(UnavailableItemText("A3 Wide"));
    ASSERT_NE(std::find(unavailable.begin(), unavailable.end(), a3Wide), unavailable.end())
        << "A3 Wide is offered as unavailable";

    int picks = 0;
    const auto count = [&picks](wxCommandEvent& event) {
        ++picks;
        event.Skip();
    };
    target->wxEvtHandler::Bind(wxEVT_CHOICE, count);
    for (int item : unavailable) {
        picks = 0;
        const wxString picked = target->GetString(static_cast<unsigned>(item));
        const int shownBefore = target->GetSelection();
        const PDCoreData before = record;
        panels_test::ClickAt(target, wxPoint(target->GetClientSize().x / 2, target->GetClientSize().y / 2));
        std::string keys = "Home";
        for (int down = 0; down < item; ++down) keys += " Down";
        PressKeys(keys + " Return");
        Settle(300);
        EXPECT_EQ(picks, 1) << picked << " was picked in the menu";
        EXPECT_EQ(target->GetSelection(), shownBefore) << picked << " snaps back";
        EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0) << picked << " left the record as it was";
        EXPECT_TRUE(target->IsValueDisabled(target->ItemData(item)->value)) << picked;
    }
    target->wxEvtHandler::Unbind(wxEVT_CHOICE, count);
}

}  // namespace
