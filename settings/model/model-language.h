// Texts of the settings application by text id, and the paper-weight texts
// of the eleven weight units.
#pragma once

#include <cstdint>

#include <wx/string.h>

// The text of id in language (0 to 8; any other language reads English).
// The id -1, an id above 863 and an id without text give the empty text.
wxString GetLocalizedText(uint8_t language, int32_t textId);

// The C library locale name of language, or null for a language without
// one.
const char* LocaleNameOfLanguage(uint8_t language);

// The text id of the same weight class as textId in weight-unit column
// (0 to 10), found by textId's place in column 0, else column 1; -1 when
// textId is in neither or column is outside the table.
int32_t ConvertWeightTextId(int32_t textId, int column);

// As ConvertWeightTextId, with textId itself where that finds no text.
int32_t WeightTextIdInUnit(int32_t textId, int column);
