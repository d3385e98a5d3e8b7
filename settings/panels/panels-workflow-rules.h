// What the workflow page decides without a window: the state of the
// secret-store buttons and the machine's name that a network message goes
// to.
#pragma once

#include <cstdint>

#include <string>

// The bits a secret-store button gets after a notification pass: hidden
// while the "KeyChain" setting is off or enhanced security is on (the
// passwords then stay out of the store); shown and enabled while its
// feature is on (user authentication, account tracking, secure print);
// otherwise shown and disabled.
uint32_t KeychainButtonBits(bool keyChainOn, bool enhancedSecurityOn, bool featureOn);

// hostName up to its first "." (empty stays empty).
std::string ShortHostName(const std::string& hostName);
