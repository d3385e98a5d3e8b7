// The page-specific tab sets of one tab kind: the tab entries of the
// page-specific trays list, grouped into sets by their tab positions (a
// position not above the one before starts a new set), as the tab settings
// page lists them and picks a sample text from them.
#pragma once

#include <string>
#include <vector>

#include "record/record-page-lists.h"

// One tab entry of a set: its set (from 0), its tab position (from 1) and
// its text (UTF-8).
struct TabSetEntry {
    unsigned set = 0;
    unsigned position = 0;
    std::string text;
};

// The tab entries of kind in list order: entries printed as tabs whose tab
// sheet has that kind and a position other than 0.
std::vector<TabSetEntry> CollectTabSetEntries(const PDTraysList& list, unsigned kind);

// The number of sets among entries; 0 when the set has no tabs (tabCount 0).
unsigned CountTabSets(const std::vector<TabSetEntry>& entries, unsigned tabCount);

// The text of the first entry of set setIndex (from 0) at position tab
// (from 1); empty without tabs or without such an entry.
std::string FindTabSetText(const std::vector<TabSetEntry>& entries, unsigned tabCount, unsigned tab,
                           unsigned setIndex);
