// The user's secret store against a real Secret Service: gnome-keyring on
// a D-Bus session of the test's own (tests/support/run-with-keyring.sh).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <libsecret/secret.h>

#include "platform/secret-store.h"

namespace {

const std::string kService = "corvaneVRT4400_Authentication";

// What another client of the Secret Service reads for service and account.
std::string LookUpWithSecretTool(const std::string& service, const std::string& account) {
    const std::string command = "secret-tool lookup service '" + service + "' account '" + account + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return "";
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
    return out;
}

// Locks the default collection, as the desktop does when the session is
// locked; true when it is locked afterwards. Nothing can unlock it again
// here: the keyring's daemon has no display to prompt on.
bool LockDefaultCollection() {
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!service) {
        g_clear_error(&error);
        return false;
    }
    SecretCollection* collection =
        secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    bool locked = false;
    if (collection) {
        GList* objects = g_list_append(nullptr, collection);
        locked = secret_service_lock_sync(service, objects, nullptr, nullptr, &error) == 1 &&
                 secret_collection_get_locked(collection);
        g_list_free(objects);
        g_object_unref(collection);
    }
    g_clear_error(&error);
    g_object_unref(service);
    return locked;
}

// Whether any file below folder holds text.
bool AnyFileHolds(const std::filesystem::path& folder, const std::string& text) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (content.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(SecretServiceStore, AddsFindsAndModifiesItems) {
    SecretStore& store = UserSecretStore();
    std::string secret = "untouched";
    EXPECT_EQ(store.Find(kService, "alice", secret), kSecretItemNotFound);
    EXPECT_EQ(secret, "untouched");

    ASSERT_EQ(store.Add(kService, "alice", "first"), kSecretOk);
    EXPECT_EQ(store.Find(kService, "alice", secret), kSecretOk);
    EXPECT_EQ(secret, "first");
    EXPECT_EQ(store.Add(kService, "alice", "again"), kSecretDuplicateItem);

    ASSERT_EQ(store.Modify({kService, "alice"}, "second"), kSecretOk);
    EXPECT_EQ(store.Find(kService, "alice", secret), kSecretOk);
    EXPECT_EQ(secret, "second");
    EXPECT_EQ(store.Modify({kService, "nobody"}, "x"), kSecretItemNotFound);
}

TEST(SecretServiceStore, KeepsNonAsciiTextsAndSeparatesServicesAndAccounts) {
    SecretStore& store = UserSecretStore();
    const std::string account = "J\xC3\xBCrgen \xE5\xB1\xB1\xE7\x94\xB0";
    const std::string password = "p\xC3\xA4ss\xE2\x82\xAC";
    ASSERT_EQ(store.Add(kService, account, password), kSecretOk);
    ASSERT_EQ(store.Add("corvaneVRT4400_WaitMode", account, "other"), kSecretOk);
    std::string secret;
    EXPECT_EQ(store.Find(kService, account, secret), kSecretOk);
    EXPECT_EQ(secret, password);
    EXPECT_EQ(store.Find(kService, "Jurgen", secret), kSecretItemNotFound);
    EXPECT_EQ(LookUpWithSecretTool(kService, account), password) << "other clients see the same item";
}

TEST(SecretServiceStore, NoPasswordLandsInAClearTextFile) {
    const std::string password = "clear-text-canary-4711";
    ASSERT_EQ(UserSecretStore().Add(kService, "canary", password), kSecretOk);
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(AnyFileHolds(home, password));
}

TEST(SecretServiceStore, RefusesTextsThatAreNoUtf8) {
    std::string secret;
    EXPECT_EQ(UserSecretStore().Find(kService, "bad\xFF", secret), -50);
    EXPECT_EQ(UserSecretStore().Add(kService, "fine", "bad\xFF"), -50);
}

TEST(SecretServiceStore, WithoutASessionBusNothingIsReachable) {
    const std::string address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string runtimeDir = runtime ? runtime : "";
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::unsetenv("XDG_RUNTIME_DIR");
    std::string secret;
    const int32_t status = UserSecretStore().Find(kService, "alice", secret);
    const int32_t added = UserSecretStore().Add(kService, "nobus", "x");
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    if (!runtimeDir.empty()) ::setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
    EXPECT_EQ(status, kSecretNotAvailable);
    EXPECT_EQ(added, kSecretNotAvailable);
    EXPECT_EQ(UserSecretStore().Find(kService, "nobus", secret), kSecretItemNotFound);
}

// A locked collection whose unlock the user does not grant: the keyring's
// prompt cannot open here, as when the user dismisses it. The item that is
// there is refused, not reported missing, so the caller does not offer to
// add it again. Last in the file: the collection stays locked for the
// daemon's life.
TEST(SecretServiceStore, ALockedCollectionRefusesAccessInsteadOfFindingNothing) {
    SecretStore& store = UserSecretStore();
    ASSERT_EQ(store.Add(kService, "locked", "kept"), kSecretOk);
    ASSERT_TRUE(LockDefaultCollection());

    std::string secret = "untouched";
    EXPECT_EQ(store.Find(kService, "locked", secret), kSecretAuthorizationFailed);
    EXPECT_EQ(secret, "untouched");
    EXPECT_EQ(store.Find(kService, "absent", secret), kSecretItemNotFound) << "nothing there is still nothing";
    EXPECT_EQ(store.Modify({kService, "locked"}, "changed"), kSecretAuthorizationFailed);
    EXPECT_EQ(store.Add(kService, "absent", "new"), kSecretAuthorizationFailed) << "a locked collection takes no item";
}

}  // namespace
