// A record from base64 text, verified as the filter verifies it, through
// every generator of the job code: the generators trust a verified record,
// so whatever it holds they must turn into well-formed lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz-support.h"
#include "jobcode/jobcode-encrypt.h"
#include "jobcode/jobcode-page.h"
#include "jobcode/jobcode-pjl.h"
#include "jobcode/jobcode-setup.h"
#include "jobcode/jobcode-tabs.h"

namespace {

// A made-up key, so the password lines are encrypted as with a key file.
const PDJobKey& FuzzKey() {
    static const PDJobKey key = [] {
        PDJobKey made;
        const PDJobKeyStatus status = PDParseJobKey(
            "positions=3,1,4,15,9,2,6,5,0,8,7,10,19,11,12,13,14,16,17,18\n"
            "bytes=46555A5A2D4B45592D4E4F542D5245414C2D3031\n",
            made);
        TAVEL_FUZZ_CHECK(status == PDJobKeyStatus::Ok, "the fuzz key parses");
        return made;
    }();
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The record, as the filter rebuilds it from the job's options.
    const PDCoreData record = FuzzRecordFromBase64(std::string(reinterpret_cast<const char*>(data), size));
    FuzzCheckVerified(record);

    // The PJL header, with and without a key.
    bool leftOut = false;
    FuzzCheckPJLHeader(PDGetPJLCode(record, "fuzz job", "fuzz user", ePDLType_Job, &FuzzKey(), &leftOut));
    TAVEL_FUZZ_CHECK(!leftOut, "with a key no password is left out");
    FuzzCheckPJLHeader(PDGetPJLCode(record, nullptr, nullptr, ePDLType_Job, nullptr, &leftOut));

    // The PostScript pieces in the order a job carries them.
    FuzzCheckLineEnds(PDGetCommentsCode(record), "comments code lines end with CR LF");
    FuzzCheckLineEnds(PDGetBeginSetupCode(record), "setup code lines end with CR LF");
    FuzzCheckLineEnds(PDGetEndSetupCode(record), "end-setup code lines end with CR LF");
    FuzzCheckLineEnds(PDGetTabSheetCode(record), "tab-sheet code lines end with CR LF");
    FuzzCheckLineEnds(PDGetBeginPageSetupCode(record, 1), "page setup code lines end with CR LF");
    FuzzCheckLineEnds(PDGetPageTrailerCode(record, 1), "page trailer code lines end with CR LF");
    FuzzCheckLineEnds(PDGetTrailerCode(record, 1), "trailer code lines end with CR LF");
    return 0;
}
