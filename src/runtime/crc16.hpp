// CRC-16/ARC, the checksum of STX frames, multiplexer packets and fiscal-memory records.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace morw::alg {

inline constexpr auto crc16Table = [] {
    constexpr uint16_t reflectedPolynomial = 0xA001;
    std::array<uint16_t, 256> table{};
    for (uint16_t byte = 0; byte < table.size(); ++byte) {
        uint16_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1) != 0 ? (crc >> 1) ^ reflectedPolynomial : crc >> 1;
        }
        table[byte] = crc;
    }
    return table;
}();

/// The checksum of `bytes`, continued from `crc`.
constexpr uint16_t crc16(std::string_view bytes, uint16_t crc = 0) {
    for (const char byte : bytes) {
        crc = (crc >> 8) ^ crc16Table[static_cast<uint8_t>(crc ^ byte)];
    }
    return crc;
}

static_assert(crc16("123456789") == 0xBB3D);

}  // namespace morw::alg
