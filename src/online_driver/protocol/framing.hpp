// What requests and answers share: ESC P, parameters, a mnemonic, fields, an optional checksum, ESC backslash.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorel {

constexpr char escape = '\x1B';
constexpr char carriageReturn = '\r';
constexpr std::string_view frameStart = "\x1BP";
constexpr std::string_view frameEnd = "\x1B\\";

/// The checksum of the bytes that follow a frame's start.
constexpr uint8_t frameChecksum(std::string_view content) {
    uint8_t sum = 0xFF;
    for (const char byte : content) {
        sum ^= static_cast<uint8_t>(byte);
    }
    return sum;
}

}  // namespace quorel
