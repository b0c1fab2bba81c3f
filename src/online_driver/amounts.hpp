// Arithmetic on amounts. They come from the host and the printer unchecked, so an overflow wraps and is never
// undefined.
#pragma once

#include <cstdint>
#include <functional>

namespace quorel {

constexpr int64_t addAmounts(int64_t left, int64_t right) {
    return static_cast<int64_t>(static_cast<uint64_t>(left) + static_cast<uint64_t>(right));
}

constexpr int64_t subtractAmounts(int64_t left, int64_t right) {
    return static_cast<int64_t>(static_cast<uint64_t>(left) - static_cast<uint64_t>(right));
}

/// The sum of some amounts, or of the member `amountOf` of some records.
template <typename AmountOf = std::identity>
constexpr int64_t sumAmounts(const auto& entries, AmountOf amountOf = {}) {
    int64_t sum = 0;
    for (const auto& entry : entries) {
        sum = addAmounts(sum, std::invoke(amountOf, entry));
    }
    return sum;
}

/// `rate` hundredths of a percent of `amount`. Half a hundredth is rounded up; a negative product is truncated.
constexpr int64_t amountTimesRate(int64_t amount, int64_t rate) {
    constexpr int64_t hundredPercent = 10000;
    const auto product = static_cast<int64_t>(static_cast<uint64_t>(amount) * static_cast<uint64_t>(rate));
    return product / hundredPercent + (product % hundredPercent >= hundredPercent / 2 ? 1 : 0);
}

}  // namespace quorel
