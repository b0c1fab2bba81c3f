/*
 * Translates Polish letters by position: a byte's index in a letter map is the index of its letter
 * in `polishLetters`, and the way back uses the same index. Bytes outside the map pass through by
 * value.
 */
#include "runtime/code_pages.hpp"

#include <cstdint>

namespace morw::alg {
namespace {

// Equal lengths keep each index found in one table within the other. The order of the letters is
// not checked here.
static_assert(cp852LetterMap.size() == polishLetters.size() && cp1250LetterMap.size() == polishLetters.size() &&
              mazoviaLetterMap.size() == polishLetters.size());

wchar_t widen(char character, std::string_view letterMap) {
    const size_t letter = letterMap.find(character);
    // Without the step through `uint8_t`, a signed char such as 0xE9 would widen to 0xFFE9 instead
    // of 0x00E9.
    return letter != std::string_view::npos ? polishLetters[letter] : wchar_t{static_cast<uint8_t>(character)};
}

std::wstring widen(std::string_view text, std::string_view letterMap) {
    std::wstring wide;
    for (const char character : text) {
        wide += widen(character, letterMap);
    }
    return wide;
}

/// In UTF-8 every Polish letter has the form 110xxxxx 10xxxxxx. 0 for a text that begins otherwise.
wchar_t leadingTwoByteCharacter(std::string_view text) {
    const bool twoBytes = text.size() >= 2 && (text[0] & 0xE0) == 0xC0;
    // For "ą", the bytes C4 85 give 4 << 6 | 5 = 0x105.
    return twoBytes ? static_cast<wchar_t>((text[0] & 0x1F) << 6 | (text[1] & 0x3F)) : L'\0';
}

}  // namespace

char mapCp852Letter(char character) {
    // The cast keeps the low byte: 0xA5 is found as "ą", 0x0105, and comes back as 0x05.
    return static_cast<char>(widen(character, cp852LetterMap));
}

char mapCp1250Letter(char character) {
    return static_cast<char>(widen(character, cp1250LetterMap));
}

char mapMazoviaLetter(char character) {
    return static_cast<char>(widen(character, mazoviaLetterMap));
}

std::wstring widenCp852Text(std::string_view text) {
    return widen(text, cp852LetterMap);
}

std::wstring widenCp1250Text(std::string_view text) {
    return widen(text, cp1250LetterMap);
}

std::wstring widenMazoviaText(std::string_view text) {
    return widen(text, mazoviaLetterMap);
}

std::string narrowPolishUtf8(std::string_view text, std::string_view letterMap) {
    std::string narrow;
    while (!text.empty()) {
        const size_t letter = polishLetters.find(leadingTwoByteCharacter(text));
        const bool polish = letter != std::wstring_view::npos;
        narrow += polish ? letterMap[letter] : text.front();
        // Other characters go over byte by byte: of C3 BC first C3 is copied, then BC, which
        // cannot begin a two-byte form.
        text.remove_prefix(polish ? 2 : 1);
    }
    return narrow;
}

}  // namespace morw::alg
