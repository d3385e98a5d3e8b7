// The PostScript job code run through a real interpreter: a minimal job made
// of every piece that `tavelcore ps` prints must run without an error, both
// when the printer's own procedures are missing (every guard must skip its
// call) and when they exist (every call must reach them in order).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "jobcode/jobcode-page.h"
#include "jobcode/jobcode-pjl-pages.h"
#include "jobcode/jobcode-setup.h"
#include "jobcode/jobcode-tabs.h"
#include "ps-test-support.h"

namespace {

// What Ghostscript said and how it ended.
struct GsRun {
    int status = -1;
    std::string output;
};

bool HaveGhostscript() { return std::system("command -v gs >/dev/null 2>&1") == 0; }

// Runs job through Ghostscript on the null device, output and errors captured.
GsRun RunGhostscript(const std::string& job) {
    GsRun run;
    char path[] = "/tmp/tavel-ps-test-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return run;
    close(fd);
    const std::string input = path;
    const std::string output = input + ".out";
    std::ofstream(input, std::ios::binary) << job;

    run.status = std::system(("gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=nullpage '" + input + "' >'" +
                              output + "' 2>&1 </dev/null")
                                 .c_str());
    std::ifstream in(output, std::ios::binary);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::remove(input.c_str());
    std::remove(output.c_str());
    return run;
}

// A minimal two-page job with every piece of job code where the filter puts
// it; prolog goes in front of the setup.
std::string Job(const PDCoreData& record, const std::string& prolog) {
    std::string job = "%!PS-Adobe-3.0\n%%Pages: 2\n%%EndComments\n" + PDGetCommentsCode(record) + "\n";
    job += "%%BeginProlog\n" + prolog + "\n%%EndProlog\n";
    job +=
        "%%BeginSetup\n" + PDGetBeginSetupCode(record) + "\n" + PDGetEndSetupCode(record) + "\n%%EndSetup\n";
    for (unsigned long page = 1; page <= 2; ++page) {
        job += "%%Page: " + std::to_string(page) + " " + std::to_string(page) + "\n";
        job += PDGetBeginPageSetupCode(record, page) + "\n";
        job += "newpath 72 72 moveto 200 200 lineto stroke showpage\n";
        job += PDGetPageTrailerCode(record, page) + "\n";
    }
    job += "%%Trailer\n" + PDGetTrailerCode(record, 2) + "\n%%EOF\n";
    return job;
}

// Printer-side procedures that name themselves when called; the tab
// procedure also checks that the five tab arrays are parallel, and the last
// one reads back some of the values the setup code defined.
const std::string kPrinterProcedures = R"PS(
userdict /TVJVFeatures 100 dict put
TVJVFeatures begin
  /Tavel_NupP0 { (NupP0 ) print } def
  /Tavel_P4 { (P4 ) print } def
  /Tavel_P8_MAC { (P8 ) print } def
  /Tavel_NupP3 { (NupP3 ) print } def
  /Tavel_P6 {
    (P6 ) print
    TVJVFeatures /HiResPageSize get { =only ( ) print } forall
    TVJVFeatures /TrayConfiguration get /Tray1 get /NTVJVMediaType get =only ( ) print
    TVJVFeatures /PPSArray known { TVJVFeatures /PPSArray get length =only ( ) print } if
    TVJVFeatures /Tavel_V11 get print (\n) print flush
  } def
end
userdict /TavelTABdict 100 dict put
TavelTABdict /Tavel_TP1 {
  (TP1 ) print
  userdict /TavelTABdict get begin
    currentdict /TABtexts known {
      TABtexts length TABpagenumbers length eq
      TABtexts length TABinsertflags length eq and
      TABtexts length TABposnumbers length eq and
      TABtexts length TABsets length eq and
      TABsets_fontname length 2 eq and
      { (parallel ) } { (skewed ) } ifelse print
    } if
  end
} put
)PS";

// Runs the record's job with the printer's procedures undefined, then
// defined; readBack is what the last procedure prints of the setup values.
void ExpectJobRuns(const PDCoreData& record, const std::string& readBack) {
    const GsRun bare = RunGhostscript(Job(record, ""));
    EXPECT_EQ(bare.status, 0) << bare.output;
    EXPECT_EQ(bare.output, "");

    const GsRun called = RunGhostscript(Job(record, kPrinterProcedures));
    EXPECT_EQ(called.status, 0) << called.output;
    const std::string tab = PDGetTabSheetCode(record).empty() ? "TP1 " : "TP1 parallel ";
    const std::string page = tab + "P4 P8 NupP3 ";
    EXPECT_EQ(called.output, "NupP0 " + page + page + tab + "P6 " + readBack + "%%TAVELPAGETRAILER%%\n");
}

class Ghostscript : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveGhostscript()) {
            GTEST_SKIP()
                << "Ghostscript (gs) is not installed, so the job code was not run through an interpreter; "
                   "scripts/install-deps.sh installs it";
        }
    }
};

TEST_F(Ghostscript, DefaultRecordJobRuns) { ExpectJobRuns(MetricDefaults(), "210000 297000 NoSet "); }

TEST_F(Ghostscript, EveryFinishingAndTabOptionJobRuns) {
    const PDCoreData record = ps_test::EveryOptionRecord();
    PDCoreData verified = record;
    ASSERT_TRUE(PDVerifyCoreData(verified)) << FirstDifference(record, verified);
    ASSERT_NE(PDGetTabSheetCode(record), "");
    ExpectJobRuns(record,
                  "324000 463211 Coated2 " + std::to_string(PDGetEngineDuplexList(record).size()) + " ");
}

TEST_F(Ghostscript, WorstCaseJobRuns) {
    const PDCoreData record = ps_test::WorstCaseRecord();
    ExpectJobRuns(record,
                  "324000 463211 Coated2 " + std::to_string(PDGetEngineDuplexList(record).size()) + " ");
}

}  // namespace
