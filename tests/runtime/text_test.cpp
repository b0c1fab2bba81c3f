#include "runtime/text.hpp"

#include <gmock/gmock.h>

#include "devices/code_pages.hpp"
#include "platform/cp1250.hpp"
#include "runtime/code_pages.hpp"
#include "runtime/numbers.hpp"

namespace morw::alg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(Text, SplitsAndTrims) {
    EXPECT_THAT(split("a;;b;", ';'), ElementsAre("a", "", "b"));
    EXPECT_THAT(split("a ; ;b", ';', true), ElementsAre("a", "b"));
    EXPECT_THAT(split("", ';'), IsEmpty());
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim(" \ta b\t "), "\ta b\t");
}

TEST(Text, FormatsAtMost71Characters) {
    std::string text = "old";
    EXPECT_EQ(assignFormatted(text, "%.4X", 0xA3FU), "0A3F");
    EXPECT_EQ(assignFormatted(text, "%s%80d", "a", 1), "a" + std::string(70, ' '));
}

TEST(Text, FindsFrameControlCharactersAnywhere) {
    for (const char* text : {"a\x02", "\x03", "a\nb"}) {
        EXPECT_TRUE(containsControlChars(text));
    }
    EXPECT_FALSE(containsControlChars("\x1D\r\t"));
    EXPECT_FALSE(containsControlChars(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(containsControlChars((std::string(65535, 'a') + '\n').c_str()));
}

TEST(Numbers, RecognisesIntegersAndVersions) {
    for (const char* text : {"12", "-12", "+12", " \t12", "-2147483648"}) {
        EXPECT_TRUE(isInteger(text)) << text;
    }
    for (const char* text : {"", "12x", "12 ", "+-1", "+", "3000000000"}) {
        EXPECT_FALSE(isInteger(text)) << text;
    }
    EXPECT_TRUE(isVersionText("6.106.3a.0"));
    for (const char* text : {"6.106.3", "6.106.3.0.1", "1..2.3"}) {
        EXPECT_FALSE(isVersionText(text)) << text;
    }
}

TEST(Numbers, ShortYearsCountFrom2000) {
    EXPECT_TRUE(isLeapYear(24) && isLeapYear(0) && isLeapYear(2000) && isLeapYearText("00"));
    EXPECT_FALSE(isLeapYear(1900) || isLeapYear(100) || isLeapYear(2023) || isLeapYearText("1900"));
    EXPECT_THROW(isLeapYearText("x"), std::invalid_argument);
}

TEST(Numbers, ReadsTaxRates) {
    EXPECT_THAT(makeTaxRateMap("2300", " 800%", "0", "z", "R", "10000", "25500"),
                ElementsAre(Pair('A', 2300), Pair('B', 800), Pair('C', 0), Pair('D', 10000), Pair('E', 25500),
                            Pair('F', 10000), Pair('G', 25500)));
    for (const char* text : {"10001", "25499", "-1", "x"}) {
        EXPECT_THROW(taxRateValue(text), std::exception) << text;
    }
}

TEST(CodePages, MapOnlyThePolishLetters) {
    EXPECT_EQ(mapCp1250Letter('\xB9'), '\x05');
    EXPECT_EQ(mapCp852Letter('\xE0'), '\xD3');
    EXPECT_EQ(mapMazoviaLetter('\xA1'), '\x7B');
    EXPECT_EQ(mapCp1250Letter('\xFC'), '\xFC');
    EXPECT_EQ(widenCp1250Text("Za\xBF\xF3\xB3\xE6\xFC"), L"Zażółćü");
    EXPECT_EQ(widenCp852Text("Za\xBE\xA2\x88\x86"), L"Zażółć");
    EXPECT_EQ(widenMazoviaText("Za\xA7\xA2\x92\x8D"), L"Zażółć");
}

// The simulated devices have code pages of their own, so that a wrong byte here cannot pass on both sides of a test.
TEST(CodePages, AgreeWithTheSimulatedDevicesByteForByte) {
    constexpr unsigned firstUpperByte = 0x80;
    constexpr char16_t unassigned = 0xFFFD;
    for (unsigned byte = firstUpperByte; byte <= 0xFF; ++byte) {
        const char16_t character = sim::windows1250[byte - firstUpperByte];
        EXPECT_EQ(platform::cp1250UpperHalf[byte - firstUpperByte], character == 0 ? unassigned : character)
            << std::hex << byte;
    }
    const std::pair<std::string_view, const sim::UpperHalf*> letterMaps[] = {
        {cp852LetterMap, &sim::cp852}, {cp1250LetterMap, &sim::windows1250}, {mazoviaLetterMap, &sim::mazovia}};
    for (const auto& [letterMap, codePage] : letterMaps) {
        for (size_t letter = 0; letter < polishLetters.size(); ++letter) {
            const auto byte = static_cast<uint8_t>(letterMap[letter]);
            ASSERT_GE(byte, firstUpperByte);
            EXPECT_EQ(codePage->at(byte - firstUpperByte), static_cast<char16_t>(polishLetters[letter]))
                << std::hex << unsigned{byte};
        }
    }
}

}  // namespace
}  // namespace morw::alg
