// The state of an STX device: its six status groups and the checks built on them.
#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "api/facade/facade.hpp"

namespace morw::api {

/// The groups whose bits the driver judges, and those bits.
namespace statusGroup {
inline constexpr int32_t printer = 2;
inline constexpr uint32_t busy = 0x001 | 0x200;
inline constexpr uint32_t noPaper = 0x002;
inline constexpr uint32_t printerFailure = 0x004;
inline constexpr uint32_t printStopped = 0x008;
inline constexpr uint32_t headRaised = 0x010;

inline constexpr int32_t device = 3;
inline constexpr uint32_t cmosErased = 0x01;
inline constexpr uint32_t serviceJumper = 0x08;
inline constexpr uint32_t noCustomerDisplay = 0x20;
inline constexpr uint32_t dailyReportOverdue = 0x80000;

inline constexpr int32_t sale = 4;
inline constexpr uint32_t transactionOpen = 0x100 | 0x400;
inline constexpr uint32_t receiptCancelled = 0x800;
inline constexpr uint32_t pharmacyPrinter = 0x40000;
}  // namespace statusGroup

/// A wait for the printer gives up after this long. Reports over a long period print for many minutes.
inline constexpr std::chrono::minutes longestPrintout{30};

/// Status bits and the result code that they stand for.
struct StatusFault {
    uint32_t bits;
    int32_t code;
};

/// Fails with the code of the first fault that has a bit set in `status`.
void failOnFault(uint32_t status, std::initializer_list<StatusFault> faults);

/// Reads the eight hexadecimal digits at the start of `text`. The result code is stored and returned; after a failure
/// `*out` holds the digits before the bad one.
int32_t parseHexStatusValue(Morwick& facade, std::string_view text, uint32_t* out);

/// Group 1 to 6. Every failure of the exchange is recorded.
uint32_t readStatusGroupSTX(Morwick& facade, int32_t group);
/// The same into the caller's word, which after a bad digit holds the digits before it.
void readStatusGroupSTX(Morwick& facade, int32_t group, uint32_t& status);

/// Fails when the head is raised or the paper is out. Does nothing on the byte path.
void checkHeadAndPaperSTX(Morwick& facade);

/// Waits while the printer is busy, then fails with the fault that the device reports, if any.
void waitUntilPrinterReadySTX(Morwick& facade);

bool isPrinterPharmacy(Morwick& facade);

/// The four status bytes of the byte protocol; esc_commands.hpp names their bits.
struct StatusBytes {
    uint8_t fiscal = 0;
    uint8_t device = 0;
    uint8_t printer = 0;
    uint8_t service = 0;
};

/// Composes them from the status groups and the firmware version.
StatusBytes readESCStatusBytesFromSTXProtocol(Morwick& facade);

/// Sets both time-outs of a serial line; the first form returns to the device's usual one.
void restoreSerialTimeouts();
void setSerialTimeouts(std::chrono::milliseconds timeout);

}  // namespace morw::api
