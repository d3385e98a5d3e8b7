// The PostScript pieces the filter puts around the document's pages: the
// end-setup code, the page setup and page trailer code of every page and the
// trailer code. Each piece is mostly guarded calls of printer-side
// procedures in the feature dictionary, which run only when the printer has
// defined them; each call of a generator starts with its own guard. Every
// line ends with CR LF. Nothing here fails or keeps state between calls.
#pragma once

#include <string>

#include "record/record-layout.h"

// The marker line the page trailer ends with, "%%TAVELPAGETRAILER%%".
const std::string& PDPSPageTrailerMarker();

// The end-setup code of record: the guard, the definition of Tavel_V11 (the
// page-trailer marker in hexadecimal), the call of Tavel_NupP0 and the
// tab-sheet procedure set (empty without tab sheets).
std::string PDGetEndSetupCode(const PDCoreData& record);

// The page setup code of record for page number page (not read): the call of
// the tab-sheet procedure, the call of Tavel_P4, the page size and
// orientation definitions and the call of Tavel_P8_MAC.
std::string PDGetBeginPageSetupCode(const PDCoreData& record, unsigned long page);

// The page trailer code: a line end, the call of Tavel_NupP3 and the marker
// line. Neither record nor page is read.
std::string PDGetPageTrailerCode(const PDCoreData& record, unsigned long page);

// The trailer code: the call of the tab-sheet procedure and the call of
// Tavel_P6. Neither record nor pages is read.
std::string PDGetTrailerCode(const PDCoreData& record, unsigned long pages);
