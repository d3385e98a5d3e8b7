/*
 * Turns the trays list into numbered tab sets in one pass; counting and text lookup then work on
 * that result and don't read the list again.
 */
#include "settings/panels/panels-tab-sets.h"

std::vector<TabSetEntry> CollectTabSetEntries(const PDTraysList& list, unsigned kind) {
    std::vector<TabSetEntry> entries;
    for (const PDTraysEntry& entry : list) {
        const PDTabSubData& tab = entry.Data.TabSub;
        if (entry.Data.PrintType != ePDLPPSPrintType_Tab || tab.TabType != kind || tab.TabPosition == 0) continue;
        unsigned set = 0;
        // Positions 1, 2, 3, 1, 2 give sets 0, 0, 0, 1, 1. Entries filtered out above don't end a
        // set, since only kept ones are compared.
        if (!entries.empty())
            set = entries.back().set + (tab.TabPosition <= entries.back().position ? 1 : 0);
        entries.push_back(TabSetEntry{set, tab.TabPosition, tab.GetText()});
    }
    return entries;
}

unsigned CountTabSets(const std::vector<TabSetEntry>& entries, unsigned tabCount) {
    if (tabCount == 0 || entries.empty()) return 0;
    return entries.back().set + 1;
}

std::string FindTabSetText(const std::vector<TabSetEntry>& entries, unsigned tabCount, unsigned tab,
                           unsigned setIndex) {
    if (tabCount == 0) return std::string();
    for (const TabSetEntry& entry : entries)
        if (entry.set == setIndex && entry.position == tab) return entry.text;
    return std::string();
}
