#include "stx/data/res/sale.hpp"

namespace morw::stx::data::res {

PaymentAuthorizationConfirm::ptr PaymentAuthorizationConfirm::create(type::Price::ptr groupA, type::Price::ptr groupB) {
    auto record = blank();
    record->groupA_ = std::move(groupA);
    record->groupB_ = std::move(groupB);
    return record;
}

SaleBitSettings::ptr SaleBitSettings::create(const std::vector<type::SaleBitSetting::ptr>& settings) {
    auto record = blank();
    for (const auto& setting : settings) {
        record->bits_.emplace(setting->bitNumber(), setting->bitValue());
    }
    return record;
}

TaxRate::ptr TaxRate::create(int32_t count, const type::TaxRate::ptr& rateA, const type::TaxRate::ptr& rateB,
                             const type::TaxRate::ptr& rateC, const type::TaxRate::ptr& rateD,
                             const type::TaxRate::ptr& rateE, const type::TaxRate::ptr& rateF,
                             const type::TaxRate::ptr& rateG, uint32_t trailingValue) {
    auto record = blank();
    record->count_ = count;
    record->rates_ = {rateA, rateB, rateC, rateD, rateE, rateF, rateG};
    record->trailingValue_ = trailingValue;
    return record;
}

}  // namespace morw::stx::data::res
