// How a print dialog reaches a dialog-extension plug-in: the factory it
// calls, the IUnknown table it queries and the table of panel callbacks.
//
// A plug-in library exports a factory function; the dialog calls it, asks
// the returned object for the panel interface by UUID and then drives the
// panel through that interface's function table, passing back the context
// that Prologue returned.
#pragma once

#include <cstdint>
#include <string>

#include "platform/panel-controls.h"
#include "platform/print-session.h"
#include "platform/print-status.h"
#include "platform/print-ticket.h"

using HRESULT = int32_t;
constexpr HRESULT kResultOK = 0;
constexpr HRESULT kResultUnexpected = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT kResultNoInterface = static_cast<HRESULT>(0x80000004u);

// The IUnknown interface every plug-in object answers.
constexpr char kIUnknownUUID[] = "00000000-0000-0000-C000-000000000046";
// The print dialog's panel interface.
constexpr char kPDEInterfaceUUID[] = "A996FD7E-B738-11D3-8519-0050E4603277";

// 16 bytes of a UUID in text order.
struct PlatformUUIDBytes {
    uint8_t bytes[16];
};
bool operator==(const PlatformUUIDBytes& a, const PlatformUUIDBytes& b);

// Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" (hexadecimal digits of
// either case) into out; false, out unchanged, for any other text.
bool PlatformUUIDFromText(const char* text, PlatformUUIDBytes& out);

// The allocator a factory receives; this platform has only the default one.
using PlatformAllocator = const void*;

using OSType = uint32_t;
using PMPDEContext = void*;
using PMPDEFlags = uint32_t;
using PMPDERef = void*;
using PMPrintSession = PrintSession*;
using ControlRef = Control*;
using WindowRef = Window*;

// A plug-in's factory: a new object answering IUnknown, or null.
using PlugInFactoryFunction = void* (*)(PlatformAllocator allocator, const PlatformUUIDBytes* type);

// The first member of every plug-in object: its IUnknown function table.
struct IUnknownVTbl {
    void* reserved;
    HRESULT (*QueryInterface)(void* self, PlatformUUIDBytes iid, void** out);
    uint32_t (*AddRef)(void* self);
    uint32_t (*Release)(void* self);
};

struct PMPlugInAPIVersion {
    uint32_t buildVersionMajor;
    uint32_t buildVersionMinor;
    uint32_t baseVersionMajor;
    uint32_t baseVersionMinor;
};

struct PDEInterfaceInstance;

// The panel interface's function table, in the dialog's slot order.
struct PDEInterfaceVTbl {
    OSStatus (*Retain)(PDEInterfaceInstance* self);
    OSStatus (*Release)(PDEInterfaceInstance** self);
    OSStatus (*GetAPIVersion)(PDEInterfaceInstance* self, PMPlugInAPIVersion* version);
    OSStatus (*Prologue)(PMPDEContext* context, OSType* creator, const char** kind, const char** title,
                         uint32_t* maxWidth, uint32_t* maxHeight);
    OSStatus (*Initialize)(PMPDEContext context, PMPDEFlags* flags, PMPDERef ref, ControlRef userPane,
                           PMPrintSession session);
    OSStatus (*Sync)(PMPDEContext context, PMPrintSession session, bool reinitialize);
    // On success the caller owns both arrays and deletes them.
    OSStatus (*GetSummaryText)(PMPDEContext context, TextArray** titles, TextArray** values);
    OSStatus (*Open)(PMPDEContext context);
    OSStatus (*Close)(PMPDEContext context);
    OSStatus (*Terminate)(PMPDEContext context, OSStatus status);
};

// The panel interface object a QueryInterface hands out.
struct PDEInterfaceInstance {
    const PDEInterfaceVTbl* vtbl;
    uint32_t refCount;
};

// The dialog's count of live plug-in objects per factory: a factory's
// object counts itself in when made and out when freed.
void PlugInAddInstanceForFactory(const PlatformUUIDBytes& factory);
void PlugInRemoveInstanceForFactory(const PlatformUUIDBytes& factory);
int PlugInInstanceCount(const PlatformUUIDBytes& factory);
