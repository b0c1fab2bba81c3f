// Reading UTF-8: one character at a time, refusing malformed and overlong forms.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

namespace platform {

/// Below this a byte is a character of its own; from it on it belongs to a longer form.
inline constexpr uint8_t utf8SingleByteEnd = 0x80;

namespace utf8 {

struct Form {
    uint8_t lastLead;
    size_t length;
    char32_t smallest;  // anything below has a shorter form
};

inline constexpr uint8_t firstLead = 0xC0;
inline constexpr Form forms[] = {{0xDF, 2, 0x80}, {0xEF, 3, 0x800}, {0xF7, 4, 0x10000}};
inline constexpr uint8_t continuationMask = 0xC0;
inline constexpr uint8_t continuationMark = 0x80;
inline constexpr uint8_t continuationBits = 0x3F;

}  // namespace utf8

/// Takes the first character off a text that is not empty. Nothing for a malformed form, which leaves the text as it
/// was, and for an overlong one, which is taken off.
constexpr std::optional<char32_t> takeUtf8Character(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    if (lead < utf8SingleByteEnd) {
        text.remove_prefix(1);
        return lead;
    }
    const auto* const form = std::ranges::lower_bound(utf8::forms, lead, {}, &utf8::Form::lastLead);
    if (lead < utf8::firstLead || form == std::end(utf8::forms) || text.size() < form->length) {
        return std::nullopt;
    }
    char32_t character = lead & (0x7FU >> form->length);
    for (const char continuation : text.substr(1, form->length - 1)) {
        if ((continuation & utf8::continuationMask) != utf8::continuationMark) {
            return std::nullopt;
        }
        character = character << 6 | (continuation & utf8::continuationBits);
    }
    text.remove_prefix(form->length);
    return character >= form->smallest ? std::optional(character) : std::nullopt;
}

}  // namespace platform
