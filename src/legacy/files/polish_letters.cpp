#include "legacy/files/polish_letters.hpp"

#include <span>
#include <string_view>

#include "runtime/code_pages.hpp"

namespace morw::legacy {
namespace {

/// A row for each code page: nine lower-case letters, then their capitals.
constexpr std::string_view PolishLetterTable[] = {alg::cp852LetterMap, alg::cp1250LetterMap, alg::mazoviaLetterMap,
                                                  "acelnoszzACELNOSZZ"};
constexpr size_t lettersInEachCase = 9;

bool isCodePage(int32_t number) {
    return number >= codePage::cp852 && number <= codePage::plain;
}

char convertLetter(char letter, int32_t from, int32_t to, LetterCase letterCase) {
    constexpr char caseDistance = 'a' - 'A';
    if (size_t column = PolishLetterTable[from].find(letter); column != std::string_view::npos) {
        if (letterCase == LetterCase::Lower || letterCase == LetterCase::Upper) {
            column = column % lettersInEachCase + (letterCase == LetterCase::Upper ? lettersInEachCase : 0);
        }
        return PolishLetterTable[to][column];
    }
    if (letterCase == LetterCase::Lower && letter >= 'A' && letter <= 'Z') {
        return static_cast<char>(letter + caseDistance);
    }
    if (letterCase == LetterCase::Upper && letter >= 'a' && letter <= 'z') {
        return static_cast<char>(letter - caseDistance);
    }
    return letter;
}

bool convert(std::span<char> text, int32_t from, int32_t to, LetterCase variant) {
    if (!isCodePage(from) || !isCodePage(to)) {
        return false;
    }
    const bool knownVariant = variant >= LetterCase::Unchanged && variant <= LetterCase::FirstUpper;
    for (char& letter : text) {
        letter = convertLetter(letter, from, knownVariant ? to : codePage::cp852, variant);
    }
    if (!text.empty() && (variant == LetterCase::FirstLower || variant == LetterCase::FirstUpper)) {
        text[0] =
            convertLetter(text[0], to, to, variant == LetterCase::FirstLower ? LetterCase::Lower : LetterCase::Upper);
    }
    return true;
}

}  // namespace

bool ConvertPolishText(std::string& text, int32_t from, int32_t to, LetterCase variant) {
    return convert(text, from, to, variant);
}

bool ConvertPolishCharInPlace(uint8_t* character, int32_t from, int32_t to, LetterCase variant) {
    return character != nullptr && convert({reinterpret_cast<char*>(character), 1}, from, to, variant);
}

}  // namespace morw::legacy
