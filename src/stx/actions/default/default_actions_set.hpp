// The commands that all STX devices share.
#pragma once

#include "stx/actions/actions_set.hpp"

namespace morw::stx::act {

/// The set of a device that belongs to no family, and the base of every family's set.
class DefaultActionsSet : public ActionsSet {
public:
    using ActionsSet::ActionsSet;
    using ActionsSet::LOR;

    res::DateTime::ptr FDR() const override;
    res::EmptyResponse::ptr fFM() const override;
    res::TaxRate::ptr FTR() const override;
    res::EmptyResponse::ptr LCL(const req::ReceiptSum::ptr& request) const override;
    res::EmptyResponse::ptr LDS(const req::DiscountOrAdvance::ptr& request) const override;
    res::EmptyResponse::ptr LOR() const override;
    res::EmptyResponse::ptr RRP(const req::RemotePrintoutRequest::ptr& request) const override;
    res::ECRMetrics::ptr xHR() const override;
    res::DeviceType::ptr XTR() const override;
    entity::HeaderAddress::ptr yHR_address() const override;
    res::HeaderName::ptr yHR_name() const override;
    res::HeaderNameLine::ptr yHR_name(const req::HeaderNameLine::ptr& request) const override;
    res::EmptyResponse::ptr yHW_address(const entity::HeaderAddress::ptr& request) const override;
    res::EmptyResponse::ptr yHW_name(const req::SetHeaderLine::ptr& request) const override;
    res::EmptyResponse::ptr YAW(const type::SaleBitSetting::ptr& request) const override;
    res::SaleBitSettings::ptr YAR() const override;
    entity::Integer::ptr YLE() const override;
    entity::String::ptr YER(const entity::Integer::ptr& request) const override;
};

}  // namespace morw::stx::act
