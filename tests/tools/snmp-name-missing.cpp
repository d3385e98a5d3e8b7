// The SNMP library's name for a program built to run as on a machine where
// the library is not installed: linked before the device library, this
// definition is the one the program takes.
#include "settings/device/device-snmp-library.h"

const char* SnmpLibraryName() { return "libtavel-missing-snmp.so.0"; }
