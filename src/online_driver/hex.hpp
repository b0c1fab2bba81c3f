// Bytes as hexadecimal text. The printer wants some in lowercase and some in uppercase.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorel {

enum class HexCase { Lower, Upper };

inline void appendHex(std::string& text, uint8_t byte, HexCase letters) {
    const std::string_view digits = letters == HexCase::Lower ? "0123456789abcdef" : "0123456789ABCDEF";
    text += digits[byte / 16];
    text += digits[byte % 16];
}

inline std::string toHex(std::string_view bytes, HexCase letters) {
    std::string text;
    text.reserve(2 * bytes.size());
    for (const char byte : bytes) {
        appendHex(text, static_cast<uint8_t>(byte), letters);
    }
    return text;
}

}  // namespace quorel
