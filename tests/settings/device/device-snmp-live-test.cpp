// The SNMP layer against the fake printer's agent and a socket that never
// answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device-live-support.h"
#include "settings/device/device-queries.h"
#include "settings/device/device-snmp.h"
#include "silent-udp-socket.h"

namespace {

// A full identifier with its instance at the end, passed to SnmpGetInt as it stands. The two
// column prefixes below keep their final dot, because MakeIndexedOid joins a prefix and a row only
// when exactly one dot stands at the seam.
const char* const kConfigWord = "1.3.6.1.4.1.57021.1.1.1.5.6.1.0";
const char* const kTraySizeText = "1.3.6.1.4.1.57021.1.1.1.5.6.2.1.19.";
const char* const kToneCurves = "1.3.6.1.4.1.57021.1.1.1.1.6.16.1.1.2.1.";

// Rows count from 1. The item of a row asks for the row before it, so the GETNEXT for row 1 starts
// at row 0.
std::vector<SnmpRequestItem> ColumnItems(const char* column, unsigned rows, uint32_t maxLength) {
    std::vector<SnmpRequestItem> items;
    for (unsigned row = 1; row <= rows; ++row) items.push_back(MakeColumnItem(column, row, maxLength));
    return items;
}

std::string Cell(const char* column, unsigned row) { return MakeIndexedOid(column, std::to_string(row)); }

}  // namespace

using SnmpLive = FakePrinterTest;

TEST_F(SnmpLive, ReadsTheConfigurationWord) {
    int32_t word = 0;
    ASSERT_TRUE(SnmpGetInt(FakePrinterSnmpHost(), kConfigWord, word));
    EXPECT_EQ(word, 0x1DD0A);
    // A text cell and a missing cell are no integers.
    EXPECT_FALSE(SnmpGetInt(FakePrinterSnmpHost(), Cell(kTraySizeText, 1), word));
    EXPECT_FALSE(SnmpGetInt(FakePrinterSnmpHost(), "1.3.6.1.4.1.57021.1.1.1.5.6.1.1", word));
    EXPECT_TRUE(IsHostAvailable(FakePrinterSnmpHost()));
}

TEST_F(SnmpLive, TheRequestCarriesTheCommunityItIsGiven) {
    int32_t word = 0;
    // The same cell answers 0x1DD0A under the default community and 0x8 here, so the differing
    // value proves that the fourth argument reached the agent.
    ASSERT_TRUE(SnmpGetInt(FakePrinterSnmpHost(), kConfigWord, word, "fewunits"));
    EXPECT_EQ(word, 0x8);
    // This stays last: an unanswered request marks the host as failed, and a request right after
    // it would be refused without being sent.
    EXPECT_FALSE(SnmpGetInt(FakePrinterSnmpHost(), kConfigWord, word, "nobody-knows-this"));
}

TEST_F(SnmpLive, TheApplicationAsksWithTheConfiguredCommunity) {
    std::vector<ToneCurveName> names;
    // The object gets the function and not its text, so the entry written after construction
    // already counts for the next query.
    SnmpPrinterQueries queries(&SnmpReadCommunity);
    GetAppConfig()->Write("SnmpReadCommunity", "nobody-knows-this");
    EXPECT_FALSE(queries.QueryToneCurveNames(FakePrinterSnmpHost(), names));
    GetAppConfig()->DeleteEntry("SnmpReadCommunity");
    EXPECT_EQ(SnmpReadCommunity(), "lantor");
    TestNow() += 3600;  // past the wait after the unanswered question
    EXPECT_TRUE(queries.QueryToneCurveNames(FakePrinterSnmpHost(), names));
}

TEST_F(SnmpLive, OneBatchReadsAColumnWithGaps) {
    // Size texts exist for trays 1 to 4 and 8: the GETNEXT of rows 5 to 7
    // lands on row 8, which is kept once.
    SnmpResultList results;
    // Eight items of 128 add up to 1,024, below the 3,071 that one batch may hold, so a single
    // request carries the whole column.
    ASSERT_TRUE(SnmpGetBatched(FakePrinterSnmpHost(), ColumnItems(kTraySizeText, 8, 128), results));
    EXPECT_EQ(results.size(), 5u);
    std::string text;
    EXPECT_TRUE(FindVbString(Cell(kTraySizeText, 1), results, 128, text));
    EXPECT_EQ(text, "A4");
    for (unsigned row = 5; row <= 7; ++row) EXPECT_FALSE(FindVbString(Cell(kTraySizeText, row), results, 128, text));
    EXPECT_TRUE(FindVbString(Cell(kTraySizeText, 8), results, 128, text));
    EXPECT_EQ(text, "Custom eight");
}

TEST_F(SnmpLive, SeveralBatchesGoAtOnceIntoOneList) {
    // 50 items of 512: ten batches, answered in parallel.
    SnmpResultList results;
    // An entry from before the call shows that results are appended and the list is not cleared: 1
    // + 50 = 51, with the old entry still in front.
    results.push_back(SnmpBinding{"1.2.3", 0x02, 1, ""});
    ASSERT_TRUE(SnmpGetBatched(FakePrinterSnmpHost(), ColumnItems(kToneCurves, 50, 512), results));
    EXPECT_EQ(results.size(), 51u);
    EXPECT_EQ(results.front().oid, "1.2.3");
    std::string text;
    EXPECT_TRUE(FindVbString(Cell(kToneCurves, 50), results, 512, text));
    EXPECT_EQ(text, "Curve 50");
    EXPECT_TRUE(FindVbString(Cell(kToneCurves, 20), results, 512, text));
    EXPECT_EQ(text, "Cu");  // up to the zero byte
}

TEST_F(SnmpLive, NothingToReadSendsNothing) {
    SilentUdpSocket silent;
    SnmpResultList results;
    EXPECT_TRUE(SnmpGetBatched(silent.Host(), {}, results));
    // A maximum length of 0 makes the item invalid, so it is skipped and no batch is left. Having
    // nothing to ask counts as success, whereas an empty host name fails.
    EXPECT_TRUE(SnmpGetBatched(silent.Host(), {{"1.3.1", "1.3.0", 0}}, results));
    EXPECT_EQ(silent.TakeCount(), 0);
    EXPECT_FALSE(SnmpGetBatched("", ColumnItems(kToneCurves, 2, 512), results));
}

TEST_F(SnmpLive, AGetWithoutAnswerRetriesTwiceAndMarksTheHost) {
    SilentUdpSocket silent;
    int32_t word = 0;
    EXPECT_FALSE(SnmpGetInt(silent.Host(), kConfigWord, word));
    // One request and two retries make three datagrams. TakeCount also starts the count again, so
    // the 0 below covers the second call alone.
    EXPECT_EQ(silent.TakeCount(), 3);
    EXPECT_FALSE(IsHostAvailable(silent.Host()));
    EXPECT_FALSE(SnmpGetInt(silent.Host(), kConfigWord, word));
    EXPECT_EQ(silent.TakeCount(), 0);
}

TEST_F(SnmpLive, AFailedHostIsNotAskedForFifteenSeconds) {
    SilentUdpSocket silent;
    // Setting the mark by hand spares the test the real time-outs.
    MarkHostResult(silent.Host(), false);
    TestNow() += 10;
    int32_t word = 0;
    SnmpResultList results;
    EXPECT_FALSE(SnmpGetInt(silent.Host(), kConfigWord, word));
    EXPECT_FALSE(SnmpGetBatched(silent.Host(), ColumnItems(kTraySizeText, 8, 128), results));
    EXPECT_EQ(silent.TakeCount(), 0);

    // 10 + 6 = 16 seconds after the failure, the first second at which the host is asked again.
    TestNow() += 6;
    EXPECT_FALSE(SnmpGetInt(silent.Host(), kConfigWord, word));
    EXPECT_GT(silent.TakeCount(), 0);
}

TEST_F(SnmpLive, UnansweredBatchesEndAtTheWaitLimitAndMarkTheHost) {
    // Ten batches with a 4 s time-out: the 5 s wait ends first.
    SilentUdpSocket silent;
    SnmpResultList results;
    EXPECT_FALSE(SnmpGetBatched(silent.Host(), ColumnItems(kToneCurves, 50, 512), results));
    EXPECT_TRUE(results.empty());
    // Each of the ten batches is sent at least once. How many retries fit into the wait depends on
    // timing, so only the lower bound is fixed.
    EXPECT_GE(silent.TakeCount(), 10);
    EXPECT_FALSE(IsHostAvailable(silent.Host()));
}

TEST_F(SnmpLive, AnUnansweredSingleBatchFailsAndMarksTheHost) {
    SilentUdpSocket silent;
    SnmpResultList results;
    EXPECT_FALSE(SnmpGetBatched(silent.Host(), ColumnItems(kTraySizeText, 2, 128), results));
    EXPECT_TRUE(results.empty());
    // Two items of 128 fit into one batch, which gets the two retries of a plain GET: three
    // datagrams again.
    EXPECT_EQ(silent.TakeCount(), 3);
    EXPECT_FALSE(IsHostAvailable(silent.Host()));
}

TEST_F(SnmpLive, AnErrorAnswerStillShowsThePrinterIsThere) {
    // A missing cell is answered with an error: no value, but an answer.
    int32_t word = 0;
    EXPECT_FALSE(SnmpGetInt(FakePrinterSnmpHost(), "1.3.6.1.4.1.57021.1.1.1.5.6.1.1", word));
    EXPECT_TRUE(IsHostAvailable(FakePrinterSnmpHost()));
}
