// The cells through which every operation of the legacy layer reports, and the numbering of its codes.
#pragma once

#include <cstdint>
#include <string>

#include "morwick/result_codes.h"
#include "platform/serial_port.hpp"

namespace morw::legacy {

/// The codes that the interface does not name, or names for another meaning. `LegacyErrorTable` has their texts.
namespace code {
inline constexpr uint8_t reportNotOpened = 9;
inline constexpr uint8_t inputIncomplete = 10;
inline constexpr uint8_t inputBadFormat = 11;
inline constexpr uint8_t configIncomplete = 13;
inline constexpr uint8_t configNoAssociation = 14;
inline constexpr uint8_t badPortConfiguration = 16;
inline constexpr uint8_t outputNotWritten = 17;
inline constexpr uint8_t reportNotWritten = 18;
inline constexpr uint8_t commandUnavailable = 25;
inline constexpr uint8_t computerServiceOff = 26;
inline constexpr uint8_t noCarrier = 30;
inline constexpr uint8_t modemSendTimeout = 32;
inline constexpr uint8_t modemReceiveTimeout = 33;
inline constexpr uint8_t crcErrorFromModem = 34;
inline constexpr uint8_t crcErrorToModem = 35;
inline constexpr uint8_t modemCommandError = 36;
inline constexpr uint8_t modemMemoryProtection = 37;
inline constexpr uint8_t modemMemoryContent = 38;
inline constexpr uint8_t modemNotAuthorised = 39;
inline constexpr uint8_t modemSendTimeoutUnset = 40;
inline constexpr uint8_t modemReceiveTimeoutUnset = 41;
inline constexpr uint8_t modemParityError = 42;
inline constexpr uint8_t modemErrorOutOfRange = 43;
inline constexpr uint8_t modemAnswerTooShort = 45;
inline constexpr uint8_t checksumMismatch = 46;
inline constexpr uint8_t channelNotSwitched = 52;
inline constexpr uint8_t answerContinues = 53;
inline constexpr uint8_t unknownServerCommand = 54;
inline constexpr uint8_t endedByServer = 56;
inline constexpr uint8_t portNotOpened = 62;
inline constexpr uint8_t recordsNotEnded = 66;
inline constexpr uint8_t memoryErased = 101;
inline constexpr uint8_t parameterOutOfRange = 208;
inline constexpr uint8_t nameExists = 222;
inline constexpr uint8_t extendedError = 234;
inline constexpr uint8_t frameRefused = 235;
inline constexpr uint8_t stxDataError = 236;
inline constexpr uint8_t temporaryFileError = 237;
inline constexpr uint8_t receiptCancelled = 241;
inline constexpr uint8_t statusFileError = 242;
}  // namespace code

/// The outcome of the last operation, 0 for success. The facade keeps its result code in the same cell.
inline uint8_t LegacyErrorByte = 0;

/// The device's own error number, beside the codes that say only "the device refused".
inline uint32_t LegacyExtendedError = 0;

/// Why the last answer frame was rejected, or the details that the device sent with its last error.
inline std::string LegacyErrorDetailText;

/// The line errors of the last serial transfer.
inline platform::LineErrors LegacyLineFlags;

/// Turns one of the layer's error numbers into a result code; up to 77 the two are equal. For the send and receive
/// time-outs a line error takes precedence. Numbers above 134 give all bits set.
uint32_t LegacyErrorCode(uint32_t errorNumber);

/// Stores the low byte of `code` in `LegacyErrorByte` and returns it.
inline uint8_t storeError(uint32_t code) {
    return LegacyErrorByte = static_cast<uint8_t>(code);
}

/// As `storeError`, but a code that is already there is kept.
inline void storeFirstError(uint32_t code) {
    if (LegacyErrorByte == MORWICK_OK) {
        storeError(code);
    }
}

inline bool errorPending() {
    return LegacyErrorByte != MORWICK_OK;
}

void resetErrorCells();

}  // namespace morw::legacy
