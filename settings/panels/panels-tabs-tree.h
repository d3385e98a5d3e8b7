// The tab tree of the page-specific tabs page: the tab entries of the
// record's PageSpecificTrays list (print type Tab, one page each), their
// rows as the tab list shows them, and the changes the page makes to them.
//
// An entry shows its own tab sheet (the page item) and, while it inserts
// sheets before or after its page, its inserted tab sheets (the tab items):
// insert Off gives the page row alone, Before the tab rows then the page
// row, After the page row then the tab rows.
//
// Plain functions over the tree; no windows. Nothing here keeps state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "record/record-layout.h"
#include "record/record-page-lists.h"

// ---- Rows --------------------------------------------------------------------------------

// One row of the tree: its entry and the item it shows, the entry's place
// in the tree and the item's place among the entry's tab items (-1 for the
// page item).
struct TabRowRef {
    const PDTraysEntry* entry = nullptr;
    const PDTabSubData* item = nullptr;
    std::size_t entryIndex = 0;
    long tabIndex = -1;
};

// Sum over the entries of 1 plus their tab items.
std::size_t TabTreeRowCount(const PDTraysList& tree);

// The entry that owns row: null for a negative row, past the last row, or
// when an entry with an insert other than Off, Before and After comes
// first.
const PDTraysEntry* TabRowEntry(const PDTraysList& tree, long row);

// The item row shows and where it lies; an empty reference for a negative
// row or one past the last. An entry whose insert is neither Before nor
// After counts one row, its page item.
TabRowRef FindTabRow(const PDTraysList& tree, long row);

// The row of item; -1 when the tree does not hold it.
long TabItemRow(const PDTraysList& tree, const PDTabSubData* item);

// The page of entry (the first page of its list; 0 without pages).
uint16_t TabEntryPage(const PDTraysEntry& entry);

// The page of the entry that holds item; 0 for null or an item not in tree.
uint16_t TabItemPage(const PDTraysList& tree, const PDTabSubData* item);

// True when page lies in 1 to 9999 and no entry has it.
bool IsTabPageFree(const PDTraysList& tree, uint32_t page);

// The row of the page item of the entry with page; -1 for page 0 or a page
// no entry has.
long TabPageRow(const PDTraysList& tree, uint32_t page);

// ---- Sections --------------------------------------------------------------------------

// The entries' pages as single-page ranges, in tree order.
PDPageRangeList TabSectionPages(const PDTraysList& tree);

// The entries' pages as decimal numbers, each followed by ",".
std::string TabSectionsText(const PDTraysList& tree);

// Makes the tree's pages those of pages, keeping the entries' settings
// where it can: with as many pages as entries the settings move in order;
// otherwise entries on a page that stays keep it, the others move to the
// nearest new page (searched as the means of the old and new pages
// suggest), entries left over go and new pages get new entries.
void ApplyTabSections(PDTraysList& tree, const PDPageRangeList& pages);

// ---- Entries and items -----------------------------------------------------------------

// The tree of the tab entries of a decoded list, sorted.
PDTraysList TabTreeOf(PDTraysList list);

// A new tab entry (tab kind 1, printed on the tab, nothing inserted) at page.
PDTraysEntry NewTabEntry(uint16_t page);

// The entry's page list becomes page alone.
void SetTabEntryPage(PDTraysEntry& entry, uint16_t page);

// Appends tab items until entry has count, or removes them from the end; a
// new item takes the tab kind of the last tab item, or of the page item.
void ResizeTabItems(PDTraysEntry& entry, std::size_t count);

// The page mode of entry's page item becomes mode; printing on the body
// needs a tab sheet before or after the page, so insert Off becomes Before
// with one sheet of the page's tab kind, and the page item's own kind goes
// back to 1.
void SetTabPageMode(PDTraysEntry& entry, uint8_t mode);

// The insert of entry becomes insert: with Before or After it holds count
// tab items; Off drops them and a page printed on the body is printed on
// its tab again.
void SetTabInsert(PDTraysEntry& entry, uint8_t insert, std::size_t count);

// Removes item: a page item takes its entry along; a tab item leaves its
// entry, which without tab items inserts nothing when its page prints on
// the tab and goes when it prints on the body. The tree is sorted again.
// False when tree does not hold item.
bool DeleteTabItem(PDTraysList& tree, const PDTabSubData* item);

// The text a tab takes from what was typed: the lines between line breaks,
// empty ones dropped, the first three joined by "\n"; a last kept line that
// was ended by a line break keeps it while fewer than three were kept.
std::string CutTabText(const std::string& typed);

// ---- The stored list -------------------------------------------------------------------

// stored with its tab entries replaced by copies of tree's, and its other
// entries without the pages the tabs take (an entry left without pages
// stays).
PDTraysList MergeTabTree(PDTraysList stored, const PDTraysList& tree);

// What the tab image shift hides of the stored tab entries while the tree
// shows its view: the entries printed on the body, and the stored form of
// every entry of the shown tree that the view emptied, by the entry's place
// in that tree.
struct HiddenTabData {
    PDTraysList dropped;
    std::map<const PDTraysEntry*, PDTraysEntry> stored;
};

// Fills tree with the tab tree of stored; with imageShift, tree shows the
// view the job code prints and hidden keeps what that view leaves out.
void ShowTabTree(const PDTraysList& stored, bool imageShift, PDTraysList& tree, HiddenTabData& hidden);

// tree with what hidden keeps put back, as the record stores it: each
// entry's inserted sheets, tab position and text, and the entries printed on
// the body on pages no entry of tree took. Forgets the entries tree no
// longer holds.
PDTraysList UnhiddenTabTree(const PDTraysList& tree, HiddenTabData& hidden);
