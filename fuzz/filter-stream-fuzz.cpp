// The filter's job stream pass on any job body, with the code of a fixed
// secure-print record and a small fixed PPD. The pass runs twice, through
// blocks larger than any input and through the smallest ones: the printed
// job must not depend on them, must hold every byte of the job in order but
// the universal exit sequences, and no such sequence but the PJL framing's.
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "constraints/constraints-page-setup.h"
#include "filter/filter-exit-sequence.h"
#include "filter/filter-jobcode.h"
#include "filter/filter-page-setup.h"
#include "filter/filter-ppd.h"
#include "fuzz-support.h"
#include "record/record-text.h"

namespace {

// An anonymous file in memory, closed at the end.
class MemoryFile {
  public:
    MemoryFile() : fd_(memfd_create("tavel-fuzz", MFD_CLOEXEC)) {
        TAVEL_FUZZ_CHECK(fd_ >= 0, "memfd_create");
    }
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int Fd() const { return fd_; }

    // Writes bytes and rewinds.
    void Fill(const uint8_t* bytes, std::size_t size) {
        for (std::size_t done = 0; done < size;) {
            const ssize_t count = ::write(fd_, bytes + done, size - done);
            TAVEL_FUZZ_CHECK(count > 0, "writing the job to memory");
            done += static_cast<std::size_t>(count);
        }
        ::lseek(fd_, 0, SEEK_SET);
    }

    // The whole contents.
    std::string Contents() const {
        std::string contents;
        char block[65536];
        for (off_t at = 0;;) {
            const ssize_t count = ::pread(fd_, block, sizeof(block), at);
            if (count <= 0) return contents;
            contents.append(block, static_cast<std::size_t>(count));
            at += count;
        }
    }

  private:
    int fd_;
};

// The code of a held, secure-print, stapled two-sided job, built once as
// the filter builds it.
const FilterJobCode& JobCode() {
    static const FilterJobCode code = [] {
        PDCoreData record;
        PDString2CoreData(
            "WaitMode=5\nWaitModeSecurePrintID=4711\nWaitModePassword=2468\nStaple=4\nDuplex=1\n", record);
        const PDPlatformData setup = BuildPageSetup(record, eFilterOrientation_NotGiven, "A4");
        ConstrainedChanges changes;
        PlatformData2CoreData(&record, &setup, nullptr, eInputSlotHandling_Keep, &changes);
        const JobPPD ppd = OpenJobPPD(TAVEL_FUZZ_PPD);
        TAVEL_FUZZ_CHECK(ppd != nullptr, "the fuzz PPD opens");
        std::string warning;
        return BuildJobCode(record, "fuzz job", "fuzz", changes, ppd.get(), warning);
    }();
    return code;
}

// The printed job of one pass over the job through the given blocks.
std::string Pass(const uint8_t* data, std::size_t size, std::size_t readerBlock, std::size_t outputBlock) {
    MemoryFile in;
    MemoryFile out;
    in.Fill(data, size);
    int status = 0;
    {
        LineReader reader(in.Fd(), readerBlock);
        FilterOutput output(out.Fd(), outputBlock);
        status = RunJobStreamPass(reader, output, JobCode());
    }
    TAVEL_FUZZ_CHECK(status == eFilterStatus_Done, "a job in memory passes without error");
    return out.Contents();
}

// True when the bytes of job appear in printed in their order.
bool HoldsInOrder(const std::string& printed, const uint8_t* job, std::size_t size) {
    std::size_t next = 0;
    for (const char byte : printed) {
        if (next < size && static_cast<uint8_t>(byte) == job[next]) ++next;
    }
    return next == size;
}

// The job with its universal exit sequences taken out.
std::string WithoutExitSequences(const uint8_t* data, std::size_t size) {
    MemoryFile out;
    {
        FilterOutput output(out.Fd(), kFilterOutputBlock);
        ExitSequenceRemover remover(output);
        remover.Write(std::string_view(reinterpret_cast<const char*>(data), size));
        remover.Flush();
        TAVEL_FUZZ_CHECK(output.Flush(), "writing to memory");
    }
    return out.Contents();
}

// The number of times piece occurs in text.
std::size_t Count(const std::string& text, std::string_view piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

// A block larger than the longest input (scripts/run-fuzz.sh gives 16 KiB),
// so the pass sees whole lines as with the filter's own block, without
// a fresh block of that size for every input.
constexpr std::size_t kWholeInputBlock = std::size_t{1} << 16;

}  // namespace

// The made-up key of the unit tests encrypts the job password.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    setenv("TAVEL_JOB_KEY_FILE", TAVEL_FUZZ_JOB_KEY, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string printed = Pass(data, size, kWholeInputBlock, kWholeInputBlock);
    TAVEL_FUZZ_CHECK(printed == Pass(data, size, kLineReaderMinimumBlock, 1),
                     "the printed job does not depend on the block sizes");
    const std::string job = WithoutExitSequences(data, size);
    TAVEL_FUZZ_CHECK(HoldsInOrder(printed, reinterpret_cast<const uint8_t*>(job.data()), job.size()),
                     "every byte of the job but its exit sequences is printed, in order");
    TAVEL_FUZZ_CHECK(Count(printed, kUniversalExit) == 2, "only the PJL header and the end of job exit");
    return 0;
}
