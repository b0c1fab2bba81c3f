// Requests that touch a sale.
#pragma once

#include "stx/data/entity/entity.hpp"
#include "stx/data/type/date.hpp"
#include "stx/data/type/number.hpp"
#include "stx/data/type/symbol.hpp"
#include "stx/data/type/text.hpp"

namespace morw::stx::data::req {

/// LDS: a discount on a sold item, or the settlement of an advance.
class DiscountOrAdvance final : public entity::Record<DiscountOrAdvance> {
public:
    using Record::Record;

    enum Kind : int32_t { Discount, Advance };

    static ptr create(const std::string& description, Amount amount, int32_t taxRate, int32_t kind);

    const type::Price::ptr& amount() const { return amount_; }
    const type::TaxRateSymbol::ptr& taxRateSymbol() const { return taxRateSymbol_; }
    /// A `Kind`, but not checked.
    int32_t kind() const { return kind_; }
    const std::string& description() const { return description_->value(); }

private:
    type::DiscountSurchargeDescription::ptr description_;
    type::Price::ptr amount_;
    type::TaxRateSymbol::ptr taxRateSymbol_;
    int32_t kind_ = 0;
};

/// LCL: the receipt's total.
class ReceiptSum final : public entity::Record<ReceiptSum> {
public:
    using Record::Record;

    static ptr create(Amount amount);
    static ptr create(Amount amount, Precision precision);
    static ptr create(const std::string& text);

    std::string toString() const { return sum_->toString(); }
    Amount amount() const { return sum_->amount(); }
    Precision precision() const { return sum_->precision(); }

private:
    static ptr holding(type::Price::ptr sum);

    type::Price::ptr sum_;
};

/// LPB: an authorisation on the payment terminal. The amounts stand in the host's order.
class PaymentAuthorization final : public entity::Record<PaymentAuthorization> {
public:
    using Record::Record;

    /// Throws `std::logic_error` for a null text.
    static ptr create(const char* receiptId, Amount amount1, Amount amount2, Amount amount3, Amount amount4,
                      const char* currency);

    const type::ReceiptId::ptr& receiptId() const { return receiptId_; }
    const type::Price::ptr& amount1() const { return amount1_; }
    const type::Price::ptr& amount2() const { return amount2_; }
    const type::Price::ptr& amount3() const { return amount3_; }
    const type::Price::ptr& amount4() const { return amount4_; }
    const type::Currency::ptr& currency() const { return currency_; }

private:
    type::ReceiptId::ptr receiptId_;
    type::Price::ptr amount1_;
    type::Price::ptr amount2_;
    type::Price::ptr amount3_;
    type::Price::ptr amount4_;
    type::Currency::ptr currency_;
};

/// LOR of the old and the online devices: a taxi fare.
class TaxiReceipt final : public entity::Record<TaxiReceipt> {
public:
    using Record::Record;

    static ptr create(const std::string& registrationNumber, const std::string& amount, const std::string& begin,
                      const std::string& end, int32_t distance, Amount price, int32_t taxRate);

    const type::RegistrationNumber::ptr& registrationNumber() const { return registrationNumber_; }
    const type::Number::ptr& amount() const { return amount_; }
    const type::DateMinute::ptr& begin() const { return begin_; }
    const type::DateMinute::ptr& end() const { return end_; }
    const type::Distance::ptr& distance() const { return distance_; }
    const type::Price::ptr& price() const { return price_; }
    const type::TaxRateSymbol::ptr& taxRateSymbol() const { return taxRateSymbol_; }

private:
    type::RegistrationNumber::ptr registrationNumber_;
    type::Number::ptr amount_;
    type::DateMinute::ptr begin_;
    type::DateMinute::ptr end_;
    type::Distance::ptr distance_;
    type::Price::ptr price_;
    type::TaxRateSymbol::ptr taxRateSymbol_;
};

}  // namespace morw::stx::data::req
