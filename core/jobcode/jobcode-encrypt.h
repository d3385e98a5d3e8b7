// Encryption of the job passwords that travel in the PJL job header.
//
// The printer's controller decrypts what JVEncrypt writes, so the key is a
// secret shared with it. The key never lives in the code: it is read at run
// time from a key file, whose location is a build setting that the
// environment variable TAVEL_JOB_KEY_FILE overrides. The file holds two
// lines (blank lines and lines starting with "#" are ignored):
//
//   positions=p0,p1,...,p19    twenty decimal numbers, each 0 to 19
//   bytes=<40 hexadecimal digits>
//
// Without a usable key file there is no key: callers leave the passwords out
// and say so; no stand-in key is ever made up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Number of entries of each key table.
constexpr std::size_t kPDJobKeySize = 20;

// The two key tables: byte i of `bytes` goes to position positions[i] of the
// key material. Every key, copies included, wipes itself when it goes away,
// so no caller can leave a loaded key behind in memory.
struct PDJobKey {
    std::array<uint32_t, kPDJobKeySize> positions{};
    std::array<unsigned char, kPDJobKeySize> bytes{};

    ~PDJobKey();
};

// Outcome of reading a key file.
enum class PDJobKeyStatus {
    Ok,          // the key was read
    Unreadable,  // the file is missing or cannot be read
    Malformed,   // the file is not in the key-file form
};

// The key file's location: the environment variable TAVEL_JOB_KEY_FILE when
// it is set and not empty, else the location chosen when the core was built.
std::string PDJobKeyFilePath();

// Parses the text of a key file into key. Returns Ok, or Malformed (key
// unchanged) when a line is missing, repeated or unknown, when there are not
// exactly 20 positions each 0 to 19, or not exactly 40 hexadecimal digits.
PDJobKeyStatus PDParseJobKey(const std::string& text, PDJobKey& key);

// Reads and parses the key file at path into key. Returns Ok, Unreadable for
// a file that cannot be opened or read, or Malformed (also for a file too
// large to be a key file); key is unchanged unless the result is Ok.
PDJobKeyStatus PDReadJobKeyFile(const std::string& path, PDJobKey& key);

// Reads the key file at PDJobKeyFilePath(); result as PDReadJobKeyFile.
PDJobKeyStatus PDLoadJobKey(PDJobKey& key);

// Overwrites key with zero bytes in a way the compiler keeps, for callers
// that are done with a key they loaded.
void PDClearJobKey(PDJobKey& key);

// A short English phrase for status ("cannot be read", "is malformed", ...),
// for messages such as "job key file /etc/x is malformed".
const char* PDJobKeyStatusText(PDJobKeyStatus status);

// Encrypts the password plain under key as the controller expects: AES-256
// in CBC mode with key and initialisation vector derived by SHA-256 from the
// key material, the text padded to whole blocks with p bytes of value p - 1.
// Returns 2 upper-case hexadecimal digits per cipher byte (32 for an empty
// password), or the empty text only if the cipher library fails.
std::string JVEncrypt(const std::string& plain, const PDJobKey& key);

// Encrypts plain with the key of the key file (PDLoadJobKey). Returns the
// text of the form above, or the empty text when there is no usable key.
std::string JVEncrypt(const std::string& plain);
