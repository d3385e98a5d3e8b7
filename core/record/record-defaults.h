// The factory defaults of the settings record and the verification that
// repairs a record from outside.
//
// Every deliverable verifies a record before it uses one, so the rest of the
// core may rely on every field being in range. Seven defaults follow the host:
// the page size, the tab paper sizes and tab heights follow the locale's
// measuring unit, the tab fonts the user's language.
#pragma once

#include "record/record-descriptors.h"
#include "record/record-layout.h"

// Fills all 24,288 bytes of record with the default record of this process:
// layout checksum in word 0, every field at its default. The defaults are
// built on the first call from the locale and language of that moment and
// are not recomputed afterwards.
void PDGetCoreDefaults(PDCoreData& record);

// The default record for a host whose locale uses unit and whose user speaks
// language (ePDLLanguage_AutoDetect asks the system, as PDGetCoreDefaults
// does). Builds a fresh record on every call and reads no cache but the
// layout checksum and, for the automatic language, the detected language.
PDCoreData PDMakeCoreDefaults(ePDLMeasureUnit unit, ePDLLanguage language);

// Repairs record in place. A record whose word 0 is not this build's layout
// checksum is replaced as a whole by the defaults. Otherwise every field its
// descriptor does not allow is reset to its default, in record order, and a
// custom page or target size left with a zero dimension falls back as an
// invalid size does. Returns true when word 0 matched and every field was
// valid, false when anything was repaired.
bool PDVerifyCoreData(PDCoreData& record);
