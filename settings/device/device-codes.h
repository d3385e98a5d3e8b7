// The printer controller's codes and what they are in the settings record:
// media type, weight, colour and prepunched state, paper sizes, screening
// and dot shapes, and the nearest screen frequency and angle.
//
// Each returns false (or the documented fallback) for a code the table does
// not hold; the callers then leave the feature as it was.
#pragma once

#include <cstdint>

// Media codes to values of the tray media features.
bool MediaTypeForCode(int32_t code, uint8_t& value);
bool MediaWeightForCode(int32_t code, uint8_t& value);
bool MediaColorForCode(int32_t code, uint8_t& value);
bool MediaPrepunchedForCode(int32_t code, uint8_t& value);

// The page-size index of a paper size code; 35 (custom) for any other code.
uint32_t PageSizeForCode(int32_t code);

// The screening of the screen table's kind (column 3) and sub-kind
// (column 7); has* false when that cell did not answer.
bool ScreeningForCodes(bool hasKind, int32_t kind, bool hasSubKind, int32_t subKind, uint8_t& value);

// The dot-shape value of a dot code.
bool ScreenDotForCode(int32_t code, uint8_t& value);

// The value of the screen frequency (thousandths of a line per inch) or
// angle (thousandths of a degree) whose number lies nearest to the whole
// part; the lower value wins a tie.
uint8_t NearestScreenFreq(int32_t thousandths);
uint8_t NearestScreenAngle(int32_t thousandths);
