// What the Secret Service store decides without a service, for its tests.
#pragma once

#include <glib.h>

#include <cstdint>

// The store's status (SecretStatus) for an error of a libsecret call, given
// by its domain and code: a cancelled call or unlock prompt is
// kSecretUserCanceled, a collection that is locked is
// kSecretAuthorizationFailed, and every other error (no daemon, no bus, a
// broken answer) kSecretNotAvailable.
int32_t SecretStatusOfError(GQuark domain, int code);
