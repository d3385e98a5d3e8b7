// What the settings pages' window tests share: the real application's main
// dialog, shown once for the whole program, its pages selected by their
// page buttons, and a user's changes of the bound controls sent as the
// controls' own events.
#pragma once

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "main-dialog-support.h"
#include "record/record-page-lists.h"
#include "settings/app/app-startup.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/app/main-dialog.h"
#include "settings/controls/controls-check-box.h"
#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-combo-slider-radio.h"
#include "settings/controls/controls-spin.h"
#include "settings/model/model-config-file.h"
#include "wx-test-support.h"

namespace panels_test {

// The main dialog, shown at the size it takes as the program runs it. Bound
// controls stay registered with the application for its whole life, so the
// dialog is never destroyed.
inline MainDialog& Dialog() {
    static MainDialog* dialog = [] {
        auto* made = new MainDialog(&wxGetApp(), nullptr);
        wxGetApp().SetTopWindow(made);
        made->SetClientSize(kMainDialogWidth, kMainDialogHeight);
        made->Show();
        Settle(400);
        return made;
    }();
    return *dialog;
}

// Clicks the page button of the panel class, as a user picks the page, and
// returns the page shown (null when it is not of class P).
template <class P>
P* ShowPage() {
    return dynamic_cast<P*>(settings_test::ShowPage(Dialog(), wxCLASSINFO(P)->GetClassName()));
}

// The window called name on page, of class W; a failure when missing.
template <class W>
W* Find(wxWindow* page, const wxString& name) {
    auto* window = dynamic_cast<W*>(FindChildWindow(name, page));
    EXPECT_TRUE(window) << name;
    return window;
}

// A press of a button as its click event (picture buttons do not take
// clicks from outside reliably under a virtual display).
inline void PressButton(wxWindow* button) {
    ASSERT_TRUE(button);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// Each of these changes a control as the user would, through its own
// change event, so every handler connected to it runs.
inline void Choose(PDVChoice* choice, int item) {
    ASSERT_TRUE(choice);
    choice->SetSelection(item);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(item);
    choice->GetEventHandler()->ProcessEvent(event);
}

inline void Tick(PDVCheckBox* box, bool ticked) {
    ASSERT_TRUE(box);
    box->SetValue(ticked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(ticked ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

// Drags the slider's thumb to position and lets it go.
inline void Slide(PDVSlider* slider, int position) {
    ASSERT_TRUE(slider);
    slider->SetValue(position);
    for (wxEventType type : {wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED}) {
        wxScrollEvent event(type, slider->GetId(), position, wxHORIZONTAL);
        event.SetEventObject(slider);
        slider->GetEventHandler()->ProcessEvent(event);
    }
}

// The radio button of value index on panel, or null.
inline PDVRadioButton* RadioButton(wxWindow* panel, int index) {
    if (!panel) return nullptr;
    for (wxWindow* child : panel->GetChildren()) {
        auto* button = dynamic_cast<PDVRadioButton*>(child);
        if (button && button->GetId() == index) return button;
    }
    return nullptr;
}

inline void Pick(wxWindow* panel, int index) {
    PDVRadioButton* button = RadioButton(panel, index);
    ASSERT_TRUE(button) << "value " << index;
    button->SetValue(true, true);
}

// Runs an xdotool command line (real input through the X server) and lets
// the toolkit deliver what it caused.
inline void RunCommand(const std::string& command) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Settle(250);
}

// A real click (or repeat clicks) at point of window's client area.
inline void ClickAt(wxWindow* window, const wxPoint& point, int repeat = 1) {
    const wxPoint screen = window->ClientToScreen(point);
    RunCommand("xdotool mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) +
               " click --repeat " + std::to_string(repeat) + " --delay 80 1");
    Settle(450);
}

// Real typing into a spin control's text, committed with Enter.
inline void TypeInto(PDVSpinCtrl* spin, const std::string& text) {
    ASSERT_TRUE(spin);
    spin->GetText()->SetFocus();
    spin->GetText()->SelectAll();
    Settle(200);
    std::string command = "xdotool type --delay 30 -- '" + text + "' && xdotool key Return";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Settle(400);
}

// The application at its defaults (English, metric, the default record
// reported to every control, an empty configuration).
struct PageFixture : ::testing::Test {
    PrinterDriverApp& app = wxGetApp();
    PDCoreData& record = app.CoreData();

    void SetUp() override {
        Dialog();
        GetAppConfig()->DeleteAll();
        app.SetLanguage(0);
        app.SetMeasuringUnit(0);
        app.SetCoreData(PDCoreData(), true);
        Settle();
    }
};

// The same with page P shown through its button, and its windows by name.
template <class P>
struct PageTest : PageFixture {
    P* page = nullptr;

    void SetUp() override {
        PageFixture::SetUp();
        page = ShowPage<P>();
        ASSERT_TRUE(page);
    }
    template <class W>
    W* Get(const std::string& name) {
        return Find<W>(page, name);
    }
    wxString Text(const std::string& name) {
        auto* label = Get<wxStaticText>(name);
        return label ? label->GetLabel() : wxString();
    }
};

// The record's page-specific trays list set to list, as the application
// sets a feature.
inline void StorePageSpecificTrays(PrinterDriverApp& app, const PDTraysList& list) {
    std::vector<unsigned char> bytes(tCDPageSpecificTrays::kWidth, 0);
    ASSERT_TRUE(PDEncodeFromList(list, bytes.data(), tCDPageSpecificTrays::kWidth, nullptr));
    app.SetFeature<tCDPageSpecificTrays>(bytes.data());
}

// Page P (the page-specific trays or tabs page) of a main dialog of the
// test's own over the defaults, opened on a page-specific list stored in
// the record.
template <class P>
struct PageSpecificListTest : settings_test::MainDialogFixture {
    P* page = nullptr;

    void SetUp() override {
        MainDialogFixture::SetUp();
        settings_test::SetDefaultRecord(app);
    }
    // The dialog on screen with page P shown, the record holding stored.
    void Open(const PDTraysList& stored = {}) {
        Store(stored);
        MakeDialog();
        page = dynamic_cast<P*>(ShowDialogOn(wxCLASSINFO(P)->GetClassName()));
        ASSERT_TRUE(page);
    }
    void Store(const PDTraysList& stored) { StorePageSpecificTrays(app, stored); }
};

}  // namespace panels_test
