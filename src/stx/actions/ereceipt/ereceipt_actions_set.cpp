#include "stx/actions/ereceipt/ereceipt_actions_set.hpp"

#include "stx/actions/ereceipt/commands.hpp"
#include "stx/actions/virt/commands.hpp"

namespace morw::stx::act {

res::ReceiptLink::ptr EReceiptEcrActionsSet::dER(const entity::ReceiptNumber::ptr& request) const {
    return virt::dER(transport()).run(request);
}

res::JwsReadResponse::ptr EReceiptEcrActionsSet::dJR(const req::JwsReadRequest::ptr& request) const {
    return ereceipt::dJR(transport()).run(request);
}

res::EmptyResponse::ptr EReceiptEcrActionsSet::LCD(const req::EReceiptCustomerData::ptr& request) const {
    return ereceipt::LCD(transport()).run(request);
}

res::EmptyResponse::ptr EReceiptEcrActionsSet::LOR(const req::EReceiptParams::ptr& request) const {
    return ereceipt::LOR(transport()).run(request);
}

entity::ReceiptNumber::ptr EReceiptEcrActionsSet::YJR() const {
    return ereceipt::YJR(transport()).run();
}

}  // namespace morw::stx::act
