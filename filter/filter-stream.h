// The job stream pass: the job's bytes copied through unchanged but for
// universal exit sequences, which are taken out (only the pass's own PJL
// framing may open and close the printer's job), with the driver's code
// inserted where the job's document structuring comments say: the PJL
// header in front, the setup code after "%%BeginSetup", the PPD feature and
// end-setup code before "%%EndSetup", the page-setup code after each
// "%%Page:", the page-trailer code at the end of each page, the trailer code
// after each "%%Trailer", and the end-of-job sequence last. Comments inside
// embedded documents, resources, procedure sets, files, fonts, binary and
// data blocks, custom colours and objects trigger nothing. The comments are
// read as the job wrote them, before any sequence is taken out.
#pragma once

#include <string>

#include "filter/filter-output.h"
#include "filter/filter-reader.h"

// Exit statuses of the filter.
enum eFilterStatus : int {
    eFilterStatus_Done = 0,     // the whole job was read and written
    eFilterStatus_IOError = 1,  // reading the job or writing it failed
    eFilterStatus_Refused = 2,  // the command line or the input is unusable
};

// The code one job gets, each piece built once per job. The pass writes one
// line feed after every piece but the PJL lines, which it frames instead.
struct FilterJobCode {
    std::string pjl;          // the PJL header's SET lines; empty: no PJL framing at all
    std::string comments;     // before the line that ends the header comments
    std::string beginSetup;   // after the first "%%BeginSetup" line
    std::string endSetup;     // PPD feature code and end-setup code, before the first "%%EndSetup"
    std::string pageSetup;    // after every "%%Page:" line
    std::string pageTrailer;  // where a page ends
    std::string trailer;      // after every "%%Trailer" line
};

// Copies the job from input to output with code inserted (see above).
// Returns eFilterStatus_Done, or eFilterStatus_IOError when the input ended
// in a read error (what was read is written, then the end-of-job sequence)
// or a write failed (the pass stops at once), after an "ERROR:" line on
// standard error that says which and why. The input's buffers are released
// once it has been read.
int RunJobStreamPass(LineReader& input, FilterOutput& output, const FilterJobCode& code);
