// The global job settings between the configuration, the secret store and
// the record, and the keys of saved settings.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "record-support.h"
#include "record/record-checksum.h"
#include "settings-support.h"
#include "settings/model/model-saved-settings.h"

namespace {

using settings_test::FakePrinter;
using settings_test::TestState;

TEST(TransferGlobalSettings, ReadingCutsTextsToTheirFieldsAndTakesPasswordsFromTheStore) {
    wxConfigBase* config = settings_test::FreshConfig();
    config->Write("GLOBAL1", "1");
    config->Write("GLOBAL4", "Department");  // ten letters into eight
    config->Write("GLOBAL6", "alice");
    config->Write("GLOBAL7", "legacy");
    config->Write("GLOBAL3", "oldpin");
    MemorySecretStore store;
    // Items are keyed by service and account. The account is the user name from "GLOBAL6", so the
    // name has to be known before its password can be looked up.
    store.items()[{"corvaneVRT4400_Authentication", "alice"}] = "fromstore";
    FakePrinter printer;
    TestState state(printer);
    state.KeyChain = 1;
    const std::string waitPassword = state.CoreData().WaitModePassword.Get();

    TransferGlobalSettings(TransferDirection::Read, &state, store);

    const PDCoreData& r = state.CoreData();
    EXPECT_EQ(r.EnhancedSecurity.Get(), 1);
    // The field holds eight characters, so the last two letters of "Department" are lost and the
    // rest is kept.
    EXPECT_STREQ(r.AccountTrackDepartmentName.Get(), "Departme");
    EXPECT_STREQ(r.UserAuthentificationUserName.Get(), "alice");
    EXPECT_STREQ(r.UserAuthentificationPassword.Get(), "fromstore") << "the store wins over the old entry";
    EXPECT_STREQ(r.WaitModePassword.Get(), "oldpin") << "no account: the old entry is the fallback";
    // Neither "GLOBAL5" nor a store item exists here, so the account password stays at the
    // record's default.
    EXPECT_STREQ(r.AccountTrackPassword.Get(), Defaults().AccountTrackPassword.Get()) << "nothing found";
    (void)waitPassword;
}

// The move takes two steps: reading brings the old password into the record, and writing puts it
// into the store and deletes the clear-text entry. Writing without reading first would delete the
// entry without having moved its password.
TEST(TransferGlobalSettings, AnOldClearTextPasswordMovesToTheStoreOnWriting) {
    wxConfigBase* config = settings_test::FreshConfig();
    config->Write("GLOBAL6", "bob");
    config->Write("GLOBAL7", "bobssecret");
    config->Write("GLOBAL1", "no number");
    MemorySecretStore store;
    FakePrinter printer;
    TestState state(printer);
    state.KeyChain = 1;

    TransferGlobalSettings(TransferDirection::Read, &state, store);
    EXPECT_STREQ(state.CoreData().UserAuthentificationPassword.Get(), "bobssecret");
    EXPECT_EQ(state.CoreData().EnhancedSecurity.Get(), 0) << "a text that is no number gives 0";

    // The secure-print ID is the account for the wait-mode password. Without it that password
    // would have no key in the store, as the account-track check at the end shows.
    state.SetFeature<tCDWaitModeSecurePrintID>("1234");
    TransferGlobalSettings(TransferDirection::Write, &state, store);
    // The settings that are not passwords are all written, and the three password keys are gone
    // afterwards, whether or not they existed before.
    for (const char* key : {"GLOBAL1", "GLOBAL2", "GLOBAL4", "GLOBAL6"}) EXPECT_TRUE(config->Exists(key)) << key;
    for (const char* key : {"GLOBAL3", "GLOBAL5", "GLOBAL7"}) EXPECT_FALSE(config->Exists(key)) << key;
    EXPECT_EQ(config->Read("GLOBAL6"), "bob");
    EXPECT_EQ(config->Read("GLOBAL1"), "0");
    EXPECT_EQ((store.items()[{"corvaneVRT4400_Authentication", "bob"}]), "bobssecret");
    // count() is used because operator[] would insert the item it is asked for. Only the item's
    // presence matters, as no wait-mode password was set here.
    EXPECT_EQ(store.items().count({"corvaneVRT4400_WaitMode", "1234"}), 1u);
    EXPECT_EQ(store.items().count({"corvaneVRT4400_AccountTrack", ""}), 0u) << "no account, nothing stored";
}

// A stand-in for the page's fitting: letters and digits, cut to the field.
std::string KeepAlphanumeric(const std::string& text, std::size_t fieldBytes) {
    std::string kept;
    // The cast to unsigned char is needed because isalnum is undefined for negative values, which
    // the bytes of non-ASCII text can be where char is signed.
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c))) kept += c;
    // The field size includes the terminator, so a field of 65 bytes keeps 64 characters.
    // fieldBytes must be at least 1, because 0 - 1 wraps to the largest size and nothing would be
    // cut.
    return kept.substr(0, fieldBytes - 1);
}

// The passwords follow the user's choice of the secret store ("KeyChain")
// and reach the record as the page's fitting leaves them, never shorter
// than the field's minimum.
TEST(TransferGlobalSettings, PasswordsFollowTheStoreChoiceAndAreFittedAsThePageFitsThem) {
    struct Case {
        const char* meaning;
        uint8_t keyChain;
        std::string stored;  // empty: no item in the store
        std::string legacy;  // empty: no old entry
        std::string expected;  // empty: the field keeps its default
    };
    // Fitting comes before the choice of source: "@-@" is left empty and so counts as no stored
    // password, and "oldentry" is used. The store choice governs the store alone; old entries are
    // read either way.
    const Case cases[] = {
        {"store off: its item stays out", 0, "fromstore", "", ""},
        {"store off: an old entry is still read", 0, "fromstore", "oldentry", "oldentry"},
        {"store on: its item wins", 1, "fromstore", "oldentry", "fromstore"},
        {"characters the page refuses are dropped", 1, "pa@ss-word", "", "password"},
        {"cut to the field's 64 characters", 1, std::string(70, 'a'), "", std::string(64, 'a')},
        {"nothing left after filtering: the old entry", 1, "@-@", "oldentry", "oldentry"},
        {"an old entry is filtered too", 0, "", "old-entry", "oldentry"},
    };
    for (const Case& c : cases) {
        wxConfigBase* config = settings_test::FreshConfig();
        // The user name is present in each case, so an item under "alice" could be found even with
        // the store off. Only KeyChain keeps it out.
        config->Write("GLOBAL6", "alice");
        // An empty text means that no entry is written at all, which keeps a missing entry apart
        // from an empty one.
        if (!c.legacy.empty()) config->Write("GLOBAL7", wxString::FromUTF8(c.legacy));
        MemorySecretStore store;
        if (!c.stored.empty()) store.items()[{"corvaneVRT4400_Authentication", "alice"}] = c.stored;
        FakePrinter printer;
        TestState state(printer);
        state.KeyChain = c.keyChain;
        TransferGlobalSettings(TransferDirection::Read, &state, store, KeepAlphanumeric);
        const std::string expected =
            c.expected.empty() ? Defaults().UserAuthentificationPassword.Get() : c.expected;
        EXPECT_EQ(state.CoreData().UserAuthentificationPassword.Get(), expected) << c.meaning;
    }
}

// Enhanced security read from the file empties two passwords as a user's
// choice does; the record's own passwords come back unless the store (while
// in use) or an old entry gives one.
TEST(TransferGlobalSettings, TheRecordsOwnPasswordsSurviveEnhancedSecurityReadFromTheFile) {
    struct Case {
        const char* meaning;
        uint8_t recordSecurity;
        const char* fileSecurity;  // null: no entry
        uint8_t keyChain;
        const char* stored;  // the store's item for the secure-print ID, or null
        const char* legacy;  // "GLOBAL3", or null
        const char* expected;
    };
    // The first three cases give no password from outside, so "secret12" has to survive whether
    // the file leaves enhanced security as it is or turns it on. The others add one source at a
    // time to show which of them may replace it.
    const Case cases[] = {
        {"on in the record and in the file", 1, "1", 0, nullptr, nullptr, "secret12"},
        {"turned on by the file", 0, "1", 0, nullptr, nullptr, "secret12"},
        {"off in both", 0, "0", 0, nullptr, nullptr, "secret12"},
        {"store off: its item stays out", 1, "1", 0, "store123", nullptr, "secret12"},
        {"store on: its item wins", 1, "1", 1, "store123", nullptr, "store123"},
        {"an old entry wins", 1, "1", 0, nullptr, "oldpin", "oldpin"},
    };
    for (const Case& c : cases) {
        wxConfigBase* config = settings_test::FreshConfig();
        if (c.fileSecurity) config->Write("GLOBAL1", c.fileSecurity);
        // The file holds the same secure-print ID as the record, so reading does not change the
        // account, and the store item under "4711" is the one looked up.
        config->Write("GLOBAL2", "4711");
        if (c.legacy) config->Write("GLOBAL3", c.legacy);
        MemorySecretStore store;
        if (c.stored) store.items()[{"corvaneVRT4400_WaitMode", "4711"}] = c.stored;
        FakePrinter printer;
        TestState state(printer);
        PDCoreData record = Defaults();
        record.EnhancedSecurity.Set(c.recordSecurity);
        record.WaitModeSecurePrintID.Set("4711");
        record.WaitModePassword.Set("secret12");
        record.UserAuthentificationPassword.Set("userpw");
        record.AccountTrackPassword.Set("acct42");
        // The passwords must be in the record before the transfer, since the test asks whether
        // reading gives back what was there.
        state.SetCoreData(record, false);
        state.KeyChain = c.keyChain;

        TransferGlobalSettings(TransferDirection::Read, &state, store);
        const PDCoreData& r = state.CoreData();
        EXPECT_STREQ(r.WaitModePassword.Get(), c.expected) << c.meaning;
        // No case offers a store item or an old entry for these two passwords, so they must come
        // through unchanged in each of them, even with the store on.
        EXPECT_STREQ(r.UserAuthentificationPassword.Get(), "userpw") << c.meaning;
        EXPECT_STREQ(r.AccountTrackPassword.Get(), "acct42") << c.meaning;
    }
}

// KeyChain is not set here, so the test runs with the state's starting value; the empty store
// shows that this value means off.
TEST(TransferGlobalSettings, WithTheStoreOffNoPasswordIsWrittenToIt) {
    wxConfigBase* config = settings_test::FreshConfig();
    config->Write("GLOBAL7", "oldsecret");
    MemorySecretStore store;
    FakePrinter printer;
    TestState state(printer);
    state.SetFeature<tCDUserAuthentificationUserName>("carol");
    // Name and password are both set, so a missing account cannot be the reason why nothing is
    // stored.
    state.SetFeature<tCDUserAuthentificationPassword>("typed");
    TransferGlobalSettings(TransferDirection::Write, &state, store);
    EXPECT_TRUE(store.items().empty());
    EXPECT_FALSE(config->Exists("GLOBAL7")) << "a clear-text password is dropped all the same";
}

TEST(TransferGlobalSettings, NamesBeyondAsciiSurviveTheRoundTrip) {
    wxConfigBase* config = settings_test::FreshConfig();
    MemorySecretStore store;
    FakePrinter printer;
    TestState state(printer);
    // These nine characters take 14 bytes in UTF-8, with two-byte and three-byte ones among them,
    // so a conversion through a narrower character set would show.
    state.SetFeature<tCDUserAuthentificationUserName>("Jürgen 山田");
    TransferGlobalSettings(TransferDirection::Write, &state, store);
    EXPECT_EQ(config->Read("GLOBAL6"), wxString::FromUTF8("Jürgen 山田"));

    // A second state starts without the name, so it can only get it from the configuration.
    TestState next(printer);
    TransferGlobalSettings(TransferDirection::Read, &next, store);
    EXPECT_STREQ(next.CoreData().UserAuthentificationUserName.Get(), "Jürgen 山田");
}

// A damaged or edited file: values the features do not have leave the
// record alone, and a text cut to its field ends on a whole character.
TEST(TransferGlobalSettings, DamagedEntriesLeaveTheRecordValid) {
    struct Case {
        const char* meaning;
        const char* security;
        uint8_t expected;
    };
    // 257 is chosen because its low byte is 1: narrowing it to a byte before the range check would
    // turn enhanced security on. It has to be refused as a whole, like 2, and the default 0 stays.
    const Case cases[] = {{"a value beyond the feature's", "2", 0}, {"a byte's worth more", "257", 0},
                          {"the last value", "1", 1}};
    for (const Case& c : cases) {
        wxConfigBase* config = settings_test::FreshConfig();
        config->Write("GLOBAL1", c.security);
        // Seven ASCII letters and a three-byte character into eight bytes.
        config->Write("GLOBAL4", wxString::FromUTF8("Abteilu山"));
        MemorySecretStore store;
        FakePrinter printer;
        TestState state(printer);
        TransferGlobalSettings(TransferDirection::Read, &state, store);
        const PDCoreData& r = state.CoreData();
        EXPECT_EQ(r.EnhancedSecurity.Get(), c.expected) << c.meaning;
        // The text is 7 + 3 = 10 bytes long. A plain cut at eight would keep the first byte of the
        // last character, so the cut goes back to seven.
        EXPECT_STREQ(r.AccountTrackDepartmentName.Get(), "Abteilu") << "no piece of a character is kept";
        // Verification works on a copy because it may correct what it is given. If all bytes are
        // equal afterwards, there was nothing to correct and the record was already valid.
        PDCoreData verified = r;
        PDVerifyCoreData(verified);
        EXPECT_EQ(std::memcmp(verified.Bytes(), r.Bytes(), kPDCoreDataSize), 0) << c.meaning;
    }
}

// Writing is the direction to test here, as it would otherwise create "GLOBAL1"; with a null state
// the call has to return before it touches the configuration.
TEST(TransferGlobalSettings, NothingWithoutAnApplication) {
    wxConfigBase* config = settings_test::FreshConfig();
    MemorySecretStore store;
    TransferGlobalSettings(TransferDirection::Write, nullptr, store);
    EXPECT_FALSE(config->Exists("GLOBAL1"));
}

TEST(SavedSettings, KeysCarryTheLayoutChecksumAndBothEntriesMustDecode) {
    char version[16];
    // The version is written as eight upper-case hex digits with leading zeros, so 0x1A2B would
    // give "Settings/00001A2B_CData3". A record layout with another checksum looks under other
    // keys and does not find these entries.
    std::snprintf(version, sizeof version, "%08X", static_cast<unsigned>(PDGetCoreDataVersion()));
    EXPECT_EQ(MakeSettingsConfigPath("CData", 3), wxString::Format("Settings/%s_CData3", version));

    wxConfigBase* config = settings_test::FreshConfig();
    PDCoreData record;
    PDPlatformData pageSetup;
    EXPECT_FALSE(ReadSavedSetting(0, record, pageSetup)) << "no entries";

    const PDCoreData saved = Defaults();
    const PDPlatformData savedPage;
    // The entries are added one at a time, so each failed read has a single cause: first the
    // record's entry is missing, then it has the wrong length.
    config->Write(MakeSettingsConfigPath("PData", 0), BytesToBase64String(&savedPage, sizeof savedPage));
    EXPECT_FALSE(ReadSavedSetting(0, record, pageSetup)) << "the record's entry is missing";
    // These 100 bytes are valid Base64 and decode without error; it is the length that must match
    // the record before anything is accepted.
    config->Write(MakeSettingsConfigPath("CData", 0), BytesToBase64String(saved.Bytes(), 100));
    EXPECT_FALSE(ReadSavedSetting(0, record, pageSetup)) << "a record of the wrong size";
    // The same key is written again, which replaces the short entry. Both entries now decode to
    // their full size, and the record comes back byte for byte.
    config->Write(MakeSettingsConfigPath("CData", 0), BytesToBase64String(saved.Bytes(), sizeof saved));
    EXPECT_TRUE(ReadSavedSetting(0, record, pageSetup));
    EXPECT_TRUE(SameBytes(record, saved));
}

}  // namespace
