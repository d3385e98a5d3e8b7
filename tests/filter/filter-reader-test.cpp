// The line reader: lines end at the first CR or LF, long lines come in
// pieces of one block, and no byte is lost or added.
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
    std::string bytes;
    bool startsLine;
    bool endsLine;
    bool operator==(const Piece& other) const {
        return bytes == other.bytes && startsLine == other.startsLine && endsLine == other.endsLine;
    }
};

std::vector<Piece> PiecesOf(int fd, std::size_t block) {
    LineReader reader(fd, block);
    std::vector<Piece> pieces;
    LinePiece piece;
    while (reader.NextLine(piece)) {
        pieces.push_back({std::string(piece.data, piece.size), piece.startsLine, piece.endsLine});
        if (pieces.back().bytes.find('\x1b') != std::string::npos) {
            EXPECT_TRUE(piece.mayHoldEscape)
                << "piece " << pieces.size() << " of a reader with block " << block;
        }
    }
    EXPECT_FALSE(reader.Failed());
    return pieces;
}

std::vector<Piece> PiecesOf(const std::string& input, std::size_t block = kLineReaderBlock) {
    TempFile file(input);
    return PiecesOf(file.Fd(), block);
}

// Whole lines, each one piece.
std::vector<Piece> Lines(const std::vector<std::string>& lines) {
    std::vector<Piece> pieces;
    for (const std::string& line : lines) pieces.push_back({line, true, true});
    return pieces;
}

struct LineCase {
    const char* name;
    std::string input;
    std::vector<std::string> lines;
};

TEST(LineReader, SplitsAtTheFirstCROrLF) {
    const LineCase cases[] = {
        {"empty input has no line", "", {}},
        {"LF lines", "a\nbb\n", {"a\n", "bb\n"}},
        {"CR lines", "a\rbb\r", {"a\r", "bb\r"}},
        {"CR LF is a CR line and an LF line", "a\r\nb\r\n", {"a\r", "\n", "b\r", "\n"}},
        {"LF CR is two lines", "a\n\rb", {"a\n", "\r", "b"}},
        {"last line without terminator", "a\nlast", {"a\n", "last"}},
        {"empty lines", "\n\n\r", {"\n", "\n", "\r"}},
        {"binary bytes stay", std::string("\0\xff\x1b\n", 4), {std::string("\0\xff\x1b\n", 4)}},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(PiecesOf(c.input), Lines(c.lines)) << c.name;
        EXPECT_EQ(PiecesOf(c.input, kLineReaderMinimumBlock), Lines(c.lines)) << c.name;
    }
}

TEST(LineReader, LongLineComesInWholeBlocks) {
    const std::size_t block = kLineReaderMinimumBlock;
    const std::string line(2 * block + 10, 'x');
    const std::vector<Piece> expected = {
        {std::string(block, 'x'), true, false},
        {std::string(block, 'x'), false, false},
        {std::string(10, 'x') + "\n", false, true},
        {"next\n", true, true},
    };
    EXPECT_EQ(PiecesOf(line + "\nnext\n", block), expected);
}

TEST(LineReader, LineOfWholeBlocksAtTheEndEndsWithAnEmptyPiece) {
    const std::size_t block = kLineReaderMinimumBlock;
    for (const std::size_t blocks : {1u, 2u}) {
        std::vector<Piece> expected;
        for (std::size_t i = 0; i < blocks; ++i) expected.push_back({std::string(block, 'z'), i == 0, false});
        expected.push_back({"", false, true});
        EXPECT_EQ(PiecesOf(std::string(blocks * block, 'z'), block), expected) << blocks << " blocks";
    }
}

TEST(LineReader, BlockSizeHasAFloor) {
    const std::vector<Piece> pieces = PiecesOf(std::string(kLineReaderMinimumBlock + 1, 'y'), 1);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].bytes.size(), kLineReaderMinimumBlock);
}

// Input that trickles in through a pipe in odd sizes, so the reader keeps
// lines across reads and compacts its block, gives the same lines.
TEST(LineReader, ShortReadsGiveTheSameLines) {
    std::string input;
    for (int i = 0; i < 2000; ++i) {
        input += std::string(static_cast<std::size_t>(i % 150), static_cast<char>('a' + i % 26));
        input += (i % 3 == 0) ? "\r\n" : (i % 3 == 1 ? "\n" : "\r");
    }
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::thread writer([&] {
        std::size_t at = 0;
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

    std::string joined;
    for (const Piece& piece : trickled) joined += piece.bytes;
    EXPECT_EQ(joined, input);
    EXPECT_EQ(trickled, PiecesOf(input, 256));
}

// A piece that holds an ESC says so (PiecesOf checks every piece); here
// ESCs sit at the start and the end of lines, blocks and reads.
TEST(LineReader, APieceWithAnESCSaysItMayHoldOne) {
    std::string input;
    for (int i = 0; i < 3000; ++i) {
        if (i % 5 == 0) input += '\x1b';
        input += std::string(static_cast<std::size_t>(i % 131), static_cast<char>('a' + i % 26));
        if (i % 7 == 0) input += '\x1b';
        input += (i % 4 == 0) ? "\r\n" : "\n";
    }
    for (std::size_t block :
         {kLineReaderMinimumBlock, std::size_t{100}, std::size_t{4096}, kLineReaderBlock}) {
        std::string joined;
        for (const Piece& piece : PiecesOf(input, block)) joined += piece.bytes;
        EXPECT_EQ(joined, input);
    }
}

// Pieces after the last ESC of what was read say they hold none, so a job
// without ESC is never searched for one.
TEST(LineReader, PiecesAfterTheLastESCSayTheyHoldNone) {
    const std::string input = "a\x1b\nb\n" + std::string(200, 'c') + "\nd\n";
    TempFile file(input);
    LineReader reader(file.Fd(), kLineReaderMinimumBlock);
    std::vector<bool> flags;
    LinePiece piece;
    while (reader.NextLine(piece)) flags.push_back(piece.mayHoldEscape);
    EXPECT_EQ(flags, (std::vector<bool>{true, false, false, false, false, false, false}));
}

TEST(LineReader, ReadErrorEndsTheInputAndIsReported) {
    const int directory = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(directory, 0);
    LineReader reader(directory);
    LinePiece piece;
    EXPECT_FALSE(reader.NextLine(piece));
    EXPECT_TRUE(reader.Failed());
    reader.FreeBuffers();
    EXPECT_TRUE(reader.Failed());
    ::close(directory);
}

TEST(LineReader, FreedBuffersEndTheInputMidLine) {
    TempFile file("first\nsecond\nthird");
    LineReader reader(file.Fd(), kLineReaderMinimumBlock);
    LinePiece piece;
    ASSERT_TRUE(reader.NextLine(piece));
    reader.FreeBuffers();
    EXPECT_FALSE(reader.NextLine(piece));
    EXPECT_FALSE(reader.Failed());
}

TEST(FindBytes, FirstOccurrenceOrNone) {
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
