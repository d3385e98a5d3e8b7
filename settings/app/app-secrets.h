// The secret store's lookup and store of a job password.
#pragma once

#include <string>

// 0 with the password when found; -25300 when there is none (at once for an
// empty service or account); another status on failure.
int FindKeychainPassword(const std::string& service, const std::string& account, std::string& password);
// Stores or replaces the password; false for an empty account or on failure.
bool SetKeychainPassword(const std::string& service, const std::string& account, const std::string& password);
