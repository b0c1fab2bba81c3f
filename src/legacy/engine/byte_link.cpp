#include "legacy/engine/byte_link.hpp"

#include <algorithm>
#include <string>

#include "legacy/engine/byte_trace.hpp"
#include "legacy/engine/engine_log.hpp"
#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/host_bytes.hpp"
#include "legacy/engine/link_control.hpp"
#include "legacy/engine/mux_link.hpp"
#include "legacy/engine/secret_exchanges.hpp"
#include "legacy/engine/secret_masks.hpp"
#include "legacy/engine/serial_ports.hpp"
#include "legacy/engine/tcp_link.hpp"
#include "morwick/legacy.hpp"

namespace morw::legacy {
namespace {

struct FailureNumbers {
    uint32_t send;
    uint32_t noAnswer;
};

FailureNumbers failureNumbers() {
    switch (LegacyLinkKind) {
        case LinkKind::Multiplexer:
            return {code::modemSendTimeout, code::modemReceiveTimeout};
        case LinkKind::Tcp:
            return {MORWICK_E_TCP_SEND, MORWICK_E_TCP_TIMEOUT};
        default:
            return {MORWICK_E_SEND_TIMEOUT, MORWICK_E_RECEIVE_TIMEOUT};
    }
}

bool carriesPlainBytes() {
    return LegacyLinkMode == LinkMode::Direct || LegacyLinkMode == LinkMode::StxFrames;
}

bool sendSerial(std::string_view bytes) {
    if (BufferedSerialWrite) {
        LegacyTransferFailed = !WriteBuffer(bytes);
        return !LegacyTransferFailed;
    }
    return std::ranges::all_of(bytes, [](char byte) {
        SendSerialByte(static_cast<uint8_t>(byte));
        return !LegacyTransferFailed;
    });
}

/// TCP stores its own codes; a silent serial line stores the code of `serialFailure`.
std::optional<uint8_t> receive(uint32_t serialFailure) {
    LegacyTransferFailed = false;
    if (LegacyLinkKind == LinkKind::Tcp) {
        return TcpReceiveByte();
    }
    const uint8_t byte = OdbierzZPortuSzeregowego();
    if (LegacyTransferFailed) {
        storeError(LegacyErrorCode(serialFailure));
        return std::nullopt;
    }
    return byte;
}

std::optional<uint8_t> receiveAnswerByte() {
    if (LegacyLinkMode == LinkMode::MuxPackets) {
        LegacyTransferFailed = false;
        return nextMuxAnswerByte();
    }
    const std::optional<uint8_t> byte = receive(failureNumbers().noAnswer);
    if (byte && isSerialLink()) {
        ++ReceivedByteCount;
    }
    return byte;
}

/// Logs the bytes as `shown` gives them, and sends them as they are.
bool sendShown(std::string_view bytes, std::string_view shown, platform::Socket::Push push) {
    LegacyTransferFailed = false;
    if (bytes.empty() || !carriesPlainBytes()) {
        return true;
    }
    engineLogger().frameOut(engineLogNow(), shown);

    if (isSerialLink()) {
        return sendSerial(bytes);
    }
    return LegacyLinkKind != LinkKind::Tcp || TcpSend(bytes, push);
}

bool sendAndTraceShown(std::string_view bytes, std::string_view shown) {
    if (!sendShown(bytes, shown, platform::Socket::Push::Now)) {
        return false;
    }
    TraceSentBytes(shown);
    return true;
}

}  // namespace

bool SendBytes(std::string_view bytes, platform::Socket::Push push) {
    return sendShown(bytes, shownRequest(bytes), push);
}

bool sendAndTraceBytes(std::string_view bytes) {
    return sendAndTraceShown(bytes, shownRequest(bytes));
}

bool sendHostBytes(std::string_view bytes) {
    return sendAndTraceShown(bytes, shownHostBytes(bytes));
}

std::optional<uint8_t> tryReceiveLegacyByte() {
    const std::optional<uint8_t> byte = receiveAnswerByte();
    const uint8_t value = byte.value_or(0);
    const uint8_t shown = shownReceivedByte(value);
    if (errorPending()) {
        engineLogger().errorLine(engineLogNow(),
                                 std::to_string(shown) + " po błędzie : " + std::to_string(LegacyErrorByte));
    } else {
        traceReceivedByte(value);
        engineLogger().frameIn(engineLogNow(), asText({&shown, 1}));
    }
    return byte;
}

std::optional<uint8_t> ReceiveFrameByte() {
    return receive(code::modemReceiveTimeout);
}

uint32_t sendFailureCode() {
    return LegacyErrorCode(failureNumbers().send);
}

uint32_t noAnswerCode() {
    return LegacyErrorCode(failureNumbers().noAnswer);
}

bool IsDcdOn() {
    return LegacyLinkKind != LinkKind::Multiplexer || (GetModemStatus() & modem::carrierDetect) != 0;
}

}  // namespace morw::legacy

bool PoslanoCiagBajtow(unsigned char* data, unsigned len) {
    if (data == nullptr) {
        return len == 0;
    }
    return morw::legacy::sendHostBytes(morw::asText({data + 1, len}));
}
