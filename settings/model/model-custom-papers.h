// The user's custom-papers list as the settings application keeps it: a
// custom size the user defines is added; the papers a printer reports
// replace that printer's own entries.
//
// The user's list is the core's custom-papers file
// (constraints/constraints-custom-papers.h). While it does not exist the
// default list shipped with the program stands in for it: the file
// "custompapers.plist" beside the tavelsettings program, whose template entry
// "Untitled" is left out.
//
// Entries written for a printer carry "paperid" = host + "_CP_" + the
// paper's number; a printer's sync removes only entries whose "paperid"
// begins with its own host and that separator.
#pragma once

#include <list>
#include <string>

#include "constraints/constraints-page-setup.h"
#include "record/record-plist.h"

// The two files: the user's list and the default list that stands in for a
// missing one.
struct CustomPaperFiles {
    std::string user;
    std::string fallback;
};

// The user's list and the default list beside the running program.
CustomPaperFiles UserCustomPaperFiles();

// The list of files.user, or of files.fallback (without its "Untitled"
// entry) when the user's file cannot be read. False when neither can be
// read, or the one read holds no dictionary.
bool ReadCustomPapersDictionary(const CustomPaperFiles& files, PDPlistDict& dict);

// Adds paper under its name, with "fromengine" set to fromEngine; the
// user's own entry of that name is replaced in its place. False, with the
// list as it was, when a printer's entry holds the name, or when the list
// cannot be read or written.
bool AddCustomPaperToPlist(const PDPageSizeData& paper, bool fromEngine,
                           const CustomPaperFiles& files = UserCustomPaperFiles());

// Replaces the entries of the printer at host by papers (in order, each
// from the engine with its "paperid"); entries of the user and of other
// printers stay, and a paper whose name is taken stays out. An empty list
// deletes the file. Nothing when the list cannot be read.
void SyncPrinterCustomPapers(const std::list<PDPageSizeData>& papers, const std::string& host,
                             const CustomPaperFiles& files = UserCustomPaperFiles());
