// tavelcore options: the CUPS option string a print ticket gives the filter.
#include <cstdio>
#include <iostream>
#include <string>

#include "commands.h"
#include "jobcode/jobcode-passwords.h"
#include "platform/seal-key-file.h"
#include "record/record-ticket.h"
#include "ppd/ppd-options.h"
#include "record-io.h"

namespace {

// The option of the record's passwords sealed to the public key file's
// key (with its leading space), or nothing with a warning on standard error
// when there is no key and the job needs a password.
std::string SealedPasswordsOption(const PDCoreData& record) {
    const std::string path = SealPublicKeyFilePath();
    PDSealPublicKey key;
    const PDJobKeyStatus status = ReadSealPublicKeyFile(path, key);
    const std::string sealed = status == PDJobKeyStatus::Ok ? SealJobPasswords(record, key) : std::string();
    if (!sealed.empty()) return std::string(" ") + kTicketSealedPasswordsKey + "=" + sealed;
    if (JobCallsForPasswords(record)) {
        std::fprintf(stderr, "tavelcore: seal key file %s %s: the job passwords were left out\n", path.c_str(),
                     PDJobKeyStatusText(status));
    }
    return std::string();
}

}  // namespace

// Prints, for the text form of a record on standard input, one line of
// options as the print system hands them to tavelfilter: the record layout
// version, the job passwords sealed to the filter, the record's chunks
// (without the passwords) and every PPD keyword/option pair.
int RunOptions(int argc, char**) {
    if (argc != 0) {
        std::fputs("usage: tavelcore options < text-form\n", stderr);
        return 2;
    }
    PDCoreData record;
    ReadRecordText(std::cin, record);

    std::string options = std::string(kTicketVersionKey) + "=" + kTicketVersion + SealedPasswordsOption(record);
    for (const auto& chunk : TicketChunks(record)) options += " " + chunk.first + "=" + chunk.second;
    PDPPDPairList pairs;
    PDConvertToPPDCode(record, pairs);
    for (const PDPPDPair& pair : pairs) options += " " + pair.first + "=" + pair.second;
    std::cout << options << '\n';
    return 0;
}
