// The XML writer of property lists.
#include <charconv>
#include <string>

#include "record/record-plist.h"
#include "record/record-utf8.h"

// ---------------------------------------------------------------------------
// Local functions.
// ---------------------------------------------------------------------------

namespace {

// True for the characters an XML 1.0 document may hold.
bool IsXMLChar(char32_t cp) {
    // The gaps between the ranges leave out the control characters other than tab, line feed and
    // carriage return, the surrogates D800 to DFFF, and FFFE and FFFF.
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Appends text to out with the markup characters escaped; a carriage
// return is escaped too, since a reader would turn it into a line feed.
bool AppendEscaped(std::string_view text, std::string& out) {
    // The loop has no increment of its own: PDNextUTF8Char moves i past the character it decodes.
    // On failure out keeps what was appended so far, and PDPlistToXML then drops the whole text.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        char32_t cp = 0;
        if (!PDNextUTF8Char(text, i, cp) || !IsXMLChar(cp)) return false;
        switch (cp) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            // Escaping this one as well keeps the sequence "]]>" out of the text, which XML
            // forbids in character data.
            case '>':
                out += "&gt;";
                break;
            case '\r':
                out += "&#13;";
                break;
            default:
                // The original bytes are copied, not encoded again from cp. A three-byte character
                // starting at 4 leaves i at 7, so substr takes bytes 4 to 6.
                out.append(text.substr(start, i - start));
                break;
        }
    }
    return true;
}

template <class T>
void AppendNumber(T number, std::string& out) {
    // 64 bytes hold the longest result, 20 characters for a long long and 24 for a double, so
    // result.ec needs no check. to_chars ignores the locale and writes the shortest digits that
    // read back as the same double, such as 0.1.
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

// Declared ahead because dictionaries and arrays write their members through it, and it calls them
// in turn, one level deeper for each nesting.
bool AppendValue(const PDPlistValue& value, std::size_t depth, std::string& out);

bool AppendDict(const PDPlistDict& dict, std::size_t depth, std::string& out) {
    if (dict.Empty()) {
        out.append(depth, '\t').append("<dict/>\n");
        return true;
    }
    out.append(depth, '\t').append("<dict>\n");
    for (const PDPlistEntry& entry : dict.Entries()) {
        // The key goes directly before its value, since PlistReader pairs the two by order alone
        // and rejects two keys or two values in a row.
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
    // Only the two number kinds are left here, and they share this indentation.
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

}  // namespace

bool PDPlistToXML(const PDPlistValue& root, std::string& xml) {
    // The text is built in a local string and moved into xml only at the end, so a failure deep in
    // the tree leaves the caller's string untouched.
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n";
    if (!AppendValue(root, 0, out)) return false;
    out += "</plist>\n";
    xml = std::move(out);
    return true;
}
