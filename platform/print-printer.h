// A printer as the print session knows it: a CUPS queue's name, its device
// URI and its PPD file.
#pragma once

#include <string>

#include "platform/print-status.h"

struct PrintPrinter {
    std::string name;       // the queue's name, the printer's identifier
    std::string deviceURI;  // where the queue sends its jobs
    std::string ppdFile;    // a readable copy of the queue's PPD
};

// Fills printer from the CUPS queue named queue of the server that libcups
// talks to (CUPS_SERVER): its name, its "device-uri" and a copy of its PPD
// in a new temporary file, which the caller deletes. Returns 0, or
// kPrintNoSuchItem when the queue is unknown or has no PPD.
OSStatus PrintPrinterFromQueue(const std::string& queue, PrintPrinter& printer);

// Copies the PPD of printer into a new temporary file and stores its path
// in copy; the caller deletes the file. Returns 0, or kPrintNoSuchItem when
// the printer has no readable PPD.
OSStatus PrintPrinterCopyPPD(const PrintPrinter& printer, std::string& copy);
