// Start and shutdown of the socket layer around the application's run.
#pragma once

bool InitSocketLayer();
void ShutdownSocketLayer();
