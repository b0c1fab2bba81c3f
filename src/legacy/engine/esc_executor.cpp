#include "legacy/engine/esc_executor.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "legacy/engine/byte_link.hpp"
#include "legacy/engine/byte_trace.hpp"
#include "legacy/engine/control_bytes.hpp"
#include "legacy/engine/link_control.hpp"
#include "legacy/engine/mux_link.hpp"
#include "legacy/engine/number_set.hpp"
#include "legacy/engine/secret_exchanges.hpp"
#include "legacy/engine/serial_ports.hpp"
#include "legacy/engine/server_hooks.hpp"
#include "legacy/engine/tcp_link.hpp"
#include "runtime/bytes.hpp"

namespace morw::legacy {
namespace {

using Push = platform::Socket::Push;

/// Whether a `CommandsTogether` that is on lives.
bool commandsTogether = false;

constexpr CodeSet garbledByTheLine{MORWICK_E_RECEIVE_TIMEOUT, MORWICK_E_BAD_ANSWER,    code::checksumMismatch,
                                   MORWICK_E_SERIAL_OVERRUN,  MORWICK_E_SERIAL_PARITY, MORWICK_E_SERIAL_FRAMING};

// How often a garbled command is tried while retries are on.
constexpr int32_t usualTries = 4;
constexpr int32_t reducedTries = 2;

std::string_view requestBytes(const EscExchange& exchange) {
    return asText({&LegacyRequestBuffer[1], exchange.request});
}

/// Stores the code of a failed send, unless the link has left one of its own.
bool noteSend(bool sent) {
    if (!sent) {
        storeFirstError(LegacyErrorCode(MORWICK_E_SEND_TIMEOUT));
    }
    return sent;
}

/// Stores any code but success, which must not wipe an earlier error.
bool accept(uint8_t code) {
    if (code != MORWICK_OK) {
        storeError(code);
    }
    return code == MORWICK_OK;
}

bool receiveInto(size_t position) {
    const std::optional<uint8_t> byte = tryReceiveLegacyByte();
    LegacyAnswerBuffer[position] = byte.value_or(0);
    return byte.has_value();
}

/// Receives what follows the first of an answer's `length` bytes, from position 1 on.
bool receiveRest(size_t length, size_t recordLength) {
    for (size_t position = 1; position < length; ++position) {
        if (!receiveInto(position)) {
            return false;
        }
        if (recordLength != 0 && (position - 1) % recordLength == 0 && LegacyAnswerBuffer[position] == endOfRecords) {
            return true;
        }
    }
    const bool lacksEndMark = recordLength != 0 && length > 1;
    return accept(lacksEndMark ? code::recordsNotEnded : uint8_t{MORWICK_OK});
}

bool receiveFirstAnswer(const EscExchange& exchange, const AnswerLayout& layout) {
    if (exchange.firstAnswer == 0) {
        return true;
    }
    if (!receiveInto(1)) {
        return false;
    }
    const bool acknowledged = layout.unacknowledged || accept(acknowledgementCode(LegacyAnswerBuffer[1]));
    return acknowledged && receiveRest(exchange.firstAnswer, layout.recordLength);
}

void receiveSecondAnswer(const EscExchange& exchange, const AnswerLayout& layout) {
    if (exchange.secondAnswer == 0 || !receiveInto(1)) {
        return;
    }
    const uint8_t lead = LegacyAnswerBuffer[1];
    if (!accept(secondAnswerCode(layout.lead, lead))) {
        if (LegacyErrorByte == code::nameExists) {
            // This refusal alone has data: two bytes follow it.
            constexpr size_t refusalLength = 3;
            receiveRest(refusalLength, 0);
        }
        return;
    }
    if (layout.lead != SecondAnswerLead::Outcome) {
        LegacyAnswerBuffer[answerStatusPosition] = lead;
    }
    if (layout.lead == SecondAnswerLead::StatusAlone) {
        return;
    }
    if (layout.statusFirst) {
        LegacyAnswerBuffer[1] = 0;
    }
    const size_t length =
        layout.lead == SecondAnswerLead::LengthSelector ? selectedAnswerLength(lead) : exchange.secondAnswer;
    if (receiveRest(length, layout.recordLength) && length > 1 && layout.checksummedBytes != 0) {
        CheckAnswerChecksum(0, 1, layout.checksummedBytes);
    }
}

/// The request bytes wait for the first answer; where none is expected, they leave in one write with the code.
bool sendCommand(const EscExchange& exchange, const AnswerLayout& layout) {
    std::string opening{static_cast<char>(ESC), static_cast<char>(exchange.code)};
    if (exchange.firstAnswer == 0 && exchange.request != 0) {
        const bool unanswered = exchange.secondAnswer == 0;
        const Push push = unanswered && commandsTogether ? Push::WithNext : Push::Now;
        return noteSend(SendBytes(opening.append(requestBytes(exchange)), push));
    }
    return noteSend(sendAndTraceBytes(opening)) && receiveFirstAnswer(exchange, layout) &&
           noteSend(SendBytes(requestBytes(exchange)));
}

/// Everything before the second answer, on a link that carries the bytes as they are.
bool runOpening(const EscExchange& exchange, const AnswerLayout& layout) {
    // The late answer to a command that timed out must not pass for the answer to this one. A command that waits to
    // leave with this one was sent after the same discarding.
    if (LegacyLinkKind == LinkKind::Tcp && !isTcpOutputHeld()) {
        discardTcpInput();
    }
    if (!sendCommand(exchange, layout)) {
        return false;
    }
    // With no answer to wait for, only the flush tells that the request has left.
    const bool mustFlush = isSerialLink() && exchange.request != 0 && exchange.secondAnswer == 0;
    return !mustFlush || noteSend(FlushLegacyPort());
}

/// The same when both answers come in one multiplexer packet.
bool runPacketOpening(const EscExchange& exchange, const AnswerLayout& layout) {
    MuxSendHook(exchange);
    if (!MuxReceivePacket()) {
        MuxErrorHook();
        return false;
    }
    return receiveFirstAnswer(exchange, layout);
}

int32_t takeNumberOfTries() {
    const bool reduced = std::exchange(ReducedRetriesOnce, false);
    if (!RetriesEnabled) {
        return 1;
    }
    return reduced ? reducedTries : usualTries;
}

bool queryExtendedError(uint8_t part, size_t answerLength) {
    LegacyRequestBuffer[1] = part;
    ExchangeWithRetries({.code = deviceQueryCommand, .firstAnswer = 1, .request = 1, .secondAnswer = answerLength});
    return !errorPending();
}

/// The first part holds the number's high byte and the length of the second part, which begins with the low byte.
void readExtendedError() {
    constexpr uint8_t firstPart = 1;
    constexpr uint8_t secondPart = 2;
    constexpr size_t firstPartLength = 3;
    LegacyErrorByte = MORWICK_OK;
    LegacyExtendedError = 0;
    if (!queryExtendedError(firstPart, firstPartLength)) {
        return;
    }
    const uint32_t highByte = LegacyAnswerBuffer[1];
    if (queryExtendedError(secondPart, LegacyAnswerBuffer[2] + size_t{1})) {
        LegacyExtendedError = highByte << 8 | LegacyAnswerBuffer[1];
        storeError(code::extendedError);
    }
}

}  // namespace

void ExecuteLegacyCommand(int32_t code, size_t firstAnswer, size_t request, size_t secondAnswer) {
    ExchangeWithRetries(
        {static_cast<uint8_t>(code), static_cast<uint8_t>(firstAnswer), request, static_cast<uint8_t>(secondAnswer)});
    if (LegacyErrorByte == code::extendedError) {
        readExtendedError();
    }
}

void ExchangeWithRetries(const EscExchange& exchange) {
    int32_t triesLeft = takeNumberOfTries();
    if (!switchAdapterBaudIfPending()) {
        return;
    }
    do {
        LegacyErrorByte = MORWICK_OK;
        serveServerIfPresent();
        clearByteTrace();
        ExchangeEscCommandOnce(exchange);
        writeByteTrace();
        countExchange();
    } while (--triesLeft > 0 && garbledByTheLine.contains(LegacyErrorByte));
}

void ExchangeEscCommand(const EscExchange& exchange) {
    const std::optional<AnswerLayout> layout = classifyEscCommand(exchange, LegacyRequestBuffer[1]);
    if (!layout || std::max({exchange.firstAnswer, exchange.request, exchange.secondAnswer}) > escBufferPositions) {
        storeError(code::parameterOutOfRange);
        return;
    }
    purgeLegacyLink();
    if (LegacyLinkMode == LinkMode::MuxPackets ? runPacketOpening(exchange, *layout) : runOpening(exchange, *layout)) {
        receiveSecondAnswer(exchange, *layout);
    }
    // A device that has answered this command whole has answered every request before it.
    if (LegacyErrorByte == MORWICK_OK && (exchange.firstAnswer != 0 || exchange.secondAnswer != 0)) {
        noteByteAnswerReceived();
    }
}

void ExchangeEscCommandOnce(const EscExchange& exchange) {
    if (!errorPending()) {
        ExchangeEscCommand(exchange);
    }
}

CommandsTogether::CommandsTogether(bool on) : outer_(commandsTogether) {
    commandsTogether = commandsTogether || on;
}

CommandsTogether::~CommandsTogether() {
    commandsTogether = outer_;
    if (!commandsTogether) {
        pushTcpOutput();
    }
}

void resetEscExecutor() {
    RetriesEnabled = ReducedRetriesOnce = false;
}

}  // namespace morw::legacy
