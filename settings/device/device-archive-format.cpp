// What the job-archive client decides without a network: request paths,
// the job-list format, text decoding and the checks on pictures.
#include <algorithm>
#include <cwchar>

#include "record/record-numbers.h"
#include "settings/device/device-archive.h"

namespace {

// ---- Local helpers ------------------------------------------------------------

// A whole unsigned decimal number up to limit; false for anything else.
bool ParseUnsigned(const wxString& text, uint64_t limit, uint64_t& value) {
    // Without this test an empty text would pass the loop and count as 0.
    if (text.empty()) return false;
    value = 0;
    for (const wxUniChar c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<uint64_t>(c.GetValue() - '0');
        // Testing after each digit keeps value within limit before the next multiplication, so
        // with the 32-bit limits used here the 64-bit product cannot overflow.
        if (value > limit) return false;
    }
    return true;
}

// The pieces of text between runs of any of the separators.
std::vector<wxString> SplitRuns(const wxString& text, const wxString& separators) {
    std::vector<wxString> pieces;
    wxString piece;
    for (const wxUniChar c : text) {
        if (separators.Find(c) == wxNOT_FOUND) {
            piece += c;
            continue;
        }
        // Empty pieces are dropped, so a CR LF pair separates two lines without a blank one
        // between them.
        if (!piece.empty()) pieces.push_back(piece);
        piece.clear();
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// bytes in the C library's multibyte encoding, skipping every byte at
// which no character can be decoded.
wxString DecodeInLocale(const std::string& bytes) {
    wxString text;
    std::mbstate_t state{};
    std::size_t i = 0;
    while (i < bytes.size()) {
        wchar_t c = 0;
        const std::size_t used = std::mbrtowc(&c, bytes.data() + i, bytes.size() - i, &state);
        // The results are, in turn, an invalid sequence, one cut off by the end of the bytes, and
        // a zero character. The shift state is unspecified after an error, so it is reset, and
        // stepping one byte keeps the loop moving.
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2) || used == 0) {
            state = std::mbstate_t{};
            ++i;
            continue;
        }
        text += c;
        i += used;
    }
    return text;
}

// Whether bytes are valid UTF-8, with their text.
bool FromUtf8(const std::string& bytes, wxString& text) {
    text = wxString::FromUTF8(bytes.data(), bytes.size());
    // FromUTF8 answers invalid input with an empty string, so an empty result is a failure only
    // when there were bytes to decode.
    return bytes.empty() || !text.empty();
}

bool NamesUtf8(const wxString& header) {
    const wxString lower = header.Lower();
    return lower.Contains("utf8") || lower.Contains("utf-8");
}

// ---- Picture headers ----------------------------------------------------------------

uint32_t Big16(const unsigned char* p) { return (uint32_t{p[0]} << 8) | p[1]; }
// Most significant byte first: 00 00 07 80 gives 0x0780, which is 1920. The caller must have
// checked that four bytes are there.
uint32_t Big32(const unsigned char* p) { return (Big16(p) << 16) | Big16(p + 2); }

bool ProbePng(const unsigned char* b, std::size_t n, uint32_t& w, uint32_t& h) {
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The 24 bytes are the signature (8), the chunk length (4), the chunk name (4), the width (4)
    // and the height (4). The count is tested first because the comparisons read without bounds.
    if (n < 24 || !std::equal(kSignature, kSignature + 8, b) || !std::equal(b + 12, b + 16, "IHDR")) return false;
    w = Big32(b + 16);
    h = Big32(b + 20);
    return true;
}

bool ProbeJpeg(const unsigned char* b, std::size_t n, uint32_t& w, uint32_t& h) {
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    std::size_t i = 2;
    // Four bytes cover the marker and the length field read below.
    while (i + 4 <= n) {
        if (b[i] != 0xFF) return false;
        const unsigned char marker = b[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
            i += 2;
            continue;
        }
        const std::size_t length = Big16(b + i + 2);
        // C4, C8 and CC lie within the range of frame markers but do not start a frame, so their
        // segments are skipped like others with a length.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // In a frame segment the sample precision is at offset 4, the height at 5 and the
            // width at 7, so nine bytes must be present.
            if (i + 9 > n) return false;
            h = Big16(b + i + 5);
            w = Big16(b + i + 7);
            return true;
        }
        // The length counts its own two bytes but not the marker. A segment at 2 with length 16
        // therefore puts the next marker at 20, and a length below 2 is malformed.
        if (length < 2) return false;
        i += 2 + length;
    }
    return false;
}

bool ProbeTiff(const unsigned char* b, std::size_t n, uint32_t& w, uint32_t& h) {
    if (n < 8) return false;
    const bool little = b[0] == 'I' && b[1] == 'I' && b[2] == 42 && b[3] == 0;
    const bool big = b[0] == 'M' && b[1] == 'M' && b[2] == 0 && b[3] == 42;
    if (!little && !big) return false;
    // Both readers follow the file's byte order and check no bounds, so each use needs a range
    // test before it.
    auto u16 = [&](std::size_t at) { return little ? (uint32_t{b[at + 1]} << 8) | b[at] : Big16(b + at); };
    auto u32 = [&](std::size_t at) { return little ? (u16(at + 2) << 16) | u16(at) : Big32(b + at); };

    // The first directory's width and height entries.
    const std::size_t directory = u32(4);
    // Comparing directory with n first keeps the unsigned subtraction from wrapping; the same
    // order is used for each entry below.
    if (directory > n || n - directory < 2) return false;
    const std::size_t entries = u16(directory);
    bool hasWidth = false;
    bool hasHeight = false;
    for (std::size_t e = 0; e < entries; ++e) {
        // A two-byte entry count is followed by 12-byte entries: tag at 0, type at 2, value at 8.
        // Entry 1 of a directory at 8 thus starts at 22.
        const std::size_t at = directory + 2 + e * 12;
        if (at > n || n - at < 12) return false;
        const uint32_t tag = u16(at);
        const uint32_t type = u16(at + 2);
        // A SHORT sits in the first two bytes of the four-byte value field. In a big-endian file
        // 00 64 00 00 means 100, while reading all four bytes would give 6553600.
        const uint32_t value = type == 3 ? u16(at + 8) : u32(at + 8);  // SHORT or LONG
        if (tag == 256) {
            w = value;
            hasWidth = true;
        } else if (tag == 257) {
            h = value;
            hasHeight = true;
        }
    }
    return hasWidth && hasHeight;
}

}  // namespace

// ---- Paths ---------------------------------------------------------------------------

std::string ArchiveJobListPath() { return "cgi-bin/get_archive_jobs.cgi"; }

std::string ArchiveBitmapPath(uint32_t id, uint32_t page, bool small) {
    return "cgi-bin/get_bitmap.cgi?job=" + PDtoString(static_cast<unsigned long>(id)) +
           "&page=" + PDtoString(static_cast<unsigned long>(page)) + "&type=" + (small ? "S" : "M");
}

// Encoding keeps the password within its own parameter: "a&b" is sent as "a%26b", so the "&" does
// not begin another one.
std::string ArchiveDeletePath(uint32_t id, const std::string& password) {
    return "cgi-bin/delete_archive_job.cgi?id=" + PDtoString(static_cast<unsigned long>(id)) +
           "&pwd=" + PercentEncode(password);
}

std::string PercentEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Plain char may be signed; the unsigned byte keeps both hex digit indexes between 0 and
        // 15.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            encoded += c;
            continue;
        }
        encoded += '%';
        encoded += kHex[byte >> 4];
        encoded += kHex[byte & 0xF];
    }
    return encoded;
}

// ---- Pictures --------------------------------------------------------------------------

bool ParsePictureLength(const wxString& header, long& length) {
    wxString text = header;
    text.Trim(true).Trim(false);
    // One leading plus is accepted, so "+512" reads as 512, while "++512", "-1" and "0" are
    // refused.
    if (text.StartsWith("+")) text.Remove(0, 1);
    uint64_t value = 0;
    if (!ParseUnsigned(text, static_cast<uint64_t>(kMaxPictureBytes), value) || value == 0) return false;
    length = static_cast<long>(value);
    return true;
}

bool ProbePictureSize(const unsigned char* bytes, std::size_t count, uint32_t& width, uint32_t& height) {
    if (!bytes) return false;
    // The first format that matches ends the search. A probe that fails may already have written
    // one of the sizes, so they count only when the result is true.
    return ProbePng(bytes, count, width, height) || ProbeJpeg(bytes, count, width, height) ||
           ProbeTiff(bytes, count, width, height);
}

// ---- Text and the job list ---------------------------------------------------------------

wxString DecodeHttpText(const std::string& body, const wxString& contentType, const wxString& charset) {
    wxString text;
    if (NamesUtf8(contentType) || NamesUtf8(charset)) {
        if (!FromUtf8(body, text)) text.clear();
        return text;
    }

    // Piece by piece: each runs from one line end to the next, so a piece
    // starts with the CR or LF that ended the one before.
    std::size_t start = 0;
    while (start < body.size()) {
        // Searching from start + 1 steps over the line end that opens the piece, so every pass
        // advances. "A\r\nB" becomes "A", "\r" and "\nB", and joining the pieces keeps the line
        // ends.
        std::size_t end = body.find_first_of("\r\n", start + 1);
        if (end == std::string::npos) end = body.size();
        const std::string piece = body.substr(start, end - start);
        wxString decoded;
        text += FromUtf8(piece, decoded) ? decoded : DecodeInLocale(piece);
        start = end;
    }
    return text;
}

void ParseArchiveJobList(const wxString& text, std::vector<ArchiveJobInfo>& jobs) {
    jobs.clear();
    for (const wxString& line : SplitRuns(text, "\r\n")) {
        const std::vector<wxString> fields = SplitRuns(line, "\t");
        if (fields.size() < 3) continue;
        uint64_t id = 0;
        uint64_t pages = 0;
        // The page limit is the largest int32_t, so the cast below cannot change the number. A
        // line whose id or page count is not a plain number is skipped without failing the list.
        if (!ParseUnsigned(fields[0], 0xFFFFFFFFu, id) || !ParseUnsigned(fields[2], 0x7FFFFFFF, pages)) continue;
        ArchiveJobInfo job;
        job.id = static_cast<uint32_t>(id);
        job.name = fields[1];
        job.pageCount = static_cast<int32_t>(pages);
        if (fields.size() > 3) job.pageSize = fields[3];
        if (fields.size() > 4) job.resolution = fields[4];
        jobs.push_back(job);
    }
    // Jobs with equal ids keep the order in which the text listed them.
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const ArchiveJobInfo& a, const ArchiveJobInfo& b) { return a.id < b.id; });
}
