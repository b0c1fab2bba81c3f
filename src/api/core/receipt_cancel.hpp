// Cancelling the open receipt, for the host and for a new connection.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

/// Cancels the receipt and waits for the printer.
void receiptCancelSTX(Morwick& facade);

/// Byte path: fails, with the receipt marked as closed, when the printer's status says that the device has cancelled
/// it.
void requireNotCancelled();

/// Byte path: whether the device holds an open receipt. A question that fails counts as yes.
bool deviceHoldsReceiptEsc();

/// Byte path: sends the cancel that the model takes. True when the receipt is cancelled and marked as closed; false,
/// with the marks as they were, when the device shows that it had none open. A refused cancel of a receipt that the
/// device no longer holds fails all the same, but the receipt is marked as closed.
bool receiptCancelEsc();

/// Cancels a receipt that the device still has open, and gives the result code.
int32_t receiptCancelOnInit(Morwick& facade);

}  // namespace morw::api
