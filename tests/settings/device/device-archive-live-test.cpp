// The job-archive client against the fake printer's web server.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "device-live-support.h"
#include "settings/device/device-archive.h"

namespace {

// Runs the archive client's list, picture and delete calls against a local web server and checks
// both their results and the request lines that arrived. UseJobList chooses the list the server
// answers with, and TakeRequests hands over the recorded requests and empties the record, so a
// test can prove that nothing was sent. The client also remembers hosts that failed, which makes
// the order of calls matter: a marked host is not asked again until enough time has passed on the
// clock behind TestNow().
class ArchiveLive : public FakePrinterTest {
protected:
    void SetUp() override {
        FakePrinterTest::SetUp();
        ASSERT_FALSE(FakePrinterHttpHost().empty()) << "run under fake-printer.sh";
        UseJobList("utf8");
        TakeRequests();
    }
};

}  // namespace

TEST_F(ArchiveLive, JobListSortedWithBadLinesSkipped) {
    const struct {
        const char* scenario;
    } cases[] = {{"utf8"}, {"utf8-spelled"}, {"charset-header"}};
    for (const auto& c : cases) {
        UseJobList(c.scenario);
        std::vector<ArchiveJobInfo> jobs;
        ASSERT_TRUE(GetArchiveJobs(FakePrinterHttpHost(), &jobs)) << c.scenario;
        // A fatal assertion, because the lines below index the vector and must not run on a
        // shorter list.
        ASSERT_EQ(jobs.size(), 5u) << c.scenario;
        // The order is numeric: sorted as text, 100 and 30 would come before 4.
        EXPECT_EQ(jobs[0].id, 4u);
        EXPECT_EQ(jobs[1].id, 8u);
        EXPECT_EQ(jobs[1].name, "Leading tabs");
        EXPECT_EQ(jobs[1].resolution, "600 dpi");
        EXPECT_EQ(jobs[2].name, wxString::FromUTF8("B\xc3\xbcro")) << c.scenario;
        EXPECT_EQ(jobs[3].id, 30u);
        EXPECT_EQ(jobs[4].id, 100u);
        EXPECT_EQ(jobs[4].name, "Flyer");
        EXPECT_EQ(jobs[4].pageCount, 2);
    }
    // Three calls leave exactly three requests, so the client neither retries nor asks for
    // anything else.
    EXPECT_EQ(TakeRequests(), std::vector<std::string>(3, "GET /cgi-bin/get_archive_jobs.cgi HTTP/1.0"));
}

TEST_F(ArchiveLive, JobListCharsets) {
    // In the "C" locale the character set of the process cannot help, so the umlaut in the second
    // name has to come from the client's own decoding.
    std::setlocale(LC_CTYPE, "C");
    std::vector<ArchiveJobInfo> jobs;
    UseJobList("mixed");
    ASSERT_TRUE(GetArchiveJobs(FakePrinterHttpHost(), &jobs));
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].name, "Bro");
    EXPECT_EQ(jobs[1].name, wxString::FromUTF8("B\xc3\xbcro"));

    // Declared UTF-8 with an invalid byte: an empty list, and success.
    UseJobList("utf8-invalid");
    ASSERT_TRUE(GetArchiveJobs(FakePrinterHttpHost(), &jobs));
    EXPECT_TRUE(jobs.empty());

    UseJobList("no-length");
    ASSERT_TRUE(GetArchiveJobs(FakePrinterHttpHost(), &jobs));
    EXPECT_EQ(jobs.size(), 4u);
}

TEST_F(ArchiveLive, AnOversizedJobListFailsAndKeepsTheList) {
    UseJobList("oversized");
    // The two default entries serve as a marker: still finding them shows that a failed call
    // leaves the output untouched, unlike the invalid UTF-8 case, which succeeds and empties it.
    std::vector<ArchiveJobInfo> jobs(2);
    EXPECT_FALSE(GetArchiveJobs(FakePrinterHttpHost(), &jobs));
    EXPECT_EQ(jobs.size(), 2u);
    // An answer that is too large fails the call but does not mark the host, since the server did
    // respond.
    EXPECT_TRUE(IsHostAvailable(FakePrinterHttpHost()));
    EXPECT_FALSE(GetArchiveJobs(FakePrinterHttpHost(), nullptr));
}

TEST_F(ArchiveLive, PagePicturesInEachFormat) {
    const struct {
        uint32_t job;
        bool small;
        unsigned char red;
    } cases[] = {{1, false, 0x30}, {2, true, 0x30}, {3, false, 0xC0}};
    for (const auto& c : cases) {
        wxImage image;
        ASSERT_TRUE(GetArchiveJobBitmap(FakePrinterHttpHost(), c.job, 1, c.small, &image)) << c.job;
        EXPECT_EQ(image.GetWidth(), 40);
        EXPECT_EQ(image.GetHeight(), 60);
        // A tolerance of 8 allows for formats that do not keep colours exactly: for 0x30, which is
        // 48, values from 40 to 56 pass. The probe sits in the middle of the 40 x 60 picture.
        EXPECT_NEAR(image.GetRed(20, 30), c.red, 8) << c.job;
    }
    // The small flag selects type=S, otherwise type=M is sent. The extra parentheses keep the
    // macro from splitting the braced list at its commas.
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"GET /cgi-bin/get_bitmap.cgi?job=1&page=1&type=M HTTP/1.0",
                                                         "GET /cgi-bin/get_bitmap.cgi?job=2&page=1&type=S HTTP/1.0",
                                                         "GET /cgi-bin/get_bitmap.cgi?job=3&page=1&type=M HTTP/1.0"}));
}

TEST_F(ArchiveLive, PicturesThatAreRefused) {
    // Content-Length 0, over the limit, missing or negative; a header that
    // claims 100,000 pixels square; bytes that are no picture; no such job.
    for (const uint32_t job : {4u, 5u, 6u, 9u, 7u, 8u, 404u}) {
        wxImage image;
        EXPECT_FALSE(GetArchiveJobBitmap(FakePrinterHttpHost(), job, 1, false, &image)) << job;
        EXPECT_FALSE(image.IsOk()) << job;
    }
    // Job 404 has to come last: it marks the host, and later calls would then send nothing and
    // leave fewer than seven requests.
    EXPECT_EQ(TakeRequests().size(), 7u);
    // The server answered each: only "no such job" counts as a failure.
    EXPECT_FALSE(IsHostAvailable(FakePrinterHttpHost()));
}

TEST_F(ArchiveLive, PageZeroSendsNothing) {
    wxImage image;
    // Page 0, a null image and an empty host are each refused before a connection is made, as the
    // empty request record confirms.
    EXPECT_FALSE(GetArchiveJobBitmap(FakePrinterHttpHost(), 1, 0, false, &image));
    EXPECT_FALSE(GetArchiveJobBitmap(FakePrinterHttpHost(), 1, 1, false, nullptr));
    EXPECT_FALSE(GetArchiveJobBitmap("", 1, 1, false, &image));
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ArchiveLive, DeleteSendsThePasswordPercentEncoded) {
    // The space becomes %20, & becomes %26 and = becomes %3D. A bare & would end the pwd parameter
    // in the middle of the password.
    EXPECT_TRUE(DeleteArchiveJob(FakePrinterHttpHost(), 30, "pa ss&word=1"));
    EXPECT_EQ(TakeRequests(),
              std::vector<std::string>{"GET /cgi-bin/delete_archive_job.cgi?id=30&pwd=pa%20ss%26word%3D1 HTTP/1.0"});
    EXPECT_FALSE(DeleteArchiveJob("", 30, "x"));
}

TEST_F(ArchiveLive, AFailedHostIsNotAskedForFifteenSeconds) {
    // Nothing listens on this port: no answer, the host is marked.
    const std::string host = "127.0.0.1:1";
    std::vector<ArchiveJobInfo> jobs;
    EXPECT_FALSE(GetArchiveJobs(host, &jobs));
    EXPECT_FALSE(IsHostAvailable(host));

    // A host text without a usable port is marked without any traffic.
    EXPECT_FALSE(DeleteArchiveJob("127.0.0.1:0", 1, "x"));
    EXPECT_FALSE(IsHostAvailable("127.0.0.1:0"));

    // The mark is set by hand, so the refusal at 10 seconds comes from the mark alone and not from
    // a network error. Six more seconds make 16, past the limit of 15, and the same call goes
    // through without the mark being lifted explicitly.
    MarkHostResult(FakePrinterHttpHost(), false);
    TestNow() += 10;
    EXPECT_FALSE(GetArchiveJobs(FakePrinterHttpHost(), &jobs));
    EXPECT_TRUE(TakeRequests().empty());
    TestNow() += 6;
    EXPECT_TRUE(GetArchiveJobs(FakePrinterHttpHost(), &jobs));
}
