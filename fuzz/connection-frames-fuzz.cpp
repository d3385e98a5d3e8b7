// Bytes from the settings connection's peer: the stream cut into frames in
// pieces of any size, every frame's payload decoded as each form the
// protocol has, and every frame answered as the print-dialog side answers.
// The reader never takes more than a frame lacks, never passes a frame
// above its kind's bound, every form that decodes encodes back to the same
// bytes, and every answer is a frame the client can read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "fuzz-support.h"
#include "platform/connection-protocol.h"
#include "settings-ui/settings-ui-answers.h"

namespace {

// Every payload form on one payload.
void FuzzPayloadForms(const ConnectionBytes& payload) {
    std::optional<ConnectionBytes> value;
    if (ConnectionDecodeOptional(payload, value)) {
        TAVEL_FUZZ_CHECK(ConnectionEncodeOptional(value) == payload, "an optional encodes back");
        std::vector<ConnectionBytes> elements;
        if (value && ConnectionDecodeArray(*value, elements)) {
            TAVEL_FUZZ_CHECK(elements.size() <= kConnectionMaxPapers, "an array holds at most the most papers");
            TAVEL_FUZZ_CHECK(ConnectionEncodeArray(elements) == *value, "an array encodes back");
            for (const ConnectionBytes& element : elements) {
                PDPageSizeData paper{};
                if (!ConnectionDecodePageSizeData(element, paper)) continue;
                TAVEL_FUZZ_CHECK(paper.name[kPDPaperNameSize - 1] == '\0', "a paper's name is terminated");
                PDPageSizeData again{};
                ConnectionDecodePageSizeData(ConnectionEncodePageSizeData(paper), again);
                TAVEL_FUZZ_CHECK(std::memcmp(&again, &paper, sizeof paper) == 0, "a paper encodes back");
            }
        }
    }

    // The page setup lies in a record that starts as the caller's.
    PDPlatformData setup;
    if (ConnectionDecodePlatformData(payload, setup)) {
        TAVEL_FUZZ_CHECK(setup.name[kPDPaperNameSize - 1] == '\0', "a page setup's name is terminated");
        PDPlatformData again;
        ConnectionDecodePlatformData(ConnectionEncodePlatformData(setup), again);
        TAVEL_FUZZ_CHECK(std::memcmp(&again, &setup, sizeof setup) == 0, "a page setup encodes back");
    }
}

// The print-dialog side's answer to frame: a valid frame of the request's
// reply kind, or none for a frame that is no request.
void FuzzAnswer(const ConnectionFrame& frame, SettingsAnswers& answers) {
    ConnectionFrame reply;
    if (!SettingsAnswerRequest(frame, answers, reply)) return;
    TAVEL_FUZZ_CHECK(reply.kind == (frame.kind | kConnectionReplyBit), "a request gets its own reply kind");
    TAVEL_FUZZ_CHECK(!ConnectionEncodeFrame(reply.kind, reply.payload).empty(), "every answer is a valid frame");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;

    // The first byte sets the size of the pieces the stream arrives in.
    const std::size_t piece = std::size_t{data[0]} + 1;
    ++data;
    --size;

    ConnectionFrameReader reader;
    SettingsAnswers answers;
    PDGetCoreDefaults(answers.record);
    answers.papers.resize(3);
    std::size_t at = 0;
    while (at < size) {
        const std::size_t wanted = reader.Wanted();
        const std::size_t offered = std::min(piece, size - at);
        std::size_t used = 0;
        const ConnectionFrameReader::Status status = reader.Feed(data + at, offered, &used);
        TAVEL_FUZZ_CHECK(used <= wanted && used <= offered, "the reader takes no more than the frame lacks");
        at += used;
        if (status == ConnectionFrameReader::Status::Malformed) break;
        if (status != ConnectionFrameReader::Status::Complete) continue;

        const ConnectionFrame frame = reader.Take();
        const std::optional<std::size_t> limit = ConnectionMaxPayloadOf(frame.kind);
        TAVEL_FUZZ_CHECK(limit && frame.payload.size() <= *limit, "a frame keeps within its kind's bound");
        TAVEL_FUZZ_CHECK(ConnectionEncodeFrame(frame.kind, frame.payload).size() ==
                             kConnectionHeaderSize + frame.payload.size(),
                         "a frame read encodes back");
        FuzzPayloadForms(frame.payload);
        FuzzAnswer(frame, answers);
    }
    return 0;
}
