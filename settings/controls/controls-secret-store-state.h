// What the secret-store button beside a password field shows and does in
// each of its states, without a window.
//
// States: 0 no usable user name, 1 the typed password can be added, 2 a
// user name but no valid password (a lookup is offered), 3 access refused
// or nothing found, 4 found, 5 storing failed, 6 stored.
#pragma once

#include <string>

#include "platform/secret-store.h"

// The picture and whether the button can be pressed; picture null: the
// button's base picture.
struct KeyChainLook {
    const char* picture;
    bool enabled;
};
KeyChainLook KeyChainLookOf(int state);

// Entering a state: for state 1 the store is asked for service and account;
// a refusal leads to state 3, and a stored password equal to typed means
// there is nothing to add (the look stays as it was).
struct KeyChainEntry {
    int state;
    bool alreadyStored;
};
KeyChainEntry EnterKeyChainState(int requested, SecretStore& store, const std::string& service,
                                 const std::string& account, const std::string& typed);
