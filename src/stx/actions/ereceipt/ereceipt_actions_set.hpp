// The command set of the devices that issue electronic receipts.
#pragma once

#include "stx/actions/online/online_actions_set.hpp"

namespace morw::stx::act {

/// Adds the opening of an e-receipt, its customer data, its link and its signed data.
class EReceiptEcrActionsSet : public OnlineEcrActionsSet {
public:
    using OnlineEcrActionsSet::LCD;
    using OnlineEcrActionsSet::LOR;
    using OnlineEcrActionsSet::OnlineEcrActionsSet;

    res::ReceiptLink::ptr dER(const entity::ReceiptNumber::ptr& request) const override;
    res::JwsReadResponse::ptr dJR(const req::JwsReadRequest::ptr& request) const override;
    res::EmptyResponse::ptr LCD(const req::EReceiptCustomerData::ptr& request) const override;
    res::EmptyResponse::ptr LOR(const req::EReceiptParams::ptr& request) const override;
    entity::ReceiptNumber::ptr YJR() const override;
};

}  // namespace morw::stx::act
