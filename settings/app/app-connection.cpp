// The application's end of the connection to the print-dialog side: one
// client per process, the calls of app-connection.h over the protocol of
// platform/connection-protocol.h, and the socket watch that serves raiseUI
// and the connection's death from the wx event loop.
//
// A call that fails in any way (no answer, a frame that is not the
// protocol, a dead peer) ends quietly: the caller's output keeps what it
// had, and the connection is shut down, which makes the socket readable at
// its end, so the event loop's watch reports the death once, from the loop.
#include "settings/app/app-connection.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>
#include <wx/toplevel.h>

#include "settings/app/app-connection-events.h"
#include "platform/connection-protocol.h"
#include "platform/connection-socket.h"
#include "record/record-defaults.h"
#include "record/record-paper.h"

namespace {

// Local types

// The one client of the process: the socket and its watch.
class ConnectionClient : public wxEventLoopSourceHandler {
public:
    ConnectionClient(int fd, int replyTimeoutMs) : fd_(fd), replyTimeoutMs_(replyTimeoutMs) {}
    ~ConnectionClient() override;
    ConnectionClient(const ConnectionClient&) = delete;
    ConnectionClient& operator=(const ConnectionClient&) = delete;

    // Marks the connection made and has every event loop watch the socket;
    // without an application there is no loop, and a death is reported at
    // once instead. Before this a failure reports nothing.
    void Watch();

    // Sends request with argument and waits for its reply, handling raiseUI
    // meanwhile; true with the reply's payload in result. Any failure breaks
    // the connection and gives false.
    bool Call(ConnectionMessage request, const ConnectionBytes& argument, ConnectionBytes& result);

    // The same for a reply that is an optional value; false also when the
    // payload is no optional value.
    bool CallForOptional(ConnectionMessage request, std::optional<ConnectionBytes>& value);

    // The socket has something: raiseUI, or the end of the connection.
    void OnReadWaiting() override;
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override { Break(); }

    // Ends the connection: no more calls; the death is reported from the
    // loop (or at once without one).
    void Break();

private:
    // Stops watching and runs the death handler, once.
    void ReportDeath();

    int fd_;
    int replyTimeoutMs_;
    wxEventLoopSource* source_ = nullptr;
    bool established_ = false;
    bool broken_ = false;
    bool deathReported_ = false;
};

// Local state: the one client (null when not connected) and the handlers.
std::unique_ptr<ConnectionClient> gClient;
ConnectionEventHandler gRaiseHandler;
ConnectionEventHandler gDiedHandler;

// Local helpers

void RunRaiseHandler() {
    if (gRaiseHandler) {
        gRaiseHandler();
    } else {
        BringApplicationToFront();
    }
}

void RunDiedHandler() {
    if (gDiedHandler) {
        gDiedHandler();
    } else if (wxAppConsole* const app = wxAppConsole::GetInstance()) {
        app->Exit();
    }
}

// The client, or null when there is none or its connection is gone.
ConnectionClient* Client() { return gClient.get(); }

// ---- ConnectionClient -----------------------------------------------------------------

ConnectionClient::~ConnectionClient() {
    delete source_;
    ::close(fd_);
}

void ConnectionClient::Watch() {
    established_ = true;
    wxAppConsole* const app = wxAppConsole::GetInstance();
    if (!app || !app->GetTraits()) return;
    source_ = wxEventLoopBase::AddSourceForFD(fd_, this, wxEVENT_SOURCE_INPUT | wxEVENT_SOURCE_EXCEPTION);
}

bool ConnectionClient::Call(ConnectionMessage request, const ConnectionBytes& argument,
                            ConnectionBytes& result) {
    if (broken_) return false;
    if (!ConnectionSend(fd_, static_cast<uint8_t>(request), argument)) {
        Break();
        return false;
    }
    for (;;) {
        ConnectionFrame frame;
        if (ConnectionReceive(fd_, frame, replyTimeoutMs_) != ConnectionReceiveStatus::Frame) break;
        if (frame.kind == static_cast<uint8_t>(ConnectionMessage::RaiseUI)) {
            RunRaiseHandler();
            continue;
        }
        if (frame.kind != ConnectionReplyKind(request)) break;
        result = std::move(frame.payload);
        return true;
    }
    Break();
    return false;
}

bool ConnectionClient::CallForOptional(ConnectionMessage request, std::optional<ConnectionBytes>& value) {
    ConnectionBytes payload;
    if (!Call(request, {}, payload)) return false;
    if (ConnectionDecodeOptional(payload, value)) return true;
    Break();
    return false;
}

void ConnectionClient::OnReadWaiting() {
    if (broken_) {
        ReportDeath();
        return;
    }
    ConnectionFrame frame;
    if (ConnectionReceive(fd_, frame, replyTimeoutMs_) == ConnectionReceiveStatus::Frame &&
        frame.kind == static_cast<uint8_t>(ConnectionMessage::RaiseUI)) {
        RunRaiseHandler();
        return;
    }
    broken_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ReportDeath();
}

void ConnectionClient::Break() {
    if (broken_) return;
    broken_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    if (established_ && !source_) ReportDeath();
}

void ConnectionClient::ReportDeath() {
    // The watch goes first: the socket stays readable at its end.
    delete source_;
    source_ = nullptr;
    if (deathReported_) return;
    deathReported_ = true;
    RunDiedHandler();
}

}  // namespace

// ---- Events ---------------------------------------------------------------------------

void SetConnectionRaiseHandler(ConnectionEventHandler handler) { gRaiseHandler = std::move(handler); }

void SetConnectionDiedHandler(ConnectionEventHandler handler) { gDiedHandler = std::move(handler); }

void BringApplicationToFront() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (window->IsShown()) window->Raise();
    }
}

// ---- Calls ------------------------------------------------------------------------------

bool ConnectToServer(const char* name, int replyTimeoutMs) {
    gClient.reset();
    if (!name) return false;
    const int fd = ConnectionConnect(name);
    if (fd < 0) return false;

    // The server learns its delegate before anything else; a server that
    // does not take it is no server of ours.
    auto client = std::make_unique<ConnectionClient>(fd, replyTimeoutMs);
    ConnectionBytes reply;
    if (!client->Call(ConnectionMessage::SetDelegate, {}, reply)) return false;
    client->Watch();
    gClient = std::move(client);
    return true;
}

void DisconnectFromServer() { gClient.reset(); }

void FetchCoreData(PDCoreData& record) {
    PDGetCoreDefaults(record);
    std::optional<ConnectionBytes> value;
    if (!Client() || !Client()->CallForOptional(ConnectionMessage::GetCoreData, value)) return;
    if (value && value->size() == kPDCoreDataSize) std::memcpy(record.Bytes(), value->data(), kPDCoreDataSize);
}

bool SendCoreData(const PDCoreData& record) {
    if (!Client()) return false;
    const ConnectionBytes bytes(record.Bytes(), record.Bytes() + kPDCoreDataSize);
    ConnectionBytes reply;
    return Client()->Call(ConnectionMessage::SetCoreData, bytes, reply);
}

void FetchPlatformData(PDPlatformData& pageSetup) {
    std::optional<ConnectionBytes> value;
    if (!Client() || !Client()->CallForOptional(ConnectionMessage::GetPlatformData, value)) return;
    if (!value || !ConnectionDecodePlatformData(*value, pageSetup)) return;

    // Values the print dialog cannot mean are taken as its defaults.
    if (pageSetup.pageSize > ePDLPageSize_Custom) {
        pageSetup.pageSize = PDGetDefaultPageSize(ePDLDefaultRequester_PlatformData);
    }
    if (pageSetup.paperFeed > 8) pageSetup.paperFeed = 0;
    if (pageSetup.orientation > 1) pageSetup.orientation = 0;
}

bool FetchPaperList(std::list<PDPageSizeData>& papers) {
    std::optional<ConnectionBytes> value;
    if (!Client() || !Client()->CallForOptional(ConnectionMessage::GetPaperList, value) || !value) return false;
    std::vector<ConnectionBytes> elements;
    if (!ConnectionDecodeArray(*value, elements)) {
        // Not an array: the peer does not speak the protocol.
        Client()->Break();
        return false;
    }
    for (const ConnectionBytes& element : elements) {
        PDPageSizeData paper{};
        if (ConnectionDecodePageSizeData(element, paper)) papers.push_back(paper);
    }
    return true;
}

void FetchPrinterIdentity(wxString& name, wxString& host) {
    const std::pair<ConnectionMessage, wxString*> questions[] = {
        {ConnectionMessage::PrinterName, &name},
        {ConnectionMessage::GetPrinterHost, &host},
    };
    for (const auto& [question, answer] : questions) {
        std::optional<ConnectionBytes> value;
        if (!Client() || !Client()->CallForOptional(question, value) || !value) continue;
        // A text that is not UTF-8 is no answer.
        const std::string text = ConnectionBytesText(*value);
        const wxString converted = wxString::FromUTF8(text.data(), text.size());
        if (converted.empty() && !text.empty()) continue;
        *answer = converted;
    }
}
