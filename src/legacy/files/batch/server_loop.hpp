// The state of the loop that obeys a cash-register server. The engine's hooks declare the loop, `ServeServerCommands`.
#pragma once

#include "legacy/engine/server_hooks.hpp"

namespace morw::legacy {

/// The link is closed at the server's request.
inline bool ServerSuspended = false;

inline void resetServerLoop() {
    ServerSuspended = false;
}

}  // namespace morw::legacy
