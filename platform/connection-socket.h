// The settings connection's socket: a Unix-domain stream socket whose path
// the print-dialog side hands to the settings application in the
// environment variable "TAVELPDECONNECTION". These helpers listen, accept a
// peer of the same user only, connect, and move whole frames of the
// protocol in connection-protocol.h. They block; the callers decide when a
// socket is ready. Every descriptor is close-on-exec.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "platform/connection-protocol.h"

// Longest socket path the system takes (the size of sun_path, less the
// terminator).
std::size_t ConnectionMaxSocketPath();

// A listening socket bound at path, which must not exist yet; -1 when the
// path is too long or the socket cannot be made.
int ConnectionListen(const std::string& path);

// True when a peer running as peerUid may use the connection of a server
// running as selfUid: only the same user may.
bool ConnectionPeerAllowed(uid_t peerUid, uid_t selfUid);

// Accepts one waiting peer. Returns its descriptor when the kernel's
// credentials of the peer (SO_PEERCRED) show the server's own effective
// user; any other peer is closed at once and -1 is returned, as on failure.
int ConnectionAccept(int listenFd);

// A socket connected to the listening socket at path; -1 on failure, and
// also when the kernel's credentials of the server (SO_PEERCRED) show
// another user than this process's effective one.
int ConnectionConnect(const std::string& path);

// Writes a whole frame; false when the frame is not valid for its kind or
// the peer is gone (never raises SIGPIPE).
bool ConnectionSend(int fd, uint8_t kind, const ConnectionBytes& payload);

// What ConnectionReceive found.
enum class ConnectionReceiveStatus {
    Frame,   // a whole valid frame
    Closed,  // the peer closed the connection between frames
    Broken,  // a malformed header, a frame cut short or a read error
    TimedOut,  // the whole frame was not there within the time allowed
};

// Reads one whole frame, waiting at most timeoutMs milliseconds for all of
// it (negative: as long as it takes). A header is checked before its
// payload is read: a refused header reads no further.
ConnectionReceiveStatus ConnectionReceive(int fd, ConnectionFrame& frame, int timeoutMs = -1);
