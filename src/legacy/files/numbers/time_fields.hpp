// Dates and times of day as the files of a batch run write them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace morw::legacy {

/// Three values (hour, minute and second, or year, month and day) and then the two digits of each, a byte a digit.
using FieldRecord = std::array<uint8_t, 9>;

/// Reads "hh:mm" or "hh:mm:ss"; what follows a further ':' is ignored. `hexadecimal` chooses the base of the digits.
bool ParseTimeFields(std::string_view text, bool hexadecimal, FieldRecord& record);

/// Reads "yy.mm.dd". The year may have four digits and may end with 'r'; the day, or day and month, may be missing.
bool ParseDateFields(std::string_view text, bool hexadecimal, FieldRecord& record);

/// Every fourth year is a leap year, as years have two digits. 0 for a month that does not exist.
uint8_t DaysInMonth(uint32_t year, uint8_t month);

/// Moves the whole multiples of `divisor` from `value` to `carry` and gives their number. Divisor 0 moves nothing.
uint32_t DivideCarry(int32_t& carry, uint32_t& value, uint32_t divisor);

struct TimeOfDay {
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;

    bool operator==(const TimeOfDay&) const = default;
};

/// `days` grows by the midnights passed.
void AddTime(TimeOfDay& time, int32_t& days, uint32_t hours, uint32_t minutes, uint32_t seconds);

}  // namespace morw::legacy
