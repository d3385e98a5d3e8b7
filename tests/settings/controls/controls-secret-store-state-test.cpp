// The secret-store button's states against stores that find, miss and
// refuse.
#include <gtest/gtest.h>

#include <string>

#include "settings/controls/controls-secret-store-state.h"

namespace {

// Answers every lookup with one status and counts them.
struct FixedStore : SecretStore {
    // Both lookups and changes answer with this status, but only lookups are counted. Find leaves
    // its output text untouched.
    int32_t status;
    int lookups = 0;
    explicit FixedStore(int32_t s) : status(s) {}
    int32_t Find(const std::string&, const std::string&, std::string&) override {
        ++lookups;
        return status;
    }
    int32_t Add(const std::string&, const std::string&, const std::string&) override { return status; }
    int32_t Modify(const KeychainItem&, const std::string&) override { return status; }
};

TEST(KeyChainState, LooksOfTheStates) {
    struct Case {
        int state;
        const char* picture;
        bool enabled;
    };
    // Only states 1 and 2 can be pressed. States 3 and 5 share one picture, and 7, past the last
    // state with a look, is treated like 0.
    const Case cases[] = {
        {0, nullptr, false},
        {1, "KEYCHAIN_IMG_ADDKEY", true},
        {2, "KEYCHAIN_IMG_QUERY", true},
        {3, "KEYCHAIN_IMG_NOTFOUND", false},
        {4, "KEYCHAIN_IMG_FOUND", false},
        {5, "KEYCHAIN_IMG_NOTFOUND", false},
        {6, "KEYCHAIN_IMG_OK", false},
        {7, nullptr, false},
    };
    for (const Case& c : cases) {
        const KeyChainLook look = KeyChainLookOf(c.state);
        // Null is turned into an empty text on both sides, so a state without a picture can be
        // compared as a string.
        EXPECT_STREQ(look.picture ? look.picture : "", c.picture ? c.picture : "") << c.state;
        EXPECT_EQ(look.enabled, c.enabled) << c.state;
    }
}

TEST(KeyChainState, EnteringStateOneAsksTheStore) {
    MemorySecretStore memory;
    // An entry is found by the pair of service and account, so "bert" misses although the service
    // is the same.
    memory.items()[{"corvaneVRT4400_Authentication", "anna"}] = "secret1";
    struct Case {
        const char* meaning;
        std::string account;
        std::string typed;
        int state;
        bool alreadyStored;
    };
    const Case cases[] = {
        {"found and equal: nothing to add", "anna", "secret1", 1, true},
        {"found but different: offer to add", "anna", "secret2", 1, false},
        {"not found: offer to add", "bert", "secret1", 1, false},
        {"no account: not found", "", "secret1", 1, false},
    };
    for (const Case& c : cases) {
        const KeyChainEntry e = EnterKeyChainState(1, memory, "corvaneVRT4400_Authentication", c.account, c.typed);
        // The state stays 1 in all four cases. Only alreadyStored separates an equal password from
        // a different or missing one.
        EXPECT_EQ(e.state, c.state) << c.meaning;
        EXPECT_EQ(e.alreadyStored, c.alreadyStored) << c.meaning;
    }
}

TEST(KeyChainState, RefusedAccessGivesStateThreeOtherFailuresOfferToAdd) {
    // A refusal by the system or by the user ends in state 3, which cannot be pressed. An
    // unavailable store keeps state 1, so adding is still offered.
    for (int32_t refusal : {kSecretAuthorizationFailed, kSecretUserCanceled}) {
        FixedStore store(refusal);
        EXPECT_EQ(EnterKeyChainState(1, store, "s", "a", "p").state, 3) << refusal;
    }
    FixedStore unreachable(kSecretNotAvailable);
    const KeyChainEntry e = EnterKeyChainState(1, unreachable, "s", "a", "p");
    EXPECT_EQ(e.state, 1);
    EXPECT_FALSE(e.alreadyStored);
    // This store would answer every lookup with success, so its counter is what proves that the
    // other states pass through unasked.
    FixedStore silent(kSecretOk);
    for (int state : {0, 2, 3, 4, 5, 6}) EXPECT_EQ(EnterKeyChainState(state, silent, "s", "a", "p").state, state);
    EXPECT_EQ(silent.lookups, 0) << "only state 1 asks the store";
}

}  // namespace
