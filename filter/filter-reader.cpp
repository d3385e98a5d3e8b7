// The line reader.
//
// The runs between comment lines are found by memchr for "%". A "%" that
// does not begin a line sends the search on past the next line end, and
// each terminator's last search result is kept, so finding line ends stays
// linear even when one of the two terminators never occurs: a job with LF
// line ends searches for CR once per block, not once per line. ESC is
// looked for once per read: only where the block's last one lies.
#include "filter/filter-reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t kNowhere = kBytesNotFound;

constexpr char kEscape = '\x1b';
constexpr char kCommentStart = '%';

bool IsLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

}  // namespace

std::size_t FindBytes(const char* buffer, std::size_t size, const char* pattern, std::size_t length) {
    const void* hit =
        length == 1 ? std::memchr(buffer, pattern[0], size) : ::memmem(buffer, size, pattern, length);
    return hit != nullptr ? static_cast<std::size_t>(static_cast<const char*>(hit) - buffer) : kBytesNotFound;
}

LineReader::LineReader(int fd, std::size_t capacity)
    : fd_(fd),
      capacity_(std::max(capacity, kLineReaderMinimumBlock)),
      block_(new (std::nothrow) char[capacity_]),
      cr_{kNowhere, 0},
      lf_{kNowhere, 0} {
    if (block_ == nullptr) {
        failed_ = true;
        error_ = ENOMEM;
        atEnd_ = true;
    }
}

bool LineReader::NextPiece(LinePiece& piece) {
    if (inCommentLine_) return HandOutCommentLine(piece, false);
    if (begin_ == end_) return false;
    if (IsLineStart(begin_) && block_[begin_] == kCommentStart) return HandOutCommentLine(piece, true);

    // Everything up to the next comment line is one run.
    HandOut(NextCommentLine() - begin_, false, false, piece);
    return true;
}

bool LineReader::Refill() {
    if (atEnd_) return false;
    Compact();
    if (end_ == capacity_) return true;
    while (true) {
        const ssize_t count = ::read(fd_, block_.get() + end_, capacity_ - end_);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            failed_ = true;
            error_ = errno;
        }
        if (count <= 0) {
            atEnd_ = true;
            return true;
        }
        const void* escape = ::memrchr(block_.get() + end_, kEscape, static_cast<std::size_t>(count));
        if (escape != nullptr) {
            escapeEnd_ = static_cast<std::size_t>(static_cast<const char*>(escape) - block_.get()) + 1;
        }
        end_ += static_cast<std::size_t>(count);
        return true;
    }
}

void LineReader::FreeBuffers() {
    block_.reset();
    begin_ = end_ = escapeEnd_ = 0;
    atEnd_ = true;
    lineStartAtBegin_ = true;
    inCommentLine_ = false;
    cr_ = lf_ = ByteSearch{kNowhere, 0};
}

// The first index at or after from that holds byte, or kNowhere; from
// never goes back between two compactions.
std::size_t LineReader::Find(char byte, ByteSearch& search, std::size_t from) {
    if (search.found != kNowhere && search.found >= from) return search.found;

    // Search only what was not searched before.
    const std::size_t start = search.found == kNowhere ? std::max(search.scannedTo, from) : from;
    const std::size_t hit = start < end_ ? FindBytes(block_.get() + start, end_ - start, &byte, 1) : kNowhere;
    if (hit != kNowhere) {
        search.found = start + hit;
        return search.found;
    }
    search.found = kNowhere;
    search.scannedTo = end_;
    return kNowhere;
}

std::size_t LineReader::FindLineEnd(std::size_t from) {
    if (from >= end_) return kNowhere;
    return std::min(Find('\r', cr_, from), Find('\n', lf_, from));
}

bool LineReader::IsLineStart(std::size_t at) const {
    return at == begin_ ? lineStartAtBegin_ : IsLineEnd(block_[at - 1]);
}

// Where the next line that begins with "%" starts after begin_, or end_.
std::size_t LineReader::NextCommentLine() {
    std::size_t at = begin_;
    while (at < end_) {
        const void* hit = std::memchr(block_.get() + at, kCommentStart, end_ - at);
        if (hit == nullptr) return end_;
        const std::size_t percent = static_cast<std::size_t>(static_cast<const char*>(hit) - block_.get());
        if (percent != begin_ && IsLineStart(percent)) return percent;

        // No comment line starts before the next line does.
        const std::size_t lineEnd = FindLineEnd(percent);
        if (lineEnd == kNowhere) return end_;
        at = lineEnd + 1;
    }
    return end_;
}

// Hands out a comment line, or its next piece: up to its end when the block
// holds it, else all the block holds, but a first piece only once it holds
// enough to tell the comment. Returns false when more input is needed.
bool LineReader::HandOutCommentLine(LinePiece& piece, bool startsLine) {
    const std::size_t lineEnd = FindLineEnd(begin_);
    if (lineEnd != kNowhere) {
        HandOut(lineEnd + 1 - begin_, startsLine, true, piece);
        return true;
    }

    // The input ends inside the line. A line whose pieces took everything
    // up to the end of the input still gets a last piece, an empty one,
    // that ends it.
    if (atEnd_) {
        HandOut(end_ - begin_, startsLine, true, piece);
        return true;
    }

    const std::size_t buffered = end_ - begin_;
    if (buffered == 0 || (startsLine && buffered < kLineReaderMinimumBlock)) return false;
    HandOut(buffered, startsLine, false, piece);
    return true;
}

void LineReader::Compact() {
    const std::size_t shift = begin_;
    if (shift == 0) return;
    if (end_ > begin_) std::memmove(block_.get(), block_.get() + begin_, end_ - begin_);
    end_ -= shift;
    begin_ = 0;

    // Both searches move with the bytes; a hit already handed out is gone,
    // and with it what is known of the bytes before it.
    for (ByteSearch* search : {&cr_, &lf_}) {
        if (search->found == kNowhere) {
            search->scannedTo = search->scannedTo > shift ? search->scannedTo - shift : 0;
        } else if (search->found >= shift) {
            search->found -= shift;
        } else {
            *search = ByteSearch{kNowhere, 0};
        }
    }
    escapeEnd_ = escapeEnd_ > shift ? escapeEnd_ - shift : 0;
}

void LineReader::HandOut(std::size_t size, bool startsLine, bool endsLine, LinePiece& piece) {
    piece.data = block_.get() + begin_;
    piece.size = size;
    piece.startsLine = startsLine;
    piece.endsLine = endsLine;
    piece.mayHoldEscape = escapeEnd_ > begin_;
    if (size > 0) lineStartAtBegin_ = IsLineEnd(block_[begin_ + size - 1]);
    inCommentLine_ = (startsLine || inCommentLine_) && !endsLine;
    begin_ += size;
}
