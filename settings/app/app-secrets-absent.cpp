// Stand-in for the secret store while it is not part of the build: nothing
// is found and nothing is stored, so no password is ever kept in the clear.
#include "settings/app/app-secrets.h"

int FindKeychainPassword(const std::string&, const std::string&, std::string&) { return -25300; }
bool SetKeychainPassword(const std::string&, const std::string&, const std::string&) { return false; }
