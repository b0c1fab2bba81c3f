// Whole numbers: the general one with a range, and the numbers of receipts and daily reports.
#pragma once

#include "stx/data/type/value.hpp"

namespace morw::stx::data::type {

class Integer : public Value<int32_t> {
public:
    using ptr = std::shared_ptr<const Integer>;
    using Value::Value;

    static ptr create(int32_t value);
    /// Throws `BadValue`, under the given name, for a value outside `min` to `max`.
    static ptr create(int32_t value, const std::string& name, int32_t min, int32_t max);
    static bool validate(int32_t value, int32_t min, int32_t max) { return value >= min && value <= max; }

    std::string toString() const { return std::to_string(value()); }
};

/// The check of `Integer::create`, for every class that has a `create` with the same parameters.
int32_t checkedInteger(std::string_view className, int32_t value, const std::string& name, int32_t min, int32_t max);

class DailyReportNo final : public Checked<DailyReportNo, Integer, uint32_t> {
public:
    using Checked::Checked;
    static constexpr Refusal refusal{"type::DailyReportNo", "dailyReportNo", "if (!validate(dailyReportNo))",
                                     "unsigned int"};
    static bool validate(uint32_t dailyReportNo);
};

class ReceiptNo final : public Checked<ReceiptNo, Integer, uint32_t> {
public:
    using Checked::Checked;
    static constexpr Refusal refusal{"type::ReceiptNo", "receiptNo", "if (!validate(receiptNo))", "unsigned int"};
    static bool validate(uint32_t receiptNo);
};

}  // namespace morw::stx::data::type
