// The SNMP library, opened on the first request to a printer rather than
// when the program starts: most runs never ask a printer, and the library
// brings the cryptography libraries with it (about 2 MB of memory).
#pragma once

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <optional>
#include <string>

// The library's functions this program calls.
struct SnmpLibrary {
    decltype(&::snmp_sess_init) sessionInit;
    decltype(&::snmp_sess_open) sessionOpen;
    decltype(&::snmp_sess_close) sessionClose;
    decltype(&::snmp_sess_synch_response) sessionSynchResponse;
    decltype(&::snmp_sess_async_send) sessionAsyncSend;
    decltype(&::snmp_sess_select_info) sessionSelectInfo;
    decltype(&::snmp_sess_read) sessionRead;
    decltype(&::snmp_sess_timeout) sessionTimeout;
    decltype(&::snmp_pdu_create) pduCreate;
    decltype(&::snmp_add_null_var) addNullVar;
    decltype(&::snmp_free_pdu) freePdu;
    decltype(&::netsnmp_ds_set_boolean) setBoolean;
    decltype(&::netsnmp_ds_set_int) setInt;
    decltype(&::snmp_disable_log) disableLog;
    decltype(&::init_snmp) init;
};

// The shared-object name of the SNMP library the program opens. Defined in
// a file of its own, so that a test program can link a name of its own.
const char* SnmpLibraryName();

// The library called soname, loaded and set up (no configuration files, no
// persistent state, no MIB files: identifiers are numeric throughout; no
// log output). Nothing when it cannot be loaded or lacks a function; then
// problem says so in a few words, naming the library, and detail holds the
// loader's own message, if any.
std::optional<SnmpLibrary> LoadSnmpLibrary(const char* soname, std::string& problem, std::string& detail);

// The SNMP library, loaded by the first call (LoadSnmpLibrary with
// SnmpLibraryName) and kept for the rest of the run. Null when it cannot be
// loaded, which the first call says on standard error; every request then
// fails as one without an answer.
const SnmpLibrary* TheSnmpLibrary();
