// The forms in which files and configuration lines write numbers.
// The exported validators (morwick/legacy.hpp) are these readers with the host's calling form.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace morw::legacy {

/// Each form holds a number of at most this many bytes, and may have blanks around it.
inline constexpr size_t numberFormBytes = 6;

std::optional<uint64_t> readDecimalForm(std::string_view text);
/// $1A, H1A, X1A, 1AH or 0x1A. A blank beside the digits passes for a marker too.
std::optional<uint64_t> readHexadecimalForm(std::string_view text);
/// 'AB': the codes of the characters, the first in the lowest byte.
std::optional<uint64_t> readQuotedForm(std::string_view text);
/// The first of the three forms that reads. The text ends at its first zero byte.
std::optional<uint64_t> readAnyForm(std::string_view text);

/// `readAnyForm`, when the number fits the type.
template <std::unsigned_integral Number>
std::optional<Number> readNumber(std::string_view text) {
    const std::optional<uint64_t> number = readAnyForm(text);
    if (!number || *number > std::numeric_limits<Number>::max()) {
        return std::nullopt;
    }
    return static_cast<Number>(*number);
}

/// The number 0 or 1, or one of the letters N, Y and T in either case.
std::optional<bool> readSwitch(std::string_view text);

/// Whether the texts are identical, or are the same digits but for blanks around them and leading zeros.
bool SameNumberText(std::string_view a, std::string_view b);

constexpr bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Byte `n` of the value, 1 being the least significant; 0 when there is no such byte.
constexpr uint8_t NthByteOf(uint32_t n, uint32_t value) {
    return n >= 1 && n <= sizeof value ? static_cast<uint8_t>(value >> (8 * (n - 1))) : 0;
}

/// The low byte of `a` modulo the low byte of `b`; 0 when that is 0.
constexpr uint8_t ByteRemainder(uint32_t a, uint32_t b) {
    const auto divisor = static_cast<uint8_t>(b);
    return divisor != 0 ? static_cast<uint8_t>(a) % divisor : 0;
}

}  // namespace morw::legacy
