// The print dialog's side of the settings connection with the longest
// paper list it may send: starts the settings program, serves it count
// custom papers ("Paper 0001" on, each a little larger) and, once the
// program has ended, prints its exit status and the paper names of the
// record it sent back (nothing of a record when none came).
//
// usage: many-papers-peer TAVELSETTINGS COUNT
#include <cstdio>
#include <cstdlib>
#include <string>

#include "settings-ui/settings-ui-run.h"
#include "record-support.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: many-papers-peer TAVELSETTINGS COUNT\n");
        return 2;
    }
    const long count = std::strtol(argv[2], nullptr, 10);
    SettingsAnswers answers;
    answers.record = Defaults();
    answers.printerName = "many-papers";
    for (long i = 1; i <= count; ++i) {
        PDPageSizeData paper{};
        paper.pageSize = ePDLPageSize_Custom;
        paper.width = static_cast<uint32_t>(100000 + i * 100);
        paper.height = static_cast<uint32_t>(200000 + i * 100);
        std::snprintf(paper.name, sizeof paper.name, "Paper %04ld", i);
        answers.papers.push_back(paper);
    }
    const SettingsRunResult result = RunSettingsProgram(argv[1], answers);
    std::printf("started=%d exit=%d\n", result.started ? 1 : 0, result.exitStatus);
    if (answers.recordReceived) {
        std::printf("PageSizeName=%s\n", answers.record.PageSizeName.text);
        std::printf("TargetPaperSizeName=%s\n", answers.record.TargetPaperSizeName.text);
    }
    return result.started ? 0 : 1;
}
