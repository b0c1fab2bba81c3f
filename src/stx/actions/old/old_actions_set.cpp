#include "stx/actions/old/old_actions_set.hpp"

#include "stx/actions/old/commands.hpp"

namespace morw::stx::act {

res::EmptyResponse::ptr OldEcrActionsSet::DPC(const req::PrintoutsRange::ptr& request) const {
    return old::DPC(transport()).run(request);
}

res::EmptyResponse::ptr OldEcrActionsSet::LOR(const req::TaxiReceipt::ptr& request) const {
    return old::LOR_Taxi(transport()).run(request);
}

entity::Integer::ptr OldEcrActionsSet::LPC() const {
    return old::LPC(transport()).run();
}

}  // namespace morw::stx::act
