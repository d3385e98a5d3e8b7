// Opening the SNMP library by its shared-object name and finding its
// functions.
#include "settings/device/device-snmp-library.h"

#include "settings/device/device-snmp.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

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

// The library of the run and why it could not be loaded.
struct LoadedLibrary {
    std::optional<SnmpLibrary> snmp;
    std::string problem;
};

// Loads the run's library, saying on standard error when it cannot.
LoadedLibrary LoadForRun() {
    LoadedLibrary loaded;
    std::string detail;
    loaded.snmp = LoadSnmpLibrary(SnmpLibraryName(), loaded.problem, detail);
    if (!loaded.snmp) {
        std::fprintf(stderr, "%s%s%s: printers cannot be asked\n", loaded.problem.c_str(), detail.empty() ? "" : ": ",
                     detail.c_str());
    }
    return loaded;
}

// The run's library, loaded on the first call.
const LoadedLibrary& RunLibrary() {
    static const LoadedLibrary loaded = LoadForRun();
    return loaded;
}

}  // namespace

// ---- The library ------------------------------------------------------------------

// The library is never unloaded: sessions may outlive any caller.
std::optional<SnmpLibrary> LoadSnmpLibrary(const char* soname, std::string& problem, std::string& detail) {
    void* library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        problem = std::string("SNMP library ") + soname + " cannot be loaded";
        if (const char* why = ::dlerror()) detail = why;
        return std::nullopt;
    }
    SnmpLibrary snmp{};
    if (!FindAll(library, snmp)) {
        problem = std::string("SNMP library ") + soname + " lacks a function this program calls";
        return std::nullopt;
    }
    problem.clear();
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

const SnmpLibrary* TheSnmpLibrary() {
    const LoadedLibrary& loaded = RunLibrary();
    return loaded.snmp ? &*loaded.snmp : nullptr;
}

const std::string& SnmpLibraryProblem() { return RunLibrary().problem; }
