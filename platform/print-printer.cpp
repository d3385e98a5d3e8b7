// Printers from CUPS queues.
#include "platform/print-printer.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

// A new empty temporary file for a PPD; its path, or empty on failure.
std::string MakeTemporaryPPD() {
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir && *dir ? dir : "/tmp") + "/tavel-ppd-XXXXXX";
    // mkstemp creates the file and overwrites the X characters in path itself, so path then holds
    // the real name.
    const int fd = ::mkstemp(path.data());
    if (fd < 0) return "";
    ::close(fd);
    return path;
}

}  // namespace

OSStatus PrintPrinterFromQueue(const std::string& queue, PrintPrinter& printer) {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const cups_dest_t* dest = cupsGetDest(queue.c_str(), nullptr, count, dests);
    if (dest == nullptr) {
        cupsFreeDests(count, dests);
        return kPrintNoSuchItem;
    }
    const char* uri = cupsGetOption("device-uri", dest->num_options, dest->options);
    // dest and uri point into dests, so both strings are copied before the list is freed.
    printer.name = dest->name;
    printer.deviceURI = uri ? uri : "";
    cupsFreeDests(count, dests);

    // The queue's PPD as the server holds it, with the queue's defaults.
    char path[1024] = "";
    time_t modified = 0;
    // With path empty, CUPS picks a temporary file and writes its name there; the zero time means
    // no cached copy to compare. On failure, printer already has the new name and URI but keeps
    // its old ppdFile.
    if (cupsGetPPD3(CUPS_HTTP_DEFAULT, queue.c_str(), &modified, path, sizeof(path)) != HTTP_STATUS_OK) {
        return kPrintNoSuchItem;
    }
    printer.ppdFile = path;
    return kPrintNoError;
}

OSStatus PrintPrinterCopyPPD(const PrintPrinter& printer, std::string& copy) {
    std::ifstream in(printer.ppdFile, std::ios::binary);
    // Checked before the temporary file is made, so a missing source leaves nothing behind.
    if (printer.ppdFile.empty() || !in) return kPrintNoSuchItem;
    copy = MakeTemporaryPPD();
    if (copy.empty()) return kPrintNoSuchItem;
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    // Streaming an empty source also sets the fail state, so an empty PPD is refused and its copy
    // deleted.
    if (!out) {
        ::unlink(copy.c_str());
        copy.clear();
        return kPrintNoSuchItem;
    }
    return kPrintNoError;
}
