/*
 * Checks the PJL header text that PDGetPJLCode builds from a print record. Most tests take a fresh
 * default record, change a few fields, and let HeaderLines render it with the test key and cut it
 * into lines. LineOf then picks out a single setting, while Variables reduces the lines to their
 * names so that the order alone can be compared. Tests about the key itself call PDGetPJLCode
 * directly, because HeaderLines puts the test key in wherever none is given. The SET line and word
 * functions are also tested on their own, without a header around them.
 */
#include "jobcode/jobcode-pjl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "jobcode-test-key.h"
#include "record-support.h"
#include "record/record-page-lists.h"
#include "record/record-page-ranges.h"

namespace {

// ---- Helpers ------------------------------------------------------------------

// The header of record with the test key, split into its lines; every line
// must end with CR LF and hold no other line break.
std::vector<std::string> HeaderLines(const PDCoreData& record, const char* job = nullptr,
                                     const char* user = nullptr, const PDJobKey* key = nullptr) {
    // A null key means the test key here, not "no key", so a header without a key can't be had
    // through this helper. The local copy keeps the key alive for the call that receives its
    // address.
    const PDJobKey testKey = TestKey();
    const std::string code = PDGetPJLCode(record, job, user, ePDLType_Job, key ? key : &testKey, nullptr);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < code.size()) {
        // Each pass takes the text from start up to the next CR LF pair. With "A\r\nB\r\n" the
        // pairs are found at 1 and 4, start moves 0, 3, 6, and the loop ends because 6 is the
        // size. An empty header gives an empty list.
        const std::size_t end = code.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "the header must end with CR LF";
        // EXPECT_NE records the failure but does not leave the function. Without this break, npos
        // + 2 would wrap around to 1 and the loop would scan the same text forever.
        if (end == std::string::npos) break;
        const std::string line = code.substr(start, end - start);
        // The search above only stops at the CR LF pair, so a lone CR or LF would still sit inside
        // the line. This catches it, for example in "a\rb".
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

// The lines of the header that set variable (all of them, in order).
std::vector<std::string> LinesOf(const std::vector<std::string>& lines, const std::string& variable) {
    std::vector<std::string> found;
    // The "=" belongs to the prefix: without it, HOLD would also match HOLDTYPE and HOLDKEY2, and
    // IMAGESHIFT would match IMAGESHIFTINFO.
    const std::string prefix = "@PJL SET " + variable + "=";
    for (const std::string& line : lines) {
        // compare copes with lines shorter than the prefix; they simply count as different.
        if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
    }
    return found;
}

// The one line that sets variable, or "" when there is none.
std::string LineOf(const std::vector<std::string>& lines, const std::string& variable) {
    const std::vector<std::string> found = LinesOf(lines, variable);
    // A variable that is set twice fails the test here, even when its first line has the value the
    // caller expects.
    EXPECT_LE(found.size(), 1u) << variable;
    // A real line starts with "@PJL SET ", so "" can't be mistaken for one. Tests compare with ""
    // to say that the line must be missing.
    return found.empty() ? std::string() : found.front();
}

// The variables of the header in order.
std::vector<std::string> Variables(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    // "@PJL SET " is 9 characters long. In "@PJL SET HOLD=ON" the "=" is at 13, so 13 - 9 = 4
    // characters from position 9 give "HOLD". A line shorter than 9 characters would make substr
    // throw.
    for (const std::string& line : lines) names.push_back(line.substr(9, line.find('=') - 9));
    return names;
}

// Builds an expected line without CR LF, as HeaderLines returns it. The value goes in as given, so
// callers write the quotes themselves and a wrong choice between bare and quoted shows up as a
// difference.
std::string Set(const std::string& variable, const std::string& value) {
    return "@PJL SET " + variable + "=" + value;
}

// Hands out a new record by value on each call, so a test can change its own without touching what
// another test or table row sees.
PDCoreData Record() { return Defaults(); }

// ---- SET lines -------------------------------------------------------------------

TEST(PJLSetLine, QuotesByRuleAndStripsWhatCouldEndTheValue) {
    // Stripping comes before the decision to quote: "\"ab\"" loses its quotes first, is then only
    // letters, and stays bare. Two literals are split in the middle because a following "e" or "b"
    // would be read as part of the hex escape. The control byte row passes the length 8
    // explicitly, since its embedded NUL would otherwise end the string after "a".
    const struct {
        const char* what;
        std::string variable;
        std::string value;
        bool quote;
        // The whole result including CR LF, since PDPJLSetLine is called directly and no helper
        // cuts the line end off. An empty variable name must give no text at all, not even the
        // line end.
        std::string line;
    } cases[] = {
        {"letters and digits stay bare", "X", "Abc123", false, "@PJL SET X=Abc123\r\n"},
        {"forced quotes", "X", "Abc", true, "@PJL SET X=\"Abc\"\r\n"},
        {"empty stays bare and empty", "X", "", false, "@PJL SET X=\r\n"},
        {"empty forced quotes", "X", "", true, "@PJL SET X=\"\"\r\n"},
        {"a hyphen quotes", "BOXNUM", "12-3", false, "@PJL SET BOXNUM=\"12-3\"\r\n"},
        {"a comma quotes", "X", "0,0", false, "@PJL SET X=\"0,0\"\r\n"},
        {"UTF-8 quotes and stays", "X",
         "Gr\xC3\xBC\xC3\x9F"
         "e",
         false,
         "@PJL SET X=\"Gr\xC3\xBC\xC3\x9F"
         "e\"\r\n"},
        {"quotes and line ends go", "X", "a\"b\r\nc", true, "@PJL SET X=\"abc\"\r\n"},
        {"ESC goes", "X", "a\x1B%-12345X@PJL EOJ", true, "@PJL SET X=\"a%-12345X@PJL EOJ\"\r\n"},
        {"every control byte goes", "X",
         std::string("a\0\x01\x08\t\x1F\x7F"
                     "b",
                     8),
         false, "@PJL SET X=ab\r\n"},
        {"nothing left but letters stays bare", "X", "\"ab\"", false, "@PJL SET X=ab\r\n"},
        {"no variable, no line", "", "value", true, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PDPJLSetLine(c.variable, c.value, c.quote), c.line) << c.what;
}

// ---- Words ---------------------------------------------------------------------------

TEST(PJLWords, MapTheirTablesAndFallBackOutsideThem) {
    // Only 1 is tested to give ON; 2 must not count as "not zero" and gives OFF.
    EXPECT_EQ(PDGetPJLOnOff(1), "ON");
    EXPECT_EQ(PDGetPJLOnOff(0), "OFF");
    EXPECT_EQ(PDGetPJLOnOff(2), "OFF");

    // The words are sampled, not checked in full: a few listed values, and then the values that
    // must fall back to NOSET.
    EXPECT_EQ(PDGetPJLMediaColor(1), "WHITE");
    EXPECT_EQ(PDGetPJLMediaColor(6), "GREEN");
    EXPECT_EQ(PDGetPJLMediaColor(0), "NOSET");
    EXPECT_EQ(PDGetPJLMediaColor(ePDLMediaColor_Any), "NOSET");

    EXPECT_EQ(PDGetPJLMediaWeight(1), "THIN2");
    EXPECT_EQ(PDGetPJLMediaWeight(3), "NORMAL");
    EXPECT_EQ(PDGetPJLMediaWeight(10), "THICK7");
    EXPECT_EQ(PDGetPJLMediaWeight(ePDLMediaWeight_Any), "NOSET");

    EXPECT_EQ(PDGetPJLMediaType(1), "PAPER");
    EXPECT_EQ(PDGetPJLMediaType(7), "INTERLEAVED");
    EXPECT_EQ(PDGetPJLMediaType(ePDLMediaType_Any), "NOSET");

    // The pairs sit on the borders of each run of codes. Codes 1 to 8 are named TRAY1 to TRAY8,
    // and from 9 the count restarts, so 13 becomes PITRAY5 (13 - 8). From 15 on, the name falls
    // back to the same AUTO as code 0.
    const std::pair<unsigned int, const char*> trays[] = {
        {0, "AUTO"},     {1, "TRAY1"},   {8, "TRAY8"}, {9, "PITRAY1"},
        {13, "PITRAY5"}, {14, "PBTRAY"}, {15, "AUTO"}, {200, "AUTO"},
    };
    for (const auto& tray : trays) EXPECT_EQ(PDGetPJLTrayName(tray.first), tray.second) << tray.first;
}

// Each of the three fields set here belongs to a different tray and a different property, so a
// lookup that mixes up trays or properties gives the wrong word.
TEST(PJLWords, MediaOfATrayComesFromItsFieldsOnlyForAutoAndTrays1To8) {
    PDCoreData record = Record();
    record.MediaTypeAuto.Set(ePDLMediaType_Coated);
    record.MediaWeightTray3.Set(ePDLMediaWeight_Thick2);
    record.MediaColorTray8.Set(ePDLMediaColor_Blue);
    EXPECT_EQ(PDGetPJLMediaTypeOfTray(0, record), "COATED");
    EXPECT_EQ(PDGetPJLMediaWeightOfTray(3, record), "THICK2");
    EXPECT_EQ(PDGetPJLMediaColorOfTray(8, record), "BLUE");
    // Tray 1 stays NOSET although the automatic tray has a type, so the value of one tray must not
    // leak into another.
    EXPECT_EQ(PDGetPJLMediaTypeOfTray(1, record), "NOSET");
    // Code 15 is called AUTO by PDGetPJLTrayName, yet its media type must not come from
    // MediaTypeAuto, which holds the coated type here. The name falls back to the automatic tray,
    // the media does not.
    for (unsigned int code : {9u, 13u, 14u, 15u}) {
        EXPECT_EQ(PDGetPJLMediaTypeOfTray(code, record), "NOSET") << code;
        EXPECT_EQ(PDGetPJLMediaWeightOfTray(code, record), "NOSET") << code;
        EXPECT_EQ(PDGetPJLMediaColorOfTray(code, record), "NOSET") << code;
    }
}

// ---- Whole headers -------------------------------------------------------------------

TEST(PJLHeader, OfTheDefaultRecordIsTheFixedListOfLines) {
    // The complete header is compared, so a line that is added, dropped or moved fails here.
    // JOBNAME and USERNAME are missing because HeaderLines passes null names. TONECURVE is quoted
    // although OFF is only letters, while the other plain words stay bare.
    const std::vector<std::string> expected = {
        Set("STRINGCODESET", "UTF8"),
        Set("ORIENTATION", "PORTRAIT"),
        Set("BINDING", "LEFT"),
        Set("JVCOETYPE", "2"),
        Set("SCREENTYPE", "AMPHOTO"),
        Set("IMAGESHIFT", "CONTROLLER"),
        Set("IMAGESHIFTINFO", "\"0,0,0,0,0,0,0,0\""),
        Set("HEADERPAGE", "OFF"),
        Set("PERFECTBINDMODE", "OFF"),
        Set("PERFECTBINDTRIM", "OFF"),
        Set("PERFECTBINDSPINE", "100"),
        Set("PERFECTBINDDUPLEX", "OFF"),
        Set("PERFECTBINDTRAY", "\"TRAY1,NOSET,NOSET,NOSET\""),
        Set("CHAPTERMODE", "OFF"),
        Set("TABIMAGESHIFT", "OFF"),
        Set("SENDEMAIL", "OFF"),
        Set("SENDWINMES", "OFF"),
        Set("BOXHOLDTYPE", "PUBLIC"),
        Set("HOLD", "OFF"),
        Set("HOLDTYPE", "PUBLIC"),
        Set("TONECURVE", "\"OFF\""),
        Set("LAYOUT", "NORMAL"),
    };
    EXPECT_EQ(HeaderLines(Record()), expected);
}

// Switches on as many optional lines as one record can show together. The order of the names is
// compared as a whole, the values only for a selection of lines.
TEST(PJLHeader, OfARecordWithEverythingOnKeepsTheFixedOrder) {
    PDCoreData record = Record();
    record.TargetPaperSize.Set(ePDLTargetPaperSize_Custom);
    record.CustomTargetPaperSizeWidth.Set(200000);
    record.CustomTargetPaperSizeHeight.Set(300000);
    record.TargetPaperSizeType.Set(ePDLPageSizeType_FromEngine);
    record.TargetPaperSizeName.Set("Engine paper");
    record.DivideOutput.Set(ePDLDivideOutput_True);
    record.OffsetCopies.Set(ePDLOffsetCopies_True);
    record.OffsetPages.Set(ePDLOffsetPages_True);
    record.ImageShiftType.Set(ePDLImageShiftType_DriverSettings);
    record.HeaderPage.Set(ePDLHeaderPage_Tray2);
    record.PerfectBindPaperName.Set("Cover stock");
    record.JobForm.Set(7);
    record.FormPrintPattern.Set(ePDLFormPrintPattern_Once);
    record.Prepend.Set(3);
    record.Append.Set(4);
    // Form and tray lists are not plain fields: they are encoded into the byte array of their
    // field, with kWidth as its size. This entry, form 5 on pages 2 to 3, comes back as "5:1:2-3"
    // in TAVELOVERLAYPAGE1.
    PDFormsList forms(1);
    forms.front().Data = 5;
    forms.front().Pages = {PDPageRange(2, 3)};
    PDEncodeFromList(forms, record.PageSpecificForms.bytes, tCDPageSpecificForms::kWidth, nullptr);
    record.ChapterMode.Set(ePDLChapterMode_True);
    PDPageRangeList chapters = {PDPageRange(4, 4)};
    unsigned long position = 0;
    PDWriteRangeToBuffer(chapters, record.ChapterPages.bytes, tCDChapterPages::kWidth, position);
    record.TabImageShift.Set(ePDLTabImageShift_True);
    // The covers take the numbers 1 and 2 of the PERPAGESET lines, and the entries of the tray
    // list count on from 3. Only the front cover has a paper name, so PPSUSERMEDIANAME1 is
    // expected and PPSUSERMEDIANAME2 is not.
    record.FrontCoverTray.Set(ePDLFrontCoverTray_Tray1);
    record.FrontCoverPaperName.Set("Front");
    // Two sheets are needed to see PIFRONTPAGES; a further test shows that a single sheet gives no
    // such line.
    record.PIFrontSheets.Set(2);
    record.BackCoverTray.Set(ePDLBackCoverTray_Tray2);
    record.PIBackSheets.Set(3);
    PDTraysList trays(1);
    // A blank sheet entry with a repeat count and a paper name brings two more lines,
    // PPSINSERTPAGES3 and PPSUSERMEDIANAME3, right behind its PERPAGESET3.
    trays.front().Data.PrintType = ePDLPPSPrintType_InsertBlankSheet;
    trays.front().Data.MultipleInsertions = 2;
    trays.front().Data.PaperName = "Blank";
    trays.front().Pages = {PDPageRange(6, 6)};
    PDEncodeFromList(trays, record.PageSpecificTrays.bytes, tCDPageSpecificTrays::kWidth, nullptr);
    record.PageNumberingMode.Set(ePDLPageNumberingMode_AllPages);
    record.SetNumberingMode.Set(ePDLSetNumberingMode_StampForAllPages);
    record.SendEMail.Set(ePDLSendEMail_Always);
    record.SendEMailAddress.Set("a@b.example");
    record.SendWindowsMessage.Set(ePDLSendWindowsMessage_OnError);
    record.SendWindowsMessageTarget.Set("HOST");
    // None of the passwords is set in this record, yet JVUSERKEY2, HOLDKEY2 and JVSECTIONKEY2 are
    // all expected. It is the switched-on feature that calls for the line, not a password that
    // someone has filled in.
    record.UserAuthentification.Set(ePDLUserAuthentification_True);
    record.WaitMode.Set(ePDLWaitMode_SecurePrint);
    record.AccountTrack.Set(ePDLAccountTrack_True);
    // Saving to a box brings BOXHOLD, BOXFILENAME and BOXNUM. No box number is set, and the last
    // check below expects "0" for it.
    record.OutputMethod.Set(ePDLOutputMethod_SaveInUB);
    record.InputSlotPaperName.Set("Plain");

    const std::vector<std::string> expected = {
        "STRINGCODESET",
        "USERNAME",
        "JOBNAME",
        "ORIENTATION",
        "BINDING",
        "JVCOETYPE",
        "CUSTOMPAPERNAME0",
        "PAGELOOP",
        "COPIESOFFSET",
        "SHEETSOFFSET",
        "SCREENTYPE",
        "IMAGESHIFT",
        "IMAGESHIFTINFO",
        "HEADERPAGE",
        "HEADERPAGETRAY",
        "PERFECTBINDMODE",
        "PERFECTBINDTRIM",
        "PERFECTBINDSPINE",
        "PERFECTBINDDUPLEX",
        "PERFECTBINDTRAY",
        "PERFECTBINDUSERMEDIANAME",
        "TAVELOVERLAYALL",
        "TAVELPREPENDJOB",
        "TAVELAPPENDJOB",
        "TAVELOVERLAYPAGE1",
        "CHAPTERMODE",
        "CHAPTER",
        "TABIMAGESHIFT",
        "TABIMAGESHIFTINFO",
        "PERPAGESET1",
        "PPSUSERMEDIANAME1",
        "PIFRONTPAGES",
        "PERPAGESET2",
        "PIBACKPAGES",
        "PERPAGESET3",
        "PPSINSERTPAGES3",
        "PPSUSERMEDIANAME3",
        "PAGESTAMP",
        "NUMBERING",
        "SENDEMAIL",
        "SENDEMAILTIMING",
        "SENDEMAILADDRESS",
        "SENDWINMES",
        "SENDWINMESTIMING",
        "SENDWINMESNETBIOS",
        "BOXHOLDTYPE",
        "JVUSERNAME",
        "JVUSERKEY2",
        "HOLD",
        "JVJOBID",
        "HOLDKEY2",
        "HOLDTYPE",
        "JVSECTIONNAME",
        "JVSECTIONKEY2",
        "BOXHOLD",
        "BOXFILENAME",
        "BOXNUM",
        "USERMEDIANAME",
        "TONECURVE",
        "LAYOUT",
    };
    const std::vector<std::string> lines = HeaderLines(record, "Job", "User");
    // Compared before the single values, so a missing or misplaced line shows up as a difference
    // in the name list and not just as an empty value further down.
    EXPECT_EQ(Variables(lines), expected);
    EXPECT_EQ(LineOf(lines, "CUSTOMPAPERNAME0"), Set("CUSTOMPAPERNAME0", "\"Engine paper\""));
    EXPECT_EQ(LineOf(lines, "HEADERPAGETRAY"), Set("HEADERPAGETRAY", "TRAY2"));
    EXPECT_EQ(LineOf(lines, "TAVELOVERLAYPAGE1"), Set("TAVELOVERLAYPAGE1", "\"5:1:2-3\""));
    EXPECT_EQ(LineOf(lines, "TABIMAGESHIFTINFO"), Set("TABIMAGESHIFTINFO", "125"));
    EXPECT_EQ(LineOf(lines, "PERPAGESET3"),
              Set("PERPAGESET3", "\"BLANK,LEFT,OFF,AUTO,NOSET,NOSET,NOSET,OFF,NOSET,OFF,OFF,CONT,6\""));
    EXPECT_EQ(LineOf(lines, "PPSINSERTPAGES3"), Set("PPSINSERTPAGES3", "2"));
    EXPECT_EQ(LineOf(lines, "PAGESTAMP"), Set("PAGESTAMP", "\"ALLPAGES,1,1\""));
    EXPECT_EQ(LineOf(lines, "NUMBERING"), Set("NUMBERING", "\"1,BLACK,ALLPAGES,1\""));
    EXPECT_EQ(LineOf(lines, "SENDWINMESTIMING"), Set("SENDWINMESTIMING", "ONERROR"));
    EXPECT_EQ(LineOf(lines, "BOXNUM"), Set("BOXNUM", "0"));
}

TEST(PJLHeader, OfASecurePrintRecordCarriesTheEncryptedPasswordBetweenHoldAndHoldType) {
    PDCoreData record = Record();
    record.WaitMode.Set(ePDLWaitMode_SecurePrint);
    record.WaitModeSecurePrintID.Set("4711");
    record.WaitModePassword.Set("s3cret");

    const PDJobKey key = TestKey();
    // These four lines must follow each other directly, not just appear somewhere in the header.
    // The cipher text comes from JVEncrypt with the same key, so the test covers where the
    // password goes and how it is quoted, not the cipher itself.
    const std::vector<std::string> expected = {
        Set("HOLD", "ON"),
        Set("JVJOBID", "\"4711\""),
        Set("HOLDKEY2", "\"" + JVEncrypt("s3cret", key) + "\""),
        Set("HOLDTYPE", "PRIVATE"),
    };
    const std::vector<std::string> lines = HeaderLines(record);
    const auto hold = std::find(lines.begin(), lines.end(), expected.front());
    // ASSERT instead of EXPECT, because the range hold to hold + 4 below would run past the end if
    // HOLD were missing.
    ASSERT_NE(hold, lines.end());
    EXPECT_EQ(std::vector<std::string>(hold, hold + 4), expected);
    // BOXHOLDTYPE is a setting of its own and stays PUBLIC while HOLDTYPE turns PRIVATE.
    EXPECT_EQ(LineOf(lines, "BOXHOLDTYPE"), Set("BOXHOLDTYPE", "PUBLIC"));

    // Enhanced security keeps the password at home
    record.EnhancedSecurity.Set(ePDLEnhancedSecurity_On);
    const std::vector<std::string> enhanced = HeaderLines(record);
    // The rest of the block must survive: the job is still held, still has its ID and is still
    // private. Only HOLDKEY2 disappears.
    EXPECT_EQ(LineOf(enhanced, "HOLD"), Set("HOLD", "ON"));
    EXPECT_EQ(LineOf(enhanced, "JVJOBID"), Set("JVJOBID", "\"4711\""));
    EXPECT_EQ(LineOf(enhanced, "HOLDKEY2"), "");
    EXPECT_EQ(LineOf(enhanced, "HOLDTYPE"), Set("HOLDTYPE", "PRIVATE"));
}

TEST(PJLHeader, SendsPasswordsOnlyAsCipherTextAndOnlyWithAKey) {
    PDCoreData record = Record();
    record.UserAuthentification.Set(ePDLUserAuthentification_True);
    record.UserAuthentificationUserName.Set("jane");
    record.UserAuthentificationPassword.Set("user-pw");
    record.AccountTrack.Set(ePDLAccountTrack_True);
    record.AccountTrackDepartmentName.Set("Dept");
    record.AccountTrackPassword.Set("acct-pw");
    record.WaitMode.Set(ePDLWaitMode_SecurePrint);
    record.WaitModePassword.Set("hold-pw");

    // With the key: three cipher texts, no plain password anywhere
    const PDJobKey key = TestKey();
    // Starts as true so that the EXPECT_FALSE below proves that the call writes the flag even when
    // nothing was left out.
    bool leftOut = true;
    const std::string code = PDGetPJLCode(record, nullptr, nullptr, ePDLType_Job, &key, &leftOut);
    EXPECT_FALSE(leftOut);
    // The search text runs from the variable name to the CR LF, so the whole value must match and
    // not just a part of it.
    EXPECT_NE(code.find("JVUSERKEY2=\"" + JVEncrypt("user-pw", key) + "\"\r\n"), std::string::npos);
    EXPECT_NE(code.find("JVSECTIONKEY2=\"" + JVEncrypt("acct-pw", key) + "\"\r\n"), std::string::npos);
    EXPECT_NE(code.find("HOLDKEY2=\"" + JVEncrypt("hold-pw", key) + "\"\r\n"), std::string::npos);
    // Searches the complete header, so a plain password would also be found in a line that has
    // nothing to do with passwords.
    for (const char* plain : {"user-pw", "acct-pw", "hold-pw"})
        EXPECT_EQ(code.find(plain), std::string::npos) << plain;

    // Enhanced security keeps two of them back, never the account's
    record.EnhancedSecurity.Set(ePDLEnhancedSecurity_On);
    const std::vector<std::string> enhanced = HeaderLines(record);
    EXPECT_EQ(LineOf(enhanced, "JVUSERKEY2"), "");
    EXPECT_EQ(LineOf(enhanced, "HOLDKEY2"), "");
    // Only the presence of the line is checked, as its content was compared above while enhanced
    // security was off.
    EXPECT_NE(LineOf(enhanced, "JVSECTIONKEY2"), "");

    // Without a key: no password line, and the caller is told
    record.EnhancedSecurity.Set(ePDLEnhancedSecurity_Off);
    // Calls PDGetPJLCode directly, since HeaderLines would replace the null key with the test key.
    // Enhanced security is off again, so the missing key is the only reason left for the missing
    // password lines.
    const std::string keyless = PDGetPJLCode(record, nullptr, nullptr, ePDLType_Job, nullptr, &leftOut);
    EXPECT_TRUE(leftOut);
    for (const char* variable : {"JVUSERKEY2", "JVSECTIONKEY2", "HOLDKEY2"}) {
        EXPECT_EQ(keyless.find(variable), std::string::npos) << variable;
    }
    // The user name is not a password: it goes out in plain text, key or no key.
    EXPECT_NE(keyless.find("@PJL SET JVUSERNAME=\"jane\"\r\n"), std::string::npos);

    // ... but only when a password was due
    PDGetPJLCode(Record(), nullptr, nullptr, ePDLType_Job, nullptr, &leftOut);
    // The flag was still true from the call before, so this also shows that it is reset and not
    // merely left alone.
    EXPECT_FALSE(leftOut);
}

TEST(PJLHeader, TakesItsKeyFromTheKeyFileWhenNoneIsGiven) {
    PDCoreData record = Record();
    // Account tracking makes the header depend on the key: with one it has a JVSECTIONKEY2 line,
    // without one it does not. On a default record both comparisons below would hold whichever key
    // was used.
    record.AccountTrack.Set(ePDLAccountTrack_True);
    // The reference text for "no key": null is passed explicitly, whereas the calls below leave
    // the argument out and so make the function look for the key file.
    const std::string expected = PDGetPJLCode(record, "J", "U", ePDLType_Job, nullptr, nullptr);

    {
        // A key file that can't be found must give the same header as having no key. The inner
        // block ends this setting before the next one is made for the same variable.
        ScopedEnvironment environment("TAVEL_JOB_KEY_FILE", (testing::TempDir() + "/no-such-key").c_str());
        EXPECT_EQ(PDGetPJLCode(record, "J", "U", ePDLType_Job), expected);
    }
    ScopedEnvironment environment("TAVEL_JOB_KEY_FILE", TestKeyPath().c_str());
    const PDJobKey key = TestKey();
    // The short call must match the one that gets the test key by hand, which proves that the file
    // was found and read.
    EXPECT_EQ(PDGetPJLCode(record, "J", "U", ePDLType_Job),
              PDGetPJLCode(record, "J", "U", ePDLType_Job, &key, nullptr));
}

TEST(PJLHeader, OfAnImageShiftRecordGivesBothSidesInHundredthsOfAnInch) {
    // A hundredth of an inch is 254 record units: 2540 / 254 = 10 and -1270 / 254 = -5. The value
    // 127 is exactly one half and rounds to 1, and -127 rounds to -1. The text holds the front
    // pair, two zeros, the back pair and two zeros. A mirrored back side negates only the
    // horizontal shift, so 10,-5 in front becomes -10,-5 on the back.
    const struct {
        const char* what;
        unsigned char type;
        int32_t h, v, hBack, vBack;
        unsigned char ownBack;
        std::string info;  // empty: no IMAGESHIFTINFO line
        const char* shift;
    } cases[] = {
        {"back mirrors front", ePDLImageShiftType_DriverSettings, 2540, -1270, 0, 0, ePDLShiftFrontBack_False,
         "\"10,-5,0,0,-10,-5,0,0\"", "CONTROLLER"},
        {"own back side", ePDLImageShiftType_DriverSettings, 2540, 5080, -7620, 127, ePDLShiftFrontBack_True,
         "\"10,20,0,0,-30,1,0,0\"", "CONTROLLER"},
        {"halves away from zero", ePDLImageShiftType_DriverSettings, 127, -127, 0, 0,
         ePDLShiftFrontBack_False, "\"1,-1,0,0,-1,-1,0,0\"", "CONTROLLER"},
        {"off sends zeros", ePDLImageShiftType_Off, 2540, 2540, 2540, 2540, ePDLShiftFrontBack_True,
         "\"0,0,0,0,0,0,0,0\"", "CONTROLLER"},
        {"printer settings send nothing", ePDLImageShiftType_PrinterSettings, 2540, 2540, 0, 0,
         ePDLShiftFrontBack_False, "", "ENGINE"},
    };
    for (const auto& c : cases) {
        PDCoreData record = Record();
        // All shift fields are filled in every row, including the rows where the type or the front
        // and back switch makes them irrelevant. That is how the "off" row shows that stored
        // values are ignored.
        record.ImageShiftType.Set(c.type);
        record.HorizontalShift.Set(c.h);
        record.VerticalShift.Set(c.v);
        record.HorizontalShiftBack.Set(c.hBack);
        record.VerticalShiftBack.Set(c.vBack);
        record.ShiftFrontBack.Set(c.ownBack);
        const std::vector<std::string> lines = HeaderLines(record);
        EXPECT_EQ(LineOf(lines, "IMAGESHIFT"), Set("IMAGESHIFT", c.shift)) << c.what;
        // An empty info text becomes "", which is what LineOf returns for a line that is missing.
        EXPECT_EQ(LineOf(lines, "IMAGESHIFTINFO"), c.info.empty() ? "" : Set("IMAGESHIFTINFO", c.info))
            << c.what;
    }
}

TEST(PJLHeader, OfPageSpecificRecordsGivesCoversAndEntriesInOrder) {
    PDCoreData record = Record();
    // Stitching for the whole job shows up as CENTER in each cover and entry without a staple
    // setting of its own. The first entry asks for two staples and gets ANY2POINT instead.
    record.Duplex.Set(ePDLDuplex_True);
    record.Stitch.Set(ePDLStitch_True);
    record.FrontCoverTray.Set(ePDLFrontCoverTray_Tray2);
    // A printed cover is sent as PRINT, one that is not printed as BLANK; the back cover below is
    // left unprinted.
    record.FrontCoverPrinted.Set(ePDLFrontCoverPrinted_True);
    record.BackCoverTray.Set(ePDLBackCoverTray_Tray3);
    record.BackCoverPaperName.Set("Back paper");

    // A double-sided entry on PITray2 and a blank sheet inserted three times
    PDTraysList trays(2);
    trays.front().Data.PrintType = ePDLPPSPrintType_PrintDoubleSided;
    trays.front().Data.Source = ePDLPPSSource_PITray2;
    trays.front().Data.Staple = ePDLPPSStaple_2Staple;
    trays.front().Data.Punch = ePDLPPSPunch_4holes;
    trays.front().Data.FinishStapling = ePDLPPSFinishStapling_On;
    // Three separate ranges in one entry stay together in a single value, "1-3,7,12-15", where a
    // range of one page is written as one number. Covers have the letters F and B in that place.
    trays.front().Pages = {PDPageRange(1, 3), PDPageRange(7, 7), PDPageRange(12, 15)};
    trays.back().Data.PrintType = ePDLPPSPrintType_InsertBlankSheet;
    trays.back().Data.Source = ePDLPPSSource_Tray4;
    trays.back().Data.MultipleInsertions = 3;
    trays.back().Pages = {PDPageRange(20, 20)};
    PDEncodeFromList(trays, record.PageSpecificTrays.bytes, tCDPageSpecificTrays::kWidth, nullptr);

    // The extra lines carry the number of the PERPAGESET they belong to, not a count of their own:
    // the only paper name is number 2 and the only insert count is number 4.
    const std::vector<std::string> expected = {
        Set("PERPAGESET1", "\"PRINT,LEFT,ON,TRAY2,NOSET,NOSET,NOSET,OFF,NOSET,CENTER,OFF,CONT,F\""),
        Set("PERPAGESET2", "\"BLANK,LEFT,OFF,TRAY3,NOSET,NOSET,NOSET,OFF,NOSET,CENTER,OFF,CONT,B\""),
        Set("PPSUSERMEDIANAME2", "\"Back paper\""),
        Set("PERPAGESET3",
            "\"PRINT,LEFT,ON,PITRAY2,NOSET,NOSET,NOSET,OFF,NOSET,ANY2POINT,4,END,1-3,7,12-15\""),
        Set("PERPAGESET4", "\"BLANK,LEFT,OFF,TRAY4,NOSET,NOSET,NOSET,OFF,NOSET,CENTER,OFF,CONT,20\""),
        Set("PPSINSERTPAGES4", "3"),
    };
    const std::vector<std::string> lines = HeaderLines(record);
    std::vector<std::string> perPage;
    for (const std::string& line : lines) {
        // The space in front ties the match to the start of a variable name, right after "SET".
        // Both kinds go into one list, so the check also covers how they are interleaved.
        if (line.find(" PERPAGESET") != std::string::npos || line.find(" PPS") != std::string::npos) {
            perPage.push_back(line);
        }
    }
    EXPECT_EQ(perPage, expected);
}

TEST(PJLHeader, NumbersAtMost100PageSpecificValuesWithoutGaps) {
    // 150 entries that stay apart (each finishes its own set)
    PDCoreData record = Record();
    // Half as many again as the header can take, so the limit is really reached. The entries get
    // the pages 1, 3, 5 and so on up to 299, which leaves a page free between neighbours.
    PDTraysList trays(150);
    uint16_t page = 1;
    for (PDTraysEntry& entry : trays) {
        entry.Data.Source = ePDLPPSSource_Tray1;
        entry.Data.FinishStapling = ePDLPPSFinishStapling_On;
        entry.Pages = {PDPageRange(page, page)};
        // The sum is an int, so the cast makes the narrowing back to 16 bits explicit.
        page = static_cast<uint16_t>(page + 2);
    }
    // If the list did not fit into the field, the rest of the test would count fewer entries than
    // it claims to, so it stops here.
    ASSERT_TRUE(
        PDEncodeFromList(trays, record.PageSpecificTrays.bytes, tCDPageSpecificTrays::kWidth, nullptr));

    const std::vector<std::string> lines = HeaderLines(record);
    std::vector<std::string> expected;
    // Numbering starts at 3 although this record has no covers, so 1 and 2 stay reserved for them.
    // The numbers 3 to 102 make exactly 100 values.
    for (unsigned int n = 3; n <= 102; ++n) expected.push_back("PERPAGESET" + std::to_string(n));
    std::vector<std::string> found;
    for (const std::string& variable : Variables(lines)) {
        // 10 is the length of "PERPAGESET". Comparing the collected names as a list finds gaps,
        // duplicates and a wrong order as well as a wrong total.
        if (variable.compare(0, 10, "PERPAGESET") == 0) found.push_back(variable);
    }
    EXPECT_EQ(found, expected);
}

TEST(PJLHeader, WritesAtMostThreeOverlayPageTexts) {
    // Many short forms entries make many texts of at most 256 characters
    PDCoreData record = Record();
    PDFormsList forms(100);
    uint16_t page = 1000;
    for (PDFormsEntry& entry : forms) {
        // A ten-digit number that still fits into 32 unsigned bits. Together with four-digit pages
        // it makes each entry long, so that few fit into one text.
        entry.Data = 4000000000u;
        // Each range spans 1000 pages and starts one page after the range before it: 1000-2000,
        // 1001-2001 and so on.
        entry.Pages = {PDPageRange(page, static_cast<uint16_t>(page + 1000))};
        page = static_cast<uint16_t>(page + 1);
    }
    PDEncodeFromList(forms, record.PageSpecificForms.bytes, tCDPageSpecificForms::kWidth, nullptr);
    PDFormsList decoded;
    std::list<std::string> texts;
    // The expected texts come from the same decoding function that other code can call, so the
    // test does not have to know where one text ends and the next begins.
    PDDecodeToCorrectedList(record, decoded, texts);
    // More than three texts are needed to show the limit, and the loop below reads three of them
    // through the iterator without checking for the end.
    ASSERT_GE(texts.size(), 5u);

    const std::vector<std::string> lines = HeaderLines(record);
    auto text = texts.begin();
    for (const char* variable : {"TAVELOVERLAYPAGE1", "TAVELOVERLAYPAGE2", "TAVELOVERLAYPAGE3"}) {
        EXPECT_EQ(LineOf(lines, variable), Set(variable, "\"" + *text++ + "\""));
    }
    // Texts beyond the third are dropped without a line of their own.
    EXPECT_EQ(LineOf(lines, "TAVELOVERLAYPAGE4"), "");
}

TEST(PJLHeader, FollowsTheConditionsOfItsSmallerLines) {
    const struct {
        const char* what;
        // The lambdas capture nothing, which is what lets them convert to a plain function
        // pointer.
        void (*change)(PDCoreData&);
        const char* variable;
        std::string line;  // "" = no such line
    } cases[] = {
        {"2 per sheet turns portrait", [](PDCoreData& r) { r.NUpCount.Set(ePDLNUpCount_2); }, "ORIENTATION",
         Set("ORIENTATION", "LANDSCAPE")},
        {"booklet turns landscape",
         [](PDCoreData& r) {
             // Turning works both ways: a portrait page on a turned sheet prints landscape, and a
             // landscape page such as this one prints portrait.
             r.Orientation.Set(ePDLOrientation_Land);
             r.Layout.Set(ePDLLayout_Booklet);
         },
         "ORIENTATION", Set("ORIENTATION", "PORTRAIT")},
        {"4 per sheet keeps landscape",
         [](PDCoreData& r) {
             r.Orientation.Set(ePDLOrientation_Land);
             r.NUpCount.Set(ePDLNUpCount_4);
         },
         "ORIENTATION", Set("ORIENTATION", "LANDSCAPE")},
        {"top binding", [](PDCoreData& r) { r.Binding.Set(ePDLBinding_Top); }, "BINDING",
         Set("BINDING", "TOP")},
        {"offset pages alone", [](PDCoreData& r) { r.OffsetPages.Set(ePDLOffsetPages_True); }, "COPIESOFFSET",
         Set("COPIESOFFSET", "1")},
        {"repeated form",
         [](PDCoreData& r) {
             // The second number in the line stands for the pattern: 2 for a repeated form here, 0
             // for a form printed once in the next row. The page count of 5 does not appear in
             // this line.
             r.JobForm.Set(7);
             r.FormPrintPattern.Set(ePDLFormPrintPattern_Repeated);
             r.JobFormPageCount.Set(5);
         },
         "TAVELOVERLAYALL", Set("TAVELOVERLAYALL", "\"7:2\"")},
        {"form once",
         [](PDCoreData& r) {
             r.JobForm.Set(7);
             r.FormPrintPattern.Set(ePDLFormPrintPattern_Once);
         },
         "TAVELOVERLAYALL", Set("TAVELOVERLAYALL", "\"7:0\"")},
        {"custom page from the engine",
         [](PDCoreData& r) {
             // With no target paper set, the name comes from the page itself. In the record with
             // everything on, the same variable carried the name of the target paper.
             r.PageSize.Set(ePDLPageSize_Custom);
             r.CustomPageSizeWidth.Set(200000);
             r.CustomPageSizeHeight.Set(300000);
             r.PageSizeType.Set(ePDLPageSizeType_FromEngine);
             r.PageSizeName.Set("Long sheet");
         },
         "CUSTOMPAPERNAME0", Set("CUSTOMPAPERNAME0", "\"Long sheet\"")},
        {"custom page under a layout",
         [](PDCoreData& r) {
             // The same custom engine page under a booklet layout must give no paper name line.
             r.PageSize.Set(ePDLPageSize_Custom);
             r.PageSizeType.Set(ePDLPageSizeType_FromEngine);
             r.Layout.Set(ePDLLayout_Booklet);
         },
         "CUSTOMPAPERNAME0", ""},
        {"chapter mode without chapters", [](PDCoreData& r) { r.ChapterMode.Set(ePDLChapterMode_True); },
         "CHAPTERMODE", Set("CHAPTERMODE", "OFF")},
        {"e-mail without an address", [](PDCoreData& r) { r.SendEMail.Set(ePDLSendEMail_Always); },
         "SENDEMAIL", Set("SENDEMAIL", "OFF")},
        {"e-mail without an address has no timing",
         [](PDCoreData& r) { r.SendEMail.Set(ePDLSendEMail_Always); }, "SENDEMAILTIMING", ""},
        {"box number of digits",
         [](PDCoreData& r) {
             // Digits stay bare. The next row has a hyphen in the number, and the quoting rule of
             // PDPJLSetLine puts "12-3" in quotes.
             r.OutputMethod.Set(ePDLOutputMethod_SaveInUBAndP);
             r.OutputMethodUserboxNumber.Set("123");
         },
         "BOXNUM", Set("BOXNUM", "123")},
        {"box number with a hyphen",
         [](PDCoreData& r) {
             r.OutputMethod.Set(ePDLOutputMethod_SaveInUB);
             r.OutputMethodUserboxNumber.Set("12-3");
         },
         "BOXNUM", Set("BOXNUM", "\"12-3\"")},
        {"form saving", [](PDCoreData& r) { r.OutputMethod.Set(ePDLOutputMethod_Form); }, "TAVELFORMSAVE",
         Set("TAVELFORMSAVE", "ON")},
        {"watermark number",
         [](PDCoreData& r) { r.SetNumberingMode.Set(ePDLSetNumberingMode_WatermarkForAllPages); },
         "WATERMARKNUMBER", Set("WATERMARKNUMBER", "1")},
        {"stamp on the first page",
         [](PDCoreData& r) { r.SetNumberingMode.Set(ePDLSetNumberingMode_StampFor1stPage); }, "NUMBERING",
         Set("NUMBERING", "\"1,BLACK,FRONTCOVER,1\"")},
        {"page numbers not on covers",
         [](PDCoreData& r) { r.PageNumberingMode.Set(ePDLPageNumberingMode_NotFrontBackCover); }, "PAGESTAMP",
         Set("PAGESTAMP", "\"NOTCOVER,1,1\"")},
        {"a tab image shift value off the list", [](PDCoreData& r) { r.TabImageShift.Set(7); },
         "TABIMAGESHIFT", ""},
        {"one post-inserter sheet", [](PDCoreData& r) { r.PIFrontSheets.Set(1); }, "PIFRONTPAGES", ""},
        {"proof mode", [](PDCoreData& r) { r.WaitMode.Set(ePDLWaitMode_ProofMode1st); }, "HOLD",
         Set("HOLD", "JVWAITPROOF1STSHEET")},
    };
    for (const auto& c : cases) {
        // A new record for each row, so that no change carries over into the next one.
        PDCoreData record = Record();
        c.change(record);
        EXPECT_EQ(LineOf(HeaderLines(record), c.variable), c.line) << c.what;
    }
}

TEST(PJLHeader, OrientationIsThatOfThePrintedSheet) {
    // Values off their lists included: a layout beyond the list turns the
    // sheet, a pages-per-sheet value beyond it does not, and an orientation
    // off its list prints portrait either way.
    const struct {
        const char* what;
        // Plain unsigned numbers let listed values and ones off the list, such as 7 and 200, share
        // a column. They are narrowed to 8 bits when they are stored, and 200 still fits.
        unsigned orientation;
        unsigned layout;
        unsigned nUp;
        const char* word;
    } cases[] = {
        {"portrait as it is", ePDLOrientation_Port, ePDLLayout_None, ePDLNUpCount_1, "PORTRAIT"},
        {"landscape as it is", ePDLOrientation_Land, ePDLLayout_None, ePDLNUpCount_16, "LANDSCAPE"},
        {"6 per sheet turns portrait", ePDLOrientation_Port, ePDLLayout_None, ePDLNUpCount_6, "LANDSCAPE"},
        {"8 per sheet turns landscape", ePDLOrientation_Land, ePDLLayout_None, ePDLNUpCount_8, "PORTRAIT"},
        {"a layout turns portrait", ePDLOrientation_Port, ePDLLayout_Booklet, ePDLNUpCount_9, "LANDSCAPE"},
        {"a layout beyond the list turns", ePDLOrientation_Port, 200, ePDLNUpCount_1, "LANDSCAPE"},
        {"pages per sheet beyond the list keep", ePDLOrientation_Land, ePDLLayout_None, 200, "LANDSCAPE"},
        {"orientation off the list", 7, ePDLLayout_None, ePDLNUpCount_1, "PORTRAIT"},
        {"orientation off the list turned", 7, ePDLLayout_Booklet, ePDLNUpCount_2, "PORTRAIT"},
    };
    for (const auto& c : cases) {
        PDCoreData record = Record();
        record.Orientation.Set(static_cast<uint8_t>(c.orientation));
        record.Layout.Set(static_cast<uint8_t>(c.layout));
        record.NUpCount.Set(static_cast<uint8_t>(c.nUp));
        // Counts of 6 and 8 per sheet turn the sheet, 1 and 16 leave it as it is. The last row
        // combines two reasons for turning with an orientation off the list, and the result is
        // still PORTRAIT.
        EXPECT_EQ(LineOf(HeaderLines(record), "ORIENTATION"), Set("ORIENTATION", c.word)) << c.what;
    }
}

TEST(PJLHeader, ChapterPagesAreListedOnePageAtATime) {
    PDCoreData record = Record();
    record.ChapterMode.Set(ePDLChapterMode_True);
    // Ranges are opened up here: 1, 5-7 and 10 become "1,5,6,7,10". The PERPAGESET lines do the
    // opposite and keep a range such as 1-3 as it is.
    PDPageRangeList chapters = {PDPageRange(1, 1), PDPageRange(5, 7), PDPageRange(10, 10)};
    unsigned long position = 0;
    PDWriteRangeToBuffer(chapters, record.ChapterPages.bytes, tCDChapterPages::kWidth, position);
    const std::vector<std::string> lines = HeaderLines(record);
    EXPECT_EQ(LineOf(lines, "CHAPTERMODE"), Set("CHAPTERMODE", "ON"));
    EXPECT_EQ(LineOf(lines, "CHAPTER"), Set("CHAPTER", "\"1,5,6,7,10\""));
}

// ---- Names -------------------------------------------------------------------------------

TEST(PJLHeader, NamesAreAlwaysQuotedAndCannotBreakOutOfTheJob) {
    // The job name tries to close its quotes, end the line and start a SET line of its own. ESC,
    // quotes, CR and LF are taken out, and what is left stays inside one quoted value as harmless
    // text. The check for X makes sure that no separate line came out of it.
    const std::vector<std::string> lines =
        HeaderLines(Record(), "Report\x1B%-12345X@PJL \"EOJ\"\r\n@PJL SET X=1", "Ann\x1B\x7F");
    EXPECT_EQ(LineOf(lines, "JOBNAME"), Set("JOBNAME", "\"Report%-12345X@PJL EOJ@PJL SET X=1\""));
    EXPECT_EQ(LineOf(lines, "USERNAME"), Set("USERNAME", "\"Ann\""));
    EXPECT_EQ(LineOf(lines, "X"), "");

    // Letters only are quoted too; invalid UTF-8 becomes "?"
    const std::vector<std::string> plain = HeaderLines(Record(), "Letters", "M\xFCller");
    EXPECT_EQ(LineOf(plain, "JOBNAME"), Set("JOBNAME", "\"Letters\""));
    // The byte FC can't occur in UTF-8, so it is replaced by a single "?" and the letters around
    // it are kept.
    EXPECT_EQ(LineOf(plain, "USERNAME"), Set("USERNAME", "\"M?ller\""));

    // Null names leave their lines out, empty ones do not
    EXPECT_EQ(LineOf(HeaderLines(Record()), "JOBNAME"), "");
    // The pointer decides, not the length: an empty name still gives a line, with nothing between
    // its quotes.
    EXPECT_EQ(LineOf(HeaderLines(Record(), "", ""), "JOBNAME"), Set("JOBNAME", "\"\""));
}

TEST(PJLHeader, RecordTextsAreCleanedLikeNames) {
    PDCoreData record = Record();
    // Texts stored in the record pass through the same stripping as the names handed in by the
    // caller. ESC, both quotes and the line end go, so "Curve1" is left, and it is quoted although
    // it is only letters and a digit.
    record.ToneCurve.Set("Curve\x1B\"1\"\r\n");
    record.InputSlotPaperName.Set("Pa\x1Bper");
    const std::vector<std::string> lines = HeaderLines(record);
    EXPECT_EQ(LineOf(lines, "TONECURVE"), Set("TONECURVE", "\"Curve1\""));
    EXPECT_EQ(LineOf(lines, "USERMEDIANAME"), Set("USERMEDIANAME", "\"Paper\""));
}

}  // namespace
