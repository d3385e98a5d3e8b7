// The job's input in bounded memory, cut where the job stream pass may act.
//
// A line is the run of bytes up to and including the first carriage return
// or line feed, whichever comes first; a CR LF pair thus reads as a line
// ending in CR followed by a line that is LF alone. Only lines that begin
// with "%" can be comments the pass acts on, so the reader hands out each
// such line as its own piece and everything between two of them as one run,
// found by a byte search for "%" rather than line by line. Writing the
// pieces back as they came keeps every byte of the input.
//
// A comment line longer than what the block holds comes in several pieces;
// its first piece holds the whole line or at least kLineReaderMinimumBlock
// bytes, far more than any test of a comment needs, and when the line runs
// to the end of the input its last piece may be empty.
//
// A piece also tells whether it may hold an ESC byte, the first byte of the
// printer's universal exit sequence. The reader looks for ESC once per read,
// so a job without one costs nothing per piece: a piece that says no holds
// none, one that says yes may.
#pragma once

#include <cstddef>
#include <memory>

// Size of the input block: the reads cat makes. Larger reads save no time
// worth having (a few hundred system calls on a 150 MB job) and every byte
// of the block is resident for the whole job.
constexpr std::size_t kLineReaderBlock = std::size_t{128} << 10;

// The smallest block a reader accepts, and the least a comment line's first
// piece holds when it does not hold the whole line.
constexpr std::size_t kLineReaderMinimumBlock = 64;

// What FindBytes returns when the pattern does not occur.
constexpr std::size_t kBytesNotFound = static_cast<std::size_t>(-1);

// The index of the first occurrence of the length bytes of pattern among the
// size bytes of buffer, or kBytesNotFound. An empty pattern is found at 0.
std::size_t FindBytes(const char* buffer, std::size_t size, const char* pattern, std::size_t length);

// A piece of the input, valid until the next Refill or FreeBuffers.
struct LinePiece {
    const char* data = nullptr;
    std::size_t size = 0;
    bool startsLine = false;     // the piece begins a line that begins with "%"
    bool endsLine = false;       // the piece ends such a line (terminator or end of input)
    bool mayHoldEscape = false;  // false: no ESC byte is among the piece's bytes
};

class LineReader {
public:
    // Reads fd (not owned) through a block of capacity bytes (raised to
    // kLineReaderMinimumBlock).
    explicit LineReader(int fd, std::size_t capacity = kLineReaderBlock);
    ~LineReader() = default;
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Stores the next piece of what the block holds in piece and returns
    // true; false when the block gives no further piece before Refill.
    bool NextPiece(LinePiece& piece);

    // Keeps what was not handed out, drops the rest of the block and reads
    // more input into it; every piece handed out before is invalid from
    // then on. Returns false, and reads nothing, when the input had already
    // ended (at its end, in a read error, or for want of a block).
    bool Refill();

    // Releases the block, and with it the pieces handed out; from then on
    // the reader is at the end of its input. Failed keeps its answer.
    void FreeBuffers();

    // True when the input ended in a read error or the block could not be
    // allocated, rather than at the end of the input.
    bool Failed() const { return failed_; }

    // The error number of the failure, once Failed.
    int Error() const { return error_; }

private:
    // Where a byte was last seen: at found (an index into the block), or
    // nowhere in [from, scannedTo) of the last search.
    struct ByteSearch {
        std::size_t found;
        std::size_t scannedTo;
    };

    std::size_t Find(char byte, ByteSearch& search, std::size_t from);
    std::size_t FindLineEnd(std::size_t from);
    bool IsLineStart(std::size_t at) const;
    std::size_t NextCommentLine();
    bool HandOutCommentLine(LinePiece& piece, bool startsLine);
    void Compact();
    void HandOut(std::size_t size, bool startsLine, bool endsLine, LinePiece& piece);

    int fd_;
    std::size_t capacity_;
    std::unique_ptr<char[]> block_;
    std::size_t begin_ = 0;  // bytes not handed out are [begin_, end_)
    std::size_t end_ = 0;
    bool atEnd_ = false;  // the input has ended
    bool failed_ = false;
    int error_ = 0;
    bool lineStartAtBegin_ = true;  // a line starts at begin_
    bool inCommentLine_ = false;    // the comment line handed out last has not ended
    ByteSearch cr_;
    ByteSearch lf_;
    std::size_t escapeEnd_ = 0;  // just past the last ESC in the block, or 0 for none
};
