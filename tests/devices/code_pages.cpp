#include "devices/code_pages.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace sim {
namespace {

constexpr unsigned firstUpperByte = 0x80;

struct Letter {
    uint8_t byte;
    char16_t character;
};

constexpr UpperHalf withLetters(const std::array<Letter, 18>& letters) {
    UpperHalf half{};
    for (const auto& [byte, character] : letters) {
        half.at(byte - firstUpperByte) = character;
    }
    return half;
}

/// Texts in tests take at most three bytes a character.
std::u16string charactersOf(std::string_view utf8) {
    std::u16string characters;
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<uint8_t>(utf8[at]);
        const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
        if (length == 0 || at + length > utf8.size()) {
            throw std::invalid_argument("not UTF-8 of up to three bytes a character");
        }
        unsigned character = length == 1 ? lead : lead & (0xFFU >> (length + 1));
        for (size_t index = 1; index < length; ++index) {
            const auto continuation = static_cast<uint8_t>(utf8[at + index]);
            if ((continuation & 0xC0) != 0x80) {
                throw std::invalid_argument("not UTF-8 of up to three bytes a character");
            }
            character = character << 6 | (continuation & 0x3F);
        }
        characters += static_cast<char16_t>(character);
        at += length;
    }
    return characters;
}

void appendUtf8(std::string& out, char16_t character) {
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += {static_cast<char>(0xC0 | character >> 6), static_cast<char>(0x80 | (character & 0x3F))};
    } else {
        out += {static_cast<char>(0xE0 | character >> 12), static_cast<char>(0x80 | (character >> 6 & 0x3F)),
                static_cast<char>(0x80 | (character & 0x3F))};
    }
}

}  // namespace

// clang-format off
const UpperHalf windows1250{
    /* 80 */ 0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,
    /* 88 */ 0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    /* 90 */ 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    /* 98 */ 0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    /* A0 */ 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    /* A8 */ 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    /* B0 */ 0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    /* B8 */ 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    /* C0 */ 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    /* C8 */ 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    /* D0 */ 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    /* D8 */ 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    /* E0 */ 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    /* E8 */ 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    /* F0 */ 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    /* F8 */ 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

const UpperHalf cp852 = withLetters({{
    {0x86, u'ć'}, {0x88, u'ł'}, {0x8D, u'Ź'}, {0x8F, u'Ć'}, {0x97, u'Ś'}, {0x98, u'ś'}, {0x9D, u'Ł'}, {0xA2, u'ó'},
    {0xA4, u'Ą'}, {0xA5, u'ą'}, {0xA8, u'Ę'}, {0xA9, u'ę'}, {0xAB, u'ź'}, {0xBD, u'Ż'}, {0xBE, u'ż'}, {0xE0, u'Ó'},
    {0xE3, u'Ń'}, {0xE4, u'ń'},
}});

const UpperHalf mazovia = withLetters({{
    {0x86, u'ą'}, {0x8D, u'ć'}, {0x8F, u'Ą'}, {0x90, u'Ę'}, {0x91, u'ę'}, {0x92, u'ł'}, {0x95, u'Ć'}, {0x98, u'Ś'},
    {0x9C, u'Ł'}, {0x9E, u'ś'}, {0xA0, u'Ź'}, {0xA1, u'Ż'}, {0xA2, u'ó'}, {0xA3, u'Ó'}, {0xA4, u'ń'}, {0xA5, u'Ń'},
    {0xA6, u'ź'}, {0xA7, u'ż'},
}});
// clang-format on

std::string encode(std::string_view utf8, const UpperHalf& codePage) {
    std::string bytes;
    for (const char16_t character : charactersOf(utf8)) {
        if (character < firstUpperByte) {
            bytes += static_cast<char>(character);
            continue;
        }
        const auto found = std::ranges::find(codePage, character);
        if (found == codePage.end()) {
            throw std::invalid_argument("the code page lacks a character of the text");
        }
        bytes += static_cast<char>(firstUpperByte + (found - codePage.begin()));
    }
    return bytes;
}

std::string decode(std::string_view bytes, const UpperHalf& codePage) {
    std::string utf8;
    for (const unsigned char byte : bytes) {
        const char16_t character = byte < firstUpperByte ? byte : codePage[byte - firstUpperByte];
        appendUtf8(utf8, byte < firstUpperByte || character != 0 ? character : u'?');
    }
    return utf8;
}

}  // namespace sim
