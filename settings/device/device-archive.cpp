// The job-archive requests, each one bounded HTTP exchange.
#include "settings/device/device-archive.h"

#include <algorithm>
#include <vector>

#include <wx/log.h>
#include <wx/mstream.h>

#include "settings/device/device-http-exchange.h"
#include "settings/device/device-snmp.h"

namespace {

// ---- Local types ------------------------------------------------------------

// One request: connects, sends the GET and reads the final answer's head.
// The guard records the outcome when the connection goes.
class PrinterHttpConnection {
public:
    PrinterHttpConnection(const std::string& host, const std::string& path, std::chrono::milliseconds limit)
        : guard(host, HostRequestGuard::Form::Plain), exchange(host, path, limit), end(exchange.ReadHead(head)) {}

    // A successful answer whose body can be read.
    bool Succeeded() const { return end == HttpEnd::Answered && head.Succeeded(); }

    HostRequestGuard guard;
    HttpExchange exchange;
    HttpAnswerHead head;
    HttpEnd end;
};

// The body of a text is read in chunks of this size less one, each up to its
// first zero byte.
constexpr std::size_t kTextChunk = 4096;

// body cut at the first zero byte of each chunk.
std::string TextOfChunks(const std::string& body) {
    std::string text;
    for (std::size_t start = 0; start < body.size(); start += kTextChunk - 1) {
        const std::string chunk = body.substr(start, kTextChunk - 1);
        text.append(chunk.c_str());
    }
    return text;
}

// Tries the image types in turn over bytes; false when none reads them.
bool LoadPicture(wxImage& image, const std::string& bytes) {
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

bool HttpRequestOk(const std::string& host, const std::string& path, std::chrono::milliseconds limit) {
    if (host.empty() || !IsHostAvailable(host)) return false;
    PrinterHttpConnection connection(host, path, limit);
    connection.guard.ok = connection.exchange.Connected() && connection.end != HttpEnd::TimedOut;
    return connection.Succeeded();
}

bool HttpGetText(wxString& text, const std::string& host, const std::string& path,
                 std::chrono::milliseconds limit) {
    if (host.empty() || !IsHostAvailable(host)) return false;
    PrinterHttpConnection connection(host, path, limit);
    if (!connection.Succeeded()) return false;

    // A body slower than the deadline counts as no answer; a longer one is
    // refused.
    std::string body;
    if (connection.exchange.ReadBody(body, kMaxJobListBytes + 1) != HttpEnd::Answered) return false;
    connection.guard.ok = true;
    if (body.size() > kMaxJobListBytes) return false;
    text = DecodeHttpText(TextOfChunks(body), connection.head.Header("Content-Type"), connection.head.Header("charset"));
    return true;
}

bool HttpGetImage(wxImage& image, const std::string& host, const std::string& path,
                  std::chrono::milliseconds limit) {
    if (host.empty() || !IsHostAvailable(host)) return false;
    PrinterHttpConnection connection(host, path, limit);
    if (!connection.Succeeded()) return false;
    connection.guard.ok = true;

    // The announced size decides before anything is read.
    long length = 0;
    if (!ParsePictureLength(connection.head.Header("Content-Length"), length)) return false;
    std::string bytes;
    if (connection.exchange.ReadBody(bytes, static_cast<std::size_t>(length)) != HttpEnd::Answered) {
        connection.guard.ok = false;
        return false;
    }

    // The picture's own size decides before it is decoded.
    uint32_t width = 0;
    uint32_t height = 0;
    const auto* start = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!ProbePictureSize(start, bytes.size(), width, height) || width == 0 || height == 0 ||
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
