// The user's secret store behind the password interface of the settings
// transfer.
#include "settings/app/app-config.h"
#include "settings/app/app-keychain.h"

namespace {

class KeychainPasswordStore : public PasswordStore {
public:
    int Find(const std::string& service, const std::string& account, std::string& password) override {
        return FindKeychainPassword(service, account, password);
    }
    bool Store(const std::string& service, const std::string& account, const std::string& password) override {
        return SetKeychainPassword(service, account, password);
    }
};

}  // namespace

PasswordStore& UserPasswordStore() {
    static KeychainPasswordStore store;
    return store;
}
