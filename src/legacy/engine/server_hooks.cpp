#include "legacy/engine/server_hooks.hpp"

#include "legacy/engine/debug_printer.hpp"
#include "platform/process.hpp"

namespace morw::legacy {

void traceServerEvent(std::string_view message) {
    if (ServerTraceEnabled) {
        DebugPrintf("%s%s%s%d%s", {"###DRIVER: ", DriverInstanceName,
                                   ", PID=", static_cast<int32_t>(platform::processId()), message});
    }
}

void notifyServer(char code, uint32_t count, uint32_t period, std::string_view message) {
    if (IsServerPresent() && period != 0 && count % period == 0) {
        SendServerReply(code, count);
        traceServerEvent(message);
    }
}

void countExchange() {
    notifyServer('C', ++ExchangeCounter, CounterNotifyPeriod, " poslal komunikat COUNTER do Serwera ###\n");
}

void resetServerHooks() {
    ExchangeCounter = CounterNotifyPeriod = 0;
    ServerTraceEnabled = false;
    DriverInstanceName.clear();
}

}  // namespace morw::legacy
