// The SNMP library, opened on the first request to a printer rather than
// when the program starts: most runs never ask a printer, and the library
// brings the cryptography libraries with it (about 2 MB of memory).
#pragma once

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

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

// The SNMP library, loaded and set up by the first call (no configuration
// files, no persistent state, no MIB files: identifiers are numeric
// throughout; no log output) and kept for the rest of the run. Null when it
// cannot be loaded; every request then fails as one without an answer.
const SnmpLibrary* TheSnmpLibrary();
