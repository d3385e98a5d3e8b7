// The job's input, line by line, in bounded memory.
//
// A line is the run of bytes up to and including the first carriage return
// or line feed, whichever comes first; a CR LF pair thus reads as a line
// ending in CR followed by a line that is LF alone, and writing the lines
// back as they came keeps every byte of the input. A line longer than the
// reader's block (binary data without line ends) is handed out in pieces of
// a whole block each, so memory never depends on the input; when such a line
// runs to the end of the input its last piece may be empty.
//
// A piece also tells whether it may hold an ESC byte, the first byte of the
// printer's universal exit sequence. The reader looks for ESC once per read,
// so a job without one costs nothing per line: a piece that says no holds
// none, one that says yes may.
#pragma once

#include <cstddef>
#include <memory>

// Size of the input block. The first piece of a line always holds the whole
// line or a whole block, far more than any test of a line's start needs.
constexpr std::size_t kLineReaderBlock = std::size_t{1} << 20;

// The smallest block a reader accepts.
constexpr std::size_t kLineReaderMinimumBlock = 64;

// What FindBytes returns when the pattern does not occur.
constexpr std::size_t kBytesNotFound = static_cast<std::size_t>(-1);

// The index of the first occurrence of the length bytes of pattern among the
// size bytes of buffer, or kBytesNotFound. An empty pattern is found at 0.
std::size_t FindBytes(const char* buffer, std::size_t size, const char* pattern, std::size_t length);

// A piece of a line, valid until the next call of NextLine.
struct LinePiece {
    const char* data = nullptr;
    std::size_t size = 0;
    bool startsLine = false;     // the piece begins a line
    bool endsLine = false;       // the piece ends its line (terminator or end of input)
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

    // Stores the next piece in piece and returns true; false at the end of
    // the input, after a read error, or when the block could not be
    // allocated.
    bool NextLine(LinePiece& piece);

    // Releases the block, and with it the last piece handed out; from then
    // on the reader is at the end of its input. Failed keeps its answer.
    void FreeBuffers();

    // True when the input ended in a read error or the block could not be
    // allocated, rather than at the end of the input.
    bool Failed() const { return failed_; }

private:
    // Where the next CR or LF was last seen: at found (an index into the
    // block), or nowhere before scannedTo.
    struct ByteSearch {
        std::size_t found;
        std::size_t scannedTo;
    };

    std::size_t Find(char byte, ByteSearch& search);
    std::size_t FindLineEnd();
    void Compact();
    void Fill();
    void HandOut(std::size_t size, bool endsLine, LinePiece& piece);

    int fd_;
    std::size_t capacity_;
    std::unique_ptr<char[]> block_;
    std::size_t begin_ = 0;  // unread bytes are [begin_, end_)
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
    bool atLineStart_ = true;
    ByteSearch cr_;
    ByteSearch lf_;
    std::size_t escapeEnd_ = 0;  // just past the last ESC in the block, or 0 for none
};
