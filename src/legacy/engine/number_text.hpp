// Conversions between binary numbers and decimal text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace morw::legacy {

enum class NumberStatus : int32_t { Parsed = 0, BadCharacter = 1, TooLarge = 2 };

/// How the last `ParseNumberText` ended, and the value that it had read by then.
inline NumberStatus NumberParseStatus = NumberStatus::Parsed;
inline uint64_t ParsedNumberValue = 0;

/// Reads decimal digits; blanks are skipped wherever they stand. Nothing for any other character or for a number beyond
/// 64 bits.
std::optional<uint64_t> readNumberText(std::string_view text);

/// As `readNumberText`, telling in `NumberParseStatus` and `ParsedNumberValue` how far it came. Gives 0 unless
/// `NumberParseStatus` is `Parsed`.
uint64_t ParseNumberText(std::string_view text);

/// The value padded with zeros to `minimumDigits` (at most ten). Kind 'i' writes it signed, any other unsigned.
/// Zero with a negative minimum gives no text.
std::string IntToDecimalText(int32_t value, int32_t minimumDigits, char kind);

inline std::string SignedToDecimalText(int32_t value, int32_t minimumDigits) {
    return IntToDecimalText(value, minimumDigits, 'i');
}
inline std::string UnsignedToDecimalText(int32_t value, int32_t minimumDigits) {
    return IntToDecimalText(value, minimumDigits, 'u');
}
inline std::string Value64ToText(uint64_t value) {
    return std::to_string(value);
}

/// The low `digits` hexadecimal digits of `value`, in upper case.
std::string hexText(uint32_t value, size_t digits);

inline void ClearValue64(uint64_t& value) {
    value = 0;
}
inline void ClearSixByteValue(std::span<uint8_t, 6> value) {
    std::ranges::fill(value, 0);
}

/// The low byte as two BCD digits, plus 2560 for each unit above that byte.
uint32_t BcdWordToNumber(uint32_t word);

/// Replaces a negative little-endian number by its magnitude; false, and no change, when it is not negative.
bool MakeBinaryAmountPositive(std::span<uint8_t> bytes);

/// The little-endian number in `bytes[first]` to `bytes[last]` (nine bytes at most, of which eight give digits), with
/// a point before its last `decimals` digits and at least one digit before the point.
std::string BinaryAmountToText(std::span<const uint8_t> bytes, size_t first, size_t last, uint8_t decimals,
                               bool isSigned);

inline std::string FormatBinaryAmount(std::span<const uint8_t> bytes, size_t first, size_t last, uint8_t decimals) {
    return BinaryAmountToText(bytes, first, last, decimals, false);
}

void resetNumberText();

}  // namespace morw::legacy
