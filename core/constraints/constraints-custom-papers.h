// The user's custom papers: an XML property list (record/record-plist.h) in
// the user's configuration folder (record/record-files.h).
//
// Location: <config>/tavel/custompapers.plist, where <config> is
// $XDG_CONFIG_HOME, or $HOME/.config when that is unset or relative.
//
// Format: a property list whose root is a dictionary; each entry is one
// paper, keyed by its id, whose value is a dictionary with "id", "name",
// "printer" (texts), "width", "height", "top", "left", "bottom", "right"
// (reals, points of 1/72 inch), "fromengine" (boolean) and, in entries
// written for a printer, "paperid" (text). Entries written by other
// programs are read as long as their value is a dictionary.
//
// Writes go to a temporary file in the same folder, which is then renamed
// over the old file, so a reader never sees a half-written list.
#pragma once

#include <list>
#include <optional>
#include <string>

#include "constraints/constraints-page-setup.h"
#include "record/record-plist.h"

// ---------------------------------------------------------------------------
// The custom-papers file.
// ---------------------------------------------------------------------------

// The path of the user's custom-papers file (see the top of this header),
// or the empty text when the user's configuration folder cannot be found.
std::string CreateCustomPapersPlistPath();

// The root of the user's custom-papers file, or nothing when the path
// cannot be made, the file cannot be read or holds no property list.
std::optional<PDPlistValue> CreateCustomPaperListDictionary();

// The same for the file at path (empty: nothing).
std::optional<PDPlistValue> CreateCustomPaperListDictionary(const std::string& path);

// Writes dict as the whole content of the file at path, creating its folder
// when missing: first into a temporary file beside it, then renamed into
// place. Returns true when the file was replaced; false, leaving any old
// file untouched, when dict cannot be written as XML or a step failed.
bool WriteCustomPaperDict(const std::string& path, const PDPlistDict& dict);

// One entry of the custom-papers file for paper: "bottom", "height", "id",
// "left", "name", "printer", "right", "top", "width" and "fromengine" in
// this order. Lengths become points (micrometres * 72 / 25.4 / 1000); "id"
// and "name" are id, "printer" is empty, "fromengine" is fromEngine. The
// paper's own name, flag and number are not used.
PDPlistDict CreateDictFromPaper(const PDPageSizeData& paper, const std::string& id, bool fromEngine);

// Appends a custom paper (page size 35, name, width, height, engine flag;
// margins and number 0) to papers for every entry of root whose value is a
// dictionary, in root's order. Returns true when at least one was appended.
bool AppendCustomPaperSizes(const PDPlistDict& root, std::list<PDPageSizeData>& papers);

// Appends the user's custom papers to papers (see AppendCustomPaperSizes).
// Returns true when the file is missing, unreadable or has no dictionary as
// root (papers unchanged) or when a paper was appended; false when the root
// dictionary gave no paper.
bool ReadCustomPaperSizes(std::list<PDPageSizeData>& papers);

// The same for the file at path.
bool ReadCustomPaperSizes(const std::string& path, std::list<PDPageSizeData>& papers);
