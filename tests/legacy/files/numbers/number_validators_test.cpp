#include <gtest/gtest.h>

#include "legacy/files/numbers/number_forms.hpp"
#include "legacy/files/text_trimming.hpp"
#include "morwick/legacy.hpp"

namespace morw::legacy {
namespace {

constexpr std::optional<uint64_t> refused;

struct Case {
    std::string text;
    std::optional<uint64_t> number;
};

/// Also checks that a refusal stores 0, and that the text and the byte after the value stay as they were.
template <typename Text>
void expectBytes(bool (*validator)(Text, unsigned char*), size_t width, const std::vector<Case>& cases) {
    for (const auto& [text, number] : cases) {
        std::vector<unsigned char> expected(width + 1, 0xEE);
        std::vector<unsigned char> bytes = expected;
        for (size_t at = 0; at < width; ++at) {
            expected[at] = static_cast<unsigned char>(number.value_or(0) >> (8 * at));
        }
        std::string given = text;
        EXPECT_EQ(validator(given.data(), bytes.data()), number.has_value()) << text;
        EXPECT_EQ(bytes, expected) << text;
        EXPECT_EQ(given, text);
    }
}

TEST(NumberValidators, EightByteNumberTakesBlanksAnywhere) {
    expectBytes(PoprawnaLiczbaOsmiobajtowa, 8,
                {{"1 2 3", 123},
                 {"", 0},
                 {"18446744073709551615", UINT64_MAX},
                 {"18446744073709551616", refused},
                 {"12a", refused}});
}

TEST(NumberValidators, DecimalFormStaysBelowTwoToThe48) {
    expectBytes(PoprawnaLiczbaSzesciobajtowaDec, 6,
                {{" 42 ", 42},
                 {"281474976710655", 0xFFFF'FFFF'FFFF},
                 {std::string(5000, '0') + '7', 7},
                 {"281474976710657", refused},
                 {"18446744073709551617", refused},
                 {std::string(256, '0') + 'x', refused},
                 {"4 2", refused},
                 {"+4", refused},
                 {"-4", refused},
                 {" ", refused}});
}

TEST(NumberValidators, HexadecimalFormNeedsAMarkerOrABlank) {
    for (const char* text : {"$1A", "H1A", "x1A", "1Ah", "0x1a", "0X1A", " 1A"}) {
        expectBytes(PoprawnaLiczbaSzesciobajtowaHex, 6, {{text, 26}});
    }
    for (const char* text : {"1A", "$", "$1G", "$1AH", "0x1AH", "$0000000000001", "$-1", ""}) {
        expectBytes(PoprawnaLiczbaSzesciobajtowaHex, 6, {{text, refused}});
    }
    expectBytes(PoprawnaLiczbaSzesciobajtowaHex, 6, {{"$123456789ABC", 0x1234'5678'9ABC}});
}

TEST(NumberValidators, QuotedFormHoldsOneToSixCharacters) {
    expectBytes(PoprawnaLiczbaSzesciobajtowaWCudzyslowie, 6,
                {{" 'Ab' ", 0x6241},
                 {"' \xFF'", 0xFF20},
                 {"'A'", 0x41},
                 {"'ABCDEF'", 0x464544434241},
                 {"'ABCDEFG'", refused},
                 {"''", refused},
                 {"'A", refused}});
}

TEST(NumberValidators, FormsAreTriedInOrder) {
    expectBytes(PoprawnaLiczbaSzesciobajtowa, 6, {{" 12", 12}, {"$12", 18}, {" 1A", 26}, {"'1'", 49}, {"1A", refused}});
}

TEST(NumberValidators, EachLeavesItsOwnValueAfterARefusal) {
    MorwickULong wide = 9;
    EXPECT_TRUE(PoprawnaLiczbaTypuLong("4294967295", &wide) && wide == 4294967295U);
    EXPECT_TRUE(!PoprawnaLiczbaTypuLong("4294967296", &wide) && wide == 0);
    EXPECT_TRUE(PoprawnaLiczbaZPodanegoZakresu("20", 10, 20, &wide) && wide == 20);
    EXPECT_TRUE(PoprawnaLiczbaZPodanegoZakresu("10", 10, 20, &wide) && wide == 10);
    EXPECT_TRUE(!PoprawnaLiczbaZPodanegoZakresu("9", 10, 20, &wide) && wide == 9);
    EXPECT_TRUE(!PoprawnaLiczbaZPodanegoZakresu("281474976710657", 0, 20, &wide) && wide == 0);

    unsigned int word = 0;
    EXPECT_TRUE(PoprawnaLiczbaTypuWord("$FFFF", &word) && word == 65535);
    EXPECT_TRUE(!PoprawnaLiczbaTypuWord("65536", &word) && word == 65535);

    unsigned char byte = 0;
    EXPECT_TRUE(PoprawnaLiczbaTypuByte("'A'", &byte) && byte == 65);
    EXPECT_TRUE(!PoprawnaLiczbaTypuByte("256", &byte) && byte == 65);
    EXPECT_TRUE(ZnakJestCyfra('7', &byte) && byte == 7);
    EXPECT_TRUE(!ZnakJestCyfra('a', &byte) && byte == 0);
}

TEST(NumberValidators, SwitchIsADigitOrALetter) {
    constexpr unsigned char untouched = 9;
    for (const auto& [text, expected] : std::vector<std::pair<std::string, int>>{{" 1", 1},
                                                                                 {"y", 1},
                                                                                 {"T", 1},
                                                                                 {"$0", 0},
                                                                                 {"n", 0},
                                                                                 {"2", untouched},
                                                                                 {"YES", untouched},
                                                                                 {" Y", untouched}}) {
        unsigned char value = untouched;
        EXPECT_EQ(PoprawnaLiczbaTypuBoolean(text, &value), expected != untouched) << text;
        EXPECT_EQ(value, expected) << text;
    }
}

TEST(NumberValidators, FractionGivesItsDigitsAndDecimals) {
    using Fraction = std::pair<uint32_t, int>;
    const auto read = [](std::string text, bool dropZeros) -> std::optional<Fraction> {
        MorwickULong value = 9;
        unsigned char decimals = 9;
        if (PoprawnaLiczbaZmiennoprzecinkowa(text, &value, &decimals, dropZeros)) {
            EXPECT_EQ(text.find(' '), std::string::npos);
            return Fraction(value, decimals);
        }
        EXPECT_EQ(value, 0U);
        return std::nullopt;
    };
    EXPECT_EQ(read(" 12.50 ", false), Fraction(1250, 2));
    EXPECT_EQ(read("12,500000000000", true), Fraction(125, 1));
    EXPECT_EQ(read("10,0", true), Fraction(10, 0));
    EXPECT_EQ(read("0," + std::string(254, '0') + '1', false), Fraction(1, 255));
    EXPECT_EQ(read("0," + std::string(255, '0') + '1', false), std::nullopt);
    for (const char* text : {"", ",5", "5,", "5,,5", "1.2.3", "1 2", "-1", "42949672.96"}) {
        EXPECT_EQ(read(text, false), std::nullopt) << text;
    }
}

TEST(NumberValidators, NullPointersAreRefused) {
    std::string one = "1";
    unsigned char bytes[8];
    EXPECT_FALSE(PoprawnaLiczbaOsmiobajtowa(nullptr, bytes));
    EXPECT_FALSE(PoprawnaLiczbaSzesciobajtowaDec(nullptr, bytes));
    EXPECT_FALSE(PoprawnaLiczbaSzesciobajtowa(one, nullptr));
    EXPECT_FALSE(PoprawnaLiczbaZPodanegoZakresu(one, 0, 1, nullptr));
    EXPECT_FALSE(PoprawnaLiczbaTypuByte(one, nullptr));
    EXPECT_FALSE(PoprawnaLiczbaZmiennoprzecinkowa(one, nullptr, bytes, 0));
}

TEST(NumberValidators, HelpersWorkInPlace) {
    char text[] = "  ' a '  ";
    TrimBlanksInPlace(text);
    EXPECT_STREQ(text, "' a '");
    EXPECT_TRUE(StripSingleQuotesInPlace(text));
    EXPECT_FALSE(StripSingleQuotesInPlace(text));
    EXPECT_STREQ(text, " a ");
}

TEST(NumberValidators, BytesAreTakenOutOfAValue) {
    EXPECT_EQ(ByteRemainder(0x10B, 0x204), 3);
    EXPECT_EQ(ByteRemainder(11, 0x100), 0);
    EXPECT_EQ(NthByteOf(2, 0x11223344), 0x33);
    EXPECT_EQ(NthByteOf(0, 0x11223344) + NthByteOf(5, 0x11223344), 0);
}

TEST(NumberValidators, NumberTextsAreComparedByValue) {
    EXPECT_TRUE(SameNumberText("007", " 7 "));
    EXPECT_TRUE(SameNumberText("000", "0"));
    EXPECT_TRUE(SameNumberText("", ""));
    EXPECT_FALSE(SameNumberText("", "0"));
    EXPECT_FALSE(SameNumberText("1a", "01a"));
    EXPECT_FALSE(SameNumberText("70", "7"));
}

}  // namespace
}  // namespace morw::legacy
