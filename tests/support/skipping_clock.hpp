// A clock on which pauses and time-outs cost no real time.
#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "platform/clock.hpp"

namespace test {

/// The process's clock while it lives. A pause is skipped at once; a wait for input is skipped once every simulated
/// device has dealt with all that has arrived and its line has taken all of its answers. Only the thread that made
/// the clock skips: other threads wait in real time.
class SkippingClock final : public platform::Clock {
public:
    SkippingClock() { platform::setClock(this); }
    ~SkippingClock() override { platform::setClock(nullptr); }

    platform::TimePoint now() override { return Clock::now() + skipped(); }
    void sleep(platform::Milliseconds duration) override;
    bool await(platform::Milliseconds limit, const Wait& wait) override;

    /// All the time that was skipped, in pauses and in waits.
    platform::Milliseconds skipped() const { return skipped_; }
    /// The pauses since the last call.
    std::vector<platform::Milliseconds> takePauses();

private:
    bool onOwnThread() const { return std::this_thread::get_id() == owner_; }

    std::thread::id owner_ = std::this_thread::get_id();
    std::atomic<platform::Milliseconds> skipped_{platform::Milliseconds::zero()};
    std::vector<platform::Milliseconds> pauses_;
};

/// A clock that moves on by a second at each look from the thread that made it, and skips that thread's pauses, so that
/// a wait of half an hour ends after some two thousand looks. Waits for input take real time.
class HurryingClock final : public platform::Clock {
public:
    platform::TimePoint now() override;
    void sleep(platform::Milliseconds duration) override;

    /// How far it has moved on.
    std::chrono::seconds ahead() const { return ahead_; }

private:
    bool onOwnThread() const { return std::this_thread::get_id() == owner_; }

    std::thread::id owner_ = std::this_thread::get_id();
    std::atomic<std::chrono::seconds> ahead_{std::chrono::seconds::zero()};
};

}  // namespace test
