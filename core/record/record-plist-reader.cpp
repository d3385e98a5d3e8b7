// The XML reader of property lists, on expat.
#include <expat.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>

#include "record/record-plist.h"

// ---------------------------------------------------------------------------
// Local types and functions.
// ---------------------------------------------------------------------------

namespace {

// Deepest nesting of containers the reader accepts; the value type is
// recursive, so an absurdly deep file would exhaust the stack.
constexpr std::size_t kMaxPlistDepth = 256;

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

}  // namespace

bool PDPlistFromXML(std::string_view xml, PDPlistValue& root) {
    std::optional<PDPlistValue> parsed = PlistReader().Parse(xml);
    if (!parsed) return false;
    root = std::move(*parsed);
    return true;
}
