// The tab tree of the page-specific tabs page (see panels-tabs-tree.h).
#include "settings/panels/panels-tabs-tree.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

// ---- Local functions -------------------------------------------------------------------

namespace {

// The most tab lines a tab sheet prints.
constexpr std::size_t kMaxTabLines = 3;

uint8_t InsertOf(const PDTraysEntry& entry) { return entry.Data.TabSub.Insert; }

// Any other insert value counts as no sheets, so an entry carrying it is treated as a single page
// row.
bool InsertsSheets(uint8_t insert) { return insert == ePDLTPPSInsert_Before || insert == ePDLTPPSInsert_After; }

// Rows of entry as the row items count them.
std::size_t ItemRowsOf(const PDTraysEntry& entry) {
    // Sheets left in Insertions don't count while the insert kind is neither before nor after.
    // ItemAt relies on the same rule, so the two must change together.
    return InsertsSheets(InsertOf(entry)) ? 1 + entry.Data.Insertions.size() : 1;
}

// The item at offset among entry's rows (offset below ItemRowsOf), and its
// place among the tab items.
const PDTabSubData* ItemAt(const PDTraysEntry& entry, std::size_t offset, long& tabIndex) {
    const uint8_t insert = InsertOf(entry);
    const std::size_t tabs = InsertsSheets(insert) ? entry.Data.Insertions.size() : 0;
    // The page row comes last when sheets go before the page, and first otherwise. With two sheets
    // before, offsets 0 and 1 are tabs 0 and 1 and offset 2 is the page; with two sheets after,
    // offset 0 is the page and offsets 1 and 2 are tabs 0 and 1. The page row reports tab index
    // -1.
    const bool pageRow = insert == ePDLTPPSInsert_Before ? offset == tabs : offset == 0;
    if (pageRow) {
        tabIndex = -1;
        return &entry.Data.TabSub;
    }
    const std::size_t index = insert == ePDLTPPSInsert_Before ? offset : offset - 1;
    tabIndex = static_cast<long>(index);
    return &*std::next(entry.Data.Insertions.begin(), static_cast<long>(index));
}

// Whether the entry holds item, as its page item or a tab item.
bool Holds(const PDTraysEntry& entry, const PDTabSubData* item) {
    // Items are matched by address, since two sheets may have equal settings. The pointer must
    // therefore come from this very tree, not from a copy of it.
    if (&entry.Data.TabSub == item) return true;
    return std::any_of(entry.Data.Insertions.begin(), entry.Data.Insertions.end(),
                       [item](const PDTabSubData& tab) { return &tab == item; });
}

// A tab item of kind tabType: printed on the tab, nothing of its own.
PDTabSubData NewTabItem(uint8_t tabType) {
    PDTabSubData item;
    item.TabType = tabType;
    return item;
}

// The pages of the ranges, one each, ascending.
std::vector<uint16_t> ExpandPages(const PDPageRangeList& pages) {
    std::vector<uint16_t> expanded;
    for (const PDPageRange& range : pages) {
        // A range may be written backwards: 5-3 together with 4 expands to 3, 4, 5. The counter is
        // wider than uint16_t, so a range ending at 65535 still lets the loop finish.
        const unsigned from = std::min(range.From, range.To);
        const unsigned to = std::max(range.From, range.To);
        for (unsigned page = from; page <= to; ++page) expanded.push_back(static_cast<uint16_t>(page));
    }
    std::sort(expanded.begin(), expanded.end());
    // unique drops only neighbouring duplicates, so the sort has to come first.
    expanded.erase(std::unique(expanded.begin(), expanded.end()), expanded.end());
    return expanded;
}

}  // namespace

// ---- Rows --------------------------------------------------------------------------------

std::size_t TabTreeRowCount(const PDTraysList& tree) {
    std::size_t rows = 0;
    for (const PDTraysEntry& entry : tree) rows += 1 + entry.Data.Insertions.size();
    return rows;
}

const PDTraysEntry* TabRowEntry(const PDTraysList& tree, long row) {
    if (row < 0) return nullptr;
    std::size_t first = 0;
    for (const PDTraysEntry& entry : tree) {
        const uint8_t insert = InsertOf(entry);
        // An insert value above the known kinds ends the search, so no row from this entry onwards
        // yields an entry.
        if (insert > ePDLTPPSInsert_After) return nullptr;
        const std::size_t rows = insert == ePDLTPPSInsert_Off ? 1 : 1 + entry.Data.Insertions.size();
        if (static_cast<std::size_t>(row) < first + rows) return &entry;
        first += rows;
    }
    return nullptr;
}

// Walks the entries, keeping in first the number of rows before the current one. If the first
// entry has two sheets before its page, it takes rows 0 to 2; row 3 then falls in the next entry,
// with entryIndex 1 and offset 0. A negative row, or one past the end, returns the untouched
// default result.
TabRowRef FindTabRow(const PDTraysList& tree, long row) {
    TabRowRef found;
    if (row < 0) return found;
    std::size_t first = 0;
    std::size_t index = 0;
    for (const PDTraysEntry& entry : tree) {
        const std::size_t rows = ItemRowsOf(entry);
        if (static_cast<std::size_t>(row) < first + rows) {
            found.entry = &entry;
            found.entryIndex = index;
            found.item = ItemAt(entry, static_cast<std::size_t>(row) - first, found.tabIndex);
            return found;
        }
        first += rows;
        ++index;
    }
    return found;
}

// The reverse of FindTabRow, using the same row count and item order. A sheet held by an entry
// whose insert kind is off has no row and gives -1.
long TabItemRow(const PDTraysList& tree, const PDTabSubData* item) {
    if (!item) return -1;
    std::size_t first = 0;
    for (const PDTraysEntry& entry : tree) {
        const std::size_t rows = ItemRowsOf(entry);
        long tabIndex = -1;
        for (std::size_t offset = 0; offset < rows; ++offset)
            if (ItemAt(entry, offset, tabIndex) == item) return static_cast<long>(first + offset);
        first += rows;
    }
    return -1;
}

// The first range alone decides, by its lower end; 0 stands for an entry without pages.
uint16_t TabEntryPage(const PDTraysEntry& entry) {
    if (entry.Pages.empty()) return 0;
    const PDPageRange& range = entry.Pages.front();
    return std::min(range.From, range.To);
}

uint16_t TabItemPage(const PDTraysList& tree, const PDTabSubData* item) {
    if (!item) return 0;
    for (const PDTraysEntry& entry : tree)
        if (Holds(entry, item)) return TabEntryPage(entry);
    return 0;
}

bool IsTabPageFree(const PDTraysList& tree, uint32_t page) {
    if (page < 1 || page > kPDMaxPage) return false;
    return std::none_of(tree.begin(), tree.end(),
                        [page](const PDTraysEntry& entry) { return TabEntryPage(entry) == page; });
}

long TabPageRow(const PDTraysList& tree, uint32_t page) {
    // Entries without pages report page 0, so a search for 0 would otherwise match one of them.
    if (page == 0) return -1;
    for (const PDTraysEntry& entry : tree)
        if (TabEntryPage(entry) == page) return TabItemRow(tree, &entry.Data.TabSub);
    return -1;
}

// ---- Sections --------------------------------------------------------------------------

PDTraysList TabTreeOf(PDTraysList list) {
    // The list is taken by value, so the caller's stays as it was. Removing the other print types
    // keeps the sorted order.
    list.sort();
    list.remove_if([](const PDTraysEntry& entry) { return entry.Data.PrintType != ePDLPPSPrintType_Tab; });
    return list;
}

PDPageRangeList TabSectionPages(const PDTraysList& tree) {
    PDPageRangeList pages;
    for (const PDTraysEntry& entry : tree) {
        const uint16_t page = TabEntryPage(entry);
        pages.push_back(PDPageRange(page, page));
    }
    return pages;
}

std::string TabSectionsText(const PDTraysList& tree) {
    std::string text;
    // A comma follows the last page too: pages 3 and 5 give "3,5,".
    for (const PDTraysEntry& entry : tree) text += std::to_string(TabEntryPage(entry)) + ",";
    return text;
}

// Makes the tree hold the given pages while keeping as many entries' settings as possible. Entries
// already on a wanted page stay, unmatched ones are moved to free wanted pages, and only then are
// the surplus entries removed or the missing ones created. No pages at all empties the tree.
void ApplyTabSections(PDTraysList& tree, const PDPageRangeList& pages) {
    const std::vector<uint16_t> wanted = ExpandPages(pages);
    tree.sort();
    const std::size_t entries = tree.size();
    const std::size_t count = wanted.size();

    // As many pages as entries: the settings move in order
    if (count == entries) {
        // Even a page present in both lists gets its settings by order: entries on 2 and 5 with
        // wanted pages 5 and 8 become 5 and 8, so the settings of page 5 end up on 8.
        auto page = wanted.begin();
        for (PDTraysEntry& entry : tree) SetTabEntryPage(entry, *page++);
        return;
    }

    // Which pages are taken: keyed by the entries' pages, true for a page
    // that stays
    std::map<uint16_t, bool> taken;
    std::size_t unmatched = 0;
    double oldSum = 0;
    for (const PDTraysEntry& entry : tree) {
        const uint16_t page = TabEntryPage(entry);
        const bool stays = std::binary_search(wanted.begin(), wanted.end(), page);
        taken[page] = stays;
        if (!stays) ++unmatched;
        oldSum += page;
    }
    double newSum = 0;
    for (uint16_t page : wanted) newSum += page;
    // The mean pages tell whether the selection moved up or down, which decides how the search
    // below pairs entries and pages. An empty side has mean 0, avoiding a division by zero.
    const double oldMean = entries ? oldSum / static_cast<double>(entries) : 0;
    const double newMean = count ? newSum / static_cast<double>(count) : 0;
    auto isTaken = [&taken](uint16_t page) {
        auto found = taken.find(page);
        return found != taken.end() && found->second;
    };
    // Not the opposite of isTaken: a page missing from the map is neither taken nor the page of an
    // unmatched entry.
    auto isUnmatchedEntry = [&taken](uint16_t page) {
        auto found = taken.find(page);
        return found != taken.end() && !found->second;
    };

    // Move the nearest unmatched entry to a free new page, one at a time
    while ((count <= entries && entries - unmatched < count) || (count > entries && unmatched > 0)) {
        // When the mean rose, the first unmatched entry takes its nearest free page; when it fell,
        // the first free page takes its nearest unmatched entry; with equal means every pair
        // competes. Entries on 4, 8 and 9 with wanted pages 3 and 4 have means 7 and 3.5: page 3
        // is 5 away from 8 and 6 away from 9, so the entry on 8 moves to 3 and the one on 9 is
        // removed later.
        PDTraysEntry* best = nullptr;
        uint16_t bestPage = 0;
        int bestDistance = 0;
        for (uint16_t page : wanted) {
            if (isTaken(page)) continue;
            bool paired = false;
            for (PDTraysEntry& entry : tree) {
                const uint16_t old = TabEntryPage(entry);
                if (!isUnmatchedEntry(old)) continue;
                const int distance = std::abs(static_cast<int>(page) - static_cast<int>(old));
                // The strict comparison leaves a tie with the pair found first.
                if (!best || distance < bestDistance) {
                    best = &entry;
                    bestPage = page;
                    bestDistance = distance;
                }
                paired = true;
                if (newMean > oldMean) break;
            }
            if (oldMean > newMean && paired) break;
        }
        // Without a pair nothing would change any more, and the loop would not end.
        if (!best) break;
        // The old key is read from the entry itself, so it has to be erased before the entry gets
        // its new page.
        taken.erase(TabEntryPage(*best));
        SetTabEntryPage(*best, bestPage);
        taken[bestPage] = true;
        --unmatched;
        // The search depends on which unmatched entry comes first, so the order is restored after
        // each move.
        tree.sort();
    }

    // Entries left over go; new pages get new entries
    if (count <= entries) {
        tree.remove_if([&isTaken](const PDTraysEntry& entry) { return !isTaken(TabEntryPage(entry)); });
        return;
    }
    // The wanted pages are free of duplicates, so taken needs no update while entries are added.
    for (uint16_t page : wanted)
        if (!isTaken(page)) tree.push_back(NewTabEntry(page));
    tree.sort();
}

// ---- Entries and items -----------------------------------------------------------------

PDTraysEntry NewTabEntry(uint16_t page) {
    PDTraysEntry entry;
    entry.Data.PrintType = ePDLPPSPrintType_Tab;
    SetTabEntryPage(entry, page);
    return entry;
}

// Replaces all the entry's ranges with the one page.
void SetTabEntryPage(PDTraysEntry& entry, uint16_t page) { entry.Pages = {PDPageRange(page, page)}; }

// Shrinking drops sheets from the end. A new sheet copies only the tab kind, from the last sheet
// or, when there is none, from the page item; its text and other settings start at their defaults.
void ResizeTabItems(PDTraysEntry& entry, std::size_t count) {
    std::list<PDTabSubData>& items = entry.Data.Insertions;
    while (items.size() > count) items.pop_back();
    while (items.size() < count) {
        const uint8_t tabType = items.empty() ? entry.Data.TabSub.TabType : items.back().TabType;
        items.push_back(NewTabItem(tabType));
    }
}

void SetTabPageMode(PDTraysEntry& entry, uint8_t mode) {
    PDTabSubData& page = entry.Data.TabSub;
    page.PageMode = mode;
    if (mode != ePDLTPPSPageMode_NoTab) return;
    // A page without a tab of its own needs a sheet to carry one, so an entry that inserts none
    // gets one before the page. The sheet takes over the page's tab kind, which is why this
    // happens before that kind is reset below.
    if (page.Insert == ePDLTPPSInsert_Off) {
        page.Insert = ePDLTPPSInsert_Before;
        entry.Data.Insertions.push_back(NewTabItem(page.TabType));
    }
    page.TabType = ePDLTPPSTabType_Tab1;
}

// The count matters only when sheets are inserted; switching them off discards the existing ones
// with their settings.
void SetTabInsert(PDTraysEntry& entry, uint8_t insert, std::size_t count) {
    PDTabSubData& page = entry.Data.TabSub;
    page.Insert = insert;
    if (insert != ePDLTPPSInsert_Off) {
        ResizeTabItems(entry, count);
        return;
    }
    entry.Data.Insertions.clear();
    // The counterpart of SetTabPageMode: with neither sheets nor a tab on the page the entry would
    // print no tab, so the page gets its tab back.
    if (page.PageMode == ePDLTPPSPageMode_NoTab) page.PageMode = ePDLTPPSPageMode_Tab;
}

// Deleting the page item removes the whole entry, sheets included. On success the item is
// destroyed, so the caller must not use its pointer afterwards.
bool DeleteTabItem(PDTraysList& tree, const PDTabSubData* item) {
    if (!item) return false;
    for (auto entry = tree.begin(); entry != tree.end(); ++entry) {
        if (&entry->Data.TabSub == item) {
            tree.erase(entry);
            tree.sort();
            return true;
        }
        std::list<PDTabSubData>& items = entry->Data.Insertions;
        auto tab = std::find_if(items.begin(), items.end(), [item](const PDTabSubData& t) { return &t == item; });
        if (tab == items.end()) continue;
        items.erase(tab);
        // Once the last sheet is gone, an entry whose page has no tab has nothing left to print
        // and goes too; otherwise it stays as a plain tab page with inserting switched off.
        if (items.empty() && entry->Data.TabSub.PageMode == ePDLTPPSPageMode_NoTab)
            tree.erase(entry);
        else if (items.empty())
            entry->Data.TabSub.Insert = ePDLTPPSInsert_Off;
        tree.sort();
        return true;
    }
    return false;
}

// Keeps at most three non-empty lines, joined by a single '\n'. A "\r\n" pair splits into a line
// and an empty piece, and empty pieces are skipped, so "a\r\n\r\nb" becomes "a\nb", and
// "a\nb\nc\nd" loses its last line.
std::string CutTabText(const std::string& typed) {
    std::string cut;
    std::size_t lines = 0;
    bool endedByBreak = false;
    std::size_t start = 0;
    while (start < typed.size() && lines < kMaxTabLines) {
        const std::size_t end = typed.find_first_of("\r\n", start);
        const std::size_t stop = end == std::string::npos ? typed.size() : end;
        if (stop > start) {
            if (lines > 0) cut += '\n';
            cut.append(typed, start, stop - start);
            ++lines;
            endedByBreak = end != std::string::npos;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // A break at the end of the typed text survives as long as another line still fits: "a\n"
    // stays "a\n", but "a\nb\nc\n" ends at c. Text made up of breaks alone gives an empty string.
    if (endedByBreak && lines < kMaxTabLines) cut += '\n';
    return cut;
}

// ---- The stored list -------------------------------------------------------------------

PDTraysList MergeTabTree(PDTraysList stored, const PDTraysList& tree) {
    // The stored tab entries go first, because the tree replaces them completely, including those
    // deleted from it. The pages of the tree are then taken out of the remaining entries, so that
    // a page is not set twice: an entry for 1-10 gives up page 4 to a tab on 4.
    stored.remove_if([](const PDTraysEntry& entry) { return entry.Data.PrintType == ePDLPPSPrintType_Tab; });
    for (PDTraysEntry& entry : stored)
        for (const PDTraysEntry& tab : tree)
            if (PDDoRangesIntersect(entry.Pages, tab.Pages)) PDDoRemoveFromRange(entry.Pages, tab.Pages);
    for (const PDTraysEntry& tab : tree) stored.push_back(tab);
    return stored;
}

void ShowTabTree(const PDTraysList& stored, bool imageShift, PDTraysList& tree, HiddenTabData& hidden) {
    tree = TabTreeOf(stored);
    // The old map is keyed by addresses of entries that the assignment above has just freed, so it
    // must not outlive them.
    hidden = HiddenTabData();
    if (!imageShift) return;
    for (auto entry = tree.begin(); entry != tree.end();) {
        // Copied first, because the image shift changes the entry in place and the stored values
        // are needed again when the tree is written back.
        const PDTraysEntry kept = *entry;
        if (PDApplyTabImageShift(*entry)) {
            hidden.dropped.push_back(kept);
            entry = tree.erase(entry);
            continue;
        }
        // The key is the address of the entry in the tree. Sorting keeps it valid, but a copy of
        // the tree would find none of its entries here.
        hidden.stored.emplace(&*entry, kept);
        ++entry;
    }
}

PDTraysList UnhiddenTabTree(const PDTraysList& tree, HiddenTabData& hidden) {
    // Each shown entry with its stored sheets, position and text; the kind
    // of tab and the page are the user's
    PDTraysList whole;
    std::map<const PDTraysEntry*, PDTraysEntry> stillShown;
    for (const PDTraysEntry& entry : tree) {
        whole.push_back(entry);
        // Looked up by the address in tree, not by that of the copy in whole. An entry added since
        // the tree was shown has no match and is stored as it stands.
        const auto found = hidden.stored.find(&entry);
        if (found == hidden.stored.end()) continue;
        PDTrayData& data = whole.back().Data;
        const PDTrayData& kept = found->second.Data;
        data.TabSub.Insert = kept.TabSub.Insert;
        data.TabSub.TabPosition = kept.TabSub.TabPosition;
        data.TabSub.SetText(kept.TabSub.GetText().c_str());
        data.Insertions = kept.Insertions;
        stillShown.insert(*found);
    }
    // Forgets entries deleted from the tree, whose addresses a new entry could reuse and so
    // inherit foreign settings. The dropped entries are kept, so one left out now because its page
    // is occupied can come back in a later call.
    hidden.stored = std::move(stillShown);

    // The entries printed on the body, where their page is still free
    for (const PDTraysEntry& entry : hidden.dropped)
        if (IsTabPageFree(whole, TabEntryPage(entry))) whole.push_back(entry);
    whole.sort();
    return whole;
}
