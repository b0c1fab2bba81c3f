// Waiting on one file descriptor.
#pragma once

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/clock.hpp"

namespace platform {

/// Waits in real time for `events`, a hang-up or an error. A signal does not end the wait.
inline bool pollDescriptor(int descriptor, short events, Milliseconds limit) {
    const auto start = std::chrono::steady_clock::now();
    pollfd request{descriptor, events, 0};
    for (Milliseconds left = limit;;) {
        const int ready = poll(&request, 1, static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT_MAX)));
        if (ready >= 0 || errno != EINTR) {
            return ready != 0;
        }
        left = limit - std::chrono::floor<Milliseconds>(std::chrono::steady_clock::now() - start);
    }
}

}  // namespace platform
