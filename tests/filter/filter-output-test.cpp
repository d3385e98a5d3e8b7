// The gathering output: pieces come out in order however many there are,
// copies do not depend on the caller's bytes afterwards, and a failed write
// fails every later call.
#include "filter/filter-output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "filter-test-support.h"

namespace {

// Three texts apart from each other, so no two of them join.
const std::string kWords[] = {"alpha ", "beta ", "gamma\n"};

TEST(FilterOutput, PiecesAndCopiesComeOutInOrder) {
    for (std::size_t capacity : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, kFilterOutputBlock}) {
        TempFile out;
        std::string expected;
        {
            FilterOutput output(out.Fd(), capacity);
            for (int i = 0; i < 5000; ++i) {
                // More pieces and more copied bytes than one write takes.
                const std::string& word = kWords[i % 3];
                ASSERT_TRUE(output.WriteString(word));
                std::string number = std::to_string(i);
                ASSERT_TRUE(output.WriteCopy(number.data(), number.size()));
                expected += word + number;
                number.assign(number.size(), '#');
            }
            ASSERT_TRUE(output.Flush());
        }
        EXPECT_EQ(out.Read(), expected) << "capacity " << capacity;
    }
}

TEST(FilterOutput, ACopyLargerThanItsRoomComesOutWhole) {
    TempFile out;
    FilterOutput output(out.Fd());
    std::string large(1000, 'L');
    ASSERT_TRUE(output.WriteString(kWords[0]));
    ASSERT_TRUE(output.WriteCopy(large.data(), large.size()));
    large.assign(large.size(), '#');
    ASSERT_TRUE(output.WriteString(kWords[1]));
    ASSERT_TRUE(output.Flush());
    EXPECT_EQ(out.Read(), kWords[0] + std::string(1000, 'L') + kWords[1]);
}

TEST(FilterOutput, AFailedWriteFailsEveryLaterCall) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    FilterOutput output(full, 16);
    EXPECT_TRUE(output.WriteString(kWords[0]));
    EXPECT_FALSE(output.WriteString(std::string(20, 'x')));
    EXPECT_TRUE(output.Failed());
    EXPECT_FALSE(output.WriteCopy("y", 1));
    EXPECT_FALSE(output.Flush());
    ::close(full);
}

}  // namespace
