// The job options: the scan, the record rebuilt from its chunks, and the
// page setup from the record, the orientation and the media option.
#include "filter/filter-options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "filter/filter-page-setup.h"
#include "filter/filter-record.h"
#include "record/record-ticket.h"
#include "record-support.h"
#include "record/record-checksum.h"

namespace {

// The options CUPS would hand the filter for text.
FilterJobOptions Scan(const std::string& text) {
    // The array from cupsParseOptions is freed before the result goes back, so the result must not
    // point into the options. A scan that kept their pointers would leave every test here reading
    // freed memory.
    cups_option_t* options = nullptr;
    const int count = cupsParseOptions(text.c_str(), 0, &options);
    FilterJobOptions result = ScanJobOptions(count, options);
    cupsFreeOptions(count, options);
    return result;
}

// ---- The scan ---------------------------------------------------------------

struct OrientationCase {
    const char* options;
    eFilterOrientation expected;
};

// The number is read from the front of the value: "4x" counts as 4, while "x4" holds no leading
// number and gives portrait. The two numbered options use different codes: 2 is landscape for
// PMOrientation but portrait for orientation-requested. The option landscape counts by its name
// alone, so even "landscape=no" turns the page.
TEST(ScanJobOptions, OrientationOptionsAndTheLastOneWins) {
    const OrientationCase cases[] = {
        {"copies=1", eFilterOrientation_NotGiven},
        {"PMOrientation=4", eFilterOrientation_Landscape},
        {"PMOrientation=2", eFilterOrientation_Landscape},
        {"PMOrientation=1", eFilterOrientation_Portrait},
        {"com.apple.print.PageFormat.PMOrientation=4", eFilterOrientation_Landscape},
        {"orientation-requested=5", eFilterOrientation_Landscape},
        {"orientation-requested=4", eFilterOrientation_Landscape},
        {"orientation-requested=3", eFilterOrientation_Portrait},
        {"orientation-requested=2", eFilterOrientation_Portrait},
        {"landscape=no", eFilterOrientation_Landscape},
        {"landscape", eFilterOrientation_Landscape},
        {"PMOrientation=4x", eFilterOrientation_Landscape},
        {"PMOrientation=x4", eFilterOrientation_Portrait},
    };
    for (const OrientationCase& c : cases) EXPECT_EQ(Scan(c.options).orientation, c.expected) << c.options;

    // CUPS hands the options over sorted by name; the scan keeps that order.
    char requested[] = "orientation-requested";
    // These options are built by hand because text that goes through Scan comes out sorted, which
    // would fix which option is last. The members of cups_option_t are not const, hence the
    // writable arrays.
    char landscape[] = "landscape";
    char pmOrientation[] = "PMOrientation";
    char three[] = "3";
    char four[] = "4";
    // The first two ask for landscape, the second by its name whatever its value, and the last one
    // brings portrait back.
    const cups_option_t portraitLast[] = {{requested, four}, {landscape, three}, {pmOrientation, three}};
    EXPECT_EQ(ScanJobOptions(3, portraitLast).orientation, eFilterOrientation_Portrait);
    // Two portrait requests come first; landscape comes last and wins although its value is 3.
    const cups_option_t landscapeLast[] = {{pmOrientation, three}, {requested, three}, {landscape, three}};
    EXPECT_EQ(ScanJobOptions(3, landscapeLast).orientation, eFilterOrientation_Landscape);
}

TEST(ScanJobOptions, NamesMediaAndChunks) {
    // The chunks stand in the text as 0002, 0001, x and are expected in name order. The job name
    // is found inside the longer option name "a.PMJobName", and "T_PCDx" shows that the prefix
    // alone makes a chunk, with or without a number behind it.
    const FilterJobOptions scanned = Scan(
        "T_PCD0002=BB copies=2 a.PMJobName=Report PMJobOwner=mallory media=A4,Plain T_PCD0001=AA "
        "T_PCDx=CC TAVEL_PRIVATECOREDATA_VERSION=272");
    EXPECT_TRUE(scanned.versionAccepted);
    EXPECT_EQ(scanned.jobName, "Report");
    EXPECT_TRUE(scanned.jobNameGiven);
    EXPECT_EQ(scanned.owner, "mallory");
    EXPECT_EQ(scanned.media, "A4,Plain");
    const std::vector<std::pair<std::string, std::string>> chunks = {
        {"T_PCD0001", "AA"}, {"T_PCD0002", "BB"}, {"T_PCDx", "CC"}};
    EXPECT_EQ(scanned.chunks, chunks);
}

TEST(ScanJobOptions, SealedPasswordsByTheirWholeNameTheLastOneWins) {
    // cupsParseOptions replaces the value when a name comes again, so the scan sees a single
    // sealed option holding the later text. It splits name and value at the first "=", which keeps
    // the "=" at the end of the value.
    const FilterJobOptions scanned = Scan("TAVEL_SEALED_PASSWORDS=first T_PCD0001=AA TAVEL_SEALED_PASSWORDS=AQ+/=");
    EXPECT_TRUE(scanned.sealedPasswordsGiven);
    EXPECT_EQ(scanned.sealedPasswords, "AQ+/=");
    // The sealed passwords must not be counted among the chunks, or their text would end up in the
    // record.
    EXPECT_EQ(scanned.chunks.size(), 1u);
    // An empty value still counts as given, so the flag and not the text tells whether the option
    // was there.
    EXPECT_TRUE(Scan("TAVEL_SEALED_PASSWORDS=''").sealedPasswordsGiven);
    // One letter more at either end makes it another option, unlike the job name, which may stand
    // inside a longer name.
    EXPECT_FALSE(Scan("TAVEL_SEALED_PASSWORDSX=a xTAVEL_SEALED_PASSWORDS=b copies=1").sealedPasswordsGiven);
}

TEST(ScanJobOptions, NothingOfInterest) {
    // Each name misses by a little: "Media" and "t_pcd1" by case, "xmedia" by a letter in front,
    // "VERSIONS" by a letter behind. The version must therefore match as a whole name even though
    // its value is the accepted 272.
    const FilterJobOptions scanned =
        Scan("copies=1 Media=A4 xmedia=A4 TAVEL_PRIVATECOREDATA_VERSIONS=272 t_pcd1=x");
    EXPECT_FALSE(scanned.versionAccepted);
    EXPECT_FALSE(scanned.jobNameGiven);
    EXPECT_TRUE(scanned.media.empty());
    EXPECT_TRUE(scanned.chunks.empty());
}

TEST(ScanJobOptions, TheFirstMatchingRowDecides) {
    // Both names are in it; the owner row comes first.
    const FilterJobOptions scanned = Scan("PMJobOwnerPMJobName=x");
    // One option feeds at most one field: the value goes to the owner, and the job name stays not
    // given although its name is in there too.
    EXPECT_EQ(scanned.owner, "x");
    EXPECT_FALSE(scanned.jobNameGiven);
}

TEST(ScanJobOptions, VersionIsTestedUntilOneIsAccepted) {
    // The options go to the scan directly, because cupsParseOptions would fold two options of the
    // same name into one and the order could not be tested.
    auto scan = [](std::vector<cups_option_t> options) {
        return ScanJobOptions(static_cast<int>(options.size()), options.data()).versionAccepted;
    };
    char key[] = "TAVEL_PRIVATECOREDATA_VERSION";
    char v271[] = "271";
    char v272[] = "272";
    EXPECT_FALSE(scan({{key, v271}}));
    // Once 272 was seen the answer stays true: a 271 before it does not block it, and a 271 after
    // it does not take it back.
    EXPECT_TRUE(scan({{key, v271}, {key, v272}}));
    EXPECT_TRUE(scan({{key, v272}, {key, v271}}));
    // A missing array is treated as no options, even when the count says 3.
    EXPECT_FALSE(ScanJobOptions(3, nullptr).versionAccepted);
}

// ---- The record -------------------------------------------------------------

// A valid record that differs from the defaults in several fields.
PDCoreData SampleRecord() {
    PDCoreData record = Defaults();
    record.Duplex.Set(1);
    record.Staple.Set(ePDLStaple_2Staple);
    record.WaitMode.Set(ePDLWaitMode_SecurePrint);
    record.WaitModeSecurePrintID.Set("4711");
    ClearTicketPasswords(record);  // the chunks carry them empty; they travel sealed
    return record;
}

// The options text of the chunks of record, with the version option.
std::string OptionsOf(const std::vector<std::pair<std::string, std::string>>& chunks,
                      const char* version = "272") {
    // Without chunks the text is the version option alone, with no space behind it. The cases that
    // cut the version off rely on this: they drop that length plus one for the space.
    std::string text = std::string("TAVEL_PRIVATECOREDATA_VERSION=") + version;
    for (const auto& chunk : chunks) text += " " + chunk.first + "=" + chunk.second;
    return text;
}

// The return value is dropped here, for tests that look at the record only;
// SaysWhetherTheTicketWasReadMissingOrUnreadable checks it.
PDCoreData Rebuilt(const std::string& options) {
    PDCoreData record;
    RebuildRecord(Scan(options), record);
    return record;
}

TEST(RebuildRecord, ChunksInAnyOrderGiveTheRecordBack) {
    const PDCoreData sample = SampleRecord();
    std::vector<std::pair<std::string, std::string>> chunks = TicketChunks(sample);
    // The count and the last name belong together: numbering runs up to 0127 with leading zeros,
    // so sorting by name is also sorting by number. Without the zeros "10" would sort before "2".
    // A change of the record's size that needs another chunk shows up here first.
    ASSERT_EQ(chunks.size(), 127u);
    EXPECT_EQ(chunks.back().first, "T_PCD0127");
    // The fixed seed gives the same order in each run, so a failure can be repeated.
    std::shuffle(chunks.begin(), chunks.end(), std::mt19937(272));
    const PDCoreData rebuilt = Rebuilt(OptionsOf(chunks));
    EXPECT_TRUE(SameBytes(rebuilt, sample)) << FirstDifference(rebuilt, sample);
}

TEST(RebuildRecord, AnythingButTheWholeRecordGivesTheDefaults) {
    const std::vector<std::pair<std::string, std::string>> chunks = TicketChunks(SampleRecord());
    std::vector<std::pair<std::string, std::string>> missingOne = chunks;
    // This takes the 61st of the 127 chunks, so both the first and the last are still there and
    // only the gap can give it away.
    missingOne.erase(missingOne.begin() + 60);
    const struct {
        const char* name;
        std::string options;
    } cases[] = {
        {"version 271", OptionsOf(chunks, "271")},
        {"no version", OptionsOf(chunks).substr(std::string("TAVEL_PRIVATECOREDATA_VERSION=272 ").size())},
        {"no chunks", "TAVEL_PRIVATECOREDATA_VERSION=272"},
        {"one chunk missing", OptionsOf(missingOne)},
        {"not base64", "TAVEL_PRIVATECOREDATA_VERSION=272 T_PCD0001=***"},
    };
    // The comparison covers the whole record: a rebuild that gave up halfway and left some sample
    // fields behind would fail too.
    for (const auto& c : cases) EXPECT_TRUE(SameBytes(Rebuilt(c.options), Defaults())) << c.name;
}

TEST(RebuildRecord, LongerTextGivesItsFirstRecordsWorth) {
    std::vector<std::pair<std::string, std::string>> chunks = TicketChunks(SampleRecord());
    // This name sorts after T_PCD0127, so its bytes come behind a complete record and are left
    // out. Surplus at the end is harmless, while a missing piece costs the whole ticket.
    chunks.emplace_back("T_PCD0128", "QUJDRA==");
    EXPECT_TRUE(SameBytes(Rebuilt(OptionsOf(chunks)), SampleRecord()));
}

TEST(RebuildRecord, InvalidFieldsAreRepairedAndAnotherLayoutGivesTheDefaults) {
    PDCoreData invalid = SampleRecord();
    // The duplex setting 7 is not a valid choice. The repair is expected to reset this one field
    // and leave the others, such as the staple setting, as the ticket gave them.
    invalid.Duplex.Set(7);
    PDCoreData expected = SampleRecord();
    expected.Duplex.Set(Defaults().Duplex.Get());
    EXPECT_TRUE(SameBytes(Rebuilt(OptionsOf(TicketChunks(invalid))), expected));

    PDCoreData otherLayout = SampleRecord();
    // Flipping the lowest bit gives a version that differs from the current one whatever that is,
    // so the test needs no change when the layout version moves on. Fields of another layout
    // cannot be repaired one by one, hence the defaults for all of them.
    otherLayout.version.Set(PDGetCoreDataVersion() ^ 1u);
    EXPECT_TRUE(SameBytes(Rebuilt(OptionsOf(TicketChunks(otherLayout))), Defaults()));
}

// What the options gave is returned: a ticket that names this layout but
// does not hold a whole record must not pass for no ticket at all.
TEST(RebuildRecord, SaysWhetherTheTicketWasReadMissingOrUnreadable) {
    using Chunks = std::vector<std::pair<std::string, std::string>>;
    const Chunks chunks = TicketChunks(SampleRecord());
    Chunks lastMissing = chunks;
    lastMissing.pop_back();
    Chunks gap = chunks;
    gap.erase(gap.begin() + 60);
    Chunks shortChunk = chunks;
    // Base64 text comes in groups of four characters, so this takes one group off the end. What
    // remains is still made of valid characters, and it is the length that has to give the chunk
    // away.
    shortChunk[10].second.resize(shortChunk[10].second.size() - 4);
    Chunks shuffled = chunks;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(13));
    PDCoreData otherLayout = SampleRecord();
    otherLayout.version.Set(otherLayout.version.Get() ^ 1u);
    const struct {
        const char* name;
        std::string options;
        // The version option decides between the two failures. Unless 272 is given, chunks count
        // for nothing and the answer is NoTicket. With 272 given, anything short of a whole record
        // of this layout is Unreadable, and that includes having no chunks at all.
        RecordRebuild expected;
    } cases[] = {
        {"the whole ticket", OptionsOf(chunks), RecordRebuild::Rebuilt},
        {"the whole ticket in any order", OptionsOf(shuffled), RecordRebuild::Rebuilt},
        {"no options of the record", "copies=1", RecordRebuild::NoTicket},
        {"chunks without version", OptionsOf(chunks).substr(OptionsOf({}).size() + 1), RecordRebuild::NoTicket},
        {"chunks of another version", OptionsOf(chunks, "271"), RecordRebuild::NoTicket},
        {"version without chunks", OptionsOf({}), RecordRebuild::Unreadable},
        {"the last chunk missing", OptionsOf(lastMissing), RecordRebuild::Unreadable},
        {"a gap in the chunks", OptionsOf(gap), RecordRebuild::Unreadable},
        {"a chunk of the wrong length", OptionsOf(shortChunk), RecordRebuild::Unreadable},
        {"not base64", OptionsOf({{"T_PCD0001", "***"}}), RecordRebuild::Unreadable},
        {"a record of another layout", OptionsOf(TicketChunks(otherLayout)), RecordRebuild::Unreadable},
    };
    for (const auto& c : cases) {
        // A new record for each case keeps the fields of an earlier rebuild from passing for the
        // result of this one.
        PDCoreData record;
        EXPECT_EQ(RebuildRecord(Scan(c.options), record), c.expected) << c.name;
        const bool rebuilt = c.expected == RecordRebuild::Rebuilt;
        // Both failures leave the same defaults behind, so a caller can tell them apart by the
        // return value only.
        EXPECT_TRUE(SameBytes(record, rebuilt ? SampleRecord() : Defaults())) << c.name;
    }
}

// ---- The page setup -----------------------------------------------------------

struct MediaCase {
    const char* media;
    uint32_t pageSize;
    // The lengths are in micrometres and are filled for custom sizes only; in this table a paper
    // known by name has 0 for both.
    uint32_t width;
    uint32_t height;
    // This is the paper name found in the option. It is empty for custom sizes and when nothing
    // matched, which tells "A4" asked for by name from the A4 of the default record.
    const char* name;
};

// The option is a comma list and the first entry that names a paper wins: "Letter,A3" gives
// Letter, and "Plain,Letter" skips Plain. Without a unit a custom size is in points: 595 * 25400 /
// 72 = 209902.8, rounded to 209903. The word Custom and the "x" may have either case, but paper
// names and units may not. The limit is 60000 mm, so 60001 names no paper and the search goes on
// with the next entry.
TEST(BuildPageSetup, MediaOption) {
    const MediaCase cases[] = {
        {"", ePDLPageSize_A4, 0, 0, ""},
        {"A4", ePDLPageSize_A4, 0, 0, "A4"},
        {"Letter", ePDLPageSize_Letter, 0, 0, "Letter"},
        {"JVA4Tab", ePDLPageSize_JVA4Tab, 0, 0, "JVA4Tab"},
        {"Plain,Letter", ePDLPageSize_Letter, 0, 0, "Letter"},
        {"Letter,A3", ePDLPageSize_Letter, 0, 0, "Letter"},
        {"Plain,Tray1,", ePDLPageSize_A4, 0, 0, ""},
        {"a4", ePDLPageSize_A4, 0, 0, ""},
        {"Custom.595x842", ePDLPageSize_Custom, 209903, 297039, ""},
        {"Custom.8.5x11in", ePDLPageSize_Custom, 215900, 279400, ""},
        {"Custom.21x29.7cm", ePDLPageSize_Custom, 210000, 297000, ""},
        {"Custom.100x200mm", ePDLPageSize_Custom, 100000, 200000, ""},
        {"custom.100X200mm", ePDLPageSize_Custom, 100000, 200000, ""},
        {"Custom.+10x20mm", ePDLPageSize_Custom, 10000, 20000, ""},
        {"Custom.60000x60000mm", ePDLPageSize_Custom, 60000000, 60000000, ""},
        // Sizes the record cannot hold name no paper.
        {"Custom.+10x-20mm", ePDLPageSize_A4, 0, 0, ""},
        {"Custom.0x297mm", ePDLPageSize_A4, 0, 0, ""},
        {"Custom.60001x100mm", ePDLPageSize_A4, 0, 0, ""},
        {"Custom.272214x297mm,Letter", ePDLPageSize_Letter, 0, 0, "Letter"},
        {"Custom.8.5x11IN", ePDLPageSize_A4, 0, 0, ""},
        {"Custom.8.5x11IN,Custom.1x2in", ePDLPageSize_Custom, 25400, 50800, ""},
        {"Custom.8.5x11pt", ePDLPageSize_A4, 0, 0, ""},
        {"Custom.x11", ePDLPageSize_A4, 0, 0, ""},
    };
    for (const MediaCase& c : cases) {
        // The record is the default one and no orientation is given, so differences between the
        // cases come from the media text alone.
        const PDPlatformData setup = BuildPageSetup(Defaults(), eFilterOrientation_NotGiven, c.media);
        EXPECT_EQ(setup.pageSize, c.pageSize) << c.media;
        EXPECT_EQ(setup.width, c.width) << c.media;
        EXPECT_EQ(setup.height, c.height) << c.media;
        EXPECT_STREQ(setup.name, c.name) << c.media;
    }
}

TEST(BuildPageSetup, StartsFromTheRecordsPaperSlotAndTheGivenOrientation) {
    PDCoreData record = Defaults();
    record.PageSize.Set(ePDLPageSize_Custom);
    // Width and height differ so that a swap of the two would be noticed.
    record.CustomPageSizeWidth.Set(123456);
    record.CustomPageSizeHeight.Set(234567);
    record.PageSizeName.Set("Poster");
    record.InputSlot.Set(ePDLInputSlot_Tray3);
    // "Plain" names no paper, so the size, the lengths and the name all have to come from the
    // record.
    const PDPlatformData setup = BuildPageSetup(record, eFilterOrientation_Landscape, "Plain");
    EXPECT_EQ(setup.pageSize, ePDLPageSize_Custom);
    EXPECT_EQ(setup.width, 123456u);
    EXPECT_EQ(setup.height, 234567u);
    EXPECT_STREQ(setup.name, "Poster");
    EXPECT_EQ(setup.orientation, 1u);
    EXPECT_EQ(setup.paperFeed, static_cast<uint32_t>(ePDLInputSlot_Tray3));
}

TEST(BuildPageSetup, AppliedToTheRecordItReportsWhatChanged) {
    PDCoreData record = Defaults();
    const PDPlatformData setup = BuildPageSetup(record, eFilterOrientation_Landscape, "Letter");
    ConstrainedChanges changes;
    // This is the second half of the path: the setup made from the record and the options is
    // written back into the record, and the fields that got another value are listed in changes.
    PlatformData2CoreData(&record, &setup, nullptr, eInputSlotHandling_Keep, &changes, "");
    EXPECT_EQ(record.PageSize.Get(), ePDLPageSize_Letter);
    EXPECT_EQ(record.Orientation.Get(), ePDLOrientation_Land);
    // Entries are compared by the address of the field, so they have to point into this very
    // record; a copy of it would never match.
    auto changed = [&](const CDTrait& field) {
        return std::any_of(changes.begin(), changes.end(),
                           [&](const ConstrainedData& c) { return c.field == &field; });
    };
    EXPECT_TRUE(changed(record.PageSize));
    EXPECT_TRUE(changed(record.Orientation));
}

// Found by filter_options_fuzz: a custom size past the record's limit left
// a custom page size without lengths, which verification had to repair.
TEST(BuildPageSetup, CustomSizesOfTheOptionsLeaveAVerifiedRecord) {
    // The texts cover one length above the limit, zero, negative lengths and a number too long for
    // the usual integer types. None of them names a paper the record can hold.
    for (const char* text : {"media=Custom.272214x297mm,JVab entation=1 job-name='a b'", "media=Custom.0x0",
                             "media=Custom.-1x-1in", "media=Custom.99999999999999999999x1"}) {
        const FilterJobOptions options = Scan(text);
        PDCoreData record;
        // None of the texts has the version option, so the record starts as the defaults.
        RebuildRecord(options, record);
        const PDPlatformData setup = BuildPageSetup(record, options.orientation, options.media);
        ConstrainedChanges changes;
        PlatformData2CoreData(&record, &setup, nullptr, eInputSlotHandling_Keep, &changes, "");
        // Verification may repair what it is given, so it gets a copy. A difference between the
        // copy and the record means that the page setup left something to repair.
        PDCoreData verified = record;
        EXPECT_TRUE(PDVerifyCoreData(verified)) << text;
        EXPECT_TRUE(SameBytes(verified, record)) << text << ": " << FirstDifference(verified, record);
    }
}

TEST(RegexMatch, OneTextPerGroupAndNoneWithoutAMatch) {
    regex_t expression;
    ASSERT_EQ(regcomp(&expression, "^(a)(b)?(c)$", REG_EXTENDED), 0);
    // Entry 0 is the whole match and the groups follow. The optional "b" takes no part here but
    // keeps its place as an empty text, so "c" is at index 3 with or without it.
    EXPECT_EQ(RegexMatch(expression, "ac", 0), (std::vector<std::string>{"ac", "a", "", "c"}));
    EXPECT_EQ(RegexMatch(expression, "abc", 0), (std::vector<std::string>{"abc", "a", "b", "c"}));
    // No match gives an empty list rather than a list of empty texts, so callers can test for it
    // with empty(). A null text counts as no match.
    EXPECT_TRUE(RegexMatch(expression, "xbc", 0).empty());
    EXPECT_TRUE(RegexMatch(expression, nullptr, 0).empty());
    regfree(&expression);
}

}  // namespace
