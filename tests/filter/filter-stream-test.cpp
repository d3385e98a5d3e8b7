// The job stream pass: where each piece of code goes, and that every byte
// of the job comes through.
#include "filter/filter-stream.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "filter-test-support.h"
#include "filter/filter-exit-sequence.h"

namespace {

// The output's bytes with every piece the pass inserted taken out again.
std::string WithoutInsertions(std::string output, const FilterJobCode& code, unsigned long pages) {
    // Each search starts again at the front, so pieces that come together once something between
    // them is erased are caught as well. An empty piece would be found at 0 for ever and the loop
    // would not end, so callers must pass at least one byte.
    auto erase = [&output](const std::string& piece) {
        for (std::size_t at = output.find(piece); at != std::string::npos; at = output.find(piece)) {
            output.erase(at, piece.size());
        }
    };
    erase(PJLHeader(code.pjl));
    // The comments code may be empty, and then its inserted text is a bare line feed; erasing that
    // everywhere would strip the job's own line ends. It is therefore looked for only right before
    // %%EndComment, once, and the erased length is the code plus its line feed: 1 byte for an
    // empty code.
    const std::string endComments = code.comments + "\n%%EndComment";
    const std::size_t comments = output.find(endComments);
    if (comments != std::string::npos) output.erase(comments, code.comments.size() + 1);
    for (unsigned long page = 1; page <= pages; ++page) erase(PageTrailerComment(page));
    // These five codes must not be empty: an empty one would turn the piece into "\n" and remove
    // the job's own line feeds. The line feed belongs to the piece because the pass writes one
    // after each code.
    for (const std::string* piece :
         {&code.beginSetup, &code.endSetup, &code.pageSetup, &code.pageTrailer, &code.trailer}) {
        erase(*piece + "\n");
    }
    // The end of job is removed only as a suffix. If the pass failed to write it last, it stays in
    // the result and the comparison with the job fails.
    const std::string end = EndOfJob();
    if (output.size() >= end.size() && output.compare(output.size() - end.size(), end.size(), end) == 0) {
        output.erase(output.size() - end.size());
    }
    return output;
}

// The number of times piece occurs in text.
std::size_t Count(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    // The search goes on behind the match, so occurrences do not overlap: "aa" is counted once in
    // "aaa". An empty piece would not move the position and the loop would not end.
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++n;
    return n;
}

// Holds one of each comment that the pass acts on outside sections, and a line of PostScript
// between most of them, so code put on the wrong side of a comment or of its neighbour line
// changes the expected text.
const std::string kMinimalJob =
    "%!PS-Adobe-3.0\n"
    "%%Title: minimal\n"
    "%%EndComments\n"
    "%%BeginProlog\n"
    "/x 1 def\n"
    "%%EndProlog\n"
    "%%BeginSetup\n"
    "/y 2 def\n"
    "%%EndSetup\n"
    "%%Page: 1 1\n"
    "(one) show showpage\n"
    "%%Page: 2 2\n"
    "(two) show showpage\n"
    "%%Trailer\n"
    "/z 3 def\n"
    "%%EOF\n";

TEST(JobStreamPass, MinimalJobGetsEveryPieceInItsPlace) {
    const FilterJobCode code = MarkedCode();
    // Code for a beginning (setup, page, trailer) stands after its comment line, and code for an
    // ending (comments, setup, page) before the line that ends it. Page 1 is ended by the second
    // %%Page and page 2 by %%Trailer, so the page trailer appears in front of those two lines.
    const std::string expected = PJLHeader(code.pjl) +
                                 "%!PS-Adobe-3.0\n"
                                 "%%Title: minimal\n"
                                 "\n"  // the comments code is empty; its line feed stays
                                 "%%EndComments\n"
                                 "%%BeginProlog\n"
                                 "/x 1 def\n"
                                 "%%EndProlog\n"
                                 "%%BeginSetup\n" +
                                 code.beginSetup + "\n" + "/y 2 def\n" + code.endSetup + "\n" +
                                 "%%EndSetup\n"
                                 "%%Page: 1 1\n" +
                                 code.pageSetup + "\n" + "(one) show showpage\n" + PageTrailerComment(1) +
                                 code.pageTrailer + "\n" + "%%Page: 2 2\n" + code.pageSetup + "\n" +
                                 "(two) show showpage\n" + PageTrailerComment(2) + code.pageTrailer + "\n" +
                                 "%%Trailer\n" + code.trailer + "\n" +
                                 "/z 3 def\n"
                                 "%%EOF\n" +
                                 EndOfJob();
    const PassResult result = RunPass(kMinimalJob, code);
    EXPECT_EQ(result.status, eFilterStatus_Done);
    EXPECT_EQ(result.output, expected);
}

// The code for the header's end and for the setup goes in at the first such comment only; repeated
// comments pass through as plain lines. The single "\n" before the first %%EndComments is the
// empty comments code with its line feed.
TEST(JobStreamPass, SecondSetupCommentsAndHeaderEndGetNothing) {
    const FilterJobCode code = MarkedCode();
    const std::string job =
        "%%EndComments\n%%EndComments\n%%BeginSetup\n%%EndSetup\n%%BeginSetup\n%%EndSetup\n";
    const PassResult result = RunPass(job, code);
    EXPECT_EQ(Count(result.output, code.beginSetup), 1u);
    EXPECT_EQ(Count(result.output, code.endSetup), 1u);
    EXPECT_EQ(result.output, PJLHeader(code.pjl) + "\n%%EndComments\n%%EndComments\n%%BeginSetup\n" +
                                 code.beginSetup + "\n" + code.endSetup +
                                 "\n%%EndSetup\n%%BeginSetup\n%%EndSetup\n" + EndOfJob());
}

// Each of the nine section kinds hides the comments inside it.
class SectionKind : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

// The %%Page and %%Trailer inside the section must add nothing, while the same %%Page after the
// end comment gets its page setup, which proves that the section was closed again. The job then
// stops without a %%Trailer: the end of input does not close a page, so no page trailer is
// expected.
TEST_P(SectionKind, HidesPagesUntilItsEndComment) {
    const FilterJobCode code = MarkedCode();
    const std::string begin = GetParam().first;
    const std::string end = GetParam().second;
    const std::string job = begin + " x\n%%Page: 1 1\n%%Trailer\n" + end + "\n%%Page: 1 1\n";
    const PassResult result = RunPass(job, code);
    EXPECT_EQ(result.output, PJLHeader(code.pjl) + begin + " x\n%%Page: 1 1\n%%Trailer\n" + end +
                                 "\n%%Page: 1 1\n" + code.pageSetup + "\n" + EndOfJob());
}

// The begin comments carry their colon and the end comments have none, as the pass must match
// them. make_pair turns the literals into const char pointers, which is the parameter type of the
// suite.
INSTANTIATE_TEST_SUITE_P(AllNine, SectionKind,
                         ::testing::Values(std::make_pair("%%BeginDocument:", "%%EndDocument"),
                                           std::make_pair("%%BeginResource:", "%%EndResource"),
                                           std::make_pair("%%BeginProcSet:", "%%EndProcSet"),
                                           std::make_pair("%%BeginFile:", "%%EndFile"),
                                           std::make_pair("%%BeginFont:", "%%EndFont"),
                                           std::make_pair("%%BeginBinary:", "%%EndBinary"),
                                           std::make_pair("%%BeginData:", "%%EndData"),
                                           std::make_pair("%%BeginCustomColor:", "%%EndCustomColor"),
                                           std::make_pair("%%BeginObject:", "%%EndObject")));

// Traced through the job: the two begins give depth 2, the first %%EndDocument leaves 1, so page 2
// 2 is still hidden, and the second leaves 0, so the last %%Page is the one that gets code. If the
// %%BeginResource inside counted too, that last page would stay hidden, since no %%EndResource
// follows.
TEST(JobStreamPass, NestedDocumentsCloseOnlyAtTheMatchingEnd) {
    const FilterJobCode code = MarkedCode();
    const std::string job =
        "%%BeginDocument: outer\n"
        "%%BeginDocument: inner\n"
        "%%Page: 1 1\n"
        "%%BeginResource: font F\n"  // another kind inside: no depth of its own
        "%%EndDocument\n"
        "%%Page: 2 2\n"  // still in the outer document
        "%%EndDocument\n"
        "%%Page: 1 1\n";
    const PassResult result = RunPass(job, code);
    EXPECT_EQ(Count(result.output, code.pageSetup), 1u);
    EXPECT_EQ(result.output, PJLHeader(code.pjl) + job + code.pageSetup + "\n" + EndOfJob());
}

// An end comment with no section open must not disturb the state: the page and the trailer behind
// the two stray ends still get their code.
TEST(JobStreamPass, StrayEndCommentIsAnOrdinaryLine) {
    const FilterJobCode code = MarkedCode();
    const std::string job = "%%EndDocument\n%%EndBinary\n%%Page: 1 1\n%%Trailer\n";
    const PassResult result = RunPass(job, code);
    EXPECT_EQ(result.output, PJLHeader(code.pjl) + "%%EndDocument\n%%EndBinary\n%%Page: 1 1\n" +
                                 code.pageSetup + "\n" + PageTrailerComment(1) + code.pageTrailer +
                                 "\n%%Trailer\n" + code.trailer + "\n" + EndOfJob());
}

// Once a page has its own %%PageTrailer, the pass must not add a second page trailer comment. The
// code waits until the next %%Page or %%Trailer so that it follows the job's trailer text: after
// "p1 trailer" for page 1, directly after the comment for page 2.
TEST(JobStreamPass, JobWithOwnPageTrailersKeepsThemAndGetsTheCodeBeforeTheNextPage) {
    const FilterJobCode code = MarkedCode();
    const std::string job =
        "%%Page: 1 1\n"
        "%%PageTrailer\n"
        "p1 trailer\n"
        "%%Page: 2 2\n"
        "%%PageTrailer\n"
        "%%Trailer\n";
    const PassResult result = RunPass(job, code);
    EXPECT_EQ(result.output, PJLHeader(code.pjl) + "%%Page: 1 1\n" + code.pageSetup + "\n" +
                                 "%%PageTrailer\np1 trailer\n" + code.pageTrailer + "\n" + "%%Page: 2 2\n" +
                                 code.pageSetup + "\n" + "%%PageTrailer\n" + code.pageTrailer + "\n" +
                                 "%%Trailer\n" + code.trailer + "\n" + EndOfJob());
}

// The first %%Trailer closes the open page, so at the second there is no page left to end and only
// the trailer code is repeated.
TEST(JobStreamPass, TwoTrailersGetTheTrailerCodeEachAndThePageTrailerOnce) {
    const FilterJobCode code = MarkedCode();
    const std::string job = "%%Page: 1 1\n%%Trailer\n%%Trailer\n";
    const PassResult result = RunPass(job, code);
    EXPECT_EQ(result.output, PJLHeader(code.pjl) + "%%Page: 1 1\n" + code.pageSetup + "\n" +
                                 PageTrailerComment(1) + code.pageTrailer + "\n%%Trailer\n" + code.trailer +
                                 "\n%%Trailer\n" + code.trailer + "\n" + EndOfJob());
}

// A CR ends a line by itself, and the LF of a CR LF pair then counts as an empty line. Code due
// after a line therefore lands between the two bytes: "%%BeginSetup\r", the code with its line
// feed, then the job's own "\n". Code due before a line, such as the setup end, comes after the
// full pair.
TEST(JobStreamPass, CRLFJobKeepsItsBytesAndTheCodeComesAfterTheCR) {
    const FilterJobCode code = MarkedCode();
    const std::string job = "%%BeginSetup\r\n%%EndSetup\r\n%%Page: 1 1\r\n%%Trailer\r\n";
    const PassResult result = RunPass(job, code);
    EXPECT_EQ(result.output, PJLHeader(code.pjl) + "%%BeginSetup\r" + code.beginSetup + "\n\n" +
                                 code.endSetup + "\n%%EndSetup\r\n%%Page: 1 1\r" + code.pageSetup + "\n\n" +
                                 PageTrailerComment(1) + code.pageTrailer + "\n%%Trailer\r" + code.trailer +
                                 "\n\n" + EndOfJob());
}

// A larger job of every line-end kind and binary bytes: taking the
// inserted pieces out of the output gives back the job byte for byte.
TEST(JobStreamPass, OutputIsTheJobPlusTheInsertedPieces) {
    const FilterJobCode code = MarkedCode();
    for (const std::string eol : {"\n", "\r\n", "\r"}) {
        std::string job =
            "%!PS-Adobe-3.0" + eol + "%%EndComments" + eol + "%%BeginSetup" + eol + "%%EndSetup" + eol;
        for (int page = 1; page <= 50; ++page) {
            job += "%%Page: " + std::to_string(page) + " " + std::to_string(page) + eol;
            // The length 6 is given because the data starts with a NUL, which would end a plain
            // literal at once. Its CR followed by "%%" makes a line that begins like a comment
            // inside the section, and the ESC looks like the start of an exit sequence; both must
            // come through.
            job += "%%BeginBinary: 6" + eol + std::string("\0\x1b\xff\r%%", 6) + eol + "%%EndBinary" + eol;
            job += "(page) show showpage" + eol;
        }
        // The last line has no line end, so the comparison also covers a job that stops in the
        // middle of a line.
        job += "%%Trailer" + eol + "%%EOF";
        const PassResult result = RunPass(job, code, kLineReaderMinimumBlock, 100);
        EXPECT_EQ(result.status, eFilterStatus_Done);
        // Needed beside the comparison below: a pass that inserted no page code at all would still
        // give back the job.
        EXPECT_EQ(Count(result.output, code.pageSetup), 50u);
        EXPECT_EQ(WithoutInsertions(result.output, code, 50), job)
            << "line end of " << eol.size() << " bytes";
    }
}

TEST(JobStreamPass, JobThatIsNotDSCPassesUnchangedBetweenHeaderAndEnd) {
    const FilterJobCode code = MarkedCode();
    std::string job;
    // 37 is odd, so i * 37 runs through all 256 byte values before it repeats, 16 times in 4096
    // bytes. Neighbours differ by 37 modulo 256, so two '%' never stand side by side and no line
    // can begin with a DSC comment.
    for (int i = 0; i < 4096; ++i) job += static_cast<char>((i * 37) & 0xFF);
    const PassResult result = RunPass(job, code);
    EXPECT_EQ(result.output, PJLHeader(code.pjl) + job + EndOfJob());
}

// The header and the end of job do not depend on any input line, so an empty job still comes out
// as a complete PJL job.
TEST(JobStreamPass, EmptyJobGetsHeaderAndEndOnly) {
    const FilterJobCode code = MarkedCode();
    EXPECT_EQ(RunPass("", code).output, PJLHeader(code.pjl) + EndOfJob());
}

// An empty PJL code switches off both the header and the end of job, not just the header; the
// other pieces are still inserted.
TEST(JobStreamPass, EmptyPJLCodeMeansNoFraming) {
    FilterJobCode code = MarkedCode();
    code.pjl.clear();
    EXPECT_EQ(RunPass("%%Trailer\n", code).output, "%%Trailer\n" + code.trailer + "\n");
}

// The code follows the last byte of the line directly, because the pass adds no line end of its
// own in front of it. The line feed after the code is written as usual.
TEST(JobStreamPass, LastLineWithoutLineEndStillGetsItsCode) {
    const FilterJobCode code = MarkedCode();
    EXPECT_EQ(RunPass("%%Page: 1 1", code).output,
              PJLHeader(code.pjl) + "%%Page: 1 1" + code.pageSetup + "\n" + EndOfJob());
}

TEST(JobStreamPass, CommentsMustMatchFromTheLineStartAndInFull) {
    const FilterJobCode code = MarkedCode();
    // One way to miss per line: a leading space, no colon, a lower-case letter, a comment cut
    // short. Since no page was begun, the trailer match adds the trailer code alone, without a
    // page trailer.
    const std::string job = " %%Page: 1 1\n%%Page 1\n%%page: 1\n%%Pag\n%%Trailers\n";
    const PassResult result = RunPass(job, code);
    // Only "%%Trailers" begins with a comment the pass knows ("%%Trailer").
    EXPECT_EQ(result.output, PJLHeader(code.pjl) + job + code.trailer + "\n" + EndOfJob());
}

// Lines longer than the reader's block come through in pieces; the code
// that belongs after a line follows its last piece.
TEST(JobStreamPass, LinesLongerThanTheBlockPassInPieces) {
    const FilterJobCode code = MarkedCode();
    const std::string longTail(1000, 'x');
    // The "%%Page: 9" follows a long run of x on the same line, so it may stand at the start of a
    // piece without standing at the start of a line. It must not be taken for a page, and it also
    // lies inside a section.
    const std::string job = "%%BeginSetup " + longTail + "\n%%Page: 1 " + longTail +
                            "\r\n%%BeginBinary: 1\n" + longTail + "%%Page: 9\n%%EndBinary\n%%Trailer" +
                            longTail;
    const std::string expected = PJLHeader(code.pjl) + "%%BeginSetup " + longTail + "\n" + code.beginSetup +
                                 "\n" + "%%Page: 1 " + longTail + "\r" + code.pageSetup +
                                 "\n\n%%BeginBinary: 1\n" + longTail + "%%Page: 9\n%%EndBinary\n" +
                                 PageTrailerComment(1) + code.pageTrailer + "\n%%Trailer" + longTail +
                                 code.trailer + "\n" + EndOfJob();
    // The longest line is a little over 1000 bytes, so at 4096 a line fits in a block and at the
    // smaller sizes it does not. The expected text is the same for all, as block size must not
    // show in the output.
    for (std::size_t block : {kLineReaderMinimumBlock, std::size_t{100}, std::size_t{4096}}) {
        const PassResult result = RunPass(job, code, block, 64);
        EXPECT_EQ(result.output, expected) << "block " << block;
    }
}

// Wherever the reader's blocks cut the job, a comment is told from its whole
// line, the code lands after that line and a sequence is taken out: each
// case runs behind every prefix length that moves it across a block's end.
TEST(JobStreamPass, CommentsAndSequencesAcrossEveryBlockBoundary) {
    const FilterJobCode code = MarkedCode();
    const std::string exit(kUniversalExit);
    const std::string longTail(300, 'y');
    struct Case {
        const char* meaning;
        std::string job;
        std::string expected;  // what the output holds between the prefix and the end of job
    };
    // Each job begins at a line start, because the prefix ends in a line feed. The last case
    // leaves five bytes that could still become a sequence when the input ends; they are job bytes
    // and have to be written out.
    const Case cases[] = {
        {"a page comment", "%%Page: 1 1\n(x) show\n", "%%Page: 1 1\n" + code.pageSetup + "\n(x) show\n"},
        {"CR LF line ends", "%%BeginSetup\r\n%%EndSetup\r\n",
         "%%BeginSetup\r" + code.beginSetup + "\n\n" + code.endSetup + "\n%%EndSetup\r\n"},
        {"a comment after a CR", "x\r%%Trailer\rz", "x\r%%Trailer\r" + code.trailer + "\nz"},
        {"a % that begins no line", "a%%Page: 1 1\n", "a%%Page: 1 1\n"},
        {"a comment line longer than the block", "%%Trailer" + longTail + "\nq\n",
         "%%Trailer" + longTail + "\n" + code.trailer + "\nq\n"},
        {"a sequence in a comment line", "%%Page: 1 1" + exit + "\n", "%%Page: 1 1\n" + code.pageSetup + "\n"},
        {"a sequence before a comment", "ab" + exit + "cd\n%%Trailer\n", "abcd\n%%Trailer\n" + code.trailer + "\n"},
        {"a section", "%%BeginBinary: 5\n%%Page: 1 1\n%%EndBinary\n%%Page: 1 1\n",
         "%%BeginBinary: 5\n%%Page: 1 1\n%%EndBinary\n%%Page: 1 1\n" + code.pageSetup + "\n"},
        {"a comment line at the end without line end", "%%Page: 1 1", "%%Page: 1 1" + code.pageSetup + "\n"},
        {"part of a sequence at the end", exit.substr(0, 5), exit.substr(0, 5)},
    };
    for (std::size_t block : {kLineReaderMinimumBlock, std::size_t{71}, std::size_t{128}}) {
        // The prefix has shift + 1 bytes, so over the loop the start of a case moves from near the
        // front of the first block to past its end, and each cut through the first 24 bytes or so
        // of the case occurs.
        for (std::size_t shift = 0; shift < block + 24; ++shift) {
            const std::string prefix = std::string(shift, 'a') + "\n";
            for (const Case& c : cases) {
                EXPECT_EQ(RunPass(prefix + c.job, code, block, 64).output,
                          PJLHeader(code.pjl) + prefix + c.expected + EndOfJob())
                    << c.meaning << ", block " << block << ", shift " << shift;
            }
        }
    }
}

// Thousands of small pages between two reads: more pieces of code and more
// page numbers than one write takes come out in order.
TEST(JobStreamPass, ManySmallPagesInOneBlock) {
    const FilterJobCode code = MarkedCode();
    std::string job;
    std::string expected = PJLHeader(code.pjl);
    for (unsigned long page = 1; page <= 3000; ++page) {
        const std::string comment = "%%Page: " + std::to_string(page) + "\n";
        job += comment;
        // A page's trailer is due only when the next %%Page arrives, so it is built one round late
        // with the number page - 1. The last page gets its trailer after the loop, from %%Trailer.
        if (page > 1) expected += PageTrailerComment(page - 1) + code.pageTrailer + "\n";
        expected += comment + code.pageSetup + "\n";
    }
    job += "%%Trailer\n";
    expected += PageTrailerComment(3000) + code.pageTrailer + "\n%%Trailer\n" + code.trailer + "\n" + EndOfJob();
    EXPECT_EQ(RunPass(job, code).output, expected);
}

// The writes of a pass, each kept apart: a packet socket keeps every
// write a message of its own.
std::vector<std::string> PassWrites(const std::string& job, const FilterJobCode& code) {
    int ends[2];
    // On failure the empty result makes the caller's check for two writes fail, so the error does
    // not go unnoticed.
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return {};
    TempFile in(job);
    {
        // The pass runs to its end before anything is received, on the same thread. The socket
        // blocks when its buffer is full, so a job much larger than those used here would hang the
        // test.
        LineReader reader(in.Fd());
        FilterOutput output(ends[0]);
        EXPECT_EQ(RunJobStreamPass(reader, output, code), eFilterStatus_Done);
    }
    std::vector<std::string> writes;
    // A message longer than the buffer would be cut and its rest dropped by recv, so the buffer
    // has to be larger than any single write.
    std::vector<char> message(1 << 20);
    while (true) {
        // The sending end is still open, so a blocking recv would wait for ever after the last
        // message. With MSG_DONTWAIT an empty queue returns -1, which ends the loop.
        const ssize_t count = ::recv(ends[1], message.data(), message.size(), MSG_DONTWAIT);
        if (count <= 0) break;
        writes.emplace_back(message.data(), static_cast<std::size_t>(count));
    }
    ::close(ends[0]);
    ::close(ends[1]);
    return writes;
}

// Pages of a few lines: the job that one read takes goes out in one write
// with the header before it, whatever the number of pages (their trailer
// comments once cut it into several), and the end of the job follows.
TEST(JobStreamPass, AJobOfOneReadGoesOutInOneWrite) {
    const FilterJobCode code = MarkedCode();
    for (unsigned long pages : {1ul, 150ul}) {
        std::string job = "%!PS-Adobe-3.0\n%%EndComments\n";
        for (unsigned long page = 1; page <= pages; ++page) {
            job += "%%Page: " + std::to_string(page) + " " + std::to_string(page) + "\n(text) show showpage\n";
        }
        job += "%%Trailer\n";
        const std::vector<std::string> writes = PassWrites(job, code);
        // An ASSERT, since the two lines below index into the vector and must not run when there
        // are fewer writes.
        ASSERT_EQ(writes.size(), 2u) << pages << " pages";
        EXPECT_EQ(writes[0].substr(0, PJLHeader(code.pjl).size()), PJLHeader(code.pjl));
        EXPECT_EQ(writes[1], EndOfJob());
    }
}

TEST(JobStreamPass, LineOfSeveralBlocksWithTheRealBlockSizes) {
    const FilterJobCode code = MarkedCode();
    // More than three blocks long and not a whole number of lines, so the reader has to hand over
    // this one line in several pieces.
    std::string line(3 * kLineReaderBlock + 12345, '\0');
    // The running alphabet shows a piece that was swapped or repeated, which a line of one
    // repeated byte would hide.
    for (std::size_t i = 0; i < line.size(); ++i) line[i] = static_cast<char>('A' + i % 26);
    const std::string job = "%%Page: 1 1\n" + line + "\n%%Trailer\n";
    const PassResult result = RunPass(job, code);
    EXPECT_EQ(result.output, PJLHeader(code.pjl) + "%%Page: 1 1\n" + code.pageSetup + "\n" + line + "\n" +
                                 PageTrailerComment(1) + code.pageTrailer + "\n%%Trailer\n" + code.trailer +
                                 "\n" + EndOfJob());
}

// Found by filter_stream_fuzz: a last line without line end that filled
// whole blocks lost the code due after it.
TEST(JobStreamPass, LastLineOfWholeBlocksStillGetsItsCode) {
    const FilterJobCode code = MarkedCode();
    struct Case {
        std::string job;
        // A reference to a field of code, which is declared before the cases and so outlives them.
        // It must not be bound to a temporary string.
        const std::string& due;  // the code that follows the last line
    };
    // The lengths make the last line fill whole blocks exactly: "%%BeginSetup" has 12 bytes, so
    // block - 12 more give one block, and "%%Trailer" has 9, so 2 * block - 9 more give two. In
    // the first case the literal is split before "2" because the hex escape would otherwise take
    // that digit in.
    const Case cases[] = {
        {"ag\n%%Page:\xea\xcd 2\n%%BeginSetup" + std::string(48, '\0') +
             "\x9e\xd2\xdf"
             "2",
         code.beginSetup},
        {"%%BeginSetup" + std::string(kLineReaderMinimumBlock - 12, 'x'), code.beginSetup},
        {"%%Trailer" + std::string(2 * kLineReaderMinimumBlock - 9, 'x'), code.trailer},
    };
    for (const Case& c : cases) {
        // The run with the default block size serves as the reference for the run with the
        // smallest one.
        const std::string whole = RunPass(c.job, code).output;
        EXPECT_EQ(RunPass(c.job, code, kLineReaderMinimumBlock, 1).output, whole);
        // Equality alone would also hold if both runs lost the code. This looks for the last three
        // bytes of the job with the due code directly behind them.
        EXPECT_NE(whole.find(c.job.substr(c.job.size() - 3) + c.due + "\n"), std::string::npos);
    }
}

// A job that carries a PJL job of its own: only the pass's header and end
// of job may open or close a PJL job, so the job's sequences are taken out.
TEST(JobStreamPass, JobsOwnUniversalExitSequencesAreTakenOut) {
    const FilterJobCode code = MarkedCode();
    const std::string exit(kUniversalExit);
    // The sequences stand at a line start, twice in a row, inside a string and at the very end.
    // Only their bytes go: the PJL lines between them stay as ordinary text, and "(" and ")" close
    // up to "()".
    const std::string job = "%!PS-Adobe-3.0\n%%Page: 1 1\n(x) show showpage\n" + exit +
                            "@PJL SET USERNAME=\"other\"\r\n@PJL SET HOLD=OFF\r\n" + exit + exit +
                            "\n%%Trailer\n(" + exit + ") show\n" + exit;
    const PassResult result = RunPass(job, code);
    EXPECT_EQ(result.status, eFilterStatus_Done);
    // One sequence from the header and one from the end of job; any further one would come from
    // the job.
    EXPECT_EQ(Count(result.output, exit), 2u);
    EXPECT_EQ(result.output,
              PJLHeader(code.pjl) + "%!PS-Adobe-3.0\n%%Page: 1 1\n" + code.pageSetup +
                  "\n(x) show showpage\n@PJL SET USERNAME=\"other\"\r\n@PJL SET HOLD=OFF\r\n\n" +
                  PageTrailerComment(1) + code.pageTrailer + "\n%%Trailer\n" + code.trailer + "\n() show\n" +
                  EndOfJob());
}

// The code comes from the record, whose texts may hold any byte: it goes
// the same way as the job's bytes.
TEST(JobStreamPass, InsertedCodeLosesItsSequencesToo) {
    FilterJobCode code = MarkedCode();
    const std::string exit(kUniversalExit);
    code.pageSetup = "<page" + exit + "-setup>";
    // The code ends with the first four bytes of a sequence and the job's next line begins with
    // the rest. The line feed written after the code stands between them, so no sequence forms and
    // both halves must be kept.
    code.trailer = "<trailer>" + exit.substr(0, 4);
    const PassResult result = RunPass("%%Page: 1 1\n%%Trailer\n" + exit.substr(4) + "\n", code);
    EXPECT_EQ(result.output, PJLHeader(code.pjl) + "%%Page: 1 1\n<page-setup>\n" + PageTrailerComment(1) +
                                 code.pageTrailer + "\n%%Trailer\n<trailer>" + exit.substr(0, 4) + "\n" +
                                 exit.substr(4) + "\n" + EndOfJob());
}

// A line longer than the reader's block reaches the pass in pieces, one
// block each: a sequence cut at any place between two blocks is still taken
// out, and bytes that only begin a sequence come through unchanged.
TEST(JobStreamPass, SequenceSplitOverTwoInputBlocks) {
    const FilterJobCode code = MarkedCode();
    const std::string exit(kUniversalExit);
    struct Case {
        const char* meaning;
        std::string inside;    // what the line holds across the block boundary
        std::string expected;  // what the output holds in its place
    };
    // A sequence may be cut between blocks, so its first bytes cannot be judged until more input
    // comes. The second and third cases check that bytes which turn out to be no sequence are
    // given back; in the last, the first ESC is an ordinary byte and matching has to start again
    // at the second.
    const Case cases[] = {
        {"a sequence", exit, ""},
        {"a sequence short of its last byte", exit.substr(0, exit.size() - 1) + "Y",
         exit.substr(0, exit.size() - 1) + "Y"},
        {"the sequence without its ESC", exit.substr(1), exit.substr(1)},
        {"ESC twice", "\x1b" + exit, "\x1b"},
    };
    for (std::size_t block : {kLineReaderMinimumBlock, kLineReaderBlock}) {
        for (const Case& c : cases) {
            // A cut of 0 or of the full size would leave the text whole in one block, so the loop
            // runs over the places strictly inside it.
            for (std::size_t cut = 1; cut < c.inside.size(); ++cut) {
                // The line's first piece ends after cut bytes of the sequence.
                const std::string head = "%%Page: 1 1\n" + std::string(block - cut, 'a');
                const std::string job = head + c.inside + "b\n%%Trailer\n";
                const PassResult result = RunPass(job, code, block, 64);
                EXPECT_EQ(result.output, PJLHeader(code.pjl) + "%%Page: 1 1\n" + code.pageSetup + "\n" +
                                             std::string(block - cut, 'a') + c.expected + "b\n" +
                                             PageTrailerComment(1) + code.pageTrailer + "\n%%Trailer\n" +
                                             code.trailer + "\n" + EndOfJob())
                    << c.meaning << ", block " << block << ", cut at " << cut;
            }
        }
    }
}

// When input ends, the eight bytes can no longer become a sequence and must be written. In the
// second job they belong to a comment line, so they have to come out before the trailer code, not
// after it.
TEST(JobStreamPass, PartialSequenceAtTheEndOfTheJobComesThrough) {
    const FilterJobCode code = MarkedCode();
    const std::string partial = std::string(kUniversalExit.substr(0, 8));
    EXPECT_EQ(RunPass("(x) show\n" + partial, code).output,
              PJLHeader(code.pjl) + "(x) show\n" + partial + EndOfJob());
    EXPECT_EQ(RunPass("%%Trailer " + partial, code).output,
              PJLHeader(code.pjl) + "%%Trailer " + partial + code.trailer + "\n" + EndOfJob());
}

TEST(JobStreamPass, WriteFailureEndsThePassWithAnError) {
    TempFile in(kMinimalJob);
    // Writes to /dev/full fail with ENOSPC while opening it succeeds, so the error can only come
    // from the output side; the job itself reads normally.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    LineReader reader(in.Fd());
    FilterOutput output(full, 16);
    EXPECT_EQ(RunJobStreamPass(reader, output, MarkedCode()), eFilterStatus_IOError);
    EXPECT_TRUE(output.Failed());
    ::close(full);
}

TEST(JobStreamPass, ReadFailureIsReportedAfterTheEndOfJob) {
    // A directory can be opened for reading, but read on it fails with EISDIR, so the very first
    // read is the one that fails.
    const int directory = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(directory, 0);
    TempFile out;
    LineReader reader(directory);
    FilterOutput output(out.Fd());
    const FilterJobCode code = MarkedCode();
    EXPECT_EQ(RunJobStreamPass(reader, output, code), eFilterStatus_IOError);
    // The pass still writes the end of job after a failed read, so what has gone out is a closed
    // PJL job; the error shows only in the returned status.
    EXPECT_EQ(out.Read(), PJLHeader(code.pjl) + EndOfJob());
    ::close(directory);
}

}  // namespace
