// The custom-papers list in a temporary folder: the default list standing
// in for a missing one, a user's paper, and a printer's sync that touches
// only that printer's own entries.
#include "settings/model/model-custom-papers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "constraints/constraints-custom-papers.h"
#include "record/record-files.h"
#include "temp-folder.h"

namespace {

// Zero-initialises the record, so fields not set here stay 0. Sizes are micrometres: 99000 is 99
// mm. `number` ends up in the paper id a sync writes, so a paper built without one gets an id
// ending in "_CP_0".
PDPageSizeData Paper(const char* name, uint32_t widthUm, uint32_t heightUm, int32_t number = 0) {
    PDPageSizeData paper{};
    paper.pageSize = 35;
    paper.width = widthUm;
    paper.height = heightUm;
    // Copies at most one byte less than the array holds; the zeroed record supplies the
    // terminator, so a longer name is cut but still ends.
    std::strncpy(paper.name, name, sizeof paper.name - 1);
    paper.paperNumber = number;
    return paper;
}

// An entry as the files hold it: name, engine flag and paper id (empty for
// none).
struct Entry {
    // The key in the file's dictionary, which may differ from the name stored inside the entry.
    std::string key;
    bool fromEngine;
    std::string paperId;

    bool operator==(const Entry& o) const { return key == o.key && fromEngine == o.fromEngine && paperId == o.paperId; }
};

// Found by gtest when a comparison of entry lists fails, so the message shows keys and ids instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << "{" << e.key << ", engine " << e.fromEngine << ", id \"" << e.paperId << "\"}";
}

// A dictionary entry for the file, as a program writes it.
PDPlistValue EntryValue(const std::string& name, bool fromEngine, const std::string& paperId) {
    // Every entry gets the same size, 100000 by 200000, so a test can tell a replaced entry from
    // the one written here by its size alone.
    PDPlistDict dict = CreateDictFromPaper(Paper(name.c_str(), 100000, 200000), name, fromEngine);
    // An empty id leaves the key out altogether; UserList() turns the missing key back into "", so
    // entries compare equal after the round trip.
    if (!paperId.empty()) dict.Set("paperid", PDPlistValue(paperId));
    return PDPlistValue(std::move(dict));
}

// gtest builds a new fixture for each test, so each starts in its own folder with neither list
// present until it writes one.
class CustomPapers : public ::testing::Test {
protected:
    // Only builds the two paths. No folder is made for the user's list here, so a test that writes
    // that file by hand must create its parent folders first.
    CustomPapers() : files_{folder_.Path("home/.config/tavel/custompapers.plist"), folder_.Path("custompapers.plist")} {}

    // The user's file with entries (key = name unless given).
    void WriteUserList(const std::vector<Entry>& entries, const std::vector<std::string>& names = {}) {
        PDPlistDict dict;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // `names` runs parallel to `entries` and may be shorter; entries past its end are
            // named by their key.
            const std::string& name = i < names.size() ? names[i] : entries[i].key;
            dict.Add(entries[i].key, EntryValue(name, entries[i].fromEngine, entries[i].paperId));
        }
        // ASSERT needs a function returning void and leaves only this helper; the failure is
        // recorded, but the calling test runs on.
        ASSERT_TRUE(WriteCustomPaperDict(files_.user, dict));
    }

    // Writes plain user entries without a paper id to the fallback path, leaving the user's file
    // alone.
    void WriteDefaultList(const std::vector<std::string>& names) {
        PDPlistDict dict;
        for (const std::string& name : names) dict.Add(name, EntryValue(name, false, ""));
        ASSERT_TRUE(WriteCustomPaperDict(files_.fallback, dict));
    }

    // The user's file as entries, in file order; nothing when it is missing.
    std::optional<std::vector<Entry>> UserList() const {
        const std::optional<PDPlistValue> root = CreateCustomPaperListDictionary(files_.user);
        // A file that cannot be read and a root that is no dictionary both give nullopt, which
        // differs from a readable but empty list.
        if (!root || !root->As<PDPlistDict>()) return std::nullopt;
        std::vector<Entry> out;
        for (const PDPlistEntry& e : root->As<PDPlistDict>()->Entries()) {
            // Every value is taken to be a dictionary and is dereferenced without a check, so call
            // this only on lists that hold paper entries.
            const auto& dict = *e.value.As<PDPlistDict>();
            const auto* engine = dict.Find("fromengine");
            const auto* id = dict.Find("paperid");
            // A missing engine flag counts as false and a missing id as "", the same form the
            // tests use for a user's own paper.
            out.push_back({e.key, engine && *engine->As<bool>(), id ? *id->As<std::string>() : ""});
        }
        return out;
    }

    // Must stay declared before files_: members are initialised in declaration order, and the
    // constructor asks folder_ for both paths.
    TempFolder folder_{"tavel-papers"};
    CustomPaperFiles files_;
};

// ---------------------------------------------------------------------------
// A user's paper.
// ---------------------------------------------------------------------------

TEST_F(CustomPapers, TheFirstUserPaperStartsFromTheDefaultListWithoutItsTemplate) {
    WriteDefaultList({"Untitled", "Poster"});
    ASSERT_TRUE(AddCustomPaperToPlist(Paper("Flyer", 99000, 210000), false, files_));
    // "Untitled" is dropped on the way, "Poster" is carried over, and the new paper goes to the
    // end. From here on the user's file exists and is used instead of the default list.
    EXPECT_EQ(UserList(), (std::vector<Entry>{{"Poster", false, ""}, {"Flyer", false, ""}}));

    const std::optional<PDPlistValue> root = CreateCustomPaperListDictionary(files_.user);
    const auto& flyer = *root->As<PDPlistDict>()->Find("Flyer")->As<PDPlistDict>();
    // The file holds points, not micrometres: 99000 / 1000 = 99 mm, and 99 / 25.4 * 72 is about
    // 280.63 points.
    EXPECT_NEAR(PlistDictGetDoubleValue(flyer, "width"), 99000 * 72 / 25.4 / 1000, 1e-9);
    EXPECT_EQ(*flyer.Find("id")->As<std::string>(), "Flyer");
}

// With neither file present there is nothing to start from, so both ways of writing give up. The
// sync creates no file even though it has a paper to add.
TEST_F(CustomPapers, WithoutAnyListNothingIsWritten) {
    EXPECT_FALSE(AddCustomPaperToPlist(Paper("Flyer", 99000, 210000), false, files_));
    EXPECT_FALSE(std::filesystem::exists(files_.user));
    SyncPrinterCustomPapers({Paper("Engine", 100000, 100000)}, "printer1", files_);
    EXPECT_FALSE(std::filesystem::exists(files_.user));
}

TEST_F(CustomPapers, AUserPaperNeverReplacesAPrintersEntryOfItsName) {
    WriteUserList({{"Flyer", true, "printer1_CP_0"}});
    // The key is already held by an engine entry, so the call reports false and the entry keeps
    // its flag and id.
    EXPECT_FALSE(AddCustomPaperToPlist(Paper("Flyer", 1000, 1000), false, files_)) << "not stored";
    EXPECT_EQ(UserList(), (std::vector<Entry>{{"Flyer", true, "printer1_CP_0"}}));
}

TEST_F(CustomPapers, AUserPaperReplacesTheUsersOwnEntryInItsPlace) {
    WriteUserList({{"Banner", false, ""}, {"Poster", false, ""}, {"Flyer", false, ""}});
    ASSERT_TRUE(AddCustomPaperToPlist(Paper("Poster", 250000, 350000), false, files_));
    // Unchanged order shows a replacement in place; removing and appending would have moved
    // "Poster" behind "Flyer". Entries carry no size, so the sizes are read separately below.
    EXPECT_EQ(UserList(),
              (std::vector<Entry>{{"Banner", false, ""}, {"Poster", false, ""}, {"Flyer", false, ""}}));

    std::list<PDPageSizeData> papers;
    ASSERT_TRUE(ReadCustomPaperSizes(files_.user, papers));
    // Copies: the packed record's fields cannot be bound to references.
    const auto poster = std::next(papers.begin());
    const auto width = poster->width, height = poster->height;
    // The entry was written with 100000 by 200000, so 250000 by 350000 can only come from the
    // added paper.
    EXPECT_EQ(width, 250000u);
    EXPECT_EQ(height, 350000u);
}

// A long list reads whole and in order, every name found under its key.
TEST_F(CustomPapers, AListOfFortyThousandEntriesReadsWhole) {
    constexpr int kCount = 40000;
    std::vector<Entry> entries;
    for (int i = 0; i < kCount; ++i) entries.push_back({"Paper " + std::to_string(i), false, ""});
    WriteUserList(entries);

    PDPlistDict dict;
    ASSERT_TRUE(ReadCustomPapersDictionary(files_, dict));
    // Has to stop the test on a mismatch, because the loop below indexes Entries() without a
    // bounds check.
    ASSERT_EQ(dict.Size(), static_cast<std::size_t>(kCount));
    // Samples every 997th entry, 41 of them from 0 to 39880, checking position and lookup by key
    // together.
    for (int i = 0; i < kCount; i += 997) {
        EXPECT_EQ(dict.Entries()[i].key, "Paper " + std::to_string(i));
        EXPECT_NE(dict.Find("Paper " + std::to_string(i)), nullptr);
    }
    // Removes from the dictionary in memory only. The file still holds all 40000 entries, which is
    // why the count at the end is the full one.
    EXPECT_TRUE(dict.Remove("Paper 5"));
    EXPECT_EQ(dict.Find("Paper 5"), nullptr);
    EXPECT_NE(dict.Find("Paper 39999"), nullptr) << "the entries after a removed one are still found";
    // Removal closes the gap: index 5 now holds "Paper 6", so every later position moves down by
    // one and lookups by key must follow.
    EXPECT_EQ(dict.Entries()[5].key, "Paper 6");
    ASSERT_TRUE(AddCustomPaperToPlist(Paper("Paper 39999", 1000, 2000), false, files_));
    EXPECT_EQ(UserList()->size(), static_cast<std::size_t>(kCount)) << "replaced, not added";
}

TEST_F(CustomPapers, TheDefaultListStaysOutWhileTheUserHasAList) {
    WriteDefaultList({"Untitled", "Poster"});
    WriteUserList({{"Mine", false, ""}});
    PDPlistDict dict;
    ASSERT_TRUE(ReadCustomPapersDictionary(files_, dict));
    // One entry, not three: the two lists are not merged, and the user's list wins by existing.
    EXPECT_EQ(dict.Size(), 1u);
    EXPECT_NE(dict.Find("Mine"), nullptr);
}

TEST_F(CustomPapers, AListThatIsNoDictionaryIsUnreadable) {
    // An ofstream does not create folders, so the path to the user's file has to exist before it
    // is opened.
    std::filesystem::create_directories(std::filesystem::path(files_.user).parent_path());
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read. The text is a well-formed property list whose root is an array.
    std::ofstream(files_.user) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>";
    // A usable default list is put in place on purpose: it stands in only for a missing user file,
    // not for one that is there but has the wrong shape.
    WriteDefaultList({"Poster"});
    PDPlistDict dict;
    EXPECT_FALSE(ReadCustomPapersDictionary(files_, dict));
    EXPECT_FALSE(AddCustomPaperToPlist(Paper("Flyer", 1000, 1000), false, files_));
}

// ---------------------------------------------------------------------------
// A printer's sync.
// ---------------------------------------------------------------------------

TEST_F(CustomPapers, SyncReplacesOnlyThePrintersOwnEntries) {
    // The third id, "printer10_CP_0", begins with the host name "printer1", so a plain prefix
    // comparison would delete another printer's paper. The last entry carries the bare host name
    // as its id but is not an engine entry, and it has to stay as well.
    WriteUserList({{"Mine", false, ""},
                   {"Old engine paper", true, "printer1_CP_0"},
                   {"Longer host's paper", true, "printer10_CP_0"},
                   {"Other host's paper", true, "other_CP_0"},
                   {"Host name as a name", false, "printer1"}});
    SyncPrinterCustomPapers({Paper("Engine A", 100000, 150000), Paper("Engine B", 120000, 180000, 7)}, "printer1",
                            files_);
    // Kept entries hold their order and the new ones follow in the order given. The id is the
    // host, "_CP_" and the paper's number, so number 7 gives "printer1_CP_7".
    EXPECT_EQ(UserList(), (std::vector<Entry>{{"Mine", false, ""},
                                              {"Longer host's paper", true, "printer10_CP_0"},
                                              {"Other host's paper", true, "other_CP_0"},
                                              {"Host name as a name", false, "printer1"},
                                              {"Engine A", true, "printer1_CP_0"},
                                              {"Engine B", true, "printer1_CP_7"}}));
}

TEST_F(CustomPapers, PrinterDataNeverReplacesAUsersPaper) {
    WriteUserList({{"Flyer", false, ""}});
    SyncPrinterCustomPapers({Paper("Flyer", 100000, 150000), Paper("Banner", 120000, 180000)}, "printer1", files_);
    // The refused "Flyer" does not stop the rest of the sync. "Banner" is second in the list yet
    // gets "_CP_0", because the id uses the paper's own number and not its position.
    EXPECT_EQ(UserList(), (std::vector<Entry>{{"Flyer", false, ""}, {"Banner", true, "printer1_CP_0"}}));
}

TEST_F(CustomPapers, SyncRemovesAnEntryByItsOwnKeyNotByTheNameInside) {
    // The printer's entry is filed under "Engine key" but names itself
    // "Mine"; the user's own "Mine" must survive its removal.
    WriteUserList({{"Engine key", true, "printer1_CP_0"}, {"Mine", false, ""}}, {"Mine", "Mine"});
    // With no papers to add, the sync is only a removal.
    SyncPrinterCustomPapers({}, "printer1", files_);
    EXPECT_EQ(UserList(), (std::vector<Entry>{{"Mine", false, ""}}));
}

TEST_F(CustomPapers, AnEmptySyncOfTheOnlyPrinterDeletesTheFile) {
    // Both entries share one id, so the removal has to go through the whole list and not stop at
    // the first match.
    WriteUserList({{"A", true, "printer1_CP_0"}, {"B", true, "printer1_CP_0"}});
    SyncPrinterCustomPapers({}, "printer1", files_);
    // A list left empty is deleted, not written as an empty dictionary; with the user's file
    // missing, the default list can stand in again.
    EXPECT_FALSE(std::filesystem::exists(files_.user));
}

TEST_F(CustomPapers, AnUnreadableListIsLeftAlone) {
    std::filesystem::create_directories(std::filesystem::path(files_.user).parent_path());
    std::ofstream(files_.user) << "not a property list";
    WriteDefaultList({"Poster"});
    // There is a paper to add and a default list to start from, so the only thing that keeps the
    // sync from writing is the user's file it cannot parse.
    SyncPrinterCustomPapers({Paper("Engine", 100000, 100000)}, "printer1", files_);
    // Compares the raw bytes, since UserList() would give nullopt for this text whether or not it
    // had been changed.
    EXPECT_EQ(PDReadWholeFile(files_.user), std::optional<std::string>("not a property list"));
}

}  // namespace
