// The user's secret store on the desktop's Secret Service (libsecret).
//
// Items carry the schema "com.tavel.vrt4400.JobPassword" with the text
// attributes "service" and "account", in the default collection (the login
// keyring). libsecret wipes the secrets it hands back when they are freed.
#include <libsecret/secret.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/secret-store-private.h"
#include "platform/secret-store.h"

namespace {

// Status for a text that the Secret Service cannot carry (not UTF-8).
constexpr int32_t kSecretBadParameter = -50;

const SecretSchema& JobPasswordSchema() {
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "com.tavel.vrt4400.JobPassword";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return schema;
}

// Whether the user's session has a message bus to reach the Secret Service
// on. Without one the store is unavailable: the program never starts a bus
// of its own (which would start a keyring daemon that nobody can unlock).
bool HasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    struct stat info {};
    return ::stat((std::string(runtime) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

bool IsUtf8(const std::string& text) { return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr); }

// The errors that are the user's answer rather than a missing service.
struct ErrorStatus {
    GQuark (*domain)();
    int code;
    int32_t status;
};
const ErrorStatus kErrorStatuses[] = {
    {g_io_error_quark, G_IO_ERROR_CANCELLED, kSecretUserCanceled},
    {secret_error_get_quark, SECRET_ERROR_IS_LOCKED, kSecretAuthorizationFailed},
};

// The status of a call that set error (freed here), or kSecretOk.
int32_t StatusOf(GError* error) {
    if (!error) return kSecretOk;
    const int32_t status = SecretStatusOfError(error->domain, error->code);
    g_error_free(error);
    return status;
}

// Whether an item of service and account exists and is locked, asked
// without unlocking anything. A lookup whose unlock prompt was dismissed, or
// could not be shown, answers as though there were no item at all.
bool HasLockedItem(const std::string& service, const std::string& account) {
    GError* error = nullptr;
    GList* items = secret_password_search_sync(&JobPasswordSchema(), SECRET_SEARCH_ALL, nullptr, &error, "service",
                                               service.c_str(), "account", account.c_str(), nullptr);
    if (error) {
        g_error_free(error);
        return false;
    }
    bool locked = false;
    for (GList* at = items; at; at = at->next)
        locked = locked || (SECRET_IS_ITEM(at->data) && secret_item_get_locked(SECRET_ITEM(at->data)));
    g_list_free_full(items, g_object_unref);
    return locked;
}

class LibsecretStore : public SecretStore {
public:
    int32_t Find(const std::string& service, const std::string& account, std::string& secret) override {
        if (!IsUtf8(service) || !IsUtf8(account)) return kSecretBadParameter;
        if (!HasSessionBus()) return kSecretNotAvailable;
        GError* error = nullptr;
        gchar* found = secret_password_lookup_sync(&JobPasswordSchema(), nullptr, &error, "service", service.c_str(),
                                                   "account", account.c_str(), nullptr);
        if (const int32_t status = StatusOf(error)) return status;
        if (!found) return HasLockedItem(service, account) ? kSecretAuthorizationFailed : kSecretItemNotFound;
        secret = found;
        secret_password_free(found);
        return kSecretOk;
    }

    int32_t Add(const std::string& service, const std::string& account, const std::string& secret) override {
        std::string existing;
        const int32_t status = Find(service, account, existing);
        if (status == kSecretOk) return kSecretDuplicateItem;
        if (status != kSecretItemNotFound) return status;
        return Store(service, account, secret);
    }

    int32_t Modify(const KeychainItem& item, const std::string& secret) override {
        std::string existing;
        const int32_t status = Find(item.service, item.account, existing);
        if (status != kSecretOk) return status;
        return Store(item.service, item.account, secret);
    }

private:
    // Stores secret under service and account, replacing an item there.
    static int32_t Store(const std::string& service, const std::string& account, const std::string& secret) {
        if (!IsUtf8(secret)) return kSecretBadParameter;
        const std::string label = "corvane VRT 4400 job password (" + service + ", " + account + ")";
        GError* error = nullptr;
        const gboolean stored =
            secret_password_store_sync(&JobPasswordSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                       nullptr, &error, "service", service.c_str(), "account", account.c_str(), nullptr);
        if (const int32_t status = StatusOf(error)) return status;
        return stored ? kSecretOk : kSecretNotAvailable;
    }
};

}  // namespace

int32_t SecretStatusOfError(GQuark domain, int code) {
    for (const ErrorStatus& row : kErrorStatuses)
        if (row.domain() == domain && row.code == code) return row.status;
    return kSecretNotAvailable;
}

SecretStore& UserSecretStore() {
    static LibsecretStore store;
    return store;
}
