// The job stream pass.
#include "filter/filter-stream.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "filter/filter-dsc.h"
#include "filter/filter-exit-sequence.h"

namespace {

// Local constants

// Framing of the PJL header and of the end of the job.
constexpr std::string_view kPJLStart = "\x1b%-12345X@PJL\n";
constexpr std::string_view kPJLEnd = "@PJL ENTER LANGUAGE = POSTSCRIPT\n";
constexpr std::string_view kEndOfJob = "\n\x1b%-12345X";

// The two halves of the page trailer comment around the page number.
constexpr std::string_view kPageTrailerCommentStart = "(%%[Page ";
constexpr std::string_view kPageTrailerCommentEnd = "]%%) = \n%%PageTrailer\n";

// Every comment the pass acts on begins with these two bytes.
constexpr std::string_view kCommentIntroducer = "%%";

// The comments the pass acts on outside sections.
constexpr std::string_view kEndComments = "%%EndComment";
constexpr std::string_view kBeginSetup = "%%BeginSetup";
constexpr std::string_view kEndSetup = "%%EndSetup";
constexpr std::string_view kPageTrailer = "%%PageTrailer";
constexpr std::string_view kPage = "%%Page:";
constexpr std::string_view kTrailer = "%%Trailer";

// Every comment the pass tests must fit the first piece of a line.
static_assert(kDSCLongestComment <= kLineReaderMinimumBlock, "a comment must fit a line's first piece");

// Says why the job failed, as the print system's "ERROR:" line on standard
// error, and returns the status of a failed job.
int ReportFailure(const char* what, int error) {
    std::fprintf(stderr, "ERROR: %s: %s\n", what, std::strerror(error));
    return eFilterStatus_IOError;
}

// True when a piece of code holds an ESC.
bool MayHoldEscape(const FilterJobCode& code) {
    for (const std::string* piece : {&code.comments, &code.beginSetup, &code.endSetup, &code.pageSetup,
                                     &code.pageTrailer, &code.trailer}) {
        if (piece->find('\x1b') != std::string::npos) return true;
    }
    return false;
}

// Local types

// The job's code as the pass writes it: each piece with its line feed, so
// that one piece of output carries both.
struct CodeLines {
    explicit CodeLines(const FilterJobCode& code)
        : comments(code.comments + '\n'),
          beginSetup(code.beginSetup + '\n'),
          endSetup(code.endSetup + '\n'),
          pageSetup(code.pageSetup + '\n'),
          pageTrailer(code.pageTrailer + '\n'),
          trailer(code.trailer + '\n') {}

    const std::string comments;
    const std::string beginSetup;
    const std::string endSetup;
    const std::string pageSetup;
    const std::string pageTrailer;
    const std::string trailer;
};

// The state of one pass over one job.
class JobStreamPass {
public:
    JobStreamPass(FilterOutput& output, const FilterJobCode& code)
        : output_(output), code_(code), lines_(code), body_(output), codeMayHoldEscape_(MayHoldEscape(code)) {}

    // The PJL header, when the job has one.
    void Start();

    // One piece of the job: the code in front of a comment line, the piece
    // itself without universal exit sequences, and the code after a comment
    // line once its last piece is written.
    void Piece(const LinePiece& piece);

    // The end-of-job sequence, when the PJL header was written.
    void Finish();

private:
    void LineStart(std::string_view line);
    void BeginComment(std::string_view line);
    void EndComment(std::string_view line);
    void PageComment(std::string_view line);
    void TrailerComment(std::string_view line);
    bool InSection(std::string_view line);
    bool OpensSection(std::string_view line);
    void ClosePage();
    void WriteCode(const std::string& code);
    void WritePJLHeader(std::string_view pjl);
    void WriteEndOfJob();
    void WritePageTrailerComment(unsigned long page);
    void WritePageTrailerCode();

    FilterOutput& output_;
    const FilterJobCode& code_;
    const CodeLines lines_;
    ExitSequenceRemover body_;      // the job's bytes and the code inserted into them go out through this
    const bool codeMayHoldEscape_;  // one of the code pieces holds an ESC
    DSCSections sections_;
    DSCSection* active_ = nullptr;  // the section being passed over
    bool endCommentsSeen_ = false;
    bool beginSetupSeen_ = false;
    bool endSetupSeen_ = false;
    bool pageTrailerSeen_ = false;  // the job writes its own "%%PageTrailer" lines
    unsigned long pages_ = 0;       // "%%Page:" lines outside sections
    unsigned long closedPage_ = 0;  // the last page whose trailer code was written
    bool pjlWritten_ = false;
    const std::string* pendingAfter_ = nullptr;  // code due when the current line ends
};

void JobStreamPass::Start() {
    if (code_.pjl.empty()) return;
    WritePJLHeader(code_.pjl);
    pjlWritten_ = true;
}

void JobStreamPass::Piece(const LinePiece& piece) {
    const std::string_view bytes(piece.data, piece.size);
    if (piece.startsLine) LineStart(bytes);
    body_.Write(bytes, piece.mayHoldEscape);
    if (piece.endsLine && pendingAfter_ != nullptr) {
        WriteCode(*pendingAfter_);
        pendingAfter_ = nullptr;
    }
}

void JobStreamPass::Finish() {
    body_.Flush();
    if (pjlWritten_) WriteEndOfJob();
}

void JobStreamPass::LineStart(std::string_view line) {
    // Only comments matter, and most lines are none.
    if (line.empty() || line[0] != '%') return;
    if (InSection(line)) return;

    // Every comment below begins with "%%"; the byte after it tells which
    // of them the line can be, so each line is compared with a few at most.
    if (!LineStartsWith(line, kCommentIntroducer) || line.size() <= kCommentIntroducer.size()) return;
    switch (line[kCommentIntroducer.size()]) {
        case 'B': return BeginComment(line);
        case 'E': return EndComment(line);
        case 'P': return PageComment(line);
        case 'T': return TrailerComment(line);
        default: return;
    }
}

// A section's start, or the document setup's.
void JobStreamPass::BeginComment(std::string_view line) {
    if (OpensSection(line)) return;
    if (!beginSetupSeen_ && LineStartsWith(line, kBeginSetup)) {
        beginSetupSeen_ = true;
        pendingAfter_ = &lines_.beginSetup;
    }
}

// The end of the header comments, or of the document setup.
void JobStreamPass::EndComment(std::string_view line) {
    if (!endCommentsSeen_ && LineStartsWith(line, kEndComments)) {
        endCommentsSeen_ = true;
        WriteCode(lines_.comments);
        return;
    }
    if (!endSetupSeen_ && LineStartsWith(line, kEndSetup)) {
        endSetupSeen_ = true;
        WriteCode(lines_.endSetup);
    }
}

// A page, or the job's own page trailer, which makes the pass's comment
// unnecessary.
void JobStreamPass::PageComment(std::string_view line) {
    if (!pageTrailerSeen_ && LineStartsWith(line, kPageTrailer)) {
        pageTrailerSeen_ = true;
        return;
    }
    if (LineStartsWith(line, kPage)) {
        ClosePage();
        pendingAfter_ = &lines_.pageSetup;
        ++pages_;
    }
}

void JobStreamPass::TrailerComment(std::string_view line) {
    if (LineStartsWith(line, kTrailer)) {
        ClosePage();
        pendingAfter_ = &lines_.trailer;
    }
}

// True when a section is being passed over; the line may close it.
bool JobStreamPass::InSection(std::string_view line) {
    if (active_ == nullptr) return false;
    active_->Test(line);
    if (active_->depth <= 0) {
        active_->depth = 0;
        active_ = nullptr;
    }
    return true;
}

// True when the line opens a section. An end comment outside any section
// is an ordinary line: it closes nothing and hides nothing that follows.
bool JobStreamPass::OpensSection(std::string_view line) {
    for (DSCSection& section : sections_.kinds) {
        if (LineStartsWith(line, section.begin)) {
            section.depth = 1;
            active_ = &section;
            return true;
        }
    }
    return false;
}

void JobStreamPass::ClosePage() {
    if (pages_ == 0 || closedPage_ == pages_) return;
    closedPage_ = pages_;
    if (!pageTrailerSeen_) WritePageTrailerComment(pages_);
    WritePageTrailerCode();
}

// The code takes the way of the job's bytes: it is made from the record,
// whose texts may hold any byte.
void JobStreamPass::WriteCode(const std::string& code) { body_.Write(code, codeMayHoldEscape_); }

// The PJL lines framed by the universal exit sequence and the language
// switch. The framing goes straight to the output: it is the one place a
// universal exit sequence may appear.
void JobStreamPass::WritePJLHeader(std::string_view pjl) {
    output_.WriteString(kPJLStart);
    output_.WriteString(pjl);
    output_.WriteString(kPJLEnd);
}

// Closes the PJL job the header opened.
void JobStreamPass::WriteEndOfJob() { output_.WriteString(kEndOfJob); }

// The comment with its page number, as one copy.
void JobStreamPass::WritePageTrailerComment(unsigned long page) {
    char comment[kPageTrailerCommentStart.size() + 24 + kPageTrailerCommentEnd.size()];
    char* at = comment;
    at = std::copy(kPageTrailerCommentStart.begin(), kPageTrailerCommentStart.end(), at);
    at = std::to_chars(at, at + 24, page).ptr;
    at = std::copy(kPageTrailerCommentEnd.begin(), kPageTrailerCommentEnd.end(), at);
    output_.WriteCopy(comment, static_cast<std::size_t>(at - comment));
}

// The page trailer code is the same for every page.
void JobStreamPass::WritePageTrailerCode() { WriteCode(lines_.pageTrailer); }

}  // namespace

int RunJobStreamPass(LineReader& input, FilterOutput& output, const FilterJobCode& code) {
    JobStreamPass pass(output, code);
    pass.Start();

    // The output writes the job's bytes from the input's block, so what it
    // gathered goes out before the block takes the next input; the header
    // goes out with the first block.
    LinePiece piece;
    while (!output.Failed() && input.Refill()) {
        while (!output.Failed() && input.NextPiece(piece)) pass.Piece(piece);
        output.Flush();
    }
    input.FreeBuffers();
    if (output.Failed()) return ReportFailure("the job could not be written", output.Error());

    pass.Finish();
    if (!output.Flush()) return ReportFailure("the job could not be written", output.Error());
    if (input.Failed()) return ReportFailure("the job could not be read", input.Error());
    return eFilterStatus_Done;
}
