// Seals of short secrets, and of the job passwords, to the filter's key.
#include "jobcode/jobcode-seal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jobcode/jobcode-passwords.h"
#include "record-support.h"
#include "record/record-encoding.h"
#include "record/record-ticket.h"

namespace {

// ---- Helpers ------------------------------------------------------------------

struct KeyPair {
    PDSealPrivateKey privateKey;
    PDSealPublicKey publicKey;
};

// EXPECT stands here because gtest's ASSERT macros leave the function with a bare return, which
// does not compile where a value is returned. If making the keys fails, the test is marked as
// failed but still runs on with the pair.
KeyPair MadeKeyPair() {
    KeyPair pair;
    EXPECT_TRUE(PDMakeSealKeyPair(pair.privateKey, pair.publicKey));
    return pair;
}

// The bytes of a seal text, and the text of seal bytes.
std::vector<unsigned char> SealBytes(const std::string& text) {
    // Decodes twice: the first call has no buffer and its result becomes the size of the vector,
    // the second call fills it. The round brackets matter, as they choose the constructor that
    // takes a count. With no buffer to measure, 1 << 16 is passed as the size.
    std::vector<unsigned char> bytes(PDBase64Decode(text, nullptr, 1 << 16));
    PDBase64Decode(text, bytes.data(), static_cast<unsigned long>(bytes.size()));
    return bytes;
}
std::string SealText(const std::vector<unsigned char>& bytes) {
    return PDBase64Encode(bytes.data(), static_cast<unsigned long>(bytes.size()));
}

// A record whose three job passwords differ from the factory word.
PDCoreData RecordWithPasswords() {
    PDCoreData record = MetricDefaults();
    record.WaitModePassword.Set("2468");
    // 64 characters fill this field up to its terminator, and the eight of the account password do
    // the same for a field of nine bytes, so the record covers the longest texts as well as a
    // shorter one.
    record.UserAuthentificationPassword.Set(std::string(64, 'u').c_str());
    record.AccountTrackPassword.Set("acct9753");
    return record;
}

// ---- Sealing and opening --------------------------------------------------------

TEST(Seal, OpensToTheSecretWithItsKeyForEverySize) {
    const KeyPair keys = MadeKeyPair();
    // The explicit length 7 keeps the zero byte and the "pw" behind it, which a plain literal
    // would lose. 83 is the size of the three password fields together, 65 + 9 + 9. The 4000
    // characters show that sealing is not tied to that size.
    for (const std::string& secret :
         {std::string(), std::string("x"), std::string("2468\0pw", 7), std::string(83, 's'), std::string(4000, 'l')}) {
        const std::string sealed = PDSeal(secret, keys.publicKey);
        ASSERT_FALSE(sealed.empty()) << secret.size();
        // Starting from other text makes the empty secret a real case: a call that returned true
        // without writing the result would leave "left over" and fail the comparison.
        std::string opened = "left over";
        EXPECT_TRUE(PDOpenSeal(sealed, keys.privateKey, opened)) << secret.size();
        EXPECT_EQ(opened, secret);
    }
}

TEST(Seal, EverySealOfTheSameSecretDiffersAndHidesIt) {
    const KeyPair keys = MadeKeyPair();
    const std::string first = PDSeal("secret-2468", keys.publicKey);
    const std::string second = PDSeal("secret-2468", keys.publicKey);
    EXPECT_NE(first, second);
    for (const std::string& sealed : {first, second}) {
        const std::vector<unsigned char> bytes = SealBytes(sealed);
        // Searches the decoded bytes, since base64 would hide a readable secret from the search.
        // Building the string from two iterators keeps zero bytes, so the search does not end at
        // the first one.
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("secret"), std::string::npos);
        // Format byte, the seal's own public key, cipher text and tag. The cipher text is as long
        // as the secret, 11 bytes for "secret-2468", which gives 60 bytes.
        EXPECT_EQ(bytes.size(), 1u + 32u + 11u + 16u);
    }
}

TEST(Seal, AnotherKeyCannotOpenIt) {
    const KeyPair keys = MadeKeyPair();
    const KeyPair other = MadeKeyPair();
    const std::string sealed = PDSeal("2468", keys.publicKey);
    std::string opened = "left over";
    EXPECT_FALSE(PDOpenSeal(sealed, other.privateKey, opened));
    // A failed opening must also empty the result, so a caller that overlooks the return value
    // does not go on with old text.
    EXPECT_EQ(opened, "");
}

TEST(Seal, AChangeToAnyByteMakesItFailToOpen) {
    const KeyPair keys = MadeKeyPair();
    const std::vector<unsigned char> bytes = SealBytes(PDSeal("2468-and-more", keys.publicKey));
    // The positions in the table below rest on this size. With a secret of 13 bytes the cipher
    // text takes bytes 33 to 45 and the tag bytes 46 to 61, 62 in total; another secret length
    // would move them.
    ASSERT_EQ(bytes.size(), 1u + 32u + 13u + 16u);
    const struct {
        const char* what;
        std::size_t at;
    } cases[] = {
        {"the format byte", 0},         {"the seal's public key", 1},  {"its last byte", 32},
        {"the cipher text", 33},        {"the last cipher byte", 45},  {"the tag", 46},
        {"the tag's last byte", 61},
    };
    for (const auto& c : cases) {
        std::vector<unsigned char> changed = bytes;
        // XOR with 1 flips one bit, so the byte differs from the original whatever its random
        // value was. Writing a fixed value could by chance leave it unchanged.
        changed[c.at] ^= 0x01;
        std::string opened;
        EXPECT_FALSE(PDOpenSeal(SealText(changed), keys.privateKey, opened)) << c.what;
        EXPECT_EQ(opened, "") << c.what;
    }
}

TEST(Seal, TextsThatAreNoWholeSealDoNotOpen) {
    const KeyPair keys = MadeKeyPair();
    const std::string sealed = PDSeal("2468", keys.publicKey);
    const std::vector<unsigned char> bytes = SealBytes(sealed);
    const struct {
        const char* what;
        // A std::string, not a pointer, because most of these texts are built from a fresh seal
        // and must outlive the expression that makes them.
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not base64", std::string(sealed.size(), '*')},
        {"one byte short", SealText(std::vector<unsigned char>(bytes.begin(), bytes.end() - 1))},
        {"only the format byte and key", SealText(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 33))},
        {"one byte more", SealText([&] { auto longer = bytes; longer.push_back(0); return longer; }())},
        {"a key of zeros (low order)", [&] {
             // Works on a copy, because the table's other entries are built from the same bytes.
             // Positions 1 to 32 are the seal's public key; the format byte, cipher text and tag
             // stay as they were.
             auto zeros = bytes;
             std::fill(zeros.begin() + 1, zeros.begin() + 33, 0);
             return SealText(zeros);
         }()},
        {"far too long", std::string(1 << 16, 'A')},
    };
    for (const auto& c : cases) {
        std::string opened = "left over";
        EXPECT_FALSE(PDOpenSeal(c.text, keys.privateKey, opened)) << c.what;
        EXPECT_EQ(opened, "") << c.what;
    }
}

// ---- Key texts ----------------------------------------------------------------------

TEST(SealKeyText, BothKeysComeBackFromTheirTextsAndThePublicKeyFromThePrivate) {
    const KeyPair keys = MadeKeyPair();
    PDSealPrivateKey privateKey;
    PDSealPublicKey publicKey;
    ASSERT_TRUE(PDParseSealPrivateKey(PDSealPrivateKeyText(keys.privateKey), privateKey));
    ASSERT_TRUE(PDParseSealPublicKey(PDSealPublicKeyText(keys.publicKey), publicKey));
    EXPECT_EQ(privateKey.bytes, keys.privateKey.bytes);
    EXPECT_EQ(publicKey.bytes, keys.publicKey.bytes);

    // A private key alone is enough to get its public key back, so the two stored texts can be
    // checked against one another.
    PDSealPublicKey derived;
    ASSERT_TRUE(PDSealPublicKeyOf(keys.privateKey, derived));
    EXPECT_EQ(derived.bytes, keys.publicKey.bytes);
}

TEST(SealKeyText, RejectsEveryTextThatIsNotExactlyOneKeyLine) {
    // 64 hexadecimal digits make 32 key bytes, and "aa" gives 0xAA for the first of them, the
    // value looked for after an accepted text.
    const std::string digits(64, 'a');
    const struct {
        const char* what;
        std::string text;
        bool accepted;
    } cases[] = {
        {"the key line alone", "public=" + digits, true},
        {"with comments, blanks and CR LF", "# c\r\n\n  public = " + digits + " \r\n", true},
        {"empty", "", false},
        {"comments only", "# public=" + digits + "\n", false},
        {"the other kind", "private=" + digits + "\n", false},
        {"twice", "public=" + digits + "\npublic=" + digits + "\n", false},
        {"63 digits", "public=" + digits.substr(1) + "\n", false},
        {"65 digits", "public=" + digits + "a\n", false},
        {"not hexadecimal", "public=" + digits.substr(1) + "g\n", false},
        {"another line", "public=" + digits + "\nbytes=00\n", false},
    };
    for (const auto& c : cases) {
        PDSealPublicKey key;
        // The 7 marks an untouched key. A rejected text must leave the caller's key as it was,
        // unlike a failed opening of a seal, which empties its result.
        key.bytes.fill(7);
        EXPECT_EQ(PDParseSealPublicKey(c.text, key), c.accepted) << c.what;
        EXPECT_EQ(key.bytes[0], c.accepted ? 0xAA : 7) << c.what;
    }
}

// ---- The job passwords ----------------------------------------------------------------

TEST(JobPasswords, OpenIntoARecordWhoseChunksCarryThemEmpty) {
    const KeyPair keys = MadeKeyPair();
    const PDCoreData record = RecordWithPasswords();
    const std::string sealed = SealJobPasswords(record, keys.publicKey);

    PDCoreData withoutPasswords = record;
    ClearTicketPasswords(withoutPasswords);
    ASSERT_TRUE(OpenJobPasswords(sealed, keys.privateKey, withoutPasswords));
    // Compares the records as a whole, so opening has to restore the passwords and may not disturb
    // other fields.
    EXPECT_TRUE(SameBytes(withoutPasswords, record)) << FirstDifference(withoutPasswords, record);
}

TEST(JobPasswords, TheSealsSizeDoesNotTellThePasswordsLengths) {
    const KeyPair keys = MadeKeyPair();
    PDCoreData shortPasswords = MetricDefaults();
    shortPasswords.WaitModePassword.Set("1");
    shortPasswords.UserAuthentificationPassword.Set("");
    shortPasswords.AccountTrackPassword.Set("2");
    // Lengths of 1, 0 and 1 against 4, 64 and 8 must give seals of equal size. This holds as long
    // as the fields are sealed at their full width and not as texts cut to length.
    EXPECT_EQ(SealJobPasswords(shortPasswords, keys.publicKey).size(),
              SealJobPasswords(RecordWithPasswords(), keys.publicKey).size());
}

TEST(JobPasswords, ASealThatDoesNotOpenLeavesThePasswordsEmpty) {
    const KeyPair keys = MadeKeyPair();
    const KeyPair other = MadeKeyPair();
    const struct {
        const char* what;
        std::string sealed;
    } cases[] = {
        {"none", ""},
        {"sealed to another key", SealJobPasswords(RecordWithPasswords(), other.publicKey)},
        {"a seal of something else", PDSeal("2468", keys.publicKey)},
    };
    for (const auto& c : cases) {
        // The record starts with passwords set, so the empty texts below prove that the failed
        // call cleared them.
        PDCoreData record = RecordWithPasswords();
        EXPECT_FALSE(OpenJobPasswords(c.sealed, keys.privateKey, record)) << c.what;
        EXPECT_STREQ(record.WaitModePassword.Get(), "") << c.what;
        EXPECT_STREQ(record.UserAuthentificationPassword.Get(), "") << c.what;
        EXPECT_STREQ(record.AccountTrackPassword.Get(), "") << c.what;
    }
}

TEST(JobPasswords, ASealOfUnterminatedFieldsGivesTerminatedTexts) {
    // Anyone may seal to the public key: the seal's content is outside input.
    const KeyPair keys = MadeKeyPair();
    // 83 bytes fill the three fields exactly and leave no zero byte in them. The last byte of a
    // field must become its terminator, so 9 bytes yield 8 characters and 65 yield 64.
    const std::string sealed = PDSeal(std::string(65 + 9 + 9, 'z'), keys.publicKey);
    PDCoreData record = MetricDefaults();
    ASSERT_TRUE(OpenJobPasswords(sealed, keys.privateKey, record));
    EXPECT_EQ(std::string(record.WaitModePassword.Get()), std::string(8, 'z'));
    EXPECT_EQ(std::string(record.UserAuthentificationPassword.Get()), std::string(64, 'z'));
}

TEST(JobPasswords, AreCalledForOnlyWhenTheHeaderCarriesOne) {
    PDCoreData record = MetricDefaults();
    EXPECT_FALSE(JobCallsForPasswords(record));
    // The steps build on one another in the same record. Enhanced security takes back the call
    // that secure print caused, and account track then brings it back although enhanced security
    // is still on.
    record.WaitMode.Set(ePDLWaitMode_SecurePrint);
    EXPECT_TRUE(JobCallsForPasswords(record));
    record.EnhancedSecurity.Set(ePDLEnhancedSecurity_On);
    EXPECT_FALSE(JobCallsForPasswords(record)) << "enhanced security sends no hold password";
    record.AccountTrack.Set(ePDLAccountTrack_True);
    EXPECT_TRUE(JobCallsForPasswords(record));
}

}  // namespace
