// The print-dialog plug-in as the print dialog drives it: loaded from its
// bundle (with the real settings-UI library in its Resources folder),
// reached through its factory and panel interface, on a print session whose
// ticket holds a record. Sync in both directions and GetSummaryText, with
// the percentiles of single calls measured in this run; the baseline is the
// smallest of them, Sync reading the ticket.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench-percentiles.h"
#include "core/record/record-layout.h"
#include "core/record/record-ticket.h"
#include "platform/panel-controls.h"
#include "platform/plugin-interface.h"
#include "platform/print-session.h"

namespace {

// A print dialog with the plug-in loaded from the bench's bundle,
// initialized on a session whose ticket holds a stapled record.
class PrintDialog {
public:
    PrintDialog() { ready = Open(); }
    ~PrintDialog() {
        if (context) pde->vtbl->Terminate(context, 0);
        if (pde) pde->vtbl->Release(&pde);
        if (unknown_) (*unknown_)->Release(unknown_);
        if (handle_) dlclose(handle_);
    }
    PrintDialog(const PrintDialog&) = delete;
    PrintDialog& operator=(const PrintDialog&) = delete;

    // Loads and initializes the plug-in; false (and why on standard error)
    // when a step fails.
    bool Open() {
        handle_ = dlopen(TAVEL_BENCH_BUNDLE "/tavelpde.so", RTLD_NOW | RTLD_LOCAL);
        if (!handle_) return Fail(dlerror());
        auto factory = reinterpret_cast<PlugInFactoryFunction>(dlsym(handle_, "PDEPluginFactory"));
        if (!factory) return Fail("no factory");

        // The session: a socket printer on this host with the shipped PPD,
        // and a record in the ticket.
        pane_ = window_.AddControl(ControlKind::UserPane, ControlID{}, ControlRect{40, 20, 420, 560});
        if (PrintSessionSetUp(session_, PrintPrinter{"tavel", "socket://127.0.0.1:9100", TAVEL_BENCH_PPD}, "A4",
                              kPrintPortrait) != kPrintNoError)
            return Fail("no session");
        PDCoreData record;
        record.Staple.Set(4);
        OSStatus status = kPrintNoError;
        PPDDictionary& ticket = *PrintTicketPPDDictionary(*session_.GetTicket(kPrintSettingsTicket), status);
        for (const TicketChunk& chunk : TicketChunks(record)) ticket[chunk.first] = chunk.second;
        ticket[kTicketVersionKey] = kTicketVersion;

        // Factory, panel interface, Prologue, Initialize.
        unknown_ = static_cast<IUnknownVTbl**>(factory(nullptr, nullptr));
        PlatformUUIDBytes uuid{};
        void* out = nullptr;
        if (!unknown_ || !PlatformUUIDFromText(kPDEInterfaceUUID, uuid) ||
            (*unknown_)->QueryInterface(unknown_, uuid, &out) != kResultOK)
            return Fail("no panel interface");
        pde = static_cast<PDEInterfaceInstance*>(out);
        OSType creator = 0;
        const char* kind = nullptr;
        const char* title = nullptr;
        uint32_t width = 0, height = 0;
        PMPDEFlags flags = 7;
        if (pde->vtbl->Prologue(&context, &creator, &kind, &title, &width, &height) != kPrintNoError ||
            pde->vtbl->Initialize(context, &flags, nullptr, pane_, &session_) != kPrintNoError)
            return Fail("Initialize refused");
        return true;
    }

    OSStatus Sync(bool reinitialize) { return pde->vtbl->Sync(context, &session_, reinitialize); }

    // The summary's pair count, or -1 when refused.
    int Summary() {
        TextArray* titles = nullptr;
        TextArray* values = nullptr;
        if (pde->vtbl->GetSummaryText(context, &titles, &values) != kPrintNoError) return -1;
        const int count = static_cast<int>(titles->size());
        delete titles;
        delete values;
        return count;
    }

    bool ready = false;
    PDEInterfaceInstance* pde = nullptr;
    PMPDEContext context = nullptr;

private:
    static bool Fail(const char* why) {
        std::fprintf(stderr, "pde-plugin-bench: %s\n", why ? why : "?");
        return false;
    }

    void* handle_ = nullptr;
    IUnknownVTbl** unknown_ = nullptr;
    Window window_{"Print"};
    Control* pane_ = nullptr;
    PrintSession session_;
};

// Runs step on a ready dialog; a benchmark error otherwise.
template <class Step>
void OnDialog(benchmark::State& bench, Step step) {
    PrintDialog dialog;
    if (!dialog.ready) {
        bench.SkipWithError("the plug-in did not initialize");
        return;
    }
    TimeCalls(bench, [&] { step(dialog); });
}

void BM_Baseline_SyncFromTicket(benchmark::State& bench) {
    OnDialog(bench, [](PrintDialog& dialog) { benchmark::DoNotOptimize(dialog.Sync(true)); });
}
BENCHMARK(BM_Baseline_SyncFromTicket)->Unit(benchmark::kMicrosecond);

// The print dialog's page setup into the record, and the record with its
// PPD options into the ticket.
void BM_SyncToTicket(benchmark::State& bench) {
    OnDialog(bench, [](PrintDialog& dialog) { benchmark::DoNotOptimize(dialog.Sync(false)); });
}
BENCHMARK(BM_SyncToTicket)->Unit(benchmark::kMicrosecond);

// The ticket read again and turned into the summary's pairs through the
// settings-UI library.
void BM_GetSummaryText(benchmark::State& bench) {
    int pairs = 0;
    OnDialog(bench, [&](PrintDialog& dialog) { pairs = dialog.Summary(); });
    bench.counters["pairs"] = pairs;
}
BENCHMARK(BM_GetSummaryText)->Unit(benchmark::kMicrosecond);

}  // namespace
