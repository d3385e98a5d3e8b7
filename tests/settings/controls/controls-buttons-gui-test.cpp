// The picture buttons, the secret-store button's states against a store in
// memory, the tool-bar scroller and the container classes, under a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include <wx/dialog.h>
#include <wx/link.h>
#include <wx/button.h>
#include <wx/sizer.h>

#include "settings/controls/controls-containers.h"
#include "settings/controls/controls-secret-store-button.h"
#include "settings/controls/controls-secret-store-state.h"
#include "settings/controls/controls-tools-scroller.h"
#include "wx-test-support.h"

// Makes the linker keep the module even where it sees no other use for it, so that its classes are
// registered and can be found by name.
wxFORCE_LINK_MODULE(controls_containers);

namespace {

// A store that counts lookups and can refuse them.
struct CountingStore : MemorySecretStore {
    // Raised before the refusal is looked at, so refused lookups count as well.
    int lookups = 0;
    // Zero lets lookups through to the memory store; any other value is returned as the result in
    // place of a lookup.
    int32_t refusal = 0;
    int32_t Find(const std::string& service, const std::string& account, std::string& secret) override {
        ++lookups;
        if (refusal) return refusal;
        return MemorySecretStore::Find(service, account, secret);
    }
};

// A dialog with a user name, a password and the secret-store button tied to both, working on a
// store in memory. The dialog owns the three controls, so the fixture deletes none of them.
struct KeyChainFixture : ::testing::Test {
    wxDialog* dialog = nullptr;
    wxTextCtrl* user = nullptr;
    PDVPasswordCtrl* password = nullptr;
    PDVKeyChainButton* button = nullptr;
    CountingStore store;
    bool keyChainOn = true;

    void SetUp() override {
        dialog = new wxDialog(nullptr, wxID_ANY, "keychain", wxPoint(40, 40), wxSize(500, 160));
        user = new wxTextCtrl(dialog, wxID_ANY, "");
        password = new PDVPasswordCtrl;
        password->Create(dialog, wxID_ANY);
        // "secret", the password the tests type, has six characters and so passes this limit of
        // three.
        password->SetMinimumLength(3);
        button = new PDVKeyChainButton;
        button->Create(dialog, wxID_ANY, wxBitmap(16, 16));
        // Set before Init ties the button to its fields, so its lookups go to the counting store
        // from the start.
        button->SetSecretStore(&store);
        // The flag is read at each call and not copied, so a test can still switch it off after
        // the set-up.
        button->SetKeyChainSetting([this] { return keyChainOn; });
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(user);
        sizer->Add(password, 1);
        sizer->Add(button);
        dialog->SetSizer(sizer);
        // The service name must equal the one under which a test puts entries into the store. The
        // picture named last is the one shown in state 0.
        button->Init(user, password, "corvaneVRT4400_Authentication", "KEYCHAIN_IMG_USERAUTH");
        dialog->Show();
        Settle();
    }
    void TearDown() override {
        dialog->Destroy();
        // A dialog is not deleted at once but when events are next worked off. Waiting here lets
        // it go while the store its button points to still exists.
        Settle(100);
    }
    void TypePassword(const wxString& text) {
        // ChangeValue sends no event, so both fields can be filled before anything reacts. The
        // single change event is then sent by hand and handled before this method returns.
        password->GetPasswordField()->ChangeValue(text);
        password->GetConfirmationField()->ChangeValue(text);
        wxCommandEvent changed(wxEVT_PDVPASSWORDCTRL_CHANGED, password->GetId());
        changed.SetEventObject(password);
        password->GetEventHandler()->ProcessEvent(changed);
    }
};

TEST_F(KeyChainFixture, StatesFollowTheUserNameThePasswordAndTheStore) {
    EXPECT_EQ(button->GetState(), 0);
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_EQ(button->GetPictureName(), "KEYCHAIN_IMG_USERAUTH");

    user->SetValue("anna");  // a real text-updated event
    // A name alone leads to state 2 without asking the store: the count below is still 1 after the
    // password has been typed as well.
    EXPECT_EQ(button->GetState(), 2);
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(button->GetPictureName(), "KEYCHAIN_IMG_QUERY");

    TypePassword("secret");
    EXPECT_EQ(button->GetState(), 1) << "not in the store: offer to add";
    EXPECT_EQ(button->GetPictureName(), "KEYCHAIN_IMG_ADDKEY");
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(store.lookups, 1);
    TypePassword("secret");
    EXPECT_EQ(store.lookups, 1) << "the same state twice asks once";

    // Without a user name the button falls back to state 0 although the password fields are still
    // filled.
    user->SetValue("");
    EXPECT_EQ(button->GetState(), 0);
    EXPECT_FALSE(button->IsEnabled());

    // The panel's click results.
    const char* pictures[] = {"", "", "", "KEYCHAIN_IMG_NOTFOUND", "KEYCHAIN_IMG_FOUND", "KEYCHAIN_IMG_NOTFOUND",
                              "KEYCHAIN_IMG_OK"};
    // The first three pictures are empty fillers, so a state serves directly as index; 3 and 5
    // share one picture.
    for (int state = 3; state <= 6; ++state) {
        button->SetState(state);
        EXPECT_EQ(button->GetPictureName(), pictures[state]) << state;
        EXPECT_FALSE(button->IsEnabled()) << state;
    }
}

TEST_F(KeyChainFixture, PasswordAlreadyStoredChangesNothingButTheState) {
    // Entries are keyed by service and account, and the account is the text of the user field.
    store.items()[{"corvaneVRT4400_Authentication", "anna"}] = "secret";
    user->SetValue("anna");
    TypePassword("secret");
    EXPECT_EQ(button->GetState(), 1);
    // The state is 1 just as for a password not yet stored. Only the picture differs: it stays the
    // one the user name brought up.
    EXPECT_EQ(button->GetPictureName(), "KEYCHAIN_IMG_QUERY") << "nothing to add";
}

TEST_F(KeyChainFixture, RefusedAccessShowsNotFoundDisabled) {
    // Set before the password is typed, since a later lookup of the same name and password would
    // not be made.
    store.refusal = kSecretUserCanceled;
    user->SetValue("anna");
    TypePassword("secret");
    EXPECT_EQ(button->GetState(), 3);
    EXPECT_EQ(button->GetPictureName(), "KEYCHAIN_IMG_NOTFOUND");
    EXPECT_FALSE(button->IsEnabled());
}

TEST_F(KeyChainFixture, SettingOffLeavesTheButtonAlone) {
    // Switched off before the name is typed: the button then neither changes state nor asks the
    // store.
    keyChainOn = false;
    user->SetValue("anna");
    EXPECT_EQ(button->GetState(), 0);
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_EQ(store.lookups, 0);
}

TEST(BitmapButton, SelectedLookSavesTheFirstSetOnlyAndRestoresIt) {
    wxDialog dialog(nullptr, wxID_ANY, "b");
    // Declared after its parent, so it is destroyed first and takes itself off the dialog; the
    // other way round the dialog would delete an object on the stack.
    PDVBitmapButton button;
    wxBitmap normal(10, 10), selected(12, 12);
    ASSERT_TRUE(button.Create(&dialog, wxID_ANY, normal));
    button.SetBitmapPressed(selected);
    button.ShowSelectedBitmaps();
    EXPECT_EQ(button.GetBitmapLabel().GetWidth(), 12);
    // The second call finds the selected picture as the label. Saving it again would overwrite the
    // normal one, and the way back would give a width of 12 instead of 10.
    button.ShowSelectedBitmaps();
    button.ShowNormalBitmaps();
    EXPECT_EQ(button.GetBitmapLabel().GetWidth(), 10);
    EXPECT_EQ(PictureSideForStyle(wxBU_TOP | wxBU_LEFT), wxTOP) << "the first matching bit wins";
    EXPECT_EQ(button.GetLabelExtent(), wxSize(0, 0));
}

// The width of a picture, 0 for none.
int PictureWidth(const wxBitmap& picture) { return picture.IsOk() ? picture.GetWidth() : 0; }

TEST(BitmapButton, TheNormalLookGivesBackEveryStateItsOwnPictureOrNone) {
    struct Case {
        const char* meaning;
        // The widths tell the pictures apart: 10 is the normal one and 12 the pressed one, so a
        // picture restored in the wrong place shows up by its number.
        int hover, focus;  // widths of the pictures set, 0 for none
    };
    const Case cases[] = {
        {"no hover or focus picture: none again", 0, 0},
        {"a hover picture only", 14, 0},
        {"a focus picture only", 0, 16},
        {"both", 14, 16},
    };
    for (const Case& c : cases) {
        wxDialog dialog(nullptr, wxID_ANY, "b");
        PDVBitmapButton button;
        ASSERT_TRUE(button.Create(&dialog, wxID_ANY, wxBitmap(10, 10)));
        button.SetBitmapPressed(wxBitmap(12, 12));
        if (c.hover) button.SetBitmapCurrent(wxBitmap(c.hover, c.hover));
        if (c.focus) button.SetBitmapFocus(wxBitmap(c.focus, c.focus));
        button.ShowSelectedBitmaps();
        // The selected look replaces the hover picture too, even where none was set, so the way
        // back must remember whether there was one.
        EXPECT_EQ(PictureWidth(button.GetBitmapCurrent()), 12) << c.meaning << ": selected while pointed at";
        button.ShowNormalBitmaps();
        EXPECT_EQ(PictureWidth(button.GetBitmapLabel()), 10) << c.meaning;
        EXPECT_EQ(PictureWidth(button.GetBitmapCurrent()), c.hover) << c.meaning << ": pointed at";
        EXPECT_EQ(PictureWidth(button.GetBitmapFocus()), c.focus) << c.meaning << ": with the focus";
    }
}

// Counts the focus handlers connected to a picture button.
class FocusHandlersButton : public PDVBitmapButton {
public:
    // Reads the toolkit's protected table of handlers connected at run time, hence the derived
    // class. The table does not exist before the first connection, and it may hold null entries
    // where a handler was taken out.
    int FocusHandlers() const {
        int count = 0;
        if (m_dynamicEvents)
            for (const wxDynamicEventTableEntry* entry : *m_dynamicEvents)
                if (entry && entry->m_eventType == wxEVT_SET_FOCUS) ++count;
        return count;
    }
};

TEST(BitmapButton, AChangeOfLookKeepsOneFocusHandler) {
    // Each selection of a page button connected the toolkit's focus handler
    // once more on both buttons, and every focus change ran all of them.
    wxDialog dialog(nullptr, wxID_ANY, "b");
    FocusHandlersButton button;
    ASSERT_TRUE(button.Create(&dialog, wxID_ANY, wxBitmap(10, 10)));
    button.SetBitmapPressed(wxBitmap(12, 12));
    button.SetBitmapFocus(wxBitmap(16, 16));
    // Setting a focus picture connects one handler; this is the starting number that the changes
    // of look must keep.
    ASSERT_EQ(button.FocusHandlers(), 1);
    // Five rounds through both ways of switching, so a handler added by either would raise the
    // count well above one.
    for (int i = 0; i < 5; ++i) {
        button.ShowSelectedBitmaps();
        button.SetSelected(true);
        button.ShowNormalBitmaps();
        button.SetSelected(false);
    }
    EXPECT_EQ(button.FocusHandlers(), 1);
    EXPECT_EQ(PictureWidth(button.GetBitmapFocus()), 16) << "the focus picture as before";
    button.SetBitmapFocus(wxNullBitmap);
    EXPECT_EQ(button.FocusHandlers(), 0) << "no focus picture, no handler";
}

// Every notification pass hands the quick-print buttons their look again:
// the face is composed again only when the look changed (the preview caches
// hand out the very same picture for the same settings and size).
TEST(BitmapButton, TheSameLookAgainComposesNothing) {
    wxDialog dialog(nullptr, wxID_ANY, "b");
    PDVBitmapButton button;
    ASSERT_TRUE(button.Create(&dialog, wxID_ANY, wxBitmap(60, 60)));
    // Same size and same black content, but separate image data: the step with the other picture
    // must compose anew, so pictures are told apart by identity and not by their pixels.
    const wxImage picture(60, 60), other(60, 60);
    button.SetPicture(picture);
    // The steps build on each other: each starts from the picture and selection the one before
    // left, so their order matters.
    const struct {
        const char* what;
        std::function<void()> change;
        bool composed;
    } steps[] = {
        {"the same picture", [&] { button.SetPicture(picture); }, false},
        {"not selected again", [&] { button.SetSelected(false); }, false},
        {"another picture", [&] { button.SetPicture(other); }, true},
        {"selected", [&] { button.SetSelected(true); }, true},
        {"selected again", [&] { button.SetSelected(true); }, false},
    };
    for (const auto& step : steps) {
        // The copy shares the bitmap's data, and IsSameAs compares that sharing. It holds exactly
        // as long as no new face has been put in.
        const wxBitmap before = button.GetBitmapLabel();
        step.change();
        EXPECT_EQ(!button.GetBitmapLabel().IsSameAs(before), step.composed) << step.what;
    }
}

TEST(ToolsScroller, WheelMovesOneUnitSidewaysAndNoBarIsShown) {
    wxDialog dialog(nullptr, wxID_ANY, "s", wxPoint(30, 30), wxSize(300, 120));
    auto* scroller = new PDVToolsScroller;
    scroller->Create(&dialog, wxID_ANY, wxPoint(0, 0), wxSize(200, 90), wxHSCROLL | wxVSCROLL);
    EXPECT_EQ(scroller->GetMinSize(), wxSize(30, 0)) << "no children";
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < 10; ++i) {
        auto* b = new wxButton(scroller, wxID_ANY, "page");
        // Heights run from 80 to 89, and the tallest sets the minimum height of 89 checked below.
        // Ten buttons of 62 need 620, far more than the 200 shown, so there is room to scroll.
        b->SetMinSize(wxSize(62, 80 + i));
        row->Add(b);
    }
    scroller->SetSizer(row);
    // One scroll unit is one button wide; a vertical rate of 0 rules out movement up or down.
    scroller->SetScrollRate(62, 0);
    scroller->FitInside();
    scroller->HideNativeScrollbars();
    EXPECT_EQ(scroller->GetMinSize(), wxSize(30, 89));
    dialog.Show();
    Settle();

    // The pointer rests over it, below the buttons (they take their own
    // wheel events); the keyboard focus it brings along scrolls the focused
    // first button into view, so it comes before the steps.
    const wxPoint below = scroller->ClientToScreen(wxPoint(30, 87));
    const std::string move = "xdotool mousemove " + std::to_string(below.x) + " " + std::to_string(below.y);
    ASSERT_EQ(std::system(move.c_str()), 0);
    Settle(300);

    struct Step {
        int rotation;
        int x;
    };
    // From 0, a turn up stays at 0; -360 is three notches but moves a single unit to 1; -120 goes
    // on to 2; 0 stays; 120 returns to 1. The sign counts, not the size.
    const Step steps[] = {{120, 0}, {-360, 1}, {-120, 2}, {0, 2}, {120, 1}};
    for (const Step& s : steps) {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = s.rotation;
        wheel.m_wheelDelta = 120;
        wheel.SetEventObject(scroller);
        // The event counts as handled even when nothing moves, so the wheel does not go on to a
        // parent window.
        EXPECT_TRUE(scroller->GetEventHandler()->ProcessEvent(wheel)) << "consumed";
        int x = 0, y = 0;
        scroller->GetViewStart(&x, &y);
        EXPECT_EQ(x, s.x) << s.rotation;
        EXPECT_EQ(y, 0);
    }

    // A real wheel turn there.
    ASSERT_EQ(std::system("xdotool click 5"), 0);
    Settle(300);
    int x = 0, y = 0;
    scroller->GetViewStart(&x, &y);
    // The last step above left the view at unit 1, and one turn down moves it to 2.
    EXPECT_EQ(x, 2);
    EXPECT_EQ(scroller->GetClientSize().y, scroller->GetSize().y) << "no native bar takes room";
}

TEST(Containers, CreatableByNameAndFoundWithTheirClass) {
    for (const char* name : {"PDVNotebook", "PDVParentDrawnPanel", "PDVToolsScroller", "PDVBitmapButton",
                             "PDVKeyChainButton", "PDVPasswordCtrl"}) {
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_TRUE(info) << name;
        // A dynamic class has a constructor the toolkit can call by name, which creation from a
        // resource depends on.
        EXPECT_TRUE(info->IsDynamic()) << name;
    }
    // Only constructed, without a parent or a native window, so the test owns the object and
    // deletes it itself.
    wxObject* panel = wxCreateDynamicObject("PDVParentDrawnPanel");
    EXPECT_TRUE(wxDynamicCast(panel, PDVParentDrawnPanel));
    delete panel;
    EXPECT_TRUE(wxClassInfo::FindClass("PDVParentDrawnPanel")->IsKindOf(wxCLASSINFO(wxPanel)));
    EXPECT_TRUE(wxClassInfo::FindClass("PDVNotebook")->IsKindOf(wxCLASSINFO(wxNotebook)));
}

}  // namespace
