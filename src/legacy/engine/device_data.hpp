// What the legacy layer has learnt about the connected device.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "legacy/engine/number_text.hpp"

namespace morw::legacy {

/// One item of the record. Once known it stays known, whichever device is connected next.
template <typename Value, int32_t MinimumDigits = 1>
struct Known {
    bool known = false;
    Value value{};
    /// The value as it was filled in; a number in decimal.
    std::string text;

    void fill(Value newValue) {
        known = true;
        value = std::move(newValue);
        if constexpr (std::is_same_v<Value, std::string>) {
            text = value;
        } else if constexpr (std::is_same_v<Value, char>) {
            text.assign(value == 0 ? 0 : 1, value);
        } else {
            text = UnsignedToDecimalText(static_cast<int32_t>(value), MinimumDigits);
        }
    }
};

struct DeviceData {
    Known<bool> parameterFlag48;
    /// The device's group is "FP" or "FPA".
    Known<bool> groupIsFP;
    Known<bool> groupIsFPA;
    /// Bit 17 of status group 4.
    Known<bool> statusFlag17;
    /// The model number that the device reports.
    Known<uint32_t> deviceType;
    Known<uint8_t, 2> firmwareVersion;
    Known<char> firmwareVariant;
    /// Characters in a printed line.
    Known<uint8_t> lineWidth;
    Known<uint8_t> parameter52;
    // The shape of the fiscal memory.
    Known<uint8_t> recordLastByte;
    Known<uint32_t> lastRecordNumber;
    Known<uint32_t> recordSize;
    Known<uint32_t> counterValue;
    Known<std::string> uniqueNumber;
    Known<std::string> modelName;
    Known<std::string> firmwareVersionName;
    Known<std::string> deviceFieldF;
};

inline DeviceData LegacyDeviceData;
inline uint32_t& LegacyDeviceType = LegacyDeviceData.deviceType.value;

/// Set when the link is closed and at the host's request. The record is not refreshed because of it.
inline bool RefreshIdentificationRequested = true;

/// The ESC command that `SelectReportCounterCommand` chose.
inline uint8_t LegacyCounterCommand = 0;

inline void resetDeviceData() {
    LegacyDeviceData = {};
    RefreshIdentificationRequested = true;
    LegacyCounterCommand = 0;
}

}  // namespace morw::legacy
