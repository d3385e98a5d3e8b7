// Reading and printing records for the tavelcore commands.
#pragma once

#include <istream>

#include "constraints/constraints-setters.h"

// Reads a text form from in into record (verified as the reader does);
// returns the reader's result.
bool ReadRecordText(std::istream& in, PDCoreData& record);

// The name of the feature whose field is `field` in record, or "?".
const char* FieldName(const PDCoreData& record, const CDTrait* field);

// Prints one field name a line, then a line "--".
void PrintChanges(const PDCoreData& record, const ConstrainedChanges& changes);
