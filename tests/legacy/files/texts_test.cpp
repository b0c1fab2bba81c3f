#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "legacy/files/exchange/data_line_layout.hpp"
#include "legacy/files/polish_letters.hpp"
#include "legacy/files/text_layout.hpp"
#include "morwick/morwick.h"
#include "platform/cp1250.hpp"
#include "runtime/host_buffer.hpp"

namespace morw::legacy {
namespace {

using namespace codePage;

std::string converted(std::string_view original, int32_t from, int32_t to, LetterCase variant = LetterCase::Unchanged) {
    std::string text(original);
    return ConvertPolishText(text, from, to, variant) ? text : "refused " + text;
}

TEST(PolishLetters, ConvertsAllEighteenBetweenTheCodePages) {
    const std::string_view letters[] = {
        "\xA5\x86\xA9\x88\xE4\xA2\x98\xAB\xBE\xA4\x8F\xA8\x9D\xE3\xE0\x97\x8D\xBD", "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"_cp1250,
        "\x86\x8D\x91\x92\xA4\xA2\x9E\xA6\xA7\x8F\x95\x90\x9C\xA5\xA3\x98\xA0\xA1", "acelnoszzACELNOSZZ"};
    for (const int32_t from : {cp852, cp1250, mazovia}) {
        for (const int32_t to : {cp852, cp1250, mazovia, plain}) {
            EXPECT_EQ(converted(letters[from], from, to), letters[to]) << from << " to " << to;
        }
    }
    EXPECT_EQ(converted("bazA", plain, cp1250), "bąźĄ"_cp1250);
    EXPECT_EQ(converted("\x86z1", cp1250, cp852), "\x86z1");
    EXPECT_EQ(converted("ą"_cp1250, cp1250, 4), "refused ą"_cp1250);
    EXPECT_EQ(converted("", -1, cp852), "refused ");
}

TEST(PolishLetters, ChangesTheCaseOfAllLettersOrTheFirst) {
    using enum LetterCase;
    EXPECT_EQ(converted("Zażółć"_cp1250, cp1250, plain, Upper), "ZAZOLC");
    EXPECT_EQ(converted("ŻÓŁW 1"_cp1250, cp1250, cp1250, Lower), "żółw 1"_cp1250);
    EXPECT_EQ(converted("żółw"_cp1250, cp1250, cp852, FirstUpper), "\xBD\xA2\x88w");
    EXPECT_EQ(converted("KOŃ"_cp1250, cp1250, cp1250, FirstLower), "kOŃ"_cp1250);
    EXPECT_EQ(converted("", cp1250, cp1250, FirstLower), "");
    EXPECT_EQ(converted("ą"_cp1250, cp1250, mazovia, LetterCase{5}), "\xA5");
}

TEST(PolishLetters, ConvertsOneCharacter) {
    uint8_t character = 0xB9;
    EXPECT_TRUE(ConvertPolishCharInPlace(&character, cp1250, mazovia));
    EXPECT_EQ(character, 0x86);
    EXPECT_FALSE(ConvertPolishCharInPlace(nullptr, cp1250, mazovia));
}

TEST(CTexts, ExtendsATextAtEitherEndUntilItsBufferIsFull) {
    std::string buffer(4097, '#');
    char* text = buffer.data();
    ZerowanieNapisu(text);
    EXPECT_EQ(buffer, std::string(4096, '\0') + '#');

    DolaczenieNapisuDoZnaku('y', text);
    DolaczenieZnakuDoNapisu(text, 'z');
    DolaczenieNapisuDoZnaku('x', text);
    EXPECT_STREQ(text, "xyz");

    for (int count = 0; count < 4100; ++count) {
        DolaczenieZnakuDoNapisu(text, '.');
    }
    DolaczenieNapisuDoZnaku('w', text);
    EXPECT_EQ(buffer, "xyz" + std::string(4092, '.') + '\0' + '#');
}

TEST(CTexts, ComparesBytesAndSurvivesNullPointers) {
    EXPECT_EQ(JednakoweNapisy("", ""), 1);
    EXPECT_EQ(JednakoweNapisy("a", "A") + JednakoweNapisy("a", "ab") + JednakoweNapisy(nullptr, ""), 0);
    // Two full buffers without a terminator are compared up to their end and no further.
    std::string first(morw::hostTextCapacity, 'a');
    std::string second = first;
    first += 'b';
    second += 'c';
    EXPECT_EQ(JednakoweNapisy(first.c_str(), second.c_str()), 1);
    ZerowanieNapisu(nullptr);
    DolaczenieZnakuDoNapisu(nullptr, 'x');
    DolaczenieNapisuDoZnaku('x', nullptr);
}

TEST(TextLayout, KeepsARangeOfCharacters) {
    const std::tuple<size_t, size_t, const char*> cases[] = {{2, 4, "bcd"}, {5, 99, "ef"}, {6, 6, "f"},
                                                             {0, 3, ""},    {4, 2, ""},    {7, 9, ""}};
    for (const auto& [from, to, kept] : cases) {
        std::string text = "abcdef";
        EXPECT_EQ(KeepCharsFromTo(text, from, to), kept);
    }
}

TEST(TextLayout, PadsButNeverCuts) {
    for (uint8_t kind = 0; const std::string expected : {"---ab", "ab---", "--ab-", "-ab--", "ab"}) {
        std::string text = "ab";
        EXPECT_EQ(PadText(text, 5, '-', Padding{kind++}), expected.size());
        PadCentre(text, 1, '+');
        EXPECT_EQ(text, expected);
    }
    std::string line;
    std::string left = "ab";
    EXPECT_EQ(JoinPadded(line, left, "xyz", 2, '.'), 5u);
    EXPECT_EQ(JoinPadded(line, left, "xyz", 7, '.'), 7u);
    EXPECT_EQ(std::tuple(line, left), std::tuple("ab..xyz", "ab.."));
}

TEST(TextLayout, LinesUpTheFieldsOfADataLine) {
    const auto formatted = [](int32_t mode, std::initializer_list<size_t> widths) {
        std::string line = " 12,50 \t a,b\t\t3.5\t";
        FormatDataLine(line, mode, widths);
        return line;
    };
    EXPECT_EQ(formatted(1, {8, 4, 2}), "12.50   \ta,b \t  \t3.5\t");
    EXPECT_EQ(formatted(1, {6, 65535, 9}), "12.50 \ta,b\t\t3.5\t");
    EXPECT_EQ(formatted(2, {8, 4, 2}), "12,50\ta,b\t\t3,5\t");
}

}  // namespace
}  // namespace morw::legacy
