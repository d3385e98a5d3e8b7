// Loading the settings-UI library and binding its six functions.
#pragma once

#include <string>

#include "settings-ui/settings-ui-library.h"

class SettingsUILibrary {
public:
    SettingsUILibrary() = default;
    ~SettingsUILibrary();
    SettingsUILibrary(const SettingsUILibrary&) = delete;
    SettingsUILibrary& operator=(const SettingsUILibrary&) = delete;

    // Opens the library at path (lazy binding) and binds InitializeWX,
    // UninitializeWX, RaiseWX, ShowFromExtern, PDConvertToSummary and
    // ReadConfig in that order. On the first name not found the library is
    // closed again and every pointer cleared. Already loaded: true at once.
    // Returns whether all six are bound.
    bool Load(const std::string& path);

    // Closes the library, clearing the handle and the six pointers.
    void Unload();

    bool Loaded() const { return handle != nullptr; }

    void* handle = nullptr;
    InitializeWXFunction initializeWX = nullptr;
    UninitializeWXFunction uninitializeWX = nullptr;
    RaiseWXFunction raiseWX = nullptr;
    ShowFromExternFunction showFromExtern = nullptr;
    PDConvertToSummaryFunction convertToSummary = nullptr;
    ReadConfigFunction readConfig = nullptr;
};
