// Print tickets: dictionaries of named items that describe a print job.
//
// A ticket item is a text, an array of texts, a number, a truth value, a
// rectangle, a text dictionary (the PPD dictionary of the print-settings
// ticket holds PPD keywords and their options) or an array of nested
// tickets (the page-format ticket's paper-info tickets). Each item remembers
// the client that wrote it and whether that client locked it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/print-status.h"

// Names of the tickets and items the print dialog and the plug-in share.
constexpr char kPrintSettingsTicket[] = "PMPrintSettingsTicket";
constexpr char kPageFormatTicket[] = "PMPageFormatTicket";
constexpr char kPrinterInfoTicket[] = "PMPrinterInfoTicket";
constexpr char kPPDDictionaryItem[] = "PPDDictionary";
constexpr char kPrimaryPaperFeedItem[] = "com.apple.print.PrintSettings.PMPrimaryPaperFeed";
constexpr char kOrientationItem[] = "com.apple.print.PageFormat.PMOrientation";
constexpr char kPaperInfoTicketItem[] = "com.apple.print.PaperInfoTicket";
constexpr char kPaperNameItem[] = "com.apple.print.PaperInfo.ppd.PMPaperName";
constexpr char kPaperRectItem[] = "com.apple.print.PaperInfo.PMUnadjustedPaperRect";
constexpr char kCustomPaperItem[] = "com.apple.print.PaperInfo.PMCustomPaper";
// The printer-info ticket's item naming the printer's PPD file.
constexpr char kPrinterPPDFileItem[] = "PPDFile";

// Orientation values of the page-format ticket.
enum PrintOrientation : int {
    kPrintPortrait = 1,
    kPrintLandscape = 2,
    kPrintReversePortrait = 3,
    kPrintReverseLandscape = 4,
};

// A rectangle in points.
struct PrintRect {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

class PrintTicket;

// The texts of a PPD dictionary, by key.
using PPDDictionary = std::map<std::string, std::string>;
using TextArray = std::vector<std::string>;
using TicketArray = std::vector<std::shared_ptr<PrintTicket>>;
using TicketValue = std::variant<std::string, TextArray, long, bool, PrintRect, PPDDictionary, TicketArray>;

// One item of a ticket.
struct TicketItem {
    TicketValue value;
    std::string client;  // who wrote it
    bool locked = false;
};

class PrintTicket {
public:
    // Stores value under key for client, replacing any earlier item.
    void Set(const std::string& key, TicketValue value, const std::string& client = "", bool locked = false);

    // Removes the item under key; true when there was one.
    bool Remove(const std::string& key);

    // The item under key, or null.
    const TicketItem* Item(const std::string& key) const;

    // The value of type T under key, or null when the item is absent or of
    // another type.
    template <class T>
    const T* Get(const std::string& key) const {
        const TicketItem* item = Item(key);
        return item ? std::get_if<T>(&item->value) : nullptr;
    }
    template <class T>
    T* GetMutable(const std::string& key) {
        auto it = items_.find(key);
        return it == items_.end() ? nullptr : std::get_if<T>(&it->second.value);
    }

    // The status of reading an item of type T under key: 0 when it is
    // there, kPrintNoSuchItem when absent, kPrintWrongType otherwise.
    template <class T>
    OSStatus Status(const std::string& key) const {
        const TicketItem* item = Item(key);
        if (item == nullptr) return kPrintNoSuchItem;
        return std::holds_alternative<T>(item->value) ? kPrintNoError : kPrintWrongType;
    }

    const std::map<std::string, TicketItem>& Items() const { return items_; }

private:
    std::map<std::string, TicketItem> items_;
};
