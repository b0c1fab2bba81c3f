#include "legacy/files/numbers/time_fields.hpp"

#include <chrono>

#include "legacy/engine/text_splitter.hpp"
#include "legacy/files/numbers/number_forms.hpp"

namespace morw::legacy {
namespace {

constexpr size_t fieldCount = 3;
constexpr size_t fieldWidth = 2;

bool readField(std::string_view text, uint8_t lowest, uint8_t highest, uint8_t& value) {
    const std::optional<uint8_t> number = readNumber<uint8_t>(text);
    if (text.size() != fieldWidth || !number || *number < lowest || *number > highest) {
        return false;
    }
    value = *number;
    return true;
}

bool readYear(std::string_view text, uint8_t& year) {
    if (text.size() == 2 * fieldWidth && readNumber<uint16_t>(text)) {
        text.remove_prefix(fieldWidth);
    }
    return readField(text, 0, 99, year);
}

void spellDigits(FieldRecord& record, bool hexadecimal) {
    const uint8_t base = hexadecimal ? 16 : 10;
    for (size_t field = 0; field < fieldCount; ++field) {
        record[fieldCount + fieldWidth * field] = record[field] / base;
        record[fieldCount + fieldWidth * field + 1] = record[field] % base;
    }
}

}  // namespace

bool ParseTimeFields(std::string_view text, bool hexadecimal, FieldRecord& record) {
    record = {};
    TextSplitter pieces(text, ':');
    if (!readField(pieces.nextOrEmpty(), 0, 23, record[0]) || !readField(pieces.nextOrEmpty(), 0, 59, record[1]) ||
        !readField(pieces.next().value_or("00"), 0, 59, record[2])) {
        return false;
    }
    spellDigits(record, hexadecimal);
    return true;
}

bool ParseDateFields(std::string_view text, bool hexadecimal, FieldRecord& record) {
    record = {};
    const size_t yearEnd = text.find_first_of(".r");
    if (!readYear(text.substr(0, yearEnd), record[0])) {
        return false;
    }
    if (yearEnd != std::string_view::npos) {
        TextSplitter pieces(text.substr(yearEnd + 1), '.');
        if (!readField(pieces.nextOrEmpty(), 1, 12, record[1])) {
            return false;
        }
        const std::optional<std::string_view> day = pieces.next();
        if ((day && !readField(*day, 1, DaysInMonth(record[0], record[1]), record[2])) || pieces.next()) {
            return false;
        }
    }
    spellDigits(record, hexadecimal);
    return true;
}

uint8_t DaysInMonth(uint32_t year, uint8_t month) {
    constexpr uint8_t days[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month >= std::size(days)) {
        return 0;
    }
    return month == 2 && year % 4 == 0 ? 29 : days[month];
}

uint32_t DivideCarry(int32_t& carry, uint32_t& value, uint32_t divisor) {
    if (divisor == 0) {
        return 0;
    }
    const uint32_t quotient = value / divisor;
    carry = static_cast<int32_t>(int64_t{carry} + quotient);
    value %= divisor;
    return quotient;
}

void AddTime(TimeOfDay& time, int32_t& days, uint32_t hours, uint32_t minutes, uint32_t seconds) {
    namespace chrono = std::chrono;
    const chrono::seconds sum = chrono::hours(int64_t{time.hour} + hours) +
                                chrono::minutes(int64_t{time.minute} + minutes) +
                                chrono::seconds(int64_t{time.second} + seconds);
    const auto wholeDays = chrono::floor<chrono::days>(sum);
    const chrono::hh_mm_ss rest(sum - wholeDays);
    days = static_cast<int32_t>(days + wholeDays.count());
    time = {static_cast<uint8_t>(rest.hours().count()), static_cast<uint8_t>(rest.minutes().count()),
            static_cast<uint8_t>(rest.seconds().count())};
}

}  // namespace morw::legacy
