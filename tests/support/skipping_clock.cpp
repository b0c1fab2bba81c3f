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

bool SkippingClock::await(Milliseconds limit, const Wait& wait) {
    constexpr Milliseconds usualAnswerTime{1};
    if (!onOwnThread() || limit <= usualAnswerTime) {
        return wait(limit);
    }
    if (wait(usualAnswerTime)) {
        return true;
    }
    // One latency for the request to reach the device, and one for the answer to come back.
    for (int leg = 0; leg < 2; ++leg) {
        if (wait(std::min(limit, sim::Server::deliverAll()))) {
            return true;
        }
    }
    skipped_ = skipped() + limit;
    return false;
}

std::vector<Milliseconds> SkippingClock::takePauses() {
    return std::exchange(pauses_, {});
}

}  // namespace test
