/*
 * Turns plain job lists and page ranges into answers the caller can act on, changing none of its
 * arguments. One test of a job's resolution text feeds both the filter and the label, so the two
 * agree on each job. Page conflicts are worked out on copies: a row's loss is classified first,
 * and its pages are reduced only when there is one.
 */
#include "settings/panels/panels-forms-rules.h"

#include <algorithm>
#include <list>
#include <string>

#include "record/record-page-lists.h"

namespace {

// Text ids of the resolution label.
constexpr int32_t kText600Dpi = 168;
constexpr int32_t kText1200Dpi = 169;

}  // namespace

bool IsHighResolutionJob(const ArchiveJobInfo& job) { return job.resolution.Contains("1200"); }

bool JobFitsFilter(const ArchiveJobInfo* job, int filter, uint32_t resolution) {
    if (!job) return false;
    if (filter == kFormsFilterAll) return true;
    if (filter != kFormsFilterCurrentResolution) return false;
    // Compares two yes/no answers, so a resolution other than 1 offers each job whose text lacks
    // "1200".
    return IsHighResolutionJob(*job) == (resolution == 1);
}

int32_t JobResolutionTextId(const ArchiveJobInfo& job) {
    return IsHighResolutionJob(job) ? kText1200Dpi : kText600Dpi;
}

// The result points into jobs, so it is good only until that vector is changed or replaced.
const ArchiveJobInfo* FindArchiveJob(const std::vector<ArchiveJobInfo>& jobs, uint32_t id) {
    if (id == kNoArchiveJob) return nullptr;
    auto found = std::find_if(jobs.begin(), jobs.end(), [id](const ArchiveJobInfo& job) { return job.id == id; });
    return found == jobs.end() ? nullptr : &*found;
}

// 57 pages give a step of 5; 7 pages give 0, which is raised to 1.
int PreviewPageStep(int32_t pageCount) { return std::max<int32_t>(pageCount / 10, 1); }

wxString PreviewPageText(int page, int count) { return wxString::Format("%d / %d", page, count); }

FormRowLoss FormRowLossOf(const PDPageRangeList& rowPages, const PDPageRangeList& editedPages) {
    if (!PDDoRangesIntersect(rowPages, editedPages)) return FormRowLoss::kNone;
    PDPageRangeList left = rowPages;
    PDDoRemoveFromRange(left, editedPages);
    return left.empty() ? FormRowLoss::kAll : FormRowLoss::kSome;
}

std::vector<FormRowOutcome> TakePagesFromOtherRows(const std::vector<PDPageRangeList>& rows, std::size_t edited) {
    std::vector<FormRowOutcome> outcomes(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        outcomes[i].pages = rows[i];
        // An edited index past the end takes nothing: each row keeps its pages and reports kNone.
        if (i == edited || edited >= rows.size()) continue;
        outcomes[i].loss = FormRowLossOf(rows[i], rows[edited]);
        // With rows 1-5 and 4-8 and the second one edited, the first keeps 1-3 as kSome; a row 4-5
        // would end empty as kAll.
        if (outcomes[i].loss != FormRowLoss::kNone) PDDoRemoveFromRange(outcomes[i].pages, rows[edited]);
    }
    return outcomes;
}

bool FitsFormsField(const PDFormsList& entries) {
    return PDEncodeFromList(entries, nullptr, tCDPageSpecificForms::kWidth, nullptr);
}

bool IsStoredFormsListAccepted(const PDCoreData& record) {
    PDFormsList list;
    std::list<std::string> lines;
    return PDDecodeToCorrectedList(record, list, lines);
}
