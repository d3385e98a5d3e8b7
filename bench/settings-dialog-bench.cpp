// The settings application's main dialog as a user works it, in the real
// application object with its real pages, controls and pictures, on a
// virtual display (scripts/run-benchmarks.sh runs it under one). With the
// percentiles of single steps measured in this run:
// - each page's first showing (it binds its controls then; the dialog made
//   the page's windows in idle time after it showed, and the bench lets it
//   finish that first, as a user's first click comes later), aim: every
//   one under 50 ms;
// - switching pages through their page buttons, aim: a p99 under one frame;
// - one control change through every listener, with the repaint of every
//   picture and control it invalidated, over a recorded session: every
//   choice, check box and radio button shown on every page, changed and
//   changed back through the control's own event. Two aims, each said met
//   or missed: the processor time p99 of every change but the language
//   switch under one frame (16 ms), and every language switch, which
//   retranslates the whole dialog, under 100 ms.
// The baseline is the repaint step alone, with nothing changed. At the end
// the program prints the peak memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/utils.h>

#include "bench-percentiles.h"
#include "settings-app-start.h"
#include "settings/app/app-startup.h"
#include "settings/app/main-dialog.h"
#include "settings/controls/controls-bitmap-button.h"
#include "settings/controls/controls-check-box.h"
#include "settings/controls/controls-choice.h"
#include "settings/panels/panels-base.h"
#include "settings/controls/controls-combo-slider-radio.h"
#include "settings/controls/controls-tools-scroller.h"
#include "settings/panels/panels-paper.h"

namespace {

// One recorded change: the page it is made on, the control and the value
// it is given (the item of a choice, 0 or 1 for a check box; a radio button
// is picked).
struct Change {
    std::size_t page;
    wxWindow* control;
    int value;
};

// The bench's dialog, the recorded session and what the runs found.
struct Bench {
    MainDialog* dialog = nullptr;
    std::vector<double> firstShowingMs;
    std::vector<double> firstShowingCpuMs;
    std::vector<std::size_t> firstShowingPage;  // the page of each first showing
    std::vector<double> switchMs, switchCpuMs;   // per page switched to, the slowest switch
    double switchP99 = 0;
    double switchCpuP99 = 0;
    std::vector<Change> session;
    std::vector<double> changeMs;     // per change of the session, the latest run
    std::vector<double> changeCpuMs;  // its processor time, the latest run
    std::vector<double> otherCpuMs;   // every run of every change but the language switch
    std::vector<double> languageCpuMs;  // every run of a language switch
    long paints = 0;
    double changeP99 = 0;
    double changeCpuP99 = 0;
};

// The control that switches the language of the whole dialog.
bool IsLanguageSwitch(const wxWindow& control) { return control.GetName() == "OPTIONS_CH_LANGUAGE"; }

// The aims of one control change, in milliseconds of processor time.
constexpr double kChangeAimMs = 16.0;
constexpr double kLanguageAimMs = 100.0;
Bench& The() {
    static Bench bench;
    return bench;
}

double Since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Lets the toolkit deliver what a step left pending, then paints every
// window that it invalidated, now.
void Repaint() {
    wxTheApp->Yield(true);
    The().dialog->Update();
}

const std::vector<PanelTableEntry>& Pages() { return The().dialog->PanelTable(); }

// Presses the page's button as a click does (the button's own event); true
// when the page is then shown.
bool ShowPage(std::size_t page) {
    const PanelTableEntry& row = Pages()[page];
    auto* button = dynamic_cast<PDVBitmapButton*>(The().dialog->GetToolBar()->FindWindow(row.toolButton));
    if (!button) return false;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    return The().dialog->GetActivePanel() == row.panel;
}

std::size_t ShownPage() {
    const auto& pages = Pages();
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].panel && pages[i].panel == The().dialog->GetActivePanel()) return i;
    return 0;
}

// Changes the control as a user does, through its own change event.
void Apply(const Change& change) {
    wxWindow* control = change.control;
    if (auto* choice = dynamic_cast<PDVChoice*>(control)) {
        choice->SetSelection(change.value);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(change.value);
        choice->GetEventHandler()->ProcessEvent(event);
    } else if (auto* box = dynamic_cast<PDVCheckBox*>(control)) {
        box->SetValue(change.value != 0);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(change.value);
        box->GetEventHandler()->ProcessEvent(event);
    } else if (auto* radio = dynamic_cast<PDVRadioButton*>(control)) {
        radio->SetValue(true, true);
    }
}

// The checked radio button among button's siblings, or null.
PDVRadioButton* CheckedSibling(const PDVRadioButton& button) {
    for (wxWindow* sibling : button.GetParent()->GetChildren())
        if (auto* radio = dynamic_cast<PDVRadioButton*>(sibling); radio && radio->GetValue()) return radio;
    return nullptr;
}

// Records, for every control under window that a user can reach now, a
// change and the change back.
void RecordChanges(std::size_t page, wxWindow* window, std::vector<Change>& session) {
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShownOnScreen() || !child->IsEnabled()) continue;
        if (auto* choice = dynamic_cast<PDVChoice*>(child)) {
            const int count = static_cast<int>(choice->GetCount());
            const int now = choice->GetSelection();
            if (count < 2 || now < 0) continue;
            session.push_back({page, choice, (now + 1) % count});
            session.push_back({page, choice, now});
        } else if (auto* box = dynamic_cast<PDVCheckBox*>(child)) {
            session.push_back({page, box, box->GetValue() ? 0 : 1});
            session.push_back({page, box, box->GetValue() ? 1 : 0});
        } else if (auto* radio = dynamic_cast<PDVRadioButton*>(child)) {
            PDVRadioButton* checked = radio->GetValue() ? nullptr : CheckedSibling(*radio);
            if (!checked) continue;
            session.push_back({page, radio, 1});
            session.push_back({page, checked, 1});
        } else {
            RecordChanges(page, child, session);
        }
    }
}

// Counts every paint of window and the windows under it.
void CountPaints(wxWindow* window) {
    window->Bind(wxEVT_PAINT, [](wxPaintEvent& event) {
        ++The().paints;
        event.Skip();
    });
    for (wxWindow* child : window->GetChildren()) CountPaints(child);
}

// The dialog as the application shows it, with every unit installed (so
// that the finishing controls take part), its first page shown.
void OpenDialog() {
    PrinterDriverApp& app = wxGetApp();
    GetAppConfig()->DeleteAll();
    app.SetInstallablePaperSources(4);
    app.SetInstallableMultiFolder(1);
    app.SetInstallableSaddleStitcher(1);
    app.SetInstallableStapler(1);
    app.SetInstallablePostInserter(1);
    // A change never opens the custom-size dialog here; nobody would answer.
    PaperPanel::SetCustomPaperDialogRunner([](wxWindow*, PrinterDriverApp&, int, CustomPaperAnswer&) { return false; });

    auto* dialog = new MainDialog(&app, nullptr);
    The().dialog = dialog;
    app.SetTopWindow(dialog);
    dialog->SetClientSize(kMainDialogWidth, kMainDialogHeight);
    dialog->Centre(wxBOTH);
    dialog->SelectFirstPanel();
    dialog->UpdateScrollButtons();
    dialog->Show();
    for (int i = 0; i < 40 || (i < 1000 && NextPanelToMake(Pages()) < Pages().size()); ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

// A page's first showing and a later switch to it, each painted; apart
// and never inlined nor merged, so that a profiler can collect either alone
// (valgrind --tool=callgrind --toggle-collect='*::FirstShowing(*'). The page
// named by TAVEL_BENCH_PROFILE_PAGE (its class) goes through functions of
// its own ('*FirstShowingOfProfiledPage*', '*SwitchToProfiledPage*').
bool IsProfiledPage(std::size_t page) {
    const char* name = std::getenv("TAVEL_BENCH_PROFILE_PAGE");
    return name && Pages()[page].className == name;
}

void ShowAndRepaint(std::size_t page) {
    ShowPage(page);
    Repaint();
}

[[gnu::noipa]] void FirstShowingOfProfiledPage(std::size_t page) { ShowAndRepaint(page); }
[[gnu::noipa]] void SwitchToProfiledPage(std::size_t page) { ShowAndRepaint(page); }

[[gnu::noipa]] void FirstShowing(std::size_t page) {
    if (IsProfiledPage(page)) return FirstShowingOfProfiledPage(page);
    ShowAndRepaint(page);
}

[[gnu::noipa]] void SwitchTo(std::size_t page) {
    if (IsProfiledPage(page)) return SwitchToProfiledPage(page);
    ShowAndRepaint(page);
}

// Shows every other page for the first time, timed; then records the
// session, page by page.
void ShowEveryPageAndRecord() {
    Bench& bench = The();
    for (std::size_t page = 0; page < Pages().size(); ++page) {
        if (page == ShownPage()) continue;
        const double cpu0 = ThreadCpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        FirstShowing(page);
        bench.firstShowingMs.push_back(Since(t0));
        bench.firstShowingCpuMs.push_back(ThreadCpuMs() - cpu0);
        if (ShownPage() != page) std::fprintf(stderr, "settings-dialog-bench: page %zu not shown\n", page);
        bench.firstShowingPage.push_back(page);
    }
    for (std::size_t page = 0; page < Pages().size(); ++page) {
        ShowPage(page);
        Repaint();
        RecordChanges(page, Pages()[page].panel, bench.session);
    }
    CountPaints(bench.dialog);
}

void BM_Baseline_RepaintWithoutChange(benchmark::State& state) { TimeCalls(state, Repaint); }

// The first showings happened before the benchmarks (each page has one):
// one iteration per page, with its time as measured then.
void BM_FirstShowingOfEachPage(benchmark::State& state) {
    std::size_t page = 0;
    for (auto _ : state) state.SetIterationTime(The().firstShowingMs[page++ % The().firstShowingMs.size()] / 1e3);
    ReportPercentiles(state, The().firstShowingMs);
    state.counters["pages"] = static_cast<double>(The().firstShowingMs.size());
}

// Every page in turn, from the one shown.
void BM_SwitchPage(benchmark::State& state) {
    Bench& bench = The();
    const std::size_t from = ShownPage();
    const std::size_t count = Pages().size();
    bench.switchMs.assign(count, 0);
    bench.switchCpuMs.assign(count, 0);
    bench.switchP99 = TimeCalls(
        state, [](std::size_t) {},
        [&](std::size_t i) {
            const std::size_t page = (from + i + 1) % count;
            const double cpu0 = ThreadCpuMs();
            const auto t0 = std::chrono::steady_clock::now();
            SwitchTo(page);
            bench.switchMs[page] = std::max(bench.switchMs[page], Since(t0));
            bench.switchCpuMs[page] = std::max(bench.switchCpuMs[page], ThreadCpuMs() - cpu0);
        });
    bench.switchCpuP99 = state.counters["cpu_p99_ms"];
}

// The aims of the page benchmarks beside their figures: a switch within
// one frame, a first showing within three.
constexpr double kSwitchAimMs = 16.0;
constexpr double kFirstShowingAimMs = 50.0;

const char* MetOrMissed(double ms, double aim) { return ms < aim ? "met" : "missed"; }

// The pages by their slowest first showing and switch, to find what costs.
void PrintPageFigures() {
    const Bench& bench = The();
    for (std::size_t i = 0; i < bench.firstShowingMs.size(); ++i)
        std::printf("  first showing: %.2f ms (processor %.2f ms)  %s\n", bench.firstShowingMs[i],
                    bench.firstShowingCpuMs[i], Pages()[bench.firstShowingPage[i]].className.utf8_str().data());
    const double firstMax = *std::max_element(bench.firstShowingMs.begin(), bench.firstShowingMs.end());
    const double firstCpuMax = *std::max_element(bench.firstShowingCpuMs.begin(), bench.firstShowingCpuMs.end());
    std::printf("first showing of a page (its windows made in idle time before), max %.2f ms (processor time "
                "max %.2f ms): the aim (max under %.0f ms) is %s\n",
                firstMax, firstCpuMax, kFirstShowingAimMs, MetOrMissed(firstMax, kFirstShowingAimMs));
    if (bench.switchMs.empty()) return;
    for (std::size_t page = 0; page < bench.switchMs.size(); ++page)
        std::printf("  switch to page, slowest: %.2f ms (processor %.2f ms)  %s\n", bench.switchMs[page],
                    bench.switchCpuMs[page], Pages()[page].className.utf8_str().data());
    std::printf("switching pages, p99 %.2f ms (processor time p99 %.2f ms): the aim (p99 under %.0f ms) is %s\n",
                bench.switchP99, bench.switchCpuP99, kSwitchAimMs, MetOrMissed(bench.switchP99, kSwitchAimMs));
}

void BM_ControlChange_RecordedSession(benchmark::State& state) {
    Bench& bench = The();
    bench.changeMs.assign(bench.session.size(), 0);
    bench.changeCpuMs.assign(bench.session.size(), 0);
    bench.otherCpuMs.clear();
    bench.languageCpuMs.clear();
    long paints = 0;
    bench.changeP99 = TimeCalls(
        state,
        [&](std::size_t i) {
            const Change& change = bench.session[i % bench.session.size()];
            if (ShownPage() == change.page) return;
            ShowPage(change.page);
            Repaint();
        },
        [&](std::size_t i) {
            const std::size_t at = i % bench.session.size();
            const double cpu0 = ThreadCpuMs();
            const auto t0 = std::chrono::steady_clock::now();
            const long before = bench.paints;
            Apply(bench.session[at]);
            Repaint();
            paints += bench.paints - before;
            bench.changeMs[at] = Since(t0);
            bench.changeCpuMs[at] = ThreadCpuMs() - cpu0;
            auto& runs = IsLanguageSwitch(*bench.session[at].control) ? bench.languageCpuMs : bench.otherCpuMs;
            runs.push_back(bench.changeCpuMs[at]);
        });
    bench.changeCpuP99 = state.counters["cpu_p99_ms"];
    state.counters["changes"] = static_cast<double>(bench.session.size());
    state.counters["paints_per_change"] =
        static_cast<double>(paints) / static_cast<double>(std::max<std::size_t>(1, bench.session.size()));
}

// The slowest changes of the session, by control, to find what costs.
void PrintSlowestChanges(std::size_t count) {
    const Bench& bench = The();
    std::vector<std::size_t> order(bench.changeMs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return bench.changeMs[a] > bench.changeMs[b]; });
    order.resize(std::min(count, order.size()));
    for (std::size_t i : order) {
        const Change& change = bench.session[i];
        std::printf("  slow change: %.2f ms (processor %.2f ms)  %s: %s = %d\n", bench.changeMs[i],
                    bench.changeCpuMs[i], Pages()[change.page].className.utf8_str().data(),
                    change.control->GetName().utf8_str().data(), change.value);
    }
}

// The 99th percentile of ms (0 without times), as ReportPercentiles takes it.
double P99(std::vector<double> ms) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

// The two aims of a control change, each with its figure.
void PrintChangeAims() {
    const Bench& bench = The();
    std::printf("one control change, p99 %.2f ms (processor time p99 %.2f ms)\n", bench.changeP99, bench.changeCpuP99);
    const double others = P99(bench.otherCpuMs);
    std::printf("every change but the language switch (%zu runs): processor time p99 %.2f ms; "
                "the aim (under %.0f ms) is %s\n",
                bench.otherCpuMs.size(), others, kChangeAimMs, others < kChangeAimMs ? "met" : "missed");
    if (bench.languageCpuMs.empty()) {
        std::printf("the language switch: not in the session; its aim (under %.0f ms) is missed\n", kLanguageAimMs);
        return;
    }
    const double language = *std::max_element(bench.languageCpuMs.begin(), bench.languageCpuMs.end());
    std::printf("the language switch (%zu runs): processor time max %.2f ms; the aim (under %.0f ms) is %s\n",
                bench.languageCpuMs.size(), language, kLanguageAimMs, language < kLanguageAimMs ? "met" : "missed");
}

// The peak memory of the process.
void PrintPeakMemory() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const double mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::printf("peak memory of the dialog with every page shown and the session played: %.1f MB\n", mb);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);

    if (const int failed = settings_test::StartSettingsApplication(argv[0])) return failed;
    OpenDialog();
    ShowEveryPageAndRecord();

    const int pages = static_cast<int>(Pages().size());
    const int firstShowings = static_cast<int>(The().firstShowingMs.size());
    const int changes = static_cast<int>(The().session.size());
    if (firstShowings == 0 || changes == 0) {
        std::fprintf(stderr, "settings-dialog-bench: no page or no control to measure\n");
        return 4;
    }
    benchmark::RegisterBenchmark("BM_Baseline_RepaintWithoutChange", BM_Baseline_RepaintWithoutChange)
        ->Iterations(200)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FirstShowingOfEachPage", BM_FirstShowingOfEachPage)
        ->Iterations(firstShowings)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SwitchPage", BM_SwitchPage)->Iterations(4 * pages)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ControlChange_RecordedSession", BM_ControlChange_RecordedSession)
        ->Iterations(2 * changes)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();

    PrintPageFigures();
    if (!The().changeMs.empty()) {
        PrintSlowestChanges(8);
        PrintChangeAims();
    }
    PrintPeakMemory();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
