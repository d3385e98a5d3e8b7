/*
 * Checks password encryption from the outside and the handling of the key it depends on. The
 * cipher text is compared with one rebuilt step by step through the openssl tool and with fixed
 * results, then tested for length, alphabet and sensitivity to the key. The key tests cover
 * parsing, file errors, wiping and the search path. Most encryption tests pass the key explicitly;
 * the last test goes through the environment variable, so a scoped setting must be in place before
 * the key is loaded.
 */
#include "jobcode/jobcode-encrypt.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "jobcode-test-key.h"
#include "record/record-encoding.h"

namespace {

// ---- Helpers ------------------------------------------------------------------

// A file in the test's temporary folder holding text; returns its path.
std::string WriteTempFile(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + "/" + name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before another process or reader opens it.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Upper-case hexadecimal of a byte string.
std::string Hex(const std::string& bytes) {
    return PDHexEncode(reinterpret_cast<const unsigned char*>(bytes.data()),
                       static_cast<unsigned long>(bytes.size()));
}

// ---- Against the openssl command line tool ----------------------------------------

bool HaveOpenssl() { return std::system("openssl version >/dev/null 2>&1") == 0; }

// Runs "openssl ARGS -out OUT < IN" on input and returns OUT's bytes.
std::string Openssl(const std::string& args, const std::string& input) {
    // The process id keeps test processes that run at the same time apart. Within one process each
    // call reuses the same two files, so the output is read before returning.
    const std::string stem = "jobcode-openssl-" + std::to_string(getpid());
    const std::string in = WriteTempFile(stem + "-in", input);
    const std::string out = testing::TempDir() + "/" + stem + "-out";
    // Without this, a failed command could leave the previous call's output to be read as its own
    // result.
    std::remove(out.c_str());
    const std::string command = "openssl " + args + " -out '" + out + "' < '" + in + "' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadFile(out);
}

// The password encrypted by openssl alone: key material from the tables,
// key and IV by "openssl dgst -sha256", the padding of p bytes of p - 1, and
// "openssl enc -aes-256-cbc -nopad".
std::string OpensslEncrypt(const std::string& plain, const PDJobKey& key) {
    std::string material(20, '\0');
    // Scatters the bytes: byte i goes to place positions[i]. If positions[0] is 19, the first byte
    // ends up last, in the half that makes the IV.
    for (std::size_t i = 0; i < 20; ++i) material[key.positions[i]] = static_cast<char>(key.bytes[i]);
    // Each half of 10 bytes is hashed on its own. The 32 bytes of SHA-256 are exactly an AES-256
    // key, while the IV takes only the first 16, the size of an AES block.
    const std::string aesKey = Openssl("dgst -sha256 -binary", material.substr(0, 10));
    const std::string iv = Openssl("dgst -sha256 -binary", material.substr(10)).substr(0, 16);

    // The padding is 1 to 16 bytes, not 0: 8 characters get 8 bytes of value 7, and 16 characters
    // get a whole block of value 15. PKCS#7 would use 8 and 16 as the values, so the tool's own
    // padding is turned off with -nopad.
    const std::size_t pad = 16 - plain.size() % 16;
    const std::string padded = plain + std::string(pad, static_cast<char>(pad - 1));
    return Hex(Openssl("enc -aes-256-cbc -nopad -K " + Hex(aesKey) + " -iv " + Hex(iv), padded));
}

TEST(JVEncrypt, EqualsOpensslForTheSameKeyIvAndPaddedText) {
    if (!HaveOpenssl()) GTEST_SKIP() << "the openssl command line tool is not installed; comparison skipped";
    const PDJobKey key = TestKey();
    // The lengths lie on and around the 16-byte block limit. The umlaut takes two bytes in UTF-8,
    // so that password has 19 characters but 20 bytes, and the padding must count bytes.
    const std::string passwords[] = {
        "",
        "glimberu",
        "fifteen chars!!",
        "sixteen chars!!!",
        "seventeen chars!!",
        "p\xC3\xA4sswort mit Umlaut",
        std::string(64, 'x'),
    };
    for (const std::string& password : passwords) {
        EXPECT_EQ(JVEncrypt(password, key), OpensslEncrypt(password, key))
            << "password \"" << password << "\"";
    }
}

// The same comparison, fixed, for hosts without the tool.
TEST(JVEncrypt, GivesTheKnownCipherTextOfTheTestKey) {
    const PDJobKey key = TestKey();
    EXPECT_EQ(JVEncrypt("", key), "2D0C6FCF4E7BC38BB16123C01E6875DF");
    EXPECT_EQ(JVEncrypt("glimberu", key), "ABBB3F5EFFCA71DD3019885E4986F07A");
}

// ---- Shape of the result ----------------------------------------------------------

TEST(JVEncrypt, PadsToWholeBlocksWithAWholeBlockAfterAFullOne) {
    const PDJobKey key = TestKey();
    const struct {
        // Digits are twice the padded length: 15 bytes grow to 16 and give 32 digits, 16 grow to
        // 32 and give 64, 64 grow to 80 and give 160.
        std::size_t length;
        std::size_t digits;
    } cases[] = {{0, 32}, {8, 32}, {15, 32}, {16, 64}, {17, 64}, {64, 160}};
    for (const auto& c : cases) {
        EXPECT_EQ(JVEncrypt(std::string(c.length, 'a'), key).size(), c.digits) << c.length << " characters";
    }
}

TEST(JVEncrypt, WritesOnlyUpperCaseHexDigitsAndRepeatsItself) {
    const PDJobKey key = TestKey();
    const std::string once = JVEncrypt("secret", key);
    EXPECT_EQ(once.find_first_not_of("0123456789ABCDEF"), std::string::npos) << once;
    // Key and IV come from the job key alone, with no random part, so equal input must give equal
    // output.
    EXPECT_EQ(JVEncrypt("secret", key), once);
    EXPECT_NE(JVEncrypt("secreT", key), once);
}

TEST(JVEncrypt, DependsOnEveryByteAndItsPosition) {
    const PDJobKey key = TestKey();
    const std::string reference = JVEncrypt("secret", key);

    PDJobKey otherByte = key;
    otherByte.bytes[19] ^= 1;  // lands in the IV half
    EXPECT_NE(JVEncrypt("secret", otherByte), reference);

    PDJobKey otherPosition = key;
    // Swaps the places of the first two bytes. The test key must have different values there, or
    // the key material and the result would stay the same.
    std::swap(otherPosition.positions[0], otherPosition.positions[1]);
    EXPECT_NE(JVEncrypt("secret", otherPosition), reference);
}

// ---- The key file ------------------------------------------------------------------

TEST(JobKeyFile, ReadsTheTwoTablesAroundCommentsBlanksAndCarriageReturns) {
    const std::string text =
        "# a comment\r\n"
        "\r\n"
        "  bytes = 000102030405060708090a0B0c0D0e0F10111213 \r\n"
        "positions=19, 18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1,0";
    PDJobKey key;
    ASSERT_EQ(PDParseJobKey(text, key), PDJobKeyStatus::Ok);
    for (std::size_t i = 0; i < kPDJobKeySize; ++i) {
        // The hexadecimal digits run from 00 to 13, which is 0 to 19, so each byte equals its
        // index and a lost or shifted byte shows at once.
        EXPECT_EQ(key.bytes[i], i);
        EXPECT_EQ(key.positions[i], 19 - i);
    }
}

TEST(JobKeyFile, RejectsEveryTextThatIsNotExactlyTheTwoTables) {
    const std::string positions = "positions=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19\n";
    const std::string bytes = "bytes=00112233445566778899AABBCCDDEEFF00112233\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no bytes", positions},
        {"no positions", bytes},
        {"19 positions", "positions=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18\n" + bytes},
        {"21 positions", "positions=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,0\n" + bytes},
        {"position 20", "positions=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,20\n" + bytes},
        {"negative position", "positions=-1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19\n" + bytes},
        {"empty position", "positions=0,,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19\n" + bytes},
        {"trailing comma", "positions=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,\n" + bytes},
        {"39 digits", positions + "bytes=00112233445566778899AABBCCDDEEFF0011223\n"},
        {"41 digits", positions + "bytes=00112233445566778899AABBCCDDEEFF001122334\n"},
        {"not hex", positions + "bytes=00112233445566778899AABBCCDDEEFF0011223G\n"},
        {"repeated line", positions + bytes + bytes},
        {"unknown setting", positions + bytes + "iv=00\n"},
        {"line without =", positions + bytes + "positions\n"},
    };
    for (const auto& c : cases) {
        PDJobKey key;
        // A marker for partial writes: the valid bytes line starts with 00, so a parser that
        // stored it before finding a later error would overwrite 0xAB.
        key.bytes[0] = 0xAB;
        EXPECT_EQ(PDParseJobKey(c.text, key), PDJobKeyStatus::Malformed) << c.what;
        EXPECT_EQ(key.bytes[0], 0xAB) << c.what << ": the key must stay untouched";
    }
}

// A loaded key leaves nothing behind in the memory it lived in, however
// the caller lets it go.
TEST(JobKeyFile, AKeyWipesItselfWhenItGoesAway) {
    // The key is built inside an array the test owns, so its bytes can still be inspected after
    // the destructor has run. For the same reason the destructor is called by hand: it ends the
    // key but not the storage.
    alignas(PDJobKey) unsigned char storage[sizeof(PDJobKey)];
    PDJobKey* key = new (storage) PDJobKey;
    ASSERT_EQ(PDReadJobKeyFile(TestKeyPath(), *key), PDJobKeyStatus::Ok);
    const auto nonZero = [&storage] {
        std::size_t count = 0;
        for (unsigned char byte : storage) count += byte != 0;
        return count;
    };
    // Shows that there was something to wipe; otherwise the final check could pass on a key that
    // was zero all along.
    ASSERT_GT(nonZero(), 0u);
    key->~PDJobKey();
    EXPECT_EQ(nonZero(), 0u);
}

TEST(JobKeyFile, TellsAMissingFileFromAMalformedOne) {
    PDJobKey key;
    EXPECT_EQ(PDReadJobKeyFile(testing::TempDir() + "/no-such-key", key), PDJobKeyStatus::Unreadable);
    EXPECT_EQ(PDReadJobKeyFile("", key), PDJobKeyStatus::Unreadable);
    // On POSIX systems a folder can be opened for reading and fails only at the read, so a
    // successful open is not enough to call the file readable.
    EXPECT_EQ(PDReadJobKeyFile(testing::TempDir(), key), PDJobKeyStatus::Unreadable) << "a folder";
    EXPECT_EQ(PDReadJobKeyFile(WriteTempFile("bad-key", "bytes=00\n"), key), PDJobKeyStatus::Malformed);

    // A huge file is no key file, whatever it starts with
    const std::string huge = ReadFile(TestKeyPath()) + "#" + std::string(5000, 'x') + "\n";
    EXPECT_EQ(PDReadJobKeyFile(WriteTempFile("huge-key", huge), key), PDJobKeyStatus::Malformed);
}

TEST(JobKeyFile, IsFoundThroughTheEnvironmentBeforeTheBuildSetting) {
    {
        ScopedEnvironment environment("TAVEL_JOB_KEY_FILE", nullptr);
        const std::string built = PDJobKeyFilePath();
        EXPECT_FALSE(built.empty());
        // An empty variable must count as absent and give the same built-in path, not an empty
        // path.
        ScopedEnvironment empty("TAVEL_JOB_KEY_FILE", "");
        EXPECT_EQ(PDJobKeyFilePath(), built);
    }
    ScopedEnvironment environment("TAVEL_JOB_KEY_FILE", "/some/where/key");
    EXPECT_EQ(PDJobKeyFilePath(), "/some/where/key");
}

TEST(JobKeyFile, WithoutAUsableFileNoPasswordIsEncrypted) {
    {
        ScopedEnvironment environment("TAVEL_JOB_KEY_FILE", TestKeyPath().c_str());
        PDJobKey key;
        EXPECT_EQ(PDLoadJobKey(key), PDJobKeyStatus::Ok);
        EXPECT_EQ(JVEncrypt("secret"), JVEncrypt("secret", TestKey()));
    }
    ScopedEnvironment environment("TAVEL_JOB_KEY_FILE", (testing::TempDir() + "/no-such-key").c_str());
    PDJobKey key;
    EXPECT_EQ(PDLoadJobKey(key), PDJobKeyStatus::Unreadable);
    // A failed key load gives an empty string. It cannot be mistaken for cipher text, as even an
    // empty password encrypts to 32 digits.
    EXPECT_EQ(JVEncrypt("secret"), "");
}

}  // namespace
