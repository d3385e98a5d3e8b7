// The record in the print-settings ticket's PPD dictionary and the primary
// paper feed beside it.
#include <gtest/gtest.h>

#include <string>

#include "pde/pde-ticket.h"
#include "ppd/ppd-options.h"
#include "record-support.h"
#include "record/record-ticket.h"

namespace {

// A record that differs from the defaults: stapled, duplex, Tray3.
PDCoreData StapledRecord() {
    PDCoreData record = MetricDefaults();
    // These values have known option texts: staple 4 is written as 2Staple and slot 3 as Tray3.
    record.Staple.Set(4);
    record.Duplex.Set(1);
    record.InputSlot.Set(3);
    ClearTicketPasswords(record);  // the chunks carry them empty; they travel sealed
    return record;
}

// The dictionary a write of record gives.
PPDDictionary Written(const PDCoreData& record) {
    // Starting from an empty dictionary means that the result holds nothing but what the write
    // itself adds.
    PPDDictionary dictionary;
    StoreRecordInDictionary(record, dictionary);
    return dictionary;
}

std::size_t ChunkCount(const PPDDictionary& dictionary) {
    std::size_t count = 0;
    // Searching backwards from position 0 can match only at the start of the key, so this is a
    // prefix test; its bool adds 0 or 1. The version key does not begin with the prefix and is not
    // counted.
    for (const auto& entry : dictionary) count += entry.first.rfind(kTicketChunkPrefix, 0) == 0;
    return count;
}

// The record's 24,288 bytes become text at four characters for three bytes: 24,288 / 3 * 4 =
// 32,384. Cut into pieces of 255, that is 126 full chunks (32,130 characters) and a last one of
// 254. Numbering starts at 1.
TEST(TicketWrite, DefaultRecordGives127ChunksAndTheVersion) {
    const PPDDictionary dictionary = Written(MetricDefaults());
    EXPECT_EQ(ChunkCount(dictionary), 127u);
    EXPECT_EQ(dictionary.at("T_PCD0001").size(), 255u);
    EXPECT_EQ(dictionary.at("T_PCD0126").size(), 255u);
    EXPECT_EQ(dictionary.at("T_PCD0127").size(), 254u);
    EXPECT_EQ(dictionary.count("T_PCD0128"), 0u);
    EXPECT_EQ(dictionary.at("TAVEL_PRIVATECOREDATA_VERSION"), "272");
}

TEST(TicketWrite, EveryPPDPairIsSetAndOtherEntriesStay) {
    PPDDictionary dictionary{{"JXStaple", "None"}, {"SomeoneElse", "Kept"}};
    const PDCoreData record = StapledRecord();
    StoreRecordInDictionary(record, dictionary);
    PDPPDPairList pairs;
    // The expected pairs come from the converter, so this loop alone would not notice a wrong
    // conversion. The literal 2Staple below pins one pair independently, and it also shows that
    // the older None was replaced.
    PDConvertToPPDCode(record, pairs);
    for (const PDPPDPair& pair : pairs) EXPECT_EQ(dictionary.at(pair.first), pair.second) << pair.first;
    EXPECT_EQ(dictionary.at("JXStaple"), "2Staple");
    EXPECT_EQ(dictionary.at("SomeoneElse"), "Kept");
}

// The ticket's input-slot entry always names the record's tray: the
// automatic tray has no option, so a tray an earlier write left goes.
TEST(TicketWrite, TheInputSlotEntryAgreesWithTheRecordsTray) {
    const struct {
        const char* name;
        const char* older;  // the entry before the write, or null
        uint8_t slot;
        const char* expected;  // null: no entry
    } cases[] = {
        {"automatic over an older tray", "Tray2", 0, nullptr},
        {"automatic on a fresh ticket", nullptr, 0, nullptr},
        {"a tray over another", "Tray2", 5, "Tray5"},
        {"the same tray again", "Tray2", 2, "Tray2"},
    };
    for (const auto& c : cases) {
        PPDDictionary dictionary;
        // The key is left out altogether when older is null, since an entry with an empty text
        // would be a different starting point.
        if (c.older) dictionary["InputSlot"] = c.older;
        PDCoreData record = MetricDefaults();
        record.InputSlot.Set(c.slot);
        StoreRecordInDictionary(record, dictionary);
        if (c.expected) {
            EXPECT_EQ(dictionary["InputSlot"], c.expected) << c.name;
        } else {
            // count looks without inserting, whereas the subscript operator would create the very
            // entry that must be absent.
            EXPECT_EQ(dictionary.count("InputSlot"), 0u) << c.name;
        }
    }
}

TEST(TicketWrite, ExtraChunksGoOnlyWithTheVersionKey) {
    struct Case {
        const char* name;
        bool versionKey;
        bool extraChunksStay;
    } cases[] = {{"with the version key the old chunks go", true, false},
                 {"without it nothing shows the driver wrote them", false, true}};
    for (const Case& c : cases) {
        PPDDictionary dictionary;
        // 130 chunks are three more than a write produces, so 128 to 130 are leftovers that the
        // write does not overwrite.
        for (std::size_t n = 1; n <= 130; ++n) dictionary[TicketChunkName(n)] = "AAAA";
        // The version key must be seen before the write adds its own, or leftovers of unknown
        // origin would be removed as well.
        if (c.versionKey) dictionary[kTicketVersionKey] = "272";
        StoreRecordInDictionary(MetricDefaults(), dictionary);
        for (const char* key : {"T_PCD0128", "T_PCD0129", "T_PCD0130"}) {
            EXPECT_EQ(dictionary.count(key), c.extraChunksStay ? 1u : 0u) << c.name << ": " << key;
        }
        // Chunks 1 to 127 are replaced in both cases: the last goes from 4 characters to 254.
        EXPECT_EQ(dictionary.at("T_PCD0127").size(), 254u) << c.name;
    }
}

TEST(TicketRead, RoundTripGivesTheRecord) {
    const PDCoreData record = StapledRecord();
    // The target starts from Defaults, which the stapled record differs from, so a read that
    // decodes nothing cannot pass. The byte comparison also relies on StapledRecord having cleared
    // the passwords.
    PDCoreData read = Defaults();
    EXPECT_EQ(ReadRecordFromDictionary(Written(record), read), TicketReadResult::Decoded);
    EXPECT_TRUE(SameBytes(read, record)) << FirstDifference(read, record);
}

TEST(TicketRead, BrokenTicketsGiveDefaultsOrKeepTheRecord) {
    const PDCoreData stored = StapledRecord();
    PDCoreData inHand = MetricDefaults();
    // Flipping Collate makes the record in hand differ from plain MetricDefaults, so a Kept case
    // has to give back this very record.
    inHand.Collate.Set(inHand.Collate.Get() == 0 ? 1 : 0);

    PDCoreData otherChecksum = stored;
    // Flipping the lowest bit is sure to change the checksum, whatever its value. The chunks stay
    // complete and the version key stays valid, so only the check inside the decoded record can
    // reject it.
    otherChecksum.version.Set(otherChecksum.version.Get() ^ 1u);

    struct Case {
        const char* name;
        PPDDictionary dictionary;
        TicketReadResult result;
        const PDCoreData* expected;  // null: the defaults
    };
    PPDDictionary gap = Written(stored);
    // The join ends at the first missing number, leaving 4 * 255 = 1,020 of the 32,384 characters,
    // too few for a record.
    gap.erase("T_PCD0005");
    PPDDictionary noVersion = Written(stored);
    noVersion.erase(kTicketVersionKey);
    PPDDictionary version271 = Written(stored);
    // A foreign version and a missing one end differently: the first leaves the caller's record
    // untouched, the second resets it to the defaults, even though the chunks are intact in both.
    version271[kTicketVersionKey] = "271";
    PPDDictionary overLimit = Written(stored);
    // 953 full chunks hold 243,015 characters, just over the limit of 242,880; 952 would hold
    // 242,760 and still fit.
    for (std::size_t n = 1; n <= 953; ++n) overLimit[TicketChunkName(n)] = std::string(255, 'A');
    PPDDictionary atLimit = Written(stored);  // filled up to exactly 242,880 characters
    // The record's own text takes 32,384 characters, which leaves 210,496 to fill. From chunk 128
    // on that makes 825 full chunks and a last one of 121, number 953. Chunk 127 stays at 254, so
    // a short chunk does not end the join.
    std::size_t left = kTicketMaxText - 32384;
    for (std::size_t n = 128; left > 0; ++n) {
        const std::size_t size = left < kTicketChunkSize ? left : kTicketChunkSize;
        atLimit[TicketChunkName(n)] = std::string(size, 'A');
        left -= size;
    }
    PPDDictionary longerText = Written(stored);
    // Eight more characters decode to six bytes past the record's end, which the read ignores.
    longerText[TicketChunkName(128)] = "AAAAAAAA";

    const Case cases[] = {
        {"a gap at chunk 5 stops the join at chunk 4", gap, TicketReadResult::Defaults, nullptr},
        {"chunks without the version key", noVersion, TicketReadResult::Defaults, nullptr},
        {"another version keeps the record in hand", version271, TicketReadResult::Kept, &inHand},
        {"a text over 242,880 characters keeps the record", overLimit, TicketReadResult::Kept, &inHand},
        {"a text of exactly 242,880 characters is read: its first 24,288 bytes", atLimit,
         TicketReadResult::Decoded, &stored},
        {"a longer text gives its first 24,288 bytes", longerText, TicketReadResult::Decoded, &stored},
        {"another layout checksum gives the defaults", Written(otherChecksum), TicketReadResult::Defaults, nullptr},
        {"an empty dictionary gives the defaults", PPDDictionary{}, TicketReadResult::Defaults, nullptr},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh copy, so a result from one turn cannot pass for a kept record in
        // the next.
        PDCoreData record = inHand;
        EXPECT_EQ(ReadRecordFromDictionary(c.dictionary, record), c.result) << c.name;
        const PDCoreData& expected = c.expected ? *c.expected : Defaults();
        EXPECT_TRUE(SameBytes(record, expected)) << c.name << ": " << FirstDifference(record, expected);
    }
}

// The print-settings ticket with a primary paper feed of items.
PrintTicket SettingsWithFeed(const TextArray& items) {
    PrintTicket ticket;
    ticket.Set(kPrimaryPaperFeedItem, items);
    return ticket;
}

// Only an array of exactly two elements has its tray name looked up, which is why Tray2 followed
// by a third element gives 0 and not 2.
TEST(PaperFeed, NamesGiveTrayIndexes) {
    struct Case {
        const char* name;
        TextArray feed;
        uint32_t slot;
    } cases[] = {
        {"Tray3", {"InputSlot", "Tray3"}, 3},
        {"Tray8", {"InputSlot", "Tray8"}, 8},
        {"the empty text is Auto", {"InputSlot", ""}, 0},
        {"a one-element array is Auto", {"InputSlot"}, 0},
        {"Auto", {"InputSlot", "Auto"}, 0},
        {"a name no tray has", {"InputSlot", "Manual"}, 9},
        {"three elements read as Auto", {"InputSlot", "Tray2", "x"}, 0},
    };
    for (const Case& c : cases) {
        const PrintTicket ticket = SettingsWithFeed(c.feed);
        EXPECT_EQ(ReadPaperFeed(&ticket), c.slot) << c.name;
    }
    PrintTicket noFeed;
    // 9 means that no tray could be told: the item or the ticket is missing, or the name is
    // unknown. An empty or absent name inside an existing item is Auto, 0.
    EXPECT_EQ(ReadPaperFeed(&noFeed), 9u);
    EXPECT_EQ(ReadPaperFeed(nullptr), 9u);
}

TEST(PaperFeed, WrittenOnlyWhileThePanelIsOpen) {
    struct Case {
        const char* name;
        bool open;
        unsigned slot;
        const char* written;
    } cases[] = {
        {"closed: the dialog's tray stays", false, 5, "Tray2"},
        {"open with Auto: the empty text", true, 0, ""},
        {"open with Tray5", true, 5, "Tray5"},
        {"open with a slot out of range: the empty text", true, 42, ""},
    };
    for (const Case& c : cases) {
        // The first element starts as Other, so the test sees that InputSlot is written even while
        // the panel is closed. Closed, only the second element is kept.
        PrintTicket ticket = SettingsWithFeed({"Other", "Tray2"});
        EXPECT_EQ(WritePaperFeed(&ticket, c.open, c.slot), kPrintNoError) << c.name;
        const TextArray expected{"InputSlot", c.written};
        EXPECT_EQ(*ticket.Get<TextArray>(kPrimaryPaperFeedItem), expected) << c.name;
        // The client and the lock are checked for the closed panel too, because the item is stored
        // again in either state.
        EXPECT_EQ(ticket.Item(kPrimaryPaperFeedItem)->client, "com.tavel.jvbx.jxm4400.pde") << c.name;
        EXPECT_FALSE(ticket.Item(kPrimaryPaperFeedItem)->locked) << c.name;
    }
    PrintTicket noFeed;
    EXPECT_EQ(WritePaperFeed(&noFeed, true, 3), kPrintNoError);
    // The feed is only updated where the ticket already has one. Without it the write succeeds and
    // adds nothing, while a null ticket is an error.
    EXPECT_EQ(noFeed.Item(kPrimaryPaperFeedItem), nullptr);
    EXPECT_EQ(WritePaperFeed(nullptr, true, 3), kPrintNoSuchItem);
}

}  // namespace
