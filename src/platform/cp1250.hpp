// Windows-1250 texts written readably in UTF-8 sources: "Błąd"_cp1250 is converted while compiling.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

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
        for (size_t at = 0; at + 1 < Size;) {
            const auto lead = static_cast<unsigned char>(utf8[at++]);
            if (lead < 0x80) {
                bytes[length++] = static_cast<char>(lead);
                continue;
            }
            const int following = lead < 0xE0 ? 1 : 2;
            int character = lead & (0x3F >> following);
            for (int count = 0; count < following; ++count) {
                character = (character << 6) | (utf8[at++] & 0x3F);
            }
            const size_t index = cp1250UpperHalf.find(static_cast<char16_t>(character));
            if (index == std::u16string_view::npos) {
                throw std::invalid_argument("Windows-1250 lacks this character");
            }
            bytes[length++] = static_cast<char>(0x80 + index);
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
