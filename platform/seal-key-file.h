// The key files of the job passwords' seal (jobcode/jobcode-seal.h): the
// private key, which only the filter reads (readable by root and the print
// system's group), and the public key, which the print-dialog side and
// tavelcore read (readable by everyone). Their places are build settings
// that environment variables override.
#pragma once

#include <string>

#include "jobcode/jobcode-encrypt.h"
#include "jobcode/jobcode-seal.h"

// The private key file: TAVEL_SEAL_KEY_FILE when set and not empty, else
// the place chosen at build time.
std::string SealPrivateKeyFilePath();

// The public key file: TAVEL_SEAL_PUBLIC_KEY_FILE when set and not empty,
// else the place chosen at build time.
std::string SealPublicKeyFilePath();

// Reads the key file at path into key. Returns Ok; Unreadable for a file that
// cannot be opened or read or is not a regular file; Malformed for a text
// that is not a key of the kind (or too large to be one). key is unchanged
// unless the result is Ok. (The statuses are those of the job key file, and
// so is the phrase PDJobKeyStatusText gives for them.)
PDJobKeyStatus ReadSealPrivateKeyFile(const std::string& path, PDSealPrivateKey& key);
PDJobKeyStatus ReadSealPublicKeyFile(const std::string& path, PDSealPublicKey& key);

// Makes a new key pair and writes it: the private key to privatePath with
// mode 0600, the public key to publicPath with mode 0644. Neither file may
// exist yet, so no key is ever replaced by mistake. Returns the empty text,
// or what went wrong; a private key written before a failure is removed.
std::string WriteNewSealKeyPair(const std::string& privatePath, const std::string& publicPath);
