// The job passwords over a secret store in memory: finding, adding,
// modifying and the store-or-replace of SetKeychainPassword, and a store
// that cannot be reached.
#include "settings/model/model-job-passwords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A std::string, so it can serve as part of the map key in items() and be compared with the
// service of a found item.
const std::string kService = kKeychainServiceAuthentication;

// Pins the literal names. Items are looked up by service and account, so a changed name would
// leave passwords stored earlier out of reach.
TEST(KeychainServices, AreTheThreeJobPasswordServices) {
    EXPECT_STREQ(kKeychainServiceAuthentication, "corvaneVRT4400_Authentication");
    EXPECT_STREQ(kKeychainServiceAccountTrack, "corvaneVRT4400_AccountTrack");
    EXPECT_STREQ(kKeychainServiceWaitMode, "corvaneVRT4400_WaitMode");
}

TEST(SetKeychainPassword, AddsAnItemThenModifiesIt) {
    MemorySecretStore store;
    ASSERT_TRUE(SetKeychainPassword(store, kService, "alice", "first"));
    // The second call finds the item and modifies it, so the store still holds one item
    // afterwards.
    ASSERT_TRUE(SetKeychainPassword(store, kService, "alice", "second"));
    EXPECT_EQ(store.items().size(), 1u);

    std::string password;
    KeychainItem item;
    // The result is a status; the password and, if a pointer is given, the item come back through
    // the arguments. That item is what ModifyKeychainPassword takes.
    EXPECT_EQ(FindKeychainPassword(store, kService, "alice", password, &item), kSecretOk);
    EXPECT_EQ(password, "second");
    EXPECT_EQ(item.service, kService);
    EXPECT_EQ(item.account, "alice");
}

TEST(SetKeychainPassword, KeepsNonAsciiAccountsAndPasswordsByteForByte) {
    MemorySecretStore store;
    // A hex escape takes in every hex digit that follows, so the letter after each one matters:
    // "r" and "s" end it, while a letter from a to f would be swallowed.
    const std::string account = "J\xC3\xBCrgen \xE5\xB1\xB1\xE7\x94\xB0";  // Jürgen 山田
    const std::string secret = "p\xC3\xA4ss\xE2\x82\xAC";                  // päss€
    ASSERT_TRUE(SetKeychainPassword(store, kService, account, secret));
    std::string password;
    EXPECT_EQ(FindKeychainPassword(store, kService, account, password), kSecretOk);
    EXPECT_EQ(password, secret);
    // The same account with a plain "u" is another account: names are matched by their bytes, with
    // no folding of accents.
    EXPECT_EQ(FindKeychainPassword(store, kService, "Jurgen \xE5\xB1\xB1\xE7\x94\xB0", password), kSecretItemNotFound);
}

// Service and account together form the key. "1234" is stored under two services and a second
// account under one of them, so ignoring either half would return the wrong password.
TEST(SetKeychainPassword, AccountsAndServicesKeepTheirOwnItems) {
    MemorySecretStore store;
    ASSERT_TRUE(SetKeychainPassword(store, kKeychainServiceWaitMode, "1234", "wait"));
    ASSERT_TRUE(SetKeychainPassword(store, kKeychainServiceAccountTrack, "1234", "track"));
    ASSERT_TRUE(SetKeychainPassword(store, kKeychainServiceAccountTrack, "5678", "other"));
    std::string password;
    EXPECT_EQ(FindKeychainPassword(store, kKeychainServiceWaitMode, "1234", password), kSecretOk);
    EXPECT_EQ(password, "wait");
    EXPECT_EQ(FindKeychainPassword(store, kKeychainServiceAccountTrack, "1234", password), kSecretOk);
    EXPECT_EQ(password, "track");
}

TEST(EmptyNames, StoreNothingAndFindNothing) {
    MemorySecretStore store;
    // Planted straight into the map, past the checks of the add function. Not finding these items
    // therefore comes from the empty name and not from an empty store.
    store.items()[{kService, ""}] = "planted";
    store.items()[{"", "alice"}] = "planted";
    std::string password = "untouched";
    EXPECT_EQ(FindKeychainPassword(store, kService, "", password), kSecretItemNotFound);
    EXPECT_EQ(FindKeychainPassword(store, "", "alice", password), kSecretItemNotFound);
    // A failed lookup leaves the caller's string as it was.
    EXPECT_EQ(password, "untouched");

    // A second store, since the planted items would make the check for emptiness at the end
    // meaningless.
    MemorySecretStore fresh;
    EXPECT_FALSE(SetKeychainPassword(fresh, kService, "", "secret"));
    EXPECT_FALSE(AddKeychainPassword(fresh, kService, "", "secret"));
    EXPECT_FALSE(AddKeychainPassword(fresh, "", "alice", "secret"));
    EXPECT_TRUE(fresh.items().empty());
}

TEST(ModifyKeychainPassword, RefusesNoItemAndAnEmptyPassword) {
    MemorySecretStore store;
    ASSERT_TRUE(AddKeychainPassword(store, kService, "alice", "kept"));
    const KeychainItem item{kService, "alice"};
    EXPECT_FALSE(ModifyKeychainPassword(store, nullptr, "new"));
    EXPECT_FALSE(ModifyKeychainPassword(store, &item, ""));
    // The store-or-replace call refuses the empty password too, even though the item exists, so it
    // cannot be used to clear one.
    EXPECT_FALSE(SetKeychainPassword(store, kService, "alice", "")) << "an empty password leaves the old one";
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((store.items()[{kService, "alice"}]), "kept");

    // Well formed but never added: modifying does not create what is missing.
    const KeychainItem gone{kService, "bob"};
    EXPECT_FALSE(ModifyKeychainPassword(store, &gone, "new"));
}

TEST(AddKeychainPassword, RefusesASecondItem) {
    MemorySecretStore store;
    EXPECT_TRUE(AddKeychainPassword(store, kService, "alice", "one"));
    // Adding reports the duplicate and keeps the first password; replacing is left to
    // SetKeychainPassword.
    EXPECT_FALSE(AddKeychainPassword(store, kService, "alice", "two"));
    EXPECT_EQ((store.items()[{kService, "alice"}]), "one");
}

// A store that cannot be reached.
class UnreachableStore : public SecretStore {
public:
    // Fails without writing to the password argument, so a string that stays unchanged in the test
    // shows the caller adds nothing of its own.
    int32_t Find(const std::string&, const std::string&, std::string&) override { return kSecretNotAvailable; }
    int32_t Add(const std::string&, const std::string&, const std::string&) override { return kSecretNotAvailable; }
    int32_t Modify(const KeychainItem&, const std::string&) override { return kSecretNotAvailable; }
};

TEST(UnreachableStore, ReportsItsStatusAndStoresNothing) {
    UnreachableStore store;
    std::string password = "untouched";
    // The store's own status comes through and is not turned into "not found", so a caller can
    // tell an unreachable store from a missing item. SetKeychainPassword reports only false.
    EXPECT_EQ(FindKeychainPassword(store, kService, "alice", password), kSecretNotAvailable);
    EXPECT_EQ(password, "untouched");
    EXPECT_FALSE(SetKeychainPassword(store, kService, "alice", "secret"));
}

}  // namespace
