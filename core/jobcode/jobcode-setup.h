// The document setup code of a job and the PostScript line forms that every
// PostScript generator of the job code shares.
//
// All settings go into one dictionary, TVJVFeatures in userdict, and the
// printer-side procedures are looked up in the same dictionary; the code only
// calls a procedure when the printer has defined it. Each generator call owns
// one dictCreated flag, cleared at its start: the first dictionary line it
// writes carries the guard that creates the dictionary, later lines do not.
// Every line ends with CR LF. Nothing here fails or keeps state between calls.
#pragma once

#include <string>
#include <string_view>

#include "record/record-layout.h"

// The name of the feature dictionary, "TVJVFeatures".
const std::string& PDPSFeatureDictName();

// A PostScript string literal of text: "(", the text and ")", with
// backslash and parentheses escaped and every byte outside printable ASCII
// written as a three-digit octal escape, so text from outside can neither
// end the string nor reach the interpreter.
std::string PDPSStringLiteral(std::string_view text);

// The guard that creates the feature dictionary when it is missing. When
// dictCreated is clear it is set and the guard (beginning and ending with CR
// LF) returned; when it is set the result is empty.
std::string PDPSFeatureDictGuard(bool& dictCreated);

// One definition line "TVJVFeatures /key value put", preceded by the guard
// when dictCreated is clear. value is PostScript already and is inserted
// unchanged. An empty key or value gives the empty text and leaves the flag.
std::string PDPSFeatureDef(bool& dictCreated, std::string_view key, std::string_view value);

// One guarded call of the printer-side procedure name, run only when the
// dictionary holds it, preceded by the guard when dictCreated is clear.
// arguments is written in front of the procedure; when it is not empty one
// blank is appended to it (the caller's text changes). An empty name gives
// the empty text.
std::string PDPSFeatureCall(bool& dictCreated, std::string_view name, std::string& arguments);

// The HiResPageSize definition (page width and height in micrometres, each
// limited to the printable area where the largest custom paper reaches it at
// the record's resolution) followed by the PageOrient definition, both with
// the caller's flag.
std::string PDPSPageSizeAndOrientation(bool& dictCreated, const PDCoreData& record);

// The code for the end of the job's header comments: always empty; record
// is not read.
std::string PDGetCommentsCode(const PDCoreData& record);

// The document setup code of record: the guard and the definitions of the
// version, the page size and orientation, gutter, creep, zoom, screening,
// the engine duplex list (layout 2RepeatReverse only), the orientation, the
// custom target size (custom target only), the image shift source (driver
// settings only) and the tray media of Tray1 to Tray8.
std::string PDGetBeginSetupCode(const PDCoreData& record);

// One DSC comment line "%%TAVEL-key: value" with CR LF. A value made only
// of ASCII letters and digits is written as it is, any other as "<", the
// hexadecimal form of its bytes and ">"; a null value gives nothing after
// ": ". A null key gives the empty text. key is written unchanged.
std::string PDPSCommentsFormat(const char* key, const char* value);
