#include "legacy/engine/mux_link.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include "legacy/engine/byte_link.hpp"
#include "legacy/engine/byte_trace.hpp"
#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/esc_buffers.hpp"
#include "legacy/engine/link_control.hpp"
#include "legacy/engine/mux_packet.hpp"

namespace morw::legacy {
namespace {

constexpr uint8_t setParameterControl = 9;

// Unpacked, a packet has its length and status before the data and the CRC after them.
constexpr size_t bytesBeforeData = 2;
constexpr size_t bytesAfterData = 2;

constexpr uint8_t faultBits = 0x0F;
constexpr uint8_t partOfAnswer = 0x08;

struct StatusRule {
    uint8_t mask;
    uint8_t bits;
    uint8_t errorNumber;
};

/// The first rule that matches holds.
constexpr StatusRule statusRules[] = {
    {faultBits, 1, code::crcErrorToModem},
    {faultBits, 2, code::modemCommandError},
    {faultBits, 3, code::modemMemoryProtection},
    {faultBits, 4, code::modemMemoryContent},
    {0x10, 0x10, code::modemNotAuthorised},
    {0x20, 0x20, code::modemSendTimeoutUnset},
    {0x40, 0x40, code::modemReceiveTimeoutUnset},
    {faultBits, 5, MORWICK_E_SEND_TIMEOUT},
    {faultBits, 6, MORWICK_E_RECEIVE_TIMEOUT},
    {faultBits, 7, code::modemParityError},
    {faultBits, partOfAnswer, code::answerContinues},
    {0, 0, code::modemErrorOutOfRange},
};

bool fail(uint32_t errorNumber) {
    storeError(LegacyErrorCode(errorNumber));
    return false;
}

bool gatherPacket(MuxPacketAssembler& assembler) {
    for (size_t count = 0; count < longestSearchForAnswer; ++count) {
        const std::optional<uint8_t> byte = ReceiveFrameByte();
        if (!byte || assembler.add(*byte)) {
            return byte.has_value();
        }
    }
    return fail(MORWICK_E_BAD_ANSWER);
}

std::vector<uint8_t> unpackPayload(uint32_t packetLength) {
    std::vector<uint8_t> payload;
    for (MuxReadPosition = MuxHeader.size(); MuxReadPosition < packetLength;) {
        payload.push_back(MuxGetByte());
    }
    return payload;
}

void storeAnswer(std::span<const uint8_t> data, bool moreFollows) {
    const uint32_t kept = MuxSegmentPending ? MuxAnswerLength : 0;
    std::ranges::copy(data, &LegacyAnswerBuffer[1 + kept]);
    MuxAnswerLength = kept + static_cast<uint32_t>(data.size());
    MuxAnswerPosition = 0;
    MuxSegmentPending = moreFollows;
}

bool takePayload(uint8_t status, std::span<const uint8_t> data) {
    if (status == 0 || ((status & faultBits) == partOfAnswer && MuxSegmentPending)) {
        storeAnswer(data, false);
        return true;
    }
    const auto* rule =
        std::ranges::find_if(statusRules, [status](const StatusRule& r) { return (status & r.mask) == r.bits; });
    if (rule->errorNumber == code::answerContinues) {
        storeAnswer(data, true);
    }
    return fail(rule->errorNumber);
}

std::optional<uint8_t> lineParameter(int32_t baudRate, Parity parity) {
    static constexpr int32_t baudRates[] = {9600, 19200, 28800, 38400, 57600, 115200};
    static constexpr uint8_t firstParameterByParity[] = {32, 56, 40};
    const auto* rate = std::ranges::find(baudRates, baudRate);
    const auto row = static_cast<size_t>(parity);
    if (rate == std::end(baudRates) || row >= std::size(firstParameterByParity)) {
        return std::nullopt;
    }
    return static_cast<uint8_t>(firstParameterByParity[row] + (rate - baudRates));
}

}  // namespace

bool MuxReceivePacket() {
    if (!IsDcdOn()) {
        return fail(code::noCarrier);
    }
    MuxCrcReset();
    MuxPacketAssembler assembler;
    if (!gatherPacket(assembler)) {
        return false;
    }
    std::for_each_n(MuxPacketBuffer.begin(), assembler.length(), traceReceivedPacketByte);

    const std::vector<uint8_t> payload = unpackPayload(assembler.length());
    if (MuxCrcAccumulator != 0 || payload.size() < bytesBeforeData + bytesAfterData) {
        return fail(code::crcErrorFromModem);
    }
    return takePayload(payload[1], {payload.begin() + bytesBeforeData, payload.end() - bytesAfterData});
}

std::optional<uint8_t> nextMuxAnswerByte() {
    if (MuxAnswerPosition >= MuxAnswerLength) {
        fail(code::modemAnswerTooShort);
        return std::nullopt;
    }
    return LegacyAnswerBuffer[++MuxAnswerPosition];
}

void MuxControl(uint8_t type) {
    if (type == 0 || type > setParameterControl) {
        fail(code::modemCommandError);
    } else if (!errorPending()) {
        MuxReceivePacket();
    }
}

void MuxControlWithRetry(uint8_t type) {
    MuxControl(type);
}

void MuxSetParameter(uint8_t parameter, uint8_t value) {
    MuxControlData = {parameter, value};
    MuxControl(setParameterControl);
}

bool switchAdapterBaudIfPending() {
    if (LegacyLinkKind != LinkKind::Tcp || LegacyLinkMode != LinkMode::MuxPackets || !AdapterBaudSwitchPending) {
        return true;
    }
    if (errorPending()) {
        return false;
    }
    const std::optional<uint8_t> parameter = lineParameter(AdapterBaudRate, LegacyParityMode);
    if (!parameter) {
        return fail(code::badPortConfiguration);
    }
    MuxSetParameter(*parameter, 0);
    AdapterBaudSwitchPending = errorPending();
    return !errorPending();
}

void resetMuxLink() {
    MuxCrcReset();
    MuxPacketBuffer = {};
    MuxSegmentPending = false;
    MuxAnswerLength = MuxAnswerPosition = 0;
    MuxControlData = {};
}

}  // namespace morw::legacy
