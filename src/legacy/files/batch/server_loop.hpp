// The commands with which a cash-register server steers the driver; `ServeServerCommands` obeys them.
#pragma once

#include "legacy/engine/server_hooks.hpp"

namespace morw::legacy {

/// The link is closed at the server's request.
inline bool ServerSuspended = false;

inline constexpr char noServerCommand = 0;

inline char FetchServerCommand() {
    return noServerCommand;
}

/// Reserved for further queries of a server; none has an answer.
inline int32_t ReservedQuery1() {
    return 0;
}
inline int32_t ReservedQuery2() {
    return 0;
}
inline int32_t ReservedQuery3() {
    return 0;
}

/// Carries out one command and replies to it. False, with a code in `LegacyErrorByte`, when the work is to end.
bool obeyServerCommand(char command);

inline void resetServerLoop() {
    ServerSuspended = false;
}

}  // namespace morw::legacy
