// The open receipt on the byte path: its items, the driver's running totals, and the device's word on both.
#pragma once

#include <array>
#include <cstdint>

#include "api/commands/receipt_lines.hpp"
#include "api/facade/document_state.hpp"

namespace morw::api {

/// Sends the item whatever the driver's own checks find, since the device is the judge; but an item that needs the
/// item-mode sequence is refused first when it is a void or holds an ESC. What the checks found is the result only when
/// the device then cancels the receipt, or is not asked. An `amount` of 0 is replaced by the item's value.
void receiptItemEsc(Morwick& facade, const SaleLine& line, int32_t& amount);

/// Changes the running total of the last item's rate.
void addToLastItemRate(int64_t change);

/// Fails, with the receipt marked as closed, when the device names a reason for having cancelled it.
void requireNoCancellationReason();

struct RateTotals {
    /// By the device's rate index, less one.
    std::array<int32_t, rateCount> totals{};
    /// None was beyond 31 bits in the wide form of the answer.
    bool fit = true;
};

/// The device's own totals of the open receipt.
RateTotals readRateTotalsEsc();

}  // namespace morw::api
