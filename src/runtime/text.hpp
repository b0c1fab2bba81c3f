// Splitting, trimming and formatting of byte texts, and the guard against frame control characters.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace morw::alg {

/// What the C library skips around a number.
inline constexpr std::string_view whiteSpace = " \t\n\v\f\r";

/// The pieces between delimiters. A delimiter at the very end adds no empty piece, and an empty text has no piece.
/// With `skipEmpty` the pieces are trimmed and the empty ones dropped.
std::vector<std::string> split(std::string_view text, char delimiter, bool skipEmpty = false);

/// These remove spaces only; tabs stay.
std::string trim(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);

/// These change the ASCII letters only, whatever the host's locale.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// Replaces `text` by the values as `printf` formats them, cut to 71 characters.
template <typename Value, typename... Values>
std::string& assignFormatted(std::string& text, const char* format, Value value, Values... values) {
    std::array<char, 72> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, value, values...);
    return text = buffer.data();
}

/// Whether the text holds STX, ETX or LF, which would break the frame that carries it. A null text holds none.
bool containsControlChars(std::string_view text);
bool containsControlChars(const char* text);
bool containsControlChars(const uint8_t* text);

}  // namespace morw::alg
