// The filter's output: the printer-ready job, written to a file descriptor
// in large gathered writes.
//
// The job's bytes are not copied on their way through: the writer keeps
// where each piece lies and hands the whole list to one writev, so a caller
// keeps what it wrote unchanged until the next Flush. Only small pieces the
// caller cannot keep (a page number) are copied.
#pragma once

#include <sys/uio.h>

#include <cstddef>
#include <string_view>

// How many bytes the writer gathers before it writes them.
constexpr std::size_t kFilterOutputBlock = std::size_t{1} << 20;

// A gathering writer. Once a write fails every later call does nothing and
// reports failure, so a job cut short is never taken for a printed one.
class FilterOutput {
public:
    // Writes to fd (not owned) once capacity bytes (at least 1) are gathered.
    explicit FilterOutput(int fd, std::size_t capacity = kFilterOutputBlock);
    ~FilterOutput() = default;
    FilterOutput(const FilterOutput&) = delete;
    FilterOutput& operator=(const FilterOutput&) = delete;

    // Appends count bytes, which must stay unchanged until the next Flush.
    // Returns false once anything has failed.
    bool WriteOut(const char* bytes, std::size_t count);

    // Appends the bytes of text, which must stay unchanged until the next Flush.
    bool WriteString(std::string_view text) { return WriteOut(text.data(), text.size()); }

    // Appends a copy of count bytes.
    bool WriteCopy(const char* bytes, std::size_t count);

    // Writes everything gathered. Returns false once anything has failed.
    bool Flush();

    // True once a write failed.
    bool Failed() const { return failed_; }

    // The error number of the failed write, once Failed.
    int Error() const { return error_; }

private:
    // Pieces one writev takes (the system's least IOV_MAX), and room for
    // copies: a page trailer comment (some 50 bytes) comes with at least
    // four other pieces, so the copies of one writev fit and never cut it short.
    static constexpr std::size_t kPieces = 1024;
    static constexpr std::size_t kCopyRoom = 16 << 10;

    int fd_;
    std::size_t capacity_;
    iovec pieces_[kPieces];
    std::size_t count_ = 0;    // pieces gathered
    std::size_t pending_ = 0;  // bytes in them
    char copies_[kCopyRoom];
    std::size_t copied_ = 0;
    bool failed_ = false;
    int error_ = 0;
};
