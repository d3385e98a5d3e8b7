// A store of secrets for the settings application: one secret per service
// and account, as the user's keychain keeps generic passwords. The statuses
// are the keychain's own, so callers and the configuration speak one
// language whatever stores the secret.
//
// Secrets are UTF-8 texts. No implementation writes one to a file of its
// own, a configuration or a log line: the desktop's Secret Service keeps
// them (UserSecretStore), or memory does (MemorySecretStore, for tests).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

// The statuses the stores answer with.
enum SecretStatus : int32_t {
    kSecretOk = 0,
    kSecretNotAvailable = -25291,  // no store can be reached (no bus, no daemon)
    kSecretDuplicateItem = -25299, // an item for this service and account exists
    kSecretItemNotFound = -25300,  // no item for this service and account
    kSecretAuthorizationFailed = -25293,  // the item's collection is locked and stays locked
    kSecretUserCanceled = -128,    // the user cancelled the unlock
};

// The item a lookup found: what names it in its store.
struct KeychainItem {
    std::string service;
    std::string account;
};

class SecretStore {
public:
    virtual ~SecretStore() = default;

    // kSecretOk with the secret of service and account; kSecretItemNotFound
    // when there is none; another status when the store failed.
    virtual int32_t Find(const std::string& service, const std::string& account, std::string& secret) = 0;

    // Adds a new item; kSecretDuplicateItem when one exists already.
    virtual int32_t Add(const std::string& service, const std::string& account, const std::string& secret) = 0;

    // Replaces the secret of an existing item; kSecretItemNotFound when it
    // is gone.
    virtual int32_t Modify(const KeychainItem& item, const std::string& secret) = 0;
};

// The user's store: the desktop's Secret Service (gnome-keyring and the
// like) over D-Bus, in its default collection. Every call asks the service
// afresh; kSecretNotAvailable when it cannot be reached, and
// kSecretAuthorizationFailed or kSecretUserCanceled when the item or the
// collection is locked and the user did not unlock it.
SecretStore& UserSecretStore();

// A store in memory, for tests of the callers.
class MemorySecretStore : public SecretStore {
public:
    using Items = std::map<std::pair<std::string, std::string>, std::string>;

    int32_t Find(const std::string& service, const std::string& account, std::string& secret) override;
    int32_t Add(const std::string& service, const std::string& account, const std::string& secret) override;
    int32_t Modify(const KeychainItem& item, const std::string& secret) override;

    // Every item, by (service, account).
    Items& items() { return items_; }

private:
    Items items_;
};
