// The printer's universal exit sequence (ESC "%-12345X") taken out of the
// job's bytes on their way to the output.
//
// The sequence ends the PJL job the filter opened; one inside the job body
// could start a second PJL job with a user name and hold settings of the
// job's own choosing. Only the filter's own header and end-of-job sequence
// may reach the printer, so every sequence between them (in the job body or
// in the code the filter inserts into it) is dropped, also one that comes
// in over several writes and one that the dropping of another would close
// up (ESC "%-1", a sequence, "2345X").
#pragma once

#include <cstddef>
#include <string_view>

#include "filter/filter-output.h"

// The universal exit sequence.
constexpr std::string_view kUniversalExit = "\x1b%-12345X";

class ExitSequenceRemover {
public:
    // Writes to output (not owned).
    explicit ExitSequenceRemover(FilterOutput& output) : output_(output) {}

    // Writes bytes with every universal exit sequence taken out; the output
    // writes them from where they are, so they must stay unchanged until its
    // next Flush. The bytes that may begin a sequence are held back until
    // the next bytes show whether they do. A caller that knows bytes to hold
    // no ESC says so with mayHoldEscape false, which spares the search.
    void Write(std::string_view bytes, bool mayHoldEscape = true) {
        if (!mayHoldEscape && matched_ == 0) {
            output_.WriteString(bytes);
            return;
        }
        WriteSearching(bytes);
    }

    // Writes the bytes held back, for the end of the job's input or before
    // bytes that are not the job's.
    void Flush() {
        if (matched_ > 0) EndMatch();
    }

private:
    void WriteSearching(std::string_view bytes);
    bool Step(char byte);
    void EndMatch();
    void WriteHeld();

    FilterOutput& output_;
    std::size_t matched_ = 0;   // the output ends in the sequence's first matched_ bytes
    std::size_t heldFrom_ = 0;  // bytes [heldFrom_, matched_) of the sequence are held back
    std::size_t resumeAt_ = 0;  // matched_ again once the held sequence is dropped
};
