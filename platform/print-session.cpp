// The print session.
#include "platform/print-session.h"

#include <cups/ppd.h>
#include <unistd.h>

#include <utility>

namespace {

// The PPD main keyword of the tray a print is fed from.
constexpr char kInputSlotKeyword[] = "InputSlot";

}  // namespace

PrintSession::~PrintSession() {
    // Copying a session is deleted in the header, so just one destructor unlinks the path. The
    // result of unlink is ignored: a file that is already gone needs no handling.
    if (!ownedFile_.empty()) ::unlink(ownedFile_.c_str());
}

OSStatus PrintSession::GetCurrentPrinter(const PrintPrinter*& printer) const {
    // The pointer leads into the session itself, so it lasts as long as the session, and a later
    // SetCurrentPrinter changes what it shows.
    printer = hasPrinter_ ? &printer_ : nullptr;
    return hasPrinter_ ? kPrintNoError : kPrintNoSuchItem;
}

void PrintSession::SetCurrentPrinter(const PrintPrinter& printer) {
    printer_ = printer;
    hasPrinter_ = true;
}

PrintTicket* PrintSession::GetTicket(const std::string& name) const {
    auto it = tickets_.find(name);
    // The session keeps its share of the ticket; the caller's pointer can dangle once SetTicket
    // replaces the entry under this name.
    return it == tickets_.end() ? nullptr : it->second.get();
}

void PrintSession::SetTicket(const std::string& name, std::shared_ptr<PrintTicket> ticket) {
    tickets_[name] = std::move(ticket);
}

PrintTicket* PrintSession::GetData(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? nullptr : it->second.get();
}

void PrintSession::SetData(const std::string& key, std::shared_ptr<PrintTicket> data) {
    data_[key] = std::move(data);
}

void PrintSession::OwnFile(const std::string& path) { ownedFile_ = path; }

PPDDictionary* PrintTicketPPDDictionary(PrintTicket& ticket, OSStatus& status) {
    // Both calls look up the same item, so the pointer is null exactly when status is not
    // kPrintNoError.
    status = ticket.Status<PPDDictionary>(kPPDDictionaryItem);
    return ticket.GetMutable<PPDDictionary>(kPPDDictionaryItem);
}

OSStatus PrintSessionSetUp(PrintSession& session, const PrintPrinter& printer, const std::string& paper,
                           PrintOrientation orientation) {
    ppd_file_t* ppd = ppdOpenFile(printer.ppdFile.c_str());
    if (ppd == nullptr) return kPrintNoSuchItem;
    // Without these marks ppdFindMarkedChoice would find no slot, and ppdPageSize with a null name
    // no default size.
    ppdMarkDefaults(ppd);

    // The paper of the page setup: the named one or the PPD's default.
    ppd_size_t* size = ppdPageSize(ppd, paper.empty() ? nullptr : paper.c_str());
    ppd_choice_t* slot = ppdFindMarkedChoice(ppd, kInputSlotKeyword);
    if (size == nullptr) {
        // The session has not been touched yet, so a refused paper leaves its earlier printer and
        // tickets in place.
        ppdClose(ppd);
        return kPrintRefused;
    }
    auto paperInfo = std::make_shared<PrintTicket>();
    paperInfo->Set(kPaperNameItem, std::string(size->name));
    // The order is top, left, bottom, right, so length comes before width: a 612 by 792 point
    // paper gives {0, 0, 792, 612}, whatever the orientation.
    paperInfo->Set(kPaperRectItem, PrintRect{0, 0, size->length, size->width});
    paperInfo->Set(kCustomPaperItem, false);
    // A PPD without a marked input slot gives an empty name. The text is copied here because slot
    // points into memory that ppdClose frees.
    const std::string slotName = slot ? slot->choice : "";
    ppdClose(ppd);

    // The tickets a print dialog starts with.
    auto settings = std::make_shared<PrintTicket>();
    // The dictionary must exist even when empty, since PrintSessionRestoreSettings fills it in
    // place and fails without it.
    settings->Set(kPPDDictionaryItem, PPDDictionary{});
    settings->Set(kPrimaryPaperFeedItem, TextArray{kInputSlotKeyword, slotName});
    auto pageFormat = std::make_shared<PrintTicket>();
    // Stored as the variant's long, so readers must ask for Get<long>; landscape is stored as 2.
    pageFormat->Set(kOrientationItem, static_cast<long>(orientation));
    pageFormat->Set(kPaperInfoTicketItem, TicketArray{paperInfo});
    auto printerInfo = std::make_shared<PrintTicket>();
    printerInfo->Set(kPrinterPPDFileItem, printer.ppdFile);

    session.SetCurrentPrinter(printer);
    session.SetTicket(kPrintSettingsTicket, settings);
    session.SetTicket(kPageFormatTicket, pageFormat);
    session.SetData(kPrinterInfoTicket, printerInfo);
    return kPrintNoError;
}

OSStatus PrintSessionRestoreSettings(PrintSession& session, const PPDDictionary& saved) {
    PrintTicket* settings = session.GetTicket(kPrintSettingsTicket);
    // This status stands when there is no ticket; otherwise PrintTicketPPDDictionary overwrites
    // it.
    OSStatus status = kPrintNoSuchItem;
    PPDDictionary* dictionary = settings ? PrintTicketPPDDictionary(*settings, status) : nullptr;
    if (dictionary == nullptr) return status;
    // Saved entries win and the others stay: {A: 1, B: 2} restored with {B: 3} becomes {A: 1, B:
    // 3}.
    for (const auto& entry : saved) (*dictionary)[entry.first] = entry.second;

    // The tray the settings were printed from.
    auto slot = saved.find(kInputSlotKeyword);
    if (slot != saved.end()) settings->Set(kPrimaryPaperFeedItem, TextArray{kInputSlotKeyword, slot->second});
    return kPrintNoError;
}

OSStatus PrintSessionForQueue(PrintSession& session, const std::string& queue, const std::string& paper,
                              PrintOrientation orientation) {
    PrintPrinter printer;
    const OSStatus status = PrintPrinterFromQueue(queue, printer);
    // Ownership passes before the status is checked, so a copy is deleted even if a later step
    // fails. It must last as long as the session, whose printer-info ticket names its path.
    if (!printer.ppdFile.empty()) session.OwnFile(printer.ppdFile);
    if (status != kPrintNoError) return status;
    return PrintSessionSetUp(session, printer, paper, orientation);
}
