// The job passwords of the plug-in's record in the print-settings ticket.
// The ticket's entries become the job's options, which every local user can
// read, so the record's chunks carry the passwords empty and the plug-in
// seals them to the filter's public key into an entry of their own. It keeps
// what it sealed, so that reading its own ticket back gives them back.
#pragma once

#include <string>

#include "platform/print-ticket.h"
#include "record/record-layout.h"

class TicketPasswords {
public:
    TicketPasswords() = default;
    ~TicketPasswords();
    TicketPasswords(const TicketPasswords&) = delete;
    TicketPasswords& operator=(const TicketPasswords&) = delete;

    // Seals the passwords of record to the key of the public key file into
    // the sealed-passwords entry of dictionary (an entry that is still this
    // object's seal of the same passwords stays). Without a usable key the
    // entry goes, nothing secret is written, and Problem says why.
    void Store(const PDCoreData& record, PPDDictionary& dictionary);

    // Puts the passwords of the last Store back into record when the
    // entry of dictionary is still the seal that Store wrote.
    void Restore(const PPDDictionary& dictionary, PDCoreData& record) const;

    // Why the last Store sealed nothing ("seal key file /etc/x cannot be
    // read"); empty when it sealed, or before any Store.
    const std::string& Problem() const { return problem_; }

private:
    void Forget();

    PDCoreData kept_;
    std::string sealed_;
    std::string problem_;
};

// True when the job of record needs a password and dictionary carries none
// sealed: the job would print without its passwords.
bool TicketLacksPasswords(const PDCoreData& record, const PPDDictionary& dictionary);
