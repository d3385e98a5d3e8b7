// What the paper page's window tests share: the real main dialog, made once
// per program and shown on the paper page as a user opens it, and readers
// of the page's rows and lists.
//
// The dialog lives for the whole program: the application keeps its
// listeners of the page's windows for as long as it runs. The user's custom
// papers are those of a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "main-dialog-support.h"
#include "panels-gui-support.h"
#include "settings/app/app-startup.h"
#include "settings/app/main-dialog.h"
#include "settings/controls/controls-check-box.h"
#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-list-ctrl.h"
#include "settings/controls/controls-weight-choice.h"
#include "settings/panels/panels-registry.h"
#include "settings/panels/panels-paper-rules.h"
#include "settings/model/model-config-file.h"
#include "temp-folder.h"
#include "wx-test-support.h"

namespace paper_test {

inline PrinterDriverApp& App() { return wxGetApp(); }

using panels_test::PressButton;

// Picks the item of value in choice as a user does: the selection, then the
// choice's event.
inline void Pick(PDVChoice* choice, int value) {
    ASSERT_TRUE(choice);
    const int item = choice->FindItemByValue(value);
    ASSERT_GE(item, 0) << "value " << value;
    choice->wxChoice::SetSelection(item);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(item);
    choice->GetEventHandler()->ProcessEvent(event);
}

// The value of the choice's selected item.
inline int Shown(const PDVChoice* choice) { return choice->GetItemValue(choice->GetSelection()); }

// The text of value's item in choice.
inline wxString ItemText(const PDVChoice* choice, int value) {
    const int item = choice->FindItemByValue(value);
    return item < 0 ? wxString("(none)") : choice->GetString(static_cast<unsigned>(item));
}

// The column titles of list in column order.
inline std::vector<std::string> Titles(const PDVListCtrlEx& list) {
    std::vector<std::string> titles;
    for (int column = 0; column < list.GetColumnCount(); ++column) titles.push_back(list.Model().GetColumn(column)->title);
    return titles;
}

// The first row whose cell of column reads text, or -1.
inline int FindRow(const PDVListCtrlEx& list, int column, const wxString& text) {
    for (int row = 0; row < list.GetRowCount(); ++row)
        if (list.GetCellText(row, column) == text) return row;
    return -1;
}

// The main dialog on the paper page, made when the suite starts.
class PaperPageFixture : public ::testing::Test {
protected:
    static void OpenDialog() {
        // The custom papers the page stores stay in a scratch folder.
        static TempFolder folder("tavel-paper-page");
        App().SetCustomPaperFiles({folder.Path("custompapers.plist"), UserCustomPaperFiles().fallback});
        App().ReloadPaperList();
        App().SetLanguage(0);
        dialog = new MainDialog(&App(), nullptr);
        App().SetTopWindow(dialog);
        dialog->SetClientSize(kMainDialogWidth, kMainDialogHeight);
        dialog->Centre(wxBOTH);
        dialog->Show();
        Settle(100);
        panel = dynamic_cast<PaperPanel*>(settings_test::ShowPage(*dialog, "PaperPanel"));
    }
    static void TearDownTestSuite() {
        App().SetTopWindow(nullptr);
        delete dialog;
        dialog = nullptr;
        panel = nullptr;
    }

    wxWindow* Find(const char* name) const { return panel->FindWindow(name); }
    wxString LabelOf(const char* name) const {
        wxWindow* window = Find(name);
        return window ? window->GetLabel() : wxString("(missing)");
    }
    PDVListCtrlEx& SizeList() const { return *static_cast<PDVListCtrlEx*>(Find("PAPER_LIST_PAPERSIZES")); }
    PDVListCtrlEx& NameList() const { return *static_cast<PDVListCtrlEx*>(Find("PAPER_LIST_PAPERNAMES")); }
    int SizeColumn(PaperSizeColumn column) const { return panel->PaperSizeColumnIndex(static_cast<unsigned>(column)); }
    int NameColumn(PaperNameColumn column) const { return panel->PaperNameColumnIndex(static_cast<unsigned>(column)); }

    static MainDialog* dialog;
    static PaperPanel* panel;
};

inline MainDialog* PaperPageFixture::dialog = nullptr;
inline PaperPanel* PaperPageFixture::panel = nullptr;

}  // namespace paper_test
