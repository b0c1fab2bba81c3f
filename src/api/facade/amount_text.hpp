// Amounts and quantities as text frames carry them, with a decimal comma.
#pragma once

#include <cstdint>
#include <string>

namespace morw::api {

/// The value with a comma before its last `decimals` digits and at least one digit before the comma: 5 with 3 decimals
/// is "0,005". With 0 decimals it is the plain number. Fails as out of range unless `decimals` is 0 to 255.
std::string formatAmountWithDecimals(int32_t value, int32_t decimals);

inline std::string formatAmountText(int32_t grosze) {
    return formatAmountWithDecimals(grosze, 2);
}

}  // namespace morw::api
