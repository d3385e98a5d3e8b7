// The localisation table as the build generates it from ppd-texts.tsv, for
// the lookup and the table's tests.
#pragma once

#include <cstddef>

// Rows (text ids 0 to 863) and language columns of the table. The columns
// are in the table's own order: US English, Japanese, French, Italian,
// German, Spanish, Traditional Chinese, Simplified Chinese, Korean.
constexpr std::size_t kPDLocalizedTextRows = 864;
constexpr std::size_t kPDLocalizedTextColumns = 9;

// The cell of the table at row and column: a zero-terminated UTF-32 text of
// static storage, or null for a cell without text and for a row or column
// outside the table.
const wchar_t* PDLocalizedTextCell(std::size_t row, std::size_t column);
