// The gathering job output.
#include "filter/filter-output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

FilterOutput::FilterOutput(int fd, std::size_t capacity) : fd_(fd), capacity_(capacity == 0 ? 1 : capacity) {}

bool FilterOutput::WriteOut(const char* bytes, std::size_t count) {
    if (failed_) return false;
    if (count == 0) return true;

    // Bytes that go on where the last piece ends join it.
    iovec* const last = count_ > 0 ? &pieces_[count_ - 1] : nullptr;
    if (last != nullptr && static_cast<const char*>(last->iov_base) + last->iov_len == bytes) {
        last->iov_len += count;
    } else {
        if (count_ == kPieces && !Flush()) return false;
        pieces_[count_++] = iovec{const_cast<char*>(bytes), count};
    }
    pending_ += count;
    return pending_ < capacity_ || Flush();
}

bool FilterOutput::WriteCopy(const char* bytes, std::size_t count) {
    if (failed_) return false;

    // The copy and its piece must fit before anything is copied: a Flush
    // empties the room the gathered pieces still point into.
    if (count > kCopyRoom - copied_ || count_ == kPieces) {
        if (!Flush()) return false;
    }
    if (count > kCopyRoom) return WriteOut(bytes, count) && Flush();
    char* const copy = copies_ + copied_;
    std::memcpy(copy, bytes, count);
    copied_ += count;
    return WriteOut(copy, count);
}

bool FilterOutput::Flush() {
    if (failed_) return false;
    iovec* piece = pieces_;
    std::size_t left = count_;
    count_ = pending_ = copied_ = 0;
    while (left > 0) {
        const ssize_t written = ::writev(fd_, piece, static_cast<int>(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failed_ = true;
            error_ = written < 0 ? errno : EIO;
            return false;
        }

        // A short write: go on after the last byte written.
        auto done = static_cast<std::size_t>(written);
        while (left > 0 && done >= piece->iov_len) {
            done -= piece->iov_len;
            ++piece;
            --left;
        }
        if (left > 0) {
            piece->iov_base = static_cast<char*>(piece->iov_base) + done;
            piece->iov_len -= done;
        }
    }
    return true;
}
