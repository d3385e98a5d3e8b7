// The connection wrappers against a fake print-dialog side in a thread of
// the same test, which answers each request with the frames a case gives
// it: right and wrong sizes, nil answers, raiseUI, broken frames, death.
#include "settings/app/app-connection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include "settings/app/app-connection-events.h"
#include "platform/connection-protocol.h"
#include "record-support.h"
#include "fake-connection-server.h"
#include "record/record-paper.h"
#include "temp-folder.h"

namespace {

using namespace fake_connection;

// ---- A console application and its event loop ------------------------------------

// One wx console application for the whole program: the watch of the
// socket needs an application; no display is needed.
class WxConsoleEnvironment : public ::testing::Environment {
public:
    // The application object has to be set before wxEntryStart, which initialises whatever
    // instance it finds. A failed start aborts here, since no test below can make an event loop
    // without the application's traits.
    void SetUp() override {
        wxApp::SetInstance(new wxAppConsole);
        int argc = 1;
        // A writable array rather than a literal, because argv takes char*. The list ends in a
        // null pointer, as a main function's argv would, and argc does not count that entry.
        char name[] = "app-connection-test";
        char* argv[] = {name, nullptr};
        ASSERT_TRUE(wxEntryStart(argc, argv));
    }
    // wxEntryCleanup also deletes the application object made in SetUp, so nothing else may delete
    // it.
    void TearDown() override { wxEntryCleanup(); }
};
// The variable exists only to make the registration run during static initialisation, before the
// tests start. GoogleTest owns the environment from then on and deletes it itself.
const auto* const kWxEnvironment = ::testing::AddGlobalTestEnvironment(new WxConsoleEnvironment);

// Runs a fresh event loop until done() holds or ten seconds pass (a bound
// against a hang, not a measurement). Returns done().
bool RunLoopUntil(const std::function<bool()>& done) {
    // The loop comes from the application's traits, so it is the kind that fits a console program.
    // It is declared before the activator and so destroyed after it: the previously active loop is
    // restored before this one goes away.
    std::unique_ptr<wxEventLoopBase> loop(wxAppConsole::GetInstance()->GetTraits()->CreateEventLoop());
    wxEventLoopActivator active(loop.get());
    // The steady clock keeps the bound right even if the system time is changed. Each round waits
    // at most 50 ms for an event, so done() is looked at again soon after anything happens.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) loop->DispatchTimeout(50);
    // Asked once more rather than returning false on the deadline, so an event delivered in the
    // last round still counts.
    return done();
}

// Gives the event loop a few rounds to deliver what is pending.
void RunLoopBriefly() {
    // Used where a test shows that nothing further happens: there is no condition to wait for,
    // only a short time in which an unwanted event could turn up.
    std::unique_ptr<wxEventLoopBase> loop(wxAppConsole::GetInstance()->GetTraits()->CreateEventLoop());
    wxEventLoopActivator active(loop.get());
    // Five rounds of up to 20 ms give about 100 ms at most when nothing is pending, plus the time
    // the handlers take.
    for (int round = 0; round < 5; ++round) loop->DispatchTimeout(20);
}

// Counts the connection's events; every test starts connected to its own
// fake server with fresh counts, and ends disconnected.
class Connection : public ::testing::Test {
protected:
    // Both handlers capture the fixture, so they must be cleared before it is destroyed.
    // Disconnecting comes first, and server_ is still alive then because members are destroyed
    // only after TearDown.
    void TearDown() override {
        DisconnectFromServer();
        SetConnectionRaiseHandler(nullptr);
        SetConnectionDiedHandler(nullptr);
    }

    // Starts a server with responses and connects to it, allowing each
    // reply replyTimeoutMs milliseconds.
    void Connect(std::map<ConnectionMessage, Response> responses,
                 int replyTimeoutMs = kConnectionReplyTimeoutMs) {
        // Assigning here destroys the server of an earlier Connect, so a test that connects in a
        // loop calls DisconnectFromServer at the end of each round. The counts are not reset here;
        // a loop that expects a death in each round sets died_ back to 0 itself.
        server_ = std::make_unique<FakeServer>(std::move(responses));
        // The handlers are in place before connecting, so an event that comes right after the
        // connection is made is counted too.
        SetConnectionRaiseHandler([this] { ++raised_; });
        SetConnectionDiedHandler([this] { ++died_; });
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // to its own checks.
        ASSERT_TRUE(ConnectToServer(server_->Path().c_str(), replyTimeoutMs));
    }

    // Waits in the event loop until the connection's death is reported.
    bool DeathReported() {
        // Waits for more than zero rather than exactly one, so a death reported twice ends the
        // wait as well. A test that cares about the number compares died_ afterwards.
        return RunLoopUntil([this] { return died_ > 0; });
    }

    std::unique_ptr<FakeServer> server_;
    int raised_ = 0;
    int died_ = 0;
};

// A record that differs from the defaults in every byte it can.
Bytes DistinctRecord() {
    Bytes bytes(kPDCoreDataSize);
    // The values run 3, 10, 17 and wrap at 256: byte 36 is 255 and byte 37 is 262 - 256 = 6. As 7
    // is odd, they repeat only after 256 bytes, so a shifted or partly copied record does not
    // compare equal.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

// ---- Connecting ---------------------------------------------------------------------

TEST(ConnectToServer, FailsQuietlyWithoutAServerOrADelegateReply) {
    // The handler captures this local by reference, which is why it is cleared before the test
    // returns. The attempts go from no path, over a path nobody listens on, to servers that accept
    // the connection but fail the SetDelegate exchange.
    int died = 0;
    SetConnectionDiedHandler([&] { ++died; });
    EXPECT_FALSE(ConnectToServer(nullptr));
    TempFolder folder("tavel-connection");
    EXPECT_FALSE(ConnectToServer(folder.Path("nobody").c_str()));
    {
        // No bytes and then a hang-up: the true makes the server close the connection after its
        // response, so this attempt does not depend on a reply timeout.
        FakeServer silent({{ConnectionMessage::SetDelegate, Response{{}, true}}});
        EXPECT_FALSE(ConnectToServer(silent.Path().c_str()));
    }
    {
        // A whole, well-formed reply, but of another request's kind. Connecting needs the reply to
        // SetDelegate itself, not just any frame.
        FakeServer wrong({{ConnectionMessage::SetDelegate, Response{Reply(ConnectionMessage::GetCoreData, {0})}}});
        EXPECT_FALSE(ConnectToServer(wrong.Path().c_str()));
    }
    EXPECT_EQ(died, 0) << "a connection never made does not die";
    SetConnectionDiedHandler(nullptr);
}

// ---- A print dialog that stops answering ------------------------------------------

// What a peer that hangs sends in reply: nothing, or the start of a reply.
struct SilentPeerCase {
    const char* name;
    Bytes sent;
};

// The division rounds down, so a frame of 5 bytes would leave 2. For the long frame of a record
// the cut falls inside the data: the header announces more bytes than ever arrive.
Bytes CutShort(const Bytes& frame) { return Bytes(frame.begin(), frame.begin() + frame.size() / 2); }

const SilentPeerCase kSilentPeerCases[] = {
    {"no reply at all", {}},
    {"half a header", Bytes{ConnectionReplyKind(ConnectionMessage::GetCoreData), 4}},
    {"a reply cut short", CutShort(Answer(ConnectionMessage::GetCoreData, DistinctRecord()))},
};

// The peer keeps the connection open and says no more: the short deadline
// the test gives ends the wait (a hang without one).
constexpr int kShortReplyTimeoutMs = 200;

// The silence falls into the SetDelegate exchange, so ConnectToServer itself has to give up and
// return false, and no connection is left to use.
TEST(ConnectToServer, GivesUpOnADelegateReplyThatNeverComes) {
    for (const SilentPeerCase& c : kSilentPeerCases) {
        FakeServer silent({{ConnectionMessage::SetDelegate, Response{c.sent}}});
        EXPECT_FALSE(ConnectToServer(silent.Path().c_str(), kShortReplyTimeoutMs)) << c.name;
    }
}

TEST_F(Connection, AReplyThatNeverComesEndsTheConnection) {
    for (const SilentPeerCase& c : kSilentPeerCases) {
        // One fixture serves all rounds, so without the reset the death of the first round would
        // satisfy DeathReported in the later ones.
        died_ = 0;
        Connect({{ConnectionMessage::GetCoreData, Response{c.sent}}}, kShortReplyTimeoutMs);
        PDCoreData record;
        FetchCoreData(record);
        EXPECT_TRUE(SameBytes(record, Defaults())) << c.name;
        // The death is awaited in the event loop, after the fetch has already returned with the
        // defaults.
        EXPECT_TRUE(DeathReported()) << c.name << ": a hung peer counts as a lost one";
        EXPECT_FALSE(SendCoreData(record)) << c.name << ": nothing goes over a lost connection";
        DisconnectFromServer();
    }
}

TEST_F(Connection, SendCoreDataFailsWhenTheRecordIsNeverAcknowledged) {
    // An empty Response sends nothing and keeps the connection open, so only the deadline can end
    // this call. SendCoreData may return true only once the acknowledgement is there.
    Connect({{ConnectionMessage::SetCoreData, Response{}}}, kShortReplyTimeoutMs);
    PDCoreData record;
    EXPECT_FALSE(SendCoreData(record)) << "the accepted record may not have arrived";
    EXPECT_TRUE(DeathReported());
}

TEST(ConnectionWrappers, WithoutAConnectionDoNothing) {
    // Makes sure no connection is left from elsewhere; the call is allowed when there is none.
    DisconnectFromServer();
    PDCoreData record;
    // Filled with bytes unlike the defaults, so the comparison below proves that FetchCoreData
    // writes the record even without a connection. The other fetches leave their arguments as they
    // were.
    std::memcpy(record.Bytes(), DistinctRecord().data(), kPDCoreDataSize);
    FetchCoreData(record);
    EXPECT_TRUE(SameBytes(record, Defaults())) << "the defaults, with or without a client";

    PDPlatformData setup;
    // 77 lies outside the page sizes FetchPlatformData accepts, so finding it again shows that the
    // setup was neither fetched nor repaired.
    setup.pageSize = 77;
    FetchPlatformData(setup);
    EXPECT_EQ(setup.pageSize, 77u);

    std::list<PDPageSizeData> papers;
    EXPECT_FALSE(FetchPaperList(papers));
    wxString name = "kept", host = "kept too";
    FetchPrinterIdentity(name, host);
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(host, "kept too");
    EXPECT_FALSE(SendCoreData(record));
}

// ---- The record ---------------------------------------------------------------------

TEST_F(Connection, FetchCoreDataTakesOnlyARecordOfExactlyItsSize) {
    const Bytes distinct = DistinctRecord();
    const struct {
        const char* name;
        // An empty optional makes a nil answer, while empty Bytes make an answer that is present
        // but holds no data. Both must leave the defaults.
        std::optional<Bytes> answer;
        bool taken;
    } cases[] = {
        {"a whole record", distinct, true},
        {"one byte short", Bytes(distinct.begin(), distinct.end() - 1), false},
        {"one byte over", Join({distinct, Bytes{0}}), false},
        {"empty data", Bytes(), false},
        {"nil", std::nullopt, false},
    };
    for (const auto& c : cases) {
        Connect({{ConnectionMessage::GetCoreData, {Answer(ConnectionMessage::GetCoreData, c.answer)}}});
        PDCoreData record;
        FetchCoreData(record);
        const Bytes got(record.Bytes(), record.Bytes() + kPDCoreDataSize);
        if (c.taken) {
            EXPECT_EQ(got, distinct) << c.name;
        } else {
            EXPECT_TRUE(SameBytes(record, Defaults())) << c.name;
        }
        EXPECT_EQ(died_, 0) << c.name << ": a wrong size is an answer, not a broken connection";
        DisconnectFromServer();
    }
}

TEST_F(Connection, SendCoreDataHandsOverTheWholeRecord) {
    // The acknowledgement is a reply frame without data; its arrival alone makes SendCoreData
    // return true.
    Connect({{ConnectionMessage::SetCoreData, {Reply(ConnectionMessage::SetCoreData)}}});
    PDCoreData record;
    std::memcpy(record.Bytes(), DistinctRecord().data(), kPDCoreDataSize);
    EXPECT_TRUE(SendCoreData(record));
    EXPECT_EQ(server_->ReceivedRecord(), DistinctRecord());
}

// ---- The page setup -------------------------------------------------------------------

struct PageSetupCase {
    const char* name;
    uint32_t pageSize, orientation, paperFeed;
    // What each field must hold after the fetch. The fields are judged separately, so one bad
    // value does not cost the others.
    uint32_t wantPageSize, wantOrientation, wantPaperFeed;
};

TEST_F(Connection, FetchPlatformDataRepairsWhatIsOutOfRange) {
    // Asked for at run time, so the table does not tie the test to one particular default page
    // size.
    const uint32_t fallback = PDGetDefaultPageSize(ePDLDefaultRequester_PlatformData);
    // The rows sit on the limits: 35 is the last page size kept, 8 the last paper feed and 1 the
    // last orientation. 0x80000000 would be negative as a signed number and slip below an upper
    // limit, hence the unsigned comparison.
    const PageSetupCase cases[] = {
        {"in range stays", 1, 1, 8, 1, 1, 8},
        {"custom size 35 stays", 35, 0, 0, 35, 0, 0},
        {"page size 36: the default page size", 36, 0, 0, fallback, 0, 0},
        {"page size far out, compared unsigned", 0x80000000u, 0, 0, fallback, 0, 0},
        {"paper feed 9: 0", 2, 0, 9, 2, 0, 0},
        {"orientation 2: 0", 2, 2, 3, 2, 0, 3},
        {"everything out of range", 99, 0xFFFFFFFFu, 0xFFFFFFFFu, fallback, 0, 0},
    };
    for (const PageSetupCase& c : cases) {
        PDPlatformData sent;
        std::strcpy(sent.name, "from the print dialog");
        sent.pageSize = c.pageSize;
        // The height, the width and the name have no range to be repaired to; they must arrive
        // unchanged even where the page size is replaced.
        sent.height = 420000;
        sent.width = 297000;
        sent.orientation = c.orientation;
        sent.paperFeed = c.paperFeed;
        Connect({{ConnectionMessage::GetPlatformData,
                  {Answer(ConnectionMessage::GetPlatformData, ConnectionEncodePlatformData(sent))}}});
        PDPlatformData got;
        FetchPlatformData(got);
        EXPECT_STREQ(got.name, "from the print dialog") << c.name;
        EXPECT_EQ(got.pageSize, c.wantPageSize) << c.name;
        EXPECT_EQ(got.height, 420000u) << c.name;
        EXPECT_EQ(got.width, 297000u) << c.name;
        EXPECT_EQ(got.orientation, c.wantOrientation) << c.name;
        EXPECT_EQ(got.paperFeed, c.wantPaperFeed) << c.name;
        DisconnectFromServer();
    }
}

TEST_F(Connection, FetchPlatformDataKeepsThePageSetupOnAWrongSize) {
    // 147 and 149 lie one byte either side of the 148 bytes of an encoded page setup. The third
    // answer is nil.
    for (const std::optional<Bytes>& answer : {std::optional<Bytes>(Bytes(147, 1)),
                                               std::optional<Bytes>(Bytes(149, 1)),
                                               std::optional<Bytes>(std::nullopt)}) {
        Connect({{ConnectionMessage::GetPlatformData, {Answer(ConnectionMessage::GetPlatformData, answer)}}});
        PDPlatformData setup;
        setup.pageSize = 77;
        // Orientation 5 would become 0 if the range repair ran, so keeping it shows that a refused
        // answer skips the repair too.
        setup.orientation = 5;
        FetchPlatformData(setup);
        EXPECT_EQ(setup.pageSize, 77u) << "untouched, not repaired either";
        EXPECT_EQ(setup.orientation, 5u);
        DisconnectFromServer();
    }
}

// ---- The paper list ---------------------------------------------------------------------

Bytes PaperBytes(const char* name, int32_t number) {
    // The braces zero the whole structure, so the name's unused bytes and the fields not set below
    // are encoded as zeros.
    PDPageSizeData paper{};
    paper.pageSize = ePDLPageSize_Custom;
    paper.height = 450000;
    paper.width = 320000;
    std::strcpy(paper.name, name);
    paper.paperNumber = number;
    return ConnectionEncodePageSizeData(paper);
}

TEST_F(Connection, FetchPaperListAppendsOnlyWholePapersInServerOrder) {
    Bytes shortPaper = PaperBytes("short", 2);
    // One byte less makes this element unusable on its own while the array around it stays well
    // formed. It is skipped, the papers before and after it are taken, and the call still returns
    // true.
    shortPaper.pop_back();
    const std::vector<Bytes> elements = {PaperBytes("first", 1), shortPaper, PaperBytes("third", 3)};
    Connect({{ConnectionMessage::GetPaperList,
              {Answer(ConnectionMessage::GetPaperList, ConnectionEncodeArray(elements))}}});

    std::list<PDPageSizeData> papers(1);  // appended to, never replaced
    ASSERT_TRUE(FetchPaperList(papers));
    // The one paper already in the list plus two of the three sent; the first is stepped over
    // below.
    ASSERT_EQ(papers.size(), 3u);
    auto paper = std::next(papers.begin());
    EXPECT_STREQ(paper->name, "first");
    EXPECT_EQ(int32_t{paper->paperNumber}, 1);
    ++paper;
    EXPECT_STREQ(paper->name, "third");
    EXPECT_EQ(uint32_t{paper->width}, 320000u);
}

TEST_F(Connection, FetchPaperListOfAnEmptyArrayIsTrueAndOfNilFalse) {
    // An array without elements is a real answer, so the result is true although nothing is
    // appended. Only the result tells it apart from nil, which leaves the list just as empty.
    Connect({{ConnectionMessage::GetPaperList, {Answer(ConnectionMessage::GetPaperList, ConnectionEncodeArray({}))}}});
    std::list<PDPageSizeData> papers;
    EXPECT_TRUE(FetchPaperList(papers));
    EXPECT_TRUE(papers.empty());
    DisconnectFromServer();

    Connect({{ConnectionMessage::GetPaperList, {Answer(ConnectionMessage::GetPaperList, std::nullopt)}}});
    EXPECT_FALSE(FetchPaperList(papers));
    EXPECT_TRUE(papers.empty());
}

// ---- The printer's identity -----------------------------------------------------------

TEST_F(Connection, FetchPrinterIdentityKeepsAStringWhoseAnswerIsMissing) {
    // Name and host are separate requests, so one can fail while the other is taken. An empty text
    // replaces the old value, a nil answer keeps it. In the last row 0xC3 opens a two-byte UTF-8
    // character but 0x28 cannot continue it, so the name is kept as if unanswered.
    const struct {
        const char* name;
        std::optional<Bytes> printerName, host;
        wxString wantName, wantHost;
    } cases[] = {
        {"both answered", ConnectionTextBytes("VRT 4400 – Halle 2"), ConnectionTextBytes("rip.example"),
         wxString::FromUTF8("VRT 4400 – Halle 2"), "rip.example"},
        {"no name", std::nullopt, ConnectionTextBytes("rip.example"), "old name", "rip.example"},
        {"no host", ConnectionTextBytes("VRT"), std::nullopt, "VRT", "old host"},
        {"empty texts are answers", Bytes(), Bytes(), "", ""},
        {"a name that is not UTF-8", Bytes{0xC3, 0x28}, ConnectionTextBytes("h"), "old name", "h"},
    };
    for (const auto& c : cases) {
        Connect({{ConnectionMessage::PrinterName, {Answer(ConnectionMessage::PrinterName, c.printerName)}},
                 {ConnectionMessage::GetPrinterHost, {Answer(ConnectionMessage::GetPrinterHost, c.host)}}});
        wxString name = "old name", host = "old host";
        FetchPrinterIdentity(name, host);
        EXPECT_EQ(name, c.wantName) << c.name;
        EXPECT_EQ(host, c.wantHost) << c.name;
        DisconnectFromServer();
    }
}

// ---- raiseUI ----------------------------------------------------------------------------

TEST_F(Connection, RaiseUIWhileTheClientWaitsForAReplyIsServedAndTheCallGoesOn) {
    // Both raiseUI frames stand ahead of the awaited reply in the same bytes, so the client meets
    // them while reading for the name. It must serve each and read on. The nil host only lets the
    // second request finish.
    Connect({{ConnectionMessage::PrinterName,
              {Join({RaiseUI(), RaiseUI(), Answer(ConnectionMessage::PrinterName, ConnectionTextBytes("P"))})}},
             {ConnectionMessage::GetPrinterHost, {Answer(ConnectionMessage::GetPrinterHost, std::nullopt)}}});
    wxString name, host;
    FetchPrinterIdentity(name, host);
    EXPECT_EQ(name, "P");
    // The test runs no event loop, so both calls of the handler came from within the fetch.
    EXPECT_EQ(raised_, 2);
}

TEST_F(Connection, RaiseUIIsServedByTheEventLoopAlsoInANestedLoop) {
    Connect({});
    server_->Push(RaiseUI());
    EXPECT_TRUE(RunLoopUntil([this] { return raised_ == 1; }));

    // A modal dialog runs a loop of its own inside the application's.
    std::unique_ptr<wxEventLoopBase> outer(wxAppConsole::GetInstance()->GetTraits()->CreateEventLoop());
    // This loop is only made active; the one RunLoopUntil creates inside it does the dispatching.
    // The watch of the socket must therefore work with whichever loop is running, not just the one
    // active when the connection was made.
    wxEventLoopActivator active(outer.get());
    server_->Push(RaiseUI());
    EXPECT_TRUE(RunLoopUntil([this] { return raised_ == 2; }));
    EXPECT_EQ(died_, 0);
}

// ---- Death and broken frames ----------------------------------------------------------

TEST_F(Connection, ServerDeathWhileIdleIsReportedOnceAndLaterCallsAreQuiet) {
    // The server has a full record ready, so getting the defaults after the hang-up shows that the
    // fetch no longer reaches it.
    Connect({{ConnectionMessage::GetCoreData, {Answer(ConnectionMessage::GetCoreData, DistinctRecord())}}});
    server_->HangUp();
    ASSERT_TRUE(DeathReported());

    PDCoreData record;
    FetchCoreData(record);
    EXPECT_TRUE(SameBytes(record, Defaults()));
    std::list<PDPageSizeData> papers;
    EXPECT_FALSE(FetchPaperList(papers));
    // Gives a second report, from the hang-up or from the calls made after it, the chance to
    // arrive before the count is checked.
    RunLoopBriefly();
    EXPECT_EQ(died_, 1) << "once";
}

TEST_F(Connection, ServerDeathDuringACallEndsTheCallQuietlyAndIsReportedFromTheLoop) {
    // The server takes the request, sends nothing and hangs up, so the client finds the end of the
    // connection while it waits for the reply.
    Connect({{ConnectionMessage::GetPlatformData, {{}, true}}});
    PDPlatformData setup;
    setup.pageSize = 77;
    FetchPlatformData(setup);
    EXPECT_EQ(setup.pageSize, 77u);
    // The handler may end a dialog, so it must not run while a caller is still in the middle of a
    // fetch; the report waits for the next event loop.
    EXPECT_EQ(died_, 0) << "not from inside the call";
    EXPECT_TRUE(DeathReported());
}

TEST_F(Connection, AMalformedFrameEndsTheConnectionNotTheProcess) {
    // The four length bytes are all there and make a huge number in either byte order. The frame
    // has to be refused by its length, before any data is waited for.
    const Bytes overlong = {ConnectionReplyKind(ConnectionMessage::GetCoreData), 0xFF, 0xFF, 0xFF, 0x7F};
    const struct {
        const char* name;
        Bytes reply;
    } cases[] = {
        {"a length above the bound", overlong},
        {"an unknown kind", Frame(0x3F)},
        {"the reply of another request", Answer(ConnectionMessage::GetPlatformData, Bytes(148))},
        {"a request from the server", Frame(static_cast<uint8_t>(ConnectionMessage::GetCoreData))},
        {"an optional with presence byte 2", Reply(ConnectionMessage::GetCoreData, {2})},
        {"nil with bytes after it", Reply(ConnectionMessage::GetCoreData, {0, 1})},
        {"no presence byte", Reply(ConnectionMessage::GetCoreData)},
        {"a frame cut short", [] {
             Bytes cut = Answer(ConnectionMessage::GetCoreData, Bytes(10));
             cut.resize(cut.size() - 3);
             return cut;
         }()},
    };
    for (const auto& c : cases) {
        died_ = 0;
        // The server hangs up after the reply, so the frame cut short ends with the connection
        // instead of waiting for the full default timeout.
        Connect({{ConnectionMessage::GetCoreData, {c.reply, true}}});
        PDCoreData record;
        FetchCoreData(record);
        EXPECT_TRUE(SameBytes(record, Defaults())) << c.name;
        EXPECT_TRUE(DeathReported()) << c.name;
        DisconnectFromServer();
    }
}

TEST_F(Connection, APaperListThatIsNoArrayEndsTheConnection) {
    // The frame and its presence byte are in order; only the data fails to decode as an array.
    // Unlike a single paper of the wrong size, which is skipped, this makes the call fail and ends
    // the connection.
    Connect({{ConnectionMessage::GetPaperList, {Answer(ConnectionMessage::GetPaperList, Bytes{1, 0, 0, 0})}}});
    std::list<PDPageSizeData> papers;
    EXPECT_FALSE(FetchPaperList(papers));
    EXPECT_TRUE(papers.empty());
    EXPECT_TRUE(DeathReported());
}

TEST_F(Connection, UnaskedFramesOtherThanRaiseUIEndTheConnection) {
    Connect({});
    // A well-formed answer, but no request is waiting for it. Only the event loop can notice it
    // here, as the test makes no further call.
    server_->Push(Answer(ConnectionMessage::GetCoreData, std::nullopt));
    EXPECT_TRUE(DeathReported());
    EXPECT_EQ(raised_, 0);
}

}  // namespace
