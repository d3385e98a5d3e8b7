// The bounded reader of an HTTP answer's head.
#include "settings/device/device-http-head.h"

#include <algorithm>
#include <cctype>

namespace {

// ---- Local helpers ------------------------------------------------------------

bool SameLetters(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The status of "HTTP/<version> <three digits>[ <reason>]", or 0.
int ParseStatusLine(const std::string& line) {
    if (line.compare(0, 5, "HTTP/") != 0) return 0;
    const std::size_t space = line.find(' ');
    if (space == std::string::npos || line.size() < space + 4) return 0;
    int status = 0;
    for (std::size_t i = space + 1; i < space + 4; ++i) {
        if (line[i] < '0' || line[i] > '9') return 0;
        status = status * 10 + (line[i] - '0');
    }
    if (line.size() > space + 4 && line[space + 4] != ' ') return 0;
    return status >= 100 ? status : 0;
}

// An interim answer, followed by another head; 101 would change the
// protocol, which a plain GET never asks for, so it counts as final.
bool IsInterim(int status) { return status >= 100 && status <= 199 && status != 101; }

}  // namespace

// ---- HttpAnswerHead -------------------------------------------------------------

std::string HttpAnswerHead::Header(const std::string& name) const {
    for (const auto& header : headers) {
        if (SameLetters(header.first, name)) return header.second;
    }
    return std::string();
}

// ---- HttpHeadReader ----------------------------------------------------------------

HttpHeadReader::State HttpHeadReader::Feed(const char* bytes, std::size_t size, std::size_t& used) {
    used = 0;
    while (state_ == State::Incomplete && used < size) {
        const char c = bytes[used++];
        // A line may hold one byte more than the bound: its CR.
        if (c != '\n') {
            if (line_.size() > kMaxHttpHeadLine) return state_ = State::Refused;
            line_ += c;
            continue;
        }
        if (!line_.empty() && line_.back() == '\r') line_.pop_back();
        state_ = line_.size() > kMaxHttpHeadLine ? State::Refused : TakeLine();
        line_.clear();
    }
    return state_;
}

// One whole line, without its line end.
HttpHeadReader::State HttpHeadReader::TakeLine() {
    if (++lines_ > kMaxHttpHeadLines) return State::Refused;

    // The status line opens every head.
    if (inStatusLine_) {
        head_ = HttpAnswerHead{};
        head_.status = ParseStatusLine(line_);
        inStatusLine_ = false;
        return head_.status ? State::Incomplete : State::Refused;
    }

    // An empty line ends the head; an interim answer's head is followed by
    // the next one.
    if (line_.empty()) {
        if (!IsInterim(head_.status)) return State::Complete;
        inStatusLine_ = true;
        return State::Incomplete;
    }

    // "Name: value"; a name is never empty and holds no blanks.
    const std::size_t colon = line_.find(':');
    if (colon == 0 || colon == std::string::npos || line_.find_first_of(" \t") < colon) return State::Refused;
    head_.headers.emplace_back(line_.substr(0, colon), Trimmed(line_.substr(colon + 1)));
    return State::Incomplete;
}
