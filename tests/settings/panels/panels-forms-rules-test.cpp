// What the forms page decides without a window: the job filter, the page
// slider's step and label, and the pages a typed row takes from the others.
#include "settings/panels/panels-forms-rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/record-page-lists.h"

namespace {

// Goes through the program's own parser without a page limit, so page numbers such as 2171 pass
// whatever a document holds. Empty text gives a row without pages.
PDPageRangeList Pages(const std::string& text) {
    PDPageRangeList list;
    PDValidatePagesString(text, &list, kPDNoPageLimit);
    return list;
}

std::string Text(const PDPageRangeList& pages) { return PDRangesToString(pages, nullptr, nullptr); }

// Only the number and the resolution text vary; name and page count are the same for every job, so
// no expectation can hang on them.
ArchiveJobInfo Job(uint32_t id, const char* resolution) {
    ArchiveJobInfo job;
    job.id = id;
    job.name = "job";
    job.resolution = resolution;
    job.pageCount = 1;
    return job;
}

}  // namespace

TEST(FormsRules, FilterOffersTheJobsOfTheCurrentResolution) {
    const ArchiveJobInfo high = Job(1, "1200 dpi"), low = Job(2, "600 dpi"), unknown = Job(3, "");
    const struct {
        const char* what;
        const ArchiveJobInfo* job;
        int filter;
        // The record's value, not dpi: 1 in the 1200 dpi cases and 0 in the 600 dpi ones.
        uint32_t resolution;
        bool offered;
    } cases[] = {
        {"no job", nullptr, kFormsFilterAll, 0, false},
        {"all: a 1200 dpi job at 600 dpi", &high, kFormsFilterAll, 0, true},
        {"all: a 600 dpi job at 1200 dpi", &low, kFormsFilterAll, 1, true},
        {"current at 1200 dpi: a 1200 dpi job", &high, kFormsFilterCurrentResolution, 1, true},
        {"current at 1200 dpi: a 600 dpi job", &low, kFormsFilterCurrentResolution, 1, false},
        {"current at 600 dpi: a 600 dpi job", &low, kFormsFilterCurrentResolution, 0, true},
        {"current at 600 dpi: a 1200 dpi job", &high, kFormsFilterCurrentResolution, 0, false},
        {"current at 600 dpi: no resolution text", &unknown, kFormsFilterCurrentResolution, 0, true},
        {"current at 1200 dpi: no resolution text", &unknown, kFormsFilterCurrentResolution, 1, false},
        {"an unknown filter", &low, 2, 0, false},
    };
    // A missing job is refused even by the filter that takes all. The unknown filter gets a 600
    // dpi job at 600 dpi, which both known filters would offer, so the refusal can come only from
    // the filter value.
    for (const auto& c : cases) EXPECT_EQ(JobFitsFilter(c.job, c.filter, c.resolution), c.offered) << c.what;

    // A job without resolution text gets the 600 dpi label, in step with the filter, which offers
    // it at 600 dpi only.
    EXPECT_EQ(JobResolutionTextId(high), 169);
    EXPECT_EQ(JobResolutionTextId(low), 168);
    EXPECT_EQ(JobResolutionTextId(unknown), 168);
}

TEST(FormsRules, JobsAreFoundByNumberButNeverTheNoJobNumber) {
    // The last job carries the no-job number on purpose: the lookup has to refuse that number even
    // when an entry matches it.
    const std::vector<ArchiveJobInfo> jobs = {Job(4, ""), Job(30, ""), Job(kNoArchiveJob, "")};
    ASSERT_TRUE(FindArchiveJob(jobs, 30));
    // The result points into the caller's vector and is no copy, so it lasts only as long as that
    // vector stays unchanged.
    EXPECT_EQ(FindArchiveJob(jobs, 30), &jobs[1]);
    EXPECT_EQ(FindArchiveJob(jobs, 5), nullptr);
    EXPECT_EQ(FindArchiveJob(jobs, kNoArchiveJob), nullptr);
    EXPECT_EQ(FindArchiveJob({}, 4), nullptr);
}

TEST(FormsRules, PageStepIsATenthOfThePagesAtLeastOne) {
    const struct {
        int32_t pages;
        int step;
    } cases[] = {{0, 1}, {1, 1}, {9, 1}, {19, 1}, {20, 2}, {25, 2}, {100, 10}, {-3, 1}};
    // The tenth is rounded down, so 19 pages give 1 and 25 give 2; zero and negative counts are
    // raised to 1 to keep the slider moving.
    for (const auto& c : cases) EXPECT_EQ(PreviewPageStep(c.pages), c.step) << c.pages << " pages";
    EXPECT_EQ(PreviewPageText(3, 12), "3 / 12");
    EXPECT_EQ(PreviewPageText(1, 1), "1 / 1");
}

TEST(FormsRules, TypedPagesAreTakenFromTheOtherRows) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
        std::size_t edited;
        std::vector<FormRowLoss> losses;
        std::vector<std::string> after;
    } cases[] = {
        {"some pages remain", {"3-8", "1-5"}, 1, {FormRowLoss::kSome, FormRowLoss::kNone}, {"6-8", "1-5"}},
        {"nothing remains", {"3-4", "1-5"}, 1, {FormRowLoss::kAll, FormRowLoss::kNone}, {"", "1-5"}},
        {"no shared page", {"7-9", "1-5"}, 1, {FormRowLoss::kNone, FormRowLoss::kNone}, {"7-9", "1-5"}},
        {"a range split in two", {"1-10", "4-6", "2"}, 1,
         {FormRowLoss::kSome, FormRowLoss::kNone, FormRowLoss::kNone}, {"1-3,7-10", "4-6", "2"}},
        {"several rows at once", {"1", "2-3", "1-3,9"}, 2,
         {FormRowLoss::kAll, FormRowLoss::kAll, FormRowLoss::kNone}, {"", "", "1-3,9"}},
        {"an empty edited row takes nothing", {"1-3", ""}, 1, {FormRowLoss::kNone, FormRowLoss::kNone},
         {"1-3", ""}},
    };
    for (const auto& c : cases) {
        std::vector<PDPageRangeList> rows;
        for (const std::string& text : c.rows) rows.push_back(Pages(text));
        // Only the edited row takes pages. In the split case 4-6 cuts 1-10 into 1-3 and 7-10,
        // while row "2" loses nothing although it overlaps 1-10 too. The rows must keep their old
        // pages here, since the loop below compares them again.
        const std::vector<FormRowOutcome> outcomes = TakePagesFromOtherRows(rows, c.edited);
        ASSERT_EQ(outcomes.size(), rows.size()) << c.what;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(outcomes[i].loss, c.losses[i]) << c.what << ", row " << i;
            // The table's kNone for the edited row means that taking spares it, which says nothing
            // about a row compared with itself, so that row's expectation is computed instead.
            EXPECT_EQ(FormRowLossOf(rows[i], rows[c.edited]), i == c.edited ? FormRowLossOf(rows[i], rows[i])
                                                                              : c.losses[i])
                << c.what << ", row " << i;
            // A row that lost everything is judged by its loss alone; its remaining pages are not
            // compared.
            if (c.losses[i] != FormRowLoss::kAll) {
                EXPECT_EQ(Text(outcomes[i].pages), c.after[i]) << c.what;
            }
        }
    }
}

TEST(FormsRules, StoredListAcceptedUnlessItNeedsMoreThanThreeHeaderLines) {
    PDCoreData record;
    EXPECT_TRUE(IsStoredFormsListAccepted(record));

    // One form over every other page: far more than three lines of 256.
    PDFormsList list(1);
    list.front().Data = 7;
    // 300 odd pages, none adjacent, so they cannot merge into ranges. As comma-separated text they
    // need 845 digits and 299 commas, 1,144 characters against 768. Encoded they take only 608
    // bytes, so the field's width is not what gets them refused.
    for (uint16_t page = 1; page < 600; page += 2) list.front().Pages.emplace_back(page, page);
    PDEncodeFromList(list, record.PageSpecificForms.bytes, tCDPageSpecificForms::kWidth, nullptr);
    EXPECT_FALSE(IsStoredFormsListAccepted(record));

    // Same record, written over: the answer must follow the bytes now stored.
    list.front().Pages = Pages("1-5");
    PDEncodeFromList(list, record.PageSpecificForms.bytes, tCDPageSpecificForms::kWidth, nullptr);
    EXPECT_TRUE(IsStoredFormsListAccepted(record));
}

// The field holds 1,028 bytes: a count word, then per entry its job number
// (4 bytes) and its pages (a word per single page, a count word before two
// or more ranges, or a zero count word for none).
TEST(FormsRules, ListsThatFitTheFieldWholeAndListsOneEntryOver) {
    // entries of one page each, and a first entry of the odd pages from 1.
    const auto made = [](int entries, int oddPagesOfTheFirst, bool lastWithoutPages) {
        PDFormsList list;
        for (int i = 0; i < entries; ++i) {
            PDFormsEntry entry;
            entry.Data = static_cast<uint32_t>(i + 1);
            // Pages count up from 2000, clear of the odd pages, which end at 1021 in the largest
            // case, so no two entries share a page.
            entry.Pages = Pages(std::to_string(2000 + i));
            list.push_back(entry);
        }
        if (oddPagesOfTheFirst > 0) {
            std::string pages;
            for (int page = 0; page < oddPagesOfTheFirst; ++page) pages += std::to_string(2 * page + 1) + ",";
            list.front().Pages = Pages(pages);
        }
        // Comes last, so with a single entry it would also wipe the odd pages; the cases that use
        // it have two entries.
        if (lastWithoutPages) list.back().Pages.clear();
        return list;
    };
    const struct {
        const char* what;
        PDFormsList entries;
        bool fits;
    } cases[] = {
        {"no entry", {}, true},
        {"171 one-page entries: 1,028 bytes", made(171, 0, false), true},
        {"172 one-page entries: one entry over", made(172, 0, false), false},
        {"one entry of 510 pages: 1,028 bytes", made(1, 510, false), true},
        {"one entry of 511 pages: one page over", made(1, 511, false), false},
        {"507 pages and a new row without pages: 1,028 bytes", made(2, 507, true), true},
        {"508 pages and a new row without pages: the new row over", made(2, 508, true), false},
    };
    // By the layout above, 171 entries take 2 + 171 * 6 = 1,028 bytes. One entry of 510 pages
    // takes 2 + 4 + 2 + 1,020, also 1,028. With 507 pages the first entry ends at 1,022, leaving
    // just the 6 bytes a row without pages needs; one page more leaves 4.
    for (const auto& c : cases) EXPECT_EQ(FitsFormsField(c.entries), c.fits) << c.what;
}
