#include "api/commands/protocol_probes.hpp"

#include "api/commands/device_status.hpp"
#include "api/commands/esc_exchange.hpp"
#include "api/commands/text_command.hpp"
#include "legacy/engine/error_cells.hpp"

namespace morw::api {

Protocol detectDeviceProtocol(Morwick& facade) {
    const std::chrono::seconds timeout(connection.deviceDescription.timeoutSec);
    if (probeStxDevice(facade, timeout)) {
        return Protocol::Stx;
    }
    if (probeEscDevice(timeout)) {
        return Protocol::Esc;
    }
    lastApiError = MORWICK_E_RECEIVE_TIMEOUT;
    return Protocol::NoAnswer;
}

bool probeStxDevice(Morwick& facade, std::chrono::milliseconds timeout) {
    setSerialTimeouts(timeout);
    uint32_t type = 0;
    resultOf(
        [&] { type = TextCommand(stxCommandNames::readType).exchange(facade, OnFailure::NeverRecord)['C'].number(); });
    if (type == 0) {
        restoreSerialTimeouts();
    }
    return type != 0;
}

bool probeEscDevice(std::chrono::milliseconds timeout) {
    setSerialTimeouts(timeout);
    const bool answered = tryRun(esc::deviceType).code == MORWICK_OK && lastApiError == MORWICK_OK;
    lastApiError = legacy::storeError(MORWICK_OK);
    restoreSerialTimeouts();
    return answered;
}

}  // namespace morw::api
