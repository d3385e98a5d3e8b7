// Removal of the universal exit sequence: every sequence goes, however the
// bytes are cut into writes, and everything else comes through as it was.
#include "filter/filter-exit-sequence.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "filter-test-support.h"

namespace {

// A std::string, so that the cases can join it to literals with a plus sign.
const std::string kExit(kUniversalExit);

// The output of a remover fed pieces one write each, then flushed.
std::string Removed(const std::vector<std::string>& pieces) {
    TempFile out;
    FilterOutput output(out.Fd(), 7);
    ExitSequenceRemover remover(output);
    for (const std::string& piece : pieces) remover.Write(piece);
    // The remover goes first: an input can end in the beginning of a sequence, such as a lone ESC,
    // and bytes still held back must reach the output before that is flushed in turn.
    remover.Flush();
    output.Flush();
    return out.Read();
}

std::string Removed(const std::string& bytes) { return Removed(std::vector<std::string>{bytes}); }

// The bytes one byte per write.
std::vector<std::string> Bytewise(const std::string& bytes) {
    std::vector<std::string> pieces;
    // Builds a string of one byte by count, so a zero byte in the input is kept as a piece of its
    // own.
    for (char byte : bytes) pieces.emplace_back(1, byte);
    return pieces;
}

struct RemovalCase {
    const char* meaning;
    std::string input;
    std::string expected;
};

// The cases with nested sequences fix what happens when a removal brings two parts together. For
// ESC%-1, a whole sequence, then 2345X, the front part stays and the closing 2345X goes too, as
// the joined bytes would be a new sequence. If 23x follows instead, no sequence comes about and
// all of it is kept.
const RemovalCase kRemovalCases[] = {
    {"nothing", "", ""},
    {"text without ESC", "%!PS\n(x) show\n", "%!PS\n(x) show\n"},
    {"a sequence alone", kExit, ""},
    {"a sequence between text", "a" + kExit + "b", "ab"},
    {"a second PJL job", "(x) show\n" + kExit + "@PJL SET USERNAME=\"other\"\r\n",
     "(x) show\n@PJL SET USERNAME=\"other\"\r\n"},
    {"two sequences in a row", kExit + kExit, ""},
    {"the sequence without its ESC", "%-12345X", "%-12345X"},
    {"a sequence short of its last byte", "\x1b%-12345", "\x1b%-12345"},
    {"ESC at the end", "abc\x1b", "abc\x1b"},
    {"a wrong digit", "\x1b%-12346X", "\x1b%-12346X"},
    {"a lower-case x", "\x1b%-12345x", "\x1b%-12345x"},
    {"binary bytes around ESC", std::string("\0\x1b\xff\r\x1b%", 6), std::string("\0\x1b\xff\r\x1b%", 6)},
    {"ESC before a sequence", "\x1b" + kExit, "\x1b"},
    {"ESC, a sequence, and the rest of one", "\x1b" + kExit + "%-12345X", "\x1b"},
    {"a partial sequence before a sequence", "\x1b%-12345" + kExit + "Y", "\x1b%-12345Y"},
    {"a sequence that dropping another would close up", "\x1b%-1" + kExit + "2345X", "\x1b%-1"},
    {"sequences nested twice", "\x1b%" + ("\x1b%-1" + kExit + "2345X") + "-12345X", "\x1b%\x1b%-1-12345X"},
    {"a partial sequence, then text, after a dropped one", "\x1b%-1" + kExit + "23x", "\x1b%-123x"},
};

TEST(ExitSequenceRemover, TakesOutEverySequenceAndNothingElse) {
    for (const RemovalCase& c : kRemovalCases) {
        EXPECT_EQ(Removed(c.input), c.expected) << c.meaning;
        EXPECT_EQ(Removed(Bytewise(c.input)), c.expected) << c.meaning << ", one byte per write";
    }
}

TEST(ExitSequenceRemover, ASequenceSplitAtEveryPositionOverTwoWrites) {
    for (const RemovalCase& c : kRemovalCases) {
        // Both ends are included, so the first or the second write is also tried empty.
        for (std::size_t cut = 0; cut <= c.input.size(); ++cut) {
            EXPECT_EQ(Removed({c.input.substr(0, cut), c.input.substr(cut)}), c.expected)
                << c.meaning << ", cut at " << cut;
        }
    }
}

// Random bytes rich in the sequence's own bytes: the output never holds a
// sequence, input without one comes through unchanged, and where the writes
// are cut makes no difference.
TEST(ExitSequenceRemover, RandomInputNeverLeavesASequence) {
    // All but the last letter belong to the sequence, which makes partial sequences and near
    // misses frequent.
    const std::string alphabet = "\x1b%-12345Xa";
    // The fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(2024);
    for (int round = 0; round < 3000; ++round) {
        std::string input;
        const std::size_t size = random() % 60;
        for (std::size_t i = 0; i < size; ++i) input += alphabet[random() % alphabet.size()];
        // Plants a whole sequence in every third round, since chance rarely puts its nine bytes in
        // order. The + 1 allows a place at the very end and avoids a division by zero for an empty
        // input.
        if (round % 3 == 0) input.insert(random() % (input.size() + 1), kExit);

        const std::string whole = Removed(input);
        EXPECT_EQ(whole.find(kExit), std::string::npos) << input;
        // Only an input without a sequence has to come through unchanged; for the others the
        // search above and the comparisons below apply.
        if (input.find(kExit) == std::string::npos) {
            EXPECT_EQ(whole, input);
        }
        const std::size_t cut = random() % (input.size() + 1);
        EXPECT_EQ(Removed({input.substr(0, cut), input.substr(cut)}), whole) << input << " cut at " << cut;
        EXPECT_EQ(Removed(Bytewise(input)), whole) << input;
    }
}

}  // namespace
