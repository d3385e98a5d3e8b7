// What the fuzz targets share: a check that stops the run so the fuzzer
// keeps the input, and the record a target builds from base64 text.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "record/record-defaults.h"
#include "record/record-encoding.h"
#include "record/record-layout.h"

// Stops the run with message when condition is false: a broken promise is
// a finding like a crash, and the fuzzer saves the input that caused it.
#define TAVEL_FUZZ_CHECK(condition, message)                                                    \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "broken promise at %s:%d: %s\n", __FILE__, __LINE__, message); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)

// The record base64 text gives, as the filter trusts it: the decoded bytes
// (at most a whole record) over the default record, then verified. A text
// shorter than a record changes only the record's first bytes, so short
// inputs reach the fields at the front; a whole record is the filter's case.
inline PDCoreData FuzzRecordFromBase64(const std::string& text) {
    PDCoreData record;
    PDGetCoreDefaults(record);
    PDBase64Decode(text, record.Bytes(), kPDCoreDataSize);
    PDVerifyCoreData(record);
    return record;
}

// True when a and b hold the same 24,288 bytes.
inline bool FuzzSameRecord(const PDCoreData& a, const PDCoreData& b) {
    return std::memcmp(a.Bytes(), b.Bytes(), kPDCoreDataSize) == 0;
}

// The name of the first feature whose bytes differ ("word 0" for the
// header, "none" when the records are the same), for the report of a
// broken promise.
inline const char* FuzzFirstDifference(const PDCoreData& a, const PDCoreData& b) {
    if (a.version.Get() != b.version.Get()) return "word 0";
    const char* name = "none";
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if (std::strcmp(name, "none") == 0 && std::memcmp(&T::In(a), &T::In(b), sizeof(T)) != 0)
            name = T::kName;
    });
    return name;
}

// Stops the run unless record is verified already: verifying it again
// finds nothing to repair and changes no byte. what names the step that
// made the record.
inline void FuzzCheckVerified(const PDCoreData& record, const char* what = "") {
    PDCoreData again = record;
    const bool valid = PDVerifyCoreData(again);
    if (valid && FuzzSameRecord(again, record)) return;
    std::fprintf(stderr, "after %s: verification repairs %s\n", what, FuzzFirstDifference(again, record));
    TAVEL_FUZZ_CHECK(false, "a verified record verifies again and stays as it is");
}

// Stops the run with the message what unless every line of code ends
// with CR LF.
inline void FuzzCheckLineEnds(const std::string& code, const char* what) {
    for (std::size_t at = code.find('\n'); at != std::string::npos; at = code.find('\n', at + 1)) {
        TAVEL_FUZZ_CHECK(at > 0 && code[at - 1] == '\r', what);
    }
    TAVEL_FUZZ_CHECK(code.empty() || code.back() == '\n', what);
}

// Stops the run unless the header is "@PJL SET" lines alone, with no
// control byte but their line ends: nothing from the record may end the
// PJL job or start another command.
inline void FuzzCheckPJLHeader(const std::string& header) {
    FuzzCheckLineEnds(header, "every PJL line ends with CR LF");
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < header.size(); ++at) {
        const unsigned char byte = static_cast<unsigned char>(header[at]);
        if (at == lineStart) {
            TAVEL_FUZZ_CHECK(header.compare(at, 9, "@PJL SET ") == 0, "every PJL line is a SET line");
        }
        if (byte == '\n') lineStart = at + 1;
        const bool lineEnd =
            byte == '\n' || (byte == '\r' && at + 1 < header.size() && header[at + 1] == '\n');
        TAVEL_FUZZ_CHECK(lineEnd || (byte >= 0x20 && byte != 0x7F), "no control byte inside a PJL line");
    }
}
