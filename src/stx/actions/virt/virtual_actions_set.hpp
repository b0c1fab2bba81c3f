// The command set of the virtual cash registers.
#pragma once

#include "stx/actions/online/online_actions_set.hpp"

namespace morw::stx::act {

/// Adds customer displays, the payment terminal, pairing and e-receipt links, and takes back the taxi receipt.
class VirtualEcrActionsSet : public OnlineEcrActionsSet {
public:
    using OnlineEcrActionsSet::LCD;
    using OnlineEcrActionsSet::LOR;
    using OnlineEcrActionsSet::OnlineEcrActionsSet;

    res::ReceiptLink::ptr dER(const entity::ReceiptNumber::ptr& request) const override;
    entity::Integer::ptr LCD(const req::CheckDisplayPresent::ptr& request) const override;
    res::EmptyResponse::ptr LDD(const req::AddDispData::ptr& request) const override;
    res::EmptyResponse::ptr LOR(const req::TaxiReceipt::ptr& request) const override;
    res::PaymentAuthorizationConfirm::ptr LPB(const req::PaymentAuthorization::ptr& request) const override;
    entity::Integer::ptr LPC() const override;
    res::InitializationStatus::ptr OMO_S16() const override;
    res::PairDevice::ptr OPU(const req::PairDevice::ptr& request) const override;
    res::EmptyResponse::ptr YDD(const req::DeleteDisplay::ptr& request) const override;
    entity::DisplayConfig::ptr YDR(const req::GetDisplayConfiguration::ptr& request) const override;
    res::EmptyResponse::ptr YDT(const req::DisplayTest::ptr& request) const override;
    res::EmptyResponse::ptr YDW(const entity::DisplayConfig::ptr& request) const override;
    res::SystemConsts6::ptr YYR(const req::SystemConsts6::ptr& request) const override;
};

}  // namespace morw::stx::act
