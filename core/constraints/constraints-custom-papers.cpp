// The custom-papers property list: its value type, the XML reader (expat)
// and writer, and the file in the user's home folder.
#include "constraints/constraints-custom-papers.h"

#include <expat.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "record/record-paper.h"
#include "record/record-utf8.h"

// ---------------------------------------------------------------------------
// Local types and functions.
// ---------------------------------------------------------------------------

namespace {

// Where the file lives below the user's home folder.
constexpr const char* kCustomPapersRelativePath = ".config/tavel/custompapers.plist";

// Deepest nesting of containers the reader accepts; the value type is
// recursive, so an absurdly deep file would exhaust the stack.
constexpr std::size_t kMaxPlistDepth = 256;

// Micrometres to points of 1/72 inch, computed in this order.
double PointsFromMicrometres(double micrometres) { return micrometres * 72 / 25.4 / 1000; }

// Points to whole micrometres, rounded half up.
uint32_t MicrometresFromPoints(double points) {
    const unsigned long um = PDRound<unsigned long>(points * 25400 / 72);
    return static_cast<uint32_t>(PDConvertFactor(um, 1000ul, 1000ul));
}

bool IsXMLSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// text without leading and trailing XML white space.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsXMLSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsXMLSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Parses all of text (surrounding white space and a leading "+" allowed)
// as a number of type T.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    text = Trimmed(text);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return false;
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return false;
    out = value;
    return true;
}

// ---- Reading ----------------------------------------------------------------

// The element kinds of the format.
enum class Element { Plist, Dict, Array, Key, String, Real, Integer, True, False };

bool ElementFromName(const char* name, Element& out) {
    static constexpr struct {
        const char* name;
        Element element;
    } kElements[] = {
        {"plist", Element::Plist},     {"dict", Element::Dict},     {"array", Element::Array},
        {"key", Element::Key},         {"string", Element::String}, {"real", Element::Real},
        {"integer", Element::Integer}, {"true", Element::True},     {"false", Element::False},
    };
    for (const auto& e : kElements) {
        if (std::strcmp(name, e.name) == 0) {
            out = e.element;
            return true;
        }
    }
    return false;
}

bool HoldsText(Element e) {
    return e == Element::Key || e == Element::String || e == Element::Real || e == Element::Integer;
}

bool IsContainer(Element e) { return e == Element::Plist || e == Element::Dict || e == Element::Array; }

// One open element while parsing.
struct Frame {
    Element element;
    PDPlistValue value;      // the container being filled
    std::string text;        // character data of a text element
    std::string pendingKey;  // in a dict: the key waiting for its value
    bool hasKey = false;
    bool hasValue = false;  // in the plist element: its one value arrived
};

// Builds the value tree from expat's events; any error stops the parser.
class PlistReader {
public:
    PlistReader() : parser_(XML_ParserCreate("UTF-8"), &XML_ParserFree) {}

    // Parses xml; returns the root value or nothing.
    std::optional<PDPlistValue> Parse(std::string_view xml);

private:
    static void XMLCALL OnStart(void* self, const XML_Char* name, const XML_Char** attributes);
    static void XMLCALL OnEnd(void* self, const XML_Char* name);
    static void XMLCALL OnText(void* self, const XML_Char* text, int length);

    void Start(const char* name);
    void End();
    void Text(std::string_view text);
    bool Attach(PDPlistValue value);
    std::optional<PDPlistValue> ValueOf(Frame& frame);
    void Fail();

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_;
    std::vector<Frame> stack_;
    std::optional<PDPlistValue> root_;
    bool failed_ = false;
};

std::optional<PDPlistValue> PlistReader::Parse(std::string_view xml) {
    if (!parser_) return std::nullopt;
    XML_Parser p = parser_.get();
    XML_SetUserData(p, this);
    XML_SetElementHandler(p, &OnStart, &OnEnd);
    XML_SetCharacterDataHandler(p, &OnText);

    // Feed the text in pieces that fit expat's int length.
    constexpr std::size_t kChunk = 1u << 20;
    do {
        const std::size_t n = std::min(kChunk, xml.size());
        const bool last = n == xml.size();
        if (XML_Parse(p, xml.data(), static_cast<int>(n), last ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
            return std::nullopt;
        }
        xml.remove_prefix(n);
    } while (!xml.empty());

    if (failed_ || !root_) return std::nullopt;
    return std::move(root_);
}

void XMLCALL PlistReader::OnStart(void* self, const XML_Char* name, const XML_Char** /*attributes*/) {
    static_cast<PlistReader*>(self)->Start(name);
}

void XMLCALL PlistReader::OnEnd(void* self, const XML_Char* /*name*/) {
    static_cast<PlistReader*>(self)->End();
}

void XMLCALL PlistReader::OnText(void* self, const XML_Char* text, int length) {
    static_cast<PlistReader*>(self)->Text(std::string_view(text, static_cast<std::size_t>(length)));
}

void PlistReader::Fail() {
    if (failed_) return;
    failed_ = true;
    XML_StopParser(parser_.get(), XML_FALSE);
}

void PlistReader::Start(const char* name) {
    if (failed_) return;
    Element element{};
    if (!ElementFromName(name, element) || stack_.size() >= kMaxPlistDepth) return Fail();

    // The document element is plist and nothing else is.
    if (stack_.empty() != (element == Element::Plist)) return Fail();

    // Only containers hold elements; a dict alternates keys and values.
    if (!stack_.empty()) {
        const Frame& parent = stack_.back();
        if (!IsContainer(parent.element)) return Fail();
        if (parent.element == Element::Plist && parent.hasValue) return Fail();
        if (parent.element == Element::Dict && parent.hasKey == (element == Element::Key)) return Fail();
        if (parent.element != Element::Dict && element == Element::Key) return Fail();
    }

    Frame frame{element, PDPlistValue(), {}, {}, false, false};
    if (element == Element::Dict) frame.value = PDPlistValue(PDPlistDict());
    if (element == Element::Array) frame.value = PDPlistValue(PDPlistArray());
    stack_.push_back(std::move(frame));
}

void PlistReader::Text(std::string_view text) {
    if (failed_ || stack_.empty()) return;
    Frame& top = stack_.back();
    if (HoldsText(top.element)) {
        top.text.append(text);
        return;
    }
    // Containers and the two booleans hold nothing but white space.
    if (!Trimmed(text).empty()) Fail();
}

std::optional<PDPlistValue> PlistReader::ValueOf(Frame& frame) {
    switch (frame.element) {
        case Element::Dict:
        case Element::Array:
            return std::move(frame.value);
        case Element::String:
            return PDPlistValue(std::move(frame.text));
        case Element::Real: {
            double real = 0;
            if (!ParseNumber(frame.text, real)) return std::nullopt;
            return PDPlistValue(real);
        }
        case Element::Integer: {
            long long integer = 0;
            if (!ParseNumber(frame.text, integer)) return std::nullopt;
            return PDPlistValue(integer);
        }
        case Element::True:
            return PDPlistValue(true);
        case Element::False:
            return PDPlistValue(false);
        case Element::Plist:
        case Element::Key:
            break;
    }
    return std::nullopt;
}

void PlistReader::End() {
    if (failed_) return;
    Frame frame = std::move(stack_.back());
    stack_.pop_back();

    // The document element: it must have brought its value.
    if (frame.element == Element::Plist) {
        if (!frame.hasValue) return Fail();
        root_ = std::move(frame.value);
        return;
    }

    // A key waits in its dict for the value that follows.
    Frame& parent = stack_.back();
    if (frame.element == Element::Key) {
        parent.pendingKey = std::move(frame.text);
        parent.hasKey = true;
        return;
    }
    if (frame.element == Element::Dict && frame.hasKey) return Fail();

    std::optional<PDPlistValue> value = ValueOf(frame);
    if (!value || !Attach(std::move(*value))) Fail();
}

bool PlistReader::Attach(PDPlistValue value) {
    Frame& parent = stack_.back();
    switch (parent.element) {
        case Element::Plist:
            parent.value = std::move(value);
            parent.hasValue = true;
            return true;
        case Element::Dict:
            parent.value.As<PDPlistDict>()->Set(std::move(parent.pendingKey), std::move(value));
            parent.pendingKey.clear();
            parent.hasKey = false;
            return true;
        case Element::Array:
            parent.value.As<PDPlistArray>()->push_back(std::move(value));
            return true;
        default:
            return false;
    }
}

// ---- Writing ----------------------------------------------------------------

// The code point of the UTF-8 sequence at text[i], advancing i; false for a
// malformed, over-long or surrogate sequence.
bool NextCodePoint(std::string_view text, std::size_t& i, char32_t& out) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        length = 1;
        cp = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07u;
    } else
        return false;
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) return false;
        cp = (cp << 6) | (byte(i + k) & 0x3Fu);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += length;
    out = cp;
    return true;
}

// True for the characters an XML 1.0 document may hold.
bool IsXMLChar(char32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Appends text to out with the markup characters escaped; a carriage
// return is escaped too, since a reader would turn it into a line feed.
bool AppendEscaped(std::string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        char32_t cp = 0;
        if (!NextCodePoint(text, i, cp) || !IsXMLChar(cp)) return false;
        switch (cp) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\r':
                out += "&#13;";
                break;
            default:
                out.append(text.substr(start, i - start));
                break;
        }
    }
    return true;
}

template <class T>
void AppendNumber(T number, std::string& out) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, result.ptr);
}

// Appends a text element <tag>text</tag> on its own line.
bool AppendTextElement(const char* tag, std::string_view text, std::size_t depth, std::string& out) {
    out.append(depth, '\t');
    out.append("<").append(tag).append(">");
    if (!AppendEscaped(text, out)) return false;
    out.append("</").append(tag).append(">\n");
    return true;
}

bool AppendValue(const PDPlistValue& value, std::size_t depth, std::string& out);

bool AppendDict(const PDPlistDict& dict, std::size_t depth, std::string& out) {
    if (dict.Empty()) {
        out.append(depth, '\t').append("<dict/>\n");
        return true;
    }
    out.append(depth, '\t').append("<dict>\n");
    for (const PDPlistEntry& entry : dict.Entries()) {
        if (!AppendTextElement("key", entry.key, depth + 1, out)) return false;
        if (!AppendValue(entry.value, depth + 1, out)) return false;
    }
    out.append(depth, '\t').append("</dict>\n");
    return true;
}

bool AppendArray(const PDPlistArray& array, std::size_t depth, std::string& out) {
    if (array.empty()) {
        out.append(depth, '\t').append("<array/>\n");
        return true;
    }
    out.append(depth, '\t').append("<array>\n");
    for (const PDPlistValue& item : array) {
        if (!AppendValue(item, depth + 1, out)) return false;
    }
    out.append(depth, '\t').append("</array>\n");
    return true;
}

bool AppendValue(const PDPlistValue& value, std::size_t depth, std::string& out) {
    if (const auto* text = value.As<std::string>()) return AppendTextElement("string", *text, depth, out);
    if (const auto* dict = value.As<PDPlistDict>()) return AppendDict(*dict, depth, out);
    if (const auto* array = value.As<PDPlistArray>()) return AppendArray(*array, depth, out);
    if (const auto* boolean = value.As<bool>()) {
        out.append(depth, '\t').append(*boolean ? "<true/>\n" : "<false/>\n");
        return true;
    }
    out.append(depth, '\t');
    if (const auto* real = value.As<double>()) {
        out.append("<real>");
        AppendNumber(*real, out);
        out.append("</real>\n");
    } else if (const auto* integer = value.As<long long>()) {
        out.append("<integer>");
        AppendNumber(*integer, out);
        out.append("</integer>\n");
    }
    return true;
}

// ---- Files ------------------------------------------------------------------

// Home folder of the effective user from the password database; empty when
// the user has no entry.
std::string HomeOfEffectiveUser() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384u);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        const int rc = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found);
        if (rc == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (rc != 0 || found == nullptr || entry.pw_dir == nullptr) return {};
        return entry.pw_dir;
    }
}

// Creates folder and its missing parents, readable by the user alone.
// Returns true when folder exists afterwards.
bool MakeFolders(const std::string& folder) {
    if (folder.empty()) return true;
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    const std::size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash))) return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// Folder part of path ("" for a bare file name, "/" for the root's files).
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Writes all of data to fd; false on any error.
bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes data into a new temporary file beside path, flushed to the disk,
// and renames it over path. Nothing of the temporary file is left behind.
bool ReplaceFile(const std::string& path, const std::string& data) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

// The whole content of the file at path; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

// One custom paper from an entry of the file.
PDPageSizeData PaperFromEntry(const PDPlistDict& entry) {
    PDPageSizeData paper{};
    const PDPlistValue* name = entry.Find("name");
    const std::string* text = name ? name->As<std::string>() : nullptr;
    PDutf8cpy_s(paper.name, text ? text->c_str() : "", sizeof paper.name);
    paper.width = MicrometresFromPoints(PlistDictGetDoubleValue(entry, "width"));
    paper.height = MicrometresFromPoints(PlistDictGetDoubleValue(entry, "height"));
    const PDPlistValue* fromEngine = entry.Find("fromengine");
    const bool* flag = fromEngine ? fromEngine->As<bool>() : nullptr;
    paper.fromEngine = (flag && *flag) ? 1 : 0;
    paper.pageSize = ePDLPageSize_Custom;
    return paper;
}

}  // namespace

// ---------------------------------------------------------------------------
// Dictionaries.
// ---------------------------------------------------------------------------

const PDPlistValue* PDPlistDict::Find(std::string_view key) const {
    for (const PDPlistEntry& entry : entries_) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

PDPlistValue* PDPlistDict::Find(std::string_view key) {
    return const_cast<PDPlistValue*>(static_cast<const PDPlistDict&>(*this).Find(key));
}

bool PDPlistDict::Add(std::string key, PDPlistValue value) {
    if (Find(key)) return false;
    entries_.push_back(PDPlistEntry{std::move(key), std::move(value)});
    return true;
}

void PDPlistDict::Set(std::string key, PDPlistValue value) {
    if (PDPlistValue* old = Find(key)) {
        *old = std::move(value);
        return;
    }
    entries_.push_back(PDPlistEntry{std::move(key), std::move(value)});
}

bool PDPlistDict::Remove(std::string_view key) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const PDPlistEntry& entry) { return entry.key == key; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

void AddNumberToDict(PDPlistDict& dict, const std::string& key, double number) {
    dict.Add(key, PDPlistValue(number));
}

double PlistDictGetDoubleValue(const PDPlistDict& dict, std::string_view key) {
    const PDPlistValue* value = dict.Find(key);
    if (!value) return 0;
    if (const auto* real = value->As<double>()) return *real;
    if (const auto* integer = value->As<long long>()) return static_cast<double>(*integer);
    return 0;
}

// ---------------------------------------------------------------------------
// XML.
// ---------------------------------------------------------------------------

bool PDPlistFromXML(std::string_view xml, PDPlistValue& root) {
    std::optional<PDPlistValue> parsed = PlistReader().Parse(xml);
    if (!parsed) return false;
    root = std::move(*parsed);
    return true;
}

bool PDPlistToXML(const PDPlistValue& root, std::string& xml) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n";
    if (!AppendValue(root, 0, out)) return false;
    out += "</plist>\n";
    xml = std::move(out);
    return true;
}

// ---------------------------------------------------------------------------
// The custom-papers file.
// ---------------------------------------------------------------------------

std::string CreateCustomPapersPlistPath() {
    const std::string home = HomeOfEffectiveUser();
    if (home.empty()) return {};
    return home + (home.back() == '/' ? "" : "/") + kCustomPapersRelativePath;
}

std::optional<PDPlistValue> CreateCustomPaperListDictionary() {
    return CreateCustomPaperListDictionary(CreateCustomPapersPlistPath());
}

std::optional<PDPlistValue> CreateCustomPaperListDictionary(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const std::optional<std::string> data = ReadFile(path);
    if (!data) return std::nullopt;
    PDPlistValue root;
    if (!PDPlistFromXML(*data, root)) return std::nullopt;
    return root;
}

bool WriteCustomPaperDict(const std::string& path, const PDPlistDict& dict) {
    if (path.empty()) return false;
    std::string xml;
    if (!PDPlistToXML(PDPlistValue(dict), xml)) return false;
    if (!MakeFolders(FolderOf(path))) return false;
    return ReplaceFile(path, xml);
}

PDPlistDict CreateDictFromPaper(const PDPageSizeData& paper, const std::string& id, bool fromEngine) {
    // Copy the packed members out before use.
    const uint32_t width = paper.width;
    const uint32_t height = paper.height;
    const int32_t left = paper.left;
    const int32_t right = paper.right;
    const int32_t top = paper.top;
    const int32_t bottom = paper.bottom;

    PDPlistDict dict;
    AddNumberToDict(dict, "bottom", PointsFromMicrometres(bottom));
    AddNumberToDict(dict, "height", PointsFromMicrometres(height));
    dict.Add("id", PDPlistValue(id));
    AddNumberToDict(dict, "left", PointsFromMicrometres(left));
    dict.Add("name", PDPlistValue(id));
    dict.Add("printer", PDPlistValue(std::string()));
    AddNumberToDict(dict, "right", PointsFromMicrometres(right));
    AddNumberToDict(dict, "top", PointsFromMicrometres(top));
    AddNumberToDict(dict, "width", PointsFromMicrometres(width));
    dict.Add("fromengine", PDPlistValue(fromEngine));
    return dict;
}

bool AppendCustomPaperSizes(const PDPlistDict& root, std::list<PDPageSizeData>& papers) {
    bool appended = false;
    for (const PDPlistEntry& entry : root.Entries()) {
        const auto* paper = entry.value.As<PDPlistDict>();
        if (!paper) continue;
        papers.push_back(PaperFromEntry(*paper));
        appended = true;
    }
    return appended;
}

bool ReadCustomPaperSizes(std::list<PDPageSizeData>& papers) {
    return ReadCustomPaperSizes(CreateCustomPapersPlistPath(), papers);
}

bool ReadCustomPaperSizes(const std::string& path, std::list<PDPageSizeData>& papers) {
    const std::optional<PDPlistValue> root = CreateCustomPaperListDictionary(path);
    const auto* dict = root ? root->As<PDPlistDict>() : nullptr;
    if (!dict) return true;
    return AppendCustomPaperSizes(*dict, papers);
}
