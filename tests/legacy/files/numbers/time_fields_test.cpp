#include "legacy/files/numbers/time_fields.hpp"

#include <gtest/gtest.h>

namespace morw::legacy {
namespace {

std::optional<FieldRecord> parsed(decltype(ParseTimeFields) parse, std::string_view text, bool hexadecimal = false) {
    FieldRecord record;
    record.fill(0xEE);
    return parse(text, hexadecimal, record) ? std::optional(record) : std::nullopt;
}

TEST(TimeFields, TimeHasTwoDigitFields) {
    EXPECT_EQ(parsed(ParseTimeFields, "07:30"), (FieldRecord{7, 30, 0, 0, 7, 3, 0, 0, 0}));
    EXPECT_EQ(parsed(ParseTimeFields, "12:30:45:99"), (FieldRecord{12, 30, 45, 1, 2, 3, 0, 4, 5}));
    EXPECT_EQ(parsed(ParseTimeFields, "23:59:58", true), (FieldRecord{23, 59, 58, 1, 7, 3, 11, 3, 10}));
    for (const char* text : {"", "12", "7:30", "24:00", "12:60", "12:30:", "12:30:60"}) {
        EXPECT_EQ(parsed(ParseTimeFields, text), std::nullopt) << text;
    }
}

TEST(TimeFields, DateMustExist) {
    EXPECT_EQ(parsed(ParseDateFields, "24.02.29"), (FieldRecord{24, 2, 29, 2, 4, 0, 2, 2, 9}));
    EXPECT_EQ(parsed(ParseDateFields, "2026r12.31", true), (FieldRecord{26, 12, 31, 1, 10, 0, 12, 1, 15}));
    EXPECT_EQ(parsed(ParseDateFields, "24.02"), (FieldRecord{24, 2, 0, 2, 4, 0, 2, 0, 0}));
    for (const char* text :
         {"", "23.02.29", "24.04.31", "2024.13.01", "24.02.29.", "24.02.", "24r", "024.02.01", "xx24.02.01"}) {
        EXPECT_EQ(parsed(ParseDateFields, text), std::nullopt) << text;
    }
    EXPECT_EQ(DaysInMonth(1900, 2), 29);
    EXPECT_EQ(DaysInMonth(2023, 13), 0);
}

TEST(TimeFields, AddingCarriesAtFullWidth) {
    TimeOfDay time{23, 59, 59};
    int32_t days = 0;
    AddTime(time, days, 0, 0, 1);
    EXPECT_EQ(time, TimeOfDay{});
    EXPECT_EQ(days, 1);

    AddTime(time, days, 1, 11 * 24 * 60, 5 * 3600 + 61);
    EXPECT_EQ(time, (TimeOfDay{6, 1, 1}));
    EXPECT_EQ(days, 12);

    uint32_t value = 130;
    EXPECT_EQ(DivideCarry(days, value, 0), 0U);
    EXPECT_EQ(DivideCarry(days, value, 60), 2U);
    EXPECT_EQ(std::pair(days, value), std::pair(14, 10U));
}

}  // namespace
}  // namespace morw::legacy
