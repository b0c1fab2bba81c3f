// Answers about sales: VAT rates, sale settings and payments.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "stx/data/entity/entity.hpp"
#include "stx/data/type/number.hpp"
#include "stx/data/type/symbol.hpp"

namespace morw::stx::data::res {

/// LPB.
class PaymentAuthorizationConfirm final : public entity::Record<PaymentAuthorizationConfirm> {
public:
    using Record::Record;

    static ptr create(type::Price::ptr groupA, type::Price::ptr groupB);

    const type::Price::ptr& groupA() const { return groupA_; }
    const type::Price::ptr& groupB() const { return groupB_; }

private:
    type::Price::ptr groupA_;
    type::Price::ptr groupB_;
};

/// YAR.
class SaleBitSettings final : public entity::Record<SaleBitSettings> {
public:
    using Record::Record;

    /// Of two settings of one bit the first counts.
    static ptr create(const std::vector<type::SaleBitSetting::ptr>& settings);

    /// Throws `std::out_of_range` for a bit that the answer did not hold.
    char bit(char bitNumber) const { return bits_.at(bitNumber); }

private:
    std::map<char, char> bits_;
};

/// FTR.
class TaxRate final : public entity::Record<TaxRate> {
public:
    using Record::Record;

    static ptr create(int32_t count, const type::TaxRate::ptr& rateA, const type::TaxRate::ptr& rateB,
                      const type::TaxRate::ptr& rateC, const type::TaxRate::ptr& rateD, const type::TaxRate::ptr& rateE,
                      const type::TaxRate::ptr& rateF, const type::TaxRate::ptr& rateG, uint32_t trailingValue);

    int32_t count() const { return count_; }
    uint32_t trailingValue() const { return trailingValue_; }

    /// Amounts in the precision of the device's texts, or one of the two reserved amounts of `type::TaxRate`.
    Amount rateA() const { return rates_[0]->amount(); }
    Amount rateB() const { return rates_[1]->amount(); }
    Amount rateC() const { return rates_[2]->amount(); }
    Amount rateD() const { return rates_[3]->amount(); }
    Amount rateE() const { return rates_[4]->amount(); }
    Amount rateF() const { return rates_[5]->amount(); }
    Amount rateG() const { return rates_[6]->amount(); }

private:
    int32_t count_ = 0;
    std::array<type::TaxRate::ptr, 7> rates_;
    uint32_t trailingValue_ = 0;
};

}  // namespace morw::stx::data::res
