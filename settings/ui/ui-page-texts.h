// Page lists to and from the text of a text field.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "record/record-page-ranges.h"

// The text of the page list: "," between ranges, "-" inside a range, a
// range of one page as its number (pages 1 to 3 and 5 give "1-3,5").
wxString PDRangesToWxString(const PDPageRangeList& list);

// The normalised text of what the user typed, after every character but
// the digits, "-", ";", "," and the blank is dropped; fills ranges (may be
// null) with the pages, none above maxPage (4294967295: no limit).
wxString PDValidatePagesWxString(const wxString& text, PDPageRangeList* ranges, uint32_t maxPage);
