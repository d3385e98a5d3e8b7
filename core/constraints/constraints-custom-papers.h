// The user's custom papers: an XML property list in the user's home folder,
// and the small property-list value type that reads and writes it.
//
// Location: <home>/.config/tavel/custompapers.plist, where <home> is the home
// folder of the effective user as the password database names it. Neither
// the login name nor the HOME variable is consulted, so a program running
// for another user never reads or writes a file chosen by its environment.
//
// Format: an XML 1.0 property list (<plist version="1.0">) of dict, array,
// key, string, real, integer, true and false. The root is a dictionary; each
// entry is one paper, keyed by its id, whose value is a dictionary with
// "id", "name", "printer" (texts), "width", "height", "top", "left",
// "bottom", "right" (reals, points of 1/72 inch), "fromengine" (boolean)
// and, in entries written for a printer, "paperid" (text). Entries written
// by other programs are read as long as their value is a dictionary.
//
// Writes go to a temporary file in the same folder, which is then renamed
// over the old file, so a reader never sees a half-written list.
#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "constraints/constraints-page-setup.h"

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
    std::vector<PDPlistEntry> entries_;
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

// Parses the XML property list xml into root. Returns false, leaving root
// as it was, when xml is not well-formed XML, its root element is not a
// plist holding exactly one value, or it holds an element or a text this
// format does not know.
bool PDPlistFromXML(std::string_view xml, PDPlistValue& root);

// Writes root as an XML property list into xml (replaced). Returns false,
// leaving xml as it was, when a key or text is not valid UTF-8 or holds a
// character that XML 1.0 cannot carry.
bool PDPlistToXML(const PDPlistValue& root, std::string& xml);

// Adds number under key of dict as a real (no change when key is there).
void AddNumberToDict(PDPlistDict& dict, const std::string& key, double number);

// The number under key of dict as a double, whether stored as a real or as
// an integer; 0 when there is no value under key or it is no number.
double PlistDictGetDoubleValue(const PDPlistDict& dict, std::string_view key);

// ---------------------------------------------------------------------------
// The custom-papers file.
// ---------------------------------------------------------------------------

// The path of the effective user's custom-papers file (see the top of this
// header), or the empty text when the user's home folder cannot be found.
std::string CreateCustomPapersPlistPath();

// The root of the user's custom-papers file, or nothing when the path
// cannot be made, the file cannot be read or holds no property list.
std::optional<PDPlistValue> CreateCustomPaperListDictionary();

// The same for the file at path (empty: nothing).
std::optional<PDPlistValue> CreateCustomPaperListDictionary(const std::string& path);

// Writes dict as the whole content of the file at path, creating its folder
// when missing: first into a temporary file beside it, then renamed into
// place. Returns true when the file was replaced; false, leaving any old
// file untouched, when dict cannot be written as XML or a step failed.
bool WriteCustomPaperDict(const std::string& path, const PDPlistDict& dict);

// One entry of the custom-papers file for paper: "bottom", "height", "id",
// "left", "name", "printer", "right", "top", "width" and "fromengine" in
// this order. Lengths become points (micrometres * 72 / 25.4 / 1000); "id"
// and "name" are id, "printer" is empty, "fromengine" is fromEngine. The
// paper's own name, flag and number are not used.
PDPlistDict CreateDictFromPaper(const PDPageSizeData& paper, const std::string& id, bool fromEngine);

// Appends a custom paper (page size 35, name, width, height, engine flag;
// margins and number 0) to papers for every entry of root whose value is a
// dictionary, in root's order. Returns true when at least one was appended.
bool AppendCustomPaperSizes(const PDPlistDict& root, std::list<PDPageSizeData>& papers);

// Appends the user's custom papers to papers (see AppendCustomPaperSizes).
// Returns true when the file is missing, unreadable or has no dictionary as
// root (papers unchanged) or when a paper was appended; false when the root
// dictionary gave no paper.
bool ReadCustomPaperSizes(std::list<PDPageSizeData>& papers);

// The same for the file at path.
bool ReadCustomPaperSizes(const std::string& path, std::list<PDPageSizeData>& papers);
