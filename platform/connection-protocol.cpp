// Frames and payload forms of the settings connection.
#include "platform/connection-protocol.h"

#include <algorithm>
#include <cstring>

namespace {

// Local types

// How much payload one kind of frame may carry.
struct MessageLimit {
    uint8_t kind;
    // An upper bound, not an exact size: a shorter payload passes the frame checks, and record
    // sizes are checked by the record decoders.
    std::size_t maxPayload;
};

// Every kind of the protocol: requests, their replies and raiseUI.
constexpr std::size_t kData = kConnectionMaxPayload;
constexpr uint8_t Reply(ConnectionMessage request) { return ConnectionReplyKind(request); }
constexpr uint8_t Request(ConnectionMessage request) { return static_cast<uint8_t>(request); }

// Both encoding and parsing consult this table, so a new message needs its rows here before either
// end can send or accept it. RaiseUI has no reply row, which makes 0xC0 an unknown kind.
constexpr MessageLimit kMessageLimits[] = {
    {Request(ConnectionMessage::GetPaperList), 0},    {Reply(ConnectionMessage::GetPaperList), kData},
    {Request(ConnectionMessage::GetPlatformData), 0}, {Reply(ConnectionMessage::GetPlatformData), kData},
    {Request(ConnectionMessage::SetCoreData), kData}, {Reply(ConnectionMessage::SetCoreData), 0},
    {Request(ConnectionMessage::GetCoreData), 0},     {Reply(ConnectionMessage::GetCoreData), kData},
    {Request(ConnectionMessage::GetPrinterHost), 0},  {Reply(ConnectionMessage::GetPrinterHost), kData},
    {Request(ConnectionMessage::PrinterName), 0},     {Reply(ConnectionMessage::PrinterName), kData},
    {Request(ConnectionMessage::SetDelegate), 0},     {Reply(ConnectionMessage::SetDelegate), 0},
    {Request(ConnectionMessage::RaiseUI), 0},
};

// Little-endian numbers

void PutU32(ConnectionBytes& out, uint32_t value) {
    // Lowest byte first, whatever the machine's own order: 24,288 (0x5EE0) goes out as E0 5E 00
    // 00.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t GetU32(const uint8_t* at) {
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
           static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

// Reads the fields of a record in order from a byte buffer.
class FieldReader {
public:
    // Keeps only a pointer and checks no bounds, so the caller must verify the buffer's size first
    // and keep the buffer alive while reading.
    explicit FieldReader(const ConnectionBytes& bytes) : at_(bytes.data()) {}
    uint32_t U32() {
        const uint32_t value = GetU32(at_);
        at_ += 4;
        return value;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    uint8_t U8() { return *at_++; }
    // A name field; its last byte always ends the text, so a name that
    // arrives without a terminator cannot run into the next field.
    void Name(char (&name)[kPDPaperNameSize]) {
        std::memcpy(name, at_, kPDPaperNameSize);
        name[kPDPaperNameSize - 1] = '\0';
        at_ += kPDPaperNameSize;
    }

private:
    const uint8_t* at_;
};

void PutName(ConnectionBytes& out, const char (&name)[kPDPaperNameSize]) {
    // The whole array is sent, including what follows the terminator, so the fields after it stay
    // at fixed offsets.
    out.insert(out.end(), name, name + kPDPaperNameSize);
}

}  // namespace

// ---- Frames -------------------------------------------------------------------

std::optional<std::size_t> ConnectionMaxPayloadOf(uint8_t kind) {
    for (const MessageLimit& limit : kMessageLimits) {
        if (limit.kind == kind) return limit.maxPayload;
    }
    // Distinct from a limit of 0, which means a known kind that must come without payload.
    return std::nullopt;
}

bool ConnectionParseHeader(const uint8_t* header, uint8_t& kind, std::size_t& length) {
    const std::optional<std::size_t> limit = ConnectionMaxPayloadOf(header[0]);
    const uint32_t declared = GetU32(header + 1);
    // Kind and length are stored only after this check, so a refused header leaves the caller's
    // variables alone. For example, 83 01 00 00 00 is refused because the reply to SetCoreData
    // carries nothing.
    if (!limit || declared > *limit) return false;
    kind = header[0];
    length = declared;
    return true;
}

ConnectionBytes ConnectionEncodeFrame(uint8_t kind, const ConnectionBytes& payload) {
    const std::optional<std::size_t> limit = ConnectionMaxPayloadOf(kind);
    // An empty result can't be mistaken for a frame, since even one without payload has its five
    // header bytes.
    if (!limit || payload.size() > *limit) return {};
    ConnectionBytes frame;
    frame.reserve(kConnectionHeaderSize + payload.size());
    frame.push_back(kind);
    PutU32(frame, static_cast<uint32_t>(payload.size()));
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

std::size_t ConnectionFrameReader::Wanted() const {
    if (malformed_) return 0;
    if (!haveHeader_) return kConnectionHeaderSize - headerFill_;
    // Cannot wrap below zero, because Feed never takes more than this amount.
    return length_ - frame_.payload.size();
}

ConnectionFrameReader::Status ConnectionFrameReader::Feed(const uint8_t* data, std::size_t size,
                                                          std::size_t* used) {
    // Bytes beyond the current part are left to the caller. A fresh reader given 9 bytes takes 5
    // as the header, and the other 4 must be passed in again. Once malformed, it takes 0.
    const std::size_t taken = std::min(size, Wanted());
    if (used) *used = taken;
    if (malformed_) return Status::Malformed;

    // The header first, checked before a byte of payload is taken.
    if (!haveHeader_) {
        // A header may arrive in pieces: after 2 bytes headerFill_ is 2, and the next call
        // continues at the third.
        std::memcpy(header_ + headerFill_, data, taken);
        headerFill_ += taken;
        if (headerFill_ < kConnectionHeaderSize) return Status::NeedMore;
        haveHeader_ = ConnectionParseHeader(header_, frame_.kind, length_);
        malformed_ = !haveHeader_;
        if (malformed_) return Status::Malformed;
        // The length has already passed the kind's limit, so this reservation is bounded too.
        frame_.payload.reserve(length_);
    } else {
        // Then the payload, never beyond its declared length.
        frame_.payload.insert(frame_.payload.end(), data, data + taken);
    }
    // A frame with length 0 is complete as soon as its header is, without another call.
    return frame_.payload.size() == length_ ? Status::Complete : Status::NeedMore;
}

ConnectionFrame ConnectionFrameReader::Take() {
    ConnectionFrame frame = std::move(frame_);
    // Starts from a fresh frame, as a moved-from payload has no guaranteed contents. The old
    // header bytes may stay, because headerFill_ at 0 makes the next header overwrite them.
    frame_ = ConnectionFrame();
    headerFill_ = 0;
    haveHeader_ = false;
    length_ = 0;
    return frame;
}

// ---- Payload forms ------------------------------------------------------------

ConnectionBytes ConnectionEncodeOptional(const std::optional<ConnectionBytes>& value) {
    ConnectionBytes payload;
    // The leading byte keeps an absent value (00) apart from a present but empty one (01 alone).
    payload.push_back(value ? 1 : 0);
    if (value) payload.insert(payload.end(), value->begin(), value->end());
    return payload;
}

bool ConnectionDecodeOptional(const ConnectionBytes& payload, std::optional<ConnectionBytes>& value) {
    if (payload.empty() || payload[0] > 1) return false;
    if (payload[0] == 0) {
        if (payload.size() != 1) return false;
        value.reset();
        return true;
    }
    // A lone 01 gives a present value with no bytes.
    value.emplace(payload.begin() + 1, payload.end());
    return true;
}

ConnectionBytes ConnectionEncodeArray(const std::vector<ConnectionBytes>& elements) {
    if (elements.size() > kConnectionMaxPapers) return {};
    ConnectionBytes value;
    // The count is written even for no elements, giving four zero bytes. Two elements of 3 and 0
    // bytes make 4 + 7 + 4 = 15 bytes.
    PutU32(value, static_cast<uint32_t>(elements.size()));
    for (const ConnectionBytes& element : elements) {
        PutU32(value, static_cast<uint32_t>(element.size()));
        value.insert(value.end(), element.begin(), element.end());
    }
    return value;
}

bool ConnectionDecodeArray(const ConnectionBytes& value, std::vector<ConnectionBytes>& elements) {
    if (value.size() < 4) return false;
    const uint32_t count = GetU32(value.data());
    // Checked before the reservation below, so a huge count cannot drive the allocation.
    if (count > kConnectionMaxPapers) return false;

    // Elements gather here first, so a failure partway leaves the caller's list unchanged.
    std::vector<ConnectionBytes> read;
    read.reserve(count);
    std::size_t at = 4;
    for (uint32_t i = 0; i < count; ++i) {
        if (value.size() - at < 4) return false;
        const uint32_t length = GetU32(value.data() + at);
        at += 4;
        // Comparing with what remains, rather than adding length to at, avoids overflow; at never
        // exceeds the size, so the subtraction cannot wrap. With 2 bytes left, a length of 3
        // fails.
        if (value.size() - at < length) return false;
        read.emplace_back(value.begin() + static_cast<std::ptrdiff_t>(at),
                          value.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    }
    if (at != value.size()) return false;
    elements = std::move(read);
    return true;
}

// ---- Records --------------------------------------------------------------------

ConnectionBytes ConnectionEncodePlatformData(const PDPlatformData& pageSetup) {
    // Fields are written one by one, so struct padding never reaches the wire. Their order must
    // match ConnectionDecodePlatformData.
    ConnectionBytes bytes;
    bytes.reserve(kConnectionPlatformDataSize);
    PutName(bytes, pageSetup.name);
    PutU32(bytes, pageSetup.pageSize);
    PutU32(bytes, pageSetup.height);
    PutU32(bytes, pageSetup.width);
    PutU32(bytes, pageSetup.orientation);
    PutU32(bytes, pageSetup.paperFeed);
    return bytes;
}

bool ConnectionDecodePlatformData(const ConnectionBytes& bytes, PDPlatformData& pageSetup) {
    // This exact size check is what lets FieldReader read without bounds checks.
    if (bytes.size() != kConnectionPlatformDataSize) return false;
    FieldReader in(bytes);
    in.Name(pageSetup.name);
    pageSetup.pageSize = in.U32();
    pageSetup.height = in.U32();
    pageSetup.width = in.U32();
    pageSetup.orientation = in.U32();
    pageSetup.paperFeed = in.U32();
    return true;
}

ConnectionBytes ConnectionEncodePageSizeData(const PDPageSizeData& paper) {
    ConnectionBytes bytes;
    bytes.reserve(kConnectionPageSizeDataSize);
    bytes.push_back(paper.fromEngine);
    PutU32(bytes, paper.pageSize);
    PutU32(bytes, paper.height);
    PutU32(bytes, paper.width);
    PutName(bytes, paper.name);
    // The cast keeps the bit pattern of negative values: -18 travels as EE FF FF FF, and I32 turns
    // it back into -18. The list order must match the decoder's.
    for (const int32_t value : {paper.left, paper.right, paper.top, paper.bottom, paper.paperNumber}) {
        PutU32(bytes, static_cast<uint32_t>(value));
    }
    return bytes;
}

bool ConnectionDecodePageSizeData(const ConnectionBytes& bytes, PDPageSizeData& paper) {
    // Must come before any read, and leaves paper untouched on a mismatch.
    if (bytes.size() != kConnectionPageSizeDataSize) return false;
    FieldReader in(bytes);
    paper.fromEngine = in.U8();
    paper.pageSize = in.U32();
    paper.height = in.U32();
    paper.width = in.U32();
    in.Name(paper.name);
    paper.left = in.I32();
    paper.right = in.I32();
    paper.top = in.I32();
    paper.bottom = in.I32();
    paper.paperNumber = in.I32();
    return true;
}

// Copies the bytes by length, so zero bytes inside the text survive and no terminator is added.
ConnectionBytes ConnectionTextBytes(const std::string& text) { return ConnectionBytes(text.begin(), text.end()); }

std::string ConnectionBytesText(const ConnectionBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
