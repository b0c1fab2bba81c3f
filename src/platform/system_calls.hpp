// Counts of the calls that the platform layer makes to the system, so that tests can pin how much work a task takes.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

/// One kind of call, counted by every thread of the process.
class SystemCallCount {
public:
    void add() { calls_.fetch_add(1, std::memory_order_relaxed); }
    /// The calls since the last `take`.
    uint64_t take() { return calls_.exchange(0, std::memory_order_relaxed); }

private:
    std::atomic<uint64_t> calls_ = 0;
};

/// Every call that reading a serial port makes: the waits, the questions about what is queued, the changes of
/// time-outs and the reads themselves.
inline constinit SystemCallCount serialReadCalls;
/// Every write call that the serial ports make to the system, also one that sends nothing because the port has no
/// room yet.
inline constinit SystemCallCount serialWriteCalls;
/// The commits of files that succeeded: each waited until what was written was on the disk.
inline constinit SystemCallCount fileCommits;

}  // namespace platform
