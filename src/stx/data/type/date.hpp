// Moments as the devices write them: two characters each for year, month, day, hour, minute and perhaps second.
#pragma once

#include "stx/data/type/value.hpp"

namespace morw::stx::data::type {

/// yyMMddhhmm. Only February's length is checked; the device judges a 31st of April.
class DateMinute : public Checked<DateMinute, Value<std::string>> {
public:
    using Checked::Checked;
    static constexpr Refusal refusal{"type::DateMinute", "moment", "!validate(moment)"};
    static bool validate(const std::string& moment);
};

/// yyMMddhhmmss.
class DateSecond final : public Checked<DateSecond, DateMinute> {
public:
    using Checked<DateSecond, DateMinute>::Checked;
    static constexpr Refusal refusal{"type::DateSecond", "moment", "!validate(moment)"};
    static bool validate(const std::string& moment);
};

}  // namespace morw::stx::data::type
