// The connection client under a real GTK application: the socket is served
// while a modal dialog runs its own loop, as the settings dialog does for
// the whole life of the program.
#include <gtest/gtest.h>

#include <memory>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/timer.h>

#include "fake-connection-server.h"
#include "settings/app/app-connection-events.h"
#include "settings/app/app-connection.h"

namespace {

using namespace fake_connection;

// A modal dialog that a connection event ends; a timer ends it with
// wxID_CANCEL instead should the event never come (a bound against a hang,
// not a measurement).
class ModalRun : public ::testing::Test {
protected:
    void SetUp() override {
        dialog_ = std::make_unique<wxDialog>(nullptr, wxID_ANY, "connection test");
        guard_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { dialog_->EndModal(wxID_CANCEL); });
        guard_.StartOnce(10000);
    }
    void TearDown() override {
        guard_.Stop();
        DisconnectFromServer();
        SetConnectionRaiseHandler(nullptr);
        SetConnectionDiedHandler(nullptr);
        dialog_->Destroy();
        dialog_.release();
    }

    std::unique_ptr<wxDialog> dialog_;
    wxTimer guard_;
};

TEST_F(ModalRun, RaiseUIArrivesWhileTheModalDialogRuns) {
    FakeServer server({});
    SetConnectionRaiseHandler([this] { dialog_->EndModal(wxID_OK); });
    ASSERT_TRUE(ConnectToServer(server.Path().c_str()));
    server.Push(RaiseUI());
    EXPECT_EQ(dialog_->ShowModal(), wxID_OK);
}

TEST_F(ModalRun, DeathOfThePrintDialogSideEndsTheModalDialog) {
    FakeServer server({});
    SetConnectionDiedHandler([this] { dialog_->EndModal(wxID_ABORT); });
    ASSERT_TRUE(ConnectToServer(server.Path().c_str()));
    server.HangUp();
    EXPECT_EQ(dialog_->ShowModal(), wxID_ABORT);
}

TEST(BringApplicationToFront, RaisesOnlyShownWindowsAndLeavesThemShown) {
    wxDialog shown(nullptr, wxID_ANY, "shown");
    wxDialog hidden(nullptr, wxID_ANY, "hidden");
    shown.Show();
    BringApplicationToFront();
    EXPECT_TRUE(shown.IsShown());
    EXPECT_FALSE(hidden.IsShown()) << "a hidden window is not brought up";
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) return 2;
    wxTheApp->OnInit();
    const int status = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return status;
}
