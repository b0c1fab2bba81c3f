// The same bytes seen as a text or as unsigned values, and numbers that are stored as bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace morw {

inline std::string_view asText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline std::span<const uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

/// The number in at most eight bytes, the least significant first.
constexpr uint64_t fromLittleEndian(std::span<const uint8_t> bytes) {
    uint64_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        number = number << 8 | *byte;
    }
    return number;
}

/// The low `width` bytes of the number, the least significant first.
inline std::string toLittleEndian(uint64_t number, size_t width) {
    std::string bytes;
    for (; bytes.size() < width; number >>= 8) {
        bytes += static_cast<char>(number);
    }
    return bytes;
}

}  // namespace morw
