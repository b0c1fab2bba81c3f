#include "platform/process.hpp"

#include <unistd.h>

#include "platform/clock.hpp"

namespace platform {

System runningSystem() {
    return System::Posix;
}

uint32_t processId() {
    return static_cast<uint32_t>(getpid());
}

bool isWindows9x() {
    return false;
}

void raiseProcessPriority() {}

void waitForMessage() {
    sleep(Milliseconds(50));
}

}  // namespace platform
