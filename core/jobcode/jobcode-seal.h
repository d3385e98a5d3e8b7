// Sealing a short secret to the holder of a private key, so that it can
// travel where anyone may read it (a job's options are the arguments of
// every filter and backend the print system starts).
//
// A seal is made with a fresh key pair of its own: an X25519 key agreement
// between that pair and the recipient's public key gives a shared secret,
// HKDF with SHA-256 turns it into an AES-256-GCM key and nonce, and the
// secret is encrypted and authenticated with them. Only the private key's
// holder can open a seal, and any change to one makes it fail to open.
//
// Seal form (then base64): format byte 1, the seal's own 32-byte public key,
// the cipher text (as long as the secret), the 16-byte tag.
//
// Key texts, one per file (blank lines and lines starting with "#" are
// ignored):
//
//   private=<64 hexadecimal digits>   the recipient's X25519 private key
//   public=<64 hexadecimal digits>    its public key
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Bytes of an X25519 key, private or public.
constexpr std::size_t kPDSealKeySize = 32;

// A recipient's public key.
struct PDSealPublicKey {
    std::array<unsigned char, kPDSealKeySize> bytes{};
};

// A recipient's private key; it wipes itself when it goes away.
struct PDSealPrivateKey {
    std::array<unsigned char, kPDSealKeySize> bytes{};

    PDSealPrivateKey() = default;
    PDSealPrivateKey(const PDSealPrivateKey&) = default;
    PDSealPrivateKey& operator=(const PDSealPrivateKey&) = default;
    ~PDSealPrivateKey();
};

// Makes a new key pair from the system's random source. Returns false (both
// keys unchanged) when the cipher library fails.
bool PDMakeSealKeyPair(PDSealPrivateKey& privateKey, PDSealPublicKey& publicKey);

// The public key of privateKey into publicKey; false for a key that is not a
// valid X25519 private key.
bool PDSealPublicKeyOf(const PDSealPrivateKey& privateKey, PDSealPublicKey& publicKey);

// The base64 text of a new seal of secret to key; every call gives another
// text. Empty when the cipher library fails or the key is not a valid public key.
std::string PDSeal(std::string_view secret, const PDSealPublicKey& key);

// Opens the seal text sealed with key into secret. Returns false (secret
// emptied) for a text that is not a whole seal, one made for another key, or
// one changed in any byte.
bool PDOpenSeal(std::string_view sealed, const PDSealPrivateKey& key, std::string& secret);

// The key texts of the two keys (a comment line, then the key line).
std::string PDSealPrivateKeyText(const PDSealPrivateKey& key);
std::string PDSealPublicKeyText(const PDSealPublicKey& key);

// Parses a key text; false (key unchanged) unless the text holds exactly one
// key line of the kind, with exactly 64 hexadecimal digits, and nothing else
// but comments and blank lines.
bool PDParseSealPrivateKey(std::string_view text, PDSealPrivateKey& key);
bool PDParseSealPublicKey(std::string_view text, PDSealPublicKey& key);
