// The host's process.
#pragma once

#include <cstdint>

namespace platform {

enum class System { Windows, Posix };

System runningSystem();

uint32_t processId();

/// True on Windows 95, 98 and Me.
bool isWindows9x();

/// Windows: the real-time priority class (normal on Windows 9x); a refusal is ignored. Elsewhere nothing.
void raiseProcessPriority();

/// Windows: blocks until the calling thread has a window message. Elsewhere a short pause.
void waitForMessage();

}  // namespace platform
