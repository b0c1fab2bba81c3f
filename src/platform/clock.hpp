// The one monotonic clock behind every pause and deadline, and the local calendar time.
#pragma once

#include <chrono>
#include <functional>

namespace platform {

using Milliseconds = std::chrono::milliseconds;
using TimePoint = std::chrono::steady_clock::time_point;

/// Real time. Tests put a clock in its place that skips pauses and time-outs.
class Clock {
public:
    /// Blocks for at most the given real time; true when what it waited for has come.
    using Wait = std::function<bool(Milliseconds)>;

    virtual ~Clock() = default;

    virtual TimePoint now();
    virtual void sleep(Milliseconds duration);
    /// Waits for input for at most `limit` by this clock.
    virtual bool await(Milliseconds limit, const Wait& wait);
};

Clock& clock();

/// Replaces the process's clock; null restores real time.
void setClock(Clock* replacement);

/// Does nothing for a duration of 0 or less.
void sleep(Milliseconds duration);

class Deadline {
public:
    explicit Deadline(Milliseconds fromNow);

    /// Rounded up, and 0 once the deadline has passed.
    Milliseconds remaining() const;
    bool expired() const { return remaining() == Milliseconds::zero(); }

private:
    TimePoint end_;
};

struct LocalTime {
    int year, month, day, hour, minute, second, millisecond;
};

/// The present time in the machine's own time zone.
LocalTime localTime();

}  // namespace platform
