// Reads the sales totals of a device that takes text frames, in grosze. Every failure is recorded.
#pragma once

#include <cstdint>

#include "api/commands/text_command.hpp"
#include "api/facade/facade.hpp"

namespace morw::api {

/// A total that the device does not keep in the form asked for fails as a bad answer.
enum class TotalKind {
    Gross = 0,
    Net = 1,
    Tax = 2,
    /// What the customer of a pharmacy pays; it exists for the whole open receipt only.
    ToPay = 3,
};

/// In place of a rate's number, 1 to 7.
inline constexpr int32_t allRates = 0;

/// Of the open receipt. Over all rates the device keeps no net sum, and `TotalKind::Net` gives the sum to pay.
int32_t readReceiptTotalSTX(Morwick& facade, int32_t index, TotalKind kind);

/// Of the set of totals that `selector` names to the device. A set that the device keeps over years grows past 31 bits.
uint32_t readTotalsSTX(Morwick& facade, TotalKind kind, int32_t selector, int32_t index);

/// The whole answer to the question for that set: the selector again in group 'C', the totals in group 'D'.
Answer askTotalsSTX(Morwick& facade, int32_t selector);

}  // namespace morw::api
