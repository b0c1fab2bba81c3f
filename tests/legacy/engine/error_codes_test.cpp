/*
 * Checks how internal error numbers become the codes a caller sees, which text each code has and
 * which text slot is selected. Line flags and slots are engine globals; the fixture resets them
 * around each test, but within a test they add up.
 */
#include <map>

#include "legacy/engine/engine_fixture.hpp"
#include "legacy/engine/error_table.hpp"
#include "legacy/engine/text_slots.hpp"

namespace morw::legacy {
namespace {

using ErrorCodesTest = EngineTest;

TEST_F(ErrorCodesTest, NumbersAbove77StandForTheHigherCodes) {
    // The step grows at each gap: 78 gives 101, 23 more, while 97 gives 200, 103 more. The number
    // 135 has no code and gives the largest 32-bit value, -1 when read as signed.
    const std::map<uint32_t, uint32_t> codes{
        {0, 0},     {21, 21},   {77, 77},   {78, 101},  {83, 107},  {95, 120},  {96, 122},  {97, 200},
        {109, 212}, {110, 215}, {111, 217}, {112, 220}, {124, 232}, {125, 234}, {134, 243}, {135, 4294967295}};
    for (const auto& [number, code] : codes) {
        EXPECT_EQ(LegacyErrorCode(number), code);
    }
}

TEST_F(ErrorCodesTest, ALineErrorTakesThePlaceOfATimeout) {
    // No flag is cleared in between, so each step also shows which one wins: parity over framing,
    // overrun over both. Only 20 and 21 give way; 23 stays.
    LegacyLineFlags.framing = true;
    EXPECT_EQ(LegacyErrorCode(20), 51u);
    LegacyLineFlags.parity = true;
    EXPECT_EQ(LegacyErrorCode(21), 50u);
    LegacyLineFlags.overrun = true;
    EXPECT_EQ(LegacyErrorCode(21), 49u);
    EXPECT_EQ(LegacyErrorCode(23), 23u);
}

TEST_F(ErrorCodesTest, EveryNumberedCodeHasAText) {
    for (uint32_t number = 0; number <= 134; ++number) {
        EXPECT_NE(GetLegacyErrorText(static_cast<int32_t>(LegacyErrorCode(number))), "") << number;
    }
    EXPECT_EQ(std::ranges::count(LegacyErrorTable, "", &LegacyErrorEntry::text), 120);
    // Position and code agree at 255 but no longer at 267, which holds 27660. The text is
    // therefore looked up by code, and 256 finds none.
    EXPECT_EQ(std::tuple(LegacyErrorTable[255].code, LegacyErrorTable[267].code, LegacyErrorTable[281].code),
              std::tuple(255, 27660, 54286));
    EXPECT_EQ(GetLegacyErrorText(24), "kasa odpowiedziała NAK na sekwencje sterującą");
    EXPECT_EQ(GetLegacyErrorText(27649), "numer wiadomości zerowy lub za wysoki");
    EXPECT_EQ(GetLegacyErrorText(256), "");
}

TEST_F(ErrorCodesTest, TheSelectorChoosesBetweenTwoTextSlots) {
    EXPECT_FALSE(HasFirstTextSlot() || HasSecondTextSlot() || HasSelectedTextSlot());
    // The length is given because the text holds a zero byte. A slot is read up to that byte, so
    // slot 3 gives `three`; slot 4 is past the end and gives an empty text.
    LegacyTextSlots = {"", "one", "two", std::string("three\0more", 10)};
    EXPECT_EQ(GetSelectedTextSlot(), "two");
    LegacyOutputSelector = true;
    EXPECT_EQ(GetSelectedTextSlot(), "three");
    EXPECT_EQ(GetTextSlot(4), "");
}

}  // namespace
}  // namespace morw::legacy
