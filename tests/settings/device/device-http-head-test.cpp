// The reader of an HTTP answer's head: what it takes, what it refuses, and
// where the body starts.
#include <gtest/gtest.h>

#include <string>

#include "settings/device/device-http-head.h"

namespace {

using State = HttpHeadReader::State;

// Feeds text whole, or one byte at a time; the body is what is left.
State Read(const std::string& text, bool byteWise, HttpHeadReader& reader, std::string& body) {
    std::size_t at = 0;
    // Stops at the first state other than Incomplete, so bytes behind a finished head are not
    // offered to the reader. While the state is Incomplete, Feed has to take at least one byte or
    // this loop would not end.
    while (at < text.size() && reader.CurrentState() == State::Incomplete) {
        const std::size_t size = byteWise ? 1 : text.size() - at;
        std::size_t used = 0;
        // Feed may take less than it was given: with the whole text in one piece it stops where
        // the body begins, and used tells how far it got.
        reader.Feed(text.data() + at, size, used);
        at += used;
    }
    body = text.substr(at);
    return reader.CurrentState();
}

// Gives count header lines with distinct names, without the blank line that ends a head.
std::string Headers(std::size_t count) {
    std::string lines;
    for (std::size_t i = 0; i < count; ++i) lines += "X-" + std::to_string(i) + ": v\r\n";
    return lines;
}

}  // namespace

// Each text is read in one piece and again byte by byte, so the outcome cannot depend on how the
// network splits an answer. An interim answer is dropped and reading goes on, but 101 ends the
// head like a final status.
TEST(HttpHeadReader, HeadsAndTheirBodies) {
    const std::string longest(kMaxHttpHeadLine - 2, 'a');  // with "X:" a line of exactly the limit
    // The status line and the closing blank line count as lines, hence the limit minus 2 headers
    // in the row that just fits. Interim heads draw on the same allowance: ten of them use 20
    // lines before the final head's 82.
    const struct {
        const char* what;
        std::string text;
        State state;
        // Checked for refused and unfinished heads too: it is the last status that was read, or 0
        // if the status line itself was refused.
        int status;
        std::string body;
    } cases[] = {
        {"plain answer", "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nbody", State::Complete, 200, "body"},
        {"bare line ends", "HTTP/1.1 204 No Content\n\nrest", State::Complete, 204, "rest"},
        {"status without reason", "HTTP/1.0 404\r\n\r\n", State::Complete, 404, ""},
        {"redirect is final", "HTTP/1.0 302 Found\r\nLocation: /x\r\n\r\n", State::Complete, 302, ""},
        {"continue, then the answer", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n\r\nok", State::Complete, 200,
         "ok"},
        {"two interim answers", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\r\nX: 1\r\n\r\nHTTP/1.1 201 Created\r\n\r\n",
         State::Complete, 201, ""},
        {"continue alone", "HTTP/1.1 100 Continue\r\n\r\n", State::Incomplete, 100, ""},
        {"switching protocols is final", "HTTP/1.1 101 Switching\r\n\r\n", State::Complete, 101, ""},
        {"head cut short", "HTTP/1.0 200 OK\r\nX: 1\r\n", State::Incomplete, 200, ""},
        {"longest line", "HTTP/1.0 200 OK\r\nX:" + longest + "\r\n\r\n", State::Complete, 200, ""},
        {"line one byte too long", "HTTP/1.0 200 OK\r\nX:" + longest + "a\r\n\r\n", State::Refused, 200, ""},
        {"line that never ends", "HTTP/1.0 200 OK\r\nX: " + std::string(100000, 'a'), State::Refused, 200, ""},
        {"most lines", "HTTP/1.0 200 OK\r\n" + Headers(kMaxHttpHeadLines - 2) + "\r\n", State::Complete, 200, ""},
        {"one line too many", "HTTP/1.0 200 OK\r\n" + Headers(kMaxHttpHeadLines - 1) + "\r\n", State::Refused, 200, ""},
        {"interim heads count too", std::string() + "HTTP/1.1 100 Continue\r\n\r\n" + "HTTP/1.1 100 Continue\r\n\r\n" +
         "HTTP/1.1 100 Continue\r\n\r\n" + "HTTP/1.1 100 Continue\r\n\r\n" + "HTTP/1.1 100 Continue\r\n\r\n" +
         "HTTP/1.1 100 Continue\r\n\r\n" + "HTTP/1.1 100 Continue\r\n\r\n" + "HTTP/1.1 100 Continue\r\n\r\n" +
         "HTTP/1.1 100 Continue\r\n\r\n" + "HTTP/1.1 100 Continue\r\n\r\n" + "HTTP/1.0 200 OK\r\n" + Headers(80) + "\r\n",
         State::Refused, 200, ""},
        {"not HTTP", "SSH-2.0-x\r\n\r\n", State::Refused, 0, ""},
        {"status not three digits", "HTTP/1.0 20 OK\r\n\r\n", State::Refused, 0, ""},
        {"status of four digits", "HTTP/1.0 2000 OK\r\n\r\n", State::Refused, 0, ""},
        {"status below 100", "HTTP/1.0 099 Odd\r\n\r\n", State::Refused, 0, ""},
        {"header without a colon", "HTTP/1.0 200 OK\r\nBroken\r\n\r\n", State::Refused, 200, ""},
        {"header with an empty name", "HTTP/1.0 200 OK\r\n: v\r\n\r\n", State::Refused, 200, ""},
        {"folded header line", "HTTP/1.0 200 OK\r\nX: 1\r\n  more\r\n\r\n", State::Refused, 200, ""},
    };
    for (const auto& c : cases) {
        for (const bool byteWise : {false, true}) {
            // A reader keeps its state and its line count, so each run needs a new one.
            HttpHeadReader reader;
            std::string body;
            EXPECT_EQ(Read(c.text, byteWise, reader, body), c.state) << c.what << (byteWise ? ", byte-wise" : "");
            EXPECT_EQ(reader.Head().status, c.status) << c.what;
            // After a refusal the leftover text has no meaning as a body, so it is not compared.
            if (c.state == State::Complete) {
                EXPECT_EQ(body, c.body) << c.what;
            }
        }
    }
}

// A header that occurs twice yields its first value, so "second" is not seen. Blanks and tabs
// around a value are trimmed, and the header named charset stays apart from the parameter inside
// Content-Type.
TEST(HttpHeadReader, HeadersByNameInAnyCase) {
    HttpHeadReader reader;
    std::string body;
    ASSERT_EQ(Read("HTTP/1.0 200 OK\r\nContent-TYPE:  text/plain; charset=utf-8 \t\r\ncharset: latin1\r\n"
                   "content-type: second\r\nEmpty:\r\n\r\n",
                   false, reader, body),
              State::Complete);
    const HttpAnswerHead& head = reader.Head();
    EXPECT_EQ(head.Header("content-type"), "text/plain; charset=utf-8");
    EXPECT_EQ(head.Header("Charset"), "latin1");
    EXPECT_EQ(head.Header("Empty"), "");
    // A missing header reads the same as an empty one; callers cannot tell them apart by the
    // value.
    EXPECT_EQ(head.Header("Content-Length"), "");
    EXPECT_TRUE(head.Succeeded());
}

// The rows sit on both edges of the range: 199 and 300 fail, 200 and 299 succeed. An interim
// status and a redirect are no success either.
TEST(HttpAnswerHead, OnlyTwoHundredsSucceed) {
    const struct {
        int status;
        bool succeeded;
    } cases[] = {{100, false}, {101, false}, {199, false}, {200, true}, {204, true}, {299, true},
                 {300, false}, {302, false}, {404, false}, {500, false}};
    for (const auto& c : cases) {
        HttpAnswerHead head;
        head.status = c.status;
        EXPECT_EQ(head.Succeeded(), c.succeeded) << c.status;
    }
}
