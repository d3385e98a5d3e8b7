// Property lists: a small tree of values (texts, reals, integers, booleans,
// arrays and dictionaries) and its XML form, which the user's files share
// with other programs.
//
// Format: an XML 1.0 property list (<plist version="1.0">) of dict, array,
// key, string, real, integer, true and false.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

// ---------------------------------------------------------------------------
// Property-list values.
// ---------------------------------------------------------------------------

class PDPlistValue;
struct PDPlistEntry;

// An array of values.
using PDPlistArray = std::vector<PDPlistValue>;

// A dictionary: text keys, each at most once, in the order in which they were
// first added (for a dictionary read from a file, the file's order).
class PDPlistDict {
public:
    // The value under key, or null when there is none.
    const PDPlistValue* Find(std::string_view key) const;
    PDPlistValue* Find(std::string_view key);

    // Adds value under key unless the key is there already, in which case
    // the dictionary stays as it is. Returns whether it was added.
    bool Add(std::string key, PDPlistValue value);

    // Stores value under key, replacing a value already there in place.
    void Set(std::string key, PDPlistValue value);

    // Removes the entry under key. Returns whether there was one.
    bool Remove(std::string_view key);

    // The entries in order.
    const std::vector<PDPlistEntry>& Entries() const { return entries_; }
    std::size_t Size() const;
    bool Empty() const;

    bool operator==(const PDPlistDict& other) const;
    bool operator!=(const PDPlistDict& other) const;

private:
    // Puts entry at the end and records where its key is.
    void Append(std::string key, PDPlistValue value);

    std::vector<PDPlistEntry> entries_;
    // Where each key's entry is in entries_, so that a lookup does not walk
    // the entries and reading a long list stays linear.
    std::unordered_map<std::string, std::size_t> positions_;
};

// One value: a text, a real, an integer, a boolean, an array or a dictionary.
class PDPlistValue {
public:
    using Storage = std::variant<std::string, double, long long, bool, PDPlistArray, PDPlistDict>;

    // The empty text.
    PDPlistValue() = default;
    explicit PDPlistValue(std::string text) : value_(std::move(text)) {}
    explicit PDPlistValue(const char* text) : value_(std::string(text ? text : "")) {}
    explicit PDPlistValue(double real) : value_(real) {}
    explicit PDPlistValue(long long integer) : value_(integer) {}
    explicit PDPlistValue(bool boolean) : value_(boolean) {}
    explicit PDPlistValue(PDPlistArray array);
    explicit PDPlistValue(PDPlistDict dict);

    // The value as T (std::string, double, long long, bool, PDPlistArray or
    // PDPlistDict), or null when it holds another kind.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value_);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&value_);
    }

    bool operator==(const PDPlistValue& other) const;
    bool operator!=(const PDPlistValue& other) const;

private:
    Storage value_;
};

// One entry of a dictionary.
struct PDPlistEntry {
    std::string key;
    PDPlistValue value;

    bool operator==(const PDPlistEntry& other) const { return key == other.key && value == other.value; }
};

// Members that need every type above complete.
inline std::size_t PDPlistDict::Size() const { return entries_.size(); }
inline bool PDPlistDict::Empty() const { return entries_.empty(); }
inline bool PDPlistDict::operator==(const PDPlistDict& other) const { return entries_ == other.entries_; }
inline bool PDPlistDict::operator!=(const PDPlistDict& other) const { return !(*this == other); }
inline PDPlistValue::PDPlistValue(PDPlistArray array) : value_(std::move(array)) {}
inline PDPlistValue::PDPlistValue(PDPlistDict dict) : value_(std::move(dict)) {}
inline bool PDPlistValue::operator==(const PDPlistValue& other) const { return value_ == other.value_; }
inline bool PDPlistValue::operator!=(const PDPlistValue& other) const { return !(*this == other); }

// Adds number under key of dict as a real (no change when key is there).
void AddNumberToDict(PDPlistDict& dict, const std::string& key, double number);

// The number under key of dict as a double, whether stored as a real or as
// an integer; 0 when there is no value under key or it is no number.
double PlistDictGetDoubleValue(const PDPlistDict& dict, std::string_view key);

// ---------------------------------------------------------------------------
// XML form (reader in record-plist-reader.cpp, writer in record-plist-writer.cpp).
// ---------------------------------------------------------------------------

// Parses the XML property list xml into root. Returns false, leaving root
// as it was, when xml is not well-formed XML, its root element is not a
// plist holding exactly one value, or it holds an element or a text this
// format does not know.
bool PDPlistFromXML(std::string_view xml, PDPlistValue& root);

// Writes root as an XML property list into xml (replaced). Returns false,
// leaving xml as it was, when a key or text is not valid UTF-8 or holds a
// character that XML 1.0 cannot carry.
bool PDPlistToXML(const PDPlistValue& root, std::string& xml);
