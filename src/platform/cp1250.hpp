// Windows-1250 texts written readably in UTF-8 sources: "Błąd"_cp1250 is converted while compiling.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/utf8.hpp"

namespace platform {

/// The characters of bytes 0x80 to 0xFF; the five unassigned bytes hold U+FFFD.
inline constexpr std::u16string_view cp1250UpperHalf =
    u"€\uFFFD‚\uFFFD„…†‡\uFFFD‰Š‹ŚŤŽŹ\uFFFD‘’“”•–—\uFFFD™š›śťžź"
    u"\u00A0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00AD®Ż°±˛ł´µ¶·¸ąş»Ľ˝ľż"
    u"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
    u"ŕáâăäĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙";
static_assert(cp1250UpperHalf.size() == 128);

template <size_t Size>
struct Cp1250Literal {
    consteval Cp1250Literal(const char (&utf8)[Size]) {
        for (std::string_view rest(utf8, Size - 1); !rest.empty();) {
            const std::optional<char32_t> character = takeUtf8Character(rest);
            if (!character) {
                throw std::invalid_argument("not UTF-8");
            }
            if (*character < utf8SingleByteEnd) {
                bytes[length++] = static_cast<char>(*character);
                continue;
            }
            const size_t index = *character <= std::numeric_limits<char16_t>::max()
                                     ? cp1250UpperHalf.find(static_cast<char16_t>(*character))
                                     : std::u16string_view::npos;
            if (index == std::u16string_view::npos) {
                throw std::invalid_argument("Windows-1250 lacks this character");
            }
            bytes[length++] = static_cast<char>(utf8SingleByteEnd + index);
        }
    }

    char bytes[Size]{};
    size_t length = 0;
};

}  // namespace platform

/// The view is of static storage and is followed by a terminating zero.
template <platform::Cp1250Literal literal>
constexpr std::string_view operator""_cp1250() {
    return {literal.bytes, literal.length};
}
