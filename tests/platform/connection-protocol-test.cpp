/*
 * Checks the byte format of the connection in memory, with no socket involved. A message is a
 * five-byte header, a kind and a little-endian length, followed by a payload whose permitted
 * length depends on the kind. Payload forms nest: records go into an array, the array into an
 * optional, and that into a frame. Expected bytes are mostly written by hand, so an encoder and
 * decoder that share a mistake do not pass merely by agreeing with each other. Refused input is
 * tried on outputs that already hold a value, to see what a failed call leaves behind.
 */
#include "platform/connection-protocol.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = ConnectionBytes;

// A header of kind with a declared length, little-endian.
Bytes Header(uint8_t kind, uint32_t length) {
    // Each cast keeps the low eight bits, so a length of 0x0102 gives the bytes 02 01 00 00.
    // Nothing is checked, which lets the tests build headers that the encoder would refuse.
    return {kind, static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
            static_cast<uint8_t>(length >> 16), static_cast<uint8_t>(length >> 24)};
}

constexpr uint8_t kPaperListReply = ConnectionReplyKind(ConnectionMessage::GetPaperList);
constexpr uint8_t kSetCoreData = static_cast<uint8_t>(ConnectionMessage::SetCoreData);
constexpr uint8_t kGetCoreData = static_cast<uint8_t>(ConnectionMessage::GetCoreData);
constexpr uint8_t kRaiseUI = static_cast<uint8_t>(ConnectionMessage::RaiseUI);
// The narrowing loses nothing, as a test below holds the bound under 1 MiB, so kMax + 1 cannot
// wrap round either.
constexpr uint32_t kMax = static_cast<uint32_t>(kConnectionMaxPayload);

// ---- Frame headers ----------------------------------------------------------------

struct HeaderCase {
    const char* name;
    Bytes header;
    bool valid;
};

TEST(ConnectionParseHeader, RefusesUnknownKindsAndLengthsAboveWhatTheKindCarries) {
    // The limit goes with the kind: a length of 1 is too much for a request without an argument,
    // while a paper list may reach kMax. The kinds are tried with lengths they could not object
    // to, so 0x08, 0x80 and 0xC0 fail for the kind alone.
    const HeaderCase cases[] = {
        {"argument-less request, empty", Header(kGetCoreData, 0), true},
        {"argument-less request with a payload", Header(kGetCoreData, 1), false},
        {"record argument of a record's size", Header(kSetCoreData, 24288), true},
        {"data at the bound", Header(kPaperListReply, kMax), true},
        {"data one above the bound", Header(kPaperListReply, kMax + 1), false},
        {"largest length there is", Header(kPaperListReply, 0xFFFFFFFFu), false},
        {"raiseUI, empty", Header(kRaiseUI, 0), true},
        {"raiseUI with a payload", Header(kRaiseUI, 4), false},
        {"reply of setDelegate with a payload",
         Header(ConnectionReplyKind(ConnectionMessage::SetDelegate), 1), false},
        {"kind 0", Header(0x00, 0), false},
        {"kind between the requests and raiseUI", Header(0x08, 0), false},
        {"reply of raiseUI", Header(0xC0, 0), false},
        {"reply bit alone", Header(0x80, 0), false},
    };
    for (const HeaderCase& c : cases) {
        // No case uses 0xEE as its kind, so a parser that accepts a header without setting the
        // output is caught below.
        uint8_t kind = 0xEE;
        std::size_t length = 12345;
        // Only a pointer is passed, so the caller must have all five header bytes in hand before
        // parsing.
        EXPECT_EQ(ConnectionParseHeader(c.header.data(), kind, length), c.valid) << c.name;
        if (c.valid) {
            EXPECT_EQ(kind, c.header[0]) << c.name;
        }
    }
}

TEST(ConnectionParseHeader, BoundHoldsTheFullestPaperListAndIsAboveARecord) {
    // The largest valid message is a paper list of the most papers, each of
    // a paper's size, and nothing longer is valid.
    const std::vector<Bytes> papers(kConnectionMaxPapers, Bytes(kConnectionPageSizeDataSize, 0x5A));
    // The size is one presence byte, four bytes of count, and for each paper four bytes of length
    // plus the paper itself. A change to any of these has to move kConnectionMaxPayload with it.
    const Bytes fullest = ConnectionEncodeOptional(ConnectionEncodeArray(papers));
    EXPECT_EQ(fullest.size(), kConnectionMaxPayload);
    EXPECT_GT(kConnectionMaxPayload, kConnectionCoreDataSize);
    EXPECT_LT(kConnectionMaxPayload, std::size_t{1} << 20);
    EXPECT_FALSE(ConnectionEncodeFrame(kPaperListReply, fullest).empty());
    // The elements are empty, so the array is small; it is the count, one above the most papers,
    // that is refused.
    EXPECT_TRUE(ConnectionEncodeArray(std::vector<Bytes>(kConnectionMaxPapers + 1)).empty());
}

TEST(ConnectionEncodeFrame, WritesKindLittleEndianLengthAndPayload) {
    // 0x0102 is 258 bytes, a length whose two low bytes differ, so a swapped byte order would show
    // in the header.
    const Bytes frame = ConnectionEncodeFrame(kSetCoreData, Bytes(0x0102, 7));
    ASSERT_EQ(frame.size(), kConnectionHeaderSize + 0x0102);
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 5), Header(kSetCoreData, 0x0102));
    EXPECT_EQ(frame.back(), 7);

    // An empty result can stand for refusal because even a frame without a payload has its header
    // and is never empty.
    EXPECT_TRUE(ConnectionEncodeFrame(kGetCoreData, Bytes{1}).empty()) << "payload on an argument-less kind";
    EXPECT_TRUE(ConnectionEncodeFrame(0x33, Bytes()).empty()) << "unknown kind";
    EXPECT_TRUE(ConnectionEncodeFrame(kSetCoreData, Bytes(kConnectionMaxPayload + 1)).empty()) << "too long";
}

// ---- Reading frames from a stream ---------------------------------------------------

TEST(ConnectionFrameReader, CollectsFramesFedOneByteAtATime) {
    Bytes stream = ConnectionEncodeFrame(kSetCoreData, Bytes{1, 2, 3});
    const Bytes second = ConnectionEncodeFrame(kRaiseUI, Bytes());
    stream.insert(stream.end(), second.begin(), second.end());

    ConnectionFrameReader reader;
    std::vector<ConnectionFrame> frames;
    // The stream is 13 bytes: 5 + 3 for the first frame and 5 + 0 for the second. The second must
    // complete on the last byte of its header, as no payload byte will follow to trigger it.
    for (const uint8_t byte : stream) {
        ASSERT_GT(reader.Wanted(), 0u);
        // Take has to follow Complete before more is fed; it hands over the frame and readies the
        // reader for the next header.
        if (reader.Feed(&byte, 1) == ConnectionFrameReader::Status::Complete) frames.push_back(reader.Take());
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].kind, kSetCoreData);
    EXPECT_EQ(frames[0].payload, (Bytes{1, 2, 3}));
    EXPECT_EQ(frames[1].kind, kRaiseUI);
    EXPECT_TRUE(frames[1].payload.empty());
}

TEST(ConnectionFrameReader, TakesNothingBeyondTheFrameItReads) {
    Bytes stream = ConnectionEncodeFrame(kSetCoreData, Bytes{9, 9});
    stream.push_back(0xAB);  // the start of the next frame

    ConnectionFrameReader reader;
    std::size_t used = 0;
    // Feed stops after the header although all 8 bytes are on offer, so a caller has to go on
    // feeding from used until the frame is complete.
    EXPECT_EQ(reader.Feed(stream.data(), stream.size(), &used), ConnectionFrameReader::Status::NeedMore);
    EXPECT_EQ(used, kConnectionHeaderSize) << "the header alone, to be checked first";
    EXPECT_EQ(reader.Wanted(), 2u);
    // The arguments are worked out before the call, so the pointer and size use the old value of
    // used and Feed then stores the new one. Of the 3 bytes left it takes 2 and leaves 0xAB for
    // the next frame.
    EXPECT_EQ(reader.Feed(stream.data() + used, stream.size() - used, &used),
              ConnectionFrameReader::Status::Complete);
    EXPECT_EQ(used, 2u);
    // A finished frame blocks further reading: Wanted stays 0 until Take, then asks for a header
    // again.
    EXPECT_EQ(reader.Wanted(), 0u);
    EXPECT_EQ(reader.Take().payload, (Bytes{9, 9}));
    EXPECT_EQ(reader.Wanted(), kConnectionHeaderSize);
}

TEST(ConnectionFrameReader, RefusesAnOverlongHeaderWithoutTakingItsPayload) {
    Bytes stream = Header(kPaperListReply, kMax + 1);
    stream.insert(stream.end(), 100, 0x11);

    ConnectionFrameReader reader;
    std::size_t used = 0;
    // Just 5 of the 105 bytes are taken, so the declared length is judged before any payload is
    // accepted or room is needed for it.
    EXPECT_EQ(reader.Feed(stream.data(), stream.size(), &used), ConnectionFrameReader::Status::Malformed);
    EXPECT_EQ(used, kConnectionHeaderSize);
    EXPECT_EQ(reader.Wanted(), 0u);
    EXPECT_TRUE(reader.IsMalformed());
    // Once a header is refused there is no telling where the next frame would begin, so the reader
    // does not try to find its place again.
    EXPECT_EQ(reader.Feed(stream.data(), stream.size()), ConnectionFrameReader::Status::Malformed)
        << "a malformed stream stays malformed";
}

// ---- Payload forms ------------------------------------------------------------------

struct OptionalCase {
    const char* name;
    Bytes payload;
    bool valid;
    std::optional<Bytes> value;
};

TEST(ConnectionDecodeOptional, ReadsNilOrAValueAndRefusesAnythingElse) {
    const OptionalCase cases[] = {
        {"nil", {0}, true, std::nullopt},
        {"empty value", {1}, true, Bytes()},
        {"value", {1, 'a', 'b'}, true, Bytes{'a', 'b'}},
        {"no presence byte", {}, false, std::nullopt},
        {"presence byte 2", {2, 'a'}, false, std::nullopt},
        {"bytes after nil", {0, 'a'}, false, std::nullopt},
    };
    for (const OptionalCase& c : cases) {
        // The old content matters for nil: decoding {0} must clear it to nullopt, not simply leave
        // the output as it was.
        std::optional<Bytes> value = Bytes{'o', 'l', 'd'};
        EXPECT_EQ(ConnectionDecodeOptional(c.payload, value), c.valid) << c.name;
        if (c.valid) {
            EXPECT_EQ(value, c.value) << c.name;
            // Encoding the value must give back the very same bytes, so each value has one form on
            // the wire. Nil is the byte 0, while an empty value is the byte 1 with nothing after
            // it.
            EXPECT_EQ(ConnectionEncodeOptional(c.value), c.payload) << c.name;
        }
    }
}

TEST(ConnectionDecodeArray, KeepsElementsOfAnySizeInOrder) {
    // Each element carries its own length, so the array takes 160 bytes as readily as 161. Judging
    // a paper's size is left to the record decoder, which refuses 160.
    const std::vector<Bytes> papers = {Bytes(161, 1), Bytes(160, 2), Bytes(161, 3)};
    std::vector<Bytes> read;
    ASSERT_TRUE(ConnectionDecodeArray(ConnectionEncodeArray(papers), read));
    EXPECT_EQ(read, papers);

    // The output still holds three papers here, so a successful decode has to replace its content
    // and not append to it.
    ASSERT_TRUE(ConnectionDecodeArray(ConnectionEncodeArray({}), read));
    EXPECT_TRUE(read.empty());
}

TEST(ConnectionDecodeArray, RefusesCountsAndLengthsThatDoNotFit) {
    // Takes 15 bytes: 4 for the count, 4 + 2 for the first element and 4 + 1 for the second. The
    // cases below drop its last byte or add one, since the elements must fill the value exactly.
    const Bytes two = ConnectionEncodeArray({Bytes{1, 2}, Bytes{3}});
    Bytes tooMany = {0, 0, 0, 0};
    const uint32_t count = static_cast<uint32_t>(kConnectionMaxPapers + 1);
    std::memcpy(tooMany.data(), &count, 4);  // the test host is little-endian, like the wire

    // The byte lists are a count followed by lengths and data. In {1, 0, 0, 0, 5, 0, 0, 0, 'a',
    // 'b'} one element claims 5 bytes where 2 remain, so the length must be checked against what
    // is left before copying.
    const struct {
        const char* name;
        Bytes value;
    } cases[] = {
        {"no count", {}},
        {"count cut short", {1, 0, 0}},
        {"count above the most papers", tooMany},
        {"count of one, no element", {1, 0, 0, 0}},
        {"element length cut short", {1, 0, 0, 0, 5, 0}},
        {"element runs past the end", {1, 0, 0, 0, 5, 0, 0, 0, 'a', 'b'}},
        {"last element cut short", Bytes(two.begin(), two.end() - 1)},
        {"bytes left over", [&] {
             Bytes b = two;
             b.push_back(0);
             return b;
         }()},
    };
    for (const auto& c : cases) {
        std::vector<Bytes> read = {Bytes{'k', 'e', 'p', 't'}};
        EXPECT_FALSE(ConnectionDecodeArray(c.value, read)) << c.name;
        EXPECT_EQ(read.size(), 1u) << c.name << ": a refused array leaves the output alone";
    }
}

// ---- Records --------------------------------------------------------------------------

uint32_t LittleEndianAt(const Bytes& bytes, std::size_t at) {
    // The casts come before the shifts because a byte would otherwise be promoted to a signed int,
    // and shifting one of 0x80 or more by 24 would reach the sign bit. There is no bounds check,
    // so the tests assert the size first.
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

PDPlatformData SamplePageSetup() {
    PDPlatformData setup;
    std::strcpy(setup.name, "SRA3 Überformat");
    setup.pageSize = 35;
    setup.height = 450000;
    setup.width = 320000;
    setup.orientation = 1;
    // Four different bytes, so any change of order in the encoding is visible.
    setup.paperFeed = 0x01020304;
    return setup;
}

TEST(ConnectionPlatformData, TravelsLittleEndianFieldByField) {
    const PDPlatformData setup = SamplePageSetup();
    const Bytes bytes = ConnectionEncodePlatformData(setup);
    ASSERT_EQ(bytes.size(), kConnectionPlatformDataSize);
    EXPECT_EQ(std::memcmp(bytes.data(), setup.name, kPDPaperNameSize), 0);
    EXPECT_EQ(LittleEndianAt(bytes, 128), 35u);
    EXPECT_EQ(LittleEndianAt(bytes, 132), 450000u);
    EXPECT_EQ(LittleEndianAt(bytes, 136), 320000u);
    EXPECT_EQ(LittleEndianAt(bytes, 140), 1u);
    // The lowest byte of 0x01020304 comes first, 04 at 144 and 01 at 147. These are checked singly
    // so that the order does not rest on the helper above.
    EXPECT_EQ(bytes[144], 0x04);
    EXPECT_EQ(bytes[147], 0x01);

    PDPlatformData read;
    ASSERT_TRUE(ConnectionDecodePlatformData(bytes, read));
    // Compares the whole struct, including the bytes of the name after its terminator, so the full
    // field has to travel and not just the text.
    EXPECT_EQ(std::memcmp(&read, &setup, sizeof setup), 0);
}

TEST(ConnectionPlatformData, RefusesOtherSizesAndEndsAnUnterminatedName) {
    const PDPlatformData setup = SamplePageSetup();
    // The last field starts at 144 and has four bytes, which makes a record 148 long; 147 and 149
    // miss that by one on either side. The 0xFF filling would show even a partial copy.
    for (const std::size_t size : {std::size_t{0}, std::size_t{147}, std::size_t{149}}) {
        PDPlatformData read = setup;
        EXPECT_FALSE(ConnectionDecodePlatformData(Bytes(size, 0xFF), read)) << size;
        EXPECT_EQ(std::memcmp(&read, &setup, sizeof setup), 0) << size << ": untouched";
    }

    PDPlatformData read;
    // With every byte an x the name has no end, so the decoder must overwrite its last byte with a
    // zero. Without that, strlen would run on into the fields behind it.
    ASSERT_TRUE(ConnectionDecodePlatformData(Bytes(kConnectionPlatformDataSize, 'x'), read));
    EXPECT_EQ(std::strlen(read.name), kPDPaperNameSize - 1);
}

TEST(ConnectionPageSizeData, TravelsLittleEndianFieldByField) {
    PDPageSizeData paper{};
    paper.fromEngine = 1;
    paper.pageSize = 35;
    paper.height = 297000;
    paper.width = 210000;
    std::strcpy(paper.name, "Tab A4");
    // A negative margin travels as its two's complement, so it is expected as 0xFFFFFFFF at offset
    // 141.
    paper.left = -1;
    paper.right = 2;
    paper.top = 3;
    paper.bottom = 4;
    paper.paperNumber = 0x11223344;

    const Bytes bytes = ConnectionEncodePageSizeData(paper);
    ASSERT_EQ(bytes.size(), kConnectionPageSizeDataSize);
    // This field takes one byte and the next starts at 1, with no padding between. The wire layout
    // thus differs from an aligned struct in memory, and the record has to be written field by
    // field.
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(LittleEndianAt(bytes, 1), 35u);
    EXPECT_EQ(LittleEndianAt(bytes, 5), 297000u);
    EXPECT_EQ(LittleEndianAt(bytes, 9), 210000u);
    // The name starts at 13, after 1 + 3 * 4 bytes. The string is read up to the first zero, so
    // the encoder has to carry the terminator along.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 13), "Tab A4");
    EXPECT_EQ(LittleEndianAt(bytes, 141), 0xFFFFFFFFu);
    EXPECT_EQ(LittleEndianAt(bytes, 157), 0x11223344u);

    PDPageSizeData read{};
    ASSERT_TRUE(ConnectionDecodePageSizeData(bytes, read));
    EXPECT_EQ(std::memcmp(&read, &paper, sizeof paper), 0);

    PDPageSizeData untouched = paper;
    // One byte short of the 161 that a paper takes; the decoder must refuse it before writing to
    // any field.
    EXPECT_FALSE(ConnectionDecodePageSizeData(Bytes(160, 0), untouched));
    EXPECT_EQ(std::memcmp(&untouched, &paper, sizeof paper), 0);
}

}  // namespace
