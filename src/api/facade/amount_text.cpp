#include "api/facade/amount_text.hpp"

#include <cstdlib>

#include "api/facade/failure.hpp"

namespace morw::api {

std::string formatAmountWithDecimals(int32_t value, int32_t decimals) {
    require(decimals >= 0 && decimals <= UINT8_MAX, MORWICK_E_OUT_OF_RANGE);
    std::string text = std::to_string(std::abs(int64_t{value}));
    if (const auto places = static_cast<size_t>(decimals); places > 0) {
        if (text.size() <= places) {
            text.insert(0, places + 1 - text.size(), '0');
        }
        text.insert(text.size() - places, 1, ',');
    }
    return value < 0 ? '-' + text : text;
}

}  // namespace morw::api
