// The PJL job header: the "@PJL SET" lines that carry a job's settings to
// the printer in front of its PostScript data.
//
// The header is a pure function of the record and the two names. Every line
// ends with CR LF; the header has no framing (no universal exit, no "@PJL"
// line, no language switch): the filter adds that around it.
#pragma once

#include <cstdint>
#include <string>

#include "jobcode/jobcode-encrypt.h"
#include "record/record-layout.h"

// Kind of job a header is made for. The header does not depend on it.
enum ePDLType : uint32_t {
    ePDLType_Job = 1,  // what the filter passes
};

// ---- Value words ------------------------------------------------------------

// "ON" for 1, "OFF" for any other value of a two-valued setting.
std::string PDGetPJLOnOff(unsigned int value);

// PJL word of a media colour value: "WHITE" ... "GREEN", else "NOSET".
std::string PDGetPJLMediaColor(unsigned int value);

// PJL word of a media weight value: "THIN2" ... "THICK7", else "NOSET".
std::string PDGetPJLMediaWeight(unsigned int value);

// PJL word of a media type value: "PAPER" ... "INTERLEAVED", else "NOSET".
std::string PDGetPJLMediaType(unsigned int value);

// PJL word of a common tray code (ePDLTrayCode): "TRAY1" ... "TRAY8",
// "PITRAY1" ... "PITRAY5", "PBTRAY", else "AUTO".
std::string PDGetPJLTrayName(unsigned int trayCode);

// Media type word of the tray with the common code trayCode in record: the
// automatic tray and Tray1 ... Tray8 (codes 0 to 8) have media fields; any
// other code gives "NOSET".
std::string PDGetPJLMediaTypeOfTray(unsigned int trayCode, const PDCoreData& record);

// Media weight word of the tray, as PDGetPJLMediaTypeOfTray.
std::string PDGetPJLMediaWeightOfTray(unsigned int trayCode, const PDCoreData& record);

// Media colour word of the tray, as PDGetPJLMediaTypeOfTray.
std::string PDGetPJLMediaColorOfTray(unsigned int trayCode, const PDCoreData& record);

// ---- Lines and the header -------------------------------------------------------

// One line "@PJL SET variable=value" + CR LF; empty text for an empty
// variable. Every double quote and every control byte (0x00 to 0x1F, 0x7F:
// line ends, ESC) is removed from the value, so no value can end its line or
// the PJL job. The value is quoted when alwaysQuote is set, or when it is not
// empty and holds anything but ASCII letters and digits.
std::string PDPJLSetLine(const std::string& variable, const std::string& value, bool alwaysQuote);

// The header of a job for record, with the job and user names (either may be
// null: its line is left out) and the passwords encrypted with key. With a
// null key the password lines are left out; passwordsLeftOut (when not null)
// is then set when the record called for at least one, and cleared otherwise.
std::string PDGetPJLCode(const PDCoreData& core, const char* jobName, const char* userName, ePDLType type,
                         const PDJobKey* key, bool* passwordsLeftOut);

// The header as above with the key of the key file (PDLoadJobKey); without a
// usable key file the password lines are left out.
std::string PDGetPJLCode(const PDCoreData& core, const char* jobName, const char* userName, ePDLType type);
