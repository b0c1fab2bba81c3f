#include "stx/data/type/date.hpp"

#include "runtime/numbers.hpp"
#include "stx/data/type/integer.hpp"

namespace morw::stx::data::type {
namespace {

enum Field : size_t { Year, Month, Day, Hour, Minute, Second };

constexpr size_t fieldWidth = 2;
constexpr int32_t february = 2;

std::optional<int32_t> readField(const std::string& moment, Field field) {
    const std::string text = moment.substr(field * fieldWidth, fieldWidth);
    return alg::isInteger(text) ? alg::leadingInteger(text) : std::nullopt;
}

bool fieldWithin(const std::string& moment, Field field, int32_t min, int32_t max) {
    const auto value = readField(moment, field);
    return value && Integer::validate(*value, min, max);
}

bool isMoment(const std::string& moment, Field last) {
    if (moment.size() != (last + 1) * fieldWidth) {
        return false;
    }
    const auto year = readField(moment, Year);
    if (!year) {
        return false;
    }
    const int32_t daysOfFebruary = alg::isLeapYear(*year) ? 29 : 28;
    const int32_t lastDay = readField(moment, Month) == february ? daysOfFebruary : 31;
    return fieldWithin(moment, Month, 1, 12) && fieldWithin(moment, Day, 1, lastDay) &&
           fieldWithin(moment, Hour, 0, 23) && fieldWithin(moment, Minute, 0, 59);
}

}  // namespace

bool DateMinute::validate(const std::string& moment) {
    return isMoment(moment, Minute);
}

bool DateSecond::validate(const std::string& moment) {
    return isMoment(moment, Second) && fieldWithin(moment, Second, 0, 59);
}

}  // namespace morw::stx::data::type
