// How the platform layer reports a failure.
#pragma once

#include <cstdint>

namespace platform {

/// The operating system's own error number; 0 is success.
using SystemError = uint32_t;

}  // namespace platform
