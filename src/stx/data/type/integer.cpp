#include "stx/data/type/integer.hpp"

#include "stx/data/data_environment.hpp"

namespace morw::stx::data::type {

int32_t checkedInteger(std::string_view className, int32_t value, const std::string& name, int32_t min, int32_t max) {
    if (!Integer::validate(value, min, max)) {
        Refusal{className, name, "!validate(value, min, max)", "int, const std::string&, int, int"}.raise(value);
    }
    return value;
}

Integer::ptr Integer::create(int32_t value) {
    return make<Integer>(value);
}

Integer::ptr Integer::create(int32_t value, const std::string& name, int32_t min, int32_t max) {
    return create(checkedInteger("type::Integer", value, name, min, max));
}

bool DailyReportNo::validate(uint32_t dailyReportNo) {
    const Limits& limits = currentLimits();
    return dailyReportNo >= limits.daily_report_no_min() && dailyReportNo <= limits.daily_report_no_max();
}

bool ReceiptNo::validate(uint32_t receiptNo) {
    const Limits& limits = currentLimits();
    return receiptNo >= limits.receipt_no_min() && receiptNo <= limits.receipt_no_max();
}

}  // namespace morw::stx::data::type
