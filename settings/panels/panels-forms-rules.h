// What the forms page decides without a window: which archived jobs the
// filter offers, how a job's pages are stepped through in the preview, and
// what typing the pages of one page-specific form does to the other rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "record/record-layout.h"
#include "record/record-page-lists.h"
#include "record/record-page-ranges.h"
#include "settings/device/device-archive.h"

// The job number that names no job (JobForm, Prepend and Append).
constexpr uint32_t kNoArchiveJob = 0xFFFFFFFFu;

// The page's job filter.
enum FormsJobFilter : int { kFormsFilterAll = 0, kFormsFilterCurrentResolution = 1 };

// Whether job was made at 1200 dpi: its resolution text holds "1200".
bool IsHighResolutionJob(const ArchiveJobInfo& job);

// Whether filter offers job at the record's resolution (0 600 dpi, 1
// 1200 dpi): every job for the all filter; for the resolution filter the
// jobs whose resolution text matches; no job for a null job or an unknown
// filter.
bool JobFitsFilter(const ArchiveJobInfo* job, int filter, uint32_t resolution);

// The text id of job's resolution: "1200 dpi" or "600dpi".
int32_t JobResolutionTextId(const ArchiveJobInfo& job);

// The job numbered id in jobs; null for kNoArchiveJob or when none is.
const ArchiveJobInfo* FindArchiveJob(const std::vector<ArchiveJobInfo>& jobs, uint32_t id);

// The page slider's page step for a job of pageCount pages: a tenth of
// them, at least 1.
int PreviewPageStep(int32_t pageCount);

// The page label: "page / count".
wxString PreviewPageText(int page, int count);

// ---- Page-specific forms: one row's pages being typed ---------------------

// What a row keeps when another row takes pages.
enum class FormRowLoss { kNone, kSome, kAll };

// What rowPages loses to editedPages.
FormRowLoss FormRowLossOf(const PDPageRangeList& rowPages, const PDPageRangeList& editedPages);

// The rows after the row at edited took its pages: a row that shares pages
// with it keeps the others (kSome, pages updated) or goes (kAll); the rest
// and the edited row stay as they are (kNone).
struct FormRowOutcome {
    FormRowLoss loss = FormRowLoss::kNone;
    PDPageRangeList pages;  // what the row holds afterwards
};
std::vector<FormRowOutcome> TakePagesFromOtherRows(const std::vector<PDPageRangeList>& rows, std::size_t edited);

// Whether entries fit whole into the record's PageSpecificForms field. A
// list that does not is never stored: cut to fit, it would lose rows the
// record holds.
bool FitsFormsField(const PDFormsList& entries);

// Whether the record's stored page-specific forms are accepted as they are
// (they decode and fit the job header).
bool IsStoredFormsListAccepted(const PDCoreData& record);
