// The settings-UI library: the shared library in the plug-in bundle's
// Resources folder that runs the driver's settings dialog for the plug-in.
//
// The plug-in loads it by path and binds the six functions below by name;
// a library lacking any of them is not used. The library includes this
// header to define them with exactly these types.
#pragma once

#include "constraints/constraints-page-setup.h"
#include "constraints/constraints-setters.h"
#include "platform/plugin-interface.h"
#include "ppd/ppd-summary.h"
#include "record/record-layout.h"

// The library's file name inside the bundle's Resources folder.
constexpr char kSettingsUILibraryFile[] = "corvane_VRT_4400.so";

extern "C" {

// Prepares the settings UI inside the print dialog's window; true when it
// can be used.
bool InitializeWX(WindowRef dialogWindow);

// Shuts the settings UI down before the library is unloaded.
void UninitializeWX();

// Brings a running settings dialog to the front.
void RaiseWX();

// Runs the settings dialog modally on record, which it edits in place.
// pageSetup is the print dialog's page setup (orientation and paper feed
// filled in), units the printer's installed units, host the controller's
// host name or address (never null, possibly empty) and session the
// address of the print session, through which the dialog may ask for the
// printer's name, the page setup and the papers. Returns true when the user
// confirmed.
bool ShowFromExtern(PDCoreData* record, PDPlatformData* pageSetup, PDInstallableOptions* units,
                    WindowRef dialogWindow, const char* host, PMPrintSession* session);

// PDConvertToSummary(const PDCoreData&, PDSummary&), declared in
// ppd/ppd-summary.h: the record's summary pairs as UTF-8 texts.

// Fills units with the printer's installed units.
void ReadConfig(PDInstallableOptions* units);

}  // extern "C"

using InitializeWXFunction = decltype(&InitializeWX);
using UninitializeWXFunction = decltype(&UninitializeWX);
using RaiseWXFunction = decltype(&RaiseWX);
using ShowFromExternFunction = decltype(&ShowFromExtern);
using PDConvertToSummaryFunction = void (*)(const PDCoreData&, PDSummary&);
using ReadConfigFunction = decltype(&ReadConfig);
