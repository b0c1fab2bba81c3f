// The device's state on either protocol: its status bytes, its open transaction, and the wait for its printer.
#pragma once

#include <cstdint>

#include "api/commands/device_status.hpp"
#include "api/facade/facade.hpp"

namespace morw::api {

int32_t ReadStatus(Morwick& facade, int32_t* fiscal, int32_t* device, int32_t* printer, int32_t* service);
/// The same as a step.
StatusBytes readStatusBytes(Morwick& facade);

int32_t isPrinterPharmacy(Morwick& facade, int32_t* pharmacy);

struct ReceiptState {
    /// The device has cancelled the last receipt.
    bool cancelled;
    bool transactionOpen;
};

ReceiptState readReceiptState(Morwick& facade);

/// Byte path: fails when the printer has no paper.
void requirePaperEsc();

/// The arguments of `PrintControl`.
inline constexpr int32_t waitForPrinter = 0;
inline constexpr int32_t checkPrinter = 1;

int32_t PrintControl(Morwick& facade, int32_t check);
void PrintControlSTX(Morwick& facade, int32_t check);

}  // namespace morw::api
