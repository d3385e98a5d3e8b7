// The PPD shipped with the driver knows every keyword and choice the driver
// writes, every page size of the paper table with its size, and every input
// slot; each choice's code records the choice, and Ghostscript accepts it.
#include "filter/filter-ppd.h"

#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "filter-test-support.h"
#include "ppd/ppd-known-options.h"
#include "record/record-descriptors.h"
#include "record/record-paper.h"

namespace {

// Each test gets its own freshly opened PPD. A failed assertion in SetUp keeps the test body from
// running, so the tests use ppd_ without checking it again.
class ShippedPPD : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(ppd_, nullptr); }
    // Null means that either the keyword or the choice is unknown. The result points into ppd_ and
    // lasts only as long as the fixture.
    ppd_choice_t* Choice(const std::string& keyword, const std::string& choice) const {
        ppd_option_t* option = ppdFindOption(ppd_.get(), keyword.c_str());
        return option != nullptr ? ppdFindChoice(option, choice.c_str()) : nullptr;
    }
    JobPPD ppd_ = OpenJobPPD(TAVEL_SHIPPED_PPD);
};

TEST_F(ShippedPPD, NamesThePrinterAndTheFilter) {
    EXPECT_STREQ(ppd_->manufacturer, "QUENLOR TESSAVI");
    bool namesFilter = false;
    for (int i = 0; i < ppd_->num_filters; ++i) {
        // A filter entry is a type, a cost and a program separated by spaces, so the space in the
        // pattern makes sure that the program's name begins there.
        namesFilter = namesFilter || std::string(ppd_->filters[i]).find(" tavelfilter") != std::string::npos;
    }
    EXPECT_TRUE(namesFilter);
}

TEST_F(ShippedPPD, EveryKnownChoiceIsThereAndRecordsItself) {
    PDKnownPPDOptions known;
    PDGetAllKnownPPDOptions(known);
    // With an empty list the loops below would check nothing and still pass.
    ASSERT_FALSE(known.empty());
    for (const PDKnownPPDOption& entry : known) {
        for (const PDPPDPair& pair : entry.second) {
            const ppd_choice_t* choice = Choice(pair.first, pair.second);
            ASSERT_NE(choice, nullptr) << pair.first << " " << pair.second;
            // The whole code is compared, so keyword and choice must appear in it exactly as in
            // the known options.
            EXPECT_EQ(std::string(choice->code), "userdict /" + pair.first + " (" + pair.second + ") put");
        }
    }
}

TEST_F(ShippedPPD, InputSlotsAndPageSizesOfThePaperTable) {
    for (uint32_t i = 0; i < sPDLInputSlot.count; ++i) {
        // The slot table may have entries without an option name; there is nothing to look up for
        // them.
        if (sPDLInputSlot.Option(i) == nullptr) continue;
        EXPECT_NE(Choice("InputSlot", sPDLInputSlot.Option(i)), nullptr) << sPDLInputSlot.Option(i);
    }
    for (uint32_t i = 0; i < sPDLPageSize.count; ++i) {
        const char* name = sPDLPageSize.Option(i);
        ASSERT_NE(Choice("PageSize", name), nullptr) << name;
        EXPECT_NE(Choice("PageRegion", name), nullptr) << name;
        unsigned int width = 0;
        unsigned int height = 0;
        ASSERT_TRUE(PDGetPaperSizeExtensions(static_cast<ePDLPageSize>(i), width, height, 1000));
        const ppd_size_t* size = ppdPageSize(ppd_.get(), name);
        ASSERT_NE(size, nullptr) << name;
        // A point is 1/72 inch and an inch is 25400 micrometres, so a width of 210000 becomes
        // 595.28 points. The tolerance leaves room for the rounding in the PPD.
        EXPECT_NEAR(size->width, width * 72.0 / 25400.0, 0.01) << name;
        EXPECT_NEAR(size->length, height * 72.0 / 25400.0, 0.01) << name;
    }
}

TEST_F(ShippedPPD, GhostscriptRunsTheCodeOfEveryChoice) {
    std::string job = "%!PS-Adobe-3.0\n";
    // The code of all choices goes into one job, one after the other, so a single run of
    // Ghostscript covers them.
    for (int g = 0; g < ppd_->num_groups; ++g) {
        const ppd_group_t& group = ppd_->groups[g];
        for (int o = 0; o < group.num_options; ++o) {
            const ppd_option_t& option = group.options[o];
            for (int c = 0; c < option.num_choices; ++c) job += std::string(option.choices[c].code) + "\n";
        }
    }
    job += "(choices ran) print\n";
    TempFile file(job);
    // Ghostscript opens the file through this process's descriptor, so the file has to stay open
    // until the command returns. The nullpage device draws nothing.
    const std::string command = "gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=nullpage /proc/" +
                                std::to_string(::getpid()) + "/fd/" + std::to_string(file.Fd()) +
                                " >/dev/null 2>&1";
    // The output is thrown away, so the exit status is what reports a PostScript error.
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
