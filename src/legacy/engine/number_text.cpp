#include "legacy/engine/number_text.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "runtime/bytes.hpp"

namespace morw::legacy {
namespace {

void padWithZeros(std::string& digits, size_t length) {
    if (digits.size() < length) {
        digits.insert(0, length - digits.size(), '0');
    }
}

NumberStatus accumulateDigits(std::string_view text, uint64_t& value) {
    for (const char c : text) {
        if (c == ' ') {
            continue;
        }
        if (c < '0' || c > '9') {
            return NumberStatus::BadCharacter;
        }
        const auto digit = static_cast<uint64_t>(c - '0');
        if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
            return NumberStatus::TooLarge;
        }
        value = value * 10 + digit;
    }
    return NumberStatus::Parsed;
}

}  // namespace

std::optional<uint64_t> readNumberText(std::string_view text) {
    uint64_t value = 0;
    return accumulateDigits(text, value) == NumberStatus::Parsed ? std::optional(value) : std::nullopt;
}

uint64_t ParseNumberText(std::string_view text) {
    ParsedNumberValue = 0;
    NumberParseStatus = accumulateDigits(text, ParsedNumberValue);
    return NumberParseStatus == NumberStatus::Parsed ? ParsedNumberValue : 0;
}

std::string IntToDecimalText(int32_t value, int32_t minimumDigits, char kind) {
    constexpr int32_t decimalPlaces = 10;
    if (value == 0 && minimumDigits < 0) {
        return {};
    }
    const bool negative = kind == 'i' && value < 0;
    const auto bits = static_cast<uint32_t>(value);
    std::string text = std::to_string(negative ? 0 - bits : bits);
    padWithZeros(text, static_cast<size_t>(std::clamp(minimumDigits, 0, decimalPlaces)));
    return negative ? '-' + text : text;
}

std::string hexText(uint32_t value, size_t digits) {
    std::string text(digits, '0');
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, value /= 16) {
        *digit = "0123456789ABCDEF"[value % 16];
    }
    return text;
}

uint32_t BcdWordToNumber(uint32_t word) {
    return (word >> 8) * 2560 + (word >> 4 & 0xF) * 10 + (word & 0xF);
}

bool MakeBinaryAmountPositive(std::span<uint8_t> bytes) {
    constexpr uint8_t signBit = 0x80;
    if (bytes.empty() || (bytes.back() & signBit) == 0) {
        return false;
    }
    bool borrow = true;
    for (uint8_t& byte : bytes) {
        const auto lessBorrow = static_cast<uint8_t>(byte - (borrow ? 1 : 0));
        borrow = borrow && byte == 0;
        byte = static_cast<uint8_t>(~lessBorrow);
    }
    return true;
}

std::string BinaryAmountToText(std::span<const uint8_t> bytes, size_t first, size_t last, uint8_t decimals,
                               bool isSigned) {
    std::array<uint8_t, 9> work{};
    size_t length = 0;
    for (size_t position = first; position <= last && position < bytes.size() && length < work.size(); ++position) {
        work[length++] = bytes[position];
    }
    const bool negative = isSigned && MakeBinaryAmountPositive(std::span(work).first(length));
    const uint64_t magnitude = fromLittleEndian(std::span(work).first(sizeof(uint64_t)));

    std::string text = Value64ToText(magnitude);
    if (decimals > 0) {
        padWithZeros(text, decimals + size_t{1});
        text.insert(text.size() - decimals, 1, '.');
    }
    return negative && magnitude != 0 ? '-' + text : text;
}

void resetNumberText() {
    NumberParseStatus = NumberStatus::Parsed;
    ParsedNumberValue = 0;
}

}  // namespace morw::legacy
