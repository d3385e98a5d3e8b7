// The seal's key files.
#include "platform/seal-key-file.h"

#include <fcntl.h>
#include <mbedtls/platform_util.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifndef TAVEL_SEAL_KEY_FILE
#error "TAVEL_SEAL_KEY_FILE must name the default private key file (set by the build)"
#endif
#ifndef TAVEL_SEAL_PUBLIC_KEY_FILE
#error "TAVEL_SEAL_PUBLIC_KEY_FILE must name the default public key file (set by the build)"
#endif

namespace {

// A key file is a comment and one line; anything larger is not one.
constexpr std::size_t kMaxKeyFileSize = 4096;

// The environment variable's value when set and not empty, else fallback.
std::string FromEnvironment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// Reads the whole regular file at path, at most one byte more than a key
// file may have, into text. Never blocks on a FIFO or device.
PDJobKeyStatus ReadKeyText(const std::string& path, std::string& text) {
    const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return PDJobKeyStatus::Unreadable;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return PDJobKeyStatus::Unreadable;
    }

    text.assign(kMaxKeyFileSize + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t count = ::read(fd, &text[size], text.size() - size);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            ::close(fd);
            mbedtls_platform_zeroize(&text[0], text.size());
            return PDJobKeyStatus::Unreadable;
        }
        if (count == 0) break;
        size += static_cast<std::size_t>(count);
    }
    ::close(fd);
    text.resize(size);
    return size > kMaxKeyFileSize ? PDJobKeyStatus::Malformed : PDJobKeyStatus::Ok;
}

// Reads and parses a key file with parse(text, key).
template <class Key, class Parse>
PDJobKeyStatus ReadKeyFile(const std::string& path, Key& key, Parse parse) {
    std::string text;
    PDJobKeyStatus status = ReadKeyText(path, text);
    if (status == PDJobKeyStatus::Ok && !parse(text, key)) status = PDJobKeyStatus::Malformed;
    mbedtls_platform_zeroize(&text[0], text.size());
    return status;
}

// Writes text to a new file at path with mode; the error, or the empty text.
std::string WriteNewFile(const std::string& path, const std::string& text, mode_t mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) return path + ": " + std::strerror(errno);
    // The mode whatever the umask: the public key must be readable by all.
    bool ok = ::fchmod(fd, mode) == 0;
    for (std::size_t written = 0; ok && written < text.size();) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        ok = count > 0;
        if (ok) written += static_cast<std::size_t>(count);
    }
    const int error = errno;
    ok = ::close(fd) == 0 && ok;
    if (ok) return std::string();
    ::unlink(path.c_str());
    return path + ": " + std::strerror(error);
}

}  // namespace

std::string SealPrivateKeyFilePath() { return FromEnvironment("TAVEL_SEAL_KEY_FILE", TAVEL_SEAL_KEY_FILE); }

std::string SealPublicKeyFilePath() {
    return FromEnvironment("TAVEL_SEAL_PUBLIC_KEY_FILE", TAVEL_SEAL_PUBLIC_KEY_FILE);
}

PDJobKeyStatus ReadSealPrivateKeyFile(const std::string& path, PDSealPrivateKey& key) {
    return ReadKeyFile(path, key, [](const std::string& text, PDSealPrivateKey& parsed) {
        return PDParseSealPrivateKey(text, parsed);
    });
}

PDJobKeyStatus ReadSealPublicKeyFile(const std::string& path, PDSealPublicKey& key) {
    return ReadKeyFile(path, key, [](const std::string& text, PDSealPublicKey& parsed) {
        return PDParseSealPublicKey(text, parsed);
    });
}

std::string WriteNewSealKeyPair(const std::string& privatePath, const std::string& publicPath) {
    PDSealPrivateKey privateKey;
    PDSealPublicKey publicKey;
    if (!PDMakeSealKeyPair(privateKey, publicKey)) return "the key pair could not be made";

    std::string privateText = PDSealPrivateKeyText(privateKey);
    std::string error = WriteNewFile(privatePath, privateText, 0600);
    mbedtls_platform_zeroize(&privateText[0], privateText.size());
    if (!error.empty()) return error;
    error = WriteNewFile(publicPath, PDSealPublicKeyText(publicKey), 0644);
    if (!error.empty()) ::unlink(privatePath.c_str());
    return error;
}
