// The settings summary: the record as localised (title, value) texts, the
// short account of the driver's settings that the print dialog shows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "record/record-descriptors.h"
#include "record/record-layout.h"

// One line of the summary: first the title, then the value text, both UTF-8.
using PDSummaryEntry = std::pair<std::string, std::string>;

// The summary's lines, in the record order of their features.
using PDSummary = std::vector<PDSummaryEntry>;

// Empties summary, then appends the summary of record in language, with
// custom paper sizes in unit (centimetres for Metric, inches for Imperial).
// A language outside 0 to 8 reads English. Enumerated features are shown
// with every value whose texts exist; numeric features only when they differ
// from their descriptor's default. The record is read, never changed nor
// verified. Reads no locale and keeps no state.
void PDConvertToSummary(const PDCoreData& record, PDSummary& summary, ePDLLanguage language,
                        ePDLMeasureUnit unit);

// The same summary in the user's language (PDGetAutoDetectedLanguage) and
// the measuring unit of the user's locale (PDGetDefaultMeasuringUnit).
// Exported under its plain name, so that a loaded library can be asked for
// it by that name.
extern "C" void PDConvertToSummary(const PDCoreData& record, PDSummary& summary);
