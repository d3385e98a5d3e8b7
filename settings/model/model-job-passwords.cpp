// The job passwords over the secret store.
#include "settings/model/model-job-passwords.h"

// These names are part of the key of each stored item: after a change to one, passwords stored
// under the old name are no longer found.
const char kKeychainServiceAuthentication[] = "corvaneVRT4400_Authentication";
const char kKeychainServiceAccountTrack[] = "corvaneVRT4400_AccountTrack";
const char kKeychainServiceWaitMode[] = "corvaneVRT4400_WaitMode";

int32_t FindKeychainPassword(SecretStore& store, const std::string& service, const std::string& account,
                             std::string& password, KeychainItem* item) {
    if (service.empty() || account.empty()) return kSecretItemNotFound;
    const int32_t status = store.Find(service, account, password);
    // The item is filled only on success, so a caller must check the status before using it.
    if (status == kSecretOk && item) *item = KeychainItem{service, account};
    // The store's status passes through unchanged, so a caller can tell a missing item from a
    // failing store.
    return status;
}

bool AddKeychainPassword(SecretStore& store, const std::string& service, const std::string& account,
                         const std::string& password) {
    if (service.empty() || account.empty()) return false;
    return store.Add(service, account, password) == kSecretOk;
}

bool ModifyKeychainPassword(SecretStore& store, const KeychainItem* item, const std::string& password) {
    if (!item || password.empty()) return false;
    return store.Modify(*item, password) == kSecretOk;
}

bool SetKeychainPassword(SecretStore& store, const std::string& service, const std::string& account,
                         const std::string& password) {
    if (account.empty()) return false;
    std::string old;
    KeychainItem item;
    // Only the status matters here; the old password is discarded. Any status but success leads to
    // the add, a store failure included, and the add's answer is returned. An empty service also
    // ends there: the find reports no item and the add refuses it.
    if (FindKeychainPassword(store, service, account, old, &item) != kSecretOk) {
        return AddKeychainPassword(store, service, account, password);
    }
    return ModifyKeychainPassword(store, &item, password);
}

int32_t FindKeychainPassword(const std::string& service, const std::string& account, std::string& password) {
    return FindKeychainPassword(UserSecretStore(), service, account, password);
}

bool SetKeychainPassword(const std::string& service, const std::string& account, const std::string& password) {
    return SetKeychainPassword(UserSecretStore(), service, account, password);
}
