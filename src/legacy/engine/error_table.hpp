// The Polish texts (UTF-8) of the legacy layer's codes and of the device's extended error numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace morw::legacy {

struct LegacyErrorEntry {
    int32_t code = 0;
    /// Empty for a code that the layer does not use. A "%s" stands for a detail that the reader supplies.
    std::string_view text;
};

/// Codes 0 to 255 at their own positions, then the extended numbers of cashier messages and of promotions.
extern const std::array<LegacyErrorEntry, 282> LegacyErrorTable;

/// The text of the final code of a batch run.
inline std::string LegacyErrorMessage;

/// The text of `code`; empty when the table has none.
std::string_view GetLegacyErrorText(int32_t code);

}  // namespace morw::legacy
