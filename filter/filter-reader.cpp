// The line reader.
//
// Finding a line's end must stay linear even when one of the two
// terminators never occurs: each terminator's last search result is kept, so
// a job with LF line ends searches for CR once per block, not once per line.
// ESC is looked for once per read: only where the block's last one lies.
#include "filter/filter-reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t kNowhere = kBytesNotFound;

constexpr char kEscape = '\x1b';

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
        atEnd_ = true;
    }
}

bool LineReader::NextLine(LinePiece& piece) {
    while (true) {
        // A whole line is buffered.
        const std::size_t lineEnd = FindLineEnd();
        if (lineEnd != kNowhere) {
            HandOut(lineEnd + 1 - begin_, true, piece);
            return true;
        }

        // The rest of the input is one unterminated line. A line whose
        // pieces filled whole blocks up to the end of the input still gets
        // a last piece, an empty one, that ends it.
        if (atEnd_) {
            if (begin_ == end_ && atLineStart_) return false;
            HandOut(end_ - begin_, true, piece);
            return true;
        }

        // A line fills the whole block: hand it out as a piece.
        if (begin_ == 0 && end_ == capacity_) {
            HandOut(capacity_, false, piece);
            return true;
        }

        Compact();
        Fill();
    }
}

std::size_t LineReader::Find(char byte, ByteSearch& search) {
    if (search.found != kNowhere && search.found >= begin_) return search.found;

    // Search only what was not searched before.
    const std::size_t from = search.found == kNowhere ? std::max(search.scannedTo, begin_) : begin_;
    const std::size_t hit = from < end_ ? FindBytes(block_.get() + from, end_ - from, &byte, 1) : kNowhere;
    if (hit != kNowhere) {
        search.found = from + hit;
        return search.found;
    }
    search.found = kNowhere;
    search.scannedTo = end_;
    return kNowhere;
}

void LineReader::FreeBuffers() {
    block_.reset();
    begin_ = end_ = escapeEnd_ = 0;
    atEnd_ = true;
    atLineStart_ = true;
    cr_ = lf_ = ByteSearch{kNowhere, 0};
}

std::size_t LineReader::FindLineEnd() {
    if (begin_ == end_) return kNowhere;
    return std::min(Find('\r', cr_), Find('\n', lf_));
}

void LineReader::Compact() {
    const std::size_t shift = begin_;
    if (shift == 0) return;
    if (end_ > begin_) std::memmove(block_.get(), block_.get() + begin_, end_ - begin_);
    end_ -= shift;
    begin_ = 0;

    // Both searches move with the bytes; a hit already handed out is gone.
    for (ByteSearch* search : {&cr_, &lf_}) {
        if (search->found != kNowhere && search->found >= shift) {
            search->found -= shift;
        } else {
            search->found = kNowhere;
        }
        search->scannedTo = search->scannedTo > shift ? search->scannedTo - shift : 0;
    }
    escapeEnd_ = escapeEnd_ > shift ? escapeEnd_ - shift : 0;
}

void LineReader::Fill() {
    while (true) {
        const ssize_t count = ::read(fd_, block_.get() + end_, capacity_ - end_);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) failed_ = true;
        if (count <= 0) {
            atEnd_ = true;
            return;
        }
        const void* escape = ::memrchr(block_.get() + end_, kEscape, static_cast<std::size_t>(count));
        if (escape != nullptr) {
            escapeEnd_ = static_cast<std::size_t>(static_cast<const char*>(escape) - block_.get()) + 1;
        }
        end_ += static_cast<std::size_t>(count);
        return;
    }
}

void LineReader::HandOut(std::size_t size, bool endsLine, LinePiece& piece) {
    piece.data = block_.get() + begin_;
    piece.size = size;
    piece.startsLine = atLineStart_;
    piece.endsLine = endsLine;
    piece.mayHoldEscape = escapeEnd_ > begin_;
    atLineStart_ = endsLine;
    begin_ += size;
}
