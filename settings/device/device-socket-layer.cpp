// The socket layer's start and shutdown.
#include "settings/device/device-socket-layer.h"

#include <wx/socket.h>
#include <wx/thread.h>

namespace {

// The one lock around start and shutdown, made before main runs.
wxMutex gSocketLayerMutex;

}  // namespace

bool InitSocketLayer() {
    wxMutexLocker lock(gSocketLayerMutex);
    if (wxSocketBase::IsInitialized()) return true;
    return wxSocketBase::Initialize();
}

void ShutdownSocketLayer() {
    wxMutexLocker lock(gSocketLayerMutex);
    if (wxSocketBase::IsInitialized()) wxSocketBase::Shutdown();
}
