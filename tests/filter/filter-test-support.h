// Helpers of the filter's tests: jobs in temporary files and runs of the
// job stream pass over them.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

#include "filter/filter-output.h"
#include "filter/filter-reader.h"
#include "filter/filter-stream.h"

// An anonymous temporary file, removed when closed.
class TempFile {
public:
    TempFile() : file_(std::tmpfile()) {}
    explicit TempFile(const std::string& contents) : TempFile() { Write(contents); }
    ~TempFile() {
        if (file_ != nullptr) std::fclose(file_);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int Fd() const { return fileno(file_); }

    // Replaces the contents and rewinds.
    void Write(const std::string& contents) {
        (void)::ftruncate(Fd(), 0);
        (void)::pwrite(Fd(), contents.data(), contents.size(), 0);
        Rewind();
    }

    // The whole contents.
    std::string Read() const {
        std::string contents;
        char block[65536];
        off_t offset = 0;
        while (true) {
            const ssize_t count = ::pread(Fd(), block, sizeof(block), offset);
            if (count <= 0) break;
            contents.append(block, static_cast<std::size_t>(count));
            offset += count;
        }
        return contents;
    }

    void Rewind() const { (void)::lseek(Fd(), 0, SEEK_SET); }

private:
    std::FILE* file_;
};

// Result of a pass over a job.
struct PassResult {
    int status;
    std::string output;
};

// Runs the job stream pass over input with code, through a reader block of
// readerBlock bytes and an output block of outputBlock bytes.
inline PassResult RunPass(const std::string& input, const FilterJobCode& code,
                          std::size_t readerBlock = kLineReaderBlock,
                          std::size_t outputBlock = kFilterOutputBlock) {
    TempFile in(input);
    TempFile out;
    LineReader reader(in.Fd(), readerBlock);
    FilterOutput output(out.Fd(), outputBlock);
    const int status = RunJobStreamPass(reader, output, code);
    return {status, out.Read()};
}

// Code texts that name themselves, so the tests see where each piece went.
// Like the generators' texts they end with CR LF.
inline FilterJobCode MarkedCode() {
    FilterJobCode code;
    code.pjl = "@PJL SET JOBNAME=\"marked\"\r\n";
    code.comments = "";
    code.beginSetup = "<begin-setup>\r\n";
    code.endSetup = "<end-setup>\r\n";
    code.pageSetup = "<page-setup>\r\n";
    code.pageTrailer = "\r\n<page-trailer>\r\n";
    code.trailer = "<trailer>\r\n";
    return code;
}

// The bytes the pass writes around a job with the PJL code pjl.
inline std::string PJLHeader(const std::string& pjl) {
    return "\x1b%-12345X@PJL\n" + pjl + "@PJL ENTER LANGUAGE = POSTSCRIPT\n";
}
inline std::string EndOfJob() { return "\n\x1b%-12345X"; }

// The pass's page trailer comment for page.
inline std::string PageTrailerComment(unsigned long page) {
    return "(%%[Page " + std::to_string(page) + "]%%) = \n%%PageTrailer\n";
}
