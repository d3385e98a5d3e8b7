// The job-archive client against web servers on 127.0.0.1 that misbehave:
// slow, endless or odd answers must end in a clear failure, in time, with
// bounded memory.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "hostile-http-server.h"
#include "settings/device/device-archive.h"
#include "settings/device/device-http-exchange.h"
#include "settings/device/device-snmp.h"

namespace {

using std::chrono::milliseconds;

// Far longer than any bounded case needs: reaching it means a bound failed.
constexpr milliseconds kGenerous{60000};
// Short enough for a test, and only ever reached by a server that never
// finishes.
constexpr milliseconds kShort{300};

const std::string kOkHead = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";

// The server's host, with any failure an earlier server on the same port
// left behind forgotten.
std::string FreshHost(const HostileHttpServer& server) {
    MarkHostResult(server.Host(), true);
    return server.Host();
}

// A script that sends head at once and then piece, one byte every 50 ms,
// again and again.
HostileHttpServer::Script Trickle(std::string head, std::string piece) {
    return [head, piece](const HostileHttpServer::Peer& peer) {
        if (!peer.Send(head)) return;
        while (peer.Trickle(piece, milliseconds(50))) {
        }
    };
}

}  // namespace

TEST(HttpPeers, EndlessHeadsAreRefusedLongBeforeTheDeadline) {
    const struct {
        const char* what;
        HostileHttpServer::Script script;
    } cases[] = {
        {"a header line that never ends", HostileHttpServer::Flood("HTTP/1.0 200 OK\r\nX-Long: ", std::string(4096, 'a'))},
        {"headers without end", HostileHttpServer::Flood("HTTP/1.0 200 OK\r\n", "X-Again: and again\r\n")},
        {"interim answers without end", HostileHttpServer::Flood("", "HTTP/1.1 100 Continue\r\n\r\n")},
    };
    for (const auto& c : cases) {
        HostileHttpServer server(c.script);
        ASSERT_FALSE(server.Host().empty());
        HttpExchange exchange(FreshHost(server), "cgi-bin/get_archive_jobs.cgi", kGenerous);
        ASSERT_TRUE(exchange.Connected()) << c.what;
        HttpAnswerHead head;
        EXPECT_EQ(exchange.ReadHead(head), HttpEnd::Refused) << c.what;
    }
}

TEST(HttpPeers, ATrickleEndsAtTheDeadlineAndCountsAsNoAnswer) {
    // One byte every 50 ms, without end: in the head, in the job list's body
    // and in a picture's body.
    const struct {
        const char* what;
        HostileHttpServer::Script script;
        bool picture;
    } cases[] = {
        {"head", Trickle("", "HTTP/1.0 200 OK\r\nX: 1\r\n"), false},
        {"job list", Trickle(kOkHead, "1\tJob\t1\r\n"), false},
        {"picture", Trickle("HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\n", "\x89PNG"), true},
    };
    for (const auto& c : cases) {
        HostileHttpServer server(c.script);
        const std::string host = FreshHost(server);
        wxString text;
        wxImage image;
        const bool got = c.picture ? HttpGetImage(image, host, "cgi-bin/get_bitmap.cgi", kShort)
                                   : HttpGetText(text, host, "cgi-bin/get_archive_jobs.cgi", kShort);
        EXPECT_FALSE(got) << c.what;
        EXPECT_TRUE(text.empty()) << c.what;
        EXPECT_FALSE(IsHostAvailable(host)) << c.what << ": the host is left alone for a while";
    }
}

TEST(HttpPeers, AnEndlessBodyIsCutAtItsBound) {
    HostileHttpServer server(HostileHttpServer::Flood(kOkHead, std::string(65536, '\t')));
    wxString text = "kept";
    EXPECT_FALSE(HttpGetText(text, FreshHost(server), "cgi-bin/get_archive_jobs.cgi", kGenerous));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(IsHostAvailable(server.Host())) << "the server did answer";
}

TEST(HttpPeers, OnlyAFinalTwoHundredDeletesAJob) {
    const struct {
        const char* what;
        std::string answer;
        bool deleted;
    } cases[] = {
        {"ok", "HTTP/1.0 200 OK\r\n\r\ndeleted", true},
        {"no content", "HTTP/1.1 204 No Content\r\n\r\n", true},
        {"continue, then ok", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n\r\n", true},
        {"continue, then refused", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 403 Forbidden\r\n\r\n", false},
        {"continue alone", "HTTP/1.1 100 Continue\r\n\r\n", false},
        {"redirect", "HTTP/1.0 302 Found\r\nLocation: /login\r\n\r\n", false},
        {"not modified", "HTTP/1.0 304 Not Modified\r\n\r\n", false},
        {"wrong password", "HTTP/1.0 401 Unauthorized\r\n\r\n", false},
        {"server error", "HTTP/1.0 500 Internal Server Error\r\n\r\n", false},
        {"not HTTP", "deleted\r\n\r\n", false},
        {"nothing", "", false},
    };
    for (const auto& c : cases) {
        HostileHttpServer server(HostileHttpServer::Answer(c.answer));
        EXPECT_EQ(DeleteArchiveJob(FreshHost(server), 30, "pw"), c.deleted) << c.what;
        EXPECT_EQ(server.RequestLines(),
                  std::vector<std::string>{"GET /cgi-bin/delete_archive_job.cgi?id=30&pwd=pw HTTP/1.0"})
            << c.what;
        EXPECT_TRUE(IsHostAvailable(server.Host())) << c.what << ": an answer, however odd, reached us";
    }
}

TEST(HttpPeers, AJobListBehindAnInterimAnswer) {
    HostileHttpServer server(HostileHttpServer::Answer("HTTP/1.1 100 Continue\r\n\r\n" + kOkHead + "4\tLetterhead\t1\r\n"));
    std::vector<ArchiveJobInfo> jobs;
    ASSERT_TRUE(GetArchiveJobs(FreshHost(server), &jobs));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].name, "Letterhead");

    // A redirect is no job list, and the list stays as it was.
    HostileHttpServer moved(HostileHttpServer::Answer("HTTP/1.0 302 Found\r\nLocation: /x\r\n\r\n1\tOther\t1\r\n"));
    EXPECT_FALSE(GetArchiveJobs(FreshHost(moved), &jobs));
    ASSERT_EQ(jobs.size(), 1u);
}
