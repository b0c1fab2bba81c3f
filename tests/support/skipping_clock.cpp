#include "support/skipping_clock.hpp"

#include <algorithm>
#include <utility>

#include "devices/server.hpp"

namespace test {

using platform::Milliseconds;

void SkippingClock::sleep(Milliseconds duration) {
    if (!onOwnThread()) {
        return Clock::sleep(duration);
    }
    sim::Server::deliverAll();
    pauses_.push_back(duration);
    skipped_ = skipped() + duration;
}

// A wait is skipped only once every device has dealt with all that has arrived and its line has taken all of its
// answers. Until then the wait goes on in real time, up to its limit, so that the driver reads what a device is still
// sending.
bool SkippingClock::await(Milliseconds limit, const Wait& wait) {
    constexpr Milliseconds usualAnswerTime{1};
    if (!onOwnThread() || limit <= usualAnswerTime) {
        return wait(limit);
    }
    // Where bytes take a while on the line, one latency for the request to reach the device, and one for the answer
    // to come back.
    const Milliseconds latency = std::min(limit, sim::Server::longestLatency());
    int legsLeft = latency > Milliseconds::zero() ? 2 : 1;
    // Nothing is skipped meanwhile, so the deadline is one of real time.
    for (const platform::Deadline realLimit(limit); !realLimit.expired();) {
        if (wait(usualAnswerTime)) {
            return true;
        }
        if (!sim::Server::deliverAll()) {
            continue;
        }
        if (wait(latency)) {
            return true;
        }
        if (--legsLeft == 0) {
            break;
        }
    }
    skipped_ = skipped() + limit;
    return false;
}

std::vector<Milliseconds> SkippingClock::takePauses() {
    return std::exchange(pauses_, {});
}

platform::TimePoint HurryingClock::now() {
    if (onOwnThread()) {
        ahead_ = ahead() + std::chrono::seconds(1);
    }
    return Clock::now() + ahead();
}

void HurryingClock::sleep(Milliseconds duration) {
    if (!onOwnThread()) {
        Clock::sleep(duration);
    }
}

}  // namespace test
