// The job reader: lines that begin with "%" come on their own, everything
// between them in runs, long comment lines in pieces whose first one tells
// the comment, and no byte is lost or added.
#include "filter/filter-reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "filter-test-support.h"

namespace {

// Every piece of a reader's input, with its flags.
struct Piece {
    // The bytes are copied, so a piece stays valid while the reader goes on to reuse its buffer.
    std::string bytes;
    bool startsLine;
    bool endsLine;
    bool operator==(const Piece& other) const {
        return bytes == other.bytes && startsLine == other.startsLine && endsLine == other.endsLine;
    }
};

// GoogleTest prints pieces with this when a comparison fails; without it the message would be a
// dump of raw bytes.
std::ostream& operator<<(std::ostream& out, const Piece& piece) {
    return out << "{\"" << piece.bytes << "\", " << piece.startsLine << ", " << piece.endsLine << "}";
}

std::vector<Piece> PiecesOf(int fd, std::size_t block) {
    LineReader reader(fd, block);
    std::vector<Piece> pieces;
    LinePiece piece;
    // This is the loop a user of the reader needs: take pieces until there are none, then refill,
    // and stop when the refill says no. NextPiece is asked before anything was read, so a new
    // reader has to answer that with false.
    do {
        while (reader.NextPiece(piece)) {
            pieces.push_back({std::string(piece.data, piece.size), piece.startsLine, piece.endsLine});
            // The flag is checked in one direction only: it may be set without an ESC, but a piece
            // that holds one must never deny it.
            if (pieces.back().bytes.find('\x1b') != std::string::npos) {
                EXPECT_TRUE(piece.mayHoldEscape)
                    << "piece " << pieces.size() << " of a reader with block " << block;
            }
        }
    } while (reader.Refill());
    EXPECT_FALSE(reader.Failed());
    return pieces;
}

std::vector<Piece> PiecesOf(const std::string& input, std::size_t block = kLineReaderBlock) {
    TempFile file(input);
    return PiecesOf(file.Fd(), block);
}

// The comment lines among pieces, each joined from its pieces.
std::vector<std::string> CommentLines(const std::vector<Piece>& pieces) {
    std::vector<std::string> lines;
    // open is true while a comment line still waits for its end. The pieces "%%T" (starts), "xx"
    // (neither flag) and "\n" (ends) join to one line, while "xx" outside an open line belongs to
    // a run and is skipped.
    bool open = false;
    for (const Piece& piece : pieces) {
        if (piece.startsLine) lines.emplace_back();
        if (piece.startsLine || open) lines.back() += piece.bytes;
        open = (piece.startsLine || open) && !piece.endsLine;
    }
    return lines;
}

// The lines of input that begin with "%", split byte by byte.
std::vector<std::string> CommentLinesOf(const std::string& input) {
    std::vector<std::string> lines;
    std::string line;
    for (const char byte : input) {
        line += byte;
        // CR and LF each end a line, so "%a\r\n" gives "%a\r" and then a line of "\n" alone, which
        // is dropped. This is the same cut the reader makes.
        if (byte != '\r' && byte != '\n') continue;
        if (line[0] == '%') lines.push_back(line);
        line.clear();
    }
    // The last line may have no line end and still counts.
    if (!line.empty() && line[0] == '%') lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<Piece>& pieces) {
    std::string joined;
    for (const Piece& piece : pieces) joined += piece.bytes;
    return joined;
}

TEST(LineReader, CommentLinesComeAloneAndTheRestInRuns) {
    const struct {
        const char* name;
        // A std::string with a given length can hold the zero byte of the binary case, where a
        // plain literal would stop.
        std::string input;
        // Runs carry neither flag, even when they begin or end exactly at a line; the flags speak
        // of comment lines only.
        std::vector<Piece> pieces;
    } cases[] = {
        {"empty input has no piece", "", {}},
        {"lines without comments are one run", "a\nbb\r\ncc", {{"a\nbb\r\ncc", false, false}}},
        {"a comment line between runs",
         "x\n%%Page: 1\ny\n",
         {{"x\n", false, false}, {"%%Page: 1\n", true, true}, {"y\n", false, false}}},
        {"a comment line ends at its CR",
         "%a\r\n%b\r",
         {{"%a\r", true, true}, {"\n", false, false}, {"%b\r", true, true}}},
        {"a % inside a line begins nothing",
         "a%b\n%%c%d\n",
         {{"a%b\n", false, false}, {"%%c%d\n", true, true}}},
        {"a comment line first and last, without line end", "%x", {{"%x", true, true}}},
        {"after a CR a % begins a line", "a\r%b", {{"a\r", false, false}, {"%b", true, true}}},
        {"comment lines in a row",
         "%1\n%2\n\n%3\n",
         {{"%1\n", true, true}, {"%2\n", true, true}, {"\n", false, false}, {"%3\n", true, true}}},
        {"binary bytes stay",
         std::string("\0\xff\x1b%\n%\x1b\n", 8),
         {{std::string("\0\xff\x1b%\n", 5), false, false}, {"%\x1b\n", true, true}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PiecesOf(c.input), c.pieces) << c.name;
        // These inputs are short, so the smallest block has to give the same pieces as the normal
        // one.
        EXPECT_EQ(PiecesOf(c.input, kLineReaderMinimumBlock), c.pieces) << c.name;
    }
}

TEST(LineReader, LongCommentLineComesInPiecesAndItsEndEndsIt) {
    const std::size_t block = kLineReaderMinimumBlock;
    // The line has 10 + 2 * block + 10 + 1 bytes, so two full pieces are followed by one of 21
    // bytes that carries the line end.
    const std::string line = "%%Trailer " + std::string(2 * block + 10, 'x') + "\n";
    const std::vector<Piece> pieces = PiecesOf(line + "next\n", block);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0], (Piece{line.substr(0, block), true, false}));
    EXPECT_EQ(pieces[1], (Piece{line.substr(block, block), false, false}));
    EXPECT_EQ(pieces[2], (Piece{line.substr(2 * block), false, true}));
    EXPECT_EQ(pieces[3], (Piece{"next\n", false, false}));
}

TEST(LineReader, CommentLineOfWholeBlocksAtTheEndEndsWithAnEmptyPiece) {
    const std::size_t block = kLineReaderMinimumBlock;
    for (const std::size_t blocks : {1u, 2u}) {
        // The line fills its blocks exactly and has no line end. When the last full block is
        // handed out the reader cannot know yet that nothing follows, so it cannot mark the end
        // there.
        const std::string input = "%" + std::string(blocks * block - 1, 'z');
        std::vector<Piece> expected;
        for (std::size_t i = 0; i < blocks; ++i) expected.push_back({input.substr(i * block, block), i == 0, false});
        // The end of the input is then told by an empty piece. Code that acts on endsLine must
        // accept a size of 0.
        expected.push_back({"", false, true});
        EXPECT_EQ(PiecesOf(input, block), expected) << blocks << " blocks";
    }
}

TEST(LineReader, BlockSizeHasAFloor) {
    // The input is one byte longer than the smallest block, so a reader that kept to that floor
    // must cut it, and one that took the requested size of 1 would give a first piece of one byte.
    const std::string input = "%" + std::string(kLineReaderMinimumBlock, 'y');
    const std::vector<Piece> pieces = PiecesOf(input, 1);
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].bytes.size(), kLineReaderMinimumBlock);
    EXPECT_EQ(Joined(pieces), input);
}

// A comment line that begins near the end of what was read waits for the
// next read: its first piece is the whole line or holds enough to tell the
// comment, wherever the blocks and reads cut the input.
TEST(LineReader, CommentLineCutByABlockWaitsForTheNextRead) {
    std::string input;
    // Line lengths and line ends change with different periods, so comment lines meet the block
    // ends at ever other places. "%inside" mostly stands within a line, but for multiples of 70
    // the text before it is empty and it begins one.
    for (int i = 0; i < 400; ++i) {
        input += std::string(static_cast<std::size_t>(i % 70), static_cast<char>('a' + i % 26));
        if (i % 5 == 0) input += "%inside";
        input += (i % 3 == 0) ? "\r\n" : (i % 3 == 1 ? "\n" : "\r");
        if (i % 2 == 0) input += "%%Page: " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 90), '.');
        input += (i % 4 == 0) ? "\r" : "\n";
    }
    const std::vector<std::string> lines = CommentLinesOf(input);
    // The 200 even numbers give one "%%Page" line each and the 6 multiples of 70 an "%inside"
    // line, 206 in all. The check guards against an input that tests next to nothing.
    ASSERT_GT(lines.size(), 200u);
    for (std::size_t block : {kLineReaderMinimumBlock, std::size_t{65}, std::size_t{71}, std::size_t{100},
                              std::size_t{128}, std::size_t{4096}, kLineReaderBlock}) {
        const std::vector<Piece> pieces = PiecesOf(input, block);
        EXPECT_EQ(Joined(pieces), input) << "block " << block;
        EXPECT_EQ(CommentLines(pieces), lines) << "block " << block;
        for (const Piece& piece : pieces) {
            // A comment line may be cut, but its first piece must be long enough to recognize the
            // comment by.
            if (piece.startsLine && !piece.endsLine) {
                EXPECT_GE(piece.bytes.size(), kLineReaderMinimumBlock) << "block " << block;
            }
        }
    }
}

// Input that trickles in through a pipe in odd sizes, so the reader keeps
// lines across reads and compacts its block, gives the same comment lines.
TEST(LineReader, ShortReadsGiveTheSameCommentLines) {
    std::string input;
    for (int i = 0; i < 2000; ++i) {
        if (i % 4 == 0) input += "%%";
        input += std::string(static_cast<std::size_t>(i % 150), static_cast<char>('a' + i % 26));
        input += (i % 3 == 0) ? "\r\n" : (i % 3 == 1 ? "\n" : "\r");
    }
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // The input is over 146000 bytes, more than a Linux pipe holds by default, so writing it all
    // before reading would block forever. Closing the write end is what lets the reader see the
    // end.
    std::thread writer([&] {
        std::size_t at = 0;
        // The sizes run 1, 2, up to 97 and begin again at 1, so the reads end at odd places.
        for (std::size_t step = 1; at < input.size(); step = step % 97 + 1) {
            const std::size_t count = std::min(step, input.size() - at);
            if (::write(fds[1], input.data() + at, count) != static_cast<ssize_t>(count)) break;
            at += count;
        }
        ::close(fds[1]);
    });
    const std::vector<Piece> trickled = PiecesOf(fds[0], 256);
    writer.join();
    ::close(fds[0]);

    EXPECT_EQ(Joined(trickled), input);
    EXPECT_EQ(CommentLines(trickled), CommentLinesOf(input));
}

// A piece that holds an ESC says so (PiecesOf checks every piece); here
// ESCs sit at the start and the end of lines, blocks and reads.
TEST(LineReader, APieceWithAnESCSaysItMayHoldOne) {
    std::string input;
    // The periods 5, 3, 7 and 131 have no common factor, so ESC, "%" and line lengths meet in many
    // combinations. Where an ESC comes before the "%", the line is not a comment.
    for (int i = 0; i < 3000; ++i) {
        if (i % 5 == 0) input += '\x1b';
        if (i % 3 == 0) input += '%';
        input += std::string(static_cast<std::size_t>(i % 131), static_cast<char>('a' + i % 26));
        if (i % 7 == 0) input += '\x1b';
        input += (i % 4 == 0) ? "\r\n" : "\n";
    }
    for (std::size_t block :
         {kLineReaderMinimumBlock, std::size_t{100}, std::size_t{4096}, kLineReaderBlock}) {
        EXPECT_EQ(Joined(PiecesOf(input, block)), input);
    }
}

// Pieces after the last ESC of what was read say they hold none, so a job
// without ESC is never searched for one.
TEST(LineReader, PiecesAfterTheLastESCSayTheyHoldNone) {
    // Only the first line holds an ESC. "%b" follows it directly, so its flag must depend on what
    // lies after the last ESC and not on the block as a whole.
    const std::string input = "%a\x1b\n%b\n" + std::string(200, 'c') + "\n%d\n";
    TempFile file(input);
    LineReader reader(file.Fd(), kLineReaderMinimumBlock);
    std::vector<bool> flags;
    LinePiece piece;
    do {
        while (reader.NextPiece(piece)) flags.push_back(piece.mayHoldEscape);
    } while (reader.Refill());
    ASSERT_GE(flags.size(), 3u);
    EXPECT_TRUE(flags[0]);
    // The one flag that is set is the first, checked above, so no later piece may have it.
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
}

TEST(LineReader, ReadErrorEndsTheInputAndIsReported) {
    // A directory can be opened for reading, but read() on it fails, which gives a read error
    // without special devices.
    const int directory = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(directory, 0);
    LineReader reader(directory);
    LinePiece piece;
    EXPECT_FALSE(reader.NextPiece(piece));
    // The failing read itself still returns true. The error then looks like the end of the input,
    // so a caller has to ask Failed() after its loop to tell the two apart.
    EXPECT_TRUE(reader.Refill());
    EXPECT_FALSE(reader.NextPiece(piece));
    EXPECT_FALSE(reader.Refill());
    EXPECT_TRUE(reader.Failed());
    // Freeing the buffers must not wipe out the error, since it may be asked for afterwards.
    reader.FreeBuffers();
    EXPECT_TRUE(reader.Failed());
    ::close(directory);
}

TEST(LineReader, FreedBuffersEndTheInputMidLine) {
    TempFile file("%first\nsecond\nthird");
    LineReader reader(file.Fd(), kLineReaderMinimumBlock);
    LinePiece piece;
    ASSERT_TRUE(reader.Refill());
    ASSERT_TRUE(reader.NextPiece(piece));
    // "second" and "third" were not handed out yet. They are given up, and that counts as a normal
    // end, not as a failure.
    reader.FreeBuffers();
    EXPECT_FALSE(reader.NextPiece(piece));
    EXPECT_FALSE(reader.Refill());
    EXPECT_FALSE(reader.Failed());
}

TEST(FindBytes, FirstOccurrenceOrNone) {
    // The pattern "cd\r" first meets "cd\n" at 3, which fails on its last byte, and is found at 6.
    // For "\rx" the last byte at 8 would match, but the "x" would lie beyond the buffer and must
    // not be read.
    const std::string buffer = "ab\rcd\ncd\r";
    const struct {
        const char* name;
        std::string pattern;
        std::size_t expected;
    } cases[] = {
        {"one byte", "\r", 2},
        {"one byte, the first of two", "d", 4},
        {"several bytes", "cd\r", 6},
        {"the whole buffer", buffer, 0},
        {"an empty pattern is found at the start", "", 0},
        {"absent", "x", kBytesNotFound},
        {"longer than the buffer", buffer + "x", kBytesNotFound},
        {"a prefix cut off by the buffer's end", "\rx", kBytesNotFound},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindBytes(buffer.data(), buffer.size(), c.pattern.data(), c.pattern.size()), c.expected)
            << c.name;
    }
}

}  // namespace
