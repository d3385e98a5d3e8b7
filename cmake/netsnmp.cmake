# The SNMP library is not linked: the settings application opens it by its
# shared-object name on the first request to a printer
# (settings/device/device-snmp-library.h). Found here for its name and for
# the Debian package that carries it, which the package then depends on.
find_library(TAVEL_NETSNMP_LIBRARY netsnmp REQUIRED)
file(REAL_PATH ${TAVEL_NETSNMP_LIBRARY} tavel_netsnmp_file)
get_filename_component(tavel_netsnmp_file ${tavel_netsnmp_file} NAME)
string(REGEX MATCH "^libnetsnmp\\.so\\.([0-9]+)" TAVEL_NETSNMP_SONAME "${tavel_netsnmp_file}")
if(NOT TAVEL_NETSNMP_SONAME)
  message(FATAL_ERROR "no shared-object name in ${TAVEL_NETSNMP_LIBRARY}")
endif()
set(TAVEL_NETSNMP_PACKAGE "libsnmp${CMAKE_MATCH_1}")
