// The job passwords in the print-settings ticket.
#include "pde/pde-passwords.h"

#include "jobcode/jobcode-passwords.h"
#include "platform/seal-key-file.h"
#include "record/record-ticket.h"

// Seals the record's job passwords into a ticket entry and keeps a plain copy with the sealed
// text, so that Restore can give them back without opening the seal. The copy is valid only for
// that exact text, which is why Forget clears both together, here and before each new seal.
TicketPasswords::~TicketPasswords() { Forget(); }

void TicketPasswords::Forget() {
    ClearTicketPasswords(kept_);
    sealed_.clear();
}

void TicketPasswords::Store(const PDCoreData& record, PPDDictionary& dictionary) {
    // A seal costs a key agreement: the one in the ticket stays while it
    // still holds the record's passwords.
    const auto entry = dictionary.find(kTicketSealedPasswordsKey);
    if (!sealed_.empty() && entry != dictionary.end() && entry->second == sealed_ &&
        SameJobPasswords(record, kept_)) {
        return;
    }

    Forget();
    const std::string path = SealPublicKeyFilePath();
    PDSealPublicKey key;
    const PDJobKeyStatus status = ReadSealPublicKeyFile(path, key);
    if (status == PDJobKeyStatus::Ok) sealed_ = SealJobPasswords(record, key);
    // Covers an unusable key as well as a seal that came out empty.
    if (sealed_.empty()) {
        problem_ = "seal key file " + path + " " + PDJobKeyStatusText(status);
        // An entry from an earlier Store would otherwise stay and carry outdated passwords.
        dictionary.erase(kTicketSealedPasswordsKey);
        return;
    }
    problem_.clear();
    CopyJobPasswords(record, kept_);
    dictionary[kTicketSealedPasswordsKey] = sealed_;
}

void TicketPasswords::Restore(const PPDDictionary& dictionary, PDCoreData& record) const {
    const auto entry = dictionary.find(kTicketSealedPasswordsKey);
    // With another seal in the ticket, the kept passwords belong to different settings, so the
    // record stays as it is.
    if (sealed_.empty() || entry == dictionary.end() || entry->second != sealed_) return;
    CopyJobPasswords(kept_, record);
}

bool TicketLacksPasswords(const PDCoreData& record, const PPDDictionary& dictionary) {
    return dictionary.count(kTicketSealedPasswordsKey) == 0 && JobCallsForPasswords(record);
}
