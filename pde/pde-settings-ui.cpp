// Loading the settings-UI library.
#include "pde/pde-settings-ui.h"

#include <dlfcn.h>

namespace {

// The library's symbol name into slot; false when the loader reports an error.
template <class TFunction>
bool Bind(void* handle, const char* name, TFunction& slot) {
    void* symbol = dlsym(handle, name);
    // The loader's error state decides, since dlsym may return null for a symbol that exists.
    // Reading the state also clears it for the next call.
    if (dlerror() != nullptr) return false;
    slot = reinterpret_cast<TFunction>(symbol);
    return true;
}

}  // namespace

SettingsUILibrary::~SettingsUILibrary() = default;

bool SettingsUILibrary::Load(const std::string& path) {
    if (handle != nullptr) return true;
    if (path.empty()) return false;
    handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) return false;

    // Drops an error left by earlier loader calls, which the first Bind would otherwise take for
    // its own.
    dlerror();
    const bool bound = Bind(handle, "InitializeWX", initializeWX) && Bind(handle, "UninitializeWX", uninitializeWX) &&
                       Bind(handle, "RaiseWX", raiseWX) && Bind(handle, "ShowFromExtern", showFromExtern) &&
                       Bind(handle, "PDConvertToSummary", convertToSummary) &&
                       Bind(handle, "ReadConfig", readConfig);
    // A partial binding must not survive: with handle still set, the next Load would return true
    // at once.
    if (!bound) Unload();
    return bound;
}

void SettingsUILibrary::Unload() {
    if (handle != nullptr) dlclose(handle);
    handle = nullptr;
    initializeWX = nullptr;
    uninitializeWX = nullptr;
    raiseWX = nullptr;
    showFromExtern = nullptr;
    convertToSummary = nullptr;
    readConfig = nullptr;
}
