#include "api/commands/esc_exchange.hpp"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "api/facade/connection_state.hpp"
#include "api/facade/failure.hpp"
#include "legacy/engine/byte_link.hpp"
#include "legacy/engine/control_bytes.hpp"
#include "legacy/engine/esc_executor.hpp"
#include "runtime/bytes.hpp"

namespace morw::api {
namespace {

using legacy::LegacyAnswerBuffer;
using legacy::LegacyErrorByte;

constexpr uint8_t sequenceBegin = 0xB0;
constexpr uint8_t sequenceEnd = 0xB3;
/// A command with this end code is answered by one byte, any other by two.
constexpr uint8_t singleAnswerEndCode = 0x95;
/// The answer to a handshake of a device that has lost its memory.
constexpr uint8_t cmosErasedAnswer = 0x01;

/// By the byte with which the device refuses.
constexpr ModelRule<int32_t> transferRefusals[] = {
    {{106}, MORWICK_E_CONTROL_CHARACTER}, {{108}, MORWICK_E_PARAMETER}, {{200}, MORWICK_E_XOR_CHECKSUM},
    {{201}, MORWICK_E_DATA_INCOMPLETE},   {{202}, MORWICK_E_SAME_DATA}, {{203}, MORWICK_E_DAILY_REPORT_NEEDED},
};

std::string escaped(uint8_t code) {
    return {static_cast<char>(legacy::ESC), static_cast<char>(code)};
}

std::string closedRequest(uint8_t length, uint8_t endCode) {
    return std::string(asText(std::span(legacy::LegacyRequestBuffer).subspan(1, length))) + escaped(endCode);
}

bool receiveIntoAnswer() {
    LegacyAnswerBuffer[1] = legacy::ReceiveLegacyByte();
    return !legacy::errorPending();
}

bool sendAndReceive(std::string_view bytes) {
    legacy::storeError(legacy::sendAndTraceBytes(bytes) ? MORWICK_OK : MORWICK_E_SEND_TIMEOUT);
    return !legacy::errorPending() && receiveIntoAnswer();
}

EscAnswer engineAnswer(size_t length) {
    return EscAnswer(std::span(LegacyAnswerBuffer).subspan(1, length));
}

EscAnswer answerOf(const EscCommand& command) {
    return engineAnswer(std::min(std::max(command.firstAnswer, command.secondAnswer), legacy::escBufferPositions));
}

/// The request goes where the engine sends it from.
int32_t execute(const EscCommand& command, const EscRequest& request) {
    const std::string_view bytes = request.written();
    std::ranges::copy(asBytes(bytes), &legacy::LegacyRequestBuffer[1]);
    legacy::ExecuteLegacyCommand(command.code, command.firstAnswer, bytes.size(), command.secondAnswer);
    return LegacyErrorByte;
}

void finishOldestForm(std::string_view bytes, uint8_t endCode) {
    if (sendAndReceive(bytes) && endCode != singleAnswerEndCode) {
        receiveIntoAnswer();
    }
}

}  // namespace

EscAnswer::EscAnswer(std::span<const uint8_t> bytes) : length_(std::min(bytes.size(), bytes_.size())) {
    std::copy_n(bytes.begin(), length_, bytes_.begin());
}

uint8_t EscAnswer::u8(size_t position) const {
    if (position == 0 || position > length_) {
        throw std::out_of_range("no such position in the answer");
    }
    return bytes_[position - 1];
}

std::string_view EscAnswer::bytes(size_t position, size_t count) const {
    if (position == 0) {
        throw std::out_of_range("no such position in the answer");
    }
    return asText(std::span(bytes_).first(length_)).substr(position - 1, count);
}

EscAnswer run(const EscCommand& command, const EscRequest& request) {
    checkRecorded(execute(command, request));
    return answerOf(command);
}

EscOutcome tryRun(const EscCommand& command, const EscRequest& request) {
    const int32_t code = execute(command, request);
    return {code, answerOf(command)};
}

EscAnswer runTransfer(const EscCommand& command, const EscRequest& request) {
    const int32_t code = execute(command, request);
    EscAnswer answer = answerOf(command);
    if (code != MORWICK_OK) {
        fail(legacy::lookUp(transferRefusals, answer.u8(1)).value_or(code));
    }
    return answer;
}

uint8_t receiveByte() {
    const uint8_t byte = legacy::ReceiveLegacyByte();
    if (legacy::errorPending()) {
        failRecorded(LegacyErrorByte);
    }
    return byte;
}

EscAnswer receiveAnswer(size_t length) {
    require(length <= legacy::escBufferPositions, MORWICK_E_BAD_ANSWER);
    for (size_t position = 1; position <= length; ++position) {
        LegacyAnswerBuffer[position] = receiveByte();
    }
    return engineAnswer(length);
}

int32_t acknowledgementResult(uint8_t byte) {
    return byte == legacy::ACK ? MORWICK_OK : byte == legacy::NAK ? MORWICK_E_NAK : MORWICK_E_BAD_ANSWER;
}

void sendRaw(std::string_view bytes) {
    require(legacy::sendAndTraceBytes(bytes), MORWICK_E_SEND_TIMEOUT);
}

void sendSequence(std::string_view text) {
    if (!legacy::sendAndTraceBytes(escaped(sequenceBegin) + std::string(text) + escaped(sequenceEnd))) {
        failRecorded(MORWICK_E_SEND_TIMEOUT);
    }
    legacy::storeError(MORWICK_OK);
}

void sendEscCommandFramed(uint8_t code, uint8_t length, uint8_t endCode) {
    finishOldestForm(escaped(code) + closedRequest(length, endCode), endCode);
}

void sendEscCommandWithHandshake(uint8_t code, uint8_t length, uint8_t endCode) {
    if (!sendAndReceive(escaped(code))) {
        return;
    }
    const uint8_t consent = LegacyAnswerBuffer[1];
    legacy::storeError(consent == cmosErasedAnswer ? MORWICK_E_CMOS_ERASED : acknowledgementResult(consent));
    if (!legacy::errorPending()) {
        finishOldestForm(closedRequest(length, endCode), endCode);
    }
}

}  // namespace morw::api
