// A stopwatch that adds up the intervals between Start and Stop, in the
// 32-bit arithmetic of the waits it bounds (totals wrap after about 71
// minutes; its users wait a minute at most).
#pragma once

#include <cstdint>
#include <memory>

class ElapsedTimer {
public:
    // A point in time: whole seconds and the microseconds within them.
    struct Instant {
        uint32_t seconds;
        uint32_t microseconds;
    };
    using Clock = Instant (*)();

    // The wall clock.
    static Instant WallClock();

    // A stopwatch at zero reading clock (the wall clock unless a test
    // passes its own).
    explicit ElapsedTimer(Clock clock = WallClock);
    ~ElapsedTimer();
    ElapsedTimer(const ElapsedTimer&) = delete;
    ElapsedTimer& operator=(const ElapsedTimer&) = delete;

    // Starts an interval.
    void Start();

    // Ends the interval begun by Start and adds it to the total.
    void Stop();

    // The total of every interval, in milliseconds.
    uint32_t GetTotalMilliseconds() const;

private:
    struct Times {
        Instant start;
        Instant stop;
        Instant last;
        Instant total;
    };

    Clock clock_;
    std::unique_ptr<Times> times_;
};
