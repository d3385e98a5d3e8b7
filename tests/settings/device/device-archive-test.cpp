// The job-archive client's decisions without a network: paths, percent
// encoding, the job-list format, text decoding and picture checks.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "settings/device/device-archive.h"

// Runs the archive client's pure functions on tables of literal input and expected output, with a
// label streamed into the table checks so that a failing row can be told from its neighbours. The
// parsers return a verdict and write their result through a reference, so the result is compared
// just for rows that succeed. Paths carry no leading slash. One decoding test switches the process
// to the C locale, and tests after it in the same process run under that locale.
TEST(ArchivePaths, RequestsAsTheControllerExpectsThem) {
    EXPECT_EQ(ArchiveJobListPath(), "cgi-bin/get_archive_jobs.cgi");
    EXPECT_EQ(ArchiveBitmapPath(12, 3, false), "cgi-bin/get_bitmap.cgi?job=12&page=3&type=M");
    EXPECT_EQ(ArchiveBitmapPath(4294967295u, 1, true), "cgi-bin/get_bitmap.cgi?job=4294967295&page=1&type=S");
    // A raw & in the password would start a new query parameter, so it goes out as %26.
    EXPECT_EQ(ArchiveDeletePath(7, "a&b c"), "cgi-bin/delete_archive_job.cgi?id=7&pwd=a%26b%20c");
}

// Encoding works on bytes, not letters: the two UTF-8 bytes of one letter become two escapes with
// capital hex digits.
TEST(PercentEncode, OnlyUnreservedCharactersStay) {
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"Secret42", "Secret42"},
        {"-._~", "-._~"},
        {"a b&c=d", "a%20b%26c%3Dd"},
        {"100%+/?#", "100%25%2B%2F%3F%23"},
        {"\xc3\xbc", "%C3%BC"},
        {"\r\n", "%0D%0A"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
}

// The limit 134217728 is 128 * 1024 * 1024 and is itself accepted. The last row does not fit 64
// bits and must be refused, not wrapped.
TEST(ParsePictureLength, OneToTheLimit) {
    const struct {
        const char* header;
        bool ok;
        long length;
    } cases[] = {{"1", true, 1},         {"4096", true, 4096},   {" 20 ", true, 20},
                 {"134217728", true, 134217728}, {"134217729", false, 0}, {"0", false, 0},
                 {"-5", false, 0},       {"", false, 0},         {"12x", false, 0},
                 {"99999999999999999999", false, 0}};
    for (const auto& c : cases) {
        long length = 0;
        EXPECT_EQ(ParsePictureLength(c.header, length), c.ok) << c.header;
        if (c.ok) {
            EXPECT_EQ(length, c.length) << c.header;
        }
    }
}

TEST(ProbePictureSize, ReadsTheSizeFromTheHeaderOnly) {
    // The samples contain zero bytes, so each is built with an explicit length; without it the
    // string would end at the first zero.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x00\0\0\x02\x00", 24);
    // A JPEG frame header names the height before the width, so 0x30 and then 0x40 mean 64 wide
    // and 48 high.
    const std::string jpeg = std::string("\xff\xd8\xff\xe0\0\x04\0\0\xff\xc0\0\x11\x08\x00\x30\x00\x40", 17);
    const std::string tiffLittle =
        std::string("II*\0\x08\0\0\0\x02\0\x00\x01\x03\0\x01\0\0\0\x28\0\0\0\x01\x01\x04\0\x01\0\0\0\x3c\0\0\0", 34);
    // The 16-bit height fills just the first half of its four-byte field, so the reader has to go
    // by the entry's type to get 80.
    const std::string tiffBig =
        std::string("MM\0*\0\0\0\x08\0\x02\x01\x00\0\x04\0\0\0\x01\0\0\x01\x00\x01\x01\0\x03\0\0\0\x01\0\x50\0\0", 34);
    const struct {
        const char* what;
        std::string bytes;
        bool ok;
        uint32_t width;
        uint32_t height;
    } cases[] = {
        {"png", png, true, 256, 512},
        {"jpeg", jpeg, true, 64, 48},
        {"tiff little-endian", tiffLittle, true, 40, 60},
        {"tiff big-endian", tiffBig, true, 256, 80},
        {"png cut short", png.substr(0, 20), false, 0, 0},
        {"jpeg without a frame", jpeg.substr(0, 8), false, 0, 0},
        {"tiff directory beyond the end", tiffLittle.substr(0, 20), false, 0, 0},
        {"text", "no picture", false, 0, 0},
        {"empty", "", false, 0, 0},
    };
    for (const auto& c : cases) {
        uint32_t w = 0, h = 0;
        EXPECT_EQ(ProbePictureSize(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(), w, h), c.ok)
            << c.what;
        if (c.ok) {
            EXPECT_EQ(w, c.width) << c.what;
            EXPECT_EQ(h, c.height) << c.what;
        }
    }
}

TEST(DecodeHttpText, DeclaredUtf8DecodesTheWhole) {
    const std::string body = "1\tB\xc3\xbcro\t1\r\n";
    for (const char* type : {"text/plain; charset=UTF-8", "text/plain; charset=utf8", "TEXT/PLAIN; CHARSET=UTF-8"}) {
        EXPECT_EQ(DecodeHttpText(body, type, ""), wxString::FromUTF8("1\tB\xc3\xbcro\t1\r\n")) << type;
    }
    EXPECT_EQ(DecodeHttpText(body, "text/plain", "Utf-8"), wxString::FromUTF8("1\tB\xc3\xbcro\t1\r\n"));
    // One invalid byte empties the whole text.
    EXPECT_EQ(DecodeHttpText("1\tB\xfcro\t1\r\n2\tok\t1", "text/plain; charset=utf-8", ""), wxString());
}

TEST(DecodeHttpText, UndeclaredTextGoesLineByLine) {
    // In the C locale a byte that is no character is skipped; the valid
    // UTF-8 line keeps its letter.
    std::setlocale(LC_CTYPE, "C");
    const std::string body = "1\tB\xfcro\t1\r\n2\tB\xc3\xbcro\t2";
    EXPECT_EQ(DecodeHttpText(body, "text/plain", ""), wxString::FromUTF8("1\tBro\t1\r\n2\tB\xc3\xbcro\t2"));
    EXPECT_EQ(DecodeHttpText("", "", ""), wxString());
}

// Empty fields are skipped, so doubled or leading tabs shift nothing. Of eleven lines five
// survive; the others have a malformed id, no page count, or a number out of range. The sort by id
// is stable: both jobs with id 4 keep their input order.
TEST(ParseArchiveJobList, FieldsRunsAndSorting) {
    const wxString text =
        "30\tQuarterly report\t12\tA4\t600 dpi\r\n"
        "4\tLetterhead\t1\tLetter\t1200 dpi\tignored\n"
        "12\t\tFlyer\t3\r\r\n"
        "\t100\tLeading tab\t2\t\tA3\t\n"
        "x5\tLetter before the id\t3\r\n"
        "5x\tLetter after the id\t3\r\n"
        "6\tBad count\t-3\r\n"
        "7\tOnly a name\r\n"
        "4294967296\tToo big an id\t1\r\n"
        "8\tToo many pages\t2147483648\r\n"
        "4\tSecond four\t9";
    // The list starts with one entry to show that parsing replaces the content; appending would
    // give six.
    std::vector<ArchiveJobInfo> jobs(1);
    ParseArchiveJobList(text, jobs);
    ASSERT_EQ(jobs.size(), 5u);
    const struct {
        uint32_t id;
        const char* name;
        int32_t pages;
        const char* pageSize;
        const char* resolution;
    } expected[] = {{4, "Letterhead", 1, "Letter", "1200 dpi"},
                    {4, "Second four", 9, "", ""},
                    {12, "Flyer", 3, "", ""},
                    {30, "Quarterly report", 12, "A4", "600 dpi"},
                    {100, "Leading tab", 2, "A3", ""}};
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_EQ(jobs[i].id, expected[i].id) << i;
        EXPECT_EQ(jobs[i].name, expected[i].name) << i;
        EXPECT_EQ(jobs[i].pageCount, expected[i].pages) << i;
        EXPECT_EQ(jobs[i].pageSize, expected[i].pageSize) << i;
        EXPECT_EQ(jobs[i].resolution, expected[i].resolution) << i;
    }
    // Empty text clears the list as well.
    ParseArchiveJobList("", jobs);
    EXPECT_TRUE(jobs.empty());
}
