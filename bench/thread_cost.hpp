// What the calling thread spends: its CPU time, and the system calls that it makes.
#pragma once

#include <sched.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace bench {

/// The CPU time that the calling thread has used, in user space and in the kernel; no other thread's is in it.
std::chrono::nanoseconds threadCpuTime();

/// Holds every thread of the process on the processor that its maker runs on, and gives each its own processors
/// back at the end. The calling thread and the device's thread then take turns on one processor, so that neither
/// waits for the other to be woken on another, whatever the load on the rest of the machine.
class OneProcessor {
public:
    OneProcessor();
    ~OneProcessor();
    OneProcessor(const OneProcessor&) = delete;
    OneProcessor& operator=(const OneProcessor&) = delete;

    /// The share of the processor's time since it was held that went to other work than this process's: other
    /// programs, and the kernel's own threads. None where the kernel does not tell the processor's times.
    std::optional<double> othersShare() const;

private:
    struct Times {
        std::chrono::nanoseconds busy;
        std::chrono::nanoseconds ours;
        std::chrono::steady_clock::time_point taken;
    };

    std::optional<Times> times() const;

    int processor_ = -1;
    std::optional<Times> start_;
    std::vector<std::pair<pid_t, cpu_set_t>> held_;
};

/// Counts the system calls that the thread which made it makes while it lives. The kernel stops each call before it
/// runs (syscall user dispatch) and signals the thread, whose handler counts the call and makes it from the one
/// stretch of code that the kernel lets through. That makes every call slower, so nothing is timed meanwhile. A
/// clock read that the vDSO answers does not enter the kernel, and is not counted.
class SystemCallCount {
public:
    SystemCallCount();
    ~SystemCallCount();
    SystemCallCount(const SystemCallCount&) = delete;
    SystemCallCount& operator=(const SystemCallCount&) = delete;

    /// None where the kernel could not stop the calls, or once the thread made a call that only it may make
    /// (changing its signals, starting a thread or a program), which ends the count.
    std::optional<size_t> calls() const;
};

}  // namespace bench
