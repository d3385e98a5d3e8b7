// A bounded random walk through every page of the main dialog, as a user
// who clicks anything: each visit picks a page through its button, then, one
// to four times, one bound, enabled and shown control of that page, gives
// it a value it offers (an unavailable choice item, a number beyond the
// range, a text too long, too short or in another script too) and sends the
// control's own event.
// After every page switch and change the record still verifies and every
// bound control shown shows what its field holds; the sanitizer build adds
// that nothing crashes or leaks.
//
// The walk is seeded: a failure names the seed and the last steps, and
// TAVEL_WALK_SEED and TAVEL_WALK_STEPS replay or lengthen a run.
//
// Only bound controls are picked, so no step opens a modal dialog (the
// custom-size dialog, the secret-store and list-editing dialogs hang on
// plain buttons); should one open all the same, a timer ends it and the
// step fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "panels-page-support.h"
#include "record/record-defaults.h"
#include "settings/model/model-custom-papers.h"
#include "settings/controls/controls-binding-interface.h"
#include "settings/controls/controls-password-ctrl.h"
#include "settings/controls/controls-text.h"

namespace {

using namespace panels_test;

constexpr uint32_t kDefaultSeed = 20261217;
constexpr int kDefaultSteps = 1500;  // changes, in visits of up to four
constexpr int kChangesPerVisit = 4;
constexpr std::size_t kStepsRemembered = 12;

uint32_t SettingFromEnvironment(const char* name, uint32_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

// Every window under root, depth first.
void CollectWindows(wxWindow* root, std::vector<wxWindow*>& out) {
    for (wxWindow* child : root->GetChildren()) {
        out.push_back(child);
        CollectWindows(child, out);
    }
}

// The bound controls of page (those whose binding can tell whether they
// show their field), shown on screen; with usable, only those enabled too.
std::vector<wxWindow*> BoundControls(wxWindow* page, bool usable) {
    std::vector<wxWindow*> all, bound;
    CollectWindows(page, all);
    for (wxWindow* window : all) {
        if (!ShowsBoundField(*window).has_value() || !window->IsShownOnScreen()) continue;
        if (usable && !window->IsEnabled()) continue;
        bound.push_back(window);
    }
    return bound;
}

// Ends any modal dialog but the main one, which a step must never open,
// and remembers it.
class ModalGuard {
public:
    ModalGuard() {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<wxDialog*>(window);
                if (!dialog || !dialog->IsModal()) continue;
                opened_ = dialog->GetTitle().ToStdString();
                dialog->EndModal(wxID_CANCEL);
            }
        });
        timer_.Start(500);
    }
    // The title of a dialog ended since the last call, else empty.
    std::string Take() { return std::exchange(opened_, std::string()); }

private:
    wxTimer timer_;
    std::string opened_;
};

class Walk {
public:
    Walk(uint32_t seed, PrinterDriverApp& app) : seed_(seed), random_(seed), app_(app) {}

    // One visit: a page picked through its button, then one to four
    // changes on it; false (with a failure) when a step broke something.
    // Steps counts the changes made so far.
    bool Visit(int& steps) {
        const std::vector<PanelTableEntry>& pages = Dialog().PanelTable();
        const PanelTableEntry& row = pages[Below(pages.size())];
        Base4Panels* page = settings_test::ShowPage(Dialog(), row.className, 0);
        Remember(row.className.ToStdString());
        if (!page) return Fail("the page did not show through its button");
        if (!Holds(page)) return false;

        for (int changes = Between(1, kChangesPerVisit); changes > 0; --changes) {
            const std::vector<wxWindow*> controls = BoundControls(page, true);
            if (controls.empty()) return true;
            step_ = ++steps;
            wxWindow* control = controls[Below(controls.size())];
            Remember("  " + control->GetName().ToStdString() + ": " + Act(control));
            wxYield();
            if (const std::string opened = guard_.Take(); !opened.empty())
                return Fail("a modal dialog opened (" + opened + ")");
            if (!Holds(page)) return false;
        }
        return true;
    }

private:
    std::size_t Below(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // A text of up to length characters from letters, digits, signs,
    // spaces and characters of other scripts.
    wxString RandomText(int length) {
        static const wxString pool = wxString::FromUTF8(
            "abcXYZ019 -_.,;:/\\'\"%&<>@#\xC3\xA9\xC3\xBC\xC3\x9F\xE6\x97\xA5\xE6\x9C\xAC\xD0\x96\xF0\x9F\x98\x80\t");
        wxString text;
        for (int i = 0; i < length; ++i) text += pool[Below(pool.length())];
        return text;
    }

    // What a user may type into a number field (in the units it shows): a
    // number within the range or up to half of it beyond either end, a
    // number too large for any field, a sign alone, letters or nothing.
    wxString RandomNumberText(const PDVSpinCtrl& spin) {
        int scale = 1, defaultValue = 0, up = 1, down = 1, decimals = 0, tag = 0;
        spin.GetDisplayParameters(scale, defaultValue, up, down, decimals, tag);
        switch (Below(5)) {
            case 0: return RandomText(Between(0, 6));
            case 1: return "-";
            case 2: return "99999999999";
            default: {
                const int64_t low = spin.GetButton()->GetMin(), high = spin.GetButton()->GetMax();
                const int64_t half = (high - low) / 2 + 1;
                const int64_t value = std::uniform_int_distribution<int64_t>(low - half, high + half)(random_);
                return wxString::Format("%.3f", static_cast<double>(value) / std::max(1, scale));
            }
        }
    }

    // Changes control as a user would and sends its own event; returns
    // what was done.
    std::string Act(wxWindow* control) {
        if (auto* choice = dynamic_cast<PDVChoice*>(control)) {
            if (choice->GetCount() == 0) return "no items";
            const int item = static_cast<int>(Below(choice->GetCount()));
            const std::string text = choice->GetString(static_cast<unsigned>(item)).ToStdString(wxConvUTF8);
            Choose(choice, item);  // may fill the choice anew
            return "item " + std::to_string(item) + " \"" + text + "\"";
        }
        if (auto* box = dynamic_cast<PDVCheckBox*>(control)) {
            const bool ticked = !box->GetValue();
            Tick(box, ticked);
            return ticked ? "ticked" : "unticked";
        }
        if (auto* button = dynamic_cast<PDVRadioButton*>(control)) {
            button->SetValue(true, true);
            return "picked value " + std::to_string(button->GetId());
        }
        if (auto* slider = dynamic_cast<PDVSlider*>(control)) {
            const int position = Between(slider->GetMin(), slider->GetMax());
            Slide(slider, position);
            return "slid to " + std::to_string(position);
        }
        if (auto* spin = dynamic_cast<PDVSpinCtrl*>(control)) return ActOnSpin(*spin);
        if (auto* password = dynamic_cast<PDVPasswordCtrl*>(control)) return ActOnPassword(*password);
        if (auto* text = dynamic_cast<PDVTextCtrl*>(control)) {
            const wxString typed = RandomText(Between(0, static_cast<int>(text->GetMaxLength()) + 8));
            text->SetValue(typed);  // the text event, as typing sends it
            SendEnter(*text);
            return "typed \"" + typed.ToStdString(wxConvUTF8) + "\"";
        }
        return "left alone (" + wxString(control->GetClassInfo()->GetClassName()).ToStdString() + ")";
    }

    std::string ActOnSpin(PDVSpinCtrl& spin) {
        if (!spin.GetButton() || !spin.GetText()) return "no parts";
        if (Below(4) == 0) {
            const int steps = Between(-12, 12);
            spin.GetButton()->Step(steps);
            return "stepped " + std::to_string(steps);
        }
        const wxString typed = RandomNumberText(spin);
        spin.GetText()->SetValue(typed);
        SendEnter(*spin.GetText());
        return "typed \"" + typed.ToStdString(wxConvUTF8) + "\" and Return";
    }

    // Both fields typed (mostly alike) and the confirmation field left.
    std::string ActOnPassword(PDVPasswordCtrl& password) {
        PDVPasswordCtrlField* first = password.GetPasswordField();
        PDVPasswordCtrlField* second = password.GetConfirmationField();
        if (!first || !second) return "no fields";
        const wxString typed = RandomText(Between(0, 40));
        const bool alike = Below(4) != 0;
        first->SetValue(typed);
        second->SetValue(alike ? typed : typed + "x");
        wxFocusEvent leave(wxEVT_KILL_FOCUS, second->GetId());
        leave.SetEventObject(second);
        second->GetEventHandler()->ProcessEvent(leave);
        return std::string(alike ? "typed twice " : "typed two different ") + std::to_string(typed.length()) +
               " characters";
    }

    static void SendEnter(wxTextCtrl& text) {
        wxCommandEvent enter(wxEVT_TEXT_ENTER, text.GetId());
        enter.SetEventObject(&text);
        enter.SetString(text.GetValue());
        text.GetEventHandler()->ProcessEvent(enter);
    }

    // The record verifies and every bound control shown on page shows its
    // field.
    bool Holds(wxWindow* page) {
        PDCoreData copy = app_.CoreData();
        if (!PDVerifyCoreData(copy)) return Fail("the record no longer verifies");
        for (wxWindow* control : BoundControls(page, false))
            if (!*ShowsBoundField(*control)) return Fail(control->GetName().ToStdString() + " disagrees with the record");
        return true;
    }

    void Remember(const std::string& line) {
        recent_.push_back("step " + std::to_string(step_) + ": " + line);
        if (recent_.size() > kStepsRemembered) recent_.pop_front();
    }

    bool Fail(const std::string& what) {
        std::ostringstream out;
        out << what << " at step " << step_ << " of the walk with seed " << seed_
            << " (TAVEL_WALK_SEED=" << seed_ << " replays it); the last steps:\n";
        for (const std::string& line : recent_) out << "  " << line << "\n";
        ADD_FAILURE() << out.str();
        return false;
    }

    uint32_t seed_;
    std::mt19937 random_;
    PrinterDriverApp& app_;
    ModalGuard guard_;
    int step_ = 0;
    std::deque<std::string> recent_;
};

// Walks steps changes from the defaults with seed.
void RunWalk(uint32_t seed, int steps) {
    PrinterDriverApp& app = wxGetApp();
    Dialog();
    GetAppConfig()->DeleteAll();
    app.SetLanguage(0);
    app.SetMeasuringUnit(0);
    app.SetCoreData(MetricDefaults(), true);
    ASSERT_NO_FATAL_FAILURE(InstallUnits(app, kFolderAndSaddleStitcher));
    Settle();

    Walk walk(seed, app);
    for (int done = 0; done < steps;)
        if (!walk.Visit(done)) break;
}

int StepsFromEnvironment() { return static_cast<int>(SettingFromEnvironment("TAVEL_WALK_STEPS", kDefaultSteps)); }

TEST(RandomWalk, EveryPageTakesRandomUserInputAndKeepsTheRecordAndItsControlsInStep) {
    RunWalk(SettingFromEnvironment("TAVEL_WALK_SEED", kDefaultSeed), StepsFromEnvironment());
}

std::string SeedName(const ::testing::TestParamInfo<uint32_t>& seed) { return "seed" + std::to_string(seed.param); }

// More walks, each with a seed of its own: a fault that one walk passes by
// is met by another.
class RandomWalkSeed : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomWalkSeed, KeepsTheRecordAndItsControlsInStep) { RunWalk(GetParam(), StepsFromEnvironment()); }

INSTANTIATE_TEST_SUITE_P(Fixed, RandomWalkSeed, ::testing::Range(1u, 21u), SeedName);

// The user's custom-papers list in the test's home holds a copy of the
// list at source while it lives, and is gone again afterwards; the
// application reads it anew both times.
class UserCustomPapers {
public:
    explicit UserCustomPapers(const std::filesystem::path& source) : path_(UserCustomPaperFiles().user) {
        std::filesystem::create_directories(path_.parent_path());
        std::filesystem::copy_file(source, path_, std::filesystem::copy_options::overwrite_existing);
        wxGetApp().ReloadPaperList();
    }
    ~UserCustomPapers() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
        wxGetApp().ReloadPaperList();
    }
    UserCustomPapers(const UserCustomPapers&) = delete;
    UserCustomPapers& operator=(const UserCustomPapers&) = delete;

private:
    std::filesystem::path path_;
};

// Walks where the user keeps a list of 22 custom papers, which the paper
// choices offer and a walk picks as the paper or the target paper. Seeds 15
// and 18 once typed a length finer than its field shows, which the shift
// control held while the record held the rounded value.
class RandomWalkWithCustomPapers : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomWalkWithCustomPapers, KeepsTheRecordAndItsControlsInStep) {
    const UserCustomPapers papers(std::filesystem::path(TAVEL_WALK_DATA_DIR) / "custompapers-22.plist");
    RunWalk(GetParam(), StepsFromEnvironment());
}

INSTANTIATE_TEST_SUITE_P(Fixed, RandomWalkWithCustomPapers, ::testing::Values(kDefaultSeed, 15u, 18u), SeedName);

}  // namespace
