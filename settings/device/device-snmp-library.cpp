// Opening the SNMP library by its shared-object name and finding its
// functions.
#include "settings/device/device-snmp-library.h"

#include <dlfcn.h>

#include <cstdlib>
#include <optional>

// ---- Local functions ----------------------------------------------------------

namespace {

// Sets function to the library's symbol called name; false when it lacks it.
template <class Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// Every function of the library, or false when one is missing.
bool FindAll(void* library, SnmpLibrary& snmp) {
    return Find(library, "snmp_sess_init", snmp.sessionInit) && Find(library, "snmp_sess_open", snmp.sessionOpen) &&
           Find(library, "snmp_sess_close", snmp.sessionClose) &&
           Find(library, "snmp_sess_synch_response", snmp.sessionSynchResponse) &&
           Find(library, "snmp_sess_async_send", snmp.sessionAsyncSend) &&
           Find(library, "snmp_sess_select_info", snmp.sessionSelectInfo) &&
           Find(library, "snmp_sess_read", snmp.sessionRead) &&
           Find(library, "snmp_sess_timeout", snmp.sessionTimeout) &&
           Find(library, "snmp_pdu_create", snmp.pduCreate) && Find(library, "snmp_add_null_var", snmp.addNullVar) &&
           Find(library, "snmp_free_pdu", snmp.freePdu) && Find(library, "netsnmp_ds_set_boolean", snmp.setBoolean) &&
           Find(library, "netsnmp_ds_set_int", snmp.setInt) && Find(library, "snmp_disable_log", snmp.disableLog) &&
           Find(library, "init_snmp", snmp.init);
}

// Loads the library (never unloaded: sessions may outlive any caller) and
// sets it up; nothing when it cannot be loaded or lacks a function.
std::optional<SnmpLibrary> Load() {
    void* library = ::dlopen(TAVEL_NETSNMP_SONAME, RTLD_NOW | RTLD_LOCAL);
    SnmpLibrary snmp{};
    if (!library || !FindAll(library, snmp)) return std::nullopt;
    ::setenv("MIBS", "", 1);
    snmp.setBoolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    snmp.setBoolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    snmp.setBoolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    snmp.setBoolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    snmp.setInt(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_MIB_WARNINGS, 0);
    snmp.disableLog();
    snmp.init("tavel");
    return snmp;
}

}  // namespace

// ---- The library ------------------------------------------------------------------

const SnmpLibrary* TheSnmpLibrary() {
    static const std::optional<SnmpLibrary> snmp = Load();
    return snmp ? &*snmp : nullptr;
}
