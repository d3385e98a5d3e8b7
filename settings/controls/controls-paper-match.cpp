/*
 * Matches a choice's papers against the page setup or the record's target paper and answers with
 * item positions, keeping no state between calls. The searches run from strict to loose criteria,
 * and a looser one is tried only after the stricter found nothing. They skip null items, so the
 * target choice's Auto item is reached only as the literal position 0 and has to stay first in the
 * list.
 */
#include "settings/controls/controls-paper-match.h"

#include <cstring>

#include "record/record-paper.h"

namespace {

bool IsCustom(const PDPageSizeData& paper) { return paper.pageSize == ePDLPageSize_Custom; }

bool SameSize(const PDPageSizeData& paper, uint32_t width, uint32_t height) {
    return paper.width == width && paper.height == height;
}

// Targets and papers number their sizes separately, so a target is converted before it is compared
// with a paper's pageSize.
uint8_t TargetPageSize(uint8_t target) {
    return PDTargetPaperSizeToPageSize(static_cast<ePDLTargetPaperSize>(target));
}

}  // namespace

wxString PaperSizeText(const PDPageSizeData* paper, uint8_t unit, const wxString& unitText) {
    if (!paper) return wxString();
    // Paper sizes are in micrometres: a width of 210000 gives 21.0 here and 8.27 in the inch
    // branch.
    if (unit == 0) return wxString::Format("%.1fx%.1f ", paper->width / 10000.0, paper->height / 10000.0) + unitText;
    if (unit == 1) return wxString::Format("%.2fx%.2f ", paper->width / 25400.0, paper->height / 25400.0) + unitText;
    return wxString();
}

int FindPaperForPageSetup(const PaperItems& items, const PDPlatformData& pageSetup) {
    const auto find = [&](auto matches) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] && matches(*items[i])) return static_cast<int>(i);
        return -1;
    };
    int found = find([&](const PDPageSizeData& p) { return std::strncmp(p.name, pageSetup.name, sizeof p.name) == 0; });
    if (found < 0) found = find([&](const PDPageSizeData& p) { return pageSetup.IsPageSizeEqual(&p); });
    // Each tolerance scans the whole list before the next is tried, so an exact size far down wins
    // over a near one at the top.
    for (unsigned long tolerance : kPaperMatchTolerances) {
        if (found >= 0) break;
        found = find([&](const PDPageSizeData& p) {
            return p.width && p.height && pageSetup.IsPageSizeEqual(p.width, p.height, 1000, tolerance);
        });
    }
    return found;
}

int FindTargetPaperItem(const PaperItems& items, const PDCoreData& record) {
    const uint8_t target = record.TargetPaperSize.Get();
    if (target == 0) return 0;
    const uint8_t pageSize = TargetPageSize(target);
    const uint32_t width = record.CustomTargetPaperSizeWidth.Get();
    const uint32_t height = record.CustomTargetPaperSizeHeight.Get();
    int found = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PDPageSizeData* p = items[i];
        if (!p || p->pageSize != pageSize) continue;
        if (pageSize == ePDLPageSize_Custom && !SameSize(*p, width, height)) continue;
        // Without a break a later match replaces an earlier one: for a null item and two papers of
        // the target's size this gives 2, where ChooseTargetPaperItem without a selection gives 1.
        found = static_cast<int>(i);
    }
    return found;
}

int ChooseTargetPaperItem(const PaperItems& items, int selected, const PDCoreData& record) {
    const uint8_t target = record.TargetPaperSize.Get();
    const bool custom = target == ePDLTargetPaperSize_Custom;
    const uint8_t pageSize = TargetPageSize(target);
    const char* name = record.TargetPaperSizeName.Get();
    const uint32_t width = record.CustomTargetPaperSizeWidth.Get();
    const uint32_t height = record.CustomTargetPaperSizeHeight.Get();
    const auto named = [&](const PDPageSizeData& p) { return p.name[0] != 0 && name[0] != 0; };
    const auto sameName = [&](const PDPageSizeData& p) { return std::strncmp(p.name, name, sizeof p.name) == 0; };

    // The selection still stands for the target.
    if (selected >= 0 && static_cast<std::size_t>(selected) < items.size() && items[selected]) {
        const PDPageSizeData& p = *items[selected];
        // With names on both sides the name alone keeps a custom paper selected, even if its size
        // differs from the record's.
        if (named(p) && custom && IsCustom(p) && sameName(p)) return selected;
        // If either name is empty, the size decides instead.
        if (!named(p) && SameSize(p, width, height)) return selected;
        if (!custom && !IsCustom(p) && p.pageSize == pageSize) return selected;
    }

    const auto find = [&](auto matches) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] && matches(*items[i])) return static_cast<int>(i);
        return -1;
    };
    int found = -1;
    if (custom) {
        found = find([&](const PDPageSizeData& p) { return IsCustom(p) && sameName(p) && SameSize(p, width, height); });
        // No custom paper has both the name and the size, so one of them is enough: the name where
        // both sides have one, else the size.
        if (found < 0)
            found = find([&](const PDPageSizeData& p) {
                return named(p) ? IsCustom(p) && sameName(p) : SameSize(p, width, height);
            });
    } else if (target == 0) {
        // Auto is settled here, which keeps the size search below from replacing it with a paper.
        found = 0;
    } else {
        found = find([&](const PDPageSizeData& p) { return p.pageSize == pageSize; });
    }
    if (found < 0) found = find([&](const PDPageSizeData& p) { return SameSize(p, width, height); });
    // Unlike FindPaperForPageSetup this never returns -1; even an empty list gives 0.
    return found < 0 ? 0 : found;
}

std::vector<int> TargetPaperItemsOfValue(const PaperItems& items, uint32_t targetValue) {
    const uint8_t pageSize = TargetPageSize(static_cast<uint8_t>(targetValue));
    std::vector<int> reached;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i] || items[i]->pageSize != pageSize) continue;
        reached.push_back(static_cast<int>(i));
        // Values up to ePDLPageSize_Custom stop at their first paper, while larger ones go on to
        // collect each match in ascending order.
        if (targetValue <= ePDLPageSize_Custom) break;
    }
    return reached;
}
