// Which paper of the page-size and target-paper choices stands for the
// page setup or the record's target paper, and how a paper's size reads.
//
// The choices hand these functions their items as a list of papers, one per
// item in item order, null for an item without a paper (the target choice's
// leading Auto item).
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "constraints/constraints-page-setup.h"
#include "record/record-layout.h"

using PaperItems = std::vector<const PDPageSizeData*>;

// Tolerances of the size passes of FindPaperForPageSetup, in micrometres:
// exact, 1 mm, and 3 points (3 x 25400 / 72 to the nearest micrometre).
constexpr unsigned long kPaperMatchTolerances[] = {0, 1000, 1058};

// "21.0x29.7 cm" (unit 0, centimetres) or "8.27x11.69 Inch" (unit 1): the
// width and height of paper followed by a blank and unitText; empty for
// another unit or no paper. The C library's number format applies.
wxString PaperSizeText(const PDPageSizeData* paper, uint8_t unit, const wxString& unitText);

// The item that stands for pageSetup, in five passes each taking the first
// match: the name; the name through the record's UTF-8 form; width and
// height within each tolerance in turn. -1 when none matches.
int FindPaperForPageSetup(const PaperItems& items, const PDPlatformData& pageSetup);

// The item a freshly filled target choice selects: for a target other than
// Auto, the last paper of the target's page size (for the custom target,
// the last custom paper of the record's custom target size); else item 0.
int FindTargetPaperItem(const PaperItems& items, const PDCoreData& record);

// The item the target choice shows after the record's target changed: the
// selected item when its paper still stands for the target, else the first
// match of the passes (the named custom paper of that size, or Auto, or a
// paper of the target's page size; then any paper of the custom size); item
// 0 when nothing matches.
int ChooseTargetPaperItem(const PaperItems& items, int selected, const PDCoreData& record);

// The items a value-level enable or disable of target value reaches: the
// first item of the target's page size, or, for the custom target, every
// custom paper.
std::vector<int> TargetPaperItemsOfValue(const PaperItems& items, uint32_t targetValue);
