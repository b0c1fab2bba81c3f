// The place of a receipt in the history of the device.
#pragma once

#include "stx/data/entity/entity.hpp"
#include "stx/data/type/integer.hpp"

namespace morw::stx::data::entity {

/// Request of dER, answer of YJR. Either both numbers are present or neither.
class ReceiptNumber final : public Record<ReceiptNumber> {
public:
    using Record::Record;

    static ptr create();
    static ptr create(uint32_t receiptNo, uint32_t dailyReportNo);

    bool isEmpty() const { return !receiptNo_ && !dailyReportNo_; }
    /// Both throw `std::logic_error` for an empty record.
    const type::ReceiptNo::ptr& receiptNo() const { return required(receiptNo_); }
    const type::DailyReportNo::ptr& dailyReportNo() const { return required(dailyReportNo_); }

private:
    std::optional<type::ReceiptNo::ptr> receiptNo_;
    std::optional<type::DailyReportNo::ptr> dailyReportNo_;
};

}  // namespace morw::stx::data::entity
