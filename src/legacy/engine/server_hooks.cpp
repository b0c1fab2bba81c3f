/*
 * Relays commands, replies and notifications between the driver and an attached server, and with
 * none attached returns fixed answers while the exchange counter still runs.
 */
#include "legacy/engine/server_hooks.hpp"

#include "legacy/engine/debug_printer.hpp"
#include "platform/process.hpp"

namespace morw::legacy {

char FetchServerCommand() {
    return IsServerPresent() ? attachedServer->fetchCommand() : noServerCommand;
}

int32_t SendServerReply(char code, uint32_t count) {
    if (IsServerPresent()) {
        attachedServer->takeReply(code, count);
    }
    return 0;
}

void traceServerEvent(std::string_view message) {
    if (ServerTraceEnabled) {
        DebugPrintf("%s%s%s%d%s", {"###DRIVER: ", DriverInstanceName,
                                   ", PID=", static_cast<int32_t>(platform::processId()), message});
    }
}

void notifyServer(std::string_view name, uint32_t count, uint32_t period) {
    // The period is tested before the modulo, so 0 means never and cannot divide by zero. With a
    // period of 10, the counts 10, 20 and 30 are reported.
    if (IsServerPresent() && period != 0 && count % period == 0) {
        SendServerReply(name.front(), count);
        traceServerEvent(" poslal komunikat " + std::string(name) + " do Serwera ###\n");
    }
}

void countExchange() {
    // The counter is raised as the argument is formed, so it grows without a server too.
    notifyServer("COUNTER", ++ExchangeCounter, CounterNotifyPeriod);
}

void resetServerHooks() {
    attachedServer = nullptr;
    ExchangeCounter = CounterNotifyPeriod = 0;
    ServerTraceEnabled = false;
    DriverInstanceName.clear();
}

}  // namespace morw::legacy
