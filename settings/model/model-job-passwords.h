// The job passwords in the user's secret store, one item per service and
// account: the user authentication password under the user name, the
// account-track password under the department name, the wait-mode password
// under the secure-print ID. Service, account and password are UTF-8 texts;
// a password is never written anywhere else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/secret-store.h"

// The services of the three job passwords.
extern const char kKeychainServiceAuthentication[];  // account: the user name
extern const char kKeychainServiceAccountTrack[];    // account: the department name
extern const char kKeychainServiceWaitMode[];        // account: the secure-print ID

// kSecretOk with the password of service and account (and, when item is
// given, the item that holds it); kSecretItemNotFound (-25300) at once for
// an empty service or account, or when there is no item; the store's status
// when it fails.
int32_t FindKeychainPassword(SecretStore& store, const std::string& service, const std::string& account,
                             std::string& password, KeychainItem* item = nullptr);

// Adds an item. False for an empty service or account, or when the store
// refuses (an item exists already, the store cannot be reached).
bool AddKeychainPassword(SecretStore& store, const std::string& service, const std::string& account,
                         const std::string& password);

// Replaces the password of item. False without an item, for an empty
// password (the old one stays) or when the store refuses.
bool ModifyKeychainPassword(SecretStore& store, const KeychainItem* item, const std::string& password);

// Stores the password: modifies the item of service and account when there
// is one, else adds one. False for an empty account, or as the add or the
// modify answers.
bool SetKeychainPassword(SecretStore& store, const std::string& service, const std::string& account,
                         const std::string& password);

// The same on the user's secret store.
int32_t FindKeychainPassword(const std::string& service, const std::string& account, std::string& password);
bool SetKeychainPassword(const std::string& service, const std::string& account, const std::string& password);
