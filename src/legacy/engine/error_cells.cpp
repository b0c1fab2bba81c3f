#include "legacy/engine/error_cells.hpp"

#include <array>
#include <limits>

#include "legacy/engine/number_set.hpp"

namespace morw::legacy {
namespace {

/// Error number i stands for the i-th smallest of these codes.
constexpr auto LegacyErrorIndexTable = [] {
    constexpr CodeSet numberedCodes{{0, 77},    {101, 105}, {107, 118}, 120,        122,
                                    {200, 212}, 215,        217,        {220, 232}, {234, 243}};
    std::array<uint8_t, 135> table{};
    uint8_t code = 0;
    for (uint8_t& entry : table) {
        while (!numberedCodes.contains(code)) {
            ++code;
        }
        entry = code++;
    }
    return table;
}();

}  // namespace

uint32_t LegacyErrorCode(uint32_t errorNumber) {
    if (errorNumber == MORWICK_E_SEND_TIMEOUT || errorNumber == MORWICK_E_RECEIVE_TIMEOUT) {
        if (LegacyLineFlags.overrun) {
            return MORWICK_E_SERIAL_OVERRUN;
        }
        if (LegacyLineFlags.parity) {
            return MORWICK_E_SERIAL_PARITY;
        }
        if (LegacyLineFlags.framing) {
            return MORWICK_E_SERIAL_FRAMING;
        }
    }
    return errorNumber < LegacyErrorIndexTable.size() ? LegacyErrorIndexTable[errorNumber]
                                                      : std::numeric_limits<uint32_t>::max();
}

void resetErrorCells() {
    LegacyErrorByte = MORWICK_OK;
    LegacyExtendedError = 0;
    LegacyErrorDetailText.clear();
    LegacyLineFlags = {};
}

}  // namespace morw::legacy
