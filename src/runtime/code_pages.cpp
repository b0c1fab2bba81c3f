#include "runtime/code_pages.hpp"

#include <cstdint>

namespace morw::alg {
namespace {

static_assert(cp852LetterMap.size() == polishLetters.size() && cp1250LetterMap.size() == polishLetters.size() &&
              mazoviaLetterMap.size() == polishLetters.size());

wchar_t widen(char character, std::string_view letterMap) {
    const size_t letter = letterMap.find(character);
    return letter != std::string_view::npos ? polishLetters[letter] : wchar_t{static_cast<uint8_t>(character)};
}

std::wstring widen(std::string_view text, std::string_view letterMap) {
    std::wstring wide;
    for (const char character : text) {
        wide += widen(character, letterMap);
    }
    return wide;
}

}  // namespace

char mapCp852Letter(char character) {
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

}  // namespace morw::alg
