// The filter's output: the printer-ready job, written to a file descriptor
// in large blocks.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

// Size of the output block: large enough that a write system call carries
// thousands of lines.
constexpr std::size_t kFilterOutputBlock = std::size_t{1} << 20;

// A buffered writer. Once a write fails every later call does nothing and
// reports failure, so a job cut short is never taken for a printed one.
class FilterOutput {
public:
    // Writes to fd (not owned) through a block of capacity bytes (at least 1).
    explicit FilterOutput(int fd, std::size_t capacity = kFilterOutputBlock);
    ~FilterOutput() = default;
    FilterOutput(const FilterOutput&) = delete;
    FilterOutput& operator=(const FilterOutput&) = delete;

    // Appends count bytes; a piece larger than the block goes straight to
    // the descriptor. Returns false once anything has failed.
    bool WriteOut(const char* bytes, std::size_t count);

    // Appends the bytes of text.
    bool WriteString(std::string_view text) { return WriteOut(text.data(), text.size()); }

    // Writes everything buffered. Returns false once anything has failed.
    bool Flush();

    // True once a write failed or the block could not be allocated.
    bool Failed() const { return failed_; }

private:
    bool WriteAll(const char* bytes, std::size_t count);

    int fd_;
    std::size_t capacity_;
    std::unique_ptr<char[]> block_;
    std::size_t used_ = 0;
    bool failed_ = false;
};
