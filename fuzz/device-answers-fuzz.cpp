// What the printer sends, from outside: variable bindings of SNMP answers
// through the exact-identifier rule into every table reader and code table,
// job-list answers through the head reader, the text decoding and the list
// parser, and picture headers through the size checks.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "fuzz-support.h"
#include "record/record-descriptors.h"
#include "settings/device/device-archive.h"
#include "settings/device/device-http-head.h"
#include "settings/device/device-oids.h"
#include "settings/device/device-tables.h"
#include "settings/device/device-trays.h"

namespace {

// Every column the queries read, and the two scalars.
const char* const kColumns[] = {
    kOidTraySizeCode,      kOidTrayMediaType,   kOidTrayMediaWeight, kOidTrayMediaColor,    kOidTrayPrepunched,
    kOidTrayMediaName,     kOidTraySizeText,    kOidToneCurveName,   kOidPaperId,           kOidPaperName,
    kOidPaperMediaType,    kOidPaperWeight,     kOidPaperColor,      kOidPaperPrepunched,   kOidCustomPaperName,
    kOidCustomPaperHeight, kOidCustomPaperWidth, kOidScreenEntryKind, kOidScreenKind,       kOidScreenFrequency,
    kOidScreenDot,         kOidScreenAngle,     kOidScreenSubKind,   kOidScreenToneCurve,
};

// A sink that checks what the tray sync sets.
class CheckingSink : public DeviceSettingsSink {
public:
    // Fixed answers and empty setters satisfy the interface, so a run depends on the input bytes
    // alone; SetTrayMedia is the one override that checks what it is given.
    std::string PrinterHost() const override { return "printer"; }
    PDInstallableOptions InstalledUnits() const override { return {}; }
    void ReplaceInstalledUnits(const PDInstallableOptions&) override {}
    void SetInstallableUnit(uint8_t PDInstallableOptions::*, uint8_t) override {}
    void SetTrayMedia(unsigned tray, TrayMedia feature, uint8_t value) override {
        TAVEL_FUZZ_CHECK(tray >= 1 && tray <= 8, "tray out of range");
        // Indexed by the numeric value of feature, so this order (type, weight, colour,
        // prepunched) has to match the order of TrayMedia. Each count is an exclusive bound: a
        // value equal to it already fails.
        const uint8_t counts[] = {ePDLMediaType_Count, ePDLMediaWeight_Count, ePDLMediaColor_Count,
                                  ePDLMediaPrepunched_Count};
        TAVEL_FUZZ_CHECK(value < counts[static_cast<int>(feature)], "media value out of range");
    }
};

// One answer's bindings from the input.
std::vector<SnmpBinding> Bindings(FuzzedDataProvider& input) {
    std::vector<SnmpBinding> answer;
    // Each round takes at least the column byte while input remains, so the loop ends even without
    // the cap of 600.
    while (input.remaining_bytes() > 0 && answer.size() < 600) {
        SnmpBinding binding;
        // The table has 24 columns, so a byte of 0 to 23 names a real column with a row behind it,
        // while 24 to 255 gives a free-form identifier of at most 64 bytes.
        const uint8_t column = input.ConsumeIntegral<uint8_t>();
        // Rows are drawn independently, so one answer can hold the same column and row twice, in
        // any order, as well as row 0.
        const unsigned row = input.ConsumeIntegralInRange<unsigned>(0, 300);
        binding.oid = column < sizeof kColumns / sizeof kColumns[0]
                          ? MakeIndexedOid(kColumns[column], std::to_string(row))
                          : input.ConsumeRandomLengthString(64);
        binding.type = input.ConsumeIntegral<uint8_t>();
        // Only these two types fill the integer; every other type fills the bytes, which may be
        // empty.
        if (binding.type == 0x02 || binding.type == 0x41) {
            binding.integer = input.ConsumeIntegral<int32_t>();
        } else {
            binding.bytes = input.ConsumeRandomLengthString(700);
        }
        answer.push_back(binding);
    }
    return answer;
}

void SnmpAnswers(FuzzedDataProvider& input) {
    const std::vector<SnmpBinding> answer = Bindings(input);
    // The expected identifiers are the answer's own, in the same order, so a binding is not lost
    // merely because its name was never asked for. All the readers below then share the one
    // filtered list.
    std::vector<std::string> expected;
    for (const SnmpBinding& binding : answer) expected.push_back(binding.oid);
    SnmpResultList results;
    CollectBatchResults(answer, results, expected);
    for (const SnmpBinding& kept : results) TAVEL_FUZZ_CHECK(IsAnswerBinding(kept), "empty binding kept");

    std::vector<ToneCurveName> curves;
    ToneCurvesFromResults(results, curves);
    TAVEL_FUZZ_CHECK(curves.size() <= kToneCurveRows, "too many tone curves");
    // A zero in the last byte of the array guarantees that the name ends inside it, whatever
    // length the printer sent.
    for (const ToneCurveName& curve : curves) TAVEL_FUZZ_CHECK(curve.name[sizeof curve.name - 1] == '\0', "curve name unterminated");

    std::vector<DevicePaperName> papers;
    PaperNamesFromResults(results, papers);
    TAVEL_FUZZ_CHECK(papers.size() <= kPaperNameRows, "too many papers");
    for (const DevicePaperName& paper : papers) {
        TAVEL_FUZZ_CHECK(paper.name[0] != '\0' && paper.name[sizeof paper.name - 1] == '\0', "paper name");
        // The four media entries follow the same order as the counts in SetTrayMedia: type,
        // weight, colour, prepunched.
        TAVEL_FUZZ_CHECK(paper.media[0] < ePDLMediaType_Count && paper.media[1] < ePDLMediaWeight_Count &&
                             paper.media[2] < ePDLMediaColor_Count && paper.media[3] < ePDLMediaPrepunched_Count,
                         "paper media out of range");
    }

    std::list<PDPageSizeData> custom;
    CustomPapersFromResults(results, custom);
    for (const PDPageSizeData& paper : custom) {
        // A height of at most 0x7FFFFFFF still fits a signed 32-bit integer.
        TAVEL_FUZZ_CHECK(paper.height > 0 && paper.width > 0 && paper.height <= 0x7FFFFFFF, "custom size");
    }

    // Zeroed first, because the results may hold no screen row at all and the check below reads
    // frequency and angle either way.
    DeviceScreenSettings screens{};
    screens.a.screening = -1;
    ScreensFromResults(results, screens);
    TAVEL_FUZZ_CHECK(screens.a.frequency < ePDLScreenFreq_Count && screens.a.angle < ePDLScreenAngle_Count,
                     "screen values out of range");

    DeviceTrayInfo trays[8] = {};
    TrayPapersFromResults(results, trays);
    for (const DeviceTrayInfo& tray : trays) TAVEL_FUZZ_CHECK(tray.pageSize <= ePDLPageSize_Custom, "tray paper size");
    // No check follows the call: the sink tests each value at the moment it is set.
    CheckingSink sink;
    TrayMediaFromResults(results, sink);
}

// Feeds answer to reader in chunks of 1 to 17 bytes, as a slow server
// would send it; the bytes it took.
std::size_t ReadHead(const std::string& answer, HttpHeadReader& reader) {
    std::size_t at = 0;
    // The sizes run 1, 2, 3 up to 17 and then start again at 1, so line ends get split at varying
    // places. An answer of 20 bytes goes out as 1, 2, 3, 4, 5 and a last 5, the rest being shorter
    // than the 6 due.
    for (std::size_t chunk = 1; at < answer.size(); chunk = chunk % 17 + 1) {
        const std::size_t size = std::min(chunk, answer.size() - at);
        std::size_t used = 0;
        const HttpHeadReader::State state = reader.Feed(answer.data() + at, size, used);
        TAVEL_FUZZ_CHECK(used <= size, "head took more than it was given");
        // Advances by what the reader took, not by what was offered: when the head ends inside a
        // chunk, the position returned is exactly where the body begins.
        at += used;
        if (state != HttpHeadReader::State::Incomplete) break;
    }
    return at;
}

// A job-list answer: its head, when it has a whole one, gives the content
// type; the rest is the body.
void JobList(FuzzedDataProvider& input) {
    static const char* const kTypes[] = {"text/plain", "text/plain; charset=UTF-8", "application/x-unknown"};
    std::string contentType = kTypes[input.ConsumeIntegralInRange<int>(0, 2)];
    std::string charset;
    // Takes everything left, so the type has to be picked before this. The text still includes the
    // head, if there is one.
    std::string body = input.ConsumeRemainingBytesAsString();

    HttpHeadReader reader;
    const std::size_t used = ReadHead(body, reader);
    // Without a complete head the whole text, broken head included, goes to the parser under the
    // type picked above.
    if (reader.CurrentState() == HttpHeadReader::State::Complete) {
        const HttpAnswerHead& head = reader.Head();
        TAVEL_FUZZ_CHECK(head.status >= 100 && head.status <= 999, "status out of range");
        // Statuses from 100 to 199 announce that another answer follows, except 101, which is
        // final because the connection changes protocol.
        TAVEL_FUZZ_CHECK(head.status == 101 || head.status >= 200, "interim answer taken as final");
        TAVEL_FUZZ_CHECK(head.headers.size() < kMaxHttpHeadLines, "too many headers kept");
        for (const auto& header : head.headers) {
            TAVEL_FUZZ_CHECK(!header.first.empty() && header.first.size() + header.second.size() < kMaxHttpHeadLine,
                             "header over the line bound");
        }
        contentType = head.Header("Content-Type");
        charset = head.Header("charset");
        // Cuts off the head by the count ReadHead returned, so the parser sees the body alone.
        body.erase(0, used);
    }

    std::vector<ArchiveJobInfo> jobs;
    ParseArchiveJobList(DecodeHttpText(body, wxString::FromUTF8(contentType.c_str()), wxString::FromUTF8(charset.c_str())),
                        jobs);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        TAVEL_FUZZ_CHECK(jobs[i].pageCount >= 0, "negative page count");
        // Jobs with equal ids pass, since the order only has to be non-decreasing; the test for i
        // == 0 keeps the first job from reading before the list.
        TAVEL_FUZZ_CHECK(i == 0 || jobs[i - 1].id <= jobs[i].id, "jobs unsorted");
    }
}

void Picture(FuzzedDataProvider& input) {
    long length = 0;
    // The length is checked only when the text parses; a refused text promises nothing about it.
    if (ParsePictureLength(input.ConsumeRandomLengthString(24), length)) {
        TAVEL_FUZZ_CHECK(length >= 1 && length <= kMaxPictureBytes, "picture length out of range");
    }
    const std::vector<uint8_t> bytes = input.ConsumeRemainingBytes<uint8_t>();
    uint32_t width = 0;
    uint32_t height = 0;
    // The sizes found are not compared with anything: the call has to get through arbitrary bytes
    // without a bad read, including an empty vector, whose pointer may be null.
    ProbePictureSize(bytes.data(), bytes.size(), width, height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The provider takes numbers from the end of the input, so the last byte chooses the target by
    // its remainder modulo 3: a last byte of 4 gives 1, the job list. Empty input gives 0, the
    // SNMP answers.
    switch (input.ConsumeIntegralInRange<int>(0, 2)) {
        case 0:
            SnmpAnswers(input);
            break;
        case 1:
            JobList(input);
            break;
        default:
            Picture(input);
            break;
    }
    return 0;
}
