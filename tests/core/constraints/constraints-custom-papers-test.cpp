// The custom-papers property list: the XML reader and writer, the paper
// entries and the file in a temporary folder.
#include "constraints/constraints-custom-papers.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "constraints-cases.h"
#include "scoped-variable.h"
#include "temp-folder.h"

namespace {

namespace fs = std::filesystem;
using constraints_test::Paper;

void WriteText(const std::string& path, const std::string& text) {
    // The stream is a temporary that dies at the end of this statement, which flushes and closes
    // the file before the code under test opens it.
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
    // A file that cannot be opened reads as an empty string, because the iterator of a failed
    // stream equals the end iterator at once.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A property list document around body.
std::string Plist(const std::string& body) {
    // The body goes in unescaped, so callers can pass broken markup on purpose; an empty body
    // gives a plist element without a value.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "</plist>\n";
}

PDPlistDict Dict(std::initializer_list<PDPlistEntry> entries) {
    PDPlistDict dict;
    // Add keeps the first value of a key, so a key listed twice in the braces would silently lose
    // its second value. The entries keep the order in which they are written.
    for (const PDPlistEntry& e : entries) dict.Add(e.key, e.value);
    return dict;
}

// The members of an entry that the tests compare, copied out of the packed
// record (a reference to a packed member would be misaligned).
struct PaperFields {
    // Only left stands in for the margins here; top, right, bottom and paperNumber are not
    // compared, so a test that cares about them has to look at the record or dictionary itself.
    std::string name;
    uint32_t pageSize;
    uint32_t width;
    uint32_t height;
    int fromEngine;
    int32_t left;

    bool operator==(const PaperFields& o) const {
        return name == o.name && pageSize == o.pageSize && width == o.width && height == o.height &&
               fromEngine == o.fromEngine && left == o.left;
    }
};

// GoogleTest prints values through this operator when a comparison fails. It finds it by
// argument-dependent lookup, so it has to stay in the same namespace as PaperFields.
std::ostream& operator<<(std::ostream& out, const PaperFields& p) {
    return out << "{\"" << p.name << "\" size " << p.pageSize << ", " << p.width << " x " << p.height
               << " um, engine " << p.fromEngine << ", left " << p.left << "}";
}

std::vector<PaperFields> FieldsOf(const std::list<PDPageSizeData>& papers) {
    std::vector<PaperFields> out;
    for (const PDPageSizeData& p : papers) {
        // The length is bounded by the array, so a name that fills it without a closing zero is
        // still read within its limits. The braces refuse narrowing, so a record member that grew
        // wider than its copy would stop the build.
        out.push_back({std::string(p.name, ::strnlen(p.name, sizeof p.name)), p.pageSize, p.width, p.height,
                       p.fromEngine, p.left});
    }
    return out;
}

constexpr uint32_t kCustom = ePDLPageSize_Custom;

// ---------------------------------------------------------------------------
// XML form.
// ---------------------------------------------------------------------------

TEST(PlistXML, EveryKindAndAwkwardNamesSurviveARoundTrip) {
    // The comparison at the end is exact, so the writer must print enough digits to restore each
    // double bit for bit. 0.1 and 595.2755905511812 would come back changed if they were cut to
    // six digits.
    PDPlistDict inner = Dict({{"width", PDPlistValue(595.2755905511812)},
                              {"count", PDPlistValue(-42LL)},
                              {"fromengine", PDPlistValue(true)},
                              {"off", PDPlistValue(false)},
                              {"empty", PDPlistValue(std::string())}});
    PDPlistArray array{PDPlistValue("a"), PDPlistValue(0.1), PDPlistValue(PDPlistArray()),
                       PDPlistValue(PDPlistDict())};
    // An XML parser turns a literal CR, or CR LF, into a single LF. The carriage returns in this
    // key and text therefore survive only if the writer emits them as character references.
    const PDPlistValue root(Dict({{"A & B <wide> \"q\" 'x'", PDPlistValue(inner)},
                                  {"Zürich\r\n\tFormat", PDPlistValue("x&y<z>\r")},
                                  {"list", PDPlistValue(array)},
                                  {"huge", PDPlistValue(1e300)}}));

    std::string xml;
    ASSERT_TRUE(PDPlistToXML(root, xml));
    EXPECT_EQ(xml.find("<wide>"), std::string::npos) << "markup in names must be escaped";
    PDPlistValue back;
    ASSERT_TRUE(PDPlistFromXML(xml, back));
    EXPECT_EQ(back, root);
}

TEST(PlistXML, ReadsWhatOtherWritersProduce) {
    struct Case {
        const char* meaning;
        std::string xml;
        PDPlistValue expected;
    };
    // Expected values follow from the text: a=1, b=true, a=2 must read as a=2, b=true. In the
    // entities case &#x41; is the letter A, and &#13; stays a carriage return because line-end
    // normalisation does not touch character references, which gives "<A\r>".
    const Case cases[] = {
        {"document type line and an empty dict",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE plist SYSTEM \"plist.dtd\">\n<plist "
         "version=\"1.0\"><dict/></plist>",
         PDPlistValue(PDPlistDict())},
        {"numbers with white space and a plus sign",
         Plist("<array><real> 1.5 </real><integer>+7</integer><real>-2e3</real></array>"),
         PDPlistValue(PDPlistArray{PDPlistValue(1.5), PDPlistValue(7LL), PDPlistValue(-2000.0)})},
        {"a repeated key keeps the later value in the first place",
         Plist("<dict><key>a</key><integer>1</integer><key>b</key><true/><key>a</key><integer>2</integer></"
               "dict>"),
         PDPlistValue(Dict({{"a", PDPlistValue(2LL)}, {"b", PDPlistValue(true)}}))},
        {"entities and character references in texts",
         Plist("<dict><key>A&amp;B</key><string>&lt;&#x41;&#13;&gt;</string></dict>"),
         PDPlistValue(Dict({{"A&B", PDPlistValue("<A\r>")}}))},
        {"an empty string element", Plist("<string/>"), PDPlistValue(std::string())},
    };
    for (const Case& c : cases) {
        // No case expects 12.0, so a reader that reports success without storing anything fails
        // the comparison.
        PDPlistValue root(12.0);
        EXPECT_TRUE(PDPlistFromXML(c.xml, root)) << c.meaning;
        EXPECT_EQ(root, c.expected) << c.meaning;
    }
}

TEST(PlistXML, RefusesWhatIsNoPropertyList) {
    // The 300 opening and 300 closing tags balance, and empty arrays are valid values, so the
    // depth alone must cause the refusal.
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += "<array>";
    for (int i = 0; i < 300; ++i) deep += "</array>";
    // The first three documents are not well-formed XML; the others are, and break only the rules
    // of the property list. Number texts must be used up entirely, so 1.5 is no integer and 1.5pt
    // no real. The 20-digit integer lies above 18446744073709551615, the largest unsigned 64-bit
    // value, so it must be refused and not clamped.
    const struct {
        const char* meaning;
        std::string xml;
    } cases[] = {
        {"empty input", ""},
        {"not XML", "width=595"},
        {"unclosed element", Plist("<dict>")},
        {"root element other than plist", "<dict/>"},
        {"plist without value", Plist("")},
        {"plist with two values", Plist("<true/><false/>")},
        {"element the format does not know", Plist("<date>2024-01-01T00:00:00Z</date>")},
        {"key without value", Plist("<dict><key>a</key></dict>")},
        {"value without key", Plist("<dict><string>a</string></dict>")},
        {"two keys in a row", Plist("<dict><key>a</key><key>b</key><true/></dict>")},
        {"key outside a dict", Plist("<array><key>a</key></array>")},
        {"element inside a string", Plist("<string><true/></string>")},
        {"text inside a dict", Plist("<dict>loose</dict>")},
        {"real that is no number", Plist("<real>wide</real>")},
        {"real with trailing text", Plist("<real>1.5pt</real>")},
        {"integer with a fraction", Plist("<integer>1.5</integer>")},
        {"integer beyond 64 bits", Plist("<integer>99999999999999999999</integer>")},
        {"nesting deeper than any paper list", Plist(deep)},
    };
    for (const auto& c : cases) {
        // The start value shows whether a failed read leaves anything behind: a reader that filled
        // root while parsing would have replaced 12.0 before it met the error.
        PDPlistValue root(12.0);
        EXPECT_FALSE(PDPlistFromXML(c.xml, root)) << c.meaning;
        EXPECT_EQ(root, PDPlistValue(12.0)) << c.meaning << ": root must stay as it was";
    }
}

TEST(PlistXML, RefusesTextsXMLCannotCarry) {
    // The byte strings each break one rule of the encoding. C3 needs a continuation byte from 80
    // to BF, but "(" is 28; E2 82 lacks its third byte; ED A0 80 would decode to the surrogate
    // U+D800; C0 BC spells 3C, the "<", in two bytes instead of one. The control characters 01 and
    // 1B are valid UTF-8, yet XML 1.0 forbids them even as character references.
    const struct {
        const char* meaning;
        PDPlistValue root;
    } cases[] = {
        {"control character in a text", PDPlistValue(std::string("a\x01z"))},
        {"invalid UTF-8 in a key", PDPlistValue(Dict({{"\xC3(", PDPlistValue(true)}}))},
        {"truncated UTF-8 sequence", PDPlistValue(std::string("\xE2\x82"))},
        {"encoded surrogate", PDPlistValue(std::string("\xED\xA0\x80"))},
        {"over-long encoding of '<'", PDPlistValue(std::string("\xC0\xBC"))},
        {"nested in an array", PDPlistValue(PDPlistArray{PDPlistValue(std::string("\x1B"))})},
    };
    for (const auto& c : cases) {
        // The marker text proves that a refusal hands out no partial document, even when the bad
        // text sits inside an array whose opening tag comes first.
        std::string xml = "untouched";
        EXPECT_FALSE(PDPlistToXML(c.root, xml)) << c.meaning;
        EXPECT_EQ(xml, "untouched") << c.meaning;
    }
}

// ---------------------------------------------------------------------------
// Dictionaries.
// ---------------------------------------------------------------------------

TEST(PlistDict, AddKeepsAnExistingValueSetReplacesIt) {
    PDPlistDict dict;
    EXPECT_TRUE(dict.Add("a", PDPlistValue(1LL)));
    // Add reports false for a key that is present and leaves 1 in place; the later Set then turns
    // it into 3 without moving it behind b.
    EXPECT_FALSE(dict.Add("a", PDPlistValue(2LL)));
    EXPECT_EQ(*dict.Find("a"), PDPlistValue(1LL));
    dict.Add("b", PDPlistValue(true));
    dict.Set("a", PDPlistValue(3LL));
    // ASSERT ends the test here on a wrong size, so the indexing below cannot run past the
    // entries.
    ASSERT_EQ(dict.Size(), 2u);
    EXPECT_EQ(dict.Entries()[0].key, "a") << "a replaced value keeps its place";
    EXPECT_EQ(dict.Entries()[0].value, PDPlistValue(3LL));
    EXPECT_TRUE(dict.Remove("a"));
    EXPECT_FALSE(dict.Remove("a"));
    EXPECT_EQ(dict.Find("a"), nullptr);
}

TEST(PlistDict, GetDoubleValueReadsEveryNumberKind) {
    const PDPlistDict dict = Dict({{"real", PDPlistValue(595.5)},
                                   {"integer", PDPlistValue(595LL)},
                                   {"text", PDPlistValue("595")},
                                   {"boolean", PDPlistValue(true)}});
    // Zero is the answer for a missing key as well as for a value of another kind: the text "595"
    // is not parsed and true does not count as 1. A caller cannot tell these cases from a stored
    // 0.
    const struct {
        const char* key;
        double expected;
    } cases[] = {{"real", 595.5}, {"integer", 595.0}, {"text", 0.0}, {"boolean", 0.0}, {"missing", 0.0}};
    for (const auto& c : cases) EXPECT_EQ(PlistDictGetDoubleValue(dict, c.key), c.expected) << c.key;
}

// ---------------------------------------------------------------------------
// Paper entries.
// ---------------------------------------------------------------------------

TEST(CreateDictFromPaper, WritesTheEntryInPointsUnderTheId) {
    // An inch is 25400 um or 72 points, so 210000 um become 210000 / 25400 * 72 =
    // 595.2755905511812 points, the left margin of -25400 becomes -72 and the top margin of 12700
    // becomes 36. The name passed as an argument wins over the one in the record, and paperNumber
    // has no key in the result.
    PDPageSizeData paper = Paper(0, kCustom, 210000, 297000, "ignored name");
    paper.left = -25400;
    paper.top = 12700;
    paper.paperNumber = 7;

    const PDPlistDict dict = CreateDictFromPaper(paper, "A4 Engine", true);

    // The order of the keys is part of what is checked, with fromengine last. The size is asserted
    // first, so the loop cannot index beyond the entries.
    const std::vector<std::string> order{"bottom",  "height", "id",  "left",  "name",
                                         "printer", "right",  "top", "width", "fromengine"};
    ASSERT_EQ(dict.Size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(dict.Entries()[i].key, order[i]);
    // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, which the unit
    // conversion may cause; the zero margins further down are compared exactly.
    EXPECT_DOUBLE_EQ(*dict.Find("width")->As<double>(), 595.2755905511812);
    EXPECT_DOUBLE_EQ(*dict.Find("height")->As<double>(), 841.8897637795276);
    EXPECT_DOUBLE_EQ(*dict.Find("left")->As<double>(), -72.0);
    EXPECT_DOUBLE_EQ(*dict.Find("top")->As<double>(), 36.0);
    EXPECT_EQ(*dict.Find("bottom")->As<double>(), 0.0);
    EXPECT_EQ(*dict.Find("right")->As<double>(), 0.0);
    EXPECT_EQ(*dict.Find("id"), PDPlistValue("A4 Engine"));
    EXPECT_EQ(*dict.Find("name"), PDPlistValue("A4 Engine"));
    EXPECT_EQ(*dict.Find("printer"), PDPlistValue(std::string()));
    EXPECT_EQ(*dict.Find("fromengine"), PDPlistValue(true));
}

TEST(AppendCustomPaperSizes, ReadsEachDictionaryEntryAsACustomPaper) {
    // The paper's name comes from its "name" value, not from the key: the entry "real" gives "A4
    // real". An entry that is no dictionary is skipped, while a dictionary without name or sizes
    // still adds a paper with an empty name and zeros.
    const PDPlistDict root = Dict({
        {"real", PDPlistValue(Dict({{"name", PDPlistValue("A4 real")},
                                    {"width", PDPlistValue(595.2755905511812)},
                                    {"height", PDPlistValue(841.8897637795276)},
                                    {"fromengine", PDPlistValue(true)},
                                    {"left", PDPlistValue(10.0)}}))},
        {"not a paper", PDPlistValue("skipped")},
        {"integer", PDPlistValue(Dict({{"name", PDPlistValue("Int")},
                                       {"width", PDPlistValue(595LL)},
                                       {"fromengine", PDPlistValue(false)}}))},
        {"bare", PDPlistValue(Dict({{"fromengine", PDPlistValue(1LL)}}))},
    });
    // The paper already in the list shows that new ones are appended behind it and that the list
    // is not cleared first.
    std::list<PDPageSizeData> papers{Paper(0, kCustom, 1, 1, "already there")};

    EXPECT_TRUE(AppendCustomPaperSizes(root, papers));

    // 595 points are 209902.78 um, rounded half up; margins are not read; only
    // a boolean true marks an engine paper.
    const std::vector<PaperFields> expected{
        {"already there", kCustom, 1, 1, 0, 0},
        {"A4 real", kCustom, 210000, 297000, 1, 0},
        {"Int", kCustom, 209903, 0, 0, 0},
        {"", kCustom, 0, 0, 0, 0},
    };
    EXPECT_EQ(FieldsOf(papers), expected);
}

// ---------------------------------------------------------------------------
// The file.
// ---------------------------------------------------------------------------

TEST(ReadCustomPaperSizes, LeavesTheListAloneWhenTheFileGivesNoDictionary) {
    // The result does not say whether papers were added. A missing file, a text that is no
    // property list and an array root all return true with nothing added; false is kept for a root
    // dictionary that holds no dictionary entry. Only the length of the list tells the cases
    // apart.
    const struct {
        const char* meaning;
        const char* content;  // null: no file
        bool result;
        std::size_t papers;  // after the one already in the list
    } cases[] = {
        {"no file", nullptr, true, 0},
        {"no property list", "width=595", true, 0},
        {"root is an array", "<plist version=\"1.0\"><array/></plist>", true, 0},
        {"empty root dictionary", "<plist version=\"1.0\"><dict/></plist>", false, 0},
        {"root without a dictionary entry", "<plist><dict><key>a</key><true/></dict></plist>", false, 0},
        {"one paper",
         "<plist><dict><key>p</key><dict><key>name</key><string>P</string></dict></dict></plist>", true, 1},
    };
    for (const auto& c : cases) {
        TempFolder folder("tavel-papers");
        const std::string path = folder.Path("custompapers.plist");
        if (c.content) WriteText(path, c.content);
        std::list<PDPageSizeData> papers{Paper(0, kCustom, 1, 1, "already there")};

        EXPECT_EQ(ReadCustomPaperSizes(path, papers), c.result) << c.meaning;
        // ASSERT matters because front() below needs a list that is not empty; the expected size
        // is at least 1.
        ASSERT_EQ(papers.size(), 1 + c.papers) << c.meaning;
        EXPECT_EQ(FieldsOf(papers).front().name, "already there") << c.meaning;
    }
}

TEST(WriteCustomPaperDict, WritesAFileThatReadsBackIntoTheSamePapers) {
    TempFolder folder("tavel-papers");
    const std::string path = folder.Path("new/.config/tavel/custompapers.plist");
    PDPlistDict root;
    root.Add("A4 & <Co>",
             PDPlistValue(CreateDictFromPaper(Paper(0, kCustom, 210000, 297000, ""), "A4 & <Co>", true)));
    // Odd sizes test the precision of the file. 100001 um are about 283.4674 points; written as
    // 283.47 they would read back as 283.47 * 25400 / 72 = 100001.92, rounded to 100002.
    root.Add("Odd", PDPlistValue(CreateDictFromPaper(Paper(0, kCustom, 100001, 150003, ""), "Odd", false)));

    ASSERT_TRUE(WriteCustomPaperDict(path, root)) << "missing folders are created";

    const std::optional<PDPlistValue> read = CreateCustomPaperListDictionary(path);
    ASSERT_TRUE(read.has_value());
    // This compares the stored dictionary itself; the paper list below then also covers the way
    // back from points to micrometres.
    EXPECT_EQ(*read, PDPlistValue(root));
    std::list<PDPageSizeData> papers;
    ASSERT_TRUE(ReadCustomPaperSizes(path, papers));
    const std::vector<PaperFields> expected{
        {"A4 & <Co>", kCustom, 210000, 297000, 1, 0},
        {"Odd", kCustom, 100001, 150003, 0, 0},
    };
    EXPECT_EQ(FieldsOf(papers), expected);
}

TEST(WriteCustomPaperDict, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    TempFolder folder("tavel-papers");
    const std::string path = folder.Path("custompapers.plist");
    // The old file holds another key, so the comparison fails if the writer merges the new entries
    // into it instead of replacing it.
    WriteText(path, Plist("<dict><key>old</key><dict/></dict>"));
    const PDPlistDict root = Dict({{"new", PDPlistValue(PDPlistDict())}});

    ASSERT_TRUE(WriteCustomPaperDict(path, root));

    EXPECT_EQ(*CreateCustomPaperListDictionary(path), PDPlistValue(root));
    std::vector<std::string> names;
    // Listing the whole folder catches a leftover file under whatever name, since exactly one
    // entry is expected.
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"custompapers.plist"});
}

TEST(WriteCustomPaperDict, FailsWithoutTouchingTheOldFile) {
    TempFolder folder("tavel-papers");
    const std::string path = folder.Path("custompapers.plist");
    const std::string old = Plist("<dict/>");
    WriteText(path, old);
    // A regular file in the place of a folder makes the creation fail for every user, root
    // included, which missing permissions would not do.
    WriteText(folder.Path("plain-file"), "x");

    const PDPlistDict unwritable = Dict({{"bad\x01name", PDPlistValue(true)}});
    EXPECT_FALSE(WriteCustomPaperDict(path, unwritable)) << "a name XML cannot carry";
    EXPECT_EQ(ReadText(path), old);
    EXPECT_FALSE(WriteCustomPaperDict(folder.Path("plain-file/custompapers.plist"), PDPlistDict()))
        << "a folder that cannot be made";
    EXPECT_FALSE(WriteCustomPaperDict("", PDPlistDict())) << "no path";
}

// The file follows the user's environment by the XDG base-directory rule;
// the password database stands in only for a missing home.
TEST(CreateCustomPapersPlistPath, FollowsXDGConfigHomeElseHOME) {
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    // The home is copied into a string at once, because getpwuid returns static storage that a
    // later password lookup, perhaps one made by the code under test, may overwrite.
    const std::string databaseHome = user->pw_dir;
    const std::string fromDatabase =
        databaseHome + (databaseHome.back() == '/' ? "" : "/") + ".config/tavel/custompapers.plist";
    // Null and "" are separate inputs, an unset variable and an empty one, and both must fall
    // through to the next source: XDG_CONFIG_HOME, then HOME, then the password database. The
    // folder .config is added only to a home, so /x/conf leads straight to /x/conf/tavel.
    const struct {
        const char* meaning;
        const char* xdgConfigHome;  // null: unset
        const char* home;           // null: unset
        std::string expected;
    } cases[] = {
        {"XDG_CONFIG_HOME first", "/x/conf", "/h", "/x/conf/tavel/custompapers.plist"},
        {"XDG_CONFIG_HOME with a closing slash", "/x/conf/", "/h", "/x/conf/tavel/custompapers.plist"},
        {"XDG_CONFIG_HOME without HOME", "/x/conf", nullptr, "/x/conf/tavel/custompapers.plist"},
        {"no XDG_CONFIG_HOME: .config in HOME", nullptr, "/h", "/h/.config/tavel/custompapers.plist"},
        {"an empty XDG_CONFIG_HOME counts as unset", "", "/h", "/h/.config/tavel/custompapers.plist"},
        {"a relative XDG_CONFIG_HOME is ignored", "conf", "/h", "/h/.config/tavel/custompapers.plist"},
        {"HOME with a closing slash", nullptr, "/h/", "/h/.config/tavel/custompapers.plist"},
        {"no HOME: the password database's home", nullptr, nullptr, fromDatabase},
        {"an empty HOME counts as unset", nullptr, "", fromDatabase},
    };
    for (const auto& c : cases) {
        // Both variables are given for each case, null included, so the environment of whoever
        // runs the tests does not decide the path.
        const ScopedVariable xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(CreateCustomPapersPlistPath(), c.expected) << c.meaning;
    }
}

}  // namespace
