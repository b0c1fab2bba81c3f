// Cutting and padding of the texts of data-exchange files and printouts. Widths count bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morw::legacy {

/// Keeps the characters `from` to `to`, counted from 1 and both included; none when there is no such range.
std::string& KeepCharsFromTo(std::string& text, size_t from, size_t to);

/// Where the fill goes. The two centred kinds differ in the side that gets the odd character.
enum class Padding : uint8_t { Before = 0, After = 1, CentreOddBefore = 2, CentreOddAfter = 3 };

/// Fills the text up to `width`, which never cuts it, and returns its length.
size_t PadText(std::string& text, size_t width, char fill, Padding kind);

inline void PadLeft(std::string& text, size_t width, char fill) {
    PadText(text, width, fill, Padding::Before);
}
inline void PadRight(std::string& text, size_t width, char fill) {
    PadText(text, width, fill, Padding::After);
}
inline void PadCentre(std::string& text, size_t width, char fill) {
    PadText(text, width, fill, Padding::CentreOddAfter);
}

/// Makes `result` of `left`, enough fill to reach `width`, and `right`; returns its length. `left` keeps the fill.
size_t JoinPadded(std::string& result, std::string& left, std::string_view right, size_t width, char fill);

}  // namespace morw::legacy
