// The arithmetic of a sale, exact and in grosze. The device does the same sums and refuses a receipt that differs.
#pragma once

#include <cstdint>

namespace morw::api {

/// The highest price, and the highest value of an item.
inline constexpr int32_t highestAmount = 999'999'999;

/// Running totals are 32 bits wide and wrap; `change` is negative for what is taken off.
constexpr int32_t wrappingSum(int32_t total, int64_t change) {
    return static_cast<int32_t>(total + change);
}

struct ItemValue {
    /// Half a grosz goes up. Beyond 32 bits it is the nearest number that fits.
    int32_t rounded;
    /// Above `highestAmount` before rounding.
    bool tooLarge;
};

/// Quantity times price, for a quantity with `decimals` places; fewer than none count as none.
ItemValue itemValue(int32_t quantity, int32_t decimals, int32_t price);

/// `percent` is in hundredths of a per cent. Half a grosz goes up.
int32_t percentOfAmount(int32_t amount, int32_t percent);

/// What remains of a rate's total after a discount of whole per cent. Here the device rounds half a grosz down.
int32_t afterPercentDiscount(int32_t total, int32_t percent);

}  // namespace morw::api
