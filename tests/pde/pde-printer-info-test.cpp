// Printer, PPD and page-setup information from the print session.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "pde/pde-printer-info.h"
#include "temp-folder.h"

namespace {

// The shipped PPD with every match of pattern replaced, written into folder.
std::string EditedPPD(const TempFolder& folder, const std::string& pattern, const std::string& replacement) {
    // A pattern that matches nothing gives a plain copy. The output name is fixed, so a second
    // call with the same folder overwrites the first edit; two edited PPDs needed at once must
    // come from two folders.
    std::ifstream in(TAVEL_SHIPPED_PPD);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string path = folder.Path("edited.ppd");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed out. A dollar sign in replacement is special to
    // regex_replace.
    std::ofstream(path) << std::regex_replace(text.str(), std::regex(pattern), replacement);
    return path;
}

// The lookup is by exact case: lpd has its own code, while LPD falls to kURISchemeOther, just as
// file does.
TEST(DeviceURI, SchemeCodes) {
    struct Case {
        const char* scheme;
        PDURIScheme code;
    } cases[] = {{"pap", kURISchemePap},       {"lpd", kURISchemeLpd},     {"ipp", kURISchemeIpp},
                 {"socket", kURISchemeSocket}, {"mdns", kURISchemeMdns},   {"dnssd", kURISchemeOther},
                 {"LPD", kURISchemeOther},     {"file", kURISchemeOther}};
    for (const Case& c : cases) EXPECT_EQ(URISchemeCode(c.scheme), c.code) << c.scheme;
}

// netLocation keeps the user, port, brackets and percent escapes as written. hostName drops the
// first three and decodes the escapes, so Office%20Press becomes Office Press. A query after the
// question mark is left out of path.
TEST(DeviceURI, Parts) {
    struct Case {
        const char* uri;
        const char* scheme;
        const char* netLocation;
        const char* path;
        const char* hostName;
    } cases[] = {
        {"socket://press.example:9100", "socket", "press.example:9100", "", "press.example"},
        {"lpd://user@10.0.0.7/queue?reserve=none", "lpd", "user@10.0.0.7", "/queue", "10.0.0.7"},
        {"ipp://[::1]:631/printers/x", "ipp", "[::1]:631", "/printers/x", "::1"},
        {"mdns://Office%20Press._ipp._tcp.local./", "mdns", "Office%20Press._ipp._tcp.local.", "/",
         "Office Press._ipp._tcp.local."},
        {"pap://Zone5/Press/LaserWriter", "pap", "Zone5", "/Press/LaserWriter", "Zone5"},
        {"file:///tmp/out.prn", "file", "", "/tmp/out.prn", ""},
    };
    for (const Case& c : cases) {
        const DeviceURIParts parts = SplitDeviceURI(c.uri);
        EXPECT_TRUE(parts.valid) << c.uri;
        EXPECT_EQ(parts.scheme, c.scheme) << c.uri;
        EXPECT_EQ(parts.netLocation, c.netLocation) << c.uri;
        EXPECT_EQ(parts.path, c.path) << c.uri;
        EXPECT_EQ(parts.hostName, c.hostName) << c.uri;
    }
    // An empty host alone is no failure, as the file URI above shows, so callers must look at
    // valid to tell a failed split.
    EXPECT_FALSE(SplitDeviceURI("no scheme").valid);
    EXPECT_FALSE(SplitDeviceURI("").valid);
}

TEST(PrinterPPD, OnlyThisDriversManufacturerPasses) {
    TempFolder folder("tavel-pde");
    struct Case {
        const char* name;
        // The pattern x^ wants a line start right after an x, which no text has, so that case
        // copies the PPD unchanged. A dot does not match a line break, so .* stops at the end of
        // the line; the last pattern names the break too and removes the whole line.
        std::string pattern;
        std::string replacement;
        OSStatus status;
    } cases[] = {
        {"the shipped PPD", "x^", "", kPrintNoError},
        {"the maker in other case", "\\*Manufacturer:.*", "*Manufacturer: \"Quenlor Tessavi\"", kPrintWrongPrinter},
        {"another maker", "\\*Manufacturer:.*", "*Manufacturer: \"Other\"", kPrintWrongPrinter},
        {"no Manufacturer line", "\\*Manufacturer:.*\n", "", kPrintNoError},
    };
    // Each edited file is checked before the next turn overwrites it. A Manufacturer line has to
    // match in case as well, but a PPD without one passes.
    for (const Case& c : cases) {
        EXPECT_EQ(CheckPrinterPPD(EditedPPD(folder, c.pattern, c.replacement)), c.status) << c.name;
    }
    EXPECT_EQ(CheckPrinterPPD(folder.Path("missing.ppd")), kPrintNoSuchItem);
}

TEST(PageSetup, PointsToMicrometres) {
    // A point is 1/72 inch and an inch is 25,400 micrometres: 595.2756 / 72 * 25,400 rounds to
    // 210,000.
    EXPECT_EQ(MicrometresFromPoints(595.2756), 210000u);
    EXPECT_EQ(MicrometresFromPoints(841.8898), 297000u);
    EXPECT_EQ(MicrometresFromPoints(72), 25400u);
    // Lengths outside the unsigned 32-bit range are clamped, not wrapped: a negative one gives 0,
    // and 1e12 points, about 3.5e14 micrometres, gives the largest value.
    EXPECT_EQ(MicrometresFromPoints(-3), 0u);
    EXPECT_EQ(MicrometresFromPoints(1e12), 4294967295u);
}

TEST(PageSetup, PaperNamesToPageSizes) {
    EXPECT_EQ(PageSizeFromPaperName("A3"), 0u);
    EXPECT_EQ(PageSizeFromPaperName("A4"), 1u);
    EXPECT_EQ(PageSizeFromPaperName("JVA4Tab"), 31u);
    EXPECT_EQ(PageSizeFromPaperName("16K"), 34u);
    // 35 is the result for a name with no page size of its own. Case counts, so a4 gets it
    // although A4 is 1.
    EXPECT_EQ(PageSizeFromPaperName("a4"), 35u);
    EXPECT_EQ(PageSizeFromPaperName("Custom.200x300"), 35u);
}

// The names compared are the English ones, so Deutsch is unknown and, like the empty text, falls
// back to US English.
TEST(PPDLanguage, LanguageVersionNames) {
    struct Case {
        const char* text;
        ePDLLanguage language;
    } cases[] = {{"English", ePDLLanguage_USEnglish}, {"German", ePDLLanguage_German},
                 {"Japanese", ePDLLanguage_Japanese}, {"SimplChinese", ePDLLanguage_SimplifiedChinese},
                 {"Korean", ePDLLanguage_Korean},     {"Deutsch", ePDLLanguage_USEnglish},
                 {"", ePDLLanguage_USEnglish}};
    for (const Case& c : cases) EXPECT_EQ(LanguageFromLanguageVersion(c.text), c.language) << c.text;
}

// A session on a printer with ppd whose first paper-info ticket is paper.
struct SessionFixture {
    PrintSession session;
    // The page-format ticket's array shares this object, so items a test sets on paper after
    // construction are seen through the session.
    std::shared_ptr<PrintTicket> paper = std::make_shared<PrintTicket>();
    explicit SessionFixture(const std::string& ppd) {
        session.SetCurrentPrinter(PrintPrinter{"tavel", "socket://127.0.0.1", ppd});
        auto format = std::make_shared<PrintTicket>();
        format->Set(kPaperInfoTicketItem, TicketArray{paper});
        // The item has to be stored as a long; a reader that finds another type there reports
        // kPrintWrongType.
        format->Set(kOrientationItem, long{kPrintPortrait});
        session.SetTicket(kPageFormatTicket, format);
    }
};

TEST(PageSetup, FromThePaperInfoTicket) {
    TempFolder folder("tavel-pde");
    const std::string germanPPD = EditedPPD(folder, "\\*LanguageVersion: English", "*LanguageVersion: German");
    struct Case {
        const char* name;
        std::string ppd;
        const char* paperName;
        bool custom;
        // The custom flag forces 35 even for a known name, and an unknown name gives 35 even
        // without the flag.
        uint32_t pageSize;
        const char* shownName;
    } cases[] = {
        {"a tab size by its English name", TAVEL_SHIPPED_PPD, "JVA4Tab", false, 31, "A4 Tab"},
        {"an unknown name stays and is custom", TAVEL_SHIPPED_PPD, "Custom.100x200", false, 35, "Custom.100x200"},
        {"a known size flagged custom keeps its name", TAVEL_SHIPPED_PPD, "A4", true, 35, "A4"},
        {"the name in the PPD's language", germanPPD, "JVA4Tab", false, 31, "A4 Register"},
    };
    for (const Case& c : cases) {
        SessionFixture fixture(c.ppd);
        fixture.paper->Set(kPaperNameItem, std::string(c.paperName));
        fixture.paper->Set(kCustomPaperItem, c.custom);
        // The third number is the bottom and the fourth the right edge, so the width of 210,000
        // comes from the last one.
        fixture.paper->Set(kPaperRectItem, PrintRect{0, 0, 841.8898, 595.2756});
        PDPlatformData pageSetup;
        EXPECT_EQ(ReadPageSetupFromSession(&fixture.session, pageSetup), kPrintNoError) << c.name;
        EXPECT_EQ(pageSetup.pageSize, c.pageSize) << c.name;
        EXPECT_EQ(pageSetup.width, 210000u) << c.name;
        EXPECT_EQ(pageSetup.height, 297000u) << c.name;
        if (c.shownName) {
            EXPECT_STREQ(pageSetup.name, c.shownName) << c.name;
        }
    }
}

TEST(PageSetup, GermanPPDGivesGermanNames) {
    TempFolder folder("tavel-pde");
    SessionFixture english(TAVEL_SHIPPED_PPD);
    SessionFixture german(EditedPPD(folder, "\\*LanguageVersion: English", "*LanguageVersion: German"));
    EXPECT_EQ(GetPPDLanguage(german.session), ePDLLanguage_German);
    EXPECT_EQ(GetPPDLanguage(english.session), ePDLLanguage_USEnglish);
    // A session with no printer has no PPD to ask and gets US English.
    EXPECT_EQ(GetPPDLanguage(PrintSession()), ePDLLanguage_USEnglish);
}

TEST(PageSetup, NothingChangesWithoutTickets) {
    PDPlatformData pageSetup;
    pageSetup.pageSize = 7;
    PrintSession empty;
    // A missing page-format ticket counts as success and leaves the caller's values alone; only
    // the null session is refused.
    EXPECT_EQ(ReadPageSetupFromSession(&empty, pageSetup), kPrintNoError);
    EXPECT_EQ(pageSetup.pageSize, 7u);
    EXPECT_EQ(ReadPageSetupFromSession(nullptr, pageSetup), kPrintRefused);

    // Without a name and a rectangle the size is custom and keeps its numbers.
    SessionFixture bare(TAVEL_SHIPPED_PPD);
    // The fixture's paper ticket exists but is empty. The page size is therefore set to 35, while
    // the width, having no rectangle to come from, stays at 1234.
    pageSetup.width = 1234;
    EXPECT_EQ(ReadPageSetupFromSession(&bare.session, pageSetup), kPrintNoError);
    EXPECT_EQ(pageSetup.pageSize, 35u);
    EXPECT_EQ(pageSetup.width, 1234u);
}

TEST(Orientation, LandscapeValuesGiveLandscape) {
    struct Case {
        long value;
        uint32_t orientation;
    } cases[] = {{kPrintPortrait, 0}, {kPrintLandscape, 1}, {kPrintReversePortrait, 0}, {kPrintReverseLandscape, 1},
                 {0, 0}};
    for (const Case& c : cases) {
        SessionFixture fixture(TAVEL_SHIPPED_PPD);
        fixture.session.GetTicket(kPageFormatTicket)->Set(kOrientationItem, c.value);
        // 7 is neither result, so a call that returns success without writing the orientation is
        // caught.
        uint32_t orientation = 7;
        EXPECT_EQ(ReadOrientationFromSession(&fixture.session, orientation), kPrintNoError) << c.value;
        EXPECT_EQ(orientation, c.orientation) << c.value;
    }
    uint32_t untouched = 7;
    PrintSession empty;
    // Unlike the page setup, the orientation is refused when the session has no page-format
    // ticket.
    EXPECT_EQ(ReadOrientationFromSession(&empty, untouched), kPrintRefused);
    SessionFixture unreadable(TAVEL_SHIPPED_PPD);
    unreadable.session.GetTicket(kPageFormatTicket)->Set(kOrientationItem, std::string("landscape"));
    EXPECT_EQ(ReadOrientationFromSession(&unreadable.session, untouched), kPrintWrongType);
    // Checked after both failing calls: neither may write to the output.
    EXPECT_EQ(untouched, 7u);
}

TEST(SessionData, PrinterInfoTicket) {
    PrintSession session;
    PrintTicket* ticket = nullptr;
    EXPECT_EQ(GetTicketFromSession(session, kPrinterInfoTicket, &ticket), kPrintNoSuchItem);
    // The printer info is stored with SetData, not SetTicket, and GetTicketFromSession has to find
    // it there under the same key.
    session.SetData(kPrinterInfoTicket, std::make_shared<PrintTicket>());
    EXPECT_EQ(GetTicketFromSession(session, kPrinterInfoTicket, &ticket), kPrintNoError);
    EXPECT_NE(ticket, nullptr);
}

}  // namespace
