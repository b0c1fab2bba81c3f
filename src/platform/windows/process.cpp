/*
 * Tells which system and process this is, sets the process's priority and waits for window
 * messages.
 */
#include "platform/process.hpp"

#include <windows.h>

namespace platform {

System runningSystem() {
    return System::Windows;
}

uint32_t processId() {
    return GetCurrentProcessId();
}

bool isWindows9x() {
    OSVERSIONINFOA version{.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA)};
    // A query that fails counts as not being Windows 9x.
    return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

void raiseProcessPriority() {
    SetPriorityClass(GetCurrentProcess(), isWindows9x() ? NORMAL_PRIORITY_CLASS : REALTIME_PRIORITY_CLASS);
}

// Blocks the calling thread until its message queue gets something new; the message stays there.
void waitForMessage() {
    WaitMessage();
}

}  // namespace platform
