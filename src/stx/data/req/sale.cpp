#include "stx/data/req/sale.hpp"

namespace morw::stx::data::req {

DiscountOrAdvance::ptr DiscountOrAdvance::create(const std::string& description, Amount amount, int32_t taxRate,
                                                 int32_t kind) {
    auto record = blank();
    record->taxRateSymbol_ = type::TaxRateSymbol::create(taxRate);
    record->amount_ = type::Price::create(amount);
    record->description_ = type::DiscountSurchargeDescription::create(description);
    record->kind_ = kind;
    return record;
}

ReceiptSum::ptr ReceiptSum::create(Amount amount) {
    return holding(type::Price::create(amount));
}

ReceiptSum::ptr ReceiptSum::create(Amount amount, Precision precision) {
    return holding(type::Price::create(amount, precision));
}

ReceiptSum::ptr ReceiptSum::create(const std::string& text) {
    return holding(type::Price::create(text));
}

ReceiptSum::ptr ReceiptSum::holding(type::Price::ptr sum) {
    auto record = blank();
    record->sum_ = std::move(sum);
    return record;
}

PaymentAuthorization::ptr PaymentAuthorization::create(const char* receiptId, Amount amount1, Amount amount2,
                                                       Amount amount3, Amount amount4, const char* currency) {
    auto record = blank();
    record->currency_ = type::Currency::create(requiredText(currency));
    record->amount4_ = type::Price::create(amount4);
    record->amount3_ = type::Price::create(amount3);
    record->amount2_ = type::Price::create(amount2);
    record->amount1_ = type::Price::create(amount1);
    record->receiptId_ = type::ReceiptId::create(requiredText(receiptId));
    return record;
}

TaxiReceipt::ptr TaxiReceipt::create(const std::string& registrationNumber, const std::string& amount,
                                     const std::string& begin, const std::string& end, int32_t distance, Amount price,
                                     int32_t taxRate) {
    auto record = blank();
    record->taxRateSymbol_ = type::TaxRateSymbol::create(taxRate);
    record->price_ = type::Price::create(price);
    record->distance_ = type::Distance::create(distance);
    record->end_ = type::DateMinute::create(end);
    record->begin_ = type::DateMinute::create(begin);
    record->amount_ = type::Number::create(amount);
    record->registrationNumber_ = type::RegistrationNumber::create(registrationNumber);
    return record;
}

}  // namespace morw::stx::data::req
