// The hooks through which a cash-register server could steer the driver and follow its work. This library is built
// without a server: none is ever present, and no reply goes anywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morw::legacy {

/// The text frames sent and the ESC commands tried.
inline uint32_t ExchangeCounter = 0;
/// The server is told of every so many exchanges; 0 is never.
inline uint32_t CounterNotifyPeriod = 0;

/// What passes between driver and server is also written with `DebugPrintf`, under the driver's name.
inline bool ServerTraceEnabled = false;
inline std::string DriverInstanceName;

inline bool IsServerPresent() {
    return false;
}
inline int32_t SendServerReply(char /*code*/, uint32_t /*count*/) {
    return 0;
}

/// The server's command loop. Defined with the data-exchange files, whose line counts it reports.
void ServeServerCommands();

/// Writes "###DRIVER: ", the driver's name, the process id and `message`, when the server trace is on.
void traceServerEvent(std::string_view message);

/// Reports `count` to a server that is present, when it is a multiple of `period`; traces `message` with it.
void notifyServer(char code, uint32_t count, uint32_t period, std::string_view message);

/// Before an exchange. The server may leave an error, which stops the exchange.
inline void serveServerIfPresent() {
    if (IsServerPresent()) {
        ServeServerCommands();
    }
}

/// After an exchange.
void countExchange();

void resetServerHooks();

}  // namespace morw::legacy
