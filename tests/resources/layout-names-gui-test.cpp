// Every name a window of the settings application looks up is in its
// layout: the main dialog, each page (made and bound through its page
// button, as the program makes it) and the custom-paper dialog, with the
// misses the lookups write to the debug log collected per window. A name a
// layout lost or misspells would otherwise bind nothing without a word.
// Beside them, the lookup's own report: a miss names what was looked for,
// a hit or a window a layout may leave out says nothing.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main-dialog-support.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/controls/controls-binders.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/panels/panels-paper-extensions-dialog.h"

namespace {

using Names = std::vector<std::string>;

// The lookups' misses while it is the log target: each name with the
// windows it was searched below, the searched one and its ancestors (taken
// as the miss happens, while they live). Every other record goes on to the
// target before it.
class MissedNames : public wxLog {
public:
    MissedNames() : previous_(wxLog::SetActiveTarget(this)) {}
    ~MissedNames() override { wxLog::SetActiveTarget(previous_); }
    MissedNames(const MissedNames&) = delete;
    MissedNames& operator=(const MissedNames&) = delete;

    Names All() const {
        Names names;
        for (const Miss& miss : misses_) names.push_back(miss.name);
        return names;
    }
    // The names missed below window or a window inside it.
    Names Inside(const wxWindow* window) const {
        Names names;
        for (const Miss& miss : misses_) {
            const auto& below = miss.searched;
            if (std::find(below.begin(), below.end(), window) != below.end()) names.push_back(miss.name);
        }
        return names;
    }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override {
        wxString name;
        wxUIntPtr parent = 0;
        if (level != wxLOG_Debug || !info.GetStrValue(kMissingWindowLogKey, &name) ||
            !info.GetNumValue(kMissingWindowParentLogKey, &parent)) {
            if (previous_) previous_->LogRecord(level, msg, info);
            return;
        }
        Miss miss{std::string(name.utf8_str()), {}};
        for (const wxWindow* w = static_cast<const wxWindow*>(wxUIntToPtr(parent)); w; w = w->GetParent())
            miss.searched.push_back(w);
        misses_.push_back(miss);
    }

private:
    struct Miss {
        std::string name;
        std::vector<const wxWindow*> searched;
    };
    wxLog* previous_;
    std::vector<Miss> misses_;
};

// ---------------------------------------------------------------------------
// The lookup's report.
// ---------------------------------------------------------------------------

struct LookupCase {
    const char* what;
    const char* name;
    const wxClassInfo* classInfo;
    bool optional;
    Names reported;
};

TEST(LookupReport, AMissNamesWhatWasLookedForAndNothingElseIsReported) {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "lookups");
    new wxStaticText(frame, wxID_ANY, "here", wxDefaultPosition, wxDefaultSize, 0, "LOOKUP_LBL_HERE");
    const LookupCase cases[] = {
        {"a name that is there", "LOOKUP_LBL_HERE", nullptr, false, {}},
        {"a name of the class asked for", "LOOKUP_LBL_HERE", wxCLASSINFO(wxStaticText), false, {}},
        {"a name that is not there", "LOOKUP_LBL_GONE", nullptr, false, {"LOOKUP_LBL_GONE"}},
        {"a name of another class than asked for", "LOOKUP_LBL_HERE", wxCLASSINFO(wxButton), false,
         {"LOOKUP_LBL_HERE"}},
        {"a window a layout may leave out", "LOOKUP_LBL_GONE", wxCLASSINFO(wxStaticText), true, {}},
    };
    for (const LookupCase& c : cases) {
        MissedNames missed;
        wxWindow* found = c.optional ? FindOptionalChildWindow(c.name, frame, c.classInfo)
                                     : FindChildWindow(c.name, frame, c.classInfo);
        EXPECT_EQ(found != nullptr, c.reported.empty() && !c.optional) << c.what;
        EXPECT_EQ(missed.All(), c.reported) << c.what;
        EXPECT_EQ(missed.Inside(frame), c.reported) << c.what;
    }
    frame->Destroy();
}

// A page whose layout lacks the choice a binder looks for: the binder binds
// nothing and says which name it missed; the choice's caption, which a
// layout may leave out, is no news.
TEST(LookupReport, ABinderReportsTheControlItsPageLacks) {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "binder");
    auto* page = new Base4Panels;
    ASSERT_TRUE(page->Create(frame));
    MissedNames missed;
    EXPECT_FALSE(page->FindAndBindChoice<tCDBackPattern>());
    const wxString expected = page->MakeControlName(FeatureControlName(tCDBackPattern::kName), "CH");
    EXPECT_EQ(missed.Inside(page), Names{std::string(expected.utf8_str())});
    frame->Destroy();
}

// ---------------------------------------------------------------------------
// The windows of the program.
// ---------------------------------------------------------------------------

// Every page of the main dialog, by its class.
const char* const kPages[] = {
    "GenericPanel",   "LayoutPanel",         "FinishingPanel", "PaperPanel",   "CoverPanel",
    "TraysPPSPanel",  "TabsPPSPanel",        "TabSettingsPanel", "ScreenPanel", "FormsPanel",
    "ShiftingPanel",  "PostProcessingPanel", "WorkflowPanel",  "OptionsPanel", "AboutPanel",
};

using WindowNames = settings_test::MainDialogFixture;

TEST_F(WindowNames, TheTableHoldsEveryPageOfTheDialog) {
    for (const PanelTableEntry& row : MainDialogPanelTable()) {
        const auto listed = [&](const char* page) { return row.className == page; };
        EXPECT_TRUE(std::any_of(std::begin(kPages), std::end(kPages), listed)) << row.className;
    }
}

TEST_F(WindowNames, TheMainDialogFindsEveryNameItLooksUp) {
    MissedNames missed;
    MakeDialog();
    ASSERT_TRUE(ShowDialogOn("GenericPanel"));
    EXPECT_EQ(missed.All(), Names{});
}

TEST_F(WindowNames, TheCustomPaperDialogFindsEveryNameItLooksUp) {
    MissedNames missed;
    MakeDialog();
    PaperExtensionsDialog paper(dialog, &app, CustomPaperMillimetre);
    ASSERT_TRUE(paper.created);
    EXPECT_EQ(missed.Inside(&paper), Names{});
}

// A window whose name the layout lost after the dialog was made (renamed:
// the controls inside it stay, as the dialog holds them) is reported by the
// lookup that looks for it again: when the main dialog is shown and when the
// custom-paper dialog fits itself to a new language.
TEST_F(WindowNames, TheMainDialogReportsALostSavedSettingsList) {
    MakeDialog();
    wxWindow* list = FindChildWindow("MAIN_CB_DEVMODELIST", dialog);
    ASSERT_TRUE(list);
    list->SetName("LOST");
    MissedNames missed;
    settings_test::RunModal(*dialog, [&] { dialog->EndModal(wxID_CANCEL); });
    EXPECT_EQ(missed.Inside(dialog), Names{"MAIN_CB_DEVMODELIST"});
}

TEST_F(WindowNames, TheCustomPaperDialogReportsALostPanelOnALanguageSwitch) {
    MakeDialog();
    for (const char* name : {"CUSTOMPAPER_PNL_SPINLABELS", "CUSTOMPAPER_PNL_RADIOBUTTONS", "CUSTOMPAPER_PNL_DETAILS"}) {
        app.SetLanguage(0);
        PaperExtensionsDialog paper(dialog, &app, CustomPaperMillimetre);
        ASSERT_TRUE(paper.created);
        wxWindow* panel = FindChildWindow(name, &paper);
        ASSERT_TRUE(panel) << name;
        panel->SetName("LOST");
        MissedNames missed;
        app.SetLanguage(1);
        EXPECT_EQ(missed.Inside(&paper), Names{name}) << name;
    }
    app.SetLanguage(0);
}

class PageNames : public WindowNames, public ::testing::WithParamInterface<const char*> {};

TEST_P(PageNames, EveryNameThePageBindsIsInItsLayout) {
    MissedNames missed;
    MakeDialog();
    Base4Panels* page = ShowDialogOn(GetParam());
    ASSERT_TRUE(page);
    EXPECT_EQ(missed.Inside(page), Names{});
}

INSTANTIATE_TEST_SUITE_P(Pages, PageNames, ::testing::ValuesIn(kPages),
                         [](const auto& tp) { return std::string(tp.param); });

}  // namespace
