/*
 * Compares the PostScript text built for the end of the setup, the start and end of a page and the
 * end of the job with the lines expected, mostly for the default record. The expected text is put
 * together from shared constants and CallLine, so one change to a guard or call pattern fails
 * several tests at once.
 */
#include "jobcode/jobcode-page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jobcode/jobcode-tabs.h"
#include "ps-test-support.h"

namespace {

using ps_test::Lines;

// The call lines name TVJVFeatures directly, which is an undefined-name error in PostScript when
// the dictionary does not exist, so this line has to come before them.
const std::string kGuardLine = "userdict /TVJVFeatures known not { userdict /TVJVFeatures 100 dict put } if";
// Two nested tests, because the dictionary itself may be missing; unlike the guard line, this one
// creates nothing.
const std::string kTabCallLine =
    "userdict /TavelTABdict known { userdict /TavelTABdict get /Tavel_TP1 known { userdict /TavelTABdict get "
    "/Tavel_TP1 get exec } if } if";
const std::string kHexMarker = "<2525544156454C50414745545241494C45522525>";

// The line that calls the procedure name when it is defined.
std::string CallLine(const std::string& name) {
    return "TVJVFeatures /" + name + " known { TVJVFeatures /" + name + " get exec } if";
}

TEST(EndSetupCode, WithoutTabSheetsOnlyTheMarkerAndOneCall) {
    const std::string code = PDGetEndSetupCode(MetricDefaults());
    EXPECT_EQ(Lines(code),
              (std::vector<std::string>{"", kGuardLine, "TVJVFeatures /Tavel_V11 " + kHexMarker + " put",
                                        CallLine("Tavel_NupP0")}));
    EXPECT_TRUE(ps_test::OnlyCrLfLineEnds(code));
}

TEST(EndSetupCode, MarkerIsTheTrailerMarkerInHexadecimal) {
    EXPECT_EQ(PDPSPageTrailerMarker(), "%%TAVELPAGETRAILER%%");
    // Two digits for each of the marker's 20 characters plus the two angle brackets make 42.
    EXPECT_EQ(kHexMarker.size(), 2 * PDPSPageTrailerMarker().size() + 2);
    EXPECT_EQ(PDGetEndSetupCode(MetricDefaults()), PDGetEndSetupCode(MetricDefaults()));
}

TEST(EndSetupCode, EndsWithTheTabSheetCode) {
    PDCoreData record = MetricDefaults();
    ASSERT_TRUE(ps_test::StoreTrays(record, {ps_test::TabSheet(1, ePDLTPPSTabType_Tab1, 1, "A")}));
    const std::string tabs = PDGetTabSheetCode(record);
    ASSERT_FALSE(tabs.empty());
    const std::string code = PDGetEndSetupCode(record);
    EXPECT_EQ(code, PDGetEndSetupCode(MetricDefaults()) + tabs);
}

TEST(PageSetupCode, A4PortraitAt1200Dpi) {
    const std::string code = PDGetBeginPageSetupCode(MetricDefaults(), 1);
    EXPECT_EQ(Lines(code),
              (std::vector<std::string>{"", kTabCallLine, "", kGuardLine, CallLine("Tavel_P4"),
                                        "TVJVFeatures /HiResPageSize [210000 297000] put",
                                        "TVJVFeatures /PageOrient (Port) put", CallLine("Tavel_P8_MAC")}));
    EXPECT_TRUE(ps_test::OnlyCrLfLineEnds(code));
}

TEST(PageSetupCode, FollowsTheRecordsPage) {
    PDCoreData record = MetricDefaults();
    record.PageSize.Set(ePDLPageSize_A3);
    record.Orientation.Set(ePDLOrientation_Land);
    const std::string code = PDGetBeginPageSetupCode(record, 1);
    // Landscape shows in PageOrient; the size stays short edge first, 297 by 420 mm in thousandths
    // of a millimetre.
    EXPECT_EQ(ps_test::DefValue(code, "HiResPageSize"), "[297000 420000]");
    EXPECT_EQ(ps_test::DefValue(code, "PageOrient"), "(Land)");
}

TEST(PageCode, PageNumberChangesNothing) {
    const PDCoreData& record = MetricDefaults();
    EXPECT_EQ(PDGetBeginPageSetupCode(record, 1), PDGetBeginPageSetupCode(record, 9999));
    EXPECT_EQ(PDGetPageTrailerCode(record, 1), PDGetPageTrailerCode(record, 9999));
}

TEST(PageTrailerCode, GuardedCallThenTheMarkerLine) {
    const std::string code = PDGetPageTrailerCode(MetricDefaults(), 3);
    // The marker line stands outside the guarded call, so it is sent even when the printer has no
    // Tavel_NupP3.
    EXPECT_EQ(code,
              "\r\n\r\n" + kGuardLine + "\r\n" + CallLine("Tavel_NupP3") + "\r\n%%TAVELPAGETRAILER%%\r\n");
}

TEST(TrailerCode, TabProcedureThenTavelP6) {
    // The page count, 12 here, appears nowhere in the expected lines.
    const std::string code = PDGetTrailerCode(MetricDefaults(), 12);
    EXPECT_EQ(Lines(code),
              (std::vector<std::string>{"", kTabCallLine, "", kGuardLine, CallLine("Tavel_P6")}));
    EXPECT_TRUE(ps_test::OnlyCrLfLineEnds(code));
}

}  // namespace
