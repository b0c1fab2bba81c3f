#include "thread_cost.hpp"

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

std::chrono::nanoseconds threadCpuTime() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

OneProcessor::OneProcessor() : processor_(sched_getcpu()) {
    if (processor_ < 0) {
        return;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor_, &one);
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        const auto thread = static_cast<pid_t>(std::stoi(task.path().filename().string()));
        cpu_set_t own;
        if (sched_getaffinity(thread, sizeof own, &own) == 0 && sched_setaffinity(thread, sizeof one, &one) == 0) {
            held_.emplace_back(thread, own);
        }
    }
    start_ = times();
}

OneProcessor::~OneProcessor() {
    for (const auto& [thread, own] : held_) {
        sched_setaffinity(thread, sizeof own, &own);
    }
}

std::optional<double> OneProcessor::othersShare() const {
    const std::optional<Times> now = times();
    if (!start_ || !now || now->taken <= start_->taken) {
        return std::nullopt;
    }
    const auto others = (now->busy - start_->busy) - (now->ours - start_->ours);
    return std::max(0.0, std::chrono::duration<double>(others) / (now->taken - start_->taken));
}

// The processor's line of /proc/stat begins with the clock ticks that it spent in user space (plain and niced), in the
// kernel, idle, waiting for a disk, on interrupts and on deferred interrupt work; all but idling and waiting are busy.
std::optional<OneProcessor::Times> OneProcessor::times() const {
    std::ifstream statistics("/proc/stat");
    const std::string label = "cpu" + std::to_string(processor_);
    for (std::string line; std::getline(statistics, line);) {
        std::istringstream fields(line);
        std::string name;
        uint64_t user = 0, nice = 0, system = 0, idle = 0, waiting = 0, interrupts = 0, deferred = 0;
        if (!(fields >> name) || name != label) {
            continue;
        }
        if (!(fields >> user >> nice >> system >> idle >> waiting >> interrupts >> deferred)) {
            return std::nullopt;
        }
        static const long ticksPerSecond = sysconf(_SC_CLK_TCK);
        const auto ticks = static_cast<double>(user + nice + system + interrupts + deferred);
        timespec ours{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ours);
        return Times{
            .busy = std::chrono::nanoseconds(static_cast<int64_t>(ticks * 1e9 / static_cast<double>(ticksPerSecond))),
            .ours = std::chrono::seconds(ours.tv_sec) + std::chrono::nanoseconds(ours.tv_nsec),
            .taken = std::chrono::steady_clock::now()};
    }
    return std::nullopt;
}

#if defined(__x86_64__)

// The stretch that the kernel lets through: a call made with a stopped call's number and arguments, and the return
// from the signal handler, which must not be stopped itself. The kernel judges a call by the address after its
// `syscall` instruction, hence the instruction that closes the stretch.
extern "C" {
long passCallOn(long number, long first, long second, long third, long fourth, long fifth, long sixth);
void returnFromSignal();
extern const char passedStretchBegin[];
extern const char passedStretchEnd[];
}

static_assert(SYS_rt_sigreturn == 15);

asm(R"(
    .text
passedStretchBegin:
passCallOn:
    mov %rdi, %rax
    mov %rsi, %rdi
    mov %rdx, %rsi
    mov %rcx, %rdx
    mov %r8, %r10
    mov %r9, %r8
    mov 8(%rsp), %r9
    syscall
    ret
returnFromSignal:
    mov $15, %eax
    syscall
    ud2
passedStretchEnd:
)");

namespace {

/// The kernel's form of a signal action, which names the code that returns from the handler.
struct KernelSignalAction {
    void (*handler)(int, siginfo_t*, void*);
    unsigned long flags;
    void (*restorer)();
    uint64_t blocked;
};

constexpr unsigned long restorerGiven = 0x04000000;
constexpr uint64_t allSignals = ~uint64_t{0};
constexpr long syscallInstructionLength = 2;

/// Read by the kernel before each call of the counting thread: stop the call, or let it through.
volatile char dispatch = SYSCALL_DISPATCH_FILTER_ALLOW;
std::atomic<size_t> counted = 0;
std::atomic<bool> ended = false;
bool dispatching = false;
KernelSignalAction previousAction{};

/// Calls whose effect the return from the handler would undo, or that must be made from the thread's own stack.
bool onlyTheThreadMay(long number) {
    switch (number) {
        case SYS_rt_sigprocmask:
        case SYS_sigaltstack:
        case SYS_rt_sigreturn:
        case SYS_clone:
        case SYS_clone3:
        case SYS_fork:
        case SYS_vfork:
        case SYS_execve:
        case SYS_execveat:
            return true;
        default:
            return false;
    }
}

/// The kernel has rolled the call back: its number is where its result goes.
void onStoppedCall(int, siginfo_t*, void* context) {
    greg_t* const registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    const long number = registers[REG_RAX];
    if (onlyTheThreadMay(number)) {
        // The thread makes it again itself, and the rest of its calls, uncounted.
        ended = true;
        dispatch = SYSCALL_DISPATCH_FILTER_ALLOW;
        registers[REG_RIP] -= syscallInstructionLength;
        return;
    }
    ++counted;
    registers[REG_RAX] = passCallOn(number, registers[REG_RDI], registers[REG_RSI], registers[REG_RDX],
                                    registers[REG_R10], registers[REG_R8], registers[REG_R9]);
}

bool setSignalAction(const KernelSignalAction* action, KernelSignalAction* previous) {
    return syscall(SYS_rt_sigaction, SIGSYS, action, previous, sizeof action->blocked) == 0;
}

}  // namespace

// The handler blocks every signal, so that no other handler's calls are stopped while it runs.
SystemCallCount::SystemCallCount() {
    counted = 0;
    ended = true;
    const KernelSignalAction action{onStoppedCall, SA_SIGINFO | restorerGiven, returnFromSignal, allSignals};
    if (!setSignalAction(&action, &previousAction)) {
        return;
    }
    const auto begin = reinterpret_cast<uintptr_t>(passedStretchBegin);
    const auto length = reinterpret_cast<uintptr_t>(passedStretchEnd) - begin;
    if (prctl(PR_SET_SYSCALL_USER_DISPATCH, PR_SYS_DISPATCH_ON, begin, length, &dispatch) != 0) {
        setSignalAction(&previousAction, nullptr);
        return;
    }
    dispatching = true;
    ended = false;
    dispatch = SYSCALL_DISPATCH_FILTER_BLOCK;
}

SystemCallCount::~SystemCallCount() {
    if (!dispatching) {
        return;
    }
    dispatch = SYSCALL_DISPATCH_FILTER_ALLOW;
    dispatching = false;
    if (prctl(PR_SET_SYSCALL_USER_DISPATCH, PR_SYS_DISPATCH_OFF, 0, 0, 0) == 0) {
        setSignalAction(&previousAction, nullptr);
    }
}

std::optional<size_t> SystemCallCount::calls() const {
    return ended ? std::nullopt : std::optional(counted.load());
}

#else

SystemCallCount::SystemCallCount() = default;
SystemCallCount::~SystemCallCount() = default;

std::optional<size_t> SystemCallCount::calls() const {
    return std::nullopt;
}

#endif

}  // namespace bench
