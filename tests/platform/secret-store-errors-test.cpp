// The status the Secret Service store gives for each error of a libsecret
// call: the user's refusals apart from a service that cannot be reached.
#include <gtest/gtest.h>

#include <gio/gio.h>
#include <libsecret/secret.h>

#include "platform/secret-store-private.h"
#include "platform/secret-store.h"

namespace {

// Only a cancelled call and a locked collection count as the user's refusal; the other errors
// listed all become kSecretNotAvailable.
TEST(SecretStatusOfError, RefusalsAreTheUsersAnswerEverythingElseNoService) {
    struct Case {
        const char* meaning;
        GQuark domain;
        int code;
        int32_t status;
    };
    // The domains are quarks obtained through function calls, so the table is filled at run time.
    // Error codes are numbered separately within each domain, so a code means nothing alone: the
    // last two rows pair a refusal's code with a foreign domain and must not be taken for a
    // refusal.
    const Case cases[] = {
        {"an unlock prompt or call cancelled", G_IO_ERROR, G_IO_ERROR_CANCELLED, kSecretUserCanceled},
        {"a collection that stays locked", SECRET_ERROR, SECRET_ERROR_IS_LOCKED, kSecretAuthorizationFailed},
        {"no daemon owns the service's name", G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN, kSecretNotAvailable},
        {"the bus cannot be reached", G_IO_ERROR, G_IO_ERROR_NOT_FOUND, kSecretNotAvailable},
        {"a call that timed out", G_IO_ERROR, G_IO_ERROR_TIMED_OUT, kSecretNotAvailable},
        {"a broken answer of the service", SECRET_ERROR, SECRET_ERROR_PROTOCOL, kSecretNotAvailable},
        {"no such collection", SECRET_ERROR, SECRET_ERROR_NO_SUCH_OBJECT, kSecretNotAvailable},
        {"the cancel code of another domain", G_DBUS_ERROR, G_IO_ERROR_CANCELLED, kSecretNotAvailable},
        {"the locked code of another domain", G_IO_ERROR, SECRET_ERROR_IS_LOCKED, kSecretNotAvailable},
    };
    for (const Case& c : cases) EXPECT_EQ(SecretStatusOfError(c.domain, c.code), c.status) << c.meaning;
}

}  // namespace
