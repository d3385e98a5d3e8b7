// The stopwatch.
#include "settings/device/device-elapsed-timer.h"

#include <sys/time.h>

namespace {

constexpr uint32_t kMicrosecondsPerSecond = 1000000;

}  // namespace

ElapsedTimer::Instant ElapsedTimer::WallClock() {
    timeval now{};
    ::gettimeofday(&now, nullptr);
    return {static_cast<uint32_t>(now.tv_sec), static_cast<uint32_t>(now.tv_usec)};
}

// A null clock selects the wall clock; a supplied one lets the caller control the instants read.
ElapsedTimer::ElapsedTimer(Clock clock) : clock_(clock ? clock : WallClock), times_(new Times{}) {}

ElapsedTimer::~ElapsedTimer() = default;

void ElapsedTimer::Start() {
    // Only the start and stop instants are reset; the total keeps adding up over several runs.
    times_->start = clock_();
    times_->stop = times_->start;
}

void ElapsedTimer::Stop() {
    Times& t = *times_;
    t.stop = clock_();

    // The interval, in wrapping 32-bit microseconds.
    const uint32_t interval = (t.stop.seconds - t.start.seconds) * kMicrosecondsPerSecond + t.stop.microseconds -
                              t.start.microseconds;
    // From 10 s 900000 to 12 s 100000 the interval is 2000000 + 100000 - 900000 = 1200000, stored
    // as 1 s 200000.
    t.last = {interval / kMicrosecondsPerSecond, interval % kMicrosecondsPerSecond};

    // Added to the total, whole seconds carried out of the microseconds.
    t.total.seconds += t.last.seconds;
    t.total.microseconds += t.last.microseconds;
    // Adding 700000 and 600000 microseconds gives 1300000: one second is carried and 300000
    // remain.
    t.total.seconds += t.total.microseconds / kMicrosecondsPerSecond;
    t.total.microseconds %= kMicrosecondsPerSecond;
}

uint32_t ElapsedTimer::GetTotalMilliseconds() const {
    // The division drops any part of a millisecond: 1 s 200999 gives 1200.
    return (times_->total.seconds * kMicrosecondsPerSecond + times_->total.microseconds) / 1000;
}
