// What the connection to the print-dialog side does on its own, between the
// application's calls: the print-dialog side asks the application to come
// to the front (raiseUI), or the connection dies (the peer quit, or sent
// something that is not the protocol). Both arrive through the wx event
// loop, which watches the connection's socket in every loop, the modal
// dialog's included.
#pragma once

#include <functional>

// A reaction to one of the connection's events.
using ConnectionEventHandler = std::function<void()>;

// Sets what raiseUI does; an empty handler restores the default,
// BringApplicationToFront.
void SetConnectionRaiseHandler(ConnectionEventHandler handler);

// Sets what the death of the connection does; it runs once per connection,
// from the event loop. An empty handler restores the default, the
// application's exit request (wxApp::Exit). After the death every call of
// app-connection.h returns quietly as without a connection.
void SetConnectionDiedHandler(ConnectionEventHandler handler);

// Brings the application's shown top-level windows to the front, the most
// recently made last (so a modal dialog stays above its owner); nothing
// without an application or windows.
void BringApplicationToFront();
