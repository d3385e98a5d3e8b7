// The bound controls on the shipped pages of the real main dialog, driven
// where they are drawn: a click in the middle of a check box's caption, the
// wheel over a spin control's number and over its arrows, and a pick in a
// paper choice's pop-up menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// ---------------------------------------------------------------------------
// Check box captions.
// ---------------------------------------------------------------------------

struct CaptionCase {
    const char* page;
    // Sets what makes the page's boxes show (the record, not the units).
    void (*prepare)(PrinterDriverApp& app);
    // Captions that must be among those clicked (a layout that lost them
    // would pass unseen otherwise).
    std::vector<const char*> mustClick;
};

void PrintTo(const CaptionCase& c, std::ostream* out) { *out << c.page; }

class CaptionClicks : public UnitsPageTest<Base4Panels>, public ::testing::WithParamInterface<CaptionCase> {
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
// no other; a second click puts it back.
TEST_P(CaptionClicks, TheMiddleOfEachCaptionTogglesItsOwnBox) {
    const CaptionCase& c = GetParam();
    InstallManyUnits(app);
    SetRecordAsGiven(MetricDefaults());
    if (c.prepare) c.prepare(app);
    Base4Panels* shown = settings_test::ShowPage(Dialog(), c.page);
    ASSERT_TRUE(shown) << c.page;
    Settle(300);
    if (const char* shots = std::getenv("TAVEL_SHOT_DIR"))
        CaptureWindow(Dialog(), std::string(shots) + "/captions-" + c.page + ".png");

    std::vector<PDVCheckBox*> boxes;
    CollectCheckBoxes(shown, boxes);
    Count(boxes);
    std::vector<std::string> clicked;
    for (PDVCheckBox* box : boxes) {
        wxWindow* caption = box->GetCompanion();
        if (!caption || !caption->IsShownOnScreen() || !box->IsEnabled()) continue;
        const std::string name = caption->GetName().ToStdString();
        clicked.push_back(name);
        const bool before = box->GetValue();
        for (bool expected : {!before, before}) {
            Reset();
            const wxPoint at = MiddleOfText(caption);
            RunCommand("xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1");
            Settle(500);  // the next click must not make a double click
            EXPECT_EQ(box->GetValue(), expected) << name;
            for (const auto& [other, count] : clicks)
                EXPECT_EQ(count, other == box ? 1 : 0) << name << " clicked, events of " << other->GetName();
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
    void (*prepare)(PrinterDriverApp& app);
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

class WheelTurns : public UnitsPageTest<Base4Panels>, public ::testing::WithParamInterface<WheelCase> {};

// Two notches up over the number step the value up twice, as over the
// arrows, and reach the record; two down step it back.
TEST_P(WheelTurns, StepOverTheNumberAsOverTheArrows) {
    const WheelCase& c = GetParam();
    InstallManyUnits(app);
    SetRecordAsGiven(MetricDefaults());
    if (c.prepare) c.prepare(app);
    Base4Panels* shown = settings_test::ShowPage(Dialog(), c.page);
    ASSERT_TRUE(shown) << c.page;
    auto* spin = Find<PDVSpinCtrl>(shown, c.spin);
    ASSERT_TRUE(spin);
    ASSERT_TRUE(spin->IsShownOnScreen() && spin->IsEnabled()) << c.spin;
    Settle(300);
    if (const char* shots = std::getenv("TAVEL_SHOT_DIR"))
        CaptureWindow(Dialog(), std::string(shots) + "/wheel-" + c.page + ".png");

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

}  // namespace
