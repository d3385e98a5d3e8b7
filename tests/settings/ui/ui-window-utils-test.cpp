// The window utilities on real windows under a virtual display.
#include "settings/ui/ui-window-utils.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/socket.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <string>

#include "record/record-layout.h"
#include "settings/device/device-socket-layer.h"
#include "temp-folder.h"
#include "wx-test-support.h"

namespace {

// A shown frame, destroyed after the test.
class Shown : public ::testing::Test {
protected:
    // The frame stays hidden at first. Tests that only look up windows or read their state work on
    // it as it is; those that need a layout, the focus or pixels add their children first and then
    // call ShowFrame.
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "utilities", wxPoint(40, 40), wxSize(400, 300));
    }
    void TearDown() override {
        // Gone from the screen before the next test looks at it.
        frame_->Hide();
        // The toolkit deletes a top-level window later, from its event loop, so events must run
        // afterwards for the frame to go before the next test.
        frame_->Destroy();
        Settle(200);
    }
    void ShowFrame() {
        frame_->Show();
        Settle(300);
    }

    // The toolkit owns the frame, and the frame owns its children. That is why the tests create
    // windows with new and never delete them.
    wxFrame* frame_ = nullptr;
};

// ---------------------------------------------------------------------------
// Lookup.
// ---------------------------------------------------------------------------

// A panel that owns two radio buttons, as the bound controls' radio panel does.
class TwoButtonPanel : public wxPanel, public RadioButtonOwner {
public:
    explicit TwoButtonPanel(wxWindow* parent) : wxPanel(parent) {
        first = new wxButton(this, wxID_ANY, "1");
        second = new wxButton(this, wxID_ANY, "2");
    }
    // Compares addresses only. Both buttons exist once the constructor is done, so null never
    // matches.
    bool ContainsButton(const wxWindow* button) const override { return button == first || button == second; }

    wxButton* first;
    wxButton* second;
};

TEST_F(Shown, FindChildWindowWithAClassFindsTheNestedControlAndSkipsOthers) {
    auto* outer = new wxPanel(frame_, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "OUTER");
    // Has the same name as the text field and is created before it, nearer to the frame, so a
    // search by name alone meets it first.
    new wxStaticText(outer, wxID_ANY, "label", wxDefaultPosition, wxDefaultSize, 0, "TARGET");
    auto* middle = new wxPanel(outer);
    auto* inner = new wxPanel(middle);
    auto* field = new wxTextCtrl(inner, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                 "TARGET");

    EXPECT_EQ(FindChildWindow("TARGET", frame_, wxCLASSINFO(wxTextCtrl)), field);
    EXPECT_NE(FindChildWindow("TARGET", frame_), nullptr);
    EXPECT_NE(FindChildWindow("TARGET", frame_), field) << "without a class the first by name wins";
    // The window where the search starts is itself a candidate, not only its children.
    EXPECT_EQ(FindChildWindow("OUTER", outer, wxCLASSINFO(wxPanel)), outer);
    EXPECT_EQ(FindChildWindow("TARGET", frame_, wxCLASSINFO(wxButton)), nullptr);
    EXPECT_EQ(FindChildWindow("NOWHERE", frame_), nullptr);
    EXPECT_EQ(FindChildWindow("TARGET", nullptr), nullptr);
}

TEST_F(Shown, MatchesControlAnswersForARadioPanelsButtons) {
    auto* radios = new TwoButtonPanel(frame_);
    auto* other = new wxButton(frame_, wxID_ANY, "other");
    EXPECT_TRUE(MatchesControl(radios, radios));
    // The candidate comes first, the control second. The button is not the panel, but the panel
    // claims it through ContainsButton.
    EXPECT_TRUE(MatchesControl(radios->second, radios));
    EXPECT_FALSE(MatchesControl(other, radios));
    // A plain button owns no radio buttons, so only the very same window would match it.
    EXPECT_FALSE(MatchesControl(radios->first, other));
    EXPECT_FALSE(MatchesControl(nullptr, radios));
}

TEST_F(Shown, IsDescendantOfWalksUpTheParents) {
    auto* panel = new wxPanel(frame_);
    auto* button = new wxButton(panel, wxID_ANY, "b");
    EXPECT_TRUE(IsDescendantOf(frame_, button));
    // A window counts as its own descendant, so callers need no separate test for equality.
    EXPECT_TRUE(IsDescendantOf(button, button));
    EXPECT_FALSE(IsDescendantOf(button, panel));
    EXPECT_FALSE(IsDescendantOf(nullptr, button));
}

// ---------------------------------------------------------------------------
// Layout, state and labels.
// ---------------------------------------------------------------------------

TEST_F(Shown, RelayoutWindowGivesAHiddenControlsRoomToTheNext) {
    auto* panel = new wxPanel(frame_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* first = new wxButton(panel, wxID_ANY, "first");
    auto* second = new wxButton(panel, wxID_ANY, "second");
    sizer->Add(first);
    sizer->Add(second);
    panel->SetSizer(sizer);
    ShowFrame();
    const int firstTop = first->GetPosition().y;
    ASSERT_GT(second->GetPosition().y, firstTop);

    // A sizer gives hidden windows no room, but hiding one does not move the others until the
    // layout runs again.
    first->Hide();
    // Takes the control that changed, not its parent, and answers whether a sizer held it. The
    // panel below has a sizer for its children but sits in none itself, so it gives false.
    EXPECT_TRUE(RelayoutWindow(first));
    EXPECT_EQ(second->GetPosition().y, firstTop);
    EXPECT_FALSE(RelayoutWindow(panel)) << "the panel sits in no sizer";
    EXPECT_FALSE(RelayoutWindow(nullptr));
}

TEST_F(Shown, EnableAndRelabelOnlyWhenSomethingChanges) {
    auto* button = new wxButton(frame_, wxID_ANY, "Old");
    // The result tells whether anything changed, not whether the window is enabled. A new button
    // is already enabled, so this gives false.
    EXPECT_FALSE(SetWindowEnabled(button, true));
    EXPECT_TRUE(SetWindowEnabled(button, false));
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_FALSE(SetWindowEnabled(button, false));
    EXPECT_FALSE(SetWindowEnabled(nullptr, true));

    EXPECT_FALSE(SetLabelIfChanged(button, "Old"));
    EXPECT_TRUE(SetLabelIfChanged(button, "New"));
    EXPECT_EQ(button->GetLabel(), "New");
    EXPECT_FALSE(SetLabelIfChanged(nullptr, "New"));
}

TEST_F(Shown, ShowSizerItemsHidesTheItemsAndTheBox) {
    auto* panel = new wxPanel(frame_);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, "Box");
    // The button is a child of the box, not of the panel, as the toolkit advises for static box
    // sizers.
    auto* inside = new wxButton(box->GetStaticBox(), wxID_ANY, "inside");
    box->Add(inside);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(box);
    panel->SetSizer(outer);
    ShowFrame();

    ShowSizerItems(box, false, false);
    // IsShown reports the window's own flag, not whether its parents are visible, so this shows
    // that the button itself was hidden and not just the box around it.
    EXPECT_FALSE(inside->IsShown());
    EXPECT_FALSE(box->GetStaticBox()->IsShown());
    ShowSizerItems(box, true, true);
    EXPECT_TRUE(inside->IsShown());
    EXPECT_TRUE(box->GetStaticBox()->IsShown());
    ShowSizerItems(nullptr, true, true);
}

// ---------------------------------------------------------------------------
// Fonts, positions, focus and menus.
// ---------------------------------------------------------------------------

TEST_F(Shown, FontHelpersChangeTheWindowsFont) {
    auto* text = new wxStaticText(frame_, wxID_ANY, "text");
    const int height = text->GetFont().GetPixelSize().y;
    // A height of zero would make the comparison after scaling meaningless.
    ASSERT_GT(height, 0);
    ScaleWindowFont(text, 200);
    // 200 is a percentage, so the height should double. Half as much again is the bound: from 16
    // pixels the result must exceed 24, which leaves room for rounding around 32.
    EXPECT_GT(text->GetFont().GetPixelSize().y, height * 3 / 2) << "the toolkit rounds to whole points";

    SetWindowFontBold(text, true);
    EXPECT_EQ(text->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    SetWindowFontItalic(text, true);
    EXPECT_EQ(text->GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
    SetWindowFontUnderlined(text, true);
    EXPECT_TRUE(text->GetFont().GetUnderlined());
    // The attributes were set one after another on the same font; each is now cleared, and the
    // checks come last, so no call may bring back what another removed.
    SetWindowFontBold(text, false);
    SetWindowFontItalic(text, false);
    SetWindowFontUnderlined(text, false);
    EXPECT_EQ(text->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(text->GetFont().GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_FALSE(text->GetFont().GetUnderlined());
}

TEST_F(Shown, PositionRelativeToAnOuterWindow) {
    auto* outer = new wxPanel(frame_, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    auto* middle = new wxPanel(outer, wxID_ANY, wxPoint(30, 40), wxSize(200, 100));
    auto* button = new wxButton(middle, wxID_ANY, "b", wxPoint(10, 20));
    ShowFrame();
    // The offsets of each level add up: 30 + 10 across and 40 + 20 down.
    EXPECT_EQ(GetPositionRelativeTo(button, outer), wxPoint(40, 60));
    EXPECT_EQ(GetPositionRelativeTo(button, middle), wxPoint(10, 20));
    EXPECT_EQ(GetPositionRelativeTo(button, nullptr), wxPoint(0, 0));
    // The frame does not lie inside outer, and the answer is (0, 0), the same as for a null outer
    // window. Callers cannot tell it from a real position at the corner.
    EXPECT_EQ(GetPositionRelativeTo(frame_, outer), wxPoint(0, 0));
}

TEST_F(Shown, ReleasingTheFocusTellsTheFieldItLostIt) {
    auto* panel = new wxPanel(frame_);
    auto* field = new wxTextCtrl(panel, wxID_ANY, "typed");
    int lost = 0;
    field->Bind(wxEVT_KILL_FOCUS, [&lost](wxFocusEvent& e) {
        ++lost;
        // Without Skip the field's own handling of the lost focus would not run.
        e.Skip();
    });
    ShowFrame();
    field->SetFocus();
    Settle();
    // Showing the frame and setting the focus may already have caused such events; only those from
    // the release should count.
    lost = 0;

    ReleaseControlKeyboardFocus(field);
    // Checked before events are processed again, so the field must hear of the loss during the
    // call itself.
    EXPECT_GE(lost, 1);
    Settle();
    EXPECT_NE(wxWindow::FindFocus(), field);
}

TEST(MenuHelp, SetsTheItemsHelpText) {
    wxMenu menu;
    menu.Append(wxID_ANY, "first");
    menu.Append(wxID_ANY, "second");
    // Positions count from zero, so 1 is the second item. The text is UTF-8, here with a two-byte
    // letter.
    SetMenuItemHelpText(&menu, 1, "Zweite W\xC3\xA4hlung");
    EXPECT_EQ(menu.FindItemByPosition(1)->GetHelp(), wxString::FromUTF8("Zweite W\xC3\xA4hlung"));
    // A null text clears the help instead of leaving the old one.
    SetMenuItemHelpText(&menu, 1, nullptr);
    EXPECT_TRUE(menu.FindItemByPosition(1)->GetHelp().empty());
    // The menu has positions 0 and 1 only. This call and the next have no result to check; they
    // must simply return.
    SetMenuItemHelpText(&menu, 2, "out of range");
    SetMenuItemHelpText(nullptr, 0, "no menu");
}

TEST(StringOrder, IsCaseSensitive) {
    // Capitals come before small letters in character order, B being 66 and a 97; ignoring case
    // would reverse the answer.
    EXPECT_TRUE(IsStringLess("B", "a"));
    EXPECT_FALSE(IsStringLess("a", "B"));
    // Equal texts are not less than each other, which a sort needs from its comparison.
    EXPECT_FALSE(IsStringLess("a", "a"));
}

// ---------------------------------------------------------------------------
// Preview painting.
// ---------------------------------------------------------------------------

// A red picture of 40 x 30 pixels whatever the area.
wxImage RedPicture(const PDCoreData&, const wxSize&) {
    // Smaller than the preview in both directions, so the white margins show where the picture was
    // placed.
    wxImage image(40, 30);
    image.SetRGB(wxRect(0, 0, 40, 30), 255, 0, 0);
    return image;
}

// The bounding box of the pixels for which pick is true.
template <class Pick>
wxRect BoundsOf(const wxImage& image, Pick pick) {
    wxRect box;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (!pick(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))) continue;
            // The first match starts the box and later ones widen it: pixels (2, 3) and (5, 4)
            // give x 2, y 3, width 4, height 2. With no match the box stays empty.
            box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
        }
    }
    return box;
}

// A blue panel over the whole frame, so the preview is the only white window.
wxWindow* BlueBackdrop(wxFrame* frame) {
    // As the frame's only child it is stretched over the whole client area.
    auto* backdrop = new wxPanel(frame);
    backdrop->SetBackgroundColour(*wxBLUE);
    return backdrop;
}

bool IsWhite(int r, int g, int b) { return r == 255 && g == 255 && b == 255; }

TEST_F(Shown, PreviewWithABottomLabelSitsCentredAboveTheLabel) {
    // Static, so the paint handler can use it without a capture and it outlives every paint event.
    static PDCoreData record;
    auto* preview = new wxPanel(BlueBackdrop(frame_), wxID_ANY, wxPoint(20, 10), wxSize(200, 150));
    preview->Bind(wxEVT_PAINT, [](wxPaintEvent& e) {
        PaintPreviewWithLabel(e, RedPicture, record, wxALIGN_BOTTOM | wxALIGN_CENTER_HORIZONTAL, "Label text");
    });
    ShowFrame();
    preview->Refresh();
    // Refresh only marks the window as needing paint; Update has it painted at once, before the
    // screen is read.
    preview->Update();
    Settle();

    const wxImage screen = ScreenPixels();
    const wxImage shot = screen.GetSubImage(BoundsOf(screen, IsWhite));
    // Every measurement below is relative to this cut-out, so the test stops here if other white
    // pixels on the screen widened it.
    ASSERT_EQ(shot.GetSize(), wxSize(200, 150)) << "the preview is the only white window";
    shot.SaveFile("preview-with-label.png", wxBITMAP_TYPE_PNG);
    const wxRect red = BoundsOf(shot, [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; });
    // All three channels must be dark, which keeps the red picture out: its red channel is 255.
    const wxRect ink = BoundsOf(shot, [](int r, int g, int b) { return r < 100 && g < 100 && b < 100; });
    ASSERT_EQ(red.GetSize(), wxSize(40, 30));
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_EQ(red.x, (200 - 40) / 2);
    EXPECT_GT(ink.y, red.GetBottom()) << "the label lies below the picture";
    EXPECT_GE(ink.GetBottom(), 150 - 4) << "the label sits at the bottom";
    // Comes to ink.y, the rows above the first dark pixel. If that is 134, the picture should
    // start at (134 - 30) / 2 = 52. The tolerance is needed because the ink begins a little below
    // the top of the label's own area.
    const int room = 150 - (150 - ink.y);
    EXPECT_NEAR(red.y, (room - 30) / 2, 4) << "the picture is centred in the room above the label";
    EXPECT_EQ(shot.GetRed(2, 2), 255) << "the background is white";
}

TEST_F(Shown, PreviewWithoutALabelIsCentred) {
    static PDCoreData record;
    auto* preview = new wxPanel(BlueBackdrop(frame_), wxID_ANY, wxPoint(20, 10), wxSize(200, 150));
    preview->Bind(wxEVT_PAINT, [](wxPaintEvent& e) { PaintPreview(e, RedPicture, record); });
    ShowFrame();
    preview->Refresh();
    preview->Update();
    Settle();
    const wxImage screen = ScreenPixels();
    const wxRect white = BoundsOf(screen, IsWhite);
    ASSERT_EQ(white.GetSize(), wxSize(200, 150)) << "the preview is the only white window";
    const wxRect red = BoundsOf(screen.GetSubImage(white), [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; });
    // With no label the whole area counts, so the place is exact: 80 across and 60 down.
    EXPECT_EQ(red, wxRect((200 - 40) / 2, (150 - 30) / 2, 40, 30));
}

// ---------------------------------------------------------------------------
// Clipboard and socket layer.
// ---------------------------------------------------------------------------

TEST(Clipboard, TakesAValidImageAsABitmap) {
    EXPECT_FALSE(CopyImageToClipboard(wxImage()));
    // Width and height differ, so a swap would be noticed.
    wxImage image(12, 7);
    ASSERT_TRUE(CopyImageToClipboard(image));
    // The clipboard must be open to be read, and closed again afterwards so that others can use
    // it.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxBitmapDataObject data;
    EXPECT_TRUE(wxTheClipboard->GetData(data));
    wxTheClipboard->Close();
    EXPECT_EQ(data.GetBitmap().GetSize(), wxSize(12, 7));
}

TEST(SocketLayer, StartsOnceAndShutsDown) {
    EXPECT_TRUE(InitSocketLayer());
    EXPECT_TRUE(wxSocketBase::IsInitialized());
    EXPECT_TRUE(InitSocketLayer());
    // One shutdown ends the layer although it was started twice, so starts are not counted. A
    // second shutdown leaves it off.
    ShutdownSocketLayer();
    EXPECT_FALSE(wxSocketBase::IsInitialized());
    ShutdownSocketLayer();
    EXPECT_FALSE(wxSocketBase::IsInitialized());
}

}  // namespace
