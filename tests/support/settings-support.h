// What the settings application's display-free tests share: a state whose
// outside services are fakes, listeners that write down what they hear, and
// a home folder of their own for the configuration file.
#pragma once

#include <cstdlib>
#include <list>
#include <set>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>

#include "settings/model/model-state.h"
#include "settings/model/model-config-file.h"
#include "temp-folder.h"

namespace settings_test {

// The configuration file and the custom papers of every test live in one
// scratch home folder, set before anything opens them.
class TestHome {
public:
    TestHome() : folder_("tavel-settings-home") {
        home_ = folder_.Path("");
        home_.pop_back();
        ::setenv("HOME", home_.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home_ + "/.config").c_str(), 1);
    }
    const std::string& Path() const { return home_; }

private:
    TempFolder folder_;
    std::string home_;
};

// The home folder alone (for a program that starts its own application),
// or with wxWidgets' base library started unless an
// application runs already (the configuration asks it for the user's
// folders).
inline const TestHome& HomeFolder() {
    static const TestHome home;
    return home;
}
inline const TestHome& Home() {
    const TestHome& home = HomeFolder();
    if (!wxApp::GetInstance()) static const wxInitializer wx;
    return home;
}

// An empty configuration for the next case.
inline wxConfigBase* FreshConfig() {
    Home();
    wxConfigBase* config = GetAppConfig();
    config->DeleteAll();
    return config;
}

// A printer that answers with what the test gives it.
class FakePrinter : public PrinterQueries {
public:
    bool answers = false;
    PDInstallableOptions units{};
    std::vector<ToneCurveName> toneCurves;
    std::vector<DevicePaperName> papers;
    int asked = 0;

    bool QueryInstallableOptions(const wxString&, int, const wxString&, PDInstallableOptions& out) override {
        ++asked;
        if (answers) out = units;
        return answers;
    }
    bool QueryToneCurveNames(const wxString&, std::vector<ToneCurveName>& out) override {
        ++asked;
        if (answers) out = toneCurves;
        return answers;
    }
    bool QueryDevicePaperTable(const wxString&, std::vector<DevicePaperName>& out) override {
        ++asked;
        if (answers) out = papers;
        return answers;
    }
};

// The state with its hooks open to the tests.
class TestState : public PrinterDriverState {
public:
    explicit TestState(PrinterQueries& queries) : PrinterDriverState(queries) { Home(); }

    using PrinterDriverState::ReadUserInterfaceSettings;
    void SetConnected(bool connected) { connected_ = connected; }

    std::set<void*> going;                       // targets being destroyed
    bool printDialogAnswers = false;             // FetchPrintDialogPapers
    std::list<PDPageSizeData> printDialogPapers;
    std::list<PDPageSizeData> customPapers;      // ReadUserCustomPapers
    int freezes = 0, thaws = 0, retranslations = 0;
    // Entries the "rules" add to each list on every pass; with realRules
    // the application's own rules run instead.
    UIConstraintList ruleEnabled, ruleDisabled, ruleShown, ruleHidden;
    bool realRules = false;

protected:
    void EvaluateRules(UIConstraintList& enabled, UIConstraintList& disabled, UIConstraintList& shown,
                       UIConstraintList& hidden) override {
        if (realRules) {
            PrinterDriverState::EvaluateRules(enabled, disabled, shown, hidden);
            return;
        }
        enabled.insert(enabled.end(), ruleEnabled.begin(), ruleEnabled.end());
        disabled.insert(disabled.end(), ruleDisabled.begin(), ruleDisabled.end());
        shown.insert(shown.end(), ruleShown.begin(), ruleShown.end());
        hidden.insert(hidden.end(), ruleHidden.begin(), ruleHidden.end());
    }
    bool IsTargetGoing(void* target) const override { return going.count(target) != 0; }
    void FreezeTopWindow() override { ++freezes; }
    void ThawTopWindow() override { ++thaws; }
    void RetranslateRegistered() override { ++retranslations; }
    bool FetchPrintDialogPapers(std::list<PDPageSizeData>& papers) override {
        if (!printDialogAnswers) return false;
        papers.insert(papers.end(), printDialogPapers.begin(), printDialogPapers.end());
        return true;
    }
    void ReadUserCustomPapers(std::list<PDPageSizeData>& papers) override {
        papers.insert(papers.end(), customPapers.begin(), customPapers.end());
    }
};

// One call a listener heard.
struct Heard {
    std::string who;
    uint32_t bits;
    uint32_t value;
    bool operator==(const Heard& o) const { return who == o.who && bits == o.bits && value == o.value; }
};

inline std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << "{" << h.who << ", " << h.bits << ", " << h.value << "}";
}

// A listening "window": its calls go to a shared journal.
struct Listener {
    std::string name;
    std::vector<Heard>* journal;

    static void Hear(void* target, PDVCallbackData*, uint32_t bits, uint32_t value) {
        auto* self = static_cast<Listener*>(target);
        self->journal->push_back({self->name, bits, value});
    }
    ListenerCallback Callback() { return ListenerCallback{this, &Listener::Hear, nullptr, nullptr}; }
};

}  // namespace settings_test
