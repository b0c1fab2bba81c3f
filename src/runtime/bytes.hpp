// The same bytes seen as a text or as unsigned values, without a copy.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace morw {

inline std::string_view asText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline std::span<const uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace morw
