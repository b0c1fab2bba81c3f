// The numbered records of a byte-protocol device's fiscal memory, read one by one and kept for the life of the process.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>

namespace morw::legacy {

/// The low six bits of a record's kind byte.
enum class RecordKind : uint8_t {
    CardClosing = 22,
    Currency = 30,
    Label = 38,
    RamReset = 46,
    Signature = 50,
    CumulativeTotals = 52,
    TaxRates = 58,
    DailyReport = 60,
};

struct FiscalRecord {
    static constexpr uint32_t noLink = 0xFFFF;

    uint8_t status = 0;
    uint8_t kindByte = 0;
    std::array<uint8_t, 256> data{};
    /// Whether the record passed its check. One that did not is damaged, unless it is empty.
    bool verified = false;
    /// The numbers of the records that belong to a daily report. Reading a record leaves them unset.
    uint32_t labelLink = noLink;
    uint32_t signatureLink = noLink;
    uint32_t cumulativeLink = noLink;

    RecordKind kind() const { return static_cast<RecordKind>(kindByte & 0x3F); }
    std::span<const uint8_t> bytes(size_t first, size_t count) const { return std::span(data).subspan(first, count); }
};

/// The records that have been read, by number.
inline std::map<uint32_t, FiscalRecord> FiscalRecordTable;

/// Makes sure that the record is in the table; false, with a code in `LegacyErrorByte`, on failure.
/// A record beyond the device's last is read twice and compared, but not kept.
bool ReadFiscalRecord(uint32_t number);
bool ClearRecordEntry(uint32_t number);

/// The record in the table, or a blank one.
const FiscalRecord& cachedRecord(uint32_t number);

// Tests on the table; each is false for a record that is not in it.
bool IsRecordVerified(uint32_t number);
bool IsRecordErased(uint32_t number);
/// The record is not empty.
bool IsRecordPresent(uint32_t number);
bool IsRamResetRecord(uint32_t number);
bool IsLabelRecord(uint32_t number);
/// With the alternate layout, a record whose kind cannot be right is taken for a damaged daily report.
bool IsRecordReclassified(uint32_t number);

/// Whether the device is one of the models that lay their records out in the alternate way.
bool hasAlternateRecordLayout();

inline void resetFiscalRecords() {
    FiscalRecordTable.clear();
}

}  // namespace morw::legacy
