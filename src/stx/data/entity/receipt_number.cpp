/*
 * Makes either an empty record or one with both numbers, building the daily report number first.
 */
#include "stx/data/entity/receipt_number.hpp"

namespace morw::stx::data::entity {

ReceiptNumber::ptr ReceiptNumber::create() {
    // Both optionals stay unset, which `isEmpty` tests for.
    return blank();
}

ReceiptNumber::ptr ReceiptNumber::create(uint32_t receiptNo, uint32_t dailyReportNo) {
    auto record = blank();
    record->dailyReportNo_ = type::DailyReportNo::create(dailyReportNo);
    record->receiptNo_ = type::ReceiptNo::create(receiptNo);
    return record;
}

}  // namespace morw::stx::data::entity
