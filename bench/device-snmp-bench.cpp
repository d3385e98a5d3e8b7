// The printer's paper-name table read whole over SNMP from the fake
// printer on loopback (run under tests/settings/device/fake-printer/
// fake-printer.sh), against one GET of the configuration word.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <wx/init.h>

#include "settings/device/device-oids.h"
#include "settings/device/device-snmp.h"
#include "settings/device/device-tables.h"

namespace {

// The fake printer's agent, or empty.
std::string AgentHost() {
    static const wxInitializer wx;  // the configuration behind the community
    const char* host = std::getenv("TAVEL_TEST_SNMP_HOST");
    return host ? host : "";
}

// Batches of the two reads of the full table (names, then the media of the
// named rows).
std::size_t PaperTableBatches(std::size_t namedRows) {
    std::vector<SnmpRequestItem> names;
    std::vector<SnmpRequestItem> media;
    for (unsigned row = 1; row <= kPaperNameRows; ++row) {
        names.push_back(MakeColumnItem(kOidPaperName, row, kShortTextCellLength));
        if (row > namedRows) continue;
        for (const char* column : {kOidPaperId, kOidPaperMediaType, kOidPaperWeight, kOidPaperColor, kOidPaperPrepunched}) {
            media.push_back(MakeColumnItem(column, row, kIntegerCellLength));
        }
    }
    return PackSnmpBatches(names).size() + PackSnmpBatches(media).size();
}

void BM_Baseline_ConfigurationWord(benchmark::State& state) {
    const std::string host = AgentHost();
    if (host.empty()) {
        state.SkipWithError("no agent: run under fake-printer.sh");
        return;
    }
    for (auto _ : state) {
        int32_t word = 0;
        if (!SnmpGetInt(host, kOidConfigurationWord, word)) state.SkipWithError("no answer");
        benchmark::DoNotOptimize(word);
    }
}
BENCHMARK(BM_Baseline_ConfigurationWord)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

void BM_PaperNameTable(benchmark::State& state) {
    const std::string host = AgentHost();
    if (host.empty()) {
        state.SkipWithError("no agent: run under fake-printer.sh");
        return;
    }
    std::size_t papers = 0;
    for (auto _ : state) {
        std::vector<DevicePaperName> names;
        if (!QueryDevicePaperTable(host, names)) state.SkipWithError("no answer");
        papers = names.size();
    }
    // The batches of one read (and the liveness GET), each request's share.
    const double batches = static_cast<double>(PaperTableBatches(256)) + 1;
    state.counters["papers"] = static_cast<double>(papers);
    state.counters["batches"] = batches;
    state.counters["seconds_per_batch"] = benchmark::Counter(
        batches, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaperNameTable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
