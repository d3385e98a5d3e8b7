// Print tickets.
#include "platform/print-ticket.h"

#include <utility>

// Keeps a ticket's items in a map by key; Set replaces value, client and lock together, and Item's
// pointers last until their item is removed.
void PrintTicket::Set(const std::string& key, TicketValue value, const std::string& client, bool locked) {
    items_[key] = TicketItem{std::move(value), client, locked};
}

bool PrintTicket::Remove(const std::string& key) { return items_.erase(key) != 0; }

const TicketItem* PrintTicket::Item(const std::string& key) const {
    auto it = items_.find(key);
    return it == items_.end() ? nullptr : &it->second;
}
