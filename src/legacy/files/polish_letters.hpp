// Converts the eighteen Polish letters between the code pages of hosts and devices.
#pragma once

#include <cstdint>
#include <string>

namespace morw::legacy {

/// The numbers by which code pages are known to devices, hosts and the conversions.
namespace codePage {
inline constexpr int32_t cp852 = 0;
/// The host's side.
inline constexpr int32_t cp1250 = 1;
inline constexpr int32_t mazovia = 2;
/// Letters without diacritics. Converting from it makes every a, c, e, l, n, o, s and z Polish.
inline constexpr int32_t plain = 3;
}  // namespace codePage

enum class LetterCase : int32_t { Unchanged = 0, Lower = 1, Upper = 2, FirstLower = 3, FirstUpper = 4 };

/// Converts in place; bytes that are none of the letters in `from` stay, whatever they mean in `to`, but that `variant`
/// sets the case of ASCII letters too.
/// False, and no change, for an unknown code page.
bool ConvertPolishText(std::string& text, int32_t from, int32_t to, LetterCase variant = LetterCase::Unchanged);

/// The same for one character; false also for a null pointer.
bool ConvertPolishCharInPlace(uint8_t* character, int32_t from, int32_t to, LetterCase variant = LetterCase::Unchanged);

}  // namespace morw::legacy
