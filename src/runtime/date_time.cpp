#include "runtime/date_time.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "runtime/numbers.hpp"

namespace morw {
namespace {

namespace chrono = std::chrono;

constexpr chrono::hours zoneOffset{2};
constexpr chrono::local_days calendarStart{chrono::year{1} / 1 / 1};

constexpr std::string_view dateTimePattern = "9999-99-99 99:99:99";  // '9' stands for any digit
constexpr size_t dateLength = 10;

struct TextField {
    int32_t DateTimeFields::*member;
    size_t offset;
    size_t width;
    int32_t lowest;
    int32_t highest;
};

constexpr TextField textFields[] = {
    {&DateTimeFields::year, 0, 4, 1, 9999},  {&DateTimeFields::month, 5, 2, 1, 12},
    {&DateTimeFields::day, 8, 2, 1, 31},     {&DateTimeFields::hour, 11, 2, 0, 23},
    {&DateTimeFields::minute, 14, 2, 0, 59}, {&DateTimeFields::second, 17, 2, 0, 59},
};

bool fitsPattern(char character, char pattern) {
    return pattern == '9' ? character >= '0' && character <= '9' : character == pattern;
}

void appendTwoDigits(std::string& text, int64_t value) {
    text += static_cast<char>('0' + value / 10);
    text += static_cast<char>('0' + value % 10);
}

void appendDate(std::string& text, const DateTimeFields& fields) {
    text += std::to_string(fields.year);
    appendTwoDigits(text += '-', fields.month);
    appendTwoDigits(text += '-', fields.day);
}

void appendTime(std::string& text, const DateTimeFields& fields, char separator) {
    appendTwoDigits(text, fields.hour);
    appendTwoDigits(text += separator, fields.minute);
    appendTwoDigits(text += separator, fields.second);
}

template <typename Unit>
DateTime::Stamp movedBack(DateTime::Stamp stamp, uint32_t count) {
    if (count == 0) {
        return chrono::floor<Unit>(stamp);
    }
    if (count > chrono::floor<Unit>(stamp - calendarStart).count()) {
        throw std::out_of_range("The date lies before the start of the calendar");
    }
    return stamp - Unit{count};
}

}  // namespace

DateTime::Stamp DateTime::now() {
    return Stamp{chrono::floor<chrono::microseconds>(chrono::system_clock::now().time_since_epoch()) + zoneOffset};
}

DateTime& DateTime::setNow() {
    stamp_ = now();
    return *this;
}

DateTimeFields DateTime::fields() const {
    const auto midnight = chrono::floor<chrono::days>(stamp_);
    const chrono::year_month_day date{midnight};
    const chrono::hh_mm_ss time{stamp_ - midnight};
    return {.year = static_cast<int32_t>(date.year()),
            .month = static_cast<int32_t>(static_cast<unsigned>(date.month())),
            .day = static_cast<int32_t>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int32_t>(time.hours().count()),
            .minute = static_cast<int32_t>(time.minutes().count()),
            .second = static_cast<int32_t>(time.seconds().count())};
}

std::string DateTime::toText() const {
    return dateText() + ' ' + timeText();
}

std::string DateTime::fileStamp() const {
    std::string text = dateText() + '-';
    appendTime(text, fields(), '-');
    return text;
}

std::string DateTime::logStamp() const {
    std::string text;
    appendLogStamp(text);
    return text;
}

void DateTime::appendLogStamp(std::string& text) const {
    const DateTimeFields numbers = fields();
    const int64_t milliseconds = millisecondsOfDay() % 1000;
    appendDate(text, numbers);
    appendTime(text += ' ', numbers, ':');
    text += '.';
    text += static_cast<char>('0' + milliseconds / 100);
    appendTwoDigits(text, milliseconds % 100);
}

std::string DateTime::dateText() const {
    std::string text;
    appendDate(text, fields());
    return text;
}

std::string DateTime::timeText() const {
    std::string text;
    appendTime(text, fields(), ':');
    return text;
}

DateTime::TextForm DateTime::isValidText(std::string_view text) {
    const bool dateOnly = text.size() == dateLength;
    if (!std::ranges::equal(text, dateOnly ? dateTimePattern.substr(0, dateLength) : dateTimePattern, fitsPattern)) {
        return Invalid;
    }
    const DateTimeFields numbers = splitFields(text);
    const auto inRange = [&](const TextField& field) {
        return numbers.*field.member >= field.lowest && numbers.*field.member <= field.highest;
    };
    if (!std::ranges::all_of(textFields, inRange)) {
        return Invalid;
    }
    return dateOnly ? DateOnly : DateAndTime;
}

DateTimeFields DateTime::splitFields(std::string_view text) {
    DateTimeFields numbers;
    for (const TextField& field : textFields) {
        if (text.size() >= field.offset + field.width) {
            numbers.*field.member = alg::leadingInteger(text.substr(field.offset, field.width)).value_or(0);
        }
    }
    return numbers;
}

DateTime::Stamp DateTime::parse(std::string_view text) {
    if (isValidText(text) == Invalid) {
        return Stamp{};
    }
    const DateTimeFields numbers = splitFields(text);
    const chrono::year_month_day date = chrono::year{numbers.year} / numbers.month / numbers.day;
    if (!date.ok()) {
        throw std::out_of_range("Day of month is not valid for year");
    }
    return chrono::local_days{date} + chrono::hours{numbers.hour} + chrono::minutes{numbers.minute} +
           chrono::seconds{numbers.second};
}

std::string DateTime::isoDateFromDayFirst(std::string_view text) {
    if (text.size() < 3 || (text[2] != '-' && text[2] != '.')) {
        return {};
    }
    return std::string(text.substr(6, 4)).append("-").append(text.substr(3, 2)).append("-").append(text.substr(0, 2));
}

std::string DateTime::buildStampText(std::string_view date, std::string_view time) {
    constexpr std::array<std::string_view, 12> monthStarts{"Jan", "F",  "Mar", "Ap", "May", "Jun",
                                                           "Jul", "Au", "S",   "O",  "N",   "D"};
    std::string text = std::string(date.substr(7, 4)) + ':';
    const auto* month = std::ranges::find_if(monthStarts, [&](auto start) { return date.starts_with(start); });
    if (month != monthStarts.end()) {
        appendTwoDigits(text, month - monthStarts.begin() + 1);
    }
    // The compiler writes a blank before a one-digit day.
    text += {':', std::max(date[4], '0'), date[5], ' '};
    return text.append(time);
}

void DateTime::subtractDays(uint32_t count) {
    stamp_ = movedBack<chrono::days>(stamp_, count);
}

void DateTime::subtractHours(uint32_t count) {
    stamp_ = movedBack<chrono::hours>(stamp_, count);
}

void DateTime::subtractMinutes(uint32_t count) {
    stamp_ = movedBack<chrono::minutes>(stamp_, count);
}

int64_t DateTime::millisecondsOfDay() const {
    return chrono::floor<chrono::milliseconds>(stamp_ - chrono::floor<chrono::days>(stamp_)).count();
}

int64_t DateTime::elapsedMilliseconds() const {
    return chrono::duration_cast<chrono::milliseconds>(now() - stamp_).count();
}

}  // namespace morw
