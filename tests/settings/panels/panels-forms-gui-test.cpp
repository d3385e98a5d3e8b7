// The forms page as a user meets it, in the real application and main
// dialog under a virtual display, against the fake printer's job archive:
// the job choices and what they store, the filter, the page slider, the
// deletion and its password, and the page-specific forms list's colours
// and commits.
//
// The dialog lives for the whole program: its windows stay registered as
// listeners of the application. Each test brings the record, the
// configuration, the filter and the archive's job list back to a start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "record/record-page-lists.h"
#include "device-live-support.h"
#include "settings/app/app-startup.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/app/main-dialog.h"
#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-list-ctrl.h"
#include "settings/controls/controls-combo-slider-radio.h"
#include "settings/controls/controls-tools-scroller.h"
#include "settings/controls/controls-text.h"
#include "settings/device/device-archive.h"
#include "settings/panels/panels-forms-rules.h"
#include "settings/panels/panels-forms.h"
#include "settings/preview/preview-cover.h"
#include "settings/model/model-config-file.h"
#include "list-menu-support.h"
#include "wx-test-support.h"

namespace {

// ---- The fake printer's web server ------------------------------------------

std::string Get(const std::string& path) { return "GET /" + path + " HTTP/1.0"; }

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// ---- Typing through the X server ----------------------------------------------

void Type(const std::string& text) {
    const std::string command = "xdotool type --delay 40 '" + text + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Settle(300);
}

// ---- The record's page-specific forms ---------------------------------------

struct FormEntry {
    uint32_t job;
    std::string pages;
    bool operator==(const FormEntry& o) const { return job == o.job && pages == o.pages; }
};

std::ostream& operator<<(std::ostream& out, const FormEntry& e) { return out << e.job << ":" << e.pages; }

void StoreEntries(const std::vector<FormEntry>& entries) {
    PDFormsList list;
    for (const FormEntry& e : entries) {
        PDFormsEntry entry;
        entry.Data = e.job;
        PDValidatePagesString(e.pages, &entry.Pages, kPDNoPageLimit);
        list.push_back(entry);
    }
    unsigned char field[tCDPageSpecificForms::kWidth] = {};
    PDEncodeFromList(list, field, sizeof field, nullptr);
    wxGetApp().SetFeature<tCDPageSpecificForms>(field);
}

std::vector<FormEntry> StoredEntries() {
    PDFormsList list;
    PDDecodeToList(wxGetApp().CoreData().PageSpecificForms.bytes, tCDPageSpecificForms::kWidth, list);
    std::vector<FormEntry> entries;
    for (const PDFormsEntry& entry : list) entries.push_back({entry.Data, PDRangesToString(entry.Pages, nullptr, nullptr)});
    return entries;
}

// ---- The dialog ---------------------------------------------------------------

// Every unit installed, stored so that no printer is asked for them.
const PDInstallableOptions kEveryUnit{1, 4, 1, 1, 1, 1, 1, 1, 1};

MainDialog& Dialog() {
    static MainDialog* dialog = [] {
        auto* made = new MainDialog(&wxGetApp(), nullptr);
        wxGetApp().SetTopWindow(made);
        made->SetClientSize(wxSize(kMainDialogWidth, kMainDialogHeight));
        made->Move(0, 0);
        made->Show();
        return made;
    }();
    return *dialog;
}

FormsPanel* Page() {
    for (const PanelTableEntry& row : Dialog().PanelTable())
        if (auto* panel = dynamic_cast<FormsPanel*>(row.panel)) return panel;
    return nullptr;
}

void ClickPageButton(const char* name) {
    wxWindow* button = Dialog().GetToolBar()->FindWindow(name);
    ASSERT_TRUE(button) << name;
    wxCommandEvent click(wxEVT_BUTTON, wxXmlResource::GetXRCID(name));
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    Settle();
}

// Leaves the page and comes back, as a user would: the archive is read.
void ShowFormsPage() {
    ClickPageButton("MAIN_BTN_LAYOUT");
    ClickPageButton("MAIN_BTN_FORMS");
}

template <class W>
W* Named(const char* name) {
    auto* window = dynamic_cast<W*>(FindChildWindow(name, Page()));
    EXPECT_TRUE(window) << name;
    return window;
}

std::vector<wxString> Items(wxChoice* choice) {
    std::vector<wxString> items;
    for (unsigned i = 0; i < choice->GetCount(); ++i) items.push_back(choice->GetString(i));
    return items;
}

// Picks the item called text as the user does.
void Choose(PDVChoice* choice, const wxString& text) {
    const int index = choice->FindString(text);
    ASSERT_GE(index, 0) << text;
    choice->SelectItem(index, true);
    Settle(50);
}


// Row colours (read once the toolkit runs).
enum RowTint { kNormal, kRed, kOrange };
uint32_t Tint(RowTint tint) {
    switch (tint) {
        case kRed: return wxColour(255, 0, 0).GetRGB();
        case kOrange: return wxColour(255, 128, 0).GetRGB();
        default: return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW).GetRGB();
    }
}

// The tint of a row's colour; a colour of no tint reads as kNormal + 3.
int RowColour(PDVListCtrlEx* list, int row) {
    const uint32_t colour = list->Model().GetRowColour(row).value_or(0);
    for (RowTint tint : {kNormal, kRed, kOrange})
        if (Tint(tint) == colour) return tint;
    return kNormal + 3;
}

struct FormsPage : ::testing::Test {
    PrinterDriverApp& app = wxGetApp();
    FormsPanel* panel = nullptr;
    PDVChoice* form = nullptr;
    PDVChoice* prepend = nullptr;
    PDVChoice* append = nullptr;
    PDVListCtrlEx* list = nullptr;

    void SetUp() override {
        ASSERT_FALSE(FakePrinterHttpHost().empty()) << "run under fake-printer.sh";
        GetAppConfig()->DeleteAll();
        StoreInstallableOptions(kEveryUnit, GetAppConfig());
        app.SetLanguage(0);
        Connect(FakePrinterHttpHost());
        UseJobList("forms");
        panel = Page();
        ASSERT_TRUE(panel);
        form = Named<PDVChoice>("FORMS_CH_JOBFORM");
        prepend = Named<PDVChoice>("FORMS_CH_PREPEND");
        append = Named<PDVChoice>("FORMS_CH_APPEND");
        list = Named<PDVListCtrlEx>("FORMS_LIST_FORMSPERPAGESETTINGS");

        // The defaults, all jobs offered, no password.
        app.SetCoreData(PDCoreData(), true);
        auto* all = Named<PDVRadioButton>("FORMS_RB_FILTER_ALL");
        if (!all->GetValue()) {
            all->SetValue(true);
            wxCommandEvent selected(wxEVT_RADIOBUTTON, all->GetId());
            selected.SetEventObject(all);
            all->GetEventHandler()->ProcessEvent(selected);
        }
        Named<PDVTextCtrl>("FORMS_TXT_PASSWORD")->ChangeValue(wxString());
        TakeRequests();
    }

    void Connect(const std::string& host) {
        const wxString printer(host);
        app.SetPrinter("corvane", &printer, nullptr);
    }

    wxString Label(const char* name) { return Named<wxStaticText>(name)->GetLabel(); }
};

}  // namespace

// Runs first: the page has never read the archive yet.
TEST_F(FormsPage, UnreachableControllerLeavesNoneOnlyAndTheRecordUntouched) {
    ASSERT_FALSE(panel->JobsRead());
    app.SetFeature<tCDJobForm>(2);
    app.SetFeature<tCDJobFormPageCount>(9);
    app.SetFeature<tCDPrepend>(3);
    app.SetFeature<tCDAppend>(1);
    StoreEntries({{2, "1-3"}, {3, "5"}});
    Connect("127.0.0.1:1");
    ShowFormsPage();

    for (PDVChoice* choice : {form, prepend, append}) {
        EXPECT_EQ(Items(choice), std::vector<wxString>{"None"});
        EXPECT_EQ(choice->GetSelection(), 0);
    }
    EXPECT_EQ(list->GetRowCount(false), 0);
    const PDCoreData& record = app.CoreData();
    EXPECT_EQ(tCDJobForm::In(record).Get(), 2u);
    EXPECT_EQ(tCDJobFormPageCount::In(record).Get(), 9u);
    EXPECT_EQ(tCDPrepend::In(record).Get(), 3u);
    EXPECT_EQ(tCDAppend::In(record).Get(), 1u);
    EXPECT_EQ(StoredEntries(), (std::vector<FormEntry>{{2, "1-3"}, {3, "5"}}));

    // Once the controller answers, the stored jobs show.
    Connect(FakePrinterHttpHost());
    ShowFormsPage();
    EXPECT_EQ(form->GetStringSelection(), "Invoice");
    EXPECT_EQ(prepend->GetStringSelection(), "Brochure");
    EXPECT_EQ(append->GetStringSelection(), "Letterhead");
    EXPECT_EQ(list->GetRowCount(false), 2);
}

TEST_F(FormsPage, JobChoicesStoreTheJobAndShowItsPages) {
    ShowFormsPage();
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Get(ArchiveJobListPath())});
    const std::vector<wxString> offered = {"None", "Letterhead", "Invoice", "Brochure", "Manual"};
    for (PDVChoice* choice : {form, prepend, append}) EXPECT_EQ(Items(choice), offered);

    auto* slider = Named<PDVSlider>("FORMS_SLID_CURRENTPAGE");
    auto* picture = Named<wxWindow>("FORMS_IMG_PREVIEW");
    const struct {
        const char* job;
        uint32_t id;
        int pages;
        int step;
        const char* size;
        const char* resolution;
        bool picture;
    } cases[] = {
        {"Letterhead", 1, 1, 1, "A4", "600dpi", true},   {"Invoice", 2, 9, 1, "A4", "1200 dpi", true},
        {"Brochure", 3, 25, 2, "A3", "600dpi", true},    {"Manual", 8, 100, 10, "Letter", "1200 dpi", false},
    };
    for (const auto& c : cases) {
        Choose(form, c.job);
        EXPECT_EQ(tCDJobForm::In(app.CoreData()).Get(), c.id) << c.job;
        EXPECT_EQ(tCDJobFormPageCount::In(app.CoreData()).Get(), static_cast<uint32_t>(c.pages)) << c.job;
        EXPECT_EQ(Label("FORMS_LBL_CURRENTFORMNAME"), c.job);
        EXPECT_EQ(Label("FORMS_LBL_CURRENTPAGENUMBERVALUE"), wxString::Format("1 / %d", c.pages)) << c.job;
        EXPECT_EQ(slider->IsEnabled(), c.pages > 1) << c.job;
        EXPECT_EQ(slider->GetPageSize(), c.step) << c.job;
        EXPECT_EQ(Label("FORMS_LBL_CURRENTPAGESIZEVALUE"), c.size) << c.job;
        EXPECT_EQ(Label("FORMS_LBL_CURRENTRESOLUTIONVALUE"), c.resolution) << c.job;
        EXPECT_EQ(picture->IsShown(), c.picture) << c.job;
        if (c.picture) {
            EXPECT_EQ(picture->GetMinSize(), wxSize(40, 60)) << c.job;
        }
        EXPECT_TRUE(Named<wxButton>("FORMS_BTN_COPYTOCLIPBOARD")->IsEnabled()) << c.job;
        EXPECT_EQ(TakeRequests(), std::vector<std::string>{Get(ArchiveBitmapPath(c.id, 1, false))}) << c.job;
    }

    // The same job from the same choice again fetches nothing.
    Choose(form, "Manual");
    EXPECT_TRUE(TakeRequests().empty());

    // "None" stores no job and no pages, and empties the preview.
    Choose(form, "None");
    EXPECT_EQ(tCDJobForm::In(app.CoreData()).Get(), kNoArchiveJob);
    EXPECT_EQ(tCDJobFormPageCount::In(app.CoreData()).Get(), 0u);
    EXPECT_EQ(Label("FORMS_LBL_CURRENTFORMNAME"), "");
    EXPECT_EQ(Label("FORMS_LBL_CURRENTPAGESIZEVALUE"), "");
    EXPECT_EQ(Label("FORMS_LBL_CURRENTRESOLUTIONVALUE"), "");
    EXPECT_EQ(Label("FORMS_LBL_CURRENTPAGENUMBERVALUE"), "1 / 1");
    EXPECT_FALSE(slider->IsEnabled());
    EXPECT_FALSE(picture->IsShown());
    EXPECT_FALSE(Named<wxButton>("FORMS_BTN_COPYTOCLIPBOARD")->IsEnabled());

    // Prepend and append store their own field only.
    Choose(prepend, "Brochure");
    Choose(append, "Invoice");
    EXPECT_EQ(tCDPrepend::In(app.CoreData()).Get(), 3u);
    EXPECT_EQ(tCDAppend::In(app.CoreData()).Get(), 2u);
    EXPECT_EQ(tCDJobFormPageCount::In(app.CoreData()).Get(), 0u);
    EXPECT_EQ(Label("FORMS_LBL_CURRENTFORMNAME"), "Invoice");
}

TEST_F(FormsPage, SliderFetchesEachPageAndLabelsIt) {
    ShowFormsPage();
    Choose(prepend, "Brochure");
    TakeRequests();
    auto* slider = Named<PDVSlider>("FORMS_SLID_CURRENTPAGE");
    slider->SetValue(3, true);
    EXPECT_EQ(Label("FORMS_LBL_CURRENTPAGENUMBERVALUE"), "3 / 25");
    EXPECT_TRUE(Contains(TakeRequests(), Get(ArchiveBitmapPath(3, 3, false))));

    // A key on the focused slider moves it one page.
    slider->SetFocus();
    Settle();
    PressKeys("Right");
    EXPECT_EQ(slider->GetValue(), 4);
    EXPECT_EQ(Label("FORMS_LBL_CURRENTPAGENUMBERVALUE"), "4 / 25");
    EXPECT_TRUE(Contains(TakeRequests(), Get(ArchiveBitmapPath(3, 4, false))));

    // The copy fetches the small picture of the page shown.
    wxCommandEvent copy(wxEVT_BUTTON, Named<wxButton>("FORMS_BTN_COPYTOCLIPBOARD")->GetId());
    Named<wxButton>("FORMS_BTN_COPYTOCLIPBOARD")->GetEventHandler()->ProcessEvent(copy);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Get(ArchiveBitmapPath(3, 4, true))});
}

TEST_F(FormsPage, CurrentResolutionFilterOffersTheJobsOfTheResolutionAndDropsTheOthers) {
    const struct {
        uint8_t resolution;
        std::vector<wxString> offered;
        uint32_t jobForm;
        std::vector<FormEntry> entries;
    } cases[] = {
        {1, {"None", "Invoice", "Manual"}, kNoArchiveJob, {{2, "5"}}},
        {0, {"None", "Letterhead", "Brochure"}, 3, {{3, "1-2"}}},
    };
    for (const auto& c : cases) {
        SetUp();
        app.SetFeature<tCDResolution>(c.resolution);
        app.SetFeature<tCDJobForm>(3);
        app.SetFeature<tCDJobFormPageCount>(25);
        StoreEntries({{3, "1-2"}, {2, "5"}});
        ShowFormsPage();
        EXPECT_EQ(list->GetRowCount(false), 2);

        ClickAt(Named<wxWindow>("FORMS_RB_FILTER_CURRENTRESOLUTION"));
        EXPECT_EQ(panel->GetFilter(), kFormsFilterCurrentResolution);
        for (PDVChoice* choice : {form, prepend, append}) EXPECT_EQ(Items(choice), c.offered);
        EXPECT_EQ(tCDJobForm::In(app.CoreData()).Get(), c.jobForm) << int(c.resolution);
        EXPECT_EQ(tCDJobFormPageCount::In(app.CoreData()).Get(), c.jobForm == kNoArchiveJob ? 0u : 25u);
        EXPECT_EQ(StoredEntries(), c.entries) << int(c.resolution);
        EXPECT_EQ(list->GetRowCount(false), 1);
    }
}

TEST_F(FormsPage, ResolutionChangedElsewhereRefillsTheHiddenPageFromTheJobsInHand) {
    ShowFormsPage();
    ClickAt(Named<wxWindow>("FORMS_RB_FILTER_CURRENTRESOLUTION"));
    ClickPageButton("MAIN_BTN_LAYOUT");
    TakeRequests();

    app.SetFeature<tCDResolution>(1);
    EXPECT_EQ(Items(form), (std::vector<wxString>{"None", "Invoice", "Manual"}));
    app.SetFeature<tCDResolution>(0);
    EXPECT_EQ(Items(prepend), (std::vector<wxString>{"None", "Letterhead", "Brochure"}));
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FormsPage, DeletionNeedsAShownJobAndAPasswordAndGoesUnderEnhancedSecurity) {
    ShowFormsPage();
    auto* remove = Named<wxButton>("FORMS_BTN_DELETEFORM");
    auto* password = Named<PDVTextCtrl>("FORMS_TXT_PASSWORD");
    auto* label = Named<wxWindow>("FORMS_LBL_PASSWORD");
    EXPECT_FALSE(remove->IsEnabled());
    EXPECT_TRUE(password->HasFlag(wxTE_PASSWORD));

    // A password alone, then a job too.
    password->SetFocus();
    Settle();
    Type("Secret7");
    EXPECT_EQ(password->GetValue(), "Secret7");
    EXPECT_FALSE(remove->IsEnabled());
    Choose(form, "Invoice");
    EXPECT_TRUE(remove->IsEnabled());

    // Enhanced security hides the deletion, and gives it back.
    app.SetFeature<tCDEnhancedSecurity>(1);
    for (wxWindow* window : {static_cast<wxWindow*>(remove), static_cast<wxWindow*>(password), label})
        EXPECT_FALSE(window->IsShown()) << window->GetName();
    app.SetFeature<tCDEnhancedSecurity>(0);
    for (wxWindow* window : {static_cast<wxWindow*>(remove), static_cast<wxWindow*>(password), label})
        EXPECT_TRUE(window->IsShown()) << window->GetName();

    // The deletion sends the password in its request, then reads the
    // archive again; the job is gone from the record, the password stays.
    UseJobList("forms-without-invoice");
    TakeRequests();
    ClickAt(remove);
    EXPECT_EQ(TakeRequests(),
              (std::vector<std::string>{Get(ArchiveDeletePath(2, "Secret7")), Get(ArchiveJobListPath())}));
    EXPECT_EQ(tCDJobForm::In(app.CoreData()).Get(), kNoArchiveJob);
    EXPECT_EQ(Items(form), (std::vector<wxString>{"None", "Letterhead", "Brochure", "Manual"}));
    EXPECT_EQ(password->GetValue(), "Secret7");
    EXPECT_FALSE(remove->IsEnabled());
}

TEST_F(FormsPage, TypedPagesColourTheRowsThatLosePagesAndTakeThemOnCommit) {
    const struct {
        const char* what;
        const char* otherPages;
        const char* keys;  // typed into the second row's pages, then the end key
        const char* end;
        RowTint colourWhileTyping;
        std::vector<FormEntry> stored;
    } cases[] = {
        {"some pages remain", "3-8", "1-5", "Return", kOrange, {{1, "6-8"}, {2, "1-5"}}},
        {"nothing remains", "3-4", "1-5", "Return", kRed, {{2, "1-5"}}},
        {"no shared page", "7-9", "1-5", "Return", kNormal, {{1, "7-9"}, {2, "1-5"}}},
        {"cancelled", "3-8", "1-5", "Escape", kOrange, {{1, "3-8"}, {2, "10"}}},
    };
    for (const auto& c : cases) {
        SetUp();
        StoreEntries({{1, c.otherPages}, {2, "10"}});
        ShowFormsPage();
        ASSERT_EQ(list->GetRowCount(false), 2) << c.what;

        list->OpenTextEditor(1, panel->PagesColumn());
        Settle();
        ASSERT_TRUE(list->IsEditing()) << c.what;
        Type(c.keys);
        EXPECT_EQ(RowColour(list, 0), c.colourWhileTyping) << c.what;
        PressKeys(c.end);
        EXPECT_FALSE(list->IsEditing()) << c.what;
        EXPECT_EQ(StoredEntries(), c.stored) << c.what;
        EXPECT_EQ(list->GetRowCount(false), static_cast<int>(c.stored.size())) << c.what;
        for (int row = 0; row < list->GetRowCount(false); ++row)
            EXPECT_EQ(RowColour(list, row), kNormal) << c.what << ", row " << row;
    }
}

TEST_F(FormsPage, FormEditorOffersFreeJobsAddsRowsAndDropsRowsForNone) {
    StoreEntries({{1, "1-2"}});
    ShowFormsPage();
    ASSERT_EQ(list->GetRowCount(false), 1);

    // The new-row line: the other row's job is unavailable; a job adds a
    // row whose page editor opens at once.
    std::vector<wxString> offered;
    PDVListCtrlEx::SetPopupFunction([&](wxWindow&, const wxChoice& choice, const wxPoint&) {
        offered.clear();
        for (unsigned i = 0; i < choice.GetCount(); ++i) offered.push_back(choice.GetString(i));
        return choice.FindString("Brochure");
    });
    list->OpenChoiceEditor(list->GetRowCount(false), -1);
    Settle();
    EXPECT_EQ(offered, (std::vector<wxString>{"None", UnavailableItemText("Letterhead"), "Invoice", "Brochure",
                                              "Manual"}));
    ASSERT_EQ(list->GetRowCount(false), 2);
    EXPECT_EQ(list->GetCellText(1, panel->FormColumn()), "Brochure");
    EXPECT_TRUE(list->IsEditing());
    Type("4");
    PressKeys("Return");
    EXPECT_EQ(StoredEntries(), (std::vector<FormEntry>{{1, "1-2"}, {3, "4"}}));
    EXPECT_EQ(Label("FORMS_LBL_CURRENTFORMNAME"), "Brochure");

    // Picking the other row's job changes nothing; "None" drops the row.
    PDVListCtrlEx::SetPopupFunction(
        [](wxWindow&, const wxChoice& choice, const wxPoint&) { return choice.FindString(UnavailableItemText("Letterhead")); });
    list->OpenChoiceEditor(1, panel->FormColumn());
    Settle();
    EXPECT_EQ(StoredEntries(), (std::vector<FormEntry>{{1, "1-2"}, {3, "4"}}));
    PDVListCtrlEx::SetPopupFunction(
        [](wxWindow&, const wxChoice& choice, const wxPoint&) { return choice.FindString("None"); });
    list->OpenChoiceEditor(0, panel->FormColumn());
    Settle();
    PDVListCtrlEx::SetPopupFunction(nullptr);
    EXPECT_EQ(StoredEntries(), (std::vector<FormEntry>{{3, "4"}}));
    EXPECT_EQ(list->GetRowCount(false), 1);
}

// As a user adds a form: a real double click on the drawn hint of the
// new-row line, the toolkit's own menu answered with real keys, and the
// pages typed into the editor that then opens; the dialog goes on.
TEST_F(FormsPage, TheRealMenuAddsAFormAndTheDialogGoesOn) {
    StoreEntries({});
    ShowFormsPage();
    ASSERT_EQ(list->GetRowCount(false), 0);
    wxRect line;
    ASSERT_TRUE(list->GetCellRect(0, 0, line));
    {
        const RealMenuPick pick(*list, "Down Down Down Return");
        const wxPoint hint = list->ClientToScreen(wxPoint(line.x + 40, line.y + line.height / 2));
        const std::string command = "xdotool mousemove " + std::to_string(hint.x) + " " + std::to_string(hint.y) +
                                    " click --repeat 2 --delay 80 1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        Settle(700);
        EXPECT_TRUE(pick.Sent()) << "the menu came up";
    }
    ASSERT_EQ(list->GetRowCount(false), 1);
    EXPECT_EQ(list->GetCellText(0, panel->FormColumn()), "Invoice");
    ASSERT_TRUE(list->IsEditing()) << "the pages editor opens at once";
    Type("4");
    PressKeys("Return");
    EXPECT_FALSE(list->IsEditing());
    EXPECT_EQ(StoredEntries(), (std::vector<FormEntry>{{2, "4"}}));
    EXPECT_EQ(Label("FORMS_LBL_CURRENTFORMNAME"), "Invoice");
    EXPECT_TRUE(Dialog().IsShown());
}

TEST_F(FormsPage, DeleteKeyRemovesTheSelectedRowsAndStoresOnce) {
    StoreEntries({{1, "1"}, {2, "2"}, {3, "3"}});
    ShowFormsPage();
    ASSERT_EQ(list->GetRowCount(false), 3);

    int stores = 0;
    struct Count : PDVCallbackData {
        PDVCallbackData* Clone() const override { return new Count; }
    };
    const Count data;
    static int* counter = nullptr;
    counter = &stores;
    app.AddFieldListener(&app.CoreData().PageSpecificForms,
                         ListenerCallback{list, [](void*, PDVCallbackData*, uint32_t bits, uint32_t) {
                                              if (counter && bits == kSettingChanged) ++*counter;
                                          },
                                          nullptr, &data});
    list->SelectRow(0, kListSelect, true);
    list->SelectRow(2, kListSelect, false);
    list->SetFocus();
    Settle();
    PressKeys("Delete");
    counter = nullptr;
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(StoredEntries(), (std::vector<FormEntry>{{2, "2"}}));
    EXPECT_EQ(list->GetRowCount(false), 1);
}

TEST_F(FormsPage, RowsAreRedWhileTheStoredListIsNotAcceptedAndNormalAfterAnEditMendsIt) {
    std::string everyOtherPage;
    for (int page = 1; page < 600; page += 2) everyOtherPage += std::to_string(page) + ",";
    StoreEntries({{1, everyOtherPage}, {2, "700"}});
    ShowFormsPage();
    ASSERT_EQ(list->GetRowCount(false), 2);
    EXPECT_EQ(RowColour(list, 0), kRed);
    EXPECT_EQ(RowColour(list, 1), kRed);

    list->OpenTextEditor(0, panel->PagesColumn());
    Settle();
    Type("1-5");
    PressKeys("Return");
    EXPECT_EQ(StoredEntries(), (std::vector<FormEntry>{{1, "1-5"}, {2, "700"}}));
    EXPECT_EQ(RowColour(list, 0), kNormal);
    EXPECT_EQ(RowColour(list, 1), kNormal);
}

// The field holds 1,028 bytes: a count word, then per entry its job
// number (4 bytes) and its pages (a word per page, a count word before two
// or more, a zero word for none). An edit after which the rows no longer
// fit is refused, and the record keeps every row it held.
TEST_F(FormsPage, AnEditTheFieldCannotHoldIsRefusedAndTheStoredRowsStay) {
    const auto oddPages = [](int count) {
        std::string pages;
        for (int page = 0; page < count; ++page) pages += (page ? "," : "") + std::to_string(2 * page + 1);
        return pages;
    };
    const std::string fits = oddPages(507), over = oddPages(508);
    const struct {
        const char* what;
        std::vector<FormEntry> stored;
        const char* typed;  // into the second row's pages; none: a row for "Invoice" added
        std::vector<FormEntry> after;
    } cases[] = {
        {"a new row just fits", {{1, fits}}, nullptr, {{1, fits}, {2, ""}}},
        {"a new row one entry over", {{1, over}}, nullptr, {{1, over}}},
        {"typed pages just fit", {{1, fits}, {2, ""}}, "4000", {{1, fits}, {2, "4000"}}},
        {"typed pages over", {{1, fits}, {2, ""}}, "4000,4002", {{1, fits}, {2, ""}}},
    };
    for (const auto& c : cases) {
        SetUp();
        StoreEntries(c.stored);
        ShowFormsPage();
        ASSERT_EQ(StoredEntries(), c.stored) << c.what;
        ASSERT_EQ(list->GetRowCount(false), static_cast<int>(c.stored.size())) << c.what;
        if (c.typed) {
            list->OpenTextEditor(1, panel->PagesColumn());
            Settle();
            ASSERT_TRUE(list->IsEditing()) << c.what;
            Type(c.typed);
            PressKeys("Return");
        } else {
            PDVListCtrlEx::SetPopupFunction(
                [](wxWindow&, const wxChoice& choice, const wxPoint&) { return choice.FindString("Invoice"); });
            list->OpenChoiceEditor(list->GetRowCount(false), -1);
            Settle();
            PDVListCtrlEx::SetPopupFunction(nullptr);
            if (list->IsEditing()) PressKeys("Escape");  // the new row's pages, left empty
        }
        EXPECT_FALSE(list->IsEditing()) << c.what;
        EXPECT_EQ(StoredEntries(), c.after) << c.what;
        ASSERT_EQ(list->GetRowCount(false), static_cast<int>(c.after.size())) << c.what << ": the rows are the record's";
        for (int row = 0; row < list->GetRowCount(false); ++row)
            EXPECT_EQ(list->GetCellText(row, panel->PagesColumn()), wxString(c.after[row].pages)) << c.what;
    }
}

TEST_F(FormsPage, APatternButtonSetsTheRecordAndThePictureAndChoicesFollowTheRecord) {
    ShowFormsPage();
    // The pattern picture: what it shows, and its paintings.
    auto* pattern = Named<wxWindow>("FORMS_IMG_PRINTPATTERNPREVIEW");
    int paints = 0;
    const auto counting = [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    };
    pattern->Bind(wxEVT_PAINT, counting);
    Choose(form, "Letterhead");  // a form of more than two pages is only laid over once
    ASSERT_EQ(tCDFormPrintPattern::In(app.CoreData()).Get(), 0u);  // the default: repeated
    const std::string repeated = PlanFormsPreview(app.CoreData());

    // The "Once" button, clicked.
    wxWindowList buttons;
    FindControlsByClass(Named<wxWindow>("FORMS_PNL_FORMPRINTPATTERN"), wxCLASSINFO(PDVRadioButton), buttons);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->GetLabel(), "Repeated");
    EXPECT_EQ(buttons[1]->GetLabel(), "Once");
    Settle();
    paints = 0;
    ClickAt(buttons[1]);
    pattern->Unbind(wxEVT_PAINT, counting);
    EXPECT_EQ(tCDFormPrintPattern::In(app.CoreData()).Get(), 1u);
    EXPECT_NE(PlanFormsPreview(app.CoreData()), repeated);
    EXPECT_GT(paints, 0);

    // A job set elsewhere shows in its choice.
    app.SetFeature<tCDPrepend>(1);
    EXPECT_EQ(prepend->GetStringSelection(), "Letterhead");
}

// The focus reaches a job choice as a user puts it there: a click (which
// opens the choice's list, closed again unchanged) or Tab from the control
// before it. The toolkit's choice keeps its focus on a button inside it,
// yet each time the preview turns to the job of the focused choice.
TEST_F(FormsPage, FocusOnAJobChoiceShowsItsJob) {
    ShowFormsPage();
    Choose(prepend, "Brochure");
    Choose(append, "Letterhead");
    ASSERT_EQ(Label("FORMS_LBL_CURRENTFORMNAME"), "Letterhead");
    const struct {
        const char* how;
        PDVChoice* choice;
        const char* shown;
    } cases[] = {
        {"click", prepend, "Brochure"},
        {"Tab", append, "Letterhead"},  // the append row follows the prepend row
        {"click", form, ""},
        {"click", append, "Letterhead"},
    };
    for (const auto& c : cases) {
        if (std::string(c.how) == "click") {
            ClickAt(c.choice);
            PressKeys("Escape");
        } else {
            PressKeys(c.how);
        }
        EXPECT_EQ(Label("FORMS_LBL_CURRENTFORMNAME"), c.shown) << c.how << " " << c.choice->GetName();
        EXPECT_EQ(panel->Preview().source, c.choice) << c.how << " " << c.choice->GetName();
    }
    EXPECT_EQ(tCDPrepend::In(app.CoreData()).Get(), 3u);
    EXPECT_EQ(tCDAppend::In(app.CoreData()).Get(), 1u);
    EXPECT_EQ(tCDJobForm::In(app.CoreData()).Get(), kNoArchiveJob);
}

// With TAVEL_SHOT_DIR set: the page with jobs, rows and a page shown, as
// page-forms.png there. The README's picture comes from
//   TAVEL_SHOT_DIR=$PWD/resources/screenshots ctest --test-dir build/debug -R settings_forms_panel_gui
TEST_F(FormsPage, Screenshot) {
    const char* shots = std::getenv("TAVEL_SHOT_DIR");
    if (!shots) GTEST_SKIP() << "TAVEL_SHOT_DIR not set";
    StoreEntries({{1, "1-3,7"}, {3, "10-12"}});
    app.SetFeature<tCDAppend>(1);
    ShowFormsPage();
    Choose(form, "Invoice");
    Named<PDVSlider>("FORMS_SLID_CURRENTPAGE")->SetValue(3, true);
    Named<PDVTextCtrl>("FORMS_TXT_PASSWORD")->SetValue("Secret7", true);
    Settle(400);
    const wxRect r = Dialog().GetScreenRect();
    const std::string command = "import -window root -crop " + std::to_string(r.width) + "x" +
                                std::to_string(r.height) + "+" + std::to_string(r.x) + "+" + std::to_string(r.y) +
                                " +repage " + shots + "/page-forms.png";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST_F(FormsPage, LanguageSwitchRetranslatesTheTextsAndTheNextRefillTheNoneItems) {
    StoreEntries({{1, "1"}});
    ShowFormsPage();
    app.SetLanguage(1);
    for (const auto& [name, textId] : {std::pair<const char*, int32_t>{"FORMS_LBL_FILTER", 447},
                                       {"FORMS_RB_FILTER_ALL", 448},
                                       {"FORMS_LBL_JOBFORM", 427},
                                       {"FORMS_BTN_DELETEFORM", 444},
                                       {"FORMS_LBL_PASSWORD", 467}})
        EXPECT_EQ(Named<wxWindow>(name)->GetLabel(), app.GetText(textId)) << name;
    ASSERT_TRUE(list->Model().GetColumn(panel->FormColumn()));
    EXPECT_EQ(list->Model().GetColumn(panel->FormColumn())->title, std::string(app.GetText(327).utf8_str()));
    EXPECT_NE(app.GetText(428), "None");
    EXPECT_EQ(form->GetString(0), "None");
    ShowFormsPage();
    EXPECT_EQ(form->GetString(0), app.GetText(428));
    app.SetLanguage(0);
}
