// The secret store in memory.
#include "platform/secret-store.h"

// Keeps secrets in a map keyed by the pair of service and account, so two accounts of one service
// are separate items. Find leaves secret unchanged when nothing matches.
int32_t MemorySecretStore::Find(const std::string& service, const std::string& account, std::string& secret) {
    const auto found = items_.find({service, account});
    if (found == items_.end()) return kSecretItemNotFound;
    secret = found->second;
    return kSecretOk;
}

int32_t MemorySecretStore::Add(const std::string& service, const std::string& account, const std::string& secret) {
    // An existing item keeps its old secret, because emplace does not overwrite.
    return items_.emplace(std::make_pair(service, account), secret).second ? kSecretOk : kSecretDuplicateItem;
}

int32_t MemorySecretStore::Modify(const KeychainItem& item, const std::string& secret) {
    const auto found = items_.find({item.service, item.account});
    if (found == items_.end()) return kSecretItemNotFound;
    found->second = secret;
    return kSecretOk;
}
