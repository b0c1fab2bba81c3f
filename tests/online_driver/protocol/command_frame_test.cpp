/*
 * Checks the bytes that CommandFrame builds: the frame around a command, amounts and quantities as
 * text, and Polish letters moved to the printer's Mazovia codes. The calls chain on one object,
 * and bytes() gives what has been written so far.
 */
#include "online_driver/protocol/command_frame.hpp"

#include <limits>

#include <gtest/gtest.h>

namespace quorel {
namespace {

// Drops the two bytes that open a frame, ESC and P. The frame is never ended, so just the
// converted text remains.
std::string forPrinter(std::string_view text, TextMode mode) {
    return std::string(CommandFrame().beginFrame(mode).appendText(text).bytes().substr(2));
}

TEST(CommandFrame, EndsWithALowercaseChecksumOfAllButItsStart) {
    CommandFrame frame;
    // The checksum starts at FF and takes in each byte by exclusive or: FF with 23 gives DC, and
    // DC with 76 gives AA. An empty frame keeps FF. Each beginFrame discards the previous content.
    EXPECT_EQ(frame.beginFrame(TextMode::Cp1250).mnemonic("#v").endFrameWithChecksum().bytes(), "\x1BP#vaa\x1B\\");
    EXPECT_EQ(frame.beginFrame(TextMode::Cp1250).endFrameWithChecksum().bytes(), "\x1BPff\x1B\\");
    EXPECT_EQ(frame.beginFrame(TextMode::Cp1250).endFrame().bytes(), "\x1BP\x1B\\");
}

TEST(CommandFrame, WritesDecimalsOnlyWhenThereAreSome) {
    // The smallest int64_t has no positive counterpart, so its sign cannot simply be turned before
    // the digits are written.
    EXPECT_EQ(
        CommandFrame().amounts(0, 5, 100, 105, 150, -5, -150, 2147483749, std::numeric_limits<int64_t>::min()).bytes(),
        "0/0.05/1/1.05/1.50/-0.05/-1.50/21474837.49/-92233720368547758.08/");
    const std::pair<int64_t, std::string_view> quantities[] = {{250000000, "2.50000000"},
                                                               {105000000, "1.05000000"},
                                                               {100000000, "1"},
                                                               {1, "0.00000001"},
                                                               {-150000000, "-1.50000000"}};
    for (const auto& [quantity, text] : quantities) {
        EXPECT_EQ(CommandFrame().appendQuantity(quantity).bytes(), text);
    }
}

TEST(TextEncoding, MovesOnlyThePolishLetters) {
    const std::string mazovia = "\x8F\x95\x90\x9C\xA5\xA3\x98\xA0\xA1\x86\x8D\x91\x92\xA4\xA2\x9E\xA6\xA7";
    EXPECT_EQ(forPrinter("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF", TextMode::Cp1250),
              mazovia);
    EXPECT_EQ(forPrinter("ĄĆĘŁŃÓŚŹŻąćęłńóśźż", TextMode::Utf8), mazovia);
    EXPECT_EQ(forPrinter("a\xC5\x82\xE9\xFF", TextMode::Cp1250), "a\xC5\x82\xE9\xFF");
}

TEST(TextEncoding, ConvertsUtf8OnlyWhenTheWholeTextIsValid) {
    EXPECT_EQ(forPrinter("€„é", TextMode::Utf8), "\x80\x84\xE9");
    // Characters that the code page lacks become question marks. The last one ends in 20AC, the
    // number of the euro sign, and must not be cut down to it.
    EXPECT_EQ(forPrinter("\u0100|\u0081|\uFFFD|\U000120AC", TextMode::Utf8), "?|?|?|?");
    // The stray B3 makes the text invalid as UTF-8, so all of it is read as CP1250: C5 82 stay,
    // and B3 becomes 92.
    EXPECT_EQ(forPrinter("\xC5\x82\xB3", TextMode::Utf8), "\xC5\x82\x92");
    for (const char* invalid :
         {"\xC0\x80", "\xC1\xBF", "\xE0\x9F\x80", "\xF0\x8F\x80\x80", "\x80", "a\xC3", "\xC3z", "\xF8\x88\x80\x80"}) {
        EXPECT_FALSE(checkUtf8(invalid)) << testing::PrintToString(invalid);
    }
    // Form alone is checked: an encoded surrogate and a value above 10FFFF pass.
    EXPECT_TRUE(checkUtf8("\xED\xA0\x80\xF4\x90\x80\x80"));
}

}  // namespace
}  // namespace quorel
