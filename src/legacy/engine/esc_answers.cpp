#include "legacy/engine/esc_answers.hpp"

#include "legacy/engine/control_bytes.hpp"
#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/esc_buffers.hpp"
#include "legacy/engine/model_predicates.hpp"

namespace morw::legacy {
namespace {

// Command codes by the layout of their answers.
constexpr NumberRule<size_t> recordLengths[] = {
    {{71, 72}, 13},   {{138}, 10}, {{162, 163, 165}, 11}, {{173, 174}, 16},
    {{213, 214}, 29}, {{231}, 4},  {{233, 238}, 20},      {{234}, 8},
};
constexpr CodeSet recordsWhenReadWhole{10, 11};
constexpr CodeSet unacknowledged{93, {148, 151}, 155};
constexpr CodeSet statusAlways{17, 49, 77, 92, 94, 154, 229, 249, 252};
constexpr CodeSet statusBeforeData{2, 4, 7, 158, 166, 169, 190};
constexpr CodeSet acknowledgedLate{158, 166, 169};
constexpr uint8_t checksummedCommand = 104;
constexpr uint8_t statusAloneCommand = 114;
constexpr uint8_t acknowledgedByEarlyModels = 160;
constexpr uint8_t recordSetCommand = 161;
constexpr uint8_t selectedLengthCommand = 229;

constexpr ModelSet earlyModels{{0, 115}};

/// Device statuses whose result code is the status plus `statusCodeOffset`.
constexpr CodeSet passedStatuses{{2, 5}, {7, 18}, 20, 22, {100, 109}, 111, 112, 115, 117, {120, 132}, 134, 140};
constexpr uint8_t statusCodeOffset = 100;
constexpr uint8_t checksumStatus = 19;

// What a device sends in place of an acknowledgement.
constexpr CodeSet refusalsAtAnyTime{1, 22};
constexpr uint8_t unreadDataRefusal = 101;
constexpr uint8_t parameterRefusal = 108;
constexpr uint8_t noComputerServiceRefusal = 200;

std::optional<size_t> recordSetLength(uint8_t selector) {
    constexpr uint8_t selectorVariantBit = 0x80;
    switch (selector & ~selectorVariantBit) {
        case 0:
            return 17;
        case 1:
            return 21;
        case 2:
            return IsExtendedTypeGroup() ? 33 : 30;
        case 3:
            return 38;
        case 4:
            return 43;
        case 16:
        case 17:
            return 12;
        default:
            return std::nullopt;
    }
}

std::optional<size_t> recordLengthOf(const EscExchange& exchange, uint8_t selector) {
    constexpr size_t wholeAnswer = 110;
    constexpr size_t wholeAnswerRecord = 27;
    if (exchange.code == recordSetCommand) {
        return recordSetLength(selector);
    }
    if (recordsWhenReadWhole.contains(exchange.code) && exchange.firstAnswer == wholeAnswer && exchange.request == 0 &&
        exchange.secondAnswer == 0) {
        return wholeAnswerRecord;
    }
    return lookUp(recordLengths, exchange.code).value_or(0);
}

bool isAcknowledgedByEarlyModel(const EscExchange& exchange) {
    return exchange.code == acknowledgedByEarlyModels && earlyModels.contains(LegacyDeviceType);
}

bool hasStatusFirst(const EscExchange& exchange) {
    return statusAlways.contains(exchange.code) || isAcknowledgedByEarlyModel(exchange) ||
           (statusBeforeData.contains(exchange.code) && exchange.secondAnswer > 1);
}

SecondAnswerLead leadOf(const EscExchange& exchange) {
    if (exchange.code == selectedLengthCommand) {
        return SecondAnswerLead::LengthSelector;
    }
    if (exchange.code == statusAloneCommand) {
        return SecondAnswerLead::StatusAlone;
    }
    if (isAcknowledgedByEarlyModel(exchange)) {
        return SecondAnswerLead::AckOrNak;
    }
    if (acknowledgedLate.contains(exchange.code) && exchange.firstAnswer == 0) {
        return SecondAnswerLead::AckOrRefusal;
    }
    return hasStatusFirst(exchange) ? SecondAnswerLead::Status : SecondAnswerLead::Outcome;
}

uint8_t codeOfStatus(uint8_t status) {
    return static_cast<uint8_t>(status + statusCodeOffset);
}

uint8_t ackOrNakCode(uint8_t byte) {
    if (byte == ACK) {
        return MORWICK_OK;
    }
    return byte == NAK ? MORWICK_E_NAK : MORWICK_E_BAD_ANSWER;
}

uint8_t ackOrRefusalCode(uint8_t byte) {
    return refusalsAtAnyTime.contains(byte) ? codeOfStatus(byte) : ackOrNakCode(byte);
}

uint8_t outcomeCode(uint8_t status) {
    if (status == 0 || status == ACK) {
        return MORWICK_OK;
    }
    if (status == checksumStatus) {
        return code::checksumMismatch;
    }
    return passedStatuses.contains(status) ? codeOfStatus(status) : uint8_t{MORWICK_E_BAD_ANSWER};
}

}  // namespace

std::optional<AnswerLayout> classifyEscCommand(const EscExchange& exchange, uint8_t selector) {
    constexpr uint8_t checksummedLength = 214;
    const std::optional<size_t> recordLength = recordLengthOf(exchange, selector);
    if (!recordLength) {
        return std::nullopt;
    }
    return AnswerLayout{
        .recordLength = *recordLength,
        .unacknowledged = unacknowledged.contains(exchange.code),
        .lead = leadOf(exchange),
        .statusFirst = hasStatusFirst(exchange),
        .checksummedBytes = exchange.code == checksummedCommand ? checksummedLength : uint8_t{0},
    };
}

uint8_t acknowledgementCode(uint8_t byte) {
    switch (byte) {
        case unreadDataRefusal:
            return codeOfStatus(byte);
        case parameterRefusal:
            return MORWICK_E_NAK;
        case noComputerServiceRefusal:
            return code::computerServiceOff;
        default:
            return ackOrRefusalCode(byte);
    }
}

uint8_t secondAnswerCode(SecondAnswerLead lead, uint8_t byte) {
    switch (lead) {
        case SecondAnswerLead::Outcome:
            return outcomeCode(byte);
        case SecondAnswerLead::LengthSelector:
            return selectedAnswerLength(byte) == 0 ? MORWICK_E_BAD_ANSWER : MORWICK_OK;
        case SecondAnswerLead::AckOrNak:
            return ackOrNakCode(byte);
        case SecondAnswerLead::AckOrRefusal:
            return ackOrRefusalCode(byte);
        default:
            return MORWICK_OK;
    }
}

size_t selectedAnswerLength(uint8_t selector) {
    static constexpr NumberRule<size_t> lengths[] = {{{250}, 43}, {{251}, 18}, {{252}, 9}, {{253, 254}, 1}};
    return lookUp(lengths, selector).value_or(0);
}

uint8_t XorChecksum(std::span<const uint8_t> data, uint8_t initial, uint8_t start, uint8_t count) {
    uint8_t sum = initial;
    for (uint8_t position = start; count > 0; --count, ++position) {
        if (position < data.size()) {
            sum ^= data[position];
        }
    }
    return sum;
}

uint8_t AnswerXor(uint8_t initial, uint8_t start, uint8_t count) {
    return XorChecksum(LegacyAnswerBuffer, initial, start, count);
}

void CheckAnswerChecksum(uint8_t initial, uint8_t start, uint8_t count) {
    if (AnswerXor(initial, start, count) != 0) {
        storeError(code::checksumMismatch);
    }
}

}  // namespace morw::legacy
