// The driver's localised texts: every label, choice and summary text by its
// text id, in one of the driver's nine languages.
#pragma once

#include "record/record-descriptors.h"

// The text of text id in language, as zero-terminated UTF-32. Languages 0
// to 8 each read their own translation; every other value (the automatic
// choice 9 included) reads US English. An id outside the table (kPDLNoText
// and all bits set among them) and a text id without text give the empty
// text. Never null; the text is static and lives as long as the program.
const wchar_t* LocalizePDLFeature(ePDLLanguage language, unsigned long id);
