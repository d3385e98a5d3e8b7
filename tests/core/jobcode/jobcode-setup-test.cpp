#include "jobcode/jobcode-setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ps-test-support.h"
#include "record/record-checksum.h"

namespace {

using ps_test::DefValue;
using ps_test::Lines;

// Creates the dictionary only when userdict does not know it yet, so entries made earlier in the
// job survive. The leading CR LF ends whatever line came before, and it is why the first line of
// the default setup code is empty.
const std::string kGuard =
    "\r\nuserdict /TVJVFeatures known not { userdict /TVJVFeatures 100 dict put } if\r\n";

// The tray line of a tray with the four media options.
std::string TrayLine(int tray, const std::string& type, const std::string& weight, const std::string& color,
                     const std::string& prepunched) {
    // The order of the four keys is part of the expected text, as the lines are compared as
    // strings and not as dictionaries.
    return "/Tray" + std::to_string(tray) + " << /NTVJVMediaType /" + type + " /NTVJVMediaWeight /" + weight +
           " /NTVJVMediaColor /" + color + " /NTVJVMediaPrepunched /" + prepunched + " >>";
}

// ---- Line forms ------------------------------------------------------------------------

TEST(PSLineForms, GuardIsWrittenOnceAndSetsTheFlag) {
    // The caller owns the flag and passes it through a run of calls. With false the guard is
    // returned and the flag turns true; from then on the result is empty.
    bool created = false;
    EXPECT_EQ(PDPSFeatureDictGuard(created), kGuard);
    EXPECT_TRUE(created);
    EXPECT_EQ(PDPSFeatureDictGuard(created), "");
    EXPECT_TRUE(created);
}

TEST(PSLineForms, DefinitionCarriesTheGuardOnlyFirst) {
    bool created = false;
    EXPECT_EQ(PDPSFeatureDef(created, "Zoom", "100"), kGuard + "TVJVFeatures /Zoom 100 put\r\n");
    EXPECT_EQ(PDPSFeatureDef(created, "Orient", "(Port)"), "TVJVFeatures /Orient (Port) put\r\n");
}

TEST(PSLineForms, EmptyKeyOrValueGivesNothingAndLeavesTheFlag) {
    bool created = false;
    // Nothing is written for an empty key or value, so the guard must not be counted as written
    // either. If the flag turned true here, the next real definition would go out without the
    // dictionary being created.
    EXPECT_EQ(PDPSFeatureDef(created, "", "1"), "");
    EXPECT_EQ(PDPSFeatureDef(created, "Zoom", ""), "");
    EXPECT_FALSE(created);
}

TEST(PSLineForms, CallRunsTheProcedureOnlyWhenDefined) {
    // Starts with the flag set to keep the guard out of the expected text. The known test lets a
    // job run where the procedure was never defined, since a bare get would raise a PostScript
    // error.
    bool created = true;
    std::string none;
    EXPECT_EQ(PDPSFeatureCall(created, "Tavel_P6", none),
              "TVJVFeatures /Tavel_P6 known { TVJVFeatures /Tavel_P6 get exec } if\r\n");
    EXPECT_EQ(none, "");
}

TEST(PSLineForms, CallArgumentsGoInFrontOfTheLookupAndGainABlank) {
    bool created = false;
    // The argument is pushed before the lookup, so that exec takes the procedure off the top of
    // the stack and the procedure then finds the 1 below it. The string is changed in place: "1"
    // comes back as "1 ", which a caller using it again has to expect.
    std::string arguments = "1";
    EXPECT_EQ(PDPSFeatureCall(created, "Tavel_X", arguments),
              kGuard + "TVJVFeatures /Tavel_X known { 1 TVJVFeatures /Tavel_X get exec } if\r\n");
    EXPECT_EQ(arguments, "1 ");
}

TEST(PSLineForms, CallWithoutNameGivesNothing) {
    bool created = false;
    std::string arguments = "1";
    EXPECT_EQ(PDPSFeatureCall(created, "", arguments), "");
    EXPECT_FALSE(created);
    // The return comes before the blank is added, so without a name neither the flag nor the
    // arguments change.
    EXPECT_EQ(arguments, "1");
}

TEST(PSLineForms, StringLiteralsEscapeWhatCouldEndTheString) {
    const struct {
        const char* name;
        std::string text;
        // Parentheses and backslashes get a backslash in front, while control characters, delete
        // and high bytes become octal. Three digits are written even for small values, as in \000,
        // because PostScript reads up to three and would otherwise take a digit that follows into
        // the number.
        std::string literal;
    } cases[] = {
        {"plain", "2.0.272:0x0A1B2C3D", "(2.0.272:0x0A1B2C3D)"},
        {"empty", "", "()"},
        {"parentheses", "a)b(c", "(a\\)b\\(c)"},
        {"backslash", "a\\b", "(a\\\\b)"},
        {"line ends", "a\r\nb", "(a\\015\\012b)"},
        {"escape and delete",
         "\x1b"
         "E\x7f",
         "(\\033E\\177)"},
        {"zero byte", std::string("a\0b", 3), "(a\\000b)"},
        {"high bytes", "\xc3\xa9\xff", "(\\303\\251\\377)"},
    };
    for (const auto& c : cases) EXPECT_EQ(PDPSStringLiteral(c.text), c.literal) << c.name;
}

// ---- Setup code -----------------------------------------------------------------------

TEST(BeginSetupCode, DefaultRecordMatchesLineByLine) {
    // The empty first line comes from the CR LF at the start of the guard. The order is checked
    // too, so a new definition in the generator needs its line at the same place here.
    std::vector<std::string> expected = {
        "",
        "userdict /TVJVFeatures known not { userdict /TVJVFeatures 100 dict put } if",
        "TVJVFeatures /PDVersion (" + PDGetCoreDataVersionString() + ") put",
        "TVJVFeatures /TAVELPDOS (MacX) put",
        "TVJVFeatures /HiResPageSize [210000 297000] put",
        "TVJVFeatures /PageOrient (Port) put",
        "TVJVFeatures /Gutter 0 put",
        "TVJVFeatures /Creep 0 put",
        "TVJVFeatures /Zoom 100 put",
        "TVJVFeatures /Screening /Photo put",
        "TVJVFeatures /Orient (Port) put",
        "TVJVFeatures /TrayConfiguration ",
        "<<",
    };
    // A tray without settings still gets its line, with NoSet and False.
    for (int tray = 1; tray <= 8; ++tray)
        expected.push_back(TrayLine(tray, "NoSet", "NoSet", "NoSet", "False"));
    expected.push_back(">> put");

    const std::string code = PDGetBeginSetupCode(MetricDefaults());
    EXPECT_EQ(Lines(code), expected);
    // Splitting into lines drops the line ends, so they are checked separately on the full text.
    EXPECT_TRUE(ps_test::OnlyCrLfLineEnds(code));
}

TEST(BeginSetupCode, GutterCreepAndZoomAreScaled) {
    const struct {
        const char* key;
        long value;
        const char* expected;
    } cases[] = {
        {"Gutter", 25400, "10000"}, {"Gutter", -1270, "-500"},
        {"Gutter", 1269, "500"},    {"Gutter", -635000, "-250000"},
        {"Creep", 12700, "-5000"},  {"Creep", 0, "0"},
        {"Zoom", 1, "1"},           {"Zoom", 1000, "1000"},
    };
    for (const auto& c : cases) {
        PDCoreData record = MetricDefaults();
        const std::string key = c.key;
        // The key chooses both the field to set and the definition to read, so a new key in the
        // table needs a line here; without one the test would check the default value.
        if (key == "Gutter") record.Gutter.Set(static_cast<int32_t>(c.value));
        if (key == "Creep") record.Creep.Set(static_cast<int32_t>(c.value));
        if (key == "Zoom") record.Zoom.Set(static_cast<uint16_t>(c.value));
        EXPECT_EQ(DefValue(PDGetBeginSetupCode(record), key), c.expected) << key << " " << c.value;
    }
}

TEST(BeginSetupCode, ScreeningNames) {
    const char* names[] = {"/Photo", "/Text", "/TextPhoto", "/Dot"};
    for (unsigned i = 0; i < 4; ++i) {
        PDCoreData record = MetricDefaults();
        // Sets the raw number instead of a named constant, which ties the order of the names to
        // the stored values 0 to 3.
        record.Screening.Set(static_cast<uint8_t>(i));
        EXPECT_EQ(DefValue(PDGetBeginSetupCode(record), "Screening"), names[i]);
    }
}

TEST(BeginSetupCode, CustomTargetSizeInTenthsOfAMillimetreRoundedHalfUp) {
    const struct {
        uint32_t width;
        uint32_t height;
        const char* expected;
    } cases[] = {
        {210000, 297000, "[2100 2970]"},
        {210049, 297000, "[2100 2970]"},
        {210050, 297000, "[2101 2970]"},
    };
    for (const auto& c : cases) {
        PDCoreData record = MetricDefaults();
        record.TargetPaperSize.Set(ePDLTargetPaperSize_Custom);
        record.CustomTargetPaperSizeWidth.Set(c.width);
        record.CustomTargetPaperSizeHeight.Set(c.height);
        EXPECT_EQ(DefValue(PDGetBeginSetupCode(record), "TPCS"), c.expected) << c.width;
    }
}

TEST(BeginSetupCode, OptionalLinesOnlyWhenTheyApply) {
    PDCoreData record = MetricDefaults();
    record.TargetPaperSize.Set(ePDLTargetPaperSize_A4);
    // The custom measures are filled in on purpose. The line must depend on the chosen target
    // size, here A4, and not on whether measures happen to be stored.
    record.CustomTargetPaperSizeWidth.Set(210000);
    record.CustomTargetPaperSizeHeight.Set(297000);
    record.ImageShiftType.Set(ePDLImageShiftType_PrinterSettings);
    record.Layout.Set(ePDLLayout_2Repeat);
    const std::string code = PDGetBeginSetupCode(record);
    EXPECT_EQ(DefValue(code, "TPCS"), "<none>");
    EXPECT_EQ(DefValue(code, "ImageShiftUPS"), "<none>");
    EXPECT_EQ(DefValue(code, "PPSArray"), "<none>");

    // Changes one field of the same record, so the line that now appears can be put down to the
    // shift type alone.
    record.ImageShiftType.Set(ePDLImageShiftType_DriverSettings);
    EXPECT_EQ(DefValue(PDGetBeginSetupCode(record), "ImageShiftUPS"), "/ByPlugin");
}

TEST(BeginSetupCode, PPSArrayComesBeforeOrient) {
    const std::string code = PDGetBeginSetupCode(ps_test::RepeatReverse(true));
    EXPECT_EQ(DefValue(code, "PPSArray"), "[ [ 1 1 ] ]");
    EXPECT_LT(code.find("/Screening"), code.find("/PPSArray"));
    // The search for "/Orient" does not stop at the earlier "/PageOrient", because there the slash
    // stands before "Page". Without the slash the comparison would look at the wrong line.
    EXPECT_LT(code.find("/PPSArray"), code.find("/Orient"));
}

TEST(BeginSetupCode, LandscapeShowsInBothOrientations) {
    PDCoreData record = MetricDefaults();
    record.Orientation.Set(ePDLOrientation_Land);
    const std::string code = PDGetBeginSetupCode(record);
    EXPECT_EQ(DefValue(code, "PageOrient"), "(Land)");
    EXPECT_EQ(DefValue(code, "Orient"), "(Land)");
}

TEST(BeginSetupCode, TrayMediaOptionsPerTray) {
    PDCoreData record = MetricDefaults();
    record.MediaTypeTray3.Set(ePDLMediaType_Coated2);
    record.MediaWeightTray3.Set(ePDLMediaWeight_Thick7);
    record.MediaColorTray3.Set(ePDLMediaColor_Green);
    record.MediaPrepunchedTray3.Set(ePDLMediaPrepunched_True);
    record.MediaTypeTray8.Set(ePDLMediaType_Interleaved);
    // "Any" must come out like a tray that was never set: NoSet for type, weight and color, and
    // False for prepunched.
    record.MediaTypeTray5.Set(ePDLMediaType_Any);
    record.MediaWeightTray5.Set(ePDLMediaWeight_Any);
    record.MediaColorTray5.Set(ePDLMediaColor_Any);
    record.MediaPrepunchedTray5.Set(ePDLMediaPrepunched_Any);

    const std::vector<std::string> lines = Lines(PDGetBeginSetupCode(record));
    // Guards the iterator arithmetic below, which would step in front of the vector if the code
    // had too few lines.
    ASSERT_GE(lines.size(), 10u);
    // The last nine lines are the eight trays and the closing ">> put", which is left out. Tray n
    // is therefore at index n - 1.
    const std::vector<std::string> trays(lines.end() - 9, lines.end() - 1);
    EXPECT_EQ(trays[2], TrayLine(3, "Coated2", "Thick7", "Green", "True"));
    EXPECT_EQ(trays[4], TrayLine(5, "NoSet", "NoSet", "NoSet", "False"));
    EXPECT_EQ(trays[7], TrayLine(8, "Interleaved", "NoSet", "NoSet", "False"));
}

// ---- Engine duplex list (PPSArray) ------------------------------------------------------
// A plain transcription of the list's rules over a vector: it walks the whole
// list from the start for every change, which the generator's ordered list
// must reproduce, only faster.

struct RefEntry {
    // True for the entry that covers the document and for the pieces split from it, since a split
    // copies the entry. Entries from page-specific settings have false, and only those may be cut
    // for blank sheets.
    bool fromDocument;
    // First and last page both belong to the entry. The entries lie in page order without gaps or
    // overlaps, which the functions below rely on and keep up.
    unsigned long first;
    unsigned long last;
    bool duplex;
};
using RefList = std::vector<RefEntry>;

// The PPSArray text of the list.
std::string Text(const RefList& list) {
    std::string text = "[ ";
    // The last page is not written, as it follows from the next entry's first page. Pages 3 to 4
    // two-sided in a one-sided document read "[ [ 1 0 ][ 3 1 ][ 5 0 ] ]".
    for (const RefEntry& e : list) text += "[ " + std::to_string(e.first) + (e.duplex ? " 1 ]" : " 0 ]");
    return text + " ]";
}

// Splits entry i at page when page lies after its first page and within it.
void RefSplit(RefList& list, std::size_t i, unsigned long page) {
    // A split at the entry's own first page is refused, as the front piece would have no pages.
    // Entry 1 to 9999 split at 5 becomes 1 to 4 and 5 to 9999; a further split at 5 changes
    // nothing.
    if (i >= list.size() || !(list[i].first < page && page <= list[i].last)) return;
    RefEntry piece = list[i];
    piece.first = page;
    list[i].last = page - 1;
    list.insert(list.begin() + static_cast<long>(i) + 1, piece);
}

// Gives pages first to last an entry of their own, walking from the start.
void RefSeparate(RefList& list, unsigned long first, unsigned long last, bool duplex) {
    // The range may come with its ends in either order. It has to end within the list, since the
    // new entry is inserted at the place where the walk meets the entry that holds hi.
    const unsigned long lo = std::min(first, last);
    const unsigned long hi = std::max(first, last);
    const RefEntry entry{false, lo, hi, duplex};
    for (std::size_t i = 0; i < list.size();) {
        // A copy, because the branches below change or move list[i] and still need the old first
        // page and duplex setting.
        const RefEntry e = list[i];
        if (hi < e.first) {
            ++i;
        } else if (hi < e.last) {
            // The range ends inside this entry, whose rest now starts behind it. Setting 3 to 4 in
            // 1 to 9999 makes this entry 5 to 9999, puts 1 to 2 in front and then the new entry
            // between the two.
            list[i].first = hi + 1;
            std::size_t at = i;
            if (lo > e.first)
                list.insert(list.begin() + static_cast<long>(at++),
                            RefEntry{e.fromDocument, e.first, lo - 1, e.duplex});
            // When a front piece was inserted, at has moved on by one, so the new entry lands
            // behind that piece and before the rest.
            list.insert(list.begin() + static_cast<long>(at), entry);
            return;
        } else if (hi == e.last) {
            if (lo > e.first) {
                list[i].last = lo - 1;
                list.insert(list.begin() + static_cast<long>(i) + 1, entry);
            } else {
                // Nothing is left of the old entry here: the range starts at or before its first
                // page and ends on its last, so it is replaced in place.
                list[i] = entry;
            }
            return;
        } else if (lo > e.last) {
            ++i;
        } else if (lo <= e.first) {
            // The range covers the entry completely and goes on beyond it. The index stays,
            // because erasing moves the next entry to the same place.
            list.erase(list.begin() + static_cast<long>(i));
        } else {
            // The range starts inside this entry and runs past its end, so the entry keeps its
            // front part and the walk goes on to find the end.
            list[i].last = lo - 1;
            ++i;
        }
    }
}

// Cuts the two-sided page-specific entries for blank sheets after pages a to b.
void RefBlankSheets(RefList& list, unsigned long a, unsigned long b) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].duplex || list[i].fromDocument) continue;
        // Runs downwards so that the pieces cut off lie behind entry i, which keeps its front
        // pages for the smaller p; the outer loop visits the pieces later. The test p >= 1 ends
        // the loop for a start page of 0, where the unsigned counter would wrap round.
        for (unsigned long p = b; p >= a && p >= 1; --p) {
            if (list[i].first <= p + 1 && p + 1 <= list[i].last) {
                RefSplit(list, i, p + 1);
                // At an odd distance from the entry's start, page p would be the back of a sheet,
                // so it gets an entry of its own. With entry 1 to 10 and blanks after 3 to 5, page
                // 5 cuts at 6, page 4 cuts at 5 and at 4, and page 3 finds no page 4 left in the
                // entry: 1, 4, 5 and 6 are the starts.
                if ((p - list[i].first) % 2 == 1) RefSplit(list, i, p);
            }
        }
    }
}

// The list of record: document, chapters, page-specific entries.
RefList RefFromRecord(const PDCoreData& record) {
    const bool documentDuplex = record.Duplex.Get() == ePDLDuplex_True;
    // Starts with one entry for the whole page range. The steps below must keep their order:
    // chapters split this entry, and page-specific entries then replace what they cover, chapter
    // starts included.
    RefList list{{true, 1, 9999ul, documentDuplex}};

    // Chapter starts
    PDPageRangeList chapters;
    unsigned long position = 0;
    PDReadRangeFromBuffer(record.ChapterPages.bytes, tCDChapterPages::kWidth, position, chapters);
    if (record.ChapterMode.Get() != 0) {
        for (const PDPageRange& range : chapters) {
            for (unsigned long p = range.From; p <= range.To; ++p) {
                for (std::size_t i = 0; i < list.size(); ++i) {
                    if (list[i].first <= p && p <= list[i].last) {
                        RefSplit(list, i, p);
                        // A page lies in one entry only, and the split has just changed the list,
                        // so the search ends here.
                        break;
                    }
                }
            }
        }
    }

    // Page-specific entries
    PDTraysList entries;
    // The reference takes its page ranges from the library's own decoding. What it checks
    // independently is how the list is built from them.
    PDDecodeToCorrectedList(record, entries, ePPSCorrectionType_OutputMerged);
    for (const PDTraysEntry& entry : entries) {
        const unsigned t = entry.Data.PrintType;
        // True when the entry asks for the other way of printing than the document. "Same as body"
        // and blank sheets are in neither part and give false.
        const bool differ = (t == ePDLPPSPrintType_PrintDoubleSided && !documentDuplex) ||
                            (t == ePDLPPSPrintType_PrintSingleSided && documentDuplex);
        // Leaves out entries that change nothing: source 0 and the document's own way of printing.
        // From another source even "same as body" needs its own entry, as pages 3 to 4 from tray 2
        // in a two-sided document show with starts at 1, 3 and 5.
        if (t != ePDLPPSPrintType_InsertBlankSheet && entry.Data.Source == 0 && !differ) continue;
        const bool duplex =
            t == ePDLPPSPrintType_PrintDoubleSided || (t == ePDLPPSPrintType_SameAsBody && documentDuplex);
        for (const PDPageRange& range : entry.Pages) {
            if (t == ePDLPPSPrintType_InsertBlankSheet)
                RefBlankSheets(list, range.From, range.To);
            else
                RefSeparate(list, range.From, range.To, duplex);
        }
    }
    return list;
}

TEST(PPSArray, FromTheRecord) {
    const struct {
        const char* name;
        bool duplex;
        PDPageRangeList chapters;
        PDTraysList entries;
        const char* expected;
    } cases[] = {
        {"two-sided document", true, {}, {}, "[ [ 1 1 ] ]"},
        {"chapters 5 and 9", false, ps_test::Pages({{5, 5}, {9, 9}}), {}, "[ [ 1 0 ][ 5 0 ][ 9 0 ] ]"},
        {"every page of a chapter range",
         true,
         ps_test::Pages({{3, 5}}),
         {},
         "[ [ 1 1 ][ 3 1 ][ 4 1 ][ 5 1 ] ]"},
        {"two-sided pages in a one-sided document",
         false,
         {},
         {ps_test::Entry(ePDLPPSPrintType_PrintDoubleSided, ePDLPPSSource_Auto, ps_test::Pages({{3, 4}}))},
         "[ [ 1 0 ][ 3 1 ][ 5 0 ] ]"},
        {"same as body on the automatic tray",
         false,
         {},
         {ps_test::Entry(ePDLPPSPrintType_SameAsBody, ePDLPPSSource_Auto, ps_test::Pages({{3, 4}}))},
         "[ [ 1 0 ] ]"},
        {"one-sided pages in a one-sided document",
         false,
         {},
         {ps_test::Entry(ePDLPPSPrintType_PrintSingleSided, ePDLPPSSource_Auto, ps_test::Pages({{3, 4}}))},
         "[ [ 1 0 ] ]"},
        {"same as body from another tray",
         true,
         {},
         {ps_test::Entry(ePDLPPSPrintType_SameAsBody, ePDLPPSSource_Tray2, ps_test::Pages({{3, 4}}))},
         "[ [ 1 1 ][ 3 1 ][ 5 1 ] ]"},
        {"one-sided pages in a two-sided document",
         true,
         {},
         {ps_test::Entry(ePDLPPSPrintType_PrintSingleSided, ePDLPPSSource_Auto, ps_test::Pages({{3, 4}}))},
         "[ [ 1 1 ][ 3 0 ][ 5 1 ] ]"},
        {"blank sheets cut two-sided page entries",
         false,
         {},
         {ps_test::Entry(ePDLPPSPrintType_PrintDoubleSided, ePDLPPSSource_Tray1, ps_test::Pages({{1, 10}})),
          ps_test::Entry(ePDLPPSPrintType_InsertBlankSheet, ePDLPPSSource_Auto, ps_test::Pages({{3, 5}}))},
         "[ [ 1 1 ][ 4 1 ][ 5 1 ][ 6 1 ][ 11 0 ] ]"},
        {"blank sheets leave the document entry",
         true,
         {},
         {ps_test::Entry(ePDLPPSPrintType_InsertBlankSheet, ePDLPPSSource_Auto, ps_test::Pages({{3, 5}}))},
         "[ [ 1 1 ] ]"},
    };
    for (const auto& c : cases) {
        PDCoreData record = ps_test::RepeatReverse(c.duplex);
        if (!c.chapters.empty()) {
            ASSERT_TRUE(ps_test::StoreChapters(record, c.chapters));
        }
        ASSERT_TRUE(ps_test::StoreTrays(record, c.entries));
        const std::string value = DefValue(PDGetBeginSetupCode(record), "PPSArray");
        EXPECT_EQ(value, c.expected) << c.name;
        // The second comparison tests the reference itself against the values written by hand, so
        // that the random test below can rely on it.
        EXPECT_EQ(value, Text(RefFromRecord(record))) << c.name;
    }
}

TEST(PPSArray, ChaptersAreIgnoredWhenChapterModeIsOff) {
    PDCoreData record = ps_test::RepeatReverse(false);
    ASSERT_TRUE(ps_test::StoreChapters(record, ps_test::Pages({{5, 5}})));
    // The chapter pages stay stored in the record; with the mode off they must not split the list.
    record.ChapterMode.Set(ePDLChapterMode_False);
    EXPECT_EQ(DefValue(PDGetBeginSetupCode(record), "PPSArray"), "[ [ 1 0 ] ]");
}

TEST(PPSArray, RandomRecordsAgreeWithAFullWalk) {
    // The fixed seed repeats the same number sequence in each run, so a failing run can be
    // repeated. The distribution's results may still differ between standard libraries.
    std::mt19937 random(777);
    const auto number = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const uint8_t types[] = {ePDLPPSPrintType_SameAsBody, ePDLPPSPrintType_InsertBlankSheet,
                             ePDLPPSPrintType_PrintSingleSided, ePDLPPSPrintType_PrintDoubleSided};
    for (int run = 0; run < 200; ++run) {
        PDCoreData record = ps_test::RepeatReverse(number(0, 1) == 1);
        PDPageRangeList chapters;
        for (int i = number(0, 4); i > 0; --i) {
            // Keeping the starts within pages 1 to 60 makes chapters and page entries overlap
            // often, and the overlaps are where splitting, trimming and replacing meet.
            const int first = number(1, 60);
            chapters.emplace_back(static_cast<uint16_t>(first), static_cast<uint16_t>(first + number(0, 4)));
        }
        if (!chapters.empty()) {
            ASSERT_TRUE(ps_test::StoreChapters(record, chapters));
        }

        PDTraysList entries;
        for (int i = number(0, 6); i > 0; --i) {
            PDPageRangeList pages;
            for (int k = number(1, 3); k > 0; --k) {
                const int first = number(1, 60);
                pages.emplace_back(static_cast<uint16_t>(first),
                                   static_cast<uint16_t>(first + number(0, 12)));
            }
            // The sources 0 to 2 include 0, which lets entries drop out when they match the
            // document's way of printing.
            entries.push_back(ps_test::Entry(types[number(0, 3)], static_cast<uint8_t>(number(0, 2)), pages));
        }
        ASSERT_TRUE(ps_test::StoreTrays(record, entries));

        // Stops at the first run that differs, so the message shows one pair of lists and its run
        // number.
        ASSERT_EQ(DefValue(PDGetBeginSetupCode(record), "PPSArray"), Text(RefFromRecord(record)))
            << "run " << run;
    }
}

TEST(PPSArray, PagesMovedBeyondTheLastPageAreCut) {
    // Twenty sheets inserted before page 9970 move the later entries by 20 pages
    PDCoreData record = ps_test::RepeatReverse(false);
    PDTraysList entries;
    PDTraysEntry tab = ps_test::TabSheet(9970, ePDLTPPSTabType_Tab1, 0, "T");
    tab.Data.TabSub.Insert = ePDLTPPSInsert_Before;
    tab.Data.TabSub.PageMode = ePDLTPPSPageMode_NoTab;
    // Copies the sheet once its placement and page mode are set; copies taken earlier would lack
    // both settings.
    for (int i = 0; i < 20; ++i) tab.Data.Insertions.push_back(tab.Data.TabSub);
    entries.push_back(tab);
    entries.push_back(ps_test::Entry(ePDLPPSPrintType_PrintDoubleSided, ePDLPPSSource_Auto,
                                     ps_test::Pages({{9975, 9999}})));
    // Moved by 20, these pages would be 10016 to 10019, beyond the last page 9999, so no cut may
    // come from them.
    entries.push_back(ps_test::Entry(ePDLPPSPrintType_InsertBlankSheet, ePDLPPSSource_Auto,
                                     ps_test::Pages({{9996, 9999}})));
    ASSERT_TRUE(ps_test::StoreTrays(record, entries));

    const std::string value = DefValue(PDGetBeginSetupCode(record), "PPSArray");
    // 9975 plus 20 gives 9995 as the start of the two-sided pages. A search is enough here, as the
    // rest of the list is not what this test is about.
    EXPECT_NE(value.find("[ 9995 1 ]"), std::string::npos) << value;
}

// ---- Page size --------------------------------------------------------------------------

TEST(PageSizeAndOrientation, PrintableLimitReplacesWhatTheEngineCannotReach) {
    const struct {
        const char* name;
        uint8_t resolution;
        uint32_t width;
        uint32_t height;
        const char* expected;
    } cases[] = {
        {"largest custom at 1200 dpi", ePDLResolution_1200dpi, 324000, 463200, "[324000 463200]"},
        {"taller at 1200 dpi", ePDLResolution_1200dpi, 330000, 600000, "[330000 600000]"},
        {"largest custom at 600 dpi", ePDLResolution_600dpi, 324000, 463200, "[324000 463200 pop 463211]"},
        {"taller at 600 dpi", ePDLResolution_600dpi, 330000, 500000, "[330000 500000 pop 463211]"},
        {"just below at 600 dpi", ePDLResolution_600dpi, 324000, 463199, "[324000 463199]"},
    };
    for (const auto& c : cases) {
        PDCoreData record = MetricDefaults();
        record.Resolution.Set(c.resolution);
        record.PageSize.Set(ePDLPageSize_Custom);
        record.CustomPageSizeWidth.Set(c.width);
        record.CustomPageSizeHeight.Set(c.height);
        bool created = true;
        EXPECT_EQ(PDPSPageSizeAndOrientation(created, record),
                  "TVJVFeatures /HiResPageSize " + std::string(c.expected) +
                      " put\r\nTVJVFeatures /PageOrient (Port) put\r\n")
            << c.name;
    }
}

TEST(PageSizeAndOrientation, TableSizesInMicrometres) {
    PDCoreData record = MetricDefaults();
    record.PageSize.Set(ePDLPageSize_Letter);
    record.Orientation.Set(ePDLOrientation_Land);
    bool created = false;
    const std::string code = PDPSPageSizeAndOrientation(created, record);
    // 8.5 by 11 inches at 25400 micrometres an inch. Landscape does not swap the two numbers; it
    // shows in PageOrient alone.
    EXPECT_EQ(DefValue(code, "HiResPageSize"), "[215900 279400]");
    EXPECT_EQ(DefValue(code, "PageOrient"), "(Land)");
    EXPECT_EQ(code.substr(0, kGuard.size()), kGuard);
}

// ---- Comments ---------------------------------------------------------------------------

TEST(CommentsCode, IsAlwaysEmpty) { EXPECT_EQ(PDGetCommentsCode(MetricDefaults()), ""); }

TEST(CommentsFormat, PlainValuesAsTheyAreOthersInHexadecimal) {
    const struct {
        const char* key;
        const char* value;
        const char* expected;
    } cases[] = {
        {"Job", "A1", "%%TAVEL-Job: A1\r\n"},
        {"Job", "a b", "%%TAVEL-Job: <612062>\r\n"},
        {"Job", "", "%%TAVEL-Job: \r\n"},
        {"Job", nullptr, "%%TAVEL-Job: \r\n"},
        {"Job", "x\r\n%%EOF", "%%TAVEL-Job: <780D0A2525454F46>\r\n"},
        {nullptr, "A1", ""},
    };
    for (const auto& c : cases) {
        // A space or a line end makes the value hexadecimal, "a b" becoming 61 20 62, so a value
        // cannot begin a "%%" line of its own. A null value counts as empty and keeps the line,
        // while a null key gives no line.
        EXPECT_EQ(PDPSCommentsFormat(c.key, c.value), c.expected) << (c.value ? c.value : "(null)");
    }
}

}  // namespace
