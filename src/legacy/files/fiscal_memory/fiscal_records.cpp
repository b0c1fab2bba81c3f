#include "legacy/files/fiscal_memory/fiscal_records.hpp"

#include <algorithm>
#include <functional>
#include <numeric>

#include "legacy/engine/esc_executor.hpp"
#include "legacy/engine/identification.hpp"
#include "legacy/engine/model_predicates.hpp"
#include "legacy/files/numbers/number_forms.hpp"
#include "runtime/bytes.hpp"
#include "runtime/crc16.hpp"

namespace morw::legacy {
namespace {

constexpr uint8_t readRecordCommand = 154;
constexpr uint32_t highestRecordNumber = 0xFFFF;
constexpr size_t shortestAnswer = 4;  // status, kind byte and CRC
constexpr int readsOfADamagedRecord = 10;

// Memory that was never written reads as all bits set. Bit 0, or bit 6, may be clear in a record that holds nothing.
constexpr uint8_t unwrittenStatus = 0xFF;
constexpr uint8_t statusBit0 = 0x01;
constexpr uint8_t statusBit6 = 0x40;

struct Check {
    uint16_t computed = 0;
    uint16_t stored = 0;

    bool operator==(const Check&) const = default;
};

bool fail(uint8_t code) {
    storeError(code);
    return false;
}

/// The status byte and then the record, once `fetch` has succeeded.
std::span<uint8_t> answer() {
    return std::span(LegacyAnswerBuffer).subspan(1, LegacyDeviceData.recordLastByte.value);
}

bool fetch(uint32_t number) {
    LegacyRequestBuffer[1] = NthByteOf(1, number);
    LegacyRequestBuffer[2] = NthByteOf(2, number);
    ExecuteLegacyCommand(readRecordCommand, 1, 2, answer().size());
    if (errorPending()) {
        return false;
    }
    const uint8_t status = LegacyAnswerBuffer[answerStatusPosition];
    std::shift_right(answer().begin(), answer().end(), 1);
    answer().front() = status;
    return true;
}

/// Newer models send a kind byte, the data and a CRC; older ones the data and their XOR, and the status is the kind.
Check unpack(std::span<const uint8_t> bytes, FiscalRecord& record) {
    record.status = bytes[0];
    if (IsModelSet20()) {
        const auto covered = bytes.subspan(1, bytes.size() - 3);
        record.kindByte = covered[0];
        std::ranges::copy(covered.subspan(1), record.data.begin());
        return {alg::crc16(asText(covered)), static_cast<uint16_t>(fromLittleEndian(bytes.last(2)))};
    }
    const auto data = bytes.subspan(1, bytes.size() - 2);
    record.kindByte = record.status;
    std::ranges::copy(data, record.data.begin());
    return {std::accumulate(data.begin(), data.end(), uint8_t{0}, std::bit_xor<uint8_t>()), bytes.back()};
}

/// Nothing is known of the layout beyond the last record, so the line is checked by reading twice.
bool readBeyondLastRecord(uint32_t number) {
    if (!fetch(number)) {
        return false;
    }
    const uint16_t first = alg::crc16(asText(answer()));
    return fetch(number) && (alg::crc16(asText(answer())) == first || fail(code::checksumMismatch));
}

bool readIntoTable(uint32_t number) {
    if (!fetch(number)) {
        return false;
    }
    FiscalRecord record;
    const Check first = unpack(answer(), record);
    const bool unwritten = (record.status | statusBit0) == unwrittenStatus;
    record.verified = !unwritten && first.computed == first.stored;

    // A fault of the line differs from read to read; a fault of the memory does not.
    for (int reads = 1; !unwritten && !record.verified && reads < readsOfADamagedRecord; ++reads) {
        if (!fetch(number)) {
            return false;
        }
        if (unpack(answer(), record) != first) {
            return fail(code::checksumMismatch);
        }
    }
    FiscalRecordTable[number] = record;
    return true;
}

}  // namespace

bool ReadFiscalRecord(uint32_t number) {
    if (!IsModelSet01()) {
        return fail(code::commandUnavailable);
    }
    if (number > highestRecordNumber) {
        return fail(code::parameterOutOfRange);
    }
    if (!ReadLastRecordNumber()) {
        return false;
    }
    const bool beyondLast = number > LegacyDeviceData.lastRecordNumber.value;
    if (!beyondLast && FiscalRecordTable.contains(number)) {
        return true;
    }
    if (!ReadRecordSize()) {
        return false;
    }
    if (answer().size() < shortestAnswer) {
        return fail(MORWICK_E_BAD_ANSWER);
    }
    return beyondLast ? readBeyondLastRecord(number) : readIntoTable(number);
}

bool ClearRecordEntry(uint32_t number) {
    if (!ReadRecordSize()) {
        return false;
    }
    FiscalRecordTable.erase(number);
    return true;
}

const FiscalRecord& cachedRecord(uint32_t number) {
    static constexpr FiscalRecord blank;
    const auto found = FiscalRecordTable.find(number);
    return found != FiscalRecordTable.end() ? found->second : blank;
}

bool IsRecordVerified(uint32_t number) {
    return cachedRecord(number).verified;
}

bool IsRecordErased(uint32_t number) {
    return (cachedRecord(number).status | statusBit6) == unwrittenStatus;
}

bool IsRecordPresent(uint32_t number) {
    return FiscalRecordTable.contains(number) &&
           (cachedRecord(number).status | statusBit0 | statusBit6) != unwrittenStatus;
}

bool IsRamResetRecord(uint32_t number) {
    return cachedRecord(number).kind() == RecordKind::RamReset;
}

bool IsLabelRecord(uint32_t number) {
    return cachedRecord(number).kind() == RecordKind::Label;
}

bool IsRecordReclassified(uint32_t number) {
    // Of the kinds that these models write, only the daily report has this bit clear.
    constexpr uint8_t notADailyReport = 0x02;
    const FiscalRecord& record = cachedRecord(number);
    return hasAlternateRecordLayout() && FiscalRecordTable.contains(number) &&
           record.kind() != RecordKind::DailyReport && (record.kindByte & notADailyReport) == 0;
}

bool hasAlternateRecordLayout() {
    return IsModelSet03() || IsModelSet04() || IsModelSet25();
}

}  // namespace morw::legacy
