// The ticket format shared by the plug-in, the filter and tavelcore.
#include "record/record-ticket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>

#include "record-support.h"
#include "record/record-encoding.h"

namespace {

// A record that differs from the defaults in a signed number, with its job
// passwords empty, as the chunks carry them.
PDCoreData SampleRecord() {
    PDCoreData record = MetricDefaults();
    record.Gutter.Set(-7);
    ClearTicketPasswords(record);
    return record;
}

TEST(RecordTicket, ADefaultRecordIs127ChunksTheLastOne254Characters) {
    // 126 chunks of 255 and one of 254 make 32384 characters, a multiple of four as whole base64
    // text has to be.
    const auto chunks = TicketChunks(Defaults());
    ASSERT_EQ(chunks.size(), 127u);
    EXPECT_EQ(kTicketChunkCount, 127u);
    EXPECT_EQ(chunks.front().first, "T_PCD0001");
    EXPECT_EQ(chunks.back().first, "T_PCD0127");
    // Writing i + 1 < size leaves out the last chunk and avoids size() - 1, which would wrap for
    // an empty list.
    for (std::size_t i = 0; i + 1 < chunks.size(); ++i) EXPECT_EQ(chunks[i].second.size(), 255u) << i;
    EXPECT_EQ(chunks.back().second.size(), 254u);
}

TEST(RecordTicket, ChunkNamesHaveAtLeastFourDigits) {
    // Four digits are a minimum, not a limit. Up to 9999 the leading zeros make name order the
    // same as number order, and 127 chunks stay well within that.
    EXPECT_EQ(TicketChunkName(1), "T_PCD0001");
    EXPECT_EQ(TicketChunkName(127), "T_PCD0127");
    EXPECT_EQ(TicketChunkName(12345), "T_PCD12345");
}

TEST(RecordTicket, ChunksJoinedByNameInAnyOrderGiveTheRecordBack) {
    const PDCoreData record = SampleRecord();
    auto chunks = TicketChunks(record);
    // The fixed seed gives the same order in each run, so a failure can be repeated.
    std::shuffle(chunks.begin(), chunks.end(), std::mt19937(272));

    PDCoreData back;
    EXPECT_TRUE(DecodeTicketRecord(JoinTicketChunksByName(chunks), back));
    EXPECT_TRUE(SameBytes(back, record));
}

// The chunks are job options, which every local user can read: the job
// passwords travel sealed, and the chunks carry them empty, every byte.
TEST(RecordTicket, ChunksCarryEveryJobPasswordEmptyAndEveryOtherFieldAsItIs) {
    PDCoreData record = SampleRecord();
    record.WaitModePassword.Set("2468");
    record.UserAuthentificationPassword.Set("user-pass-word");
    record.AccountTrackPassword.Set("acct9753");
    // The user name is no password and acts as the control: it must come through while the three
    // passwords are emptied.
    record.UserAuthentificationUserName.Set("alice");

    PDCoreData back;
    ASSERT_TRUE(DecodeTicketRecord(JoinTicketChunksByName(TicketChunks(record)), back));
    EXPECT_EQ(DifferingFields(back, record),
              (std::vector<std::string>{"UserAuthentificationPassword", "AccountTrackPassword", "WaitModePassword"}));
    // Looks at the whole array, not just the first byte, because characters left behind a leading
    // zero would still travel in the chunks.
    const auto allZero = [](const auto& field) {
        return std::all_of(std::begin(field.text), std::end(field.text), [](char c) { return c == 0; });
    };
    EXPECT_TRUE(allZero(back.WaitModePassword));
    EXPECT_TRUE(allZero(back.UserAuthentificationPassword));
    EXPECT_TRUE(allZero(back.AccountTrackPassword));
    EXPECT_STREQ(back.UserAuthentificationUserName.Get(), "alice");
}

TEST(RecordTicket, TextThatIsNotAWholeRecordGivesTheDefaults) {
    const std::string whole = JoinTicketChunksByName(TicketChunks(SampleRecord()));
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"one chunk short", whole.substr(0, whole.size() - 254)},
        {"not base64", std::string(whole.size(), '*')},
    };
    for (const auto& c : cases) {
        // Starts from a record that is not the defaults, so the comparison proves that a failed
        // decode overwrites it.
        PDCoreData record = SampleRecord();
        EXPECT_FALSE(DecodeTicketRecord(c.text, record)) << c.what;
        EXPECT_TRUE(SameBytes(record, Defaults())) << c.what;
    }
}

TEST(RecordTicket, ALongerTextGivesItsFirstRecordVerified) {
    const PDCoreData record = SampleRecord();
    // 300 bytes are a multiple of three, so they add exactly 400 characters without padding.
    const std::string text = JoinTicketChunksByName(TicketChunks(record)) + PDBase64Encode(record.Bytes(), 300);
    PDCoreData back;
    EXPECT_TRUE(DecodeTicketRecord(text, back));
    EXPECT_TRUE(SameBytes(back, record));
}

TEST(RecordTicket, AnotherLayoutChecksumGivesTheDefaults) {
    PDCoreData record = SampleRecord();
    // Flips every bit of the first byte, so the value is sure to differ. The text still has its
    // full length and is good base64, so only the checksum can be the reason for refusing it.
    record.Bytes()[0] ^= 0xFF;
    PDCoreData back;
    EXPECT_FALSE(DecodeTicketRecord(JoinTicketChunksByName(TicketChunks(record)), back));
    EXPECT_TRUE(SameBytes(back, Defaults()));
}

}  // namespace
