/*
 * Maps a state to its look and settles which state a request ends in. Only a request for state 1
 * touches the store; other requests come back unchanged.
 */
#include "settings/controls/controls-secret-store-state.h"

#include "settings/model/model-job-passwords.h"

KeyChainLook KeyChainLookOf(int state) {
    switch (state) {
    case 1: return {"KEYCHAIN_IMG_ADDKEY", true};
    case 2: return {"KEYCHAIN_IMG_QUERY", true};
    case 3: return {"KEYCHAIN_IMG_NOTFOUND", false};
    case 4: return {"KEYCHAIN_IMG_FOUND", false};
    case 5: return {"KEYCHAIN_IMG_NOTFOUND", false};
    case 6: return {"KEYCHAIN_IMG_OK", false};
    default: return {nullptr, false};
    }
}

// Other failures of the store count as "not found": the typed password is
// offered for adding.
KeyChainEntry EnterKeyChainState(int requested, SecretStore& store, const std::string& service,
                                 const std::string& account, const std::string& typed) {
    if (requested != 1) return {requested, false};
    std::string found;
    const int32_t status = FindKeychainPassword(store, service, account, found);
    if (status == kSecretAuthorizationFailed || status == kSecretUserCanceled) return {3, false};
    if (status != kSecretOk) found.clear();
    // found is empty after a failure, and an empty result is not treated as already stored, even
    // if typed is empty too. The entry then asks for the enabled look of state 1.
    return {1, !found.empty() && found == typed};
}
