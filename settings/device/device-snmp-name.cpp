// The shared-object name of the SNMP library, as the build found it
// (cmake/netsnmp.cmake). A file of its own: a test program links its own.
#include "settings/device/device-snmp-library.h"

const char* SnmpLibraryName() { return TAVEL_NETSNMP_SONAME; }
