// The tab-sheet procedure set of a job: the dictionary TavelTABdict in
// userdict with the settings of the record's two tab kinds and, in parallel
// arrays, the page, insertion, position, kind and text lines of every tab
// sheet. The printer-side procedure Tavel_TP1 in that dictionary reads them;
// the page setup and trailer code call it. Every line ends with CR LF.
#pragma once

#include <string>

#include "record/record-layout.h"

// The tab-sheet code of record, or the empty text when the tab image shift
// is on or the corrected page-specific list holds no tab sheet.
std::string PDGetTabSheetCode(const PDCoreData& record);

// One definition line "/key [ first second ] def" with CR LF; an empty
// value is left out of the array (two empty values give "[ ]"). A null or
// empty key gives the empty text.
std::string PDPSDefLine(const char* key, const std::string& first, const std::string& second);

// Replaces the first occurrence of pattern in text, searching from the
// start, again and again until none is left, so an occurrence that a
// replacement forms with the text around it is replaced too (CR CR LF with
// "\r\n" -> "\n" gives one LF). Runs in one pass over the text. The
// replacement must be shorter than the pattern, or the replacing might never
// end; an empty pattern leaves text unchanged.
void PDReplaceAll(const std::string& pattern, std::string& text, const std::string& replacement);
