// The stopwatch's arithmetic, on a clock the test moves by hand.
#include "settings/device/device-elapsed-timer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

// The instants the fake clock hands out, one per reading.
std::vector<ElapsedTimer::Instant> gReadings;
// Index of the next reading; it must go back to 0 whenever the readings are replaced.
std::size_t gNextReading = 0;

// Reading more often than scripted makes at() throw, which fails the test.
ElapsedTimer::Instant FakeClock() { return gReadings.at(gNextReading++); }

struct Interval {
    ElapsedTimer::Instant start;
    ElapsedTimer::Instant stop;
};

struct TimerCase {
    const char* meaning;
    std::vector<Interval> intervals;
    uint32_t expectedMilliseconds;
};

class ElapsedTimerTest : public ::testing::TestWithParam<TimerCase> {};

// The readings hold exactly one start and one stop per interval. If the constructor or
// GetTotalMilliseconds read the clock too, the pairs would shift and the readings run out.
TEST_P(ElapsedTimerTest, AddsUpIntervals) {
    gReadings.clear();
    gNextReading = 0;
    for (const Interval& i : GetParam().intervals) {
        gReadings.push_back(i.start);
        gReadings.push_back(i.stop);
    }
    ElapsedTimer timer(FakeClock);
    EXPECT_EQ(timer.GetTotalMilliseconds(), 0u);
    for (std::size_t i = 0; i < GetParam().intervals.size(); ++i) {
        timer.Start();
        timer.Stop();
    }
    EXPECT_EQ(timer.GetTotalMilliseconds(), GetParam().expectedMilliseconds);
}

// Instants are seconds and microseconds. Microseconds are summed before the division: twice 200
// gives 0 ms. The sum is 32 bits wide: 4295 s is 4295000000 us, which is 32704 past 2^32, so 32 ms
// remain.
const TimerCase kTimerCases[] = {
    {"NoInterval", {}, 0},
    {"WithinOneSecond", {{{5, 100}, {5, 2100}}}, 2},
    {"AcrossASecondBoundary", {{{10, 999900}, {11, 100}}, {{20, 999900}, {21, 100}}}, 0},
    {"MicrosecondsCarryIntoSeconds", {{{0, 0}, {1, 700000}}, {{3, 500000}, {4, 100000}}}, 2300},
    {"SeveralWaitsOfAMinute", {{{0, 0}, {60, 0}}, {{100, 0}, {160, 250}}}, 120000},
    {"TheTotalWrapsAfterAbout71Minutes", {{{0, 0}, {4295, 0}}}, 32},
};

INSTANTIATE_TEST_SUITE_P(Cases, ElapsedTimerTest, ::testing::ValuesIn(kTimerCases),
                         [](const auto& tp) { return std::string(tp.param.meaning); });

// A small negative interval would wrap to roughly 4294967 ms, far above this bound.
TEST(ElapsedTimerWallClock, MeasuresNothingNegative) {
    ElapsedTimer timer;
    timer.Start();
    timer.Stop();
    EXPECT_LT(timer.GetTotalMilliseconds(), 60000u);
}

}  // namespace
