// The start of the settings program tavelsettings, from starting the
// process to its main dialog mapped on the X display (watched on the root
// window, so no polling delay is added), on a virtual display
// (scripts/run-benchmarks.sh runs it under one). Started alone, and as the
// settings-UI library starts it for the print dialog: with the connection
// served, so the record, page setup and printer are fetched on the way.
// Each run is closed as a window manager closes a window (Cancel). The
// percentiles are of single starts measured in this run; the baseline is
// the alone start. At the end the program prints the peak memory of the
// largest run of the program. Each figure is printed beside its aim, met
// or missed.
//
// The program's path: TAVEL_SETTINGS_PROGRAM, else the build's own.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench-percentiles.h"
#include "settings-ui/settings-ui-papers.h"
#include "settings-ui/settings-ui-run.h"
#include "temp-folder.h"

// Last: Xlib defines names (None, Status) that the headers above use.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// How long a start may take before the run counts as failed.
constexpr int kStartTimeoutMs = 30000;

// The aims: the median start to the dialog, the processor time of a whole
// run and the peak memory of the largest run.
constexpr double kAimStartP50Ms = 250;
constexpr double kAimRunCpuMs = 300;
constexpr double kAimPeakMemoryMb = 64;

// The figures of one kind of start, for the verdicts after the run.
struct StartFigures {
    std::string what;
    double p50Ms = 0;
    double runCpuP50Ms = 0;
};

std::vector<StartFigures>& MeasuredStarts() {
    static std::vector<StartFigures> starts;
    return starts;
}

// Prints figure beside its aim (a bound it must stay under).
void PrintAim(const std::string& what, double figure, double aim, const char* unit) {
    std::printf("%s: %.1f %s, aim under %.0f %s: %s\n", what.c_str(), figure, unit, aim, unit,
                figure < aim ? "met" : "missed");
}

std::string Program() {
    const char* given = std::getenv(kSettingsProgramVariable);
    return given && *given == '/' ? given : TAVEL_BENCH_SETTINGS_PROGRAM;
}

// The X display, watching the windows mapped on its root.
class MapWatch {
public:
    MapWatch() : display_(XOpenDisplay(nullptr)) {
        if (display_) XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    }
    ~MapWatch() {
        if (display_) XCloseDisplay(display_);
    }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    bool Open() const { return display_ != nullptr; }

    // Forgets the events so far.
    void Drain() {
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    // The first window of the settings program mapped before deadline, or
    // None.
    ::Window WaitForDialog(Clock::time_point deadline) {
        for (;;) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify && IsSettingsWindow(event.xmap.window)) return event.xmap.window;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return None;
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left));
        }
    }

    // Asks the window to close, as a window manager does.
    void Close(::Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &event);
        XFlush(display_);
    }

private:
    bool IsSettingsWindow(::Window window) {
        XClassHint hint{};
        if (!XGetClassHint(display_, window, &hint)) return false;
        const bool ours = hint.res_name && std::strcmp(hint.res_name, "tavelsettings") == 0;
        if (hint.res_name) XFree(hint.res_name);
        if (hint.res_class) XFree(hint.res_class);
        return ours;
    }

    Display* display_;
};

// A run of the program: started, its dialog awaited, closed, waited for.
// Returns the milliseconds to the dialog, or -1 when it never came.
template <class Start, class Wait>
double TimeOneStart(MapWatch& watch, Start start, Wait wait) {
    watch.Drain();
    const auto t0 = Clock::now();
    start();
    const ::Window dialog = watch.WaitForDialog(t0 + std::chrono::milliseconds(kStartTimeoutMs));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (dialog != None) watch.Close(dialog);
    wait();
    return dialog != None ? ms : -1;
}

// The processor time of the ended children so far, in milliseconds.
double ChildrenCpuMs() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Runs start-and-close once per iteration through run (which returns the
// milliseconds or -1), each iteration timed as its start, and reports their
// percentiles, with the processor time of a whole run of the program (start
// to exit: run_cpu_p50_ms, run_cpu_max_ms), which a loaded machine changes
// less.
template <class Run>
void TimeStarts(benchmark::State& bench, const char* what, Run run) {
    MapWatch watch;
    if (!watch.Open()) {
        bench.SkipWithError("no X display");
        return;
    }
    std::vector<double> ms, cpu;
    for (auto _ : bench) {
        const double cpu0 = ChildrenCpuMs();
        const double one = run(watch);
        if (one < 0) {
            bench.SkipWithError("the dialog never came");
            return;
        }
        bench.SetIterationTime(one / 1e3);
        ms.push_back(one);
        cpu.push_back(ChildrenCpuMs() - cpu0);
    }
    std::sort(cpu.begin(), cpu.end());
    bench.counters["run_cpu_p50_ms"] = cpu[cpu.size() / 2];
    bench.counters["run_cpu_max_ms"] = cpu.back();
    ReportPercentiles(bench, ms);
    MeasuredStarts().push_back({what, bench.counters["p50_ms"], cpu[cpu.size() / 2]});
}

// The environment of a program started alone: this one's, without the
// connection.
std::vector<char*> AloneEnvironment() {
    std::vector<char*> entries;
    const std::size_t length = std::strlen(kConnectionVariable);
    for (char** entry = environ; entry && *entry; ++entry)
        if (std::strncmp(*entry, kConnectionVariable, length) != 0 || (*entry)[length] != '=') entries.push_back(*entry);
    entries.push_back(nullptr);
    return entries;
}

void BM_Baseline_StartAlone(benchmark::State& bench) {
    const std::string program = Program();
    std::vector<char*> environment = AloneEnvironment();
    TimeStarts(bench, "start alone", [&](MapWatch& watch) {
        pid_t pid = 0;
        std::string path = program;
        char* argv[] = {path.data(), nullptr};
        return TimeOneStart(
            watch, [&] { ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environment.data()); },
            [&] {
                int status = 0;
                if (pid > 0) ::waitpid(pid, &status, 0);
            });
    });
}

// As the settings-UI library runs it: the connection served from the
// print dialog's answers (the shipped PPD's papers) on a thread of its own.
void BM_StartForThePrintDialog(benchmark::State& bench) {
    const std::string program = Program();
    SettingsAnswers given;
    given.printerName = "tavel";
    given.papers = SettingsPapersFromPPD(TAVEL_BENCH_PPD, ePDLLanguage_USEnglish);
    TimeStarts(bench, "start for the print dialog", [&](MapWatch& watch) {
        SettingsAnswers answers = given;
        std::thread run;
        return TimeOneStart(
            watch, [&] { run = std::thread([&] { RunSettingsProgram(program, answers); }); }, [&] { run.join(); });
    });
}

}  // namespace

// The time of an iteration is the start alone, not the closing after it.
BENCHMARK(BM_Baseline_StartAlone)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartForThePrintDialog)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Every run in a home of its own: no setting of the user's is read or
    // written.
    TempFolder home("tavel-start-bench");
    std::string path = home.Path("");
    path.pop_back();
    ::setenv("HOME", path.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (path + "/.config").c_str(), 1);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const StartFigures& start : MeasuredStarts()) {
        PrintAim(start.what + ", p50 to the dialog", start.p50Ms, kAimStartP50Ms, "ms");
        PrintAim(start.what + ", processor time of a run (p50)", start.runCpuP50Ms, kAimRunCpuMs, "ms");
    }
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    PrintAim("peak memory of the largest run of tavelsettings", static_cast<double>(usage.ru_maxrss) / 1024.0,
             kAimPeakMemoryMb, "MB");
    benchmark::Shutdown();
    return 0;
}
