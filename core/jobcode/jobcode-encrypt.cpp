// Job-password encryption and the key file it takes its key from.
#include "jobcode/jobcode-encrypt.h"

#include <mbedtls/aes.h>
#include <mbedtls/platform_util.h>
#include <mbedtls/sha256.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "record/record-encoding.h"

#ifndef TAVEL_JOB_KEY_FILE
#error "TAVEL_JOB_KEY_FILE must name the default key file (set by the build)"
#endif

namespace {

// Local constants

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kDigestSize = 32;
constexpr std::size_t kHalfMaterial = kPDJobKeySize / 2;

// A key file is two short lines and some comments; anything larger is not one.
constexpr std::size_t kMaxKeyFileSize = 4096;

// ---- Key-file text ----------------------------------------------------------

// text without leading and trailing blanks, tabs and carriage returns.
std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return std::string();
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Value of one decimal digit, or -1.
int DecimalDigit(char c) { return (c >= '0' && c <= '9') ? c - '0' : -1; }

// Value of one hexadecimal digit (either case), or -1.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Parses "p0,p1,...,p19", each a decimal number 0 to 19.
bool ParsePositions(const std::string& value, std::array<uint32_t, kPDJobKeySize>& positions) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (start <= value.size()) {
        std::size_t end = value.find(',', start);
        if (end == std::string::npos) end = value.size();
        const std::string item = Trimmed(value.substr(start, end - start));

        // One or two digits, below the table size
        if (item.empty() || item.size() > 2 || count == kPDJobKeySize) return false;
        uint32_t number = 0;
        for (char c : item) {
            const int digit = DecimalDigit(c);
            if (digit < 0) return false;
            number = number * 10 + static_cast<uint32_t>(digit);
        }
        if (number >= kPDJobKeySize) return false;
        positions[count++] = number;
        start = end + 1;
    }
    return count == kPDJobKeySize;
}

// Parses exactly 40 hexadecimal digits into 20 bytes.
bool ParseBytes(const std::string& value, std::array<unsigned char, kPDJobKeySize>& bytes) {
    if (value.size() != 2 * kPDJobKeySize) return false;
    for (std::size_t i = 0; i < kPDJobKeySize; ++i) {
        const int high = HexDigit(value[2 * i]);
        const int low = HexDigit(value[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return true;
}

// ---- Cipher -------------------------------------------------------------------

// The 20 bytes of key material: byte i of the table at its position.
std::array<unsigned char, kPDJobKeySize> KeyMaterial(const PDJobKey& key) {
    std::array<unsigned char, kPDJobKeySize> material{};
    for (std::size_t i = 0; i < kPDJobKeySize; ++i) {
        if (key.positions[i] < kPDJobKeySize) material[key.positions[i]] = key.bytes[i];
    }
    return material;
}

// SHA-256 of count bytes at data into digest; false when the library fails.
bool Sha256(const unsigned char* data, std::size_t count, unsigned char (&digest)[kDigestSize]) {
    mbedtls_sha256_context context;
    mbedtls_sha256_init(&context);
    const bool ok = mbedtls_sha256_starts_ret(&context, 0) == 0 &&
                    mbedtls_sha256_update_ret(&context, data, count) == 0 &&
                    mbedtls_sha256_finish_ret(&context, digest) == 0;
    mbedtls_sha256_free(&context);
    return ok;
}

// The plain text followed by p bytes of value p - 1, p = 16 - (n mod 16).
std::vector<unsigned char> Padded(const std::string& plain) {
    const std::size_t pad = kBlockSize - plain.size() % kBlockSize;
    std::vector<unsigned char> padded(plain.size() + pad, static_cast<unsigned char>(pad - 1));
    std::copy(plain.begin(), plain.end(), padded.begin());
    return padded;
}

// CBC encryption of text (whole blocks) under the 256-bit key and iv.
bool EncryptCbc(const std::vector<unsigned char>& text, const unsigned char (&key)[kDigestSize],
                const unsigned char* iv, std::vector<unsigned char>& cipher) {
    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    bool ok = mbedtls_aes_setkey_enc(&aes, key, 8 * kDigestSize) == 0;

    // Each block is XORed into the chain, which is encrypted into the next
    // cipher block and then becomes that block
    unsigned char chain[kBlockSize];
    std::copy(iv, iv + kBlockSize, chain);
    cipher.assign(text.size(), 0);
    for (std::size_t offset = 0; ok && offset < text.size(); offset += kBlockSize) {
        for (std::size_t i = 0; i < kBlockSize; ++i) chain[i] ^= text[offset + i];
        ok = mbedtls_aes_crypt_ecb(&aes, MBEDTLS_AES_ENCRYPT, chain, &cipher[offset]) == 0;
        std::copy(&cipher[offset], &cipher[offset] + kBlockSize, chain);
    }
    mbedtls_aes_free(&aes);
    return ok;
}

}  // namespace

// ---- Key file -----------------------------------------------------------------

std::string PDJobKeyFilePath() {
    const char* fromEnvironment = std::getenv("TAVEL_JOB_KEY_FILE");
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return TAVEL_JOB_KEY_FILE;
}

PDJobKeyStatus PDParseJobKey(const std::string& text, PDJobKey& key) {
    PDJobKey parsed;
    bool havePositions = false;
    bool haveBytes = false;

    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trimmed(text.substr(start, end - start));
        start = end + 1;

        // Comments and blank lines
        if (line.empty() || line[0] == '#') continue;

        // One of the two settings, each once
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) return PDJobKeyStatus::Malformed;
        const std::string name = Trimmed(line.substr(0, equals));
        const std::string value = Trimmed(line.substr(equals + 1));
        if (name == "positions" && !havePositions && ParsePositions(value, parsed.positions)) {
            havePositions = true;
        } else if (name == "bytes" && !haveBytes && ParseBytes(value, parsed.bytes)) {
            haveBytes = true;
        } else {
            return PDJobKeyStatus::Malformed;
        }
    }
    if (!havePositions || !haveBytes) return PDJobKeyStatus::Malformed;
    key = parsed;
    PDClearJobKey(parsed);
    return PDJobKeyStatus::Ok;
}

PDJobKeyStatus PDReadJobKeyFile(const std::string& path, PDJobKey& key) {
    // At most one byte more than a key file may have. Plain stdio without
    // a buffer of its own: a file stream would set up the library's locale
    // machinery for one read, the largest part of the filter's memory that
    // is its own, and keep a copy of the key in its buffer.
    std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rbe");
    if (file == nullptr) return PDJobKeyStatus::Unreadable;
    std::setvbuf(file, nullptr, _IONBF, 0);
    std::string text(kMaxKeyFileSize + 1, '\0');
    text.resize(std::fread(&text[0], 1, text.size(), file));
    const bool readFailed = std::ferror(file) != 0;
    std::fclose(file);
    if (readFailed) {
        mbedtls_platform_zeroize(&text[0], text.size());
        return PDJobKeyStatus::Unreadable;
    }

    const PDJobKeyStatus status =
        text.size() > kMaxKeyFileSize ? PDJobKeyStatus::Malformed : PDParseJobKey(text, key);
    mbedtls_platform_zeroize(&text[0], text.size());
    return status;
}

PDJobKeyStatus PDLoadJobKey(PDJobKey& key) { return PDReadJobKeyFile(PDJobKeyFilePath(), key); }

void PDClearJobKey(PDJobKey& key) { mbedtls_platform_zeroize(&key, sizeof(key)); }

PDJobKey::~PDJobKey() { PDClearJobKey(*this); }

const char* PDJobKeyStatusText(PDJobKeyStatus status) {
    switch (status) {
        case PDJobKeyStatus::Ok:
            return "is usable";
        case PDJobKeyStatus::Unreadable:
            return "cannot be read";
        case PDJobKeyStatus::Malformed:
            return "is malformed";
    }
    return "is unusable";
}

// ---- Encryption ------------------------------------------------------------------

std::string JVEncrypt(const std::string& plain, const PDJobKey& key) {
    // Key = SHA-256 of the first half of the material, IV = the first 16
    // bytes of SHA-256 of the second half
    std::array<unsigned char, kPDJobKeySize> material = KeyMaterial(key);
    unsigned char aesKey[kDigestSize];
    unsigned char ivDigest[kDigestSize];
    bool ok = Sha256(material.data(), kHalfMaterial, aesKey) &&
              Sha256(material.data() + kHalfMaterial, kHalfMaterial, ivDigest);

    // Pad and encrypt block by block
    std::vector<unsigned char> padded = Padded(plain);
    std::vector<unsigned char> cipher;
    ok = ok && EncryptCbc(padded, aesKey, ivDigest, cipher);

    // Nothing of the key or the password stays behind in memory
    mbedtls_platform_zeroize(material.data(), material.size());
    mbedtls_platform_zeroize(aesKey, sizeof(aesKey));
    mbedtls_platform_zeroize(ivDigest, sizeof(ivDigest));
    mbedtls_platform_zeroize(padded.data(), padded.size());
    if (!ok) return std::string();
    return PDHexEncode(cipher.data(), static_cast<unsigned long>(cipher.size()));
}

std::string JVEncrypt(const std::string& plain) {
    PDJobKey key;
    if (PDLoadJobKey(key) != PDJobKeyStatus::Ok) return std::string();
    std::string result = JVEncrypt(plain, key);
    PDClearJobKey(key);
    return result;
}
