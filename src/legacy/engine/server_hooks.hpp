// The hooks through which a cash-register server could steer the driver and follow its work. The library has no
// transport to a server and never attaches one: none is present, no command comes, and no reply goes anywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morw::legacy {

inline constexpr char noServerCommand = 0;

/// The server's end of the hooks.
class RegisterServer {
public:
    virtual ~RegisterServer() = default;

    /// The next command, or `noServerCommand`; it does not wait.
    virtual char fetchCommand() = 0;
    /// The reply to a command, or a notification.
    virtual void takeReply(char code, uint32_t count) = 0;
};

inline RegisterServer* attachedServer = nullptr;

/// The text frames and the ESC commands tried, whether or not their bytes left.
inline uint32_t ExchangeCounter = 0;
/// The server is told of every so many exchanges; 0 is never.
inline uint32_t CounterNotifyPeriod = 0;

/// What passes between driver and server is also written with `DebugPrintf`, under the driver's name.
inline bool ServerTraceEnabled = false;
inline std::string DriverInstanceName;

inline bool IsServerPresent() {
    return attachedServer != nullptr;
}

/// `noServerCommand` without a server.
char FetchServerCommand();
/// Gives 0, with or without a server.
int32_t SendServerReply(char code, uint32_t count);

// Reserved for further queries of a server; none has an answer.
inline int32_t ReservedQuery1() {
    return 0;
}
inline int32_t ReservedQuery2() {
    return 0;
}
inline int32_t ReservedQuery3() {
    return 0;
}

/// Obeys the server's next command, and further ones for as long as it keeps the driver suspended. A break, an unknown
/// command and a link that cannot be reopened leave a code in `LegacyErrorByte`.
/// Defined with the batch run, whose line counts it reports.
void ServeServerCommands();

/// Writes "###DRIVER: ", the driver's name, the process id and `message`, when the server trace is on.
void traceServerEvent(std::string_view message);

/// Reports `count` to a server that is present, when it is a multiple of `period`. `name` is "COUNTER", "LINES" or
/// "OUTLINES"; its first letter is the code that is sent.
void notifyServer(std::string_view name, uint32_t count, uint32_t period);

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
