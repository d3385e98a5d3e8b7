// The head of an HTTP answer read from a peer that may be hostile: the
// status line and the header lines, each line and the number of lines
// bounded, interim (1xx) answers read through to the final one.
//
// The reader takes the bytes as they arrive and never holds more than one
// line; everything past the head is left for the caller as body.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Longest header line (without its line end), and most header lines of all
// heads of one answer together (interim answers included).
constexpr std::size_t kMaxHttpHeadLine = 8192;
constexpr std::size_t kMaxHttpHeadLines = 100;

// The final answer's status and headers, as sent.
struct HttpAnswerHead {
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;  // name, value without surrounding blanks

    // The value of the first header called name (any letter case); empty
    // when there is none.
    std::string Header(const std::string& name) const;
    // Whether the status is a success (2xx).
    bool Succeeded() const { return status >= 200 && status <= 299; }
};

class HttpHeadReader {
public:
    enum class State { Incomplete, Complete, Refused };

    // Takes the next size bytes of the answer. used is how many of them
    // belong to the head: all of them while Incomplete, and the rest are the
    // body's first bytes once Complete. Refused, for good, when a line is
    // too long, there are too many lines, or a line is not HTTP.
    State Feed(const char* bytes, std::size_t size, std::size_t& used);

    State CurrentState() const { return state_; }
    const HttpAnswerHead& Head() const { return head_; }

private:
    State TakeLine();

    std::string line_;
    std::size_t lines_ = 0;
    bool inStatusLine_ = true;
    HttpAnswerHead head_;
    State state_ = State::Incomplete;
};
