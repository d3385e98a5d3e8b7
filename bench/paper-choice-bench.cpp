// The paper choices with the longest paper list the print dialog may send
// (4,096 papers), in the real application object on a virtual display
// (scripts/run-benchmarks.sh runs it under one): a page-size choice and a
// target-paper choice filled from the list and shown, as a page that shows
// paper sizes binds them, then the page laid out again. Measured at 1,024,
// 2,048 and 4,096 papers, so that the growth shows: the time should
// roughly double with the count. The aim is the 4,096 papers' fill and
// first showing under one second of processor time; the program says
// whether it is met. A user's own custom-papers list may be longer still:
// at 10,000 and 40,000 papers the program prints the time per paper of the
// larger list against the smaller's, for the fill and first showing and for
// closing the window (1 x is linear, 4 x quadratic).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <list>
#include <map>
#include <string>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "bench-percentiles.h"
#include "settings-support.h"
#include "settings/app/app-startup.h"
#include "settings/controls/controls-paper-choices.h"

namespace {

// The application with count custom papers of its own beside the standard
// sizes, so that the list is as long as the print dialog may make it.
class ManyPapersApp : public PrinterDriverProgram {
public:
    std::size_t count = 0;

protected:
    void ReadUserCustomPapers(std::list<PDPageSizeData>& papers) override {
        for (std::size_t i = 0; i < count; ++i) {
            PDPageSizeData paper{};
            paper.pageSize = ePDLPageSize_Custom;
            paper.width = static_cast<uint32_t>(100000 + i * 10);
            paper.height = static_cast<uint32_t>(200000 + i * 10);
            std::snprintf(paper.name, sizeof paper.name, "Paper %04zu", i + 1);
            papers.push_back(paper);
        }
    }
};

ManyPapersApp& App() { return static_cast<ManyPapersApp&>(wxGetApp()); }

// Lets the toolkit lay out and paint what is pending.
void Settle(wxWindow& window) {
    wxTheApp->Yield(true);
    window.Update();
}

// Processor time (milliseconds) of one fill and first showing of both
// choices, of one relayout after it, of choosing a paper and of closing
// the window, for count custom papers.
struct Costs {
    double fillAndShow = 0;
    double relayout = 0;
    double choose = 0;
    double close = 0;
};
Costs MeasureOnce(std::size_t count) {
    App().count = count;
    App().ReloadPaperList();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "paper choices", wxPoint(0, 0), wxSize(640, 200));
    auto* panel = new wxPanel(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(sizer);
    frame->Show();
    Settle(*frame);

    Costs costs;
    const double cpu0 = ThreadCpuMs();
    auto* pageSize = new PDVPageSizeChoice;
    pageSize->Create(panel, wxID_ANY);
    pageSize->FillFromFeature(sPDLPageSize, &App(), 0);
    auto* target = new PDVTargetPaperSizeChoice;
    target->Create(panel, wxID_ANY);
    target->FillFromFeature(sPDLTargetPaperSize, &App(), 0);
    sizer->Add(pageSize, 0, wxALL, 4);
    sizer->Add(target, 0, wxALL, 4);
    panel->Layout();
    Settle(*frame);
    costs.fillAndShow = ThreadCpuMs() - cpu0;

    const double cpu1 = ThreadCpuMs();
    frame->SetSize(wxSize(660, 220));
    panel->Layout();
    Settle(*frame);
    costs.relayout = ThreadCpuMs() - cpu1;

    // A paper near the end chosen, as the user does.
    const double cpu2 = ThreadCpuMs();
    pageSize->SelectItem(static_cast<int>(pageSize->GetCount()) - 3, true);
    Settle(*frame);
    costs.choose = ThreadCpuMs() - cpu2;

    const double cpu3 = ThreadCpuMs();
    frame->Destroy();
    wxTheApp->Yield(true);
    costs.close = ThreadCpuMs() - cpu3;
    return costs;
}

std::map<std::size_t, Costs>& Measured() {
    static std::map<std::size_t, Costs> measured;
    return measured;
}

void BM_PaperChoices_FillAndShow(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Costs costs;
    for (auto _ : state) {
        costs = MeasureOnce(count);
        state.SetIterationTime(costs.fillAndShow / 1e3);
    }
    Measured()[count] = costs;
    state.counters["papers"] = static_cast<double>(App().GetPaperList().size());
    state.counters["fill_and_show_cpu_ms"] = costs.fillAndShow;
    state.counters["relayout_cpu_ms"] = costs.relayout;
    state.counters["choose_cpu_ms"] = costs.choose;
    state.counters["close_cpu_ms"] = costs.close;
}

}  // namespace

BENCHMARK(BM_PaperChoices_FillAndShow)
    ->Arg(1024)
    ->Arg(2048)
    ->Arg(4096)
    ->Arg(10000)
    ->Arg(40000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    settings_test::HomeFolder();
    ::unsetenv("TAVELPDECONNECTION");
    int args = 1;
    char* arguments[] = {argv[0], nullptr};
    wxApp::SetInstance(new ManyPapersApp);
    if (!wxEntryStart(args, arguments)) return 2;
    if (!wxTheApp->CallOnInit()) return 3;

    // What the first showing of any choice costs once (fonts, styles) is
    // paid before the measured runs.
    MeasureOnce(16);
    benchmark::RunSpecifiedBenchmarks();

    const auto& measured = Measured();
    if (measured.count(1024) && measured.count(4096)) {
        const double big = measured.at(4096).fillAndShow;
        std::printf("4,096 papers: fill and first showing %.0f ms of processor time, %.1f x the 1,024 papers' "
                    "(4 x is linear, 16 x quadratic): the aim (under 1,000 ms) is %s\n",
                    big, big / measured.at(1024).fillAndShow, big < 1000.0 ? "met" : "missed");
    }
    if (measured.count(10000) && measured.count(40000)) {
        const Costs& small = measured.at(10000);
        const Costs& large = measured.at(40000);
        std::printf("per paper, 40,000 papers against 10,000 (1 x is linear, 4 x quadratic): fill and first "
                    "showing %.3f ms against %.3f ms, %.1f x; closing %.3f ms against %.3f ms, %.1f x\n",
                    large.fillAndShow / 40000, small.fillAndShow / 10000,
                    (large.fillAndShow / 40000) / (small.fillAndShow / 10000), large.close / 40000,
                    small.close / 10000, (large.close / 40000) / (small.close / 10000));
    }
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
