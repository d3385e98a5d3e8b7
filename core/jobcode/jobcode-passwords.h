// The job passwords on their way from the print dialog to the filter. A
// job's options are the arguments of every filter and backend the print
// system starts, which every local user can read, so the record's chunks
// carry the passwords empty (TicketChunks) and the passwords travel in an
// entry of their own (kTicketSealedPasswordsKey), sealed to the filter's key
// (jobcode-seal.h). The filter opens the seal and puts them back before it
// writes the PJL header, which carries them encrypted for the printer.
#pragma once

#include <string>
#include <string_view>

#include "jobcode/jobcode-seal.h"
#include "record/record-layout.h"

// The passwords of record sealed to key, as the text of the ticket entry;
// every field is sealed whole, so the seal's size never tells a password's
// length. Empty only when the cipher library fails.
std::string SealJobPasswords(const PDCoreData& record, const PDSealPublicKey& key);

// Opens the text of the ticket entry with key and puts the passwords into
// record. Returns false, and empties the record's passwords, for a text that
// is not a seal of passwords made for this key.
bool OpenJobPasswords(std::string_view sealed, const PDSealPrivateKey& key, PDCoreData& record);

// True when the PJL header of record carries at least one password line.
bool JobCallsForPasswords(const PDCoreData& record);

// Copies the passwords of from into to; the other fields of to stay.
void CopyJobPasswords(const PDCoreData& from, PDCoreData& to);

// True when the password fields of a and b hold the same bytes.
bool SameJobPasswords(const PDCoreData& a, const PDCoreData& b);
