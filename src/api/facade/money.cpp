/*
 * Multiplies in 64 bits, where two 32-bit factors cannot overflow, then rounds and narrows the
 * result.
 */
#include "api/facade/money.hpp"

#include <algorithm>
#include <limits>

namespace morw::api {

ItemValue itemValue(int32_t quantity, int32_t decimals, int32_t price) {
    // With more places than this, even the largest product is less than half a grosz.
    if (decimals > std::numeric_limits<int64_t>::digits10) {
        return {0, false};
    }
    // At most 18 places get here, and 10^18 still fits, even doubled.
    int64_t scale = 1;
    for (int32_t place = 0; place < decimals; ++place) {
        scale *= 10;
    }
    const int64_t product = int64_t{quantity} * price;
    const int64_t whole = product / scale;
    const int64_t fraction = product % scale;
    // Quantity 1500 with 3 places at 333 gives 499500 / 1000: whole 499, fraction 500, rounded
    // 500.
    const int64_t rounded = whole + (2 * fraction >= scale ? 1 : 0);
    return {.rounded = static_cast<int32_t>(std::clamp<int64_t>(rounded, INT32_MIN, INT32_MAX)),
            .tooLarge = whole + (fraction > 0 ? 1 : 0) > highestAmount};
}

int32_t percentOfAmount(int32_t amount, int32_t percent) {
    constexpr int64_t wholeAmount = 10'000;
    // 23% of 150: (150 * 2300 + 5000) / 10000 = 35, from 34.5.
    return static_cast<int32_t>((int64_t{amount} * percent + wholeAmount / 2) / wholeAmount);
}

int32_t afterPercentDiscount(int32_t total, int32_t percent) {
    const int64_t hundredths = int64_t{total} * (100 - percent);
    // 1% off 50 leaves 4950 hundredths: remainder 50 is not above 50, so 49.
    return static_cast<int32_t>(hundredths / 100 + (hundredths % 100 > 50 ? 1 : 0));
}

}  // namespace morw::api
