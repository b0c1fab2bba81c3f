// The eighteen Polish letters in the three code pages that devices use, and their way into wide texts.
#pragma once

#include <string>
#include <string_view>

namespace morw::alg {

/// Each map holds the bytes of these letters, in this order.
inline constexpr std::wstring_view polishLetters = L"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
inline constexpr std::string_view cp852LetterMap =
    "\xA5\x86\xA9\x88\xE4\xA2\x98\xAB\xBE\xA4\x8F\xA8\x9D\xE3\xE0\x97\x8D\xBD";
inline constexpr std::string_view cp1250LetterMap =
    "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
inline constexpr std::string_view mazoviaLetterMap =
    "\x86\x8D\x91\x92\xA4\xA2\x9E\xA6\xA7\x8F\x95\x90\x9C\xA5\xA3\x98\xA0\xA1";

/// A Polish letter gives the low byte of its Unicode code point; any other byte comes back unchanged.
char mapCp852Letter(char character);
char mapCp1250Letter(char character);
char mapMazoviaLetter(char character);

/// A Polish letter gives its whole code point; any other byte gives the wide character of the same value.
std::wstring widenCp852Text(std::string_view text);
std::wstring widenCp1250Text(std::string_view text);
std::wstring widenMazoviaText(std::string_view text);

/// A UTF-8 text with its Polish letters as the bytes of `letterMap`; everything else stays.
std::string narrowPolishUtf8(std::string_view text, std::string_view letterMap);

}  // namespace morw::alg
