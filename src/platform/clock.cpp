#include "platform/clock.hpp"

#include <algorithm>
#include <atomic>
#include <thread>

namespace platform {
namespace {

constinit std::atomic<Clock*> replacementClock = nullptr;

// Keeps a deadline within the range of the steady clock, whatever time-out a host gives.
constexpr Milliseconds longestWait = std::chrono::years(100);

}  // namespace

TimePoint Clock::now() {
    return std::chrono::steady_clock::now();
}

void Clock::sleep(Milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

bool Clock::await(Milliseconds limit, const Wait& wait) {
    return wait(limit);
}

Clock& clock() {
    // Never destroyed: links that are closed while the library unloads still ask the time.
    static constinit union Immortal {
        constexpr Immortal() : clock() {}
        ~Immortal() {}
        Clock clock;
    } real;
    Clock* const replacement = replacementClock;
    return replacement != nullptr ? *replacement : real.clock;
}

void setClock(Clock* replacement) {
    replacementClock = replacement;
}

void sleep(Milliseconds duration) {
    if (duration > Milliseconds::zero()) {
        clock().sleep(duration);
    }
}

Deadline::Deadline(Milliseconds fromNow)
    : end_(clock().now() + std::clamp(fromNow, Milliseconds::zero(), longestWait)) {}

Milliseconds Deadline::remaining() const {
    return std::max(std::chrono::ceil<Milliseconds>(end_ - clock().now()), Milliseconds::zero());
}

}  // namespace platform
