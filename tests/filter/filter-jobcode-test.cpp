// The code of a job: the generators' pieces in the places the pass gives
// them, the PPD feature code of the changed settings, and the warning when
// the job key is missing.
#include "filter/filter-jobcode.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "filter-test-support.h"
#include "filter/filter-ppd.h"
#include "jobcode/jobcode-encrypt.h"
#include "jobcode/jobcode-page.h"
#include "jobcode/jobcode-pjl.h"
#include "jobcode/jobcode-setup.h"
#include "record-support.h"

namespace {

// Points the job key file at path for the life of the object.
class KeyFileScope {
public:
    // Replaces a value that is already set. The destructor removes the variable and does not bring
    // that value back, so two scopes must not overlap.
    explicit KeyFileScope(const std::string& path) { ::setenv("TAVEL_JOB_KEY_FILE", path.c_str(), 1); }
    ~KeyFileScope() { ::unsetenv("TAVEL_JOB_KEY_FILE"); }
    // A copy would unset the variable at its own end while the first object still counts on it.
    KeyFileScope(const KeyFileScope&) = delete;
    KeyFileScope& operator=(const KeyFileScope&) = delete;
};

// A key file of the tests' own.
class TestKeyFile {
public:
    TestKeyFile()
        : file_(
              "positions=7,3,19,0,12,5,16,1,9,14,2,18,6,11,4,17,8,13,10,15\n"
              "bytes=00112233445566778899AABBCCDDEEFF01234567\n"),
          path_("/proc/self/fd/" + std::to_string(file_.Fd())) {}
    const std::string& Path() const { return path_; }

private:
    // Must stay declared before path_, which is built from its descriptor. The path leads to the
    // file only while this member keeps the descriptor open.
    TempFile file_;
    std::string path_;
};

// A held job with an ID and a password, so its PJL needs the job key, and with a staple setting
// for the tests of the PPD feature code.
PDCoreData SecurePrintRecord() {
    PDCoreData record = Defaults();
    record.WaitMode.Set(ePDLWaitMode_SecurePrint);
    record.WaitModeSecurePrintID.Set("4711");
    record.WaitModePassword.Set("2468");
    record.Staple.Set(ePDLStaple_2Staple);
    return record;
}

// The changes list naming the given fields.
ConstrainedChanges Changes(std::initializer_list<const CDTrait*> fields) {
    // The list keeps the addresses of the fields, so the record has to outlive it. Nothing here
    // checks that a named field really differs from its default.
    ConstrainedChanges changes;
    for (const CDTrait* field : fields) changes.push_back({field});
    return changes;
}

// The feature block the filter writes for one pair with the shipped PPD.
std::string Feature(const std::string& keyword, const std::string& option) {
    // The code runs inside a PostScript stopped context, so an error in it does not end the job,
    // and cleartomark then takes away whatever it left on the stack above the mark.
    return "mark {\n%%BeginFeature: *" + keyword + " " + option + "\nuserdict /" + keyword + " (" + option +
           ") put\n%%EndFeature\n} stopped cleartomark\n";
}

TEST(BuildJobCode, PiecesAreTheGeneratorsTexts) {
    const TestKeyFile keyFile;
    const KeyFileScope scope(keyFile.Path());
    PDJobKey key;
    ASSERT_EQ(PDReadJobKeyFile(keyFile.Path(), key), PDJobKeyStatus::Ok);

    const PDCoreData record = SecurePrintRecord();
    // A text left from before has to be emptied by a call that has nothing to report.
    std::string warning = "stale";
    // With no changes and no PPD the end-of-setup piece is the generator's text alone, which the
    // comparison below relies on.
    const FilterJobCode code = BuildJobCode(record, "Report", "alice", {}, nullptr, warning);
    EXPECT_EQ(warning, "");
    EXPECT_EQ(code.pjl, PDGetPJLCode(record, "Report", "alice", ePDLType_Job, &key, nullptr));
    // Equal texts would also result if both lacked the password, so its presence is checked
    // separately.
    EXPECT_NE(code.pjl.find("HOLDKEY2"), std::string::npos);
    EXPECT_EQ(code.comments, PDGetCommentsCode(record));
    EXPECT_EQ(code.beginSetup, PDGetBeginSetupCode(record));
    EXPECT_EQ(code.endSetup, PDGetEndSetupCode(record));
    // The page pieces are built once for the whole job, without a page number, so the generators
    // must give the same text for page 7 as for the others.
    EXPECT_EQ(code.pageSetup, PDGetBeginPageSetupCode(record, 7));
    EXPECT_EQ(code.pageTrailer, PDGetPageTrailerCode(record, 7));
    EXPECT_EQ(code.trailer, PDGetTrailerCode(record, 7));
}

TEST(BuildJobCode, MissingKeyLeavesThePasswordsOutAndSaysSo) {
    const KeyFileScope scope("/nonexistent/tavel-job-key");
    std::string warning;
    const FilterJobCode code = BuildJobCode(SecurePrintRecord(), "Report", "alice", {}, nullptr, warning);
    // The password line is left out altogether, and not written with an empty value.
    EXPECT_EQ(code.pjl.find("HOLDKEY2"), std::string::npos);
    // Searching backwards from position 0 can match only at the start of the text, so this is a
    // test for the prefix.
    EXPECT_EQ(warning.rfind("WARNING: job key file /nonexistent/tavel-job-key ", 0), 0u) << warning;
    EXPECT_EQ(warning.back(), '\n');

    // The string still holds the warning of the call above. The defaults have no password to
    // protect, so the missing key is no reason to warn and the text must come back empty.
    BuildJobCode(Defaults(), "Report", "alice", {}, nullptr, warning);
    EXPECT_EQ(warning, "");
}

// The JXOffset pair is written whether or not anything changed, and it comes last. With the page
// size and the staple changed, the page size is passed over, the staple pair is written and the
// offset pair follows.
TEST(PPDFeatureCode, ChangedFieldsButThePageSizeGetTheirPPDCode) {
    const PDCoreData record = SecurePrintRecord();
    const JobPPD ppd = OpenJobPPD(TAVEL_SHIPPED_PPD);
    // Code for a null PPD is empty and no error, so a PPD that failed to open has to stop the test
    // here.
    ASSERT_NE(ppd, nullptr);
    const struct {
        const char* name;
        ConstrainedChanges changes;
        std::string expected;
    } cases[] = {
        {"nothing changed: the offset pair alone", {}, Feature("JXOffset", "False")},
        {"the page size and its lengths are left out",
         Changes({&record.PageSize, &record.CustomPageSizeWidth, &record.CustomPageSizeHeight}),
         Feature("JXOffset", "False")},
        {"a changed finishing setting", Changes({&record.PageSize, &record.Staple}),
         Feature("JXStaple", "2Staple") + Feature("JXOffset", "False")},
        {"a field without PPD keyword", Changes({&record.Orientation}), Feature("JXOffset", "False")},
    };
    for (const auto& c : cases) EXPECT_EQ(PPDFeatureCode(record, c.changes, ppd.get()), c.expected) << c.name;
    // Without a PPD even the offset pair is missing.
    EXPECT_EQ(PPDFeatureCode(record, Changes({&record.Staple}), nullptr), "");
}

// The small PPD gives the staple option an empty code and has no entry for the duplex field, so
// both are passed over without an empty feature block. The offset code already ends in a line
// break, and no blank line is added before the end of the feature.
TEST(PPDFeatureCode, UnknownPairsAndEmptyCodeAreSkippedAndCodeEndsItsLine) {
    TempFile file(
        "*PPD-Adobe: \"4.3\"\n"
        "*OpenUI *JXStaple: PickOne\n*DefaultJXStaple: None\n*JXStaple 2Staple: \"\"\n*CloseUI: *JXStaple\n"
        "*OpenUI *JXOffset: PickOne\n*DefaultJXOffset: False\n*JXOffset False: \"1 pop\n2 pop\n\"\n*End\n"
        "*CloseUI: *JXOffset\n");
    const JobPPD ppd = OpenJobPPD(("/proc/self/fd/" + std::to_string(file.Fd())).c_str());
    ASSERT_NE(ppd, nullptr);
    const PDCoreData record = SecurePrintRecord();
    EXPECT_EQ(PPDFeatureCode(record, Changes({&record.Staple, &record.Duplex}), ppd.get()),
              "mark {\n%%BeginFeature: *JXOffset False\n1 pop\n2 pop\n%%EndFeature\n} stopped cleartomark\n");
    EXPECT_EQ(OpenJobPPD("/nonexistent.ppd"), nullptr);
    EXPECT_EQ(OpenJobPPD(nullptr), nullptr);
}

// The PPD code stands in front of the generator's end-of-setup code. Without a PPD the first part
// is empty and the second is still there.
TEST(InsertPPDFeatures, FeatureCodeComesBeforeTheEndSetupCodeWhichComesAlways) {
    const PDCoreData record = SecurePrintRecord();
    const JobPPD ppd = OpenJobPPD(TAVEL_SHIPPED_PPD);
    ASSERT_NE(ppd, nullptr);
    const ConstrainedChanges changes = Changes({&record.Staple});
    EXPECT_EQ(InsertPPDFeatures(record, changes, ppd.get()),
              PPDFeatureCode(record, changes, ppd.get()) + PDGetEndSetupCode(record));
    EXPECT_EQ(InsertPPDFeatures(record, changes, nullptr), PDGetEndSetupCode(record));
}

// A minimal job through the whole pass with the real generators.
TEST(ProcessJobStream, MinimalJobWithTheRealCode) {
    // The key may be missing here, as the default record has no passwords.
    const KeyFileScope scope("/nonexistent/tavel-job-key");
    const PDCoreData record = Defaults();
    const JobPPD ppd = OpenJobPPD(TAVEL_SHIPPED_PPD);
    std::string warning;
    // Builds the expected pieces from the same record, names and PPD as the run below, so the
    // comparison is about where the pass puts them.
    const FilterJobCode code = BuildJobCode(record, "job", "user", {}, ppd.get(), warning);
    const std::string job =
        "%!PS-Adobe-3.0\n%%EndComments\n%%BeginSetup\n%%EndSetup\n%%Page: 1 1\n%%Page: 2 "
        "2\n%%Trailer\n%%EOF\n";

    TempFile in(job);
    TempFile out;
    EXPECT_EQ(ProcessJobStream(in.Fd(), out.Fd(), record, "job", "user", {}, ppd.get()), eFilterStatus_Done);
    // The input has no page trailers. The pass writes one when the next page or the trailer of the
    // job begins, so the code that closes page 1 stands just before the comment of page 2.
    EXPECT_EQ(out.Read(), PJLHeader(code.pjl) + "%!PS-Adobe-3.0\n" + code.comments + "\n%%EndComments\n" +
                              "%%BeginSetup\n" + code.beginSetup + "\n" + code.endSetup + "\n%%EndSetup\n" +
                              "%%Page: 1 1\n" + code.pageSetup + "\n" + PageTrailerComment(1) +
                              code.pageTrailer + "\n%%Page: 2 2\n" + code.pageSetup + "\n" +
                              PageTrailerComment(2) + code.pageTrailer + "\n%%Trailer\n" + code.trailer +
                              "\n%%EOF\n" + EndOfJob());
    // The comparison above would also hold if the feature code were missing on both sides; this
    // shows that it is part of the end-of-setup piece.
    EXPECT_EQ(code.endSetup, Feature("JXOffset", "False") + PDGetEndSetupCode(record));
}

}  // namespace
