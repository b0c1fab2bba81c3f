#include "stx/actions/virt/virtual_actions_set.hpp"

#include "stx/actions/virt/commands.hpp"
#include "stx/actions/virt/displays.hpp"
#include "stx/link/exceptions.hpp"

namespace morw::stx::act {

res::ReceiptLink::ptr VirtualEcrActionsSet::dER(const entity::ReceiptNumber::ptr& request) const {
    return virt::dER(transport()).run(request);
}

entity::Integer::ptr VirtualEcrActionsSet::LCD(const req::CheckDisplayPresent::ptr& request) const {
    return virt::LCD(transport()).run(request);
}

res::EmptyResponse::ptr VirtualEcrActionsSet::LDD(const req::AddDispData::ptr& request) const {
    return virt::LDD(transport()).run(request);
}

res::EmptyResponse::ptr VirtualEcrActionsSet::LOR(const req::TaxiReceipt::ptr&) const {
    throw ex::NotSupported(
        "virtual morw::stx::data::res::EmptyResponse::ptr "
        "morw::stx::act::VirtualEcrActionsSet::LOR(morw::stx::data::req::TaxiReceipt::ptr) const",
        "LOR - taxi");
}

res::PaymentAuthorizationConfirm::ptr VirtualEcrActionsSet::LPB(const req::PaymentAuthorization::ptr& request) const {
    return virt::LPB(transport()).run(request);
}

entity::Integer::ptr VirtualEcrActionsSet::LPC() const {
    return virt::LPC(transport()).run();
}

res::InitializationStatus::ptr VirtualEcrActionsSet::OMO_S16() const {
    return virt::OMO_S16(transport()).run();
}

res::PairDevice::ptr VirtualEcrActionsSet::OPU(const req::PairDevice::ptr& request) const {
    return virt::OPU(transport()).run(request);
}

res::EmptyResponse::ptr VirtualEcrActionsSet::YDD(const req::DeleteDisplay::ptr& request) const {
    return virt::YDD(transport()).run(request);
}

entity::DisplayConfig::ptr VirtualEcrActionsSet::YDR(const req::GetDisplayConfiguration::ptr& request) const {
    return virt::YDR(transport()).run(request);
}

res::EmptyResponse::ptr VirtualEcrActionsSet::YDT(const req::DisplayTest::ptr& request) const {
    return virt::YDT(transport()).run(request);
}

res::EmptyResponse::ptr VirtualEcrActionsSet::YDW(const entity::DisplayConfig::ptr& request) const {
    return virt::YDW(transport()).run(request);
}

res::SystemConsts6::ptr VirtualEcrActionsSet::YYR(const req::SystemConsts6::ptr& request) const {
    return virt::YYR(transport()).run(request);
}

}  // namespace morw::stx::act
