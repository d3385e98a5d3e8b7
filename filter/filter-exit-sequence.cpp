// Removal of the universal exit sequence.
//
// The sequence's first byte, ESC, occurs nowhere else in it, so what may
// still become a sequence is always one run of its own first bytes: either
// a run that began with an ESC (held back whole), or, after a sequence was
// dropped, the written bytes before it, which the bytes after it could
// complete (those are held back from there on). Nothing but a few counters
// is kept, and the bytes up to the next ESC that may begin a sequence are
// found by memchr and copied in bulk.
#include "filter/filter-exit-sequence.h"

#include <cstring>

namespace {

constexpr char kEscape = '\x1b';

// The first ESC in [at, end) that may begin a sequence, or end. An ESC whose
// next byte neither goes on with the sequence nor begins another leaves the
// match at nothing, as if the ESC had not been there, so it is passed over;
// in binary data that is nearly every ESC.
const char* NextPossibleStart(const char* at, const char* end) {
    while (true) {
        const void* found = std::memchr(at, kEscape, static_cast<std::size_t>(end - at));
        if (found == nullptr) return end;
        const char* const escape = static_cast<const char*>(found);
        if (escape + 1 == end || escape[1] == kUniversalExit[1] || escape[1] == kEscape) return escape;
        at = escape + 2;
    }
}

}  // namespace

void ExitSequenceRemover::WriteSearching(std::string_view bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at < end) {
        // Nothing pending: everything up to where a sequence may begin goes
        // out as it is.
        if (matched_ == 0) {
            const char* const stop = NextPossibleStart(at, end);
            output_.WriteOut(at, static_cast<std::size_t>(stop - at));
            at = stop;
            if (at == end) return;
        }

        // Near a sequence: byte by byte; a byte that ends the match is left
        // for the bulk copy above.
        if (Step(*at)) ++at;
    }
}

// Writes what is held back and forgets the match; with nothing matched
// every counter is zero.
void ExitSequenceRemover::EndMatch() {
    WriteHeld();
    matched_ = heldFrom_ = resumeAt_ = 0;
}

// Advances the match by byte. Returns true when byte was taken (held back or
// dropped), false when the match ended before it and byte is still to be
// written.
bool ExitSequenceRemover::Step(char byte) {
    // An ESC ends any match and begins a new one, held back whole. Should it
    // be dropped, the output ends where it ended before the ESC.
    if (byte == kEscape) {
        WriteHeld();
        resumeAt_ = matched_;
        heldFrom_ = 0;
        matched_ = 1;
        return true;
    }

    // The match goes on, and a whole sequence is dropped.
    if (matched_ > 0 && byte == kUniversalExit[matched_]) {
        if (++matched_ == kUniversalExit.size()) matched_ = heldFrom_ = resumeAt_;
        return true;
    }

    // The match ends here.
    EndMatch();
    return false;
}

void ExitSequenceRemover::WriteHeld() {
    if (heldFrom_ < matched_) output_.WriteString(kUniversalExit.substr(heldFrom_, matched_ - heldFrom_));
    heldFrom_ = matched_;
}
