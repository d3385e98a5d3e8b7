// The list window under a real display: clicks and keys from the X server,
// the in-place editors with their event order, vetoes and the update lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-list-ctrl.h"
#include "settings/controls/controls-text.h"
#include "list-menu-support.h"
#include "wx-test-support.h"

namespace {

// Counts what reaches the real window past the update lock.
class CountingList : public PDVListCtrlEx {
public:
    using PDVListCtrlEx::PDVListCtrlEx;
    // The tests set these counters back to zero just before the step they measure. Every override
    // counts first and then calls the base, so the list behaves as it would without them.
    int verticalBars = 0;
    int refreshes = 0;
    int measurements = 0;

protected:
    // A text whose size the list remembers does not come through here, which is how the tests tell
    // a remembered size from a new measurement.
    wxSize MeasureText(wxDC& dc, const wxString& text) override {
        ++measurements;
        return PDVListCtrlEx::MeasureText(dc, text);
    }
    void ApplyScrollbar(int orientation, int position, int thumb, int range, bool refresh) override {
        // The horizontal bar is passed on uncounted, so the expected numbers hold for the vertical
        // bar alone.
        if (orientation == wxVERTICAL) ++verticalBars;
        PDVListCtrlEx::ApplyScrollbar(orientation, position, thumb, range, refresh);
    }
    void ApplyRefresh(bool erase, const wxRect* rect) override {
        ++refreshes;
        PDVListCtrlEx::ApplyRefresh(erase, rect);
    }
};

// The command has ended when system returns, but its input still has to reach the list, hence the
// wait. A failed ASSERT leaves only this helper; the calling test goes on.
void RunCommand(const std::string& command) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Settle(250);
}

// The values index the table of key names in ClickAt, so both must keep the same order.
enum Modifier { kNone, kCtrl, kShift, kCtrlShift };

// A real click (or several) at a point of the list, with modifier keys held.
void ClickAt(wxWindow* window, const wxPoint& point, Modifier modifier = kNone, int repeat = 1) {
    // The tool moves the real pointer, which needs screen coordinates, while tests give points
    // within the list.
    const wxPoint screen = window->ClientToScreen(point);
    const char* keys[] = {"", "ctrl", "shift", "ctrl+shift"};
    // One command holds the key for the whole click, for example "xdotool mousemove 90 120 keydown
    // ctrl click --repeat 1 --delay 80 1 keyup ctrl". The last number of the click is the left
    // button, and 80 milliseconds between repeats make two clicks a double click.
    std::string command = "xdotool mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y);
    if (modifier != kNone) command += std::string(" keydown ") + keys[modifier];
    command += " click --repeat " + std::to_string(repeat) + " --delay 80 1";
    if (modifier != kNone) command += std::string(" keyup ") + keys[modifier];
    RunCommand(command);
    // Past the double-click time, so that the next click stands alone.
    Settle(450);
}

// The names are those of X keys, with "Next" for Page Down, and modifiers are joined by a plus
// sign.
void PressKey(const std::string& key) { RunCommand("xdotool key " + key); }

// The numbers are the positions at which SetUp appends the columns.
enum Column { kName = 0, kTray = 1, kOn = 2 };

// Every test starts with 30 rows and three columns in a shown dialog. The edit and check handlers
// write one line per event into a log, which tests compare whole, so a missing, additional or
// misplaced event fails them.
struct ListWindowFixture : ::testing::Test {
    wxDialog* dialog = nullptr;
    CountingList* list = nullptr;
    std::vector<std::string> events;  // in the order they came
    int selectionEvents = 0;
    // Read while the begin event runs, so a test can change it between two edits.
    bool vetoText = false;
    // This and the committed text are copied during the event, because the editor may be gone when
    // the test looks.
    wxRect textEditorRect;
    std::string committedText;

    void SetUp() override {
        // The popup function is shared by all lists. It is cleared before and after each test,
        // since a test's own function may refer to its local variables.
        PDVListCtrlEx::SetPopupFunction(nullptr);
        dialog = new wxDialog(nullptr, wxID_ANY, "list", wxPoint(40, 40), wxSize(460, 360));
        list = new CountingList(dialog, wxID_ANY, wxPoint(0, 0), wxSize(440, 320));
        list->AppendColumn("Name", 0, 150);
        list->AppendColumn("Tray", 0, 120);
        list->AppendColumn("On", 1, 60);
        list->SetColumnCellType(kName, kListCellText);
        list->SetColumnCellType(kTray, kListCellChoice);
        list->SetColumnCellType(kOn, kListCellCheck);
        for (int i = 0; i < 30; ++i) {
            const int row = list->AppendTextRow(wxString::Format("row %02d", i));
            list->SetCellText(row, kTray, "Tray 1");
        }
        // The handlers are connected after the rows are filled, so the log starts empty.
        Connect();
        dialog->Show();
        Settle(400);
    }
    void TearDown() override {
        PDVListCtrlEx::SetPopupFunction(nullptr);
        // Null when the test has destroyed the dialog itself. The list is a child and goes with
        // it.
        if (dialog) dialog->Destroy();
        Settle(100);
    }

    // Like the pages' handlers, each lets the event go on.
    void Record(const wxEventTypeTag<PDVListCtrlExEvent>& type, const char* name) {
        // The lambda keeps the name as a pointer, so callers must pass text that outlives the
        // list, as the literals in Connect do.
        list->Bind(type, [this, name](PDVListCtrlExEvent& e) {
            // Called first, so that the event goes on even if the ASSERT below leaves the handler
            // early.
            e.Skip();
            // An entry reads "choice-begin 3,1": the name, then row and column.
            events.push_back(std::string(name) + " " + std::to_string(e.GetRow()) + "," +
                             std::to_string(e.GetColumn()));
            if (e.GetEventType() == wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_BEGIN) {
                // The editor is the settings' own choice: items carry values.
                auto* choice = dynamic_cast<PDVChoice*>(e.GetChoice());
                ASSERT_TRUE(choice);
                // The items have to be there when the handler returns, as the menu is made from
                // them next. Index 0 is "Tray 1" with value 1, so "picked 2" in the log means
                // "Tray 3".
                for (int tray = 1; tray <= 3; ++tray)
                    choice->AppendItem(wxString::Format("Tray %d", tray), CreatePDVChoiceItemData(tray, static_cast<const char*>(nullptr), nullptr));
                choice->SetSelection(0);
            }
            if (e.GetEventType() == wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_DONE)
                events.back() += " picked " + std::to_string(e.GetChoice()->GetSelection());
            if (e.GetEventType() == wxEVT_PDVLISTCTRLEX_TEXT_EDIT_BEGIN) {
                EXPECT_TRUE(dynamic_cast<PDVTextCtrl*>(e.GetTextCtrl())) << "the settings' own text field";
                textEditorRect = e.GetTextCtrl()->GetRect();
                if (vetoText) e.Veto();
            }
            if (e.GetEventType() == wxEVT_PDVLISTCTRLEX_TEXT_EDIT_DONE)
                committedText = std::string(e.GetTextCtrl()->GetValue().utf8_str());
        });
    }
    void Connect() {
        // Counted apart from the log, since otherwise each click that selects a row would add an
        // entry to the edit sequences.
        list->Bind(wxEVT_PDVLISTCTRLEX_SELECTION_CHANGED, [this](wxCommandEvent& e) {
            e.Skip();
            ++selectionEvents;
        });
        Record(wxEVT_PDVLISTCTRLEX_CHECK_TOGGLED, "check");
        Record(wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_BEGIN, "choice-begin");
        Record(wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_DONE, "choice-done");
        Record(wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_CANCEL, "choice-cancel");
        Record(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_BEGIN, "text-begin");
        Record(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_CANCEL, "text-cancel");
        Record(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_DONE, "text-done");
    }

    wxPoint CellCentre(int row, int column) {
        wxRect rect;
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // A row scrolled out of view must be brought in before it is clicked.
        EXPECT_TRUE(list->GetCellRect(row, column, rect)) << row << "," << column;
        return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    std::vector<int> Selected() {
        std::vector<int> rows;
        list->GetSelectedRows(rows);
        // Sorted so that comparisons do not depend on the order in which the list reports its
        // rows.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    void Flush() {
        // Idle processing is when the toolkit deletes windows that were queued for destruction,
        // such as a finished editor.
        wxTheApp->ProcessIdle();
        Settle(50);
    }
};

TEST(ListWindow, CreatableByNameForTheLayouts) {
    const wxClassInfo* info = wxClassInfo::FindClass("PDVListCtrlEx");
    // The layout loader creates windows from a class name, which needs a class that is registered
    // and can be made without arguments.
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->IsDynamic());
}

TEST_F(ListWindowFixture, ClicksWithModifiersSelectAsTheUserExpects) {
    ClickAt(list, CellCentre(2, kName));
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
    ClickAt(list, CellCentre(4, kName), kCtrl);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 4}));
    ClickAt(list, CellCentre(6, kName), kShift);
    EXPECT_EQ(Selected(), (std::vector<int>{4, 5, 6})) << "the range from the anchor, others cleared";
    // The anchor is still row 4 from the control click: the range 1 to 4 is added to the selected
    // 4, 5 and 6.
    ClickAt(list, CellCentre(1, kName), kCtrlShift);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(list->GetCurrentRow(), 1);
    // Shift without the command key reports the clearing and the range.
    EXPECT_EQ(selectionEvents, 5);

    // Right of the last column, without modifiers: nothing selected.
    ClickAt(list, wxPoint(400, CellCentre(3, kName).y));
    // The columns end at 150 + 120 + 60 = 330, so x = 400 hits the height of row 3 but no cell,
    // and the old selection is cleared.
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(selectionEvents, 6);
}

TEST_F(ListWindowFixture, KeysMoveTheCurrentRowAndSelect) {
    ClickAt(list, CellCentre(0, kName));
    PressKey("Down");
    EXPECT_EQ(Selected(), (std::vector<int>{1}));
    PressKey("ctrl+Down");
    EXPECT_EQ(list->GetCurrentRow(), 2);
    EXPECT_EQ(Selected(), (std::vector<int>{1})) << "the command key moves only the focus";
    // The current row is 2 while row 1 is still selected, so space adds the row the focus was
    // moved to.
    PressKey("space");
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2})) << "space adds without clearing";

    // Page Down: first to the last visible row, then a page further.
    const int lastVisible = list->GetLastVisibleRow();
    // The last visible row was read before the key, because the second Page Down scrolls. If rows
    // 0 to 12 fit, the first press goes to 12, and the second puts 13 at the top and the current
    // row at the new bottom.
    PressKey("Next");
    EXPECT_EQ(list->GetCurrentRow(), lastVisible);
    EXPECT_EQ(list->GetFirstVisibleRow(), 0);
    PressKey("Next");
    EXPECT_EQ(list->GetFirstVisibleRow(), lastVisible + 1);
    EXPECT_EQ(list->GetCurrentRow(), list->GetLastVisibleRow());
    EXPECT_EQ(Selected(), (std::vector<int>{list->GetCurrentRow()}));
    PressKey("Home");
    EXPECT_EQ(list->GetFirstVisibleRow(), 0);
    EXPECT_EQ(Selected(), (std::vector<int>{0}));
}

TEST_F(ListWindowFixture, HeaderClicksSortToggleAndClear) {
    // A height within the header. Across, x = 60 falls in the name column (0 to 149) and x = 200
    // in the tray column (150 to 269).
    const int headerY = 8;
    ClickAt(list, wxPoint(60, headerY));
    EXPECT_EQ(list->Model().GetSortColumn(), kName);
    EXPECT_FALSE(list->Model().IsSortDescending());
    ClickAt(list, wxPoint(60, headerY));
    EXPECT_TRUE(list->Model().IsSortDescending()) << "the sort column again turns round";
    EXPECT_EQ(list->GetCellText(0, kName), "row 29");
    ClickAt(list, wxPoint(200, headerY));
    EXPECT_EQ(list->Model().GetSortColumn(), kTray);
    EXPECT_TRUE(list->Model().IsSortDescending()) << "another column keeps the direction";
    ClickAt(list, wxPoint(200, headerY), kCtrl);
    EXPECT_EQ(list->Model().GetSortColumn(), -1);
    // All tray texts are equal, so sorting by that column moved nothing, and "row 29" is still
    // first from the descending sort by name.
    EXPECT_EQ(list->GetCellText(0, kName), "row 29") << "clearing the sort does not reorder";
}

// Counts the header buttons the toolkit is asked to draw, and how often it
// is asked for their height.
class HeaderCountingRenderer : public wxDelegateRendererNative {
public:
    int headerButtons = 0;
    int heightQueries = 0;
    // The list asks for this height when it works out its layout, so the number of calls shows how
    // often it does so.
    int GetHeaderButtonHeight(wxWindow* win) override {
        ++heightQueries;
        return wxDelegateRendererNative::GetHeaderButtonHeight(win);
    }
    // Called once for each button drawn, including the empty space right of the columns. A header
    // copied from an earlier drawing does not come through here.
    int DrawHeaderButton(wxWindow* win, wxDC& dc, const wxRect& rect, int flags, wxHeaderSortIconType sortArrow,
                         wxHeaderButtonParams* params) override {
        ++headerButtons;
        return wxDelegateRendererNative::DrawHeaderButton(win, dc, rect, flags, sortArrow, params);
    }
};

TEST_F(ListWindowFixture, TheHeaderButtonsAreDrawnAgainOnlyWhenWhatTheyShowChanged) {
    // The toolkit's header buttons were most of a list's paint: drawn anew
    // on every paint, they made the paper page's switch longer than a frame.
    HeaderCountingRenderer counting;
    // Set returns the renderer used before. It must be put back before the test ends, because the
    // toolkit keeps a pointer to this local object.
    wxRendererNative* const native = wxRendererNative::Set(&counting);
    // Refresh only marks the window and Update paints it at once, so the counters are complete
    // when the lambda returns.
    auto repaint = [this] {
        list->Refresh();
        list->Update();
        Settle(50);
    };
    repaint();
    // The repaint above may still have had to draw the header, so counting starts after it.
    counting.headerButtons = 0;
    for (int i = 0; i < 3; ++i) repaint();
    EXPECT_EQ(counting.headerButtons, 0) << "drawn again with nothing changed";

    list->SetColumnWidth(kTray, 140);
    repaint();
    EXPECT_EQ(counting.headerButtons, 4) << "three columns and the space right of them, drawn once";
    counting.headerButtons = 0;
    // Sorting by name puts an arrow on one column, yet all four parts are drawn again: the header
    // is kept and renewed as a whole.
    list->Sort(kName, true);
    repaint();
    EXPECT_EQ(counting.headerButtons, 4) << "the sort arrow moved";
    wxRendererNative::Set(native);
}

TEST_F(ListWindowFixture, ARepaintMeasuresTextOnlyWhenTheTextTheFontOrTheWidthChanged) {
    // Fitting every cell and title with "…" measured each text anew on
    // every paint, several times over for a text that had to be cut.
    list->SetColumnWidth(kName, 40);  // "row 00" is cut
    auto repaint = [this] {
        list->Refresh();
        list->Update();
        Settle(50);
    };
    // Sets the counter back, paints once and returns what that one paint measured.
    auto measuredOnRepaint = [&] {
        list->measurements = 0;
        repaint();
        return list->measurements;
    };
    // Takes up the measuring caused by the narrower column, so that the first check starts from
    // remembered sizes.
    repaint();
    EXPECT_EQ(measuredOnRepaint(), 0) << "nothing changed";
    EXPECT_EQ(measuredOnRepaint(), 0) << "nothing changed, again";

    // Each change below follows the same pattern: the first paint has to measure, the second must
    // not, which shows that the new result was remembered too.
    list->SetCellText(1, kName, "renamed");
    EXPECT_GT(measuredOnRepaint(), 0) << "a new text";
    EXPECT_EQ(measuredOnRepaint(), 0);

    list->SetColumnWidth(kName, 60);
    EXPECT_GT(measuredOnRepaint(), 0) << "a new column width";
    EXPECT_EQ(measuredOnRepaint(), 0);

    // The list gets a changed copy of its font, two points larger, so no size measured with the
    // old font may be used again.
    wxFont bigger = list->GetFont();
    bigger.SetPointSize(bigger.GetPointSize() + 2);
    list->SetFont(bigger);
    EXPECT_GT(measuredOnRepaint(), 0) << "a new font";
    EXPECT_EQ(measuredOnRepaint(), 0);
}

// The list draws a measured text where the toolkit's label drawing puts it:
// the same pixels, without measuring it again.
TEST(ListText, DrawnAtTheOriginOfTheToolkitsLabel) {
    struct Case {
        const char* text;
        wxRect rect;
    };
    // The rectangles start at different offsets to show that the origin counts. The last one is
    // only 20 pixels wide, so centring and right alignment have to work with negative free space.
    const Case cases[] = {
        {"A4", wxRect(3, 2, 60, 21)},
        {"Letter (8.5 x 11 in)", wxRect(4, 5, 131, 24)},
        {"\xE6\x99\xAE\xE9\x80\x9A\xE7\xB4\x99", wxRect(0, 0, 75, 19)},
        {"wider than the cell", wxRect(2, 1, 20, 18)},
    };
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    for (const Case& c : cases) {
        // 0 is left, 1 centred and 2 right, the numbers TextOriginInRect takes. They are turned
        // into the toolkit's flags for the label, and the vertical position is centred in every
        // case.
        for (int alignment : {0, 1, 2}) {
            const wxString text = wxString::FromUTF8(c.text);
            auto draw = [&](bool asLabel) {
                // 150 by 32 pixels hold each rectangle; the largest reaches 4 + 131 = 135 across
                // and 5 + 24 = 29 down. Both ways of drawing start from the same white bitmap.
                wxBitmap bitmap(150, 32, 24);
                wxMemoryDC dc(bitmap);
                dc.SetBackground(*wxWHITE_BRUSH);
                dc.Clear();
                dc.SetFont(font);
                const int flags = (alignment == 1 ? wxALIGN_CENTRE_HORIZONTAL : alignment == 2 ? wxALIGN_RIGHT : 0) |
                                  wxALIGN_CENTRE_VERTICAL;
                if (asLabel) {
                    dc.DrawLabel(text, c.rect, flags);
                } else {
                    const wxSize size = dc.GetTextExtent(text);
                    const PDVListPoint at = TextOriginInRect(
                        PDVListRect{c.rect.x, c.rect.y, c.rect.width, c.rect.height}, size.x, size.y, alignment);
                    dc.DrawText(text, at.x, at.y);
                }
                // The bitmap is released from the DC before its pixels are read.
                dc.SelectObject(wxNullBitmap);
                return bitmap.ConvertToImage();
            };
            const wxImage label = draw(true);
            const wxImage ours = draw(false);
            // An image keeps three bytes per pixel, here 150 * 32 * 3 = 14400, and one differing
            // byte fails the case.
            const std::size_t bytes = static_cast<std::size_t>(label.GetWidth()) * label.GetHeight() * 3;
            EXPECT_TRUE(std::equal(label.GetData(), label.GetData() + bytes, ours.GetData()))
                << c.text << " aligned " << alignment;
        }
    }
}

TEST_F(ListWindowFixture, ASizeEventWithTheSizeUnchangedSetsNoBarsAndDrawsNothingAgain) {
    // A page's layout sends every window it places a size event, also when
    // its size stays; the list set both bars and drew itself again for each.
    Settle();
    list->verticalBars = list->refreshes = 0;
    const wxRect rect = list->GetRect();
    // The force flag sends a size event even though the rectangle is the list's own; without it
    // the toolkit could drop the call and the test would prove nothing.
    list->SetSize(rect.x, rect.y, rect.width, rect.height, wxSIZE_ALLOW_MINUS_ONE | wxSIZE_FORCE_EVENT);
    EXPECT_EQ(list->verticalBars, 0);
    EXPECT_EQ(list->refreshes, 0);

    // 40 pixels less height shows fewer rows, so this time the bar has to be set and the list
    // drawn again.
    list->SetSize(rect.x, rect.y, rect.width, rect.height - 40, wxSIZE_ALLOW_MINUS_ONE | wxSIZE_FORCE_EVENT);
    Settle(50);
    EXPECT_GE(list->verticalBars, 1) << "fewer rows shown";
    EXPECT_GE(list->refreshes, 1);
    const int lastVisible = list->GetLastVisibleRow();
    // The thumb is as long as the number of visible rows: first row 0 and last row 9 would give
    // 10.
    EXPECT_EQ(list->GetScrollThumb(wxVERTICAL), lastVisible - list->GetFirstVisibleRow() + 1);
}

TEST_F(ListWindowFixture, APaintTakesTheListsMetricsOnce) {
    // Every row and every cell asked the toolkit again for the header's
    // height and the font's, for each paint.
    HeaderCountingRenderer counting;
    wxRendererNative* const native = wxRendererNative::Set(&counting);
    int paints = 0;
    // A handler bound at run time comes before the class's own, so Skip is needed for the list to
    // paint at all.
    list->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    list->Refresh();
    list->Update();
    // The first paint is left out, so the count covers a single paint of an unchanged list.
    counting.heightQueries = paints = 0;
    list->Refresh();
    list->Update();
    wxRendererNative::Set(native);
    // Checked first, as one height query says something only if there was exactly one paint. The
    // renderer was put back above because a failed ASSERT leaves the test here.
    ASSERT_EQ(paints, 1);
    EXPECT_EQ(counting.heightQueries, 1);
}

TEST_F(ListWindowFixture, ChoiceCellOpensOnTheSecondClickAndReportsPickOrDismiss) {
    int offered = -2;
    // Takes the place of the menu and returns the index picked, or -1 for a dismissal. It is
    // called after the begin event, so it already sees the three items added there.
    PDVListCtrlEx::SetPopupFunction([&](wxWindow&, const wxChoice& choice, const wxPoint&) {
        offered = static_cast<int>(choice.GetCount());
        return 2;
    });
    ClickAt(list, CellCentre(3, kTray));
    EXPECT_TRUE(events.empty()) << "the first click only selects the row";
    EXPECT_EQ(Selected(), (std::vector<int>{3}));
    ClickAt(list, CellCentre(3, kTray));
    EXPECT_EQ(offered, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"choice-begin 3,1", "choice-done 3,1 picked 2"}));
    EXPECT_FALSE(list->IsEditing());

    events.clear();
    PDVListCtrlEx::SetPopupFunction([](wxWindow&, const wxChoice&, const wxPoint&) { return -1; });
    // One click is enough now, because row 3 is still selected from the edit before.
    ClickAt(list, CellCentre(3, kTray));
    EXPECT_EQ(events, (std::vector<std::string>{"choice-begin 3,1", "choice-cancel 3,1"}));
    // The editor is not deleted during its own event but later, so idle work has to run before the
    // list is searched for it.
    Flush();
    EXPECT_FALSE(list->FindWindow("choice")) << "the editor went after the event";
}

// The toolkit's own menu, answered with real keys, opened each way the list
// opens one. A page that takes the pick selects the row it changed, from
// within the done event; the list must go on taking clicks afterwards.
TEST_F(ListWindowFixture, TheRealMenuTakesAPickOrADismissWhereverItOpens) {
    list->Bind(wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_DONE, [this](PDVListCtrlExEvent& e) {
        e.Skip();
        // The new-row line reports row 30 when there are 30 rows, one past the last, so the
        // smaller value 29 is selected instead.
        list->SelectRow(std::min(e.GetRow(), list->GetRowCount() - 1), kListSelect, true);
    });
    list->SetNewRowMode(kListNewRowChoiceDoubleClick, "add a row");
    // The new-row line takes the index after the last row, here 30.
    const int newRow = list->GetRowCount();
    struct Case {
        const char* what;
        int row;
        int clicks;  // on the row; a choice cell opens on a click of its selected row
        const char* keys;
        std::vector<std::string> events;
    };
    // The menu opens with no item highlighted: the first Down goes to item 0, so two of them pick
    // index 1 and three pick index 2.
    const Case cases[] = {
        {"a choice cell, the second item", 3, 1, "Down Down Return", {"choice-begin 3,1", "choice-done 3,1 picked 1"}},
        {"a choice cell, dismissed", 3, 1, "Escape", {"choice-begin 3,1", "choice-cancel 3,1"}},
        {"the new-row line, the third item", newRow, 2, "Down Down Down Return",
         {"choice-begin 30,0", "choice-done 30,0 picked 2"}},
        {"the new-row line, dismissed", newRow, 2, "Escape", {"choice-begin 30,0", "choice-cancel 30,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->EnsureVisible(c.row);
        // Selects the row first, so that the click counted below is the one that opens the choice.
        // The log is cleared only after it.
        if (c.clicks == 1) ClickAt(list, CellCentre(c.row, kTray));
        events.clear();
        // Made before the click, because the menu comes up and has to be answered while ClickAt is
        // still running.
        const RealMenuPick pick(*list, c.keys);
        ClickAt(list, c.clicks == 1 ? CellCentre(c.row, kTray) : CellCentre(c.row, kName), kNone, c.clicks);
        EXPECT_TRUE(pick.Sent()) << "a menu came up";
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(list->IsEditing());

        // The list goes on: a click on another row selects it.
        list->EnsureVisible(5);
        ClickAt(list, CellCentre(5, kName));
        // Moving the selection to row 5 also resets the start for the next case, whose own row is
        // then not selected.
        EXPECT_EQ(Selected(), (std::vector<int>{5}));
    }
}

TEST_F(ListWindowFixture, CheckBoxTogglesWithoutChangingTheSelection) {
    ClickAt(list, CellCentre(5, kName));
    ClickAt(list, CellCentre(7, kOn));
    EXPECT_TRUE(list->IsCellChecked(7, kOn));
    EXPECT_EQ(Selected(), (std::vector<int>{5}));
    EXPECT_EQ(events, (std::vector<std::string>{"check 7,2"}));
    // Two toggles bring the checked box back to checked, and each reports itself: one event from
    // before and two now make three.
    ClickAt(list, CellCentre(7, kOn), kNone, 2);
    EXPECT_TRUE(list->IsCellChecked(7, kOn)) << "a double click toggles twice";
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(ListWindowFixture, NewRowTextEditorCommitsOnReturnAndCancelsOnEscape) {
    list->DeleteAllRows();
    list->SetNewRowMode(kListNewRowTextClick, "Click here to add a paper");
    list->AppendTextRow("one");
    Settle();
    wxRect newRow;
    // With one row in the list, the new-row line has index 1.
    ASSERT_TRUE(list->GetRowRect(1, newRow));
    // x = 420 is right of the columns, which end at 330, so the event reports column -1. The
    // editor still opens at the left edge, at least as wide as the first column.
    ClickAt(list, wxPoint(420, newRow.y + newRow.height / 2));
    ASSERT_EQ(events, (std::vector<std::string>{"text-begin 1,-1"}));
    EXPECT_EQ(textEditorRect.x, 0);
    EXPECT_GE(textEditorRect.width, 150);
    EXPECT_TRUE(list->IsEditing());
    EXPECT_EQ(dialog->GetEscapeId(), wxID_NONE) << "Escape cannot close the dialog during the edit";

    RunCommand("xdotool type --delay 60 'A4 plus'");
    PressKey("Return");
    EXPECT_EQ(events, (std::vector<std::string>{"text-begin 1,-1", "text-done 1,-1"}));
    EXPECT_EQ(committedText, "A4 plus");
    EXPECT_FALSE(list->IsEditing());
    // The dialog's escape handling is given back once the edit has ended, whichever way it ended.
    EXPECT_EQ(dialog->GetEscapeId(), wxID_ANY);

    events.clear();
    // x = 40 lies in the name column, so this edit reports column 0. No handler added a row for
    // the committed text, so the line has not moved and its rectangle still holds.
    ClickAt(list, wxPoint(40, newRow.y + newRow.height / 2));
    PressKey("Escape");
    EXPECT_EQ(events, (std::vector<std::string>{"text-begin 1,0", "text-cancel 1,0"}));
    EXPECT_TRUE(dialog->IsShown());

    // A click elsewhere ends an open text edit by committing it.
    events.clear();
    ClickAt(list, wxPoint(40, newRow.y + newRow.height / 2));
    ClickAt(list, CellCentre(0, kName));
    EXPECT_EQ(events, (std::vector<std::string>{"text-begin 1,0", "text-done 1,0"}));
}

TEST_F(ListWindowFixture, NarrowEditorIsWidenedAndKeptInside) {
    list->SetColumnWidth(kName, 40);
    list->SetNewRowMode(kListNewRowTextClick, "add");
    // The first click selects the row and the second opens the editor, as with the choice cells.
    ClickAt(list, CellCentre(1, kName));
    ClickAt(list, CellCentre(1, kName));
    ASSERT_EQ(events.size(), 1u);
    // The cell is 40 pixels wide and starts at 0, so the editor grows to the right to reach its
    // 100 pixels.
    EXPECT_EQ(textEditorRect.x, 0);
    EXPECT_EQ(textEditorRect.width, 100) << "at least 100 pixels";
}

TEST_F(ListWindowFixture, VetoedTextEditLeavesNoEditor) {
    vetoText = true;
    ClickAt(list, CellCentre(2, kName));
    ClickAt(list, CellCentre(2, kName));
    EXPECT_EQ(events, (std::vector<std::string>{"text-begin 2,0"}));
    EXPECT_FALSE(list->IsEditing());
    vetoText = false;
    // The veto did not take the selection away, so a single click asks for the editor again.
    ClickAt(list, CellCentre(2, kName));
    EXPECT_TRUE(list->IsEditing()) << "the next click opens a new editor";
    list->EndEdit(kListEndCancel);
    EXPECT_EQ(events.back(), "text-cancel 2,0");
}

TEST_F(ListWindowFixture, UpdateLockCollapsesScrollBarsAndRefreshes) {
    Settle();
    // Waiting first keeps leftover events from SetUp out of the counts.
    list->verticalBars = list->refreshes = 0;
    {
        PDVListCtrlExUpdateLock outer(list);
        {
            PDVListCtrlExUpdateLock inner(list);
            for (int i = 0; i < 10; ++i) list->AppendTextRow("more");
        }
        EXPECT_EQ(list->verticalBars, 0) << "the inner release replays nothing";
        // 30 rows and the 10 new ones: the range is answered from what the lock holds back, before
        // the window itself has been told.
        EXPECT_EQ(list->GetScrollRange(wxVERTICAL), 40) << "the recorded range answers";
    }
    // Ten added rows come down to one bar update and one refresh when the outer lock ends.
    EXPECT_EQ(list->verticalBars, 1);
    EXPECT_EQ(list->refreshes, 1);
    EXPECT_EQ(list->GetScrollRange(wxVERTICAL), 40);

    // Deleting below the top row inside a lock scrolls up at release.
    list->ScrollToRow(30);
    const int top = list->GetFirstVisibleRow();
    ASSERT_GT(top, 0);
    {
        PDVListCtrlExUpdateLock lock(list);
        while (list->GetRowCount() > 5) list->DeleteRow(list->GetRowCount() - 1);
        // The old top row no longer exists, since just 5 rows are left, but the position is not
        // corrected while the lock is held.
        EXPECT_EQ(list->GetFirstVisibleRow(), top);
    }
    EXPECT_EQ(list->GetFirstVisibleRow(), 0);
}

// Closing ends the edit the default way (the text is committed) while the
// list still exists; nothing reaches it afterwards.
TEST_F(ListWindowFixture, ClosingTheDialogDuringAnEditEndsItOnce) {
    ClickAt(list, CellCentre(2, kName));
    ClickAt(list, CellCentre(2, kName));
    ASSERT_TRUE(list->IsEditing());
    events.clear();
    dialog->Destroy();
    // Keeps TearDown from destroying the dialog a second time. Destroy may only queue the
    // deletion, which Flush then carries out, so the list must not be touched after it.
    dialog = nullptr;
    Flush();
    // The log belongs to the fixture and outlives the list. Ending the edit may report one commit
    // or nothing, but neither a second event nor a cancel.
    EXPECT_LE(events.size(), 1u);
    if (!events.empty()) {
        EXPECT_EQ(events[0], "text-done 2,0");
    }
}

}  // namespace
