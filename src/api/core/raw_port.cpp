#include "api/core/raw_port.hpp"

#include <algorithm>

#include "api/commands/esc_exchange.hpp"
#include "api/facade/body.hpp"
#include "legacy/engine/link_control.hpp"

namespace morw::api {
namespace {

size_t byteCount(int32_t count) {
    require(count >= 0 && count <= UINT8_MAX, MORWICK_E_OUT_OF_RANGE);
    return static_cast<size_t>(count);
}

/// The host gets the answer buffer even after a failure: it holds the byte with which the device refused.
int32_t runHostCommand(const EscCommand& command, size_t sendCount, uint8_t* received, const uint8_t* toSend) {
    const size_t receiveCount = std::max(command.firstAnswer, command.secondAnswer);
    require((toSend != nullptr || sendCount == 0) && (received != nullptr || receiveCount == 0),
            MORWICK_E_NULL_POINTER);

    const EscOutcome outcome = tryRun(command, EscRequest().bytes(asText({toSend, sendCount})));
    HostBuffer(received, receiveCount).writeBytes(outcome.answer.bytes(1, receiveCount));
    return outcome.code;
}

}  // namespace

int32_t OpenPort(Morwick& facade, int32_t port, int32_t baudRate, int32_t writeTimeout, int32_t readTimeout) {
    return runBody(facade, "int32_t OpenPort(morw::Morwick&, int32_t, int32_t, int32_t, int32_t)", Gate::Clear, [&] {
        displayDebugInformation(
            facade, "Sent to function OpenPort:\n1.Port: %d\n2.BaudRate: %d\n3.WriteTimeout: %d\n4.ReadTimeout: %d\n",
            port, baudRate, writeTimeout, readTimeout);
        legacy::LegacyPortNumber = static_cast<uint8_t>(port);
        legacy::LegacyBaudRate = baudRate;
        legacy::LegacyWriteTimeoutSec = writeTimeout;
        legacy::LegacyReadTimeoutSec = readTimeout;
        legacy::CloseLegacyLink();
        legacy::ReopenLegacyLink();
        require(legacy::LegacyLinkOpen, MORWICK_E_CANNOT_OPEN_PORT);
    });
}

int32_t ClosePort(Morwick& facade) {
    return runBody(facade, "int32_t ClosePort(morw::Morwick&)", Gate::Clear, [] {
        connection.transmissionOptimized = false;
        legacy::purgeLegacyLink();
        legacy::CloseLegacyLink();
    });
}

int32_t RSSequence(Morwick& facade, int32_t controlCode, int32_t receiveCount, int32_t sendCount, uint8_t* received,
                   const uint8_t* toSend) {
    constexpr std::string_view signature =
        "int32_t RSSequence(morw::Morwick&, int32_t, int32_t, int32_t, unsigned char*, unsigned char*)";
    return runBody(facade, signature, Gate::Clear, [&] {
        displayDebugInformation(facade,
                                "Sent to function RSSequence:\n1.ControlCode: %d\n2.QuantityOfBytesToReceive: %d\n"
                                "3.QuantityOfBytesToSend: %d\n",
                                controlCode, receiveCount, sendCount);
        const EscCommand command{static_cast<uint8_t>(controlCode), byteCount(receiveCount)};
        return runHostCommand(command, byteCount(sendCount), received, toSend);
    });
}

int32_t RSSequence2(Morwick& facade, int32_t controlCode, int32_t receiveCount1, int32_t sendCount,
                    int32_t receiveCount2, uint8_t* received, const uint8_t* toSend) {
    return runBody(facade, "RSSequence2", Gate::Clear, [&] {
        displayDebugInformation(facade,
                                "Sent to function RSSequence:\n1.ControlCode: %d\n2.QuantityOfBytesToReceive1: %d\n"
                                "3.QuantityOfBytesToSend: %d\n4.QuantityOfBytesToReceive2: %d\n",
                                controlCode, receiveCount1, sendCount, receiveCount2);
        const EscCommand command{static_cast<uint8_t>(controlCode), byteCount(receiveCount1), byteCount(receiveCount2)};
        return runHostCommand(command, byteCount(sendCount), received, toSend);
    });
}

}  // namespace morw::api
