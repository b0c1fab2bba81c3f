#include "stx/actions/online/online_actions_set.hpp"

#include "stx/actions/old/commands.hpp"
#include "stx/actions/online/commands.hpp"
#include "stx/actions/online/interface_services.hpp"

namespace morw::stx::act {

res::EmptyResponse::ptr OnlineEcrActionsSet::DPC(const req::PrintoutsRange::ptr& request) const {
    return online::dPC(transport()).run(request);
}

res::EmptyResponse::ptr OnlineEcrActionsSet::LOR(const req::TaxiReceipt::ptr& request) const {
    return old::LOR_Taxi(transport()).run(request);
}

entity::Integer::ptr OnlineEcrActionsSet::LPC() const {
    return old::LPC(transport()).run();
}

res::MemoryInformation::ptr OnlineEcrActionsSet::VRA(const req::Integer::ptr& request) const {
    return online::VRA(transport()).run(request);
}

res::MemoryDump::ptr OnlineEcrActionsSet::VRM(const req::MemoryDump::ptr& request) const {
    return online::VRM(transport()).run(request);
}

data::InterfaceServices::ptr OnlineEcrActionsSet::YkR(const type::Interface::ptr& request) const {
    return online::YkR(transport()).run(request);
}

data::InterfaceServices::ptr OnlineEcrActionsSet::YiR(const type::Interface::ptr& request) const {
    return online::YiR(transport()).run(request);
}

res::EmptyResponse::ptr OnlineEcrActionsSet::YiW(const data::InterfaceServices::ptr& request) const {
    return online::YiW(transport()).run(request);
}

}  // namespace morw::stx::act
