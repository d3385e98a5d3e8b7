// The print session: the printer a print dialog prints to and the tickets
// that describe the job.
//
// A session holds the print-settings ticket (its PPD dictionary and the
// primary paper feed), the page-format ticket (orientation and paper-info
// tickets) and, as session data, the printer-info ticket that names the
// printer's PPD. Plug-ins receive the session as a pointer and read and
// write through it; they own nothing of it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/print-printer.h"
#include "platform/print-status.h"
#include "platform/print-ticket.h"

class PrintSession {
public:
    PrintSession() = default;
    ~PrintSession();
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

    // The printer of the session: 0 and the printer, or kPrintNoSuchItem
    // and null when none is set.
    OSStatus GetCurrentPrinter(const PrintPrinter*& printer) const;
    void SetCurrentPrinter(const PrintPrinter& printer);

    // The ticket named name (kPrintSettingsTicket, kPageFormatTicket), or
    // null when the session has none.
    PrintTicket* GetTicket(const std::string& name) const;
    void SetTicket(const std::string& name, std::shared_ptr<PrintTicket> ticket);

    // The session data under key (the printer-info ticket), or null.
    PrintTicket* GetData(const std::string& key) const;
    void SetData(const std::string& key, std::shared_ptr<PrintTicket> data);

    // A file the session deletes when it ends (a copied PPD).
    void OwnFile(const std::string& path);

private:
    bool hasPrinter_ = false;
    PrintPrinter printer_;
    std::map<std::string, std::shared_ptr<PrintTicket>> tickets_;
    std::map<std::string, std::shared_ptr<PrintTicket>> data_;
    std::string ownedFile_;
};

// The PPD dictionary of ticket, or null when it has none (status tells why:
// kPrintNoSuchItem or kPrintWrongType).
PPDDictionary* PrintTicketPPDDictionary(PrintTicket& ticket, OSStatus& status);

// Sets session up as a print dialog does for printer: its current printer,
// a print-settings ticket with an empty PPD dictionary and the primary
// paper feed ("InputSlot" and the PPD's default input slot), a page-format
// ticket in orientation with one paper-info ticket for the PPD's paper
// named paper (the PPD's default paper when empty), and a printer-info
// ticket naming the printer's PPD. Returns 0, kPrintNoSuchItem when the
// PPD cannot be read, or kPrintRefused for a paper the PPD does not have.
OSStatus PrintSessionSetUp(PrintSession& session, const PrintPrinter& printer, const std::string& paper,
                           PrintOrientation orientation);

// Puts settings saved from an earlier print into the PPD dictionary of the
// session's print-settings ticket, as a print system restores them: the
// primary paper feed follows the tray their "InputSlot" entry names (it
// stays as it was when they name none). Returns 0, or kPrintNoSuchItem
// without a print-settings ticket.
OSStatus PrintSessionRestoreSettings(PrintSession& session, const PPDDictionary& saved);

// PrintSessionSetUp for the CUPS queue named queue (PrintPrinterFromQueue);
// the session deletes the copied PPD when it ends.
OSStatus PrintSessionForQueue(PrintSession& session, const std::string& queue, const std::string& paper,
                              PrintOrientation orientation);
