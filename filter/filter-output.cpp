// The buffered job output.
#include "filter/filter-output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

FilterOutput::FilterOutput(int fd, std::size_t capacity)
    : fd_(fd), capacity_(capacity == 0 ? 1 : capacity), block_(new (std::nothrow) char[capacity_]) {
    failed_ = block_ == nullptr;
}

bool FilterOutput::WriteOut(const char* bytes, std::size_t count) {
    if (failed_) return false;
    if (count == 0) return true;

    // Room in the block: just collect.
    if (count <= capacity_ - used_) {
        std::memcpy(block_.get() + used_, bytes, count);
        used_ += count;
        return true;
    }

    // Otherwise empty the block first; a piece that would fill a block on
    // its own is not copied at all.
    if (!Flush()) return false;
    if (count >= capacity_) return WriteAll(bytes, count);
    std::memcpy(block_.get(), bytes, count);
    used_ = count;
    return true;
}

bool FilterOutput::Flush() {
    if (failed_) return false;
    const std::size_t count = used_;
    used_ = 0;
    return WriteAll(block_.get(), count);
}

bool FilterOutput::WriteAll(const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd_, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failed_ = true;
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}
