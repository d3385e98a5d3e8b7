// The job passwords from the job's sealed entry.
#include "filter/filter-passwords.h"

#include "jobcode/jobcode-passwords.h"
#include "platform/seal-key-file.h"
#include "record/record-ticket.h"

std::string FillJobPasswords(const FilterJobOptions& options, PDCoreData& record) {
    ClearTicketPasswords(record);
    if (!options.sealedPasswordsGiven) return "the job carries no sealed passwords";

    // The private key wipes itself when it goes out of scope here.
    const std::string path = SealPrivateKeyFilePath();
    PDSealPrivateKey key;
    const PDJobKeyStatus status = ReadSealPrivateKeyFile(path, key);
    if (status != PDJobKeyStatus::Ok) return "seal key file " + path + " " + PDJobKeyStatusText(status);
    if (!OpenJobPasswords(options.sealedPasswords, key, record)) {
        return "the job's sealed passwords do not open with seal key file " + path +
               " (sealed to another key, or changed)";
    }
    return std::string();
}
