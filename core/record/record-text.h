// The text form of the settings record: one "Name=value" line per feature,
// in record order. Unlike the record's bytes, the text names every value, so
// a text written under another layout still reads.
#pragma once

#include <string>

#include "record/record-layout.h"

// The text form of record: for each of the 185 features its name, "=", its
// value and a line feed. Numbers are decimal, texts run to their first zero
// byte, lists are upper-case hexadecimal of all their bytes. A text holding a
// line feed is left out. The record is neither changed nor verified.
std::string PDCoreData2String(const PDCoreData& record);

// Reads the text form into record, which is always overwritten: first the
// defaults, then every complete "Name=value" line whose name is a feature's
// (other lines are ignored), then verification repairs what the text gave.
// Mind the result: FALSE when all went well (the whole text was complete
// lines and every field was valid), TRUE when the text was incomplete or a
// field had to be repaired.
bool PDString2CoreData(const std::string& text, PDCoreData& record);
