// Sealing short secrets: X25519, HKDF-SHA-256 and AES-256-GCM.
#include "jobcode/jobcode-seal.h"

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/ecdh.h>
#include <mbedtls/ecp.h>
#include <mbedtls/entropy.h>
#include <mbedtls/gcm.h>
#include <mbedtls/hkdf.h>
#include <mbedtls/md.h>
#include <mbedtls/platform_util.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "record/record-encoding.h"

namespace {

// Local constants

constexpr unsigned char kSealFormat = 1;
constexpr std::size_t kAesKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kSealOverhead = 1 + kPDSealKeySize + kTagSize;

// A seal holds a short secret; a longer text is no seal of ours.
constexpr std::size_t kMaxSealBytes = 4096;

// Binds the derived key to this use, so that a shared secret of another
// protocol can never serve as this one's key.
constexpr char kKeyLabel[] = "tavel sealed job secret 1";

constexpr char kPrivateName[] = "private";
constexpr char kPublicName[] = "public";

using KeyBytes = std::array<unsigned char, kPDSealKeySize>;

// Local types

// The cipher library's random generator, seeded from the system's source.
class RandomSource {
public:
    RandomSource() {
        mbedtls_entropy_init(&entropy_);
        mbedtls_ctr_drbg_init(&drbg_);
        static const unsigned char kPersonal[] = "tavel seal";
        ok_ = mbedtls_ctr_drbg_seed(&drbg_, mbedtls_entropy_func, &entropy_, kPersonal, sizeof(kPersonal)) == 0;
    }
    ~RandomSource() {
        mbedtls_ctr_drbg_free(&drbg_);
        mbedtls_entropy_free(&entropy_);
    }
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;

    bool Ok() const { return ok_; }
    static int Generate(void* source, unsigned char* out, std::size_t count) {
        return mbedtls_ctr_drbg_random(&static_cast<RandomSource*>(source)->drbg_, out, count);
    }

private:
    mbedtls_entropy_context entropy_;
    mbedtls_ctr_drbg_context drbg_;
    bool ok_ = false;
};

// The curve, a scalar and a point, freed (the scalar wiped) at the end.
class Curve25519 {
public:
    Curve25519() {
        mbedtls_ecp_group_init(&group_);
        mbedtls_mpi_init(&scalar_);
        mbedtls_ecp_point_init(&point_);
        mbedtls_mpi_init(&shared_);
        ok_ = mbedtls_ecp_group_load(&group_, MBEDTLS_ECP_DP_CURVE25519) == 0;
    }
    ~Curve25519() {
        mbedtls_mpi_free(&shared_);
        mbedtls_ecp_point_free(&point_);
        mbedtls_mpi_free(&scalar_);
        mbedtls_ecp_group_free(&group_);
    }
    Curve25519(const Curve25519&) = delete;
    Curve25519& operator=(const Curve25519&) = delete;

    // A new private key and its public key.
    bool Generate(RandomSource& random, KeyBytes& privateKey, KeyBytes& publicKey) {
        return ok_ &&
               mbedtls_ecdh_gen_public(&group_, &scalar_, &point_, RandomSource::Generate, &random) == 0 &&
               mbedtls_mpi_write_binary_le(&scalar_, privateKey.data(), privateKey.size()) == 0 &&
               WritePoint(publicKey);
    }

    // The public key of privateKey.
    bool PublicOf(RandomSource& random, const KeyBytes& privateKey, KeyBytes& publicKey) {
        return ReadScalar(privateKey) &&
               mbedtls_ecp_mul(&group_, &point_, &scalar_, &group_.G, RandomSource::Generate, &random) == 0 &&
               WritePoint(publicKey);
    }

    // The secret privateKey shares with publicKey; false for a public key of
    // low order, which would give every party the same secret.
    bool Shared(RandomSource& random, const KeyBytes& privateKey, const KeyBytes& publicKey, KeyBytes& secret) {
        if (!ReadScalar(privateKey) ||
            mbedtls_ecp_point_read_binary(&group_, &point_, publicKey.data(), publicKey.size()) != 0 ||
            mbedtls_ecp_check_pubkey(&group_, &point_) != 0 ||
            mbedtls_ecdh_compute_shared(&group_, &shared_, &point_, &scalar_, RandomSource::Generate, &random) != 0 ||
            mbedtls_mpi_write_binary_le(&shared_, secret.data(), secret.size()) != 0) {
            return false;
        }
        return std::any_of(secret.begin(), secret.end(), [](unsigned char b) { return b != 0; });
    }

private:
    bool ReadScalar(const KeyBytes& privateKey) {
        return ok_ && mbedtls_mpi_read_binary_le(&scalar_, privateKey.data(), privateKey.size()) == 0 &&
               mbedtls_ecp_check_privkey(&group_, &scalar_) == 0;
    }
    bool WritePoint(KeyBytes& publicKey) {
        std::size_t written = 0;
        return mbedtls_ecp_point_write_binary(&group_, &point_, MBEDTLS_ECP_PF_UNCOMPRESSED, &written,
                                              publicKey.data(), publicKey.size()) == 0 &&
               written == publicKey.size();
    }

    mbedtls_ecp_group group_;
    mbedtls_mpi scalar_;
    mbedtls_ecp_point point_;
    mbedtls_mpi shared_;
    bool ok_ = false;
};

// Key and nonce of one seal, wiped at the end.
struct CipherKey {
    unsigned char bytes[kAesKeySize + kNonceSize];

    ~CipherKey() { mbedtls_platform_zeroize(bytes, sizeof(bytes)); }
    const unsigned char* Key() const { return bytes; }
    const unsigned char* Nonce() const { return bytes + kAesKeySize; }
};

// Local functions

// The seal's cipher key from the shared secret, bound to both public keys.
bool DeriveKey(const KeyBytes& shared, const KeyBytes& sealPublic, const KeyBytes& recipientPublic,
               CipherKey& key) {
    std::vector<unsigned char> info(kKeyLabel, kKeyLabel + sizeof(kKeyLabel) - 1);
    info.insert(info.end(), sealPublic.begin(), sealPublic.end());
    info.insert(info.end(), recipientPublic.begin(), recipientPublic.end());
    return mbedtls_hkdf(mbedtls_md_info_from_type(MBEDTLS_MD_SHA256), nullptr, 0, shared.data(), shared.size(),
                        info.data(), info.size(), key.bytes, sizeof(key.bytes)) == 0;
}

// AES-256-GCM over count bytes from in to out; the format byte is
// authenticated with them. Encrypts (writing tag) or decrypts (checking tag).
bool RunCipher(bool encrypt, const CipherKey& key, const unsigned char* in, std::size_t count, unsigned char* out,
               unsigned char* tag) {
    mbedtls_gcm_context gcm;
    mbedtls_gcm_init(&gcm);
    bool ok = mbedtls_gcm_setkey(&gcm, MBEDTLS_CIPHER_ID_AES, key.Key(), 8 * kAesKeySize) == 0;
    if (ok && encrypt) {
        ok = mbedtls_gcm_crypt_and_tag(&gcm, MBEDTLS_GCM_ENCRYPT, count, key.Nonce(), kNonceSize, &kSealFormat, 1,
                                       in, out, kTagSize, tag) == 0;
    } else if (ok) {
        ok = mbedtls_gcm_auth_decrypt(&gcm, count, key.Nonce(), kNonceSize, &kSealFormat, 1, tag, kTagSize, in,
                                      out) == 0;
    }
    mbedtls_gcm_free(&gcm);
    return ok;
}

// text without leading and trailing blanks, tabs and carriage returns.
std::string_view Trimmed(std::string_view text) {
    const char* blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The key of the one line "name=<64 hex digits>" of a key text.
bool ParseKeyText(std::string_view text, const char* name, KeyBytes& key) {
    KeyBytes parsed{};
    bool found = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line[0] == '#') continue;

        // One key line, exactly 64 digits
        const std::size_t equals = line.find('=');
        if (found || equals == std::string_view::npos || Trimmed(line.substr(0, equals)) != name) return false;
        const std::string_view digits = Trimmed(line.substr(equals + 1));
        const bool hexadecimal = std::all_of(digits.begin(), digits.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) != 0;
        });
        if (digits.size() != 2 * kPDSealKeySize || !hexadecimal) return false;
        PDHexDecode(std::string(digits), parsed.data(), parsed.size());
        found = true;
    }
    if (found) key = parsed;
    mbedtls_platform_zeroize(parsed.data(), parsed.size());
    return found;
}

// A key text: a comment, then "name=<hex>".
std::string KeyText(const char* comment, const char* name, const KeyBytes& key) {
    return std::string("# ") + comment + "\n" + name + "=" + PDHexEncode(key.data(), key.size()) + "\n";
}

}  // namespace

PDSealPrivateKey::~PDSealPrivateKey() { mbedtls_platform_zeroize(bytes.data(), bytes.size()); }

bool PDMakeSealKeyPair(PDSealPrivateKey& privateKey, PDSealPublicKey& publicKey) {
    RandomSource random;
    Curve25519 curve;
    PDSealPrivateKey madePrivate;
    PDSealPublicKey madePublic;
    if (!random.Ok() || !curve.Generate(random, madePrivate.bytes, madePublic.bytes)) return false;
    privateKey = madePrivate;
    publicKey = madePublic;
    return true;
}

bool PDSealPublicKeyOf(const PDSealPrivateKey& privateKey, PDSealPublicKey& publicKey) {
    RandomSource random;
    Curve25519 curve;
    return random.Ok() && curve.PublicOf(random, privateKey.bytes, publicKey.bytes);
}

std::string PDSeal(std::string_view secret, const PDSealPublicKey& key) {
    // A key pair of the seal's own, and the secret it shares with the recipient
    RandomSource random;
    Curve25519 curve;
    PDSealPrivateKey sealPrivate;
    KeyBytes sealPublic{};
    KeyBytes shared{};
    CipherKey cipherKey;
    bool ok = random.Ok() && curve.Generate(random, sealPrivate.bytes, sealPublic) &&
              curve.Shared(random, sealPrivate.bytes, key.bytes, shared) &&
              DeriveKey(shared, sealPublic, key.bytes, cipherKey);
    mbedtls_platform_zeroize(shared.data(), shared.size());

    // Format byte, the seal's public key, cipher text, tag
    std::vector<unsigned char> seal(kSealOverhead + secret.size());
    seal[0] = kSealFormat;
    std::copy(sealPublic.begin(), sealPublic.end(), seal.begin() + 1);
    unsigned char* cipher = seal.data() + 1 + kPDSealKeySize;
    ok = ok && RunCipher(true, cipherKey, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                         cipher, cipher + secret.size());
    if (!ok) return std::string();
    return PDBase64Encode(seal.data(), static_cast<unsigned long>(seal.size()));
}

bool PDOpenSeal(std::string_view sealed, const PDSealPrivateKey& key, std::string& secret) {
    secret.clear();

    // The whole seal, and no more than a seal may hold
    const std::string text(sealed.substr(0, 2 * kMaxSealBytes));
    const unsigned long size = PDBase64Decode(text, nullptr, kMaxSealBytes + 1);
    if (size < kSealOverhead || size > kMaxSealBytes) return false;
    std::vector<unsigned char> seal(size);
    PDBase64Decode(text, seal.data(), size);
    if (seal[0] != kSealFormat) return false;

    // The shared secret from the seal's public key
    RandomSource random;
    Curve25519 curve;
    KeyBytes sealPublic{};
    KeyBytes recipientPublic{};
    KeyBytes shared{};
    CipherKey cipherKey;
    std::copy(seal.begin() + 1, seal.begin() + 1 + kPDSealKeySize, sealPublic.begin());
    bool ok = random.Ok() && curve.PublicOf(random, key.bytes, recipientPublic) &&
              curve.Shared(random, key.bytes, sealPublic, shared) &&
              DeriveKey(shared, sealPublic, recipientPublic, cipherKey);
    mbedtls_platform_zeroize(shared.data(), shared.size());

    // Decrypt; a tag that does not match leaves nothing behind
    const std::size_t count = size - kSealOverhead;
    std::vector<unsigned char> plain(count);
    unsigned char* cipher = seal.data() + 1 + kPDSealKeySize;
    ok = ok && RunCipher(false, cipherKey, cipher, count, plain.data(), cipher + count);
    if (ok) secret.assign(plain.begin(), plain.end());
    mbedtls_platform_zeroize(plain.data(), plain.size());
    return ok;
}

std::string PDSealPrivateKeyText(const PDSealPrivateKey& key) {
    return KeyText("tavel seal key, private: readable by root and the print system only", kPrivateName,
                   key.bytes);
}

std::string PDSealPublicKeyText(const PDSealPublicKey& key) {
    return KeyText("tavel seal key, public: readable by everyone", kPublicName, key.bytes);
}

bool PDParseSealPrivateKey(std::string_view text, PDSealPrivateKey& key) {
    return ParseKeyText(text, kPrivateName, key.bytes);
}

bool PDParseSealPublicKey(std::string_view text, PDSealPublicKey& key) {
    return ParseKeyText(text, kPublicName, key.bytes);
}
