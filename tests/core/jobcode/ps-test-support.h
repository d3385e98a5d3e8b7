// Helpers of the PostScript job-code tests: the records of ps-records.h and
// readers of generated code.
#pragma once

#include <string>
#include <vector>

#include "ps-records.h"

namespace ps_test {

// ---- Code ------------------------------------------------------------------------

// The lines of code, split at CR LF (the text after the last CR LF is the
// last line when not empty).
inline std::vector<std::string> Lines(const std::string& code) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = code.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(code.substr(start, end - start));
    }
    if (start < code.size()) lines.push_back(code.substr(start));
    return lines;
}

// True when every CR and LF of code stands in a CR LF pair and code ends
// with one (or is empty).
inline bool OnlyCrLfLineEnds(const std::string& code) {
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '\r' && (i + 1 == code.size() || code[i + 1] != '\n')) return false;
        if (code[i] == '\n' && (i == 0 || code[i - 1] != '\r')) return false;
    }
    return code.empty() || (code.size() >= 2 && code.compare(code.size() - 2, 2, "\r\n") == 0);
}

// The value of the one-line definition "TVJVFeatures /key VALUE put", or
// "<none>" when code has no such line.
inline std::string DefValue(const std::string& code, const std::string& key) {
    const std::string head = "TVJVFeatures /" + key + " ";
    for (const std::string& line : Lines(code)) {
        if (line.compare(0, head.size(), head) != 0) continue;
        if (line.size() < head.size() + 4 || line.compare(line.size() - 4, 4, " put") != 0) continue;
        return line.substr(head.size(), line.size() - head.size() - 4);
    }
    return "<none>";
}

// The value of the tab line "/key [ VALUE ] def" ("" for "/key [ ] def"),
// or "<none>".
inline std::string TabValue(const std::string& code, const std::string& key) {
    const std::string head = "/" + key + " [ ";
    const std::string tail = " ] def";
    for (const std::string& line : Lines(code)) {
        if (line == "/" + key + " [ ] def") return "";
        if (line.size() < head.size() + tail.size() || line.compare(0, head.size(), head) != 0) continue;
        if (line.compare(line.size() - tail.size(), tail.size(), tail) != 0) continue;
        return line.substr(head.size(), line.size() - head.size() - tail.size());
    }
    return "<none>";
}

}  // namespace ps_test
