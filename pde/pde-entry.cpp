// The plug-in's entry points: the factory the print dialog calls, the
// IUnknown object it returns and the panel interface's callbacks, each of
// which forwards to the panel object of its context.
#include <cstdlib>
#include <new>

#include "pde/pde-panel.h"
#include "platform/plugin-interface.h"

namespace {

// Turns the print dialog's C-style calls into calls on a PDEPanel. The factory returns a counted
// object whose query function hands out the panel interface, a separate allocation with a count of
// its own. Prologue creates the panel and stores it as the context, the callbacks after it cast
// that context back, and Terminate deletes it, so a context must not be used after Terminate. A
// callback given a null context returns an error status instead of reaching the panel.
constexpr char kFactoryUUID[] = "58F9A402-70D3-4956-97D1-30FB7C974400";

// The object the factory makes.
struct PlugInInstance {
    // Stays the first field, because callers of a COM-style object find its function table through
    // the object's first pointer.
    const IUnknownVTbl* vtbl;
    uint32_t refCount;
    // Kept so that the last release can sign off the same factory that the creation signed on.
    PlatformUUIDBytes factoryID;
};

HRESULT PDE_CPluginIUnknownQueryInterface(void* self, PlatformUUIDBytes iid, void** out);
uint32_t PDE_CPluginIUnknownRetain(void* self);
uint32_t PDE_CPluginIUnknownRelease(void* self);

const IUnknownVTbl kIUnknownTable = {
    nullptr,
    PDE_CPluginIUnknownQueryInterface,
    PDE_CPluginIUnknownRetain,
    PDE_CPluginIUnknownRelease,
};

// ---- The panel interface ---------------------------------------------------

OSStatus PDE_CPluginPMRetain(PDEInterfaceInstance* self) {
    if (self != nullptr) ++self->refCount;
    return kPrintNoError;
}

// Takes the address of the caller's pointer and clears it, even when other references keep the
// instance alive. The memory goes only when the count reaches zero.
OSStatus PDE_CPluginPMRelease(PDEInterfaceInstance** self) {
    if (self == nullptr) return kPrintNoError;
    PDEInterfaceInstance* instance = *self;
    *self = nullptr;
    if (instance != nullptr && --instance->refCount == 0) std::free(instance);
    return kPrintNoError;
}

OSStatus PDE_CPluginPMGetAPIVersion(PDEInterfaceInstance*, PMPlugInAPIVersion* version) {
    if (version != nullptr) *version = PMPlugInAPIVersion{1, 0, 1, 0};
    return kPrintNoError;
}

// The cast is unchecked: context must be the pointer that Prologue stored, and the callbacks test
// it for null first.
PDEPanel* PanelOf(PMPDEContext context) { return static_cast<PDEPanel*>(context); }

OSStatus PDE_CPluginPrologue(PMPDEContext* context, OSType* creator, const char** kind, const char** title,
                             uint32_t* maxWidth, uint32_t* maxHeight) {
    if (context == nullptr) return kPrintRefused;
    // The nothrow form gives null when there is no memory for the panel, which is then reported as
    // a status.
    auto* panel = new (std::nothrow) PDEPanel(kPanelTitle);
    if (panel == nullptr) return kPrintOutOfMemory;
    *context = panel;
    // The context is set before this call, so when the panel's own Prologue fails the caller still
    // holds a panel that Terminate can delete.
    return panel->Prologue(creator, kind, title, maxWidth, maxHeight);
}

OSStatus PDE_CPluginInitialize(PMPDEContext context, PMPDEFlags* flags, PMPDERef ref, ControlRef userPane,
                               PMPrintSession session) {
    if (context == nullptr) return kPrintNullContext;
    // Cleared before the panel sees it, so the caller reads a defined value even when the panel
    // writes none.
    if (flags != nullptr) *flags = 0;
    return PanelOf(context)->Initialize(flags, ref, userPane, session);
}

OSStatus PDE_CPluginSync(PMPDEContext context, PMPrintSession session, bool reinitialize) {
    if (context == nullptr) return kPrintNullContext;
    return PanelOf(context)->Sync(session, reinitialize);
}

OSStatus PDE_CPluginGetSummary(PMPDEContext context, TextArray** titles, TextArray** values) {
    if (context == nullptr) return kPrintNullContext;
    if (titles == nullptr || values == nullptr) return kPrintRefused;
    return PanelOf(context)->GetSummaryText(titles, values);
}

OSStatus PDE_CPluginOpen(PMPDEContext context) {
    if (context == nullptr) return kPrintNullContext;
    return PanelOf(context)->Open();
}

OSStatus PDE_CPluginClose(PMPDEContext context) {
    if (context == nullptr) return kPrintNullContext;
    return PanelOf(context)->Close();
}

OSStatus PDE_CPluginTerminate(PMPDEContext context, OSStatus) {
    if (context == nullptr) return kPrintNullContext;
    PDEPanel* panel = PanelOf(context);
    // The status is taken before the delete, since the panel is gone afterwards. The status passed
    // in by the caller is not used.
    const OSStatus status = panel->Terminate();
    delete panel;
    return status;
}

// The entries are matched to the interface's fields by position, so their order must follow the
// declaration of PDEInterfaceVTbl.
const PDEInterfaceVTbl kPDETable = {
    PDE_CPluginPMRetain, PDE_CPluginPMRelease, PDE_CPluginPMGetAPIVersion,
    PDE_CPluginPrologue, PDE_CPluginInitialize, PDE_CPluginSync,
    PDE_CPluginGetSummary, PDE_CPluginOpen,      PDE_CPluginClose,
    PDE_CPluginTerminate,
};

// ---- IUnknown ----------------------------------------------------------------

HRESULT PDE_CPluginQueryInterface(const PDEInterfaceVTbl* table, void* self, PlatformUUIDBytes iid, void** out) {
    PlatformUUIDBytes pde{};
    PlatformUUIDBytes unknown{};
    if (out == nullptr || !PlatformUUIDFromText(kPDEInterfaceUUID, pde) || !PlatformUUIDFromText(kIUnknownUUID, unknown)) {
        return kResultUnexpected;
    }
    // Each request for the panel interface allocates a new instance with a count of 1 that belongs
    // to the caller. It holds no reference to self, so the two lifetimes are independent.
    if (iid == pde) {
        auto* instance = static_cast<PDEInterfaceInstance*>(std::malloc(sizeof(PDEInterfaceInstance)));
        if (instance == nullptr) return kResultUnexpected;
        *instance = PDEInterfaceInstance{table, 1};
        *out = instance;
        return kResultOK;
    }
    // The same object is handed out again with one more reference, which the caller must release:
    // a fresh object goes from 1 to 2.
    if (iid == unknown) {
        if (self != nullptr) PDE_CPluginIUnknownRetain(self);
        *out = self;
        return kResultOK;
    }
    *out = nullptr;
    return kResultNoInterface;
}

HRESULT PDE_CPluginIUnknownQueryInterface(void* self, PlatformUUIDBytes iid, void** out) {
    return PDE_CPluginQueryInterface(&kPDETable, self, iid, out);
}

uint32_t PDE_CPluginIUnknownRetain(void* self) {
    if (self == nullptr) return 1;
    return ++static_cast<PlugInInstance*>(self)->refCount;
}

uint32_t PDE_CPluginIUnknownRelease(void* self) {
    if (self == nullptr) return 0;
    auto* instance = static_cast<PlugInInstance*>(self);
    // The count is copied because the instance may be freed before the return.
    const uint32_t count = --instance->refCount;
    if (count == 0) {
        // Must come before the free, as the factory's identifier is read from the instance.
        PlugInRemoveInstanceForFactory(instance->factoryID);
        std::free(instance);
    }
    return count;
}

void* PDE_CPluginFactory(const IUnknownVTbl* table, const PlatformUUIDBytes& factoryID) {
    auto* instance = static_cast<PlugInInstance*>(std::malloc(sizeof(PlugInInstance)));
    if (instance == nullptr) return nullptr;
    *instance = PlugInInstance{table, 1, factoryID};
    // Paired with the removal in the last release, so the factory counts as in use while this
    // object lives. The object starts with a count of 1, owned by the caller.
    PlugInAddInstanceForFactory(factoryID);
    return instance;
}

}  // namespace

// The factory the print dialog calls; the requested type is not looked at.
extern "C" __attribute__((visibility("default"))) void* PDEPluginFactory(PlatformAllocator,
                                                                         const PlatformUUIDBytes*) {
    PlatformUUIDBytes factoryID{};
    if (!PlatformUUIDFromText(kFactoryUUID, factoryID)) return nullptr;
    return PDE_CPluginFactory(&kIUnknownTable, factoryID);
}
