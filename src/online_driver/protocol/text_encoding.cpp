#include "online_driver/protocol/text_encoding.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <optional>

#include "online_driver/polish_letters.hpp"
#include "platform/cp1250.hpp"
#include "platform/utf8.hpp"

namespace quorel {
namespace {

constexpr uint8_t upperHalf = platform::utf8SingleByteEnd;
constexpr char32_t replacementCharacter = 0xFFFD;

// In the order of `polishLetters`.
constexpr std::string_view mazoviaLetters = "\x8F\x95\x90\x9C\xA5\xA3\x98\xA0\xA1\x86\x8D\x91\x92\xA4\xA2\x9E\xA6\xA7";
static_assert(mazoviaLetters.size() == polishLetters.size());

constexpr auto printerBytes = [] {
    std::array<char, 256> table{};
    std::iota(table.begin(), table.end(), uint8_t{0});
    for (size_t letter = 0; letter < polishLetters.size(); ++letter) {
        table[static_cast<uint8_t>(polishLetters[letter])] = mazoviaLetters[letter];
    }
    return table;
}();

uint8_t toCp1250(char32_t character) {
    if (character < upperHalf) {
        return static_cast<uint8_t>(character);
    }
    // The table marks its unassigned bytes with the replacement character, and holds nothing above it.
    const size_t index = character < replacementCharacter
                             ? platform::cp1250UpperHalf.find(static_cast<char16_t>(character))
                             : std::u16string_view::npos;
    return index == std::u16string_view::npos ? '?' : static_cast<uint8_t>(upperHalf + index);
}

}  // namespace

bool checkUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!platform::takeUtf8Character(text)) {
            return false;
        }
    }
    return true;
}

void appendForPrinter(std::string& out, std::string_view text, TextMode mode) {
    if (mode == TextMode::Utf8 && checkUtf8(text)) {
        while (!text.empty()) {
            out += printerBytes[toCp1250(platform::takeUtf8Character(text).value())];
        }
    } else {
        for (const char byte : text) {
            out += printerBytes[static_cast<uint8_t>(byte)];
        }
    }
}

}  // namespace quorel
