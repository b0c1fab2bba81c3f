#include "legacy/engine/number_text.hpp"

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace morw::legacy {
namespace {

TEST(NumberText, WritesIntegersWithAMinimumOfDigits) {
    const std::tuple<int32_t, int32_t, const char*> cases[] = {{-5, 3, "-005"},
                                                               {0, 0, "0"},
                                                               {0, 3, "000"},
                                                               {0, -1, ""},
                                                               {42, -1, "42"},
                                                               {42, 99, "0000000042"},
                                                               {INT32_MIN, 0, "-2147483648"}};
    for (const auto& [value, digits, text] : cases) {
        EXPECT_EQ(SignedToDecimalText(value, digits), text);
    }
    EXPECT_EQ(UnsignedToDecimalText(-1, 0), "4294967295");
}

TEST(NumberText, ParsesUpTo64BitsAndKeepsThePartialValue) {
    using enum NumberStatus;
    const std::tuple<const char*, NumberStatus, uint64_t> cases[] = {
        {" 1 2 3", Parsed, 123},
        {"0012", Parsed, 12},
        {"", Parsed, 0},
        {"18446744073709551615", Parsed, UINT64_MAX},
        {"18446744073709551616", TooLarge, 1844674407370955161},
        {"12a3", BadCharacter, 12},
        {"-1", BadCharacter, 0}};
    for (const auto& [text, status, value] : cases) {
        NumberParseStatus = TooLarge;
        ParsedNumberValue = 99;
        EXPECT_EQ(readNumberText(text), status == Parsed ? std::optional(value) : std::nullopt) << text;
        EXPECT_EQ(std::pair(NumberParseStatus, ParsedNumberValue), std::pair(TooLarge, uint64_t{99})) << "only read";

        EXPECT_EQ(ParseNumberText(text), status == Parsed ? value : 0) << text;
        EXPECT_EQ(NumberParseStatus, status) << text;
        EXPECT_EQ(ParsedNumberValue, value) << text;
    }
}

TEST(NumberText, WritesBinaryAmounts) {
    const std::tuple<std::vector<uint8_t>, uint8_t, bool, const char*> cases[] = {
        {{0x39, 0x30, 0, 0}, 2, false, "123.45"},
        {{5, 0, 0, 0}, 3, true, "0.005"},
        {{0, 0, 0, 0}, 2, true, "0.00"},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 2, true, "-0.01"},
        {{0, 0xFF}, 0, true, "-256"},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0, false, "4294967295"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0xFF}, 1, true, "0.0"},
    };
    for (auto [bytes, decimals, isSigned, text] : cases) {
        const size_t last = bytes.size();
        bytes.insert(bytes.begin(), 0xAA);
        bytes.push_back(0xAA);
        EXPECT_EQ(BinaryAmountToText(bytes, 1, last, decimals, isSigned), text);
    }
    EXPECT_EQ(FormatBinaryAmount(std::vector<uint8_t>{9, 7}, 1, 99, 0), "7");
}

TEST(NumberText, ReadsBcd) {
    EXPECT_EQ(BcdWordToNumber(0x59), 59u);
    EXPECT_EQ(BcdWordToNumber(0x201), 5121u);
}

}  // namespace
}  // namespace morw::legacy
