// Status codes of the print-system layer: the numbers the print dialog and
// its plug-ins exchange. Every function of the layer returns one of these
// (0 for success) instead of throwing.
#pragma once

#include <cstdint>

using OSStatus = int32_t;

constexpr OSStatus kPrintNoError = 0;
// A summary could not be made (the settings library is missing).
constexpr OSStatus kPrintGeneralFailure = -1;
// Memory for a result could not be had.
constexpr OSStatus kPrintOutOfMemory = -108;
// A callback got no context object.
constexpr OSStatus kPrintNullContext = -109;
// A request that cannot be served: a missing argument or ticket, a refused
// system version, a plug-in without its bundle or settings library.
constexpr OSStatus kPrintRefused = -9530;
// An event handler leaves the event to the next handler.
constexpr OSStatus kEventNotHandled = -9874;
// A session, ticket or ticket item that is not there.
constexpr OSStatus kPrintNoSuchItem = -30891;
// The printer's description names another manufacturer.
constexpr OSStatus kPrintWrongPrinter = -30888;
// The item exists but holds another kind of value.
constexpr OSStatus kPrintWrongType = -30892;
