// The client of the printer controller's job archive: the job list, page
// pictures and deletion, each one plain GET over HTTP that blocks the
// caller until it is done, for at most one deadline for the whole exchange
// (kHttpExchangeLimit); a server that has not answered by then counts as one
// that did not answer. Only a final 2xx answer is a success.
//
// Everything the controller sends is outside input: the job list is read
// up to a bound, a picture's byte count and its pixel size are checked
// before it is read and decoded, and the job password goes only into the
// deletion request, percent-encoded, and into no log.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/string.h>

#include "settings/device/device-http-exchange.h"

// One job of the archive.
struct ArchiveJobInfo {
    uint32_t id = 0;
    wxString name;
    wxString pageSize;    // may be empty
    wxString resolution;  // may be empty
    int32_t pageCount = 0;
};

// Longest job list and picture the client reads, and the largest picture
// it decodes.
constexpr std::size_t kMaxJobListBytes = 4u << 20;
constexpr long kMaxPictureBytes = 0x8000000;
constexpr uint64_t kMaxPicturePixels = 40000000;

// ---- Requests ----------------------------------------------------------------

// Each request has limit for its whole exchange. A host that was not
// reached, or did not answer in time, is recorded as failed (see
// HostFailureCache); so is one that answered a text or a picture request
// with anything but success.

// True when the request got a successful (2xx) answer; its body is not read.
bool HttpRequestOk(const std::string& host, const std::string& path,
                   std::chrono::milliseconds limit = kHttpExchangeLimit);
// The body as text (see DecodeHttpText).
bool HttpGetText(wxString& text, const std::string& host, const std::string& path,
                 std::chrono::milliseconds limit = kHttpExchangeLimit);
// The body decoded into image.
bool HttpGetImage(wxImage& image, const std::string& host, const std::string& path,
                  std::chrono::milliseconds limit = kHttpExchangeLimit);

// The job list, sorted by id. On failure the list is left as it was.
bool GetArchiveJobs(const std::string& host, std::vector<ArchiveJobInfo>* jobs);
// Page page (from 1) of job id: small for the clipboard, else the preview.
bool GetArchiveJobBitmap(const std::string& host, uint32_t id, uint32_t page, bool small, wxImage* image);
// Deletes job id with the job's password.
bool DeleteArchiveJob(const std::string& host, uint32_t id, const std::string& password);

// ---- What the requests decide (for the tests) ---------------------------------

// The request paths, without the leading "/".
std::string ArchiveJobListPath();
std::string ArchiveBitmapPath(uint32_t id, uint32_t page, bool small);
std::string ArchiveDeletePath(uint32_t id, const std::string& password);

// text percent-encoded as a URL query value: every byte but the letters,
// digits and "-._~" as "%XX".
std::string PercentEncode(const std::string& text);

// A Content-Length header as a byte count from 1 to kMaxPictureBytes; false
// for anything else.
bool ParsePictureLength(const wxString& header, long& length);

// The pixel size of a PNG, JPEG or TIFF picture from its header; false when
// bytes hold none of them or no size.
bool ProbePictureSize(const unsigned char* bytes, std::size_t count, uint32_t& width, uint32_t& height);

// The body as text: as a whole from UTF-8 when the content type or a
// "charset" header names UTF-8 (empty when it is not valid UTF-8); else
// line by line, each line from UTF-8 when it is valid and otherwise in the
// C library's multibyte encoding, skipping bytes that decode to nothing.
wxString DecodeHttpText(const std::string& body, const wxString& contentType, const wxString& charset);

// Replaces jobs with the lines of text that hold an id, a name and a page
// count (optionally a page size and a resolution), sorted by id.
void ParseArchiveJobList(const wxString& text, std::vector<ArchiveJobInfo>& jobs);
