// The job-archive requests on wxWidgets' HTTP client.
#include "settings/device/device-archive.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/protocol/http.h>

#include "settings/device/device-snmp.h"

namespace {

// ---- Local types ------------------------------------------------------------

// One request: connects, sends the GET and reads the answer's header. The
// guard records the outcome when the connection goes, after its stream.
class PrinterHttpConnection : public wxHTTP {
public:
    PrinterHttpConnection(const std::string& host, const std::string& path);
    ~PrinterHttpConnection() override = default;

    HostRequestGuard guard;
    bool connected = false;
    std::unique_ptr<wxInputStream> stream;
};

constexpr int kResolveTimeoutSeconds = 3;
constexpr int kRequestTimeoutSeconds = 2;
constexpr std::size_t kTextChunk = 4096;

PrinterHttpConnection::PrinterHttpConnection(const std::string& host, const std::string& path)
    : guard(host, HostRequestGuard::Form::Plain) {
    SetFlags(wxSOCKET_WAITALL | wxSOCKET_BLOCK);

    // Port 0: the system's port of the HTTP service, or 80.
    SetTimeout(kResolveTimeoutSeconds);
    std::string name;
    uint16_t port = 0;
    connected = SplitHostPort(host, 0, name, port) && Connect(wxString::FromUTF8(name.c_str()), port);

    SetTimeout(kRequestTimeoutSeconds);
    if (connected) stream.reset(GetInputStream("/" + wxString::FromUTF8(path.c_str())));
}

// A connection whose answer can be read: connected with a stream. The
// guard records whether it is.
bool Answered(PrinterHttpConnection& connection) {
    connection.guard.ok = connection.connected && connection.stream;
    return connection.guard.ok;
}

// Reads the whole body up to limit bytes, each chunk up to its first zero
// byte; false when the body is longer.
bool ReadTextBody(wxInputStream& stream, std::string& body) {
    char buffer[kTextChunk];
    for (;;) {
        std::fill(buffer, buffer + kTextChunk, '\0');
        stream.Read(buffer, kTextChunk - 1);
        const std::size_t got = stream.LastRead();
        body.append(buffer);
        if (body.size() > kMaxJobListBytes) return false;
        if (got == 0 || stream.Eof() || stream.GetLastError() != wxSTREAM_NO_ERROR) return true;
    }
}

// Tries the image types in turn over bytes; false when none reads them.
bool LoadPicture(wxImage& image, const std::vector<unsigned char>& bytes) {
    static const wxBitmapType kTypes[] = {wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_ANY, wxBITMAP_TYPE_PNG,
                                          wxBITMAP_TYPE_JPEG};
    const wxLogNull quiet;
    try {
        for (const wxBitmapType type : kTypes) {
            wxMemoryInputStream input(bytes.data(), bytes.size());
            if (image.LoadFile(input, type) && image.IsOk()) return true;
        }
    } catch (...) {
    }
    return false;
}

}  // namespace

// ---- Requests ---------------------------------------------------------------------

bool HttpRequestOk(const std::string& host, const std::string& path) {
    if (host.empty() || !IsHostAvailable(host)) return false;
    PrinterHttpConnection connection(host, path);
    connection.guard.ok = connection.connected;
    return connection.stream != nullptr;
}

bool HttpGetText(wxString& text, const std::string& host, const std::string& path) {
    if (host.empty() || !IsHostAvailable(host)) return false;
    PrinterHttpConnection connection(host, path);
    if (!Answered(connection)) return false;
    std::string body;
    if (!ReadTextBody(*connection.stream, body)) return false;
    text = DecodeHttpText(body, connection.GetHeader("Content-Type"), connection.GetHeader("charset"));
    return true;
}

bool HttpGetImage(wxImage& image, const std::string& host, const std::string& path) {
    if (host.empty() || !IsHostAvailable(host)) return false;
    PrinterHttpConnection connection(host, path);
    if (!Answered(connection)) return false;

    // The announced size decides before anything is read.
    long length = 0;
    if (!ParsePictureLength(connection.GetHeader("Content-Length"), length)) return false;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
    std::size_t got = 0;
    wxInputStream& stream = *connection.stream;
    while (!stream.Eof() && stream.CanRead() && got < bytes.size()) {
        stream.Read(bytes.data() + got, bytes.size() - got);
        if (stream.LastRead() == 0) break;
        got += stream.LastRead();
    }
    bytes.resize(got);

    // The picture's own size decides before it is decoded.
    uint32_t width = 0;
    uint32_t height = 0;
    if (!ProbePictureSize(bytes.data(), bytes.size(), width, height) || width == 0 || height == 0 ||
        uint64_t{width} * height > kMaxPicturePixels) {
        return false;
    }
    return LoadPicture(image, bytes);
}

bool GetArchiveJobs(const std::string& host, std::vector<ArchiveJobInfo>* jobs) {
    if (!jobs || host.empty()) return false;
    wxString text;
    if (!HttpGetText(text, host, ArchiveJobListPath())) return false;
    ParseArchiveJobList(text, *jobs);
    return true;
}

bool GetArchiveJobBitmap(const std::string& host, uint32_t id, uint32_t page, bool small, wxImage* image) {
    if (!image || host.empty() || page == 0) return false;
    return HttpGetImage(*image, host, ArchiveBitmapPath(id, page, small));
}

bool DeleteArchiveJob(const std::string& host, uint32_t id, const std::string& password) {
    if (host.empty()) return false;
    return HttpRequestOk(host, ArchiveDeletePath(id, password));
}
