// Closing a receipt or an invoice, with a last discount or surcharge and whatever has been collected for it.
#pragma once

#include <array>
#include <cstdint>

#include "api/facade/document_state.hpp"
#include "api/facade/facade.hpp"

namespace morw::api {

int32_t ReceiptEnd(Morwick& facade, int32_t percentDiscount);
int32_t ReceiptEndEx(Morwick& facade, int32_t value, int32_t type);

/// Where the host wants the totals of rates A to G.
using RateOutputs = std::array<int32_t*, rateCount>;

int32_t ReceiptEndEx2(Morwick& facade, int32_t value, int32_t type, const RateOutputs& totals);

/// Sends the collected lines and payments and closes with the device's own total. It does not fail once the device has
/// closed the receipt.
void receiptEndSTX(Morwick& facade);

}  // namespace morw::api
