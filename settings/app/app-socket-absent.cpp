// Stand-in while the socket layer is not part of the build: nothing to start.
#include "settings/app/app-socket.h"

bool InitSocketLayer() { return true; }
void ShutdownSocketLayer() {}
