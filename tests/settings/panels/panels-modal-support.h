// What the panels' window tests share: the real application with the
// defaults and every unit installed, a real main dialog shown modally, its
// pages chosen with their page buttons, and real clicks.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include <wx/uiaction.h>

#include "main-dialog-support.h"
#include "settings/controls/controls-choice.h"
#include "settings/panels/panels-base.h"
#include "wx-test-support.h"

namespace panels_modal {

// Every unit installed.
inline PDInstallableOptions AllUnits() { return PDInstallableOptions{1, 4, 1, 2, 1, 1, 1, 1, 1}; }

// The application with every unit installed and the defaults, and a main
// dialog of the test's own shown modally.
struct PanelDialogFixture : settings_test::MainDialogFixture {
    void SetUp() override {
        MainDialogFixture::SetUp();
        app.InstalledUnits() = AllUnits();
        settings_test::SetDefaultRecord(app);
        MakeDialog();
    }

    // Shows the dialog modally and runs step once it is on screen.
    int RunModal(const std::function<void()>& step) { return settings_test::RunModal(*dialog, step, 30000); }

    // Presses the page button of className's page, as a user does, and
    // returns the page.
    template <class Panel>
    Panel* ShowPage(const char* className) {
        return dynamic_cast<Panel*>(settings_test::ShowPage(*dialog, className));
    }

    // The page's window called name.
    template <class W>
    W* Find(wxWindow* page, const char* name) {
        return dynamic_cast<W*>(wxWindow::FindWindowByName(name, page));
    }

    void EndDialog() { dialog->EndModal(wxID_CANCEL); }
};

// A user's pick of value in a choice: the selection and its event.
inline void Pick(PDVChoice* choice, int value) {
    ASSERT_TRUE(choice);
    choice->SelectItem(choice->FindItemByValue(value), true);
    Settle(100);
}

// The value of the first item of choice that is not value (-1 for none):
// the rules may have taken some values away.
inline int FirstValueBut(const PDVChoice* choice, int value) {
    for (unsigned i = 0; choice && i < choice->GetCount(); ++i)
        if (choice->GetItemValue(static_cast<int>(i)) != value) return choice->GetItemValue(static_cast<int>(i));
    return -1;
}

// A real click on window's centre.
inline void ClickCentre(wxWindow* window) {
    wxUIActionSimulator mouse;
    const wxRect area = window->GetScreenRect();
    mouse.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2);
    Settle(100);
    mouse.MouseClick();
    Settle(200);
}

}  // namespace panels_modal
