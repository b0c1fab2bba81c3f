/*
 * Looks up the printer's error texts by number, comparing three in full and then checking which
 * numbers have a text at all.
 */
#include "online_driver/protocol/error_texts.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/cp1250.hpp"

namespace quorel {
namespace {

std::string textOf(int32_t number) {
    // The old text is there so that an unknown number has to clear it, not just leave it.
    StatusRecord status{.errorCode = number, .errorText = "the text of an earlier error"};
    deviceErrorText(status);
    return status.errorText;
}

TEST(ErrorTexts, AreCompletedWhereTheyBeginWithABlank) {
    EXPECT_EQ(textOf(1), "Niezaprogramowany zegar");
    EXPECT_EQ(textOf(43), "Błąd numeru pararagonu"_cp1250);
    EXPECT_EQ(textOf(1500), "Błąd bazy zapasowej\npisu treści"_cp1250);
}

TEST(ErrorTexts, ExistForTheKnownNumbersOnly) {
    const std::pair<int32_t, int32_t> known[] = {{1, 51},      {82, 84},     {99, 99},     {1000, 1037}, {1046, 1046},
                                                 {1054, 1054}, {1070, 1076}, {1078, 1121}, {1500, 1505}};
    // Starts below zero and runs past the last range, so the gaps and both ends of each range are
    // tested.
    for (int32_t number = -1; number < 2000; ++number) {
        const bool isKnown =
            std::ranges::any_of(known, [&](auto range) { return range.first <= number && number <= range.second; });
        EXPECT_EQ(!textOf(number).empty(), isKnown) << number;
    }
}

}  // namespace
}  // namespace quorel
