// Start and shutdown of the wxWidgets socket layer, which the application's
// network code needs, bracketed by one process-wide lock.
#pragma once

// Initialises the socket layer unless it already is. Returns whether it is
// initialised afterwards.
bool InitSocketLayer();

// Shuts the socket layer down when it is initialised.
void ShutdownSocketLayer();
