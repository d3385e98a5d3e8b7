// The settings connection's wire protocol: the frames that the settings
// application (the client) and the print-dialog side that started it (the
// server) exchange over one Unix-domain stream socket, and the encoding of
// every message's argument and result. The same code serves both ends, so
// the two cannot drift apart. Nothing here touches a socket (see
// connection-socket.h) or knows wxWidgets.
//
// Frame: a 5-byte header, then the payload.
//
//   offset 0  kind     1 byte   a ConnectionMessage
//   offset 1  length   4 bytes  payload length, unsigned, little-endian
//   offset 5  payload  length bytes
//
// A reader checks the header before it reads any payload: an unknown kind,
// or a length above what the kind may carry (kConnectionMaxPayload for the
// kinds that carry data, 0 for the others), makes the frame malformed, and a
// malformed frame ends the connection.
//
// Calls: the client sends a request frame and waits for the reply frame of
// the same method (kind | 0x80) before it sends anything else; the server
// answers every request, in order. The server's one call to the client,
// raiseUI, has no reply and may arrive at any time, also while the client
// waits for a reply.
//
//   request (client)   kind  argument          reply kind  result
//   getPaperList       0x01  none              0x81        optional array of data
//   getPlatformData    0x02  none              0x82        optional data (148 bytes)
//   setCoreData:       0x03  data (24,288)     0x83        none
//   getCoreData        0x04  none              0x84        optional data (24,288 bytes)
//   getPrinterHost     0x05  none              0x85        optional text
//   printerName        0x06  none              0x86        optional text
//   setDelegate:       0x07  none              0x87        none
//   raiseUI (server)   0x40  none              (no reply)
//
// Payload forms:
//   data           the bytes themselves, the whole payload
//   optional X     0x00 alone for no answer (nil), or 0x01 followed by X
//   text           UTF-8 bytes, no terminator
//   array of data  count (4 bytes, little-endian), then per element its
//                  length (4 bytes, little-endian) and its bytes
// A data object may have any length the frame allows: the size rules are the
// caller's (a wrong size is an answer, not a broken frame). The settings
// record travels as its own 24,288 bytes (its numbers are big-endian
// already); the page setup (148 bytes) and each paper (161 bytes) travel
// little-endian, written and read field by field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "constraints/constraints-page-setup.h"

using ConnectionBytes = std::vector<uint8_t>;

// The kinds of frame.
enum class ConnectionMessage : uint8_t {
    GetPaperList = 0x01,
    GetPlatformData = 0x02,
    SetCoreData = 0x03,
    GetCoreData = 0x04,
    GetPrinterHost = 0x05,
    PrinterName = 0x06,
    SetDelegate = 0x07,
    RaiseUI = 0x40,
};

// The bit that turns a request's kind into its reply's.
constexpr uint8_t kConnectionReplyBit = 0x80;

// The reply kind of a request.
constexpr uint8_t ConnectionReplyKind(ConnectionMessage request) {
    return static_cast<uint8_t>(static_cast<uint8_t>(request) | kConnectionReplyBit);
}

// Size of a frame header.
constexpr std::size_t kConnectionHeaderSize = 5;

// Wire sizes of the three records.
constexpr std::size_t kConnectionCoreDataSize = 24288;
constexpr std::size_t kConnectionPlatformDataSize = 148;
constexpr std::size_t kConnectionPageSizeDataSize = 161;

// Most papers in one paper list. The list holds the printer's papers (the
// 35 standard sizes and the PPD's own) and the user's custom papers: a few
// hundred at the very most. 4,096 leaves room for any real list while
// keeping the largest frame under 1 MiB.
constexpr std::size_t kConnectionMaxPapers = 4096;

// The largest payload of any valid message: a full paper list, which is
// larger than a settings record (24,288 bytes). A reader refuses any frame
// longer than this before reading it, so a broken or hostile length can
// never make a side allocate or wait for more.
constexpr std::size_t kConnectionMaxPayload =
    1 + 4 + kConnectionMaxPapers * (4 + kConnectionPageSizeDataSize);

// A whole frame: its kind and payload.
struct ConnectionFrame {
    uint8_t kind = 0;
    ConnectionBytes payload;
};

// The largest payload a frame of kind may carry; nullopt for a kind that is
// not part of the protocol.
std::optional<std::size_t> ConnectionMaxPayloadOf(uint8_t kind);

// Checks a frame header (kConnectionHeaderSize bytes at header): on success
// stores kind and payload length and returns true; false for an unknown
// kind or a length above what that kind may carry.
bool ConnectionParseHeader(const uint8_t* header, uint8_t& kind, std::size_t& length);

// The header and payload of a frame, ready to send. Returns an empty buffer
// when the payload is too long for the kind or the kind is unknown.
ConnectionBytes ConnectionEncodeFrame(uint8_t kind, const ConnectionBytes& payload);

// Collects the bytes of one frame at a time from a stream. The reader of a
// socket asks Wanted() how many bytes the frame still lacks, reads at most
// that many and passes them to Feed, so it never reads past a frame nor
// into a payload whose header was refused.
class ConnectionFrameReader {
public:
    enum class Status { NeedMore, Complete, Malformed };

    // Bytes the current frame still needs: the rest of the header, then the
    // rest of the payload; 0 once the frame is complete or malformed.
    std::size_t Wanted() const;

    // Takes up to Wanted() bytes (the rest is not consumed: a call takes
    // either header or payload bytes) and returns the state of the frame;
    // *used, when given, gets the count taken.
    Status Feed(const uint8_t* data, std::size_t size, std::size_t* used = nullptr);

    // The complete frame; the reader then starts on the next one. Only valid
    // after Feed returned Complete.
    ConnectionFrame Take();

    // True after Feed returned Malformed; the reader stays so.
    bool IsMalformed() const { return malformed_; }

private:
    uint8_t header_[kConnectionHeaderSize] = {};
    std::size_t headerFill_ = 0;
    bool haveHeader_ = false;
    bool malformed_ = false;
    ConnectionFrame frame_;
    std::size_t length_ = 0;
};

// ---- Payload forms ------------------------------------------------------------

// An optional value as its payload: 0x00, or 0x01 and the bytes.
ConnectionBytes ConnectionEncodeOptional(const std::optional<ConnectionBytes>& value);

// The value of an optional payload; false for an empty payload, a first
// byte other than 0 or 1, or bytes after a 0.
bool ConnectionDecodeOptional(const ConnectionBytes& payload, std::optional<ConnectionBytes>& value);

// An array of data objects as the value of an optional (without the
// presence byte). Returns an empty buffer when the array has more than
// kConnectionMaxPapers elements.
ConnectionBytes ConnectionEncodeArray(const std::vector<ConnectionBytes>& elements);

// The elements of an array value; false when the count is above
// kConnectionMaxPapers, a length runs past the end, or bytes are left over.
bool ConnectionDecodeArray(const ConnectionBytes& value, std::vector<ConnectionBytes>& elements);

// ---- Records in little-endian order ---------------------------------------------

// The 148 wire bytes of a page setup.
ConnectionBytes ConnectionEncodePlatformData(const PDPlatformData& pageSetup);

// Reads a page setup from exactly 148 wire bytes; false, leaving pageSetup
// untouched, for any other size.
bool ConnectionDecodePlatformData(const ConnectionBytes& bytes, PDPlatformData& pageSetup);

// The 161 wire bytes of a paper.
ConnectionBytes ConnectionEncodePageSizeData(const PDPageSizeData& paper);

// Reads a paper from exactly 161 wire bytes; false, leaving paper untouched,
// for any other size.
bool ConnectionDecodePageSizeData(const ConnectionBytes& bytes, PDPageSizeData& paper);

// A text's bytes and back (UTF-8 is the caller's to check).
ConnectionBytes ConnectionTextBytes(const std::string& text);
std::string ConnectionBytesText(const ConnectionBytes& bytes);
